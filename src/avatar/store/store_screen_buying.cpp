// The side of `Play_Store_UIScreen` that shows one of the goods, buys it and puts it on.

#include "avatar/store/store_screen.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "avatar/store/furniture_preview.h"
#include "avatar/store/store_purchase.h"
#include "backend/login/tokens.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/audio/audio_manager.h"
#include "hub/hud/avatar_display.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/tutorial/tutorial_manager.h"

namespace Avatar {

using Tutorial = World::TutorialFlags;

namespace {

/// A preview that never reports back must not lock the list for good.
constexpr float LongestPreviewSeconds = 3;
constexpr std::string_view PreviewTimeout = "PreviewTimeout";

// Null while there is no local player.
Ref<BlankAvatarMesh> GetLocalAvatar() {
    const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer();
    return player ? player->GetAvatarMesh() : nullptr;
}

// Returns an appearance object of its own, so whoever receives it does not hold the avatar's own
// one.
AppearancePtr CopyLookOf(const BlankAvatarMesh& avatar) {
    return std::make_shared<AvatarAppearanceData>(*avatar.GetSetAppearanceData());
}

}

// Brings the screen back to having nothing chosen, and unlocks DisplayItem in case a preview was
// still loading.
void Play_Store_UIScreen::ClearDisplay() {
    m_DisplayedItem.reset();
    m_IsLoadingDisplayItem = false;
    m_ItemEquipScreen->SetActive(false);
    m_ItemNameLabel->SetText("Lumtree Store");
    m_ItemDescriptionLabel->SetText("Please select an item.");
    m_BrandImage->GetObject()->SetActive(false);
    m_EventLabelParent->SetActive(false);
    m_NewIconParent->SetActive(false);
    // Comes after the reset of m_DisplayedItem, since it ends in ShowPrice, which then hides the
    // purchase button.
    OnTokensChanged(Tokens::GetCurrentTokens());
}

void Play_Store_UIScreen::OnTokensChanged(int balance) {
    m_PlayerTokenText->SetText(std::to_string(balance));
    ShowPrice();
}

// Works out the price, the button and the label for missing tokens from the item on show, its
// ownership and the balance. It must therefore run after a change to any of them. With 30 tokens
// and a price of 50, shortBy is 20: the label takes the description's place and the button goes
// grey. With 80 tokens it is -30 and the button works. For an owned item it is 0.
void Play_Store_UIScreen::ShowPrice() {
    const bool owned = m_DisplayedItem && IsOwned(*m_DisplayedItem);
    const int price = m_DisplayedItem ? m_DisplayedItem->TokenPrice : 0;
    const int shortBy = m_DisplayedItem && !owned ? price - Tokens::GetCurrentTokens() : 0;
    // A greyed price alone leaves a child tapping it to find out why nothing happens.
    m_ShortOfTokensLabel->GetObject()->SetActive(shortBy > 0);
    m_ItemDescriptionLabel->GetObject()->SetActive(shortBy <= 0);
    if (shortBy > 0)
        m_ShortOfTokensLabel->SetText(
            fmt::format("You need {} more tokens for this. Win some in the games!", shortBy));
    // With nothing chosen a grey button with a token and no price means nothing: it waits away.
    if (!m_DisplayedItem) {
        m_DisplayedItemPrice->SetText("");
        m_DisplayedItemPurchaseButton->SetInteractable(false);
        m_DisplayedItemPurchaseButton->GetObject()->SetActive(false);
        return;
    }
    m_DisplayedItemPrice->SetText(owned ? "Equip" : std::to_string(price));
    // Only outfits can be equipped here, so owned furniture leaves the button nothing to do.
    m_DisplayedItemPurchaseButton->GetObject()->SetActive(!owned || m_DisplayedItem->IsOutfit());
    m_DisplayedItemPurchaseButton->SetInteractable(shortBy <= 0);
}

void Play_Store_UIScreen::ShowDetails(const Play_Store_Item& button) {
    const StoreItem& item = button.GetItem();
    const Ref<Sprite> brand = m_Brands->GetBrandIcon(item.Brand);
    m_BrandImage->SetSprite(brand);
    m_BrandImage->GetObject()->SetActive(bool(brand));
    m_EventLabel->SetText(item.EventLabel);
    m_EventLabelParent->SetActive(!item.EventLabel.empty());
    m_ItemNameLabel->SetText(item.Name);
    // Set even while ShowPrice keeps this label hidden, so that the right text is there once the
    // player can pay.
    m_ItemDescriptionLabel->SetText(item.Description);
    m_NewIconParent->SetActive(button.IsNew());
}

// Selects a button's item and starts its preview. The flag raised here locks out further choices
// until EndPreviewLoad lowers it, so every way through must reach that method.
void Play_Store_UIScreen::DisplayItem(Ref<Play_Store_Item> button) {
    if (std::exchange(m_IsLoadingDisplayItem, true))
        return;
    ShowTutorialArrow(Tutorial::TutorialActive ? m_ArrowPurchaseArrow : nullptr);
    // A copy, so the item on show does not depend on its button, which is destroyed when the list
    // is rebuilt. The reference points at that copy.
    const StoreItem& item = m_DisplayedItem.emplace(button->GetItem());
    if (m_DisplayedStoreItem)
        m_DisplayedStoreItem->SetSelected(false);
    m_DisplayedStoreItem = button;
    button->SetSelected(true);
    ShowPrice();
    ShowDetails(*button);
    // Follows ShowDetails, which reads IsNew, so the badge shows how things stood before this
    // viewing.
    button->SetViewed();

    const Ref<SceneObject> view = item.IsOutfit() ? m_AvatarPreviewImage : m_FurniturePreviewImage;
    // The loader and the timer share this action. If the loader reports first, EndPreviewLoad
    // cancels the timer; if three seconds pass first, the view is shown as it is and the list is
    // unlocked.
    const Action<> onLoaded{this, [this, view] { EndPreviewLoad(view); }};
    ShowPreview(nullptr);
    CallLater(LongestPreviewSeconds, onLoaded, PreviewTimeout);
    if (item.ClothingMeshComponent) {
        TryOn(item, onLoaded);
    } else if (item.FurnitureAsset) {
        m_FurniturePreview->Display(item.FurnitureAsset, onLoaded);
    } else {
        EndPreviewLoad(nullptr);
        // EndPreviewLoad without a view turns the loading icon on, but nothing is loading for an
        // item that has no asset.
        m_AvatarDisplayLoadingIcon->SetActive(false);
    }
}

void Play_Store_UIScreen::ShowOwnAvatar() {
    ShowPreview(nullptr);
    // The player may choose an item before the avatar is ready. Its preview then has precedence,
    // and this answer must not cover it.
    const Action<> onLoaded{this, [this] {
                                if (!m_DisplayedItem)
                                    ShowPreview(m_AvatarPreviewImage);
                            }};
    m_AvatarDisplay->ListenForSetup({this, [this, onLoaded] {
                                         m_AvatarDisplay->ResetBase(CopyLookOf(*GetLocalAvatar()),
                                                                    onLoaded);
                                         m_AvatarDisplay->ResetToBase({});
                                     }});
}

// Dresses the display avatar in the item, over the player's own look.
void Play_Store_UIScreen::TryOn(const StoreItem& item, const Action<>& onDressed) {
    const Ref<BlankAvatarMesh> own = GetLocalAvatar();
    // Putting on an accessory that is worn already would take it off.
    if (own && own->GetSetAppearanceData()->Wears(item.UniqueID))
        return m_AvatarDisplay->ResetToBase(onDressed);
    // Goes back to the base look first, so that clothes tried on earlier do not pile up. The new
    // piece waits for that to finish.
    m_AvatarDisplay->ResetToBase({this, [this, onDressed, clothing = item.ClothingMeshComponent] {
                                      m_AvatarDisplay->ChangeAvatarClothing(clothing, onDressed);
                                  }});
}

// Ends the wait for a preview, whether it loaded, timed out or had nothing to load. Null leaves
// both views hidden.
void Play_Store_UIScreen::EndPreviewLoad(Ref<SceneObject> image) {
    CancelCalls(PreviewTimeout);
    m_IsLoadingDisplayItem = false;
    ShowPreview(image);
}

// Each view is paired with the stage that its camera films, and the two are switched together.
void Play_Store_UIScreen::ShowPreview(Ref<SceneObject> image) {
    const auto show = [&](Ref<SceneObject> view, const Component& stage) {
        view->SetActive(view == image);
        // The search must include inactive objects, because this same function switches the camera
        // off. Otherwise a camera once hidden would not be found again.
        stage.GetComponentInChildren<Camera>(Search::WithInactive)
            ->GetObject()
            ->SetActive(view == image);
    };
    show(m_AvatarPreviewImage, *m_AvatarDisplay);
    show(m_FurniturePreviewImage, *m_FurniturePreview);
    m_AvatarDisplayLoadingIcon->SetActive(!image);
}

// Buys the item on show, or offers to equip it if it is an outfit already owned. A second tap does
// nothing while a payment is under way, and during the tutorial the preview has to finish first.
void Play_Store_UIScreen::PurchaseDisplayedItem() {
    if (!m_DisplayedItem || m_IsPaying || (Tutorial::TutorialActive && m_IsLoadingDisplayItem))
        return;
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
        tutorial->OnStoreItemPurchase();
    // A copy, since the player may choose something else before the payment is answered.
    const StoreItem item = *m_DisplayedItem;
    // Ownership is read afresh, so that an item gained since the list was built is not paid for
    // again.
    m_OwnedItems = AvatarAssetsManager::GetOwnedItems();
    if (m_OwnedItems.contains(item.UniqueID)) {
        Log::Info("Item already owned");
        if (item.IsOutfit())
            ShowItemEquipScreen(item);
    } else if (Tokens::GetCurrentTokens() < item.TokenPrice) {
        Log::Info("Not enough tokens");
    } else {
        m_IsPaying = true;
        PurchaseStoreItem(item,
                          {this, [this, item](bool bought) { OnPurchaseAnswered(item, bought); }});
    }
}

// Receives the item that was paid for, which need not be the one on show by now.
void Play_Store_UIScreen::OnPurchaseAnswered(const StoreItem& item, bool bought) {
    // Lowered first, so that a refused payment can be tried again.
    m_IsPaying = false;
    if (!bought)
        return vyxDialog::DisplayDialog("Oh no!", "That could not be bought. Please try again.");

    // The buttons and the price below both ask IsOwned, which reads this copy. With the old one,
    // the item just bought would still be offered for sale.
    m_OwnedItems = AvatarAssetsManager::GetOwnedItems();
    for (const Ref<Play_Store_Item>& button : m_Items)
        button->SetOwned(IsOwned(button->GetItem()));
    OnTokensChanged(Tokens::GetCurrentTokens());
    if (item.IsOutfit())
        ShowItemEquipScreen(item);
    Hub::AdobeAnalyticsActions::OnStoreItemPurchased(Scenes::GetActive()->GetName(),
                                                     m_CurrentPrimaryTab->GetCategory(), item);
    Hub::AudioManager::Play(m_PurchaseSound);
}

// Asks whether to put the item on, and remembers it apart from the item on show, as that may
// change before the answer.
void Play_Store_UIScreen::ShowItemEquipScreen(const StoreItem& item) {
    m_OfferedItem = item;
    m_ItemEquipScreen->SetActive(true);
    m_ItemEquipScreenText->SetText(fmt::format("Would you like to equip <color=#{}>{}</color>?",
                                               m_HighlightedTextColor.ToHex(), item.Name));
    // Hides the icon of an earlier question. It stays hidden if the item has no asset, since
    // LoadIcon then does not answer.
    m_ItemEquipScreenImage->SetEnabled(false);
    item.LoadIcon({this, [this](Ref<Sprite> icon) {
                       m_ItemEquipScreenImage->SetSprite(icon);
                       m_ItemEquipScreenImage->SetEnabled(bool(icon));
                   }});
}

// Answers the equip question and closes only that question, not the store. During the tutorial it
// waits for the preview and then points to the way out.
void Play_Store_UIScreen::EquipSelectedItemAndClose(bool equip) {
    if (Tutorial::TutorialActive && m_IsLoadingDisplayItem)
        return;
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
        tutorial->OnStoreItemEquipped();
    ShowTutorialArrow(Tutorial::TutorialActive ? m_QuitArrow : nullptr);
    // Equipping waits until the local appearance data is there. The data handed over is not used,
    // as EquipOfferedItem takes the look from the avatar itself.
    if (equip)
        AvatarAssetsManager::GetLocalAppearanceData(
            {this, [this](AppearancePtr) { EquipOfferedItem(); }});
    else
        m_ItemEquipScreen->SetActive(false);
}

// Puts the offered piece on the player's avatar, saves the look and updates the display to match.
// An item without clothing, or a missing avatar, only closes the question.
void Play_Store_UIScreen::EquipOfferedItem() {
    m_ItemEquipScreen->SetActive(false);
    const Clothing clothing = m_OfferedItem.ClothingMeshComponent;
    const Ref<BlankAvatarMesh> avatar = GetLocalAvatar();
    if (!clothing || !avatar)
        return;
    // If this very piece already fills its slot, there is nothing to change or save.
    if (avatar->GetWardrobeComponent(clothing->GetComponentType()) == clothing)
        return Log::Info("We already got it equpped");

    avatar->ChangeWardrobeComponent(clothing->GetComponentType(), clothing);
    // Copied after the change, so that the saved look includes the new piece.
    const AppearancePtr look = CopyLookOf(*avatar);
    AvatarAssetsManager::SaveLocalAppearanceData(look);
    ShowPreview(nullptr);
    // The new look becomes the display's base, because TryOn returns to the base before each
    // fitting and would otherwise bring the old clothes back.
    m_AvatarDisplay->ResetBase(look, {});
    m_AvatarDisplay->ResetToBase({this, [this] { ShowPreview(m_AvatarPreviewImage); }});
}

}
