#pragma once

// The list from which furniture is added in edit mode.

#include "avatar/home/furniture_asset.h"

namespace Engine {
class Image;
class ScrollView;
}

namespace Avatar {

class FurnishingMenu;
class HomeIslandAssetLoader;
class HomeIslandFurnishingManager;
class StoreBrands;

/// One kind of furniture in the list. A tap brings up its place button.
class FurnishingIcon : public Behaviour {
public:
    void Initialise(Ref<FurnitureAsset> asset, Ref<FurnishingMenu> menu,
                    Ref<HomeIslandFurnishingManager> furnishingManager);
    void OnClick();
    void OnPlace();
    void HidePlaceButton() { m_PlaceButton->SetActive(false); }

private:
    Ref<StoreBrands> m_Brands;
    Ref<Image> m_Image;
    Ref<Image> m_BrandImage;
    Ref<SceneObject> m_PlaceButton;

    Ref<FurnitureAsset> m_Asset;
    Ref<FurnishingMenu> m_Menu;
    Ref<HomeIslandFurnishingManager> m_FurnishingManager;

    LUM_TYPE(FurnishingIcon)
};

class FurnitureTab : public Behaviour {
public:
    void OnClick();
    void ResetColor();

private:
    Ref<FurnishingMenu> m_FurnishingMenu;
    FurnishingCategory m_Category = FurnishingCategory::Special;
    Ref<Image> m_Image;
    Color m_SelectedColor = Color::White;
    Color m_NotSelectedColor = Color::White;

    LUM_TYPE(FurnitureTab)
};

/// Offers, one category at a time, the furniture that the player owns and all that is free.
class FurnishingMenu : public Behaviour {
public:
    /// Opens the last tab once the store's catalogue is known.
    void Initialise(Ref<HomeIslandAssetLoader> assetLoader,
                    Ref<HomeIslandFurnishingManager> furnishingManager);
    void SetCategory(FurnishingCategory category);
    void OnFurnishingIconPress(Ref<FurnishingIcon> icon);

private:
    void OnEnable() override;
    void ShowIcons();

    Ref<ScrollView> m_ScrollRect;
    Ref<FurnishingIcon> m_ButtonTemplate;
    Ref<SceneObject> m_ButtonParent;
    std::vector<Ref<FurnitureTab>> m_Tabs;

    Ref<HomeIslandAssetLoader> m_AssetLoader;
    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    std::optional<FurnishingCategory> m_Category;
    /// Grows as needed; the spare ones are inactive.
    std::vector<Ref<FurnishingIcon>> m_Buttons;
    Ref<FurnishingIcon> m_CurrentFurnishingIcon;

    LUM_TYPE(FurnishingMenu)
};

}
