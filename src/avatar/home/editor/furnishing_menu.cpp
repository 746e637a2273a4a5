/*
 * Lists the furniture of one category that the player owns or can have free, and has the
 * furnishing manager add the chosen piece. A tab sets the category, the menu filters the loader's
 * assets into a reused set of icons, and a pressed icon reveals its place button. The menu
 * remembers the pressed icon so that at most one place button is up at a time.
 */
#include "avatar/home/editor/furnishing_menu.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/store/store_items.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/scroll_view.h"

LUM_DESCRIBE(Avatar::FurnishingIcon, Engine::Behaviour,
             Fields(m_Brands, m_Image, m_BrandImage, m_PlaceButton), Methods(OnClick, OnPlace))
LUM_DESCRIBE(Avatar::FurnitureTab, Engine::Behaviour,
             Fields(m_FurnishingMenu, m_Category, m_Image, m_SelectedColor, m_NotSelectedColor),
             Methods(OnClick))
LUM_DESCRIBE(Avatar::FurnishingMenu, Engine::Behaviour,
             Fields(m_ScrollRect, m_ButtonTemplate, m_ButtonParent, m_Tabs))

namespace Avatar {

namespace {

// A price of zero is not enough: an asset that the store does not list, or lists without a name,
// does not count as free.
bool IsFree(const FurnitureAsset& asset) {
    const StoreItem* item = StoreItems::Find(asset.GetUID());
    return item && item->TokenPrice == 0 && !item->Name.empty();
}

}

void FurnishingIcon::Initialise(Ref<FurnitureAsset> asset, Ref<FurnishingMenu> menu,
                                Ref<HomeIslandFurnishingManager> furnishingManager) {
    m_Menu = menu;
    m_FurnishingManager = furnishingManager;
    // The menu fills its icons anew whenever it opens, so an icon often gets the asset it already
    // has. The exchange stores the new asset and compares the old one, and an unchanged icon keeps
    // its picture without another load.
    if (std::exchange(m_Asset, asset) == asset)
        return;
    GetObject()->SetName(asset->GetUID());
    m_BrandImage->SetSprite(m_Brands->GetBrandIcon("BRA_" + asset->GetBrand()));
    // Hides the previous asset's picture while the new one loads. If the load brings none, the
    // image stays hidden.
    m_Image->SetEnabled(false);
    HomeIslandAssetLoader::LoadPreviewSprite(asset->GetIconName(),
                                             {this, [this](Ref<Sprite> picture) {
                                                  m_Image->SetSprite(picture);
                                                  m_Image->SetEnabled(bool(picture));
                                              }});
}

void FurnishingIcon::OnClick() {
    // The menu must hear of the press first. When the same icon is pressed twice, it is also the
    // previous one, so its button is hidden here and shown again by the next line.
    m_Menu->OnFurnishingIconPress(this);
    m_PlaceButton->SetActive(true);
}

void FurnishingIcon::OnPlace() {
    HidePlaceButton();
    if (HomeIslandFurnishingManager::GetSelectedFurnishing())
        m_FurnishingManager->DeselectFurnishing();
    m_FurnishingManager->AddFurnishing(m_Asset);
}

void FurnitureTab::OnClick() {
    // SetCategory resets the colour of all the tabs, so this tab's own colour has to be set after
    // it.
    m_FurnishingMenu->SetCategory(m_Category);
    m_Image->SetColor(m_SelectedColor);
}

void FurnitureTab::ResetColor() {
    m_Image->SetColor(m_NotSelectedColor);
}

void FurnishingMenu::Initialise(Ref<HomeIslandAssetLoader> assetLoader,
                                Ref<HomeIslandFurnishingManager> furnishingManager) {
    m_AssetLoader = assetLoader;
    m_FurnishingManager = furnishingManager;
    // The list stays empty until the store's items arrive, as IsFree needs them. There must be at
    // least one tab by then.
    StoreItems::UpdateStoreItems(
        {this, [this](const StoreItems::List&) { m_Tabs.back()->OnClick(); }});
}

void FurnishingMenu::OnEnable() {
    // Also forgets the icon pressed last time, so no place button is left over from it.
    OnFurnishingIconPress(nullptr);
    // Furniture may have been bought since the list was last open.
    if (m_Category)
        ShowIcons();
}

void FurnishingMenu::SetCategory(FurnishingCategory category) {
    m_Category = category;
    OnFurnishingIconPress(nullptr);
    for (const Ref<FurnitureTab>& tab : m_Tabs)
        tab->ResetColor();
    ShowIcons();
    m_ScrollRect->SetHorizontalPosition(0);
}

void FurnishingMenu::ShowIcons() {
    const ValueMap owned = AvatarAssetsManager::GetOwnedItems();
    std::vector<Ref<FurnitureAsset>> assets =
        m_AssetLoader->GetFurnitureAssetsOfCategory(*m_Category);
    std::erase_if(assets, [&](Ref<FurnitureAsset> asset) {
        return !owned.contains(asset->GetUID()) && !IsFree(*asset);
    });

    // Icons are added but not destroyed. Going from 8 assets to 5 creates none and switches off
    // the last 3; going on to 10 creates 2.
    while (m_Buttons.size() < assets.size())
        m_Buttons.push_back(Instantiate(m_ButtonTemplate, m_ButtonParent));
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        m_Buttons[i]->GetObject()->SetActive(i < assets.size());
        if (i < assets.size())
            m_Buttons[i]->Initialise(assets[i], this, m_FurnishingManager);
    }
}

void FurnishingMenu::OnFurnishingIconPress(Ref<FurnishingIcon> icon) {
    // A null icon just clears the choice and hides the button that was up.
    if (const Ref<FurnishingIcon> previous = std::exchange(m_CurrentFurnishingIcon, icon))
        previous->HidePlaceButton();
}

}
