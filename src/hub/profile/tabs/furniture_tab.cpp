/*
 * Shows furniture by category and displays the chosen piece in a preview with its name and brand.
 * Choosing a category asks for the store items, and their arrival fills the grid with what the
 * player owns or could get for no tokens. Choosing a button hands its asset back to the screen,
 * which updates the preview and caption. Initialize makes the preview and has to come before
 * OnOpen, while OnClose copes without one.
 */
#include "hub/profile/tabs/furniture_tab.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/store/furniture_preview.h"
#include "avatar/store/store_items.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/profile/portraits/avatar_preview.h"
#include "hub/profile/tabs/tab_button.h"

LUM_DESCRIBE(Hub::Play_PlayerProfile_FurnitureScreen_CategoryButton, Engine::Behaviour,
             Fields(m_Screen, m_Looks, m_AllCategories, m_Category), Methods(OnClick))
LUM_DESCRIBE(Hub::Play_PlayerProfile_FurnitureScreen_FurnitureButton, Engine::Behaviour,
             Fields(m_Image), Methods(OnClick))
LUM_DESCRIBE(Hub::Play_PlayerProfile_FurnitureScreen, Engine::Behaviour,
             Fields(m_DefaultCategory, m_FurnitureButtonParent, m_FurnitureButtonTemplate,
                    m_FurniturePreviewTemplate, m_FurnitureName, m_PickHint, m_FurnitureBrandLogo,
                    m_Brands),
             Methods(OnBeginDrag))

namespace Hub {

using Avatar::FurnitureAsset;
using Avatar::StoreItem;

void Play_PlayerProfile_FurnitureScreen_CategoryButton::OnClick() {
    // SetCategory deselects the current category first, so selecting comes after it; in the other
    // order, clicking the category already chosen would leave it looking unselected.
    m_Screen->SetCategory(this);
    m_Looks->SetSelected(true);
}

void Play_PlayerProfile_FurnitureScreen_CategoryButton::Deselect() {
    m_Looks->SetSelected(false);
}

void Play_PlayerProfile_FurnitureScreen_FurnitureButton::Initialize(
    Ref<FurnitureAsset> asset, Ref<Play_PlayerProfile_FurnitureScreen> tab) {
    m_Asset = asset;
    m_FurnitureScreen = tab;
    // Buttons are reused for other assets, so an icon that arrives after the button has moved on
    // is dropped instead of covering the newer one.
    const auto onLoaded = [this, asset](Ref<Sprite> icon) {
        if (asset == m_Asset)
            m_Image->SetSprite(icon);
    };
    Avatar::HomeIslandAssetLoader::LoadPreviewSprite(asset->GetIconName(), {this, onLoaded});
}

void Play_PlayerProfile_FurnitureScreen_FurnitureButton::OnClick() {
    m_FurnitureScreen->SetFurniture(m_Asset);
}

// May be called again: it goes back to the default category but makes the preview only once.
void Play_PlayerProfile_FurnitureScreen::Initialize() {
    m_DefaultCategory->OnClick();
    if (!m_FurniturePreview) {
        m_FurniturePreview = Instantiate(m_FurniturePreviewTemplate);
        m_FurniturePreview->GetObject()->SetActive(false);
    }
}

void Play_PlayerProfile_FurnitureScreen::OnOpen() {
    m_FurniturePreview->GetObject()->SetActive(true);
    ShowCaption();
}

// Forgets the chosen piece, so the next opening starts with the hint instead of an old caption.
void Play_PlayerProfile_FurnitureScreen::OnClose() {
    m_CurrentAsset = nullptr;
    if (!m_FurniturePreview)
        return;
    m_FurniturePreview->Clear();
    m_FurniturePreview->GetObject()->SetActive(false);
}

void Play_PlayerProfile_FurnitureScreen::SetCategory(Ref<CategoryButton> category) {
    if (m_CurrentCategory)
        m_CurrentCategory->Deselect();
    // Stored before the request because UpdateItems filters by it. A late reply to an earlier
    // choice is therefore still filtered by the newest category.
    m_CurrentCategory = category;
    Avatar::StoreItems::UpdateStoreItems({this, &Self::UpdateItems});
}

void Play_PlayerProfile_FurnitureScreen::UpdateItems(const std::vector<StoreItem>& storeItems) {
    const ValueMap owned = Avatar::AvatarAssetsManager::GetOwnedItems();
    // Owned pieces count even if the store does not list them. Others need a store entry with a
    // name and a price of 0, so an unowned piece at 50 tokens is left out.
    const auto canHave = [&](const std::string& id) {
        return owned.contains(id) || std::ranges::any_of(storeItems, [&](const StoreItem& item) {
                   return item.UniqueID == id && !item.Name.empty() && item.TokenPrice == 0;
               });
    };
    size_t shown = 0;
    for (const auto& asset : Avatar::FurnitureAssetList::Get()->GetFurnitureAssets()) {
        if (!asset || !m_CurrentCategory->Lists(*asset) || !canHave(asset->GetUID()))
            continue;
        // Buttons are only added, never destroyed. After a category of 12 pieces, one of 5 reuses
        // the first 5 and the loop below hides the other 7.
        if (shown == m_FurnitureButtons.size())
            m_FurnitureButtons.push_back(
                Instantiate(m_FurnitureButtonTemplate, m_FurnitureButtonParent));
        m_FurnitureButtons[shown++]->Initialize(asset, this);
    }
    for (size_t i = 0; i < m_FurnitureButtons.size(); ++i)
        m_FurnitureButtons[i]->GetObject()->SetActive(i < shown);
}

// Needs a real asset, as its fields are read unchecked. The store's name is preferred, with the
// asset's own as the fallback for a piece that is not in the store.
void Play_PlayerProfile_FurnitureScreen::SetFurniture(Ref<FurnitureAsset> asset) {
    m_CurrentAsset = asset;
    m_FurniturePreview->Display(asset, {});
    const StoreItem* goods = Avatar::StoreItems::Find(asset->GetUID());
    m_FurnitureName->SetText(goods ? goods->Name : asset->GetName());
    m_FurnitureBrandLogo->SetSprite(m_Brands->GetBrandIcon("BRA_" + asset->GetGroupCode()));
    ShowCaption();
}

// The hint and the caption exclude each other, so this must follow any change of m_CurrentAsset
// that should be seen.
void Play_PlayerProfile_FurnitureScreen::ShowCaption() {
    m_FurnitureName->GetObject()->SetActive(bool(m_CurrentAsset));
    m_FurnitureBrandLogo->GetObject()->SetActive(bool(m_CurrentAsset));
    if (m_PickHint)
        m_PickHint->SetActive(!m_CurrentAsset);
}

// Passes the drag on to the turntable of the preview, so both must exist by then.
void Play_PlayerProfile_FurnitureScreen::OnBeginDrag() {
    m_FurniturePreview->GetComponent<CharacterTurntable>()->OnBeginDrag();
}

}
