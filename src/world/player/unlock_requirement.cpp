#include "world/player/unlock_requirement.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/server/r2u_server_manager.h"
#include "world/player/island_player.h"

LUM_DESCRIBE_RECORD(World::ClothingItem, Fields(itemID, itemType))
LUM_DESCRIBE_RECORD(World::ClothingSet, Fields(clothingItems))
LUM_DESCRIBE_RECORD(World::ClothingSets, Fields(clothingSets))
LUM_DESCRIBE_RECORD(World::UnlockRequirement,
                    Fields(clothing, emote, diceRoll, startDateTime, endDateTime))

namespace World {
namespace {

DateTime ParseDayFirst(const std::string& text) {
    for (const char* pattern : {"d/M/yyyy", "d/M/yyyy H:mm", "d/M/yyyy H:mm:ss"}) {
        if (const std::optional<DateTime> date = DateTime::TryParseExact(text, pattern))
            return *date;
    }
    throw std::invalid_argument(fmt::format("'{}' is no date of the form 31/12/2026 23:59", text));
}

}

bool ClothingItem::IsEquipped(const IslandPlayer& player) const {
    const Ref<Avatar::BlankAvatarMesh> mesh = player.GetAvatarMesh();
    const auto worn = mesh ? mesh->GetWardrobeComponent(itemType) : nullptr;
    return worn && worn->GetName() == itemID;
}

bool ClothingSet::IsEquipped(const IslandPlayer& player) const {
    return std::ranges::all_of(clothingItems, [&](const ClothingItem& item) {
        return item.itemID.empty() || item.IsEquipped(player);
    });
}

bool ClothingSets::AnyEquipped(const IslandPlayer& player) const {
    const auto isWorn = [&](const ClothingSet& set) { return set.IsEquipped(player); };
    return clothingSets.empty() || std::ranges::any_of(clothingSets, isWorn);
}

bool UnlockRequirement::IsMet(const IslandPlayer& player) const {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    const DateTime now = user ? user->ServerTimeNow() : Time::LocalNow();
    return (startDateTime.empty() || ParseDayFirst(startDateTime) <= now) &&
           (endDateTime.empty() || now <= ParseDayFirst(endDateTime)) &&
           clothing.AnyEquipped(player);
}

bool UnlockRequirement::IsMet(const IslandPlayer& player, TriggerableEmote played) const {
    return emote != TriggerableEmote::NONE && emote == played && IsMet(player);
}

bool UnlockRequirement::IsMet(const IslandPlayer& player, int roll) const {
    const bool isExact = diceRoll >= 1 && diceRoll <= IslandPlayer::DiceSides;
    return diceRoll != 0 && (!isExact || diceRoll == roll) && IsMet(player);
}

}
