#pragma once

#include "minigames/framework/brand/brand_manager.h"
#include "minigames/traps_and_stones/pellastro_brand.h"

namespace TrapsAndStones {

/// The brand's games pause only what is shown.
class PellastroMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    virtual void SetDifficulty(DifficultyOption difficulty) = 0;

    LUM_TYPE(PellastroMiniGameBaseManager)
};

}
