#pragma once

#include "avatar/store/store_item.h"

namespace Hub {

/// The level table. Its first entry is the step from level 1 to level 2.
class PlayerLevelDefinitions : public DataAsset {
public:
    static constexpr std::string_view Address = "Player Level Definitions";

    struct LevelDefinition {
        int XPRequirement = 0;
        int TokenReward = 0;
        /// Of the random prize, which is given when no item is set.
        Avatar::Rarity ItemRarity = Avatar::Rarity::Common;
        /// Both a store id and the name of a clothing asset.
        std::string SpecificItemID;

        LUM_RECORD(LevelDefinition)
    };

    const std::vector<LevelDefinition>& GetLevelDefinitions() const { return m_LevelDefinitions; }
    /// The step from `level` to the next; null outside the table.
    const LevelDefinition* Find(int level) const {
        const bool isListed = level >= 1 && level <= int(m_LevelDefinitions.size());
        return isListed ? &m_LevelDefinitions[level - 1] : nullptr;
    }

private:
    std::vector<LevelDefinition> m_LevelDefinitions;

    LUM_TYPE(PlayerLevelDefinitions)
};

}
