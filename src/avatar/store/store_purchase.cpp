/*
 * Pays for a store item and then does all that follows from owning it: the grant, the refresh flag
 * for the part grids and the trophy counts. PurchaseStoreItem starts the payment, and
 * CompletePurchase runs only from its positive answer. The day's purchase window is kept in the
 * saved preferences, so it outlasts a session.
 */
#include "avatar/store/store_purchase.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/creator/part_grids.h"
#include "avatar/store/store_items.h"
#include "backend/login/tokens.h"
#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "hub/progress/trophies/trophy_progress.h"

namespace Avatar {

namespace {

/// When the current day of purchases began.
constexpr const char* WindowStartKey = "LAST_ITEM_BOUGHT";
constexpr const char* PurchasesTrophy = "BUY_TEN_ITEMS";

// The window runs 24 hours from its first purchase, by server time. After a start on Monday at
// 18:00, a purchase on Tuesday at 17:59 adds to the count, while one at 18:00 opens a new window
// and sets the count to 1. Without a readable start a window opens too, but the count so far is
// kept.
void CountPurchaseOfTheDay() {
    const DateTime now = R2UServerManager::ServerTimeNow();
    const std::optional<DateTime> start =
        DateTime::TryParse(vyxPrefs::GetValueOr<std::string>(WindowStartKey, ""));
    const bool isDayOver = start && start->AddDays(1).ToUnixSeconds() <= now.ToUnixSeconds();
    if (!start || isDayOver)
        vyxPrefs::Set(WindowStartKey, now.ToString("o"));
    if (isDayOver)
        Hub::TrophyProgress::Set(PurchasesTrophy, 1);
    else
        Hub::TrophyProgress::Add(PurchasesTrophy);
}

// Goods with a price of 0 do not count, as the store screen does not list them. Without a list the
// answer is no.
bool OwnsWholeBrand(const std::string& brand) {
    const ValueMap owned = AvatarAssetsManager::GetOwnedItems();
    const StoreItems::List* goods = StoreItems::GetItems();
    return goods && std::ranges::all_of(*goods, [&](const StoreItem& item) {
               return item.TokenPrice == 0 || item.Brand != brand || owned.contains(item.UniqueID);
           });
}

// The grant comes first, since OwnsWholeBrand reads the owned items and must find this one among
// them.
void CompletePurchase(const StoreItem& item) {
    AvatarAssetsManager::GrantItem(item.UniqueID);
    AvatarGridSelectionPanel::NeedOwnedItemsUpdated = true;
    if (item.Rarity == Rarity::Legendary)
        for (const char* trophy : {"FIRST_LEGENDARY", "OBTAIN_FIVE_LEGS", "OBTAIN_TEN_LEGS"})
            Hub::TrophyProgress::Add(trophy);
    CountPurchaseOfTheDay();
    if (OwnsWholeBrand(item.Brand))
        Hub::TrophyProgress::Add("BUY_ALL_ISLAND_ITEMS");
}

}

void PurchaseStoreItem(const StoreItem& item, const Action<bool>& onDone) {
    // The item could not be stored, so it must not be paid for.
    if (vyxPrefs::IsLocked())
        return onDone(false);
    // The item and the callback are captured by value, because the caller's own may be gone when
    // the answer arrives.
    Tokens::AddOrRemoveTokens(-item.TokenPrice, {Forever, [item, onDone](bool paid) {
                                                     if (paid)
                                                         CompletePurchase(item);
                                                     onDone(paid);
                                                 }});
}

}
