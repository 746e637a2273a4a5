/*
 * Fills the store's shelves and decides which goods show and in what order. Enabling the screen
 * picks the default tabs, and UpdateItemList then asks StoreItems for the goods and builds one
 * button for each that has a price. Changes of tab or brand do not fetch again: they run
 * SortItemList over the existing buttons, hiding those that do not fit. Tabs, brand filter, island
 * and tutorial all narrow the same list, in IsListed.
 */
#include "avatar/store/store_screen.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/home_island_manager.h"
#include "avatar/store/furniture_preview.h"
#include "avatar/store/store_items.h"
#include "backend/login/tokens.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/audio/sound_definition.h"
#include "hub/hud/avatar_display.h"
#include "ui/screens/screen_canvas.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE_ENUM(Avatar::Play_Store_UIScreen::SortOption, PRICE, DATEADDED)
LUM_DESCRIBE_ENUM(Avatar::Play_Store_UIScreen::SortOrder, ASCENDING, DESCENDING)
LUM_DESCRIBE(Avatar::Play_Store_UIScreen, Engine::Behaviour,
             Fields(m_ItemTemplate, m_ItemParent, m_NothingListedMessage, m_ClothingSubmenu,
                    m_FurnitureSubmenu, m_DefaultPrimaryTab, m_DefaultHomeIslandPrimaryTab,
                    m_DefaultClothingTab, m_DefaultFurnitureTab, m_FurnitureButton, m_Brands,
                    m_BrandFilterSelectionIcon, m_AllBrandsFilterButton,
                    m_BrandFilterButtonTemplate, m_TutorialOnlyItems, m_ArrowPurchaseArrow,
                    m_QuitArrow, m_AvatarDisplayTemplate, m_FurniturePreview,
                    m_AvatarDisplayLoadingIcon, m_AvatarPreviewImage, m_FurniturePreviewImage,
                    m_PlayerTokenText, m_DisplayedItemPrice, m_DisplayedItemPurchaseButton,
                    m_BrandImage, m_EventLabelParent, m_EventLabel, m_ItemNameLabel,
                    m_ItemDescriptionLabel, m_ShortOfTokensLabel, m_NewIconParent,
                    m_ItemEquipScreen, m_ItemEquipScreenImage, m_ItemEquipScreenText,
                    m_HighlightedTextColor, m_PurchaseSound),
             Methods(SortBy, SetSortOrder, PurchaseDisplayedItem, EquipSelectedItemAndClose,
                     CloseStoreMenu))

namespace Avatar {

using Tutorial = World::TutorialFlags;

namespace {

constexpr Vector3 AvatarDisplayPosition{10, 0, 0};
/// The islands whose stores sell only their own brand.
constexpr std::string_view BrandIslands[] = {"VRNA", "SKRL", "TLMR", "PLST", "ZQVU", "BRKW"};

// In a scene named "SKRL_island" this gives "BRA_SKRL". In any other scene it is empty, which
// IsListed takes as no limit.
std::string GetIslandBrand() {
    for (const std::string_view code : BrandIslands)
        if (Scenes::GetActive()->GetName() == fmt::format("{}_island", code))
            return fmt::format("BRA_{}", code);
    return {};
}

}

void Play_Store_UIScreen::OnCreate() {
    const Ref<vyxEventUI_ScreenCanvas> canvas = GetComponent<vyxEventUI_ScreenCanvas>();
    canvas->OnOpenScreenEvent.Add(this, &Play_Store_UIScreen::OnOpened);
    canvas->OnCloseScreenEvent.Add(this, &Play_Store_UIScreen::OnClosed);
    Tokens::OnTokensChanged.Add(this, &Play_Store_UIScreen::OnTokensChanged);

    m_AvatarDisplay = Instantiate(m_AvatarDisplayTemplate, AvatarDisplayPosition, {});
    m_FurniturePreview = Instantiate(m_FurniturePreview);
    // Neither copy is placed under this screen, so both are tied to its life here; otherwise they
    // would outlast it.
    DestroyWith(Ref(this), m_AvatarDisplay->GetObject());
    DestroyWith(Ref(this), m_FurniturePreview->GetObject());
    AddBrandButtons();
}

// Makes a button for each entry of the brand table, the library's included, by copying the
// template. The button for all brands goes in first, and SetBrandFilter relies on that order.
void Play_Store_UIScreen::AddBrandButtons() {
    const Ref<SceneObject> original = m_BrandFilterButtonTemplate->GetObject();
    m_BrandFilterButtons = {m_AllBrandsFilterButton};
    for (int i = 0; i < m_Brands->GetCount(); ++i) {
        const Ref<SceneObject> copy = Instantiate(original, original->GetParent());
        copy->SetName((*m_Brands)[i].ID);
        copy->FindChild("Icon")->GetComponent<Image>()->SetSprite((*m_Brands)[i].Icon);
        m_BrandFilterButtons.push_back(copy->GetComponent<Button>());
    }
    // Numbering starts at AllBrands, which is -1, so the first button clears the filter and the
    // next ones carry table indices 0, 1, 2 and so on. Each handler captures its own number by
    // value.
    for (int index = AllBrands; const Ref<Button>& button : m_BrandFilterButtons)
        button->OnClick.Add(this, [this, brand = index++] { SetBrandFilter(brand); });
    original->SetActive(false);
}

// The tabs are chosen before the goods are asked for, because IsListed reads both current tabs as
// soon as there are buttons.
void Play_Store_UIScreen::OnEnable() {
    SetPrimaryCategory(HomeIslandManager::IsOnHomeIsland() ? m_DefaultHomeIslandPrimaryTab
                                                           : m_DefaultPrimaryTab);
    UpdateItemList();
}

// Needs a primary tab, which OnEnable chooses. Whatever an earlier visit left behind, such as the
// item on show and the brand filter, is put back to its start here.
void Play_Store_UIScreen::OnOpened() {
    Hub::AdobeAnalyticsActions::OnStoreOpened(Scenes::GetActive()->GetName(),
                                              m_CurrentPrimaryTab->GetCategory());
    ClearDisplay();
    ShowOwnAvatar();
    SetBrandFilter(AllBrands);
    m_FurnitureButton->SetInteractable(!Tutorial::TutorialActive);
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
        tutorial->OnStoreOpen();
    m_ArrowPurchaseArrow->SetActive(false);
    m_QuitArrow->SetActive(false);
    UpdateItemList();
}

void Play_Store_UIScreen::OnClosed() {
    Hub::AdobeAnalyticsActions::OnStoreClosed(Scenes::GetActive()->GetName(),
                                              m_CurrentPrimaryTab->GetCategory());
    // Switches off the cameras of both preview stages, so that they do not go on drawing behind a
    // closed store.
    ShowPreview(nullptr);
    // A failed fetch never answers; the next opening tries again.
    m_UpdatingStore = false;
}

void Play_Store_UIScreen::CloseStoreMenu() {
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active()) {
        // Not before the player has bought something.
        if (tutorial->GetActiveTutorialStepIndex() < tutorial->BoughtIndex)
            return;
        tutorial->OnStoreClosed();
    }
    GetComponent<vyxEventUI_ScreenCanvas>()->CloseOwner();
}

// At most one of the two arrows shows, and null hides both. The arrows on the item buttons go away
// in either case.
void Play_Store_UIScreen::ShowTutorialArrow(Ref<SceneObject> arrow) {
    m_ArrowPurchaseArrow->SetActive(arrow == m_ArrowPurchaseArrow);
    m_QuitArrow->SetActive(arrow == m_QuitArrow);
    for (const Ref<Play_Store_Item>& button : m_Items)
        button->ToggleTutorialArrow(false);
}

void Play_Store_UIScreen::UpdateItemList() {
    // The flag goes up before the request, as a list that is already there may be handed over
    // within the call. Raised afterwards, it would undo the reset in OnItemsArrived and block
    // later updates.
    if (!std::exchange(m_UpdatingStore, true))
        StoreItems::UpdateStoreItems({this, &Play_Store_UIScreen::OnItemsArrived});
}

// Builds all buttons anew. The old ones leave m_Items before they are destroyed, so the member
// holds no dead buttons meanwhile.
void Play_Store_UIScreen::OnItemsArrived(const std::vector<StoreItem>& items) {
    for (const Ref<Play_Store_Item>& button : std::exchange(m_Items, {}))
        DestroyNow(button->GetObject());
    // Must be fresh before the loop, since IsOwned answers from this copy.
    m_OwnedItems = AvatarAssetsManager::GetOwnedItems();
    for (const StoreItem& item : items) {
        // Goods with a price of 0 are not for sale, so they get no button.
        if (item.TokenPrice == 0)
            continue;
        m_Items.push_back(Instantiate(m_ItemTemplate, m_ItemParent));
        m_Items.back()->Initialize(IsOwned(item), item, this);
    }
    // Lowered before sorting, because SortItemList keeps the message about bare shelves hidden
    // while this is set.
    m_UpdatingStore = false;
    SortItemList();
}

// The secondary tab comes last: setting it sorts the list, which already needs the new primary
// tab. During the tutorial the clothing submenu stays hidden.
void Play_Store_UIScreen::SetPrimaryCategory(Ref<Play_Store_PrimaryCategoryTab> tab) {
    if (m_CurrentPrimaryTab)
        m_CurrentPrimaryTab->ShowSelected(false);
    m_CurrentPrimaryTab = tab;
    tab->ShowSelected(true);

    const bool showsOutfits = tab->GetCategory() == StoreItem::TYP_OUTFIT;
    m_ClothingSubmenu->SetActive(showsOutfits && !Tutorial::TutorialActive);
    m_FurnitureSubmenu->SetActive(!showsOutfits);
    SetSecondaryCategory(showsOutfits ? m_DefaultClothingTab : m_DefaultFurnitureTab);
}

void Play_Store_UIScreen::SetSecondaryCategory(Ref<Play_Store_SecondaryCategoryTab> tab) {
    if (m_CurrentSecondaryTab)
        m_CurrentSecondaryTab->ShowSelected(false);
    m_CurrentSecondaryTab = tab;
    tab->ShowSelected(true);
    SortItemList();
}

// Buttons are one ahead of the table: AllBrands (-1) finds button 0, and brand 2 finds button 3.
// An index beyond the row makes at() throw.
void Play_Store_UIScreen::SetBrandFilter(int index) {
    // The marker rides on its button, so that it stays round the chosen brand however the row is
    // laid out again, as it is when the window changes its size.
    const Ref<SceneObject> button = m_BrandFilterButtons.at(index + 1)->GetObject();
    m_BrandFilterSelectionIcon->SetParent(button, false);
    m_BrandFilterSelectionIcon->GetRect()->SetAnchoredPosition({});

    const std::string brand = index == AllBrands ? "" : (*m_Brands)[index].ID;
    // Choosing the same brand again leaves the list and its scroll position alone.
    if (std::exchange(m_BrandFilter, brand) != brand)
        SortItemList();
}

// An entry alone is not enough: its value must be true as well.
bool Play_Store_UIScreen::IsOwned(const StoreItem& item) const {
    const Value* entry = m_OwnedItems.Find(item.UniqueID);
    return entry && entry->BoolOr(false);
}

// An item must pass every test; an empty slot, island brand or brand filter lets all through. The
// island's brand is compared with the item's tag itself, but the filter goes through the brand
// table, so goods of an unlisted brand appear under the library's.
bool Play_Store_UIScreen::IsListed(const StoreItem& item, std::string_view islandBrand) const {
    const std::string& slot = m_CurrentSecondaryTab->GetCategory();
    return item.Type == m_CurrentPrimaryTab->GetCategory() &&
           (slot.empty() || item.Category == slot) &&
           (islandBrand.empty() || item.Brand == islandBrand) &&
           (m_BrandFilter.empty() || m_Brands->GetBrand(item.Brand).ID == m_BrandFilter) &&
           !AvatarAssetsManager::IsLumtreeDefault(item.UniqueID) &&
           (!Tutorial::TutorialActive || std::ranges::count(m_TutorialOnlyItems, item.UniqueID));
}

// Buttons that do not fit are only switched off, so another tab can bring them back without a new
// fetch.
void Play_Store_UIScreen::SortItemList() {
    const std::string islandBrand = GetIslandBrand();
    bool anyListed = false;
    for (const Ref<Play_Store_Item>& button : m_Items) {
        if (IsOwned(button->GetItem()))
            button->GetObject()->SetAsLastSibling();
        const bool listed = IsListed(button->GetItem(), islandBrand);
        button->GetObject()->SetActive(listed);
        anyListed = anyListed || listed;
    }
    // Before the goods first arrive the shelves are bare for no fault of the tabs.
    m_NothingListedMessage->SetActive(!anyListed && !m_Items.empty() && !m_UpdatingStore);
    Sort();
    if (const auto list = m_ItemParent->GetComponentInParent<ScrollView>())
        list->SetVerticalPosition(1);
}

void Play_Store_UIScreen::SortBy(SortOption option) {
    if (std::exchange(m_SortBy, option) != option)
        Sort();
}

void Play_Store_UIScreen::SetSortOrder(SortOrder order) {
    m_SortOrder = order;
    Sort();
}

// Works on a copy, so that m_Items keeps the catalogue's order whatever is chosen here.
void Play_Store_UIScreen::Sort() {
    if (m_SortBy != SortOption::PRICE)
        return;
    std::vector<Ref<Play_Store_Item>> buttons = m_Items;
    // Equal prices keep the catalogue's order when ascending. Descending reverses the whole row,
    // ties included: A for 50, B for 20 and C for 50 give B, A, C, or C, A, B when reversed.
    std::ranges::stable_sort(buttons, {},
                             [](auto& button) { return button->GetItem().TokenPrice; });
    if (m_SortOrder == SortOrder::DESCENDING)
        std::ranges::reverse(buttons);
    // Sending each button to the end in turn leaves the siblings in sorted order. Hidden buttons
    // move too.
    for (const Ref<Play_Store_Item>& button : buttons)
        button->GetObject()->SetAsLastSibling();
}

}
