/*
 * Turns the server's store entries into goods the client can show, and finds the brand that an ID
 * belongs to. A StoreItem reads its tags by prefix while it is built, then looks its unique ID up
 * among the avatar components or in the furniture catalogue. The asset found there later decides
 * where LoadIcon gets its picture. Brand lookups fall back on the library's brand instead of
 * failing.
 */
#include "avatar/store/store_item.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/furniture_asset.h"
#include "avatar/home/home_island_asset_loader.h"
#include "backend/models/content_models.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE_ENUM(Avatar::Rarity, Common, Rare, Legendary)
LUM_DESCRIBE_RECORD(Avatar::StoreBrand, Fields(ID, Icon))
LUM_DESCRIBE(Avatar::StoreBrands, Engine::DataAsset, Fields(LibraryBrand, Brands))

namespace Avatar {

namespace {

/// The last tag that begins with `prefix`; empty without one.
std::string FindTag(const StoreItemModel& model, std::string_view prefix) {
    for (auto tag = model.tags.rbegin(); tag != model.tags.rend(); ++tag)
        if (tag->starts_with(prefix))
            return *tag;
    return {};
}

// Cuts the prefix off: "VER_1.2" gives "1.2" for "VER_". Without such a tag the result is empty,
// since erasing from position 0 of an empty string is valid.
std::string FindTagValue(const StoreItemModel& model, std::string_view prefix) {
    return FindTag(model, prefix).erase(0, prefix.size());
}

// A missing or unknown rarity tag counts as Common.
Rarity ReadRarity(const StoreItemModel& model) {
    const std::string name = FindTagValue(model, "RAR_");
    if (name == "Legendary")
        return Rarity::Legendary;
    return name == "Rare" ? Rarity::Rare : Rarity::Common;
}

Ref<FurnitureAsset> FindFurniture(const std::string& id) {
    if (const Ref<FurnitureAssetList> catalogue = FurnitureAssetList::Get())
        return catalogue->FindByUID(id);
    Log::Info("Exception caught trying to find furniture asset for ID [{}]. Exception [{}].", id,
              "There is no furniture catalogue");
    return {};
}

}

StoreItem::StoreItem(const StoreItemModel& model)
    : Name(model.name), Description(model.description), TokenPrice(model.tokenPrice),
      Rarity(ReadRarity(model)), Brand(FindTag(model, "BRA_")), Type(FindTag(model, "TYP_")),
      MinVersion(FindTagValue(model, "VER_")), EventLabel(FindTagValue(model, "EVL_")),
      StartDate(model.startDate), EndDate(model.endDate), UniqueID(model.uniqueId),
      AssetBundleID(model.assetBundleId) {
    // A tag cannot be shown as it is: "EVL_Summer_Sale" becomes "Summer Sale".
    std::ranges::replace(EventLabel, '_', ' ');
    // Whatever is not an outfit is tried as furniture, whichever type tag it has. If no asset
    // turns up, Category stays empty.
    if (IsOutfit()) {
        Category = FindTag(model, "SLO_");
        ClothingMeshComponent =
            AvatarAssetsManager::GetAvatarComponent<Avatar::ClothingMeshComponent>(UniqueID);
    } else if ((FurnitureAsset = FindFurniture(UniqueID))) {
        Category = "SLO_" + EnumName(FurnitureAsset->GetCategory());
    }
}

// Without an asset the callback is not called at all, so callers must set up their waiting state
// first.
void StoreItem::LoadIcon(const Action<Ref<Sprite>>& onLoaded) const {
    if (ClothingMeshComponent)
        ClothingMeshComponent->LoadIconFromAddressables(onLoaded);
    else if (FurnitureAsset)
        HomeIslandAssetLoader::LoadPreviewSprite(FurnitureAsset->GetIconName(), onLoaded);
}

// Number 0 is the library, so listed brands are shifted by one: with three of them, 1 to 3 give
// Brands[0] to Brands[2], and anything else gives the library.
const StoreBrand& StoreBrands::operator[](int index) const {
    return index >= 1 && index < GetCount() ? Brands[index - 1] : LibraryBrand;
}

const StoreBrand& StoreBrands::GetBrand(std::string_view id) const {
    const auto found = std::ranges::find(Brands, id, &StoreBrand::ID);
    return found != Brands.end() ? *found : LibraryBrand;
}

}
