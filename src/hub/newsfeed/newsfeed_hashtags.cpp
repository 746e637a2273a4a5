/*
 * Lets a post's creator pick a brand from a menu and shows the pick as text. The manager builds
 * one button per entry of the brand table from a template, and each button keeps its brand's id
 * and a reference back to the manager. A press hands the id to the manager, which stores it,
 * updates the sprite and text, closes the menu, and then has its event raised. The stored id is
 * the single source for the text, so it must change before the text is updated.
 */
#include "hub/newsfeed/newsfeed_hashtags.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_HashtagButton, Engine::Behaviour, Fields(m_Text, m_Button),
             Methods(OnPress))
LUM_DESCRIBE(Hub::Play_Newsfeed_BrandHashtagManager, Engine::Behaviour,
             Fields(m_MenuButtonImage, m_SelectedSprite, m_UnselectedSprite, m_HashtagMenu,
                    m_HashtagMenuContent, m_HashtagButtonTemplate, m_SelectedBrandText,
                    m_NoBrandText),
             Methods(ToggleHashtagMenu, ShowHideHashtagMenu),
             Watched(m_SelectedHashtag, m_isShowingHashtagMenu))

namespace Hub {

void Play_Newsfeed_HashtagButton::OnCreate() {
    if (m_Button)
        m_Button->OnClick.Add(this, &Play_Newsfeed_HashtagButton::OnPress);
}

void Play_Newsfeed_HashtagButton::Initialize(Ref<Play_Newsfeed_BrandHashtagManager> picker,
                                             const std::string& brandId,
                                             const std::string& brandName) {
    m_Picker = picker;
    m_BrandId = brandId;
    m_BrandName = brandName;
    if (m_Text)
        m_Text->SetText(brandName);
}

void Play_Newsfeed_HashtagButton::OnPress() {
    if (!m_Picker)
        return;
    // The id is stored before the event is raised, so listeners that ask for SelectedBrand get the
    // new brand.
    m_Picker->ToggleHashtag(m_BrandId);
    m_Picker->OnBrandPicked();
}

void Play_Newsfeed_BrandHashtagManager::Initialise(Ref<Play_Newsfeed_UIScreen> screen) {
    m_Newsfeed_UI = screen;
    m_SelectedHashtag.clear();
    UpdateHashtags();
    PopulateHashtagMenu();
}

// Clears the pick and resets the look, but keeps the buttons. They are rebuilt only through
// PopulateHashtagMenu, which Initialise calls.
void Play_Newsfeed_BrandHashtagManager::OnEnable() {
    m_SelectedHashtag.clear();
    UpdateHashtags();
    ShowMenuButtonSprite(false);
    // A creator opened again starts with its menu put away.
    ShowHideHashtagMenu(false);
}

void Play_Newsfeed_BrandHashtagManager::ShowMenuButtonSprite(bool selected) {
    if (m_MenuButtonImage)
        m_MenuButtonImage->SetSprite(selected ? m_SelectedSprite : m_UnselectedSprite);
}

void Play_Newsfeed_BrandHashtagManager::PopulateHashtagMenu() {
    for (const Ref<Play_Newsfeed_HashtagButton>& button : m_HashtagButtons) {
        if (button)
            Destroy(button->GetObject());
    }
    // Emptied before the template is checked, so no references to destroyed buttons stay behind
    // when there is no template.
    m_HashtagButtons.clear();
    if (!m_HashtagButtonTemplate)
        return;
    // The template itself stays hidden. Copies of it start hidden too, which is why each one is
    // switched on below.
    m_HashtagButtonTemplate->GetObject()->SetActive(false);
    for (const NewsfeedBrand& brand : NewsfeedBrands::Get()->Brands()) {
        const Ref<Play_Newsfeed_HashtagButton> button =
            Instantiate(m_HashtagButtonTemplate, m_HashtagMenuContent);
        button->GetObject()->SetActive(true);
        button->Initialize(this, brand.m_BrandID, brand.m_BrandName);
        m_HashtagButtons.push_back(button);
    }
}

void Play_Newsfeed_BrandHashtagManager::UpdateHashtags() {
    if (!m_SelectedBrandText)
        return;
    std::string text = m_SelectedHashtag.empty()
                           ? m_NoBrandText
                           : NewsfeedBrands::Get()->GetBrandNameFromBrandID(m_SelectedHashtag);
    // The club's name replaces the text whatever is picked, but m_SelectedHashtag is left as it
    // was.
    if (NewsfeedFlags::m_WrenfieldComicClubEnabled)
        text = ClubName;
    m_SelectedBrandText->SetText(std::move(text));
}

// Sets the pick rather than flipping it: the same id given twice stays picked.
void Play_Newsfeed_BrandHashtagManager::ToggleHashtag(const std::string& brandId) {
    m_SelectedHashtag = brandId;
    ShowMenuButtonSprite(true);
    UpdateHashtags();
    ShowHideHashtagMenu(false);
}

void Play_Newsfeed_BrandHashtagManager::ShowHideHashtagMenu(bool show) {
    m_isShowingHashtagMenu = show;
    if (m_HashtagMenu)
        m_HashtagMenu->SetActive(show);
}

void Play_Newsfeed_BrandHashtagManager::ToggleHashtagMenu() {
    ShowHideHashtagMenu(!m_isShowingHashtagMenu);
}

void Play_Newsfeed_BrandHashtagManager::OnFrame() {
    // The flag is tested first, so the back key is asked for only while the menu is open.
    if (m_isShowingHashtagMenu && Ui::BackKey::TakeForSheet(m_HashtagMenu))
        ShowHideHashtagMenu(false);
}

}
