#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace Hub::ComicCreation {

enum class ComicAssetType { Object, Speech, Background, Picture, CustomImage };

/// One thing that a comic can show. Its name is its key, the text that comics store.
class ComicAsset : public DataAsset {
public:
    /// A new one that lives as long as `owner`.
    static Ref<ComicAsset> Make(std::string key, ComicAssetType type, Ref<Tracked> owner);

    /// Below the sprite folder, without an ending.
    const std::string& Path() const { return m_Path; }
    const std::string& Pack() const { return m_Pack; }
    ComicAssetType Type() const { return m_Type; }
    /// Where a bubble's words go, in 0..1 of its picture.
    Vector2 SpeechAnchorMin() const { return m_SpeechAnchorMin; }
    Vector2 SpeechAnchorMax() const { return m_SpeechAnchorMax; }

private:
    std::string m_Path;
    std::string m_Pack;
    ComicAssetType m_Type = ComicAssetType::Object;
    Vector2 m_SpeechAnchorMin{0.1f, 0.2f};
    Vector2 m_SpeechAnchorMax{0.9f, 0.9f};

    LUM_TYPE(ComicAsset)
};

/// A brand's or island's set of assets, as the picker's row shows it.
struct ComicAssetPack {
    std::string Name;
    Ref<Sprite> Thumbnail;

    LUM_RECORD(ComicAssetPack)
};

/// The whole catalogue, as designers fill it in.
class ComicAssets : public DataAsset {
public:
    const std::vector<Ref<ComicAsset>>& Assets() const { return m_Assets; }
    std::vector<ComicAssetPack> AssetPacks() const { return m_AssetPacks; }

    /// Keeps the packs in step with the assets: a pack for each name in use, none for the rest.
    void UpdateAssetPacks();

private:
    std::vector<Ref<ComicAsset>> m_Assets;
    std::vector<ComicAssetPack> m_AssetPacks;

    LUM_TYPE(ComicAssets)
};

/// Resolves the keys of comics to sprites: the catalogue's pictures, the player's own and the
/// custom pictures loaded for the comic being made.
class ComicAssetManager : public Behaviour {
public:
    /// A content address, so without a file ending.
    static constexpr std::string_view SPRITES_PATH = "Assets/ComicCreator/ComicSprites/";
    static constexpr int MAX_CUSTOM_IMAGES = 3;
    static constexpr int UNLOAD_THRESHOLD = 12;

    using SpriteCallback = Action<Ref<Sprite>>;
    /// Empty where nothing needs releasing.
    using SpriteHandle = Load<Sprite>;

    static Ref<ComicAssetManager> Instance() { return m_Instance; }

    /// None for an empty or unknown key.
    Ref<ComicAsset> GetAsset(const std::string& key);
    /// The callback may run inside the call. Give the handle back to `UnloadSprite`.
    SpriteHandle LoadSprite(Ref<ComicAsset> asset, SpriteCallback callback);
    void UnloadSprite(SpriteHandle& handle);

    /// Whether another one may still be added.
    bool AddCustomImage(Ref<ComicAsset> asset, Ref<Texture> texture);
    /// Frees its picture, which was never uploaded.
    void RemoveCustomImage(Ref<ComicAsset> asset);
    const std::map<Ref<ComicAsset>, Ref<Sprite>>& CustomImages() const { return m_CustomImages; }
    /// Once they have been uploaded.
    void ClearCustomImages();

    std::vector<ComicAssetPack> AssetPacks() const;
    const std::map<std::string, Ref<ComicAsset>>& AllAssets();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void MapPictures();

    static inline Ref<ComicAssetManager> m_Instance;

    Ref<ComicAssets> m_Assets;
    std::map<Ref<ComicAsset>, Ref<Sprite>> m_PictureSprites;
    std::map<Ref<ComicAsset>, Ref<Sprite>> m_CustomImages;
    std::map<std::string, Ref<ComicAsset>> m_AllAssets;
    bool m_RegenerateAssetList = true;
    /// The loads that handles still hold, by address.
    std::map<std::string, int> m_HeldLoads;

    LUM_TYPE(ComicAssetManager)
};

}
