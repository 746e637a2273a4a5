#pragma once

#include "avatar/parts/avatar_piece.h"
#include "world/player/emote.h"

namespace World {

class IslandPlayer;

struct ClothingItem {
    std::string itemID;
    Avatar::AVATARPIECE itemType{};

    bool IsEquipped(const IslandPlayer& player) const;

    LUM_RECORD(ClothingItem)
};

/// An outfit. Items without an id are skipped.
struct ClothingSet {
    std::vector<ClothingItem> clothingItems;

    bool IsEquipped(const IslandPlayer& player) const;

    LUM_RECORD(ClothingSet)
};

/// Outfits of which one must be worn; with none, anything will do.
struct ClothingSets {
    std::vector<ClothingSet> clothingSets;

    bool AnyEquipped(const IslandPlayer& player) const;

    LUM_RECORD(ClothingSets)
};

/// What a player must wear and do, and when, to earn a trophy.
struct UnlockRequirement {
    ClothingSets clothing;
    TriggerableEmote emote = TriggerableEmote::NONE;
    /// 0 for no roll, 1 to 20 for exactly that one, anything else for any roll.
    int diceRoll = 0;
    /// Day first, as in "31/12/2026 23:59"; empty for no limit.
    std::string startDateTime;
    std::string endDateTime;

    bool NeedsPlayerAction() const { return emote != TriggerableEmote::NONE || diceRoll != 0; }
    /// Each of these throws for a date that cannot be read.
    bool IsMet(const IslandPlayer& player) const;
    bool IsMet(const IslandPlayer& player, TriggerableEmote played) const;
    bool IsMet(const IslandPlayer& player, int roll) const;

    LUM_RECORD(UnlockRequirement)
};

}
