#pragma once

#include "engine/engine.h"

namespace Avatar {

/// One bit for each kind of furniture; the kinds of node are masks of these.
enum class FurnishingType {
    Default = 1,
    DefaultSittable = 2,
    DefaultSurface = 4,
    Wall = 8,
    WallSurface = 16,
    /// Lies under other pieces.
    Rug = 32,
    /// Stands on the floor or on another piece's surface.
    Placeable = 64,
    WallTexture = 128,
    FloorTexture = 256,
};

/// The tabs of the store and of the furnishing menu.
enum class FurnishingCategory {
    Special,
    Wallpaper,
    Flooring,
    WallDecor,
    Surfaces,
    Comfort,
    Decoration
};

/// One kind of furniture, wallpaper or flooring. Saved layouts know it by its asset name; the store
/// and the owned items know it by its id.
class FurnitureAsset : public DataAsset {
public:
    const std::string& GetUID() const { return m_UID; }
    /// The address of the preview picture.
    const std::string& GetIconName() const { return m_IconName; }
    FurnishingCategory GetCategory() const { return m_Category; }
    FurnishingType GetFurnishingType() const { return m_Type; }
    /// Width and depth in cells; a wall piece's width is in wall segments.
    Vector2Int GetDimensions() const { return m_Dimensions; }
    const std::string& GetMeshAddressablesPath() const { return m_MeshAddressablesPath; }
    const std::string& GetTextureAddressablesPath() const { return m_TextureAddressablesPath; }
    const std::string& GetBrand() const { return m_Brand; }

    /// The four letters after "FUR_" in the id.
    std::string GetGroupCode() const;
    bool HangsOnWall() const;
    /// It stands in for the wall segments that it hangs on, as a window does.
    bool IsWallReplacement() const { return m_IsWallReplacement; }
    /// The avatar walks through it.
    bool IgnoresPlayerCollision() const { return m_IgnorePlayerCollision; }

private:
    std::string m_UID;
    std::string m_IconName;
    FurnishingCategory m_Category = FurnishingCategory::Special;
    FurnishingType m_Type = FurnishingType::Default;
    Vector2Int m_Dimensions{1, 1};
    std::string m_MeshAddressablesPath;
    std::string m_TextureAddressablesPath;
    std::string m_Brand;
    bool m_IsWallReplacement = false;
    bool m_IgnorePlayerCollision = false;

    LUM_TYPE(FurnitureAsset)
};

/// A catalogue of furniture. Its entries may be none.
class FurnitureAssetList : public DataAsset {
public:
    static constexpr std::string_view Address = "FurnitureAssetList";

    /// The game's own catalogue; none when the content lacks it.
    static Ref<FurnitureAssetList> Get();

    const std::vector<Ref<FurnitureAsset>>& GetFurnitureAssets() const { return m_FurnitureAssets; }
    /// In catalogue order.
    std::vector<Ref<FurnitureAsset>> GetOfCategory(FurnishingCategory category) const;
    /// The first match, or none.
    Ref<FurnitureAsset> FindByName(std::string_view name) const;
    Ref<FurnitureAsset> FindByUID(std::string_view id) const;

private:
    std::vector<Ref<FurnitureAsset>> m_FurnitureAssets;

    LUM_TYPE(FurnitureAssetList)
};

}
