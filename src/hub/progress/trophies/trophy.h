#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Hub {

struct Trophy {
    std::string Name;
    /// Players' saves name the trophy by this.
    std::string Key;
    std::string Description;
    std::string Brand;
    Ref<Sprite> LockedImage;
    Ref<Sprite> UnlockedImage;
    /// The counter that earns it; several trophies may share one.
    std::string ProgressKey;
    int Requirement = 0;
    int XPReward = 0;
    int TokenReward = 0;
    /// The id of an avatar item, or empty.
    std::string ItemReward;
    std::string ItemRewardDisplayName;
    bool ShownToPlayer = true;
    /// Its description is hidden until it is earned.
    bool MysteryTrophy = false;
    /// See `IsOffered`.
    std::vector<std::string> Needs;

    // The keys of the saved "Medals" dictionary.
    std::string GetAwardKey() const { return "MedalName_" + Key; }
    static std::string GetCounterKey(const std::string& progressKey) {
        return "MedalProgress_" + progressKey;
    }

    LUM_RECORD(Trophy)
};

/// Trophies that share a counter are awarded in this order.
class TrophyList : public DataAsset {
public:
    static constexpr std::string_view Address = "Misc/Trophy List.asset";

    std::vector<Trophy> m_Trophies;

    LUM_TYPE(TrophyList)
};

}
