/*
 * Declares the furniture tab with its category buttons and its grid buttons. Both kinds of button
 * report to the screen, which holds the current category, the current piece and a single preview
 * that is switched on and off with the tab.
 */
#pragma once

#include "avatar/home/furniture_asset.h"
#include "avatar/store/store_item.h"

namespace Engine {
class Image;
class Text;
}
namespace Avatar {
class Play_Store_FurniturePreview;
}

namespace Hub {

class Play_PlayerProfile_FurnitureScreen;
class ProfileTabButton;

class Play_PlayerProfile_FurnitureScreen_CategoryButton : public Behaviour {
public:
    void OnClick();
    void Deselect();
    // The screen's filter, asked for each asset whenever the grid is filled.
    bool Lists(const Avatar::FurnitureAsset& asset) const {
        return m_AllCategories || asset.GetCategory() == m_Category;
    }

private:
    Ref<Play_PlayerProfile_FurnitureScreen> m_Screen;
    Ref<ProfileTabButton> m_Looks;
    // When set, m_Category is ignored and every asset matches.
    bool m_AllCategories = false;
    Avatar::FurnishingCategory m_Category = Avatar::FurnishingCategory::Special;

    LUM_TYPE(Play_PlayerProfile_FurnitureScreen_CategoryButton)
};

class Play_PlayerProfile_FurnitureScreen_FurnitureButton : public Behaviour {
public:
    void Initialize(Ref<Avatar::FurnitureAsset> asset, Ref<Play_PlayerProfile_FurnitureScreen> tab);
    void OnClick();

private:
    Ref<Image> m_Image;

    // Also tells a loaded icon whether it still belongs to this button.
    Ref<Avatar::FurnitureAsset> m_Asset;
    Ref<Play_PlayerProfile_FurnitureScreen> m_FurnitureScreen;

    LUM_TYPE(Play_PlayerProfile_FurnitureScreen_FurnitureButton)
};

/// The profile's tab of the furniture that the player owns or can have for nothing.
class Play_PlayerProfile_FurnitureScreen : public Behaviour {
public:
    using CategoryButton = Play_PlayerProfile_FurnitureScreen_CategoryButton;
    using FurnitureButton = Play_PlayerProfile_FurnitureScreen_FurnitureButton;

    // Call before OnOpen, which uses the preview that is made here.
    void Initialize();
    void OnOpen();
    void OnClose();
    // The grid changes only when the store items arrive, not necessarily on return.
    void SetCategory(Ref<CategoryButton> category);
    void SetFurniture(Ref<Avatar::FurnitureAsset> asset);
    void OnBeginDrag();

private:
    void UpdateItems(const std::vector<Avatar::StoreItem>& storeItems);
    void ShowCaption();

    Ref<CategoryButton> m_DefaultCategory;
    Ref<SceneObject> m_FurnitureButtonParent;
    Ref<FurnitureButton> m_FurnitureButtonTemplate;
    Ref<Avatar::Play_Store_FurniturePreview> m_FurniturePreviewTemplate;
    Ref<Text> m_FurnitureName;
    /// Stands in the empty show case until a piece is chosen.
    Ref<SceneObject> m_PickHint;
    Ref<Image> m_FurnitureBrandLogo;
    Ref<Avatar::StoreBrands> m_Brands;

    // The one copy of the template, null until Initialize and kept when the tab closes.
    Ref<Avatar::Play_Store_FurniturePreview> m_FurniturePreview;
    Ref<CategoryButton> m_CurrentCategory;
    // A pool that grows to the longest list shown so far, so its size is not the number of pieces
    // on show.
    std::vector<Ref<FurnitureButton>> m_FurnitureButtons;
    // Null before a piece is chosen and again after OnClose.
    Ref<Avatar::FurnitureAsset> m_CurrentAsset;

    LUM_TYPE(Play_PlayerProfile_FurnitureScreen)
};

}
