/*
 * Gathers content assets, the player's pictures and custom images into one map by key, and lends
 * out their sprites. A change to the pictures or custom images only marks the map as stale, and
 * the next `AllAssets` call rebuilds it. Content sprites load later and are counted by address, so
 * `LoadSprite` and `UnloadSprite` belong in pairs; the other two kinds are held here and answered
 * at once.
 */
#include "hub/comics/comic_assets.h"

#include "hub/comics/pictures.h"

LUM_DESCRIBE_ENUM(Hub::ComicCreation::ComicAssetType, Object, Speech, Background, Picture,
                  CustomImage)
LUM_DESCRIBE(Hub::ComicCreation::ComicAsset, Engine::DataAsset,
             Fields(m_Path, m_Pack, m_Type, m_SpeechAnchorMin, m_SpeechAnchorMax))
LUM_DESCRIBE_RECORD(Hub::ComicCreation::ComicAssetPack, Fields(Name, Thumbnail))
LUM_DESCRIBE(Hub::ComicCreation::ComicAssets, Engine::DataAsset, Fields(m_Assets, m_AssetPacks),
             Methods(UpdateAssetPacks))
LUM_DESCRIBE(Hub::ComicCreation::ComicAssetManager, Engine::Behaviour, Fields(m_Assets))

namespace Hub::ComicCreation {

// The name doubles as the key, since `AllAssets` files each asset under `GetName`.
Ref<ComicAsset> ComicAsset::Make(std::string key, ComicAssetType type, Ref<Tracked> owner) {
    const Ref<ComicAsset> asset = CreateAsset<ComicAsset>(owner);
    asset->SetName(std::move(key));
    asset->m_Type = type;
    return asset;
}

// Brings the packs in line with those the assets name. Packs still in use keep their place and
// thumbnail: with packs A and B and assets in B and C, A goes, B stays and C is added without a
// thumbnail. An empty asset list leaves the packs untouched.
void ComicAssets::UpdateAssetPacks() {
    if (m_Assets.empty())
        return;
    std::vector<std::string> used;
    for (const Ref<ComicAsset>& asset : m_Assets) {
        if (asset && std::ranges::find(used, asset->Pack()) == used.end())
            used.push_back(asset->Pack());
    }
    for (const std::string& name : used) {
        if (std::ranges::none_of(m_AssetPacks, [&](const auto& pack) { return pack.Name == name; }))
            m_AssetPacks.push_back({name, nullptr});
    }
    std::erase_if(m_AssetPacks, [&](const ComicAssetPack& pack) {
        return std::ranges::find(used, pack.Name) == used.end();
    });
}

void ComicAssetManager::OnCreate() {
    // Only the first manager stays. A second one destroys its object before it maps pictures or
    // listens for changes.
    if (m_Instance && m_Instance != this) {
        Destroy(GetObject());
        return;
    }
    m_Instance = this;
    MapPictures();
    AllAssets();
    Pictures::OnPicturesUpdated.Add(this, &ComicAssetManager::MapPictures);
}

void ComicAssetManager::OnDestroy() {
    // A surplus manager comes through here as well, so the instance is cleared only by the one
    // that holds it.
    Pictures::OnPicturesUpdated.Remove(this, &ComicAssetManager::MapPictures);
    if (m_Instance == this)
        m_Instance = nullptr;
}

// Makes new assets for all pictures each time, so a picture asset kept from before an update is
// destroyed and no longer found in `m_PictureSprites`. Look it up again by its key.
void ComicAssetManager::MapPictures() {
    for (const auto& [asset, sprite] : m_PictureSprites)
        Destroy(asset);
    m_PictureSprites.clear();
    for (const auto& [name, picture] : Pictures::Instance()->All())
        m_PictureSprites[ComicAsset::Make(name, ComicAssetType::Picture, this)] =
            picture->GetSprite();
    m_RegenerateAssetList = true;
}

// The result refers to the manager's own map, which a later call may clear and refill, so don't
// hold iterators into it across a change. Where keys clash, the later source wins: pictures over
// content, and custom images over both.
const std::map<std::string, Ref<ComicAsset>>& ComicAssetManager::AllAssets() {
    if (!m_RegenerateAssetList)
        return m_AllAssets;
    m_AllAssets.clear();
    const auto add = [this](const Ref<ComicAsset>& asset) {
        if (asset)
            m_AllAssets[asset->GetName()] = asset;
    };
    if (m_Assets)
        std::ranges::for_each(m_Assets->Assets(), add);
    for (const auto& [asset, sprite] : m_PictureSprites)
        add(asset);
    for (const auto& [asset, sprite] : m_CustomImages)
        add(asset);
    m_RegenerateAssetList = false;
    return m_AllAssets;
}

Ref<ComicAsset> ComicAssetManager::GetAsset(const std::string& key) {
    if (key.empty())
        return nullptr;
    const auto& all = AllAssets();
    const auto found = all.find(key);
    return found == all.end() ? nullptr : found->second;
}

std::vector<ComicAssetPack> ComicAssetManager::AssetPacks() const {
    if (!m_Assets) {
        Log::Warning("No asset packs found");
        return {};
    }
    return m_Assets->AssetPacks();
}

// For a null asset, a picture or a custom image, the callback runs before this returns, and the
// handle is empty. Callers must have their state ready beforehand. For content the callback waits
// for the load, and gets null if that fails.
ComicAssetManager::SpriteHandle ComicAssetManager::LoadSprite(Ref<ComicAsset> asset,
                                                              SpriteCallback callback) {
    if (!asset) {
        callback(nullptr);
        return {};
    }
    if (asset->Type() == ComicAssetType::Picture || asset->Type() == ComicAssetType::CustomImage) {
        const auto& held =
            asset->Type() == ComicAssetType::Picture ? m_PictureSprites : m_CustomImages;
        const auto found = held.find(asset);
        callback(found == held.end() ? nullptr : found->second);
        return {};
    }
    const std::string address = std::string(SPRITES_PATH) + asset->Path();
    const SpriteHandle handle = Assets::LoadLater<Sprite>(address);
    // Two buttons loading the same sprite bring this to 2, and the sprite is unloaded only when
    // the second one gives it back.
    ++m_HeldLoads[address];
    handle.WhenDone({this, [handle, callback, path = asset->Path()] {
                         if (const Ref<Sprite> sprite = handle.GetResult()) {
                             callback(sprite);
                             return;
                         }
                         Log::Warning("Error loading sprite [{}] with status [ Failed].", path);
                         callback(nullptr);
                     }});
    return handle;
}

void ComicAssetManager::UnloadSprite(SpriteHandle& handle) {
    // A load that is unfinished or failed has no sprite to free, and its handle is left for the
    // caller to release.
    if (!handle.IsValid() || !handle.GetResult())
        return;
    try {
        // The sprite and its address are taken while the handle still holds them; both are needed
        // after the release. The address must equal the one `LoadSprite` counted under, or nothing
        // is unloaded.
        const Ref<Sprite> sprite = handle.GetResult();
        const std::string address = sprite->GetAddress();
        handle.Release();
        const auto held = m_HeldLoads.find(address);
        if (held == m_HeldLoads.end() || --held->second > 0)
            return;
        m_HeldLoads.erase(held);
        // Content pictures are shared: one is freed only once no handle holds it.
        Assets::Unload(sprite);
    } catch (const std::exception& failure) {
        Log::Error("Exception unloading sprite [{}].", failure.what());
    }
}

// Returns whether there is room for another image, not whether this one was stored. With a limit
// of 3, the third call stores its image and returns false; a fourth stores nothing and returns
// false too.
bool ComicAssetManager::AddCustomImage(Ref<ComicAsset> asset, Ref<Texture> texture) {
    if (int(m_CustomImages.size()) < MAX_CUSTOM_IMAGES) {
        m_CustomImages[asset] = Sprite::Create(texture);
        m_RegenerateAssetList = true;
    }
    return int(m_CustomImages.size()) < MAX_CUSTOM_IMAGES;
}

void ComicAssetManager::RemoveCustomImage(Ref<ComicAsset> asset) {
    const auto found = m_CustomImages.find(asset);
    if (found == m_CustomImages.end())
        return;
    // Never uploaded, so nothing else shows its pixels.
    if (found->second)
        Destroy(found->second->GetTexture());
    // Comes after the texture, which is reached through the sprite.
    Destroy(found->second);
    m_CustomImages.erase(found);
    m_RegenerateAssetList = true;
}

// Unlike `RemoveCustomImage`, this leaves the textures alive, so call it only once something else
// owns them.
void ComicAssetManager::ClearCustomImages() {
    // Their textures now belong to the uploaded pictures.
    for (const auto& [asset, sprite] : m_CustomImages)
        Destroy(sprite);
    m_CustomImages.clear();
    m_RegenerateAssetList = true;
}

}
