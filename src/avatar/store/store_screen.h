#pragma once

#include "avatar/store/store_widgets.h"

namespace Engine {
class Camera;
}

namespace Hub {
class Play_Avatar_Display;
class SoundDefinition;
}

namespace Avatar {

class Play_Store_FurniturePreview;

/// Where tokens are spent on clothes and furniture. The list is in store_screen.cpp; trying on,
/// buying and equipping are in store_screen_buying.cpp.
class Play_Store_UIScreen : public Behaviour {
public:
    enum class SortOption { PRICE, DATEADDED };
    enum class SortOrder { ASCENDING, DESCENDING };
    static constexpr int AllBrands = -1;

    /// Ignored while the list is being fetched.
    void UpdateItemList();
    void SetPrimaryCategory(Ref<Play_Store_PrimaryCategoryTab> tab);
    void SetSecondaryCategory(Ref<Play_Store_SecondaryCategoryTab> tab);
    /// An index into the brand table, or `AllBrands`.
    void SetBrandFilter(int index);
    void SortBy(SortOption option);
    void SetSortOrder(SortOrder order);

    /// Ignored while another preview is loading.
    void DisplayItem(Ref<Play_Store_Item> button);
    /// For an outfit that is owned already, this only offers to put it on.
    void PurchaseDisplayedItem();
    void EquipSelectedItemAndClose(bool equip);
    void CloseStoreMenu();

    void HideTutorialArrows() { ShowTutorialArrow(nullptr); }
    void DisplayBuyTutorialArrow() { ShowTutorialArrow(m_ArrowPurchaseArrow); }
    void DisplayQuitTutorialArrow() { ShowTutorialArrow(m_QuitArrow); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnOpened();
    void OnClosed();
    void AddBrandButtons();
    void ShowTutorialArrow(Ref<SceneObject> arrow);

    void OnItemsArrived(const std::vector<StoreItem>& items);
    bool IsOwned(const StoreItem& item) const;
    bool IsListed(const StoreItem& item, std::string_view islandBrand) const;
    void SortItemList();
    void Sort();

    void ClearDisplay();
    void ShowDetails(const Play_Store_Item& button);
    void ShowPrice();
    void OnTokensChanged(int balance);
    void ShowOwnAvatar();
    void TryOn(const StoreItem& item, const Action<>& onDressed);
    /// Only that one shows, and only its camera draws; with none, the loading icon.
    void ShowPreview(Ref<SceneObject> image);
    void EndPreviewLoad(Ref<SceneObject> image);
    void OnPurchaseAnswered(const StoreItem& item, bool bought);
    void ShowItemEquipScreen(const StoreItem& item);
    void EquipOfferedItem();

    // The list
    Ref<Play_Store_Item> m_ItemTemplate;
    Ref<SceneObject> m_ItemParent;
    /// Says why the shelves are bare when nothing on sale fits the tabs and the brand.
    Ref<SceneObject> m_NothingListedMessage;
    Ref<SceneObject> m_ClothingSubmenu;
    Ref<SceneObject> m_FurnitureSubmenu;
    Ref<Play_Store_PrimaryCategoryTab> m_DefaultPrimaryTab;
    Ref<Play_Store_PrimaryCategoryTab> m_DefaultHomeIslandPrimaryTab;
    Ref<Play_Store_SecondaryCategoryTab> m_DefaultClothingTab;
    Ref<Play_Store_SecondaryCategoryTab> m_DefaultFurnitureTab;
    Ref<Button> m_FurnitureButton;
    Ref<StoreBrands> m_Brands;
    Ref<SceneObject> m_BrandFilterSelectionIcon;
    Ref<Button> m_AllBrandsFilterButton;
    /// Its child "Icon" shows the brand.
    Ref<Button> m_BrandFilterButtonTemplate;
    std::vector<std::string> m_TutorialOnlyItems;
    Ref<SceneObject> m_ArrowPurchaseArrow;
    Ref<SceneObject> m_QuitArrow;

    // The item on show
    Ref<Hub::Play_Avatar_Display> m_AvatarDisplayTemplate;
    /// A template until the screen is created, and then its copy.
    Ref<Play_Store_FurniturePreview> m_FurniturePreview;
    Ref<SceneObject> m_AvatarDisplayLoadingIcon;
    Ref<SceneObject> m_AvatarPreviewImage;
    Ref<SceneObject> m_FurniturePreviewImage;
    Ref<Text> m_PlayerTokenText;
    Ref<Text> m_DisplayedItemPrice;
    Ref<Button> m_DisplayedItemPurchaseButton;
    Ref<Image> m_BrandImage;
    Ref<SceneObject> m_EventLabelParent;
    Ref<Text> m_EventLabel;
    Ref<Text> m_ItemNameLabel;
    Ref<Text> m_ItemDescriptionLabel;
    /// Takes the description's place while the player cannot pay for the item.
    Ref<Text> m_ShortOfTokensLabel;
    Ref<SceneObject> m_NewIconParent;
    Ref<SceneObject> m_ItemEquipScreen;
    Ref<Image> m_ItemEquipScreenImage;
    Ref<Text> m_ItemEquipScreenText;
    Color m_HighlightedTextColor = Color::White;
    Ref<Hub::SoundDefinition> m_PurchaseSound;

    /// In the catalogue's order.
    std::vector<Ref<Play_Store_Item>> m_Items;
    ValueMap m_OwnedItems;
    std::vector<Ref<Button>> m_BrandFilterButtons;
    /// Empty for all brands.
    std::string m_BrandFilter;
    Ref<Play_Store_PrimaryCategoryTab> m_CurrentPrimaryTab;
    Ref<Play_Store_SecondaryCategoryTab> m_CurrentSecondaryTab;
    SortOption m_SortBy = SortOption::PRICE;
    SortOrder m_SortOrder = SortOrder::ASCENDING;
    bool m_UpdatingStore = false;

    Ref<Hub::Play_Avatar_Display> m_AvatarDisplay;
    std::optional<StoreItem> m_DisplayedItem;
    Ref<Play_Store_Item> m_DisplayedStoreItem;
    /// What the equip question is about.
    StoreItem m_OfferedItem;
    bool m_IsLoadingDisplayItem = false;
    bool m_IsPaying = false;

    LUM_TYPE(Play_Store_UIScreen)
};

}
