#pragma once

#include "engine/engine.h"

namespace Backend {
struct StoreItemModel;
}

namespace Engine {
class Sprite;
}

namespace Avatar {

class ClothingMeshComponent;
class FurnitureAsset;

enum class Rarity { Common, Rare, Legendary };

/// One of the store's goods. Most fields come from the tags of the server's entry, and are empty
/// where it has no such tag.
struct StoreItem {
    static constexpr std::string_view TYP_OUTFIT = "TYP_Outfit";
    static constexpr std::string_view TYP_FURNITURE = "TYP_Furniture";

    StoreItem() = default;
    /// Looks its asset up, so the avatar catalogue must have loaded.
    explicit StoreItem(const StoreItemModel& model);

    bool IsOutfit() const { return Type == TYP_OUTFIT; }
    bool IsFurniture() const { return Type == TYP_FURNITURE; }
    /// Hands over the clothing's icon or the furniture's preview; nothing without an asset.
    void LoadIcon(const Action<Ref<Sprite>>& onLoaded) const;

    bool operator==(const StoreItem&) const = default;

    std::string Name;
    std::string Description;
    int TokenPrice = 0;
    Avatar::Rarity Rarity = Avatar::Rarity::Common;
    /// A whole tag, such as "BRA_SKRL".
    std::string Brand;
    /// The slot, such as "SLO_Hat". Furniture takes it from its asset.
    std::string Category;
    std::string Type;
    std::string MinVersion;
    std::string EventLabel;
    DateTime StartDate;
    DateTime EndDate;
    std::string UniqueID;
    std::string AssetBundleID;
    /// Either may be none, even for its own type of goods.
    Ref<Avatar::ClothingMeshComponent> ClothingMeshComponent;
    Ref<Avatar::FurnitureAsset> FurnitureAsset;
};

struct StoreBrand {
    /// A whole tag, such as "BRA_SKRL".
    std::string ID;
    Ref<Sprite> Icon;

    LUM_RECORD(StoreBrand)
};

/// The brands that the store tells apart. The library's stands for all that are not listed.
class StoreBrands : public DataAsset {
public:
    /// With the library brand, which is number 0.
    int GetCount() const { return int(Brands.size()) + 1; }
    const StoreBrand& operator[](int index) const;
    const StoreBrand& GetBrand(std::string_view id) const;
    Ref<Sprite> GetBrandIcon(std::string_view id) const { return GetBrand(id).Icon; }

private:
    StoreBrand LibraryBrand;
    std::vector<StoreBrand> Brands;

    LUM_TYPE(StoreBrands)
};

}
