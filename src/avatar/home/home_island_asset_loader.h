#pragma once

#include "avatar/home/furniture_asset.h"
#include "core/singletons/component_singleton.h"

namespace Engine {
class Sprite;
class Texture;
}

namespace Avatar {

/// The home island's furniture catalogue and default layouts, and the loading of what furniture
/// names by address. A load calls back in a later frame: with none, after an error line, if it
/// failed. Loaded assets are shared and stay, so nothing needs releasing.
class HomeIslandAssetLoader : public ComponentSingleton<HomeIslandAssetLoader> {
public:
    Event<> OnAssetsLoaded;

    static void LoadMesh(const FurnitureAsset& asset, const Action<Ref<Template>>& callback);
    static void LoadTexture(const std::string& address, const Action<Ref<Texture>>& callback);
    static void LoadPreviewSprite(const std::string& address, const Action<Ref<Sprite>>& callback);

    std::vector<Ref<FurnitureAsset>>
    GetFurnitureAssetsOfCategory(FurnishingCategory category) const;
    Ref<FurnitureAsset> GetAssetByName(std::string_view name) const;
    /// Empty layouts are not counted. Throws for an index that there is no layout for.
    const std::string& GetLayoutAssetByID(int index) const { return m_LayoutAssets.at(index); }

private:
    void OnStart() override;

    std::vector<std::string> m_Layouts;
    Ref<FurnitureAssetList> m_FurnitureAssets;

    std::vector<std::string> m_LayoutAssets;

    LUM_TYPE(HomeIslandAssetLoader)
};

}
