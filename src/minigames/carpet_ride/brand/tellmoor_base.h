#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/brand/brand_manager.h"

namespace Tellmoor {

/// The base of the brand's game managers: the pause that sweeps the active scene, and the level
/// choices that every game of the brand offers. The brand has no difficulty choice of its own.
class TellmoorMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
    LUM_TYPE(TellmoorMiniGameBaseManager)
};

}
