#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace World {

enum class CatapultSlidePrize { Nothing, Item, XP, Token };

/// The terms of the slide, which it shares with its screen.
class CatapultSlidePrizeChances : public DataAsset {
public:
    /// Tokens.
    int PaidSlidePrice = 0;

    LUM_TYPE(CatapultSlidePrizeChances)
};

}
