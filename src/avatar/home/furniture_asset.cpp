/*
 * Answers questions about one furniture asset from its stored fields, and finds assets by walking
 * the catalogue from front to back. Entries that are none are skipped before they are read, so
 * gaps in the list do no harm. A search without a match gives an empty result and no error, which
 * callers have to check for.
 */
#include "avatar/home/furniture_asset.h"

LUM_DESCRIBE_ENUM(Avatar::FurnishingType, Default, DefaultSittable, DefaultSurface, Wall,
                  WallSurface, Rug, Placeable, WallTexture, FloorTexture)
LUM_DESCRIBE_ENUM(Avatar::FurnishingCategory, Special, Wallpaper, Flooring, WallDecor, Surfaces,
                  Comfort, Decoration)
LUM_DESCRIBE(Avatar::FurnitureAsset, Engine::DataAsset,
             Fields(m_UID, m_IconName, m_Category, m_Type, m_Dimensions, m_MeshAddressablesPath,
                    m_TextureAddressablesPath, m_Brand, m_IsWallReplacement,
                    m_IgnorePlayerCollision))
LUM_DESCRIBE(Avatar::FurnitureAssetList, Engine::DataAsset, Fields(m_FurnitureAssets))

namespace Avatar {

namespace {

constexpr size_t IdPrefixLength = std::string_view("FUR_").size();
constexpr size_t GroupCodeLength = 4;

}

std::string FurnitureAsset::GetGroupCode() const {
    // The cap on the start matters because substr throws when it begins past the end.
    // "FUR_SOFA_01" gives "SOFA", and "FUR" gives an empty code. The prefix itself is not checked.
    return m_UID.substr(std::min(IdPrefixLength, m_UID.size()), GroupCodeLength);
}

bool FurnitureAsset::HangsOnWall() const {
    // Wallpaper, of type WallTexture, does not count as hanging.
    return m_Type == FurnishingType::Wall || m_Type == FurnishingType::WallSurface;
}

Ref<FurnitureAssetList> FurnitureAssetList::Get() {
    return Assets::TryLoad<FurnitureAssetList>(Address);
}

std::vector<Ref<FurnitureAsset>>
FurnitureAssetList::GetOfCategory(FurnishingCategory category) const {
    std::vector<Ref<FurnitureAsset>> found;
    for (const Ref<FurnitureAsset>& asset : m_FurnitureAssets)
        if (asset && asset->GetCategory() == category)
            found.push_back(asset);
    return found;
}

Ref<FurnitureAsset> FurnitureAssetList::FindByName(std::string_view name) const {
    for (const Ref<FurnitureAsset>& asset : m_FurnitureAssets)
        if (asset && asset->GetName() == name)
            return asset;
    return {};
}

Ref<FurnitureAsset> FurnitureAssetList::FindByUID(std::string_view id) const {
    for (const Ref<FurnitureAsset>& asset : m_FurnitureAssets)
        if (asset && asset->GetUID() == id)
            return asset;
    return {};
}

}
