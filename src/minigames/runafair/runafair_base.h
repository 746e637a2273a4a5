#pragma once

#include "minigames/framework/brand/brand_manager.h"
#include "minigames/runafair/runafair_brand.h"

namespace RunAFair {

/// The base of the brand's game managers: the hub's contract, a pause over the whole scene, and
/// the choice of difficulty.
class StallmereMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    virtual void SetDifficulty(DifficultyOption difficulty) = 0;

    LUM_TYPE(StallmereMiniGameBaseManager)
};

}
