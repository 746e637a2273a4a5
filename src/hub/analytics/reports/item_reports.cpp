/*
 * Reports store visits, purchases, free items and changes to the avatar. Simple reports go out
 * through `Send`, while a purchase or an equipped item composes its variables once and then tracks
 * one action for each fact. That works because tracking leaves the variables in the wrapper as
 * they are, so composing must come first and no other report may come between.
 */
#include "avatar/parts/avatar_piece.h"
#include "avatar/store/store_item.h"
#include "engine/engine.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_tables.h"
#include "hub/analytics/analytics_wrapper.h"
#include "hub/analytics/reports/report.h"

namespace Hub::AdobeAnalyticsActions {

namespace {

/// False, after a warning, when the island or the store is unknown.
bool ComposeForStore(const char* sender, const CountedEvent& event, const std::string& scene,
                     const std::string& category) {
    // Both lookups come before `Compose`, so a false result leaves the wrapper's variables
    // untouched. A caller that tracked anyway would send whatever an earlier report had left
    // there.
    const std::string island = FindIsland(sender, scene);
    if (island.empty())
        return false;
    const std::string store = GetStoreTitle(category);
    if (store.empty()) {
        Log::Warning("{} called from unrecognised category: {}", sender, category);
        return false;
    }
    Compose(event, {{Island, island}, {Place, island + ":" + store}});
    return true;
}

/// One action for each named fact about an item.
void TrackFacts(const std::string& action, const std::string& place,
                std::initializer_list<std::pair<const char*, std::string>> facts) {
    // Only Detail changes from turn to turn; event, Island or Area, and Place stay as composed.
    // Detail has to be set before tracking, or an action would carry the previous fact. "Item
    // Purchased" with "Tokens Spent" and 25 sends "Item Purchased - Tokens Spent" with a Detail
    // ending in ":item:25".
    for (const auto& [name, value] : facts) {
        AdobeAnalyticsWrapper::SetEVar(Detail, place + ":item:" + value);
        AdobeAnalyticsWrapper::TrackAction(action + " - " + name);
    }
}

}

// The empty result marks an unknown category, and `ComposeForStore` relies on it to refuse the
// report. The match is exact and case-sensitive.
std::string GetStoreTitle(const std::string& category) {
    if (category == "TYP_Outfit")
        return "store";
    return category == "TYP_Furniture" ? "store furniture" : "";
}

void OnStoreOpened(const std::string& a_Island, const std::string& a_Category) {
    if (ComposeForStore(__func__, {274, "Store Launch"}, a_Island, a_Category))
        AdobeAnalyticsWrapper::TrackAction("Store Launch");
}

void OnStoreClosed(const std::string& a_Island, const std::string& a_Category) {
    if (ComposeForStore(__func__, {275, "Store Close"}, a_Island, a_Category))
        AdobeAnalyticsWrapper::TrackAction("Store Close");
}

void OnStoreItemPurchased(const std::string& a_Island, const std::string& a_Category,
                          const Avatar::StoreItem& a_Item) {
    if (!ComposeForStore(__func__, {236, "Item Purchased"}, a_Island, a_Category))
        return;
    // Six actions go out for one purchase, all with event 236. The place is built again to match
    // the composed one, for example "main island:store furniture"; the title cannot be empty here,
    // since the check above has passed.
    TrackFacts("Item Purchased",
               AdobeAnalyticsIslands::GetIslandEVar(a_Island) + ":" + GetStoreTitle(a_Category),
               {{"Unique ID", a_Item.Name},
                {"Tokens Spent", std::to_string(a_Item.TokenPrice)},
                {"Item Rarity", EnumName(a_Item.Rarity)},
                {"Brand Name", a_Item.Brand},
                {"Category", a_Item.Category},
                {"Type", a_Item.Type}});
}

// Shares event 236 with purchases; the event text, the action and the "free" in the path set it
// apart.
void OnFreeItemReceived(const std::string& a_ItemID) {
    Send({236, "Item Received"}, "Item Received - Unique ID",
         {{Island, "main island"},
          {Place, "main island:free"},
          {Detail, "main island:free:item:" + a_ItemID}});
}

// Sends three actions, such as "Gear equipped - Rarity", over one set of composed variables.
void LogItemEquipped(const Avatar::StoreItem& a_clothingPiece) {
    Compose({269, "Item Equipped"}, {{Area, "ui:profile"}, {Place, "ui:profile:gear"}});
    TrackFacts("Gear equipped", "ui:profile:gear",
               {{"Name", a_clothingPiece.Name},
                {"Rarity", EnumName(a_clothingPiece.Rarity)},
                {"Brand", a_clothingPiece.Brand}});
}

void LogCustomizationEquipped(Avatar::AVATARPIECE a_type, const std::string& a_name) {
    using enum Avatar::AVATARPIECE;
    // Each row holds the wording for the action, then the one for the path. `HAIR` with the name
    // "Curly" gives "Avatar Selection - Hair Type" and "ui:profile:avatar:hair:Curly". A new kind
    // of piece is reported only once it has a row.
    static const std::map<Avatar::AVATARPIECE, std::pair<std::string, std::string>> Pieces = {
        {EYEBROWS, {"Eyebrow Type", "eyebrows"}},
        {EYE_SHAPE, {"Eye Shape", "eye shape"}},
        {MOUTH, {"Mouth Type", "mouth"}},
        {HAIR_COLOR, {"Hair Color", "hair color"}},
        {SKIN_COLOR, {"Skin Color", "skin color"}},
        {PUPIL_COLOR, {"Pupil Color", "pupil color"}},
        {NOSE, {"Nose Type", "nose"}},
        {HEAD, {"Head Type", "head"}},
        {HAIR, {"Hair Type", "hair"}},
    };
    const auto piece = Pieces.find(a_type);
    // A piece without a row is passed over silently, with no warning.
    if (piece == Pieces.end())
        return;
    const auto& [action, segment] = piece->second;
    Send({268, "Customization Equipped"}, "Avatar Selection - " + action,
         {{Area, "ui:profile"},
          {Place, "ui:profile:avatar"},
          {Detail, "ui:profile:avatar:" + segment + ":" + a_name}});
}

}
