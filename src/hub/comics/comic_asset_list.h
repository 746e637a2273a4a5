#pragma once

#include "hub/comics/comic_assets.h"

namespace Engine {
class Image;
class ScrollView;
class Template;
class Text;
}

namespace Hub::ComicCreation {

class ComicAssetList;
class ComicEditor;

/// What the picker lists: a type of asset, a pack, or everything.
enum class AssetFilter { Object, Speech, Background, Selfie, CustomImage, Island, None };

/// One asset on a page of the picker.
class ComicAssetButton : public Behaviour {
public:
    Ref<Sprite> GetSprite() const;
    /// The picture shows only while it has a sprite.
    void SetSprite(Ref<Sprite> sprite);
    void OnPress();

    Ref<ComicAsset> Asset;
    ComicAssetManager::SpriteHandle SpriteHandle;

private:
    Ref<Image> image;
    Ref<ComicAssetList> picker;

    LUM_TYPE(ComicAssetButton)
};

/// A pack in the picker's sideways row.
class ComicAssetPackButton : public Behaviour {
public:
    void Initialise(Ref<ComicAssetList> list, const ComicAssetPack& pack);
    const ComicAssetPack& AssetPack() const { return m_AssetPack; }
    void OnClick();

private:
    ComicAssetPack m_AssetPack;
    Ref<Image> image;
    Ref<Text> label;
    Ref<ComicAssetList> picker;

    LUM_TYPE(ComicAssetPackButton)
};

/// One of the seven filter buttons.
class ComicAssetTypeButton : public Behaviour {
public:
    void OnClick();

private:
    Ref<ComicAssetList> picker;
    AssetFilter m_AssetFilter = AssetFilter::None;

    LUM_TYPE(ComicAssetTypeButton)
};

/// The paged panel of asset buttons from which the player adds pictures, bubbles and
/// backgrounds, filtered by type or by pack.
class ComicAssetList : public Behaviour {
public:
    static constexpr float PackRowStep = 400;

    void SetAssetFilter(AssetFilter filter);
    void SetAssetIslandFilter(const std::string& packName, Ref<Sprite> packThumbnail);
    void SetAssetList(std::vector<Ref<ComicAsset>> assets);
    void SetPage(int page);
    void NextPage();
    void PreviousPage();
    void AddAsset(Ref<ComicAsset> asset);
    void ClearBackground();
    void IslandFiltersMoveLeft() { MovePackRow(-PackRowStep); }
    void IslandFiltersMoveRight() { MovePackRow(PackRowStep); }

    const std::vector<Ref<ComicAsset>>& Listed() const { return m_AssetList; }
    int CurrentPage() const { return m_CurrentPage; }
    int PageCount() const;
    const std::string& CurrentPack() const { return m_AssetPack.Name; }
    Ref<ComicAsset> BlankBackground() const { return m_BlankBackgroundAsset; }
    bool IsFull() const { return m_MaxElements; }

    /// The look of one filter button while its filter is on, and while it is off.
    struct FilterButton {
        AssetFilter filter = AssetFilter::None;
        Ref<SceneObject> selected;
        Ref<SceneObject> deselected;

        LUM_RECORD(FilterButton)
    };

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void MakePackButtons();
    std::vector<Ref<ComicAsset>> GetAssets() const;
    void UpdateButtons();
    void ReleaseButton(ComicAssetButton& button);
    void MovePackRow(float step);
    int ElementCount() const;

    Ref<ComicEditor> m_Editor;
    Ref<Text> m_AssetLimitText;
    std::vector<FilterButton> m_FilterButtons;
    Ref<ScrollView> m_IslandFilters;
    Ref<SceneObject> m_IslandButtonParent;
    Ref<Template> m_IslandButtonTemplate;
    std::vector<Ref<ComicAssetButton>> m_AssetButtons;
    std::vector<Ref<Image>> m_PageImages;
    Ref<Sprite> m_PageInactiveSprite;
    Ref<Sprite> m_PageActiveSprite;
    int m_CurrentPage = 0;
    std::vector<Ref<ComicAsset>> m_AssetList;
    Ref<Sprite> m_BlankBackgroundThumbnail;
    Ref<ComicAsset> m_BlankBackgroundAsset;
    std::vector<Ref<ComicAssetPackButton>> m_IslandButtons;
    std::vector<int> m_NonWrenfieldComicIslandButtons;
    int m_WrenfieldComicClubStartingIsland = -1;
    AssetFilter m_AssetFilter = AssetFilter::None;
    ComicAssetPack m_AssetPack;
    bool m_MaxElements = false;
    bool m_MadePackButtons = false;

    LUM_TYPE(ComicAssetList)
};

}
