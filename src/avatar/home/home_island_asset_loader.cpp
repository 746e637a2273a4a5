/*
 * Loads furniture assets by address and hands the default layouts and the catalogue to the other
 * home island classes. The three loading methods differ only in the type they ask for and share
 * one helper.
 */
#include "avatar/home/home_island_asset_loader.h"

#include "engine/render/sprite.h"

LUM_DESCRIBE(Avatar::HomeIslandAssetLoader, Engine::Behaviour, Fields(m_Layouts, m_FurnitureAssets))

namespace Avatar {

namespace {

template <class T>
void LoadAndReport(const std::string& address, const Action<Ref<T>>& callback) {
    const Load<T> load = Assets::LoadLater<T>(address);
    // The lambda runs after this function has returned, so it holds its own copies of the load and
    // the callback. The callback runs after a failure too, so it must accept none.
    load.WhenDone({Forever, [load, callback] {
                       if (!load.HasSucceeded())
                           Log::Error(load.GetError());
                       callback(load.GetResult());
                   }});
}

}

void HomeIslandAssetLoader::OnStart() {
    // Dropping empty texts shifts the numbering: with the first of three layouts empty, index 0
    // means the second. The list must be filled before the event below, whose handlers may ask for
    // a layout at once.
    std::ranges::remove_copy(m_Layouts, std::back_inserter(m_LayoutAssets), std::string());
    OnAssetsLoaded();
}

void HomeIslandAssetLoader::LoadMesh(const FurnitureAsset& asset,
                                     const Action<Ref<Template>>& callback) {
    LoadAndReport(asset.GetMeshAddressablesPath(), callback);
}

void HomeIslandAssetLoader::LoadTexture(const std::string& address,
                                        const Action<Ref<Texture>>& callback) {
    LoadAndReport(address, callback);
}

void HomeIslandAssetLoader::LoadPreviewSprite(const std::string& address,
                                              const Action<Ref<Sprite>>& callback) {
    LoadAndReport(address, callback);
}

std::vector<Ref<FurnitureAsset>>
HomeIslandAssetLoader::GetFurnitureAssetsOfCategory(FurnishingCategory category) const {
    return m_FurnitureAssets->GetOfCategory(category);
}

Ref<FurnitureAsset> HomeIslandAssetLoader::GetAssetByName(std::string_view name) const {
    return m_FurnitureAssets->FindByName(name);
}

}
