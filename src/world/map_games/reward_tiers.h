#pragma once

#include <vector>

namespace World {

/// Of the tiers whose `PercentageRescuedThreshold` the share reaches, the one of the highest
/// threshold, and of equal thresholds the later; none (all zero) below every tier, or for a share
/// that is not a number.
template <class Tier>
Tier ChooseRewardTier(const std::vector<Tier>& tiers, float share) {
    Tier chosen{};
    for (const Tier& tier : tiers) {
        if (tier.PercentageRescuedThreshold <= share &&
            tier.PercentageRescuedThreshold >= chosen.PercentageRescuedThreshold)
            chosen = tier;
    }
    return chosen;
}

}
