/*
 * Fills the store's list entries and tabs, repaints them, and hands clicks on them to the store
 * screen. An item starts with Initialize, which copies the goods' data first because the later
 * steps read it; the icon arrives afterwards through the callback given in OnStart. The viewed
 * mark is kept in vyxPrefs under the item's UniqueID, so it outlasts the widget. Tabs hold no
 * selection of their own: a click passes the tab to the screen, and ShowSelected paints the state
 * it is given.
 */
#include "avatar/store/store_widgets.h"

#include "avatar/store/store_screen.h"
#include "core/helpers/helper_functions.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(Avatar::Play_Store_Item, Engine::Behaviour,
             Fields(m_NormalBackgroundImage, m_SelectedBackgroundImage, m_Image, m_NameText,
                    m_PriceText, m_PriceIcon, m_NewParent, m_Button, m_TutorialArrow))
LUM_DESCRIBE(Avatar::Play_Store_CategoryTab, Engine::Behaviour,
             Fields(m_UIScreen, m_Category, m_Image, m_UseColor, m_SelectedSprite,
                    m_NotSelectedSprite, m_SelectedColor, m_NotSelectedColor))
LUM_DESCRIBE(Avatar::Play_Store_PrimaryCategoryTab, Avatar::Play_Store_CategoryTab,
             Methods(OnClick))
LUM_DESCRIBE(Avatar::Play_Store_SecondaryCategoryTab, Avatar::Play_Store_CategoryTab,
             Methods(OnClick))

namespace Avatar {

namespace {

/// A stored moment is its UTC ticks, with the top bit set to mark it as a local time.
constexpr int64_t LocalTimeMark = std::numeric_limits<int64_t>::min();

}

void Play_Store_Item::Initialize(bool owned, const StoreItem& item,
                                 Ref<Play_Store_UIScreen> screen) {
    m_Item = item;
    m_Play_Store_UIScreen = screen;
    GetObject()->SetName(item.UniqueID);
    m_NameText->SetText(item.Name);
    // HasViewed builds its key from m_Item, so this has to follow the copy above. An item whose
    // MinVersion matches the build, but whose key is already stored, does not show as new.
    SetNew(HelperFunctions::IsClientBuildVersionEqualToTargetVersion(item.MinVersion) &&
           !HasViewed());
    SetOwned(owned);
    SetSelected(false);
    ToggleTutorialArrow(World::TutorialFlags::TutorialActive);
    m_Button->OnClick.Add(this, &Play_Store_Item::OnClick);
}

void Play_Store_Item::OnStart() {
    m_Item.LoadIcon({this, [this](Ref<Sprite> icon) {
                         m_Image->SetSprite(icon);
                         // An empty icon switches the image off but still sets the flag below, so
                         // in the tutorial an item without a picture does not stay blocked in
                         // OnClick.
                         m_Image->SetEnabled(bool(icon));
                         m_HasLoadedImage = true;
                     }});
}

void Play_Store_Item::OnClick() {
    if (World::TutorialFlags::TutorialActive && !m_HasLoadedImage)
        return;
    m_Play_Store_UIScreen->DisplayItem(this);
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
        tutorial->OnStoreItemDisplay();
}

void Play_Store_Item::SetOwned(bool owned) {
    // With a TokenPrice of 250 an unowned item reads "250" beside the token; an owned one reads
    // "Owned" alone.
    m_PriceText->SetText(owned ? "Owned" : std::to_string(m_Item.TokenPrice));
    m_PriceIcon->SetActive(!owned);
}

void Play_Store_Item::SetSelected(bool isSelected) {
    m_NormalBackgroundImage->SetActive(!isSelected);
    m_SelectedBackgroundImage->SetActive(isSelected);
}

bool Play_Store_Item::HasViewed() const {
    return vyxPrefs::HasKey(GetViewedSaveKey());
}

void Play_Store_Item::SetViewed() {
    // HasViewed asks only whether the key exists; the stored time plays no part in it.
    vyxPrefs::Set(GetViewedSaveKey(), Time::UtcNow().GetTicks() | LocalTimeMark);
    SetNew(false);
}

void Play_Store_Item::SetNew(bool isNew) {
    m_IsNew = isNew;
    m_NewParent->SetActive(isNew);
}

void Play_Store_CategoryTab::ShowSelected(bool selected) {
    if (m_UseColor)
        m_Image->SetColor(selected ? m_SelectedColor : m_NotSelectedColor);
    else
        m_Image->SetSprite(selected ? m_SelectedSprite : m_NotSelectedSprite);
}

void Play_Store_PrimaryCategoryTab::OnClick() {
    m_UIScreen->SetPrimaryCategory(this);
}

void Play_Store_SecondaryCategoryTab::OnClick() {
    m_UIScreen->SetSecondaryCategory(this);
}

}
