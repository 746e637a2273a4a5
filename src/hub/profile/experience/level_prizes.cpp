/*
 * Decides which item comes with a level, grants it and raises OnLevelUp with its icon. A level
 * with a set item goes from Earn straight to the announcement, while its item is granted by
 * GrantSpecificItems. Any other level waits in m_LevelsToAward until the store's goods arrive,
 * then gets a random item. If nobody listens it moves to m_LevelsToShow, and while its icon loads
 * it sits in m_LevelsBeingAnnounced. Call Earn before DrawWhenStoreIsKnown, since the draw serves
 * only the levels already queued.
 */
#include "hub/profile/experience/level_prizes.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/store/store_items.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/experience/player_level_definitions.h"

namespace Hub::LevelPrizes {

using Avatar::AvatarAssetsManager;
using Avatar::StoreItem;
using Goods = Avatar::StoreItems::List;

namespace {

// Holds its own copy of the item, so it doesn't depend on the goods list that the prize was picked
// from.
struct Award {
    int level;
    StoreItem item;
};

// Levels reached whose random item hasn't been drawn yet; Earn keeps it free of duplicates.
std::vector<int> m_LevelsToAward;
/// Given while nobody listened.
std::vector<Award> m_LevelsToShow;
/// Announced once their icons have come.
std::vector<int> m_LevelsBeingAnnounced;

// The table starts with the step to level 2, so level 2 is entry 0 and level 5 is entry 3. A level
// below 2 or past the table makes at() throw.
const PlayerLevelDefinitions::LevelDefinition& GetStepTo(int level) {
    return ExperienceManager::GetLevelDefinitions()->GetLevelDefinitions().at(level - 2);
}

/// Announces the level with the icon that it is given.
Action<Ref<Sprite>> MakeAnnouncer(int level) {
    // Listed before the icon is requested, so the level's tokens count as unannounced during the
    // load.
    m_LevelsBeingAnnounced.push_back(level);
    const auto raise = [level](Ref<Sprite> icon) {
        // Forgotten when the player signed out before the icon came: not the next player's level.
        const auto found = std::ranges::find(m_LevelsBeingAnnounced, level);
        if (found == m_LevelsBeingAnnounced.end())
            return;
        // Removed before the event, so a listener that calls GetUnannouncedTokens no longer counts
        // this level.
        m_LevelsBeingAnnounced.erase(found);
        ExperienceManager::OnLevelUp.RaiseGuarded(level, GetStepTo(level).TokenReward, icon);
    };
    return {Forever, raise};
}

void Announce(const Award& award) {
    if (award.item.ClothingMeshComponent || award.item.FurnitureAsset) {
        award.item.LoadIcon(MakeAnnouncer(award.level));
        return;
    }
    Log::Error("Prize [{}] doesnt have a clothing mesh component.", award.item.UniqueID);
    // With no asset to take an icon from, the level is still announced, at once and with a null
    // icon.
    MakeAnnouncer(award.level)(nullptr);
}

Ref<Avatar::ClothingMeshComponent> FindClothing(const std::string& name) {
    for (const Ref<Avatar::AvatarComponent>& part :
         AvatarAssetsManager::GetGlobalLoadedComponents())
        if (part && part->GetName() == name)
            return part.As<Avatar::ClothingMeshComponent>();
    return {};
}

/// One that the player lacks, of that rarity or the next lower that has any; else null.
const StoreItem* PickPrize(const Goods& goods, Avatar::Rarity best) {
    const ValueMap owned = AvatarAssetsManager::GetOwnedItems();
    // Starts at the wanted rarity and steps down: from value 2 it tries 2, 1 and 0, and stops at
    // the first with an item the player lacks. The result points into goods and is valid only as
    // long as that list.
    for (int rarity = int(best); rarity >= 0; --rarity) {
        std::vector<const StoreItem*> candidates;
        for (const StoreItem& item : goods)
            if (int(item.Rarity) == rarity && !owned.contains(item.UniqueID))
                candidates.push_back(&item);
        if (!candidates.empty())
            return Random::Pick(candidates);
    }
    return nullptr;
}

void GiveLevelUpPrizes(const Goods& goods) {
    // The queue is emptied before the work starts, so a second store reply finds nothing and no
    // level is drawn for twice.
    for (const int level : std::exchange(m_LevelsToAward, {})) {
        const StoreItem* prize = PickPrize(goods, GetStepTo(level).ItemRarity);
        // A player who already owns everything at this rarity and below gets no item, and no
        // announcement is made for the level.
        if (!prize)
            continue;
        AvatarAssetsManager::GrantItem(prize->UniqueID, StorageVisiblity::Public);
        if (ExperienceManager::OnLevelUp.HasListeners())
            Announce({level, *prize});
        else
            m_LevelsToShow.push_back({level, *prize});
    }
}

}

// Only queues or announces. With a set item the announcement goes out even if the clothing isn't
// loaded, just without an icon.
void Earn(int level) {
    const std::string& itemId = GetStepTo(level).SpecificItemID;
    if (itemId.empty()) {
        if (std::ranges::find(m_LevelsToAward, level) == m_LevelsToAward.end())
            m_LevelsToAward.push_back(level);
    } else if (const Ref<Avatar::ClothingMeshComponent> clothing = FindClothing(itemId)) {
        clothing->LoadIconFromAddressables(MakeAnnouncer(level));
    } else {
        MakeAnnouncer(level)(nullptr);
    }
}

void GrantSpecificItems(int level) {
    // Step n leads to level n + 1, so for level 3 the steps 1 and 2 are visited, which hold the
    // prizes of levels 2 and 3.
    for (int left = 1; left < level; ++left) {
        const auto* step = ExperienceManager::GetLevelDefinitions()->Find(left);
        if (!step)
            break;
        if (!step->SpecificItemID.empty())
            AvatarAssetsManager::GrantItem(step->SpecificItemID, StorageVisiblity::Public);
    }
}

void DrawWhenStoreIsKnown() {
    Avatar::StoreItems::UpdateStoreItems(&GiveLevelUpPrizes);
}

bool HasUnannounced() {
    return !m_LevelsToShow.empty();
}

// A level moves from one list to the next and sits in one at a time, so the three sums don't
// overlap. If one level worth 50 awaits the store and one worth 75 awaits its icon, the result is
// 125.
int GetUnannouncedTokens() {
    int tokens = 0;
    for (const int level : m_LevelsToAward)
        tokens += GetStepTo(level).TokenReward;
    for (const Award& award : m_LevelsToShow)
        tokens += GetStepTo(award.level).TokenReward;
    for (const int level : m_LevelsBeingAnnounced)
        tokens += GetStepTo(level).TokenReward;
    return tokens;
}

void AnnounceWaiting() {
    // Taken out of the list first, so announcing can't show the same award again.
    for (const Award& award : std::exchange(m_LevelsToShow, {}))
        Announce(award);
}

void Forget() {
    m_LevelsToAward.clear();
    m_LevelsToShow.clear();
    m_LevelsBeingAnnounced.clear();
}

}
