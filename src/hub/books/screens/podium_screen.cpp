/*
 * Switches one screen between its pages and keeps the page, the tab colours, the back buttons and
 * the language list in step. Whoever opens the screen fills static settings first, and opening or
 * enabling it then starts from the tab they chose. In the library, brand buttons register their
 * book lists; when one arrives, its languages go out through static events that fill the dropdown
 * and hide brands without the chosen language. A click on a brand or book club button writes its
 * lists and zone to the shared statics, then moves to the books page and rebuilds it.
 */
#include "hub/books/screens/podium_screen.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/books_controller.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"

LUM_DESCRIBE_ENUM(Hub::Play_BookPodium_UIScreen::Tab, Books, Author, Website, Library, BookClub)
LUM_DESCRIBE(Hub::Play_BookPodium_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_ScreenObject, m_NewsfeedScreen, m_QuitButton, m_BooksScreen,
                    m_AuthorScreen, m_WebsiteScreen, m_LibraryScreen, m_BookClubScreen, m_BooksTab,
                    m_AuthorTab, m_VideosTab, m_WebsiteTab, m_ActiveTabColour, m_InactiveTabColour,
                    m_BackToLibraryButton, m_BackToBookClubButton, m_LanguagesDropdown),
             Watched(m_CurrentTab),
             Methods(BooksTab, AuthorTab, WebsiteTab, LibraryTab, BookClubTab, VideosTab, RefreshUI,
                     OnLanguageDropdownChanged))
LUM_DESCRIBE(Hub::BookPodium_LibraryBrandButton, Engine::Behaviour,
             Fields(m_BrandID, m_BrandLogoImage, m_BookListKeyList, m_BookPodiumUIScreen),
             Methods(OnClick))
LUM_DESCRIBE(Hub::BookPodium_BookClubButton, Engine::Behaviour,
             Fields(m_TitleText, m_BookListKeyList, m_BookPodiumUIScreen), Methods(OnClick))
LUM_DESCRIBE(Hub::BookPodium_AuthorDisplay, Engine::Behaviour, Fields(image, name, bio))
LUM_DESCRIBE(Hub::BookPodium_VideoWindow, Engine::Behaviour, Fields(videoControls),
             Methods(OnPointerEnter, OnPointerExit))

namespace Hub {

namespace {

// The one scene where a podium can count as featured. The active scene's name has to match it
// exactly, so renaming the scene means changing this too.
constexpr std::string_view FeaturedPodiumScene = "MAIN_island";

std::string ActiveSceneName() {
    return Scenes::GetActive()->GetName();
}

}

// Each page keeps a static copy of its own. A page left out here would go on reporting the zone of
// an earlier opener.
void Play_BookPodium_UIScreen::SetPageZones(const std::string& zone) {
    BookPodium_Books::ZoneEVar = zone;
    BookPodium_Authors::ZoneEVar = zone;
    BookPodium_Videos::ZoneEvar = zone;
    BookPodium_Website::ZoneEVar = zone;
    ZoneEVar = zone;
}

void Play_BookPodium_UIScreen::SetCurrentLanguages(std::vector<std::string> languages) {
    // Stored before the event runs, so a listener that reads CurrentLanguages sees the new list.
    m_CurrentLanguages = std::move(languages);
    OnSetLanguages(m_CurrentLanguages);
}

void Play_BookPodium_UIScreen::SetCurrentLanguage(const std::string& language) {
    // A language already in use, or not in the list, is dropped without an event, so listeners run
    // just for real changes. With English current and English and Spanish listed, Spanish is taken
    // and announced, while French changes nothing.
    if (language == m_CurrentLanguage || std::ranges::count(m_CurrentLanguages, language) == 0)
        return;
    m_CurrentLanguage = language;
    OnLanguageChanged(m_CurrentLanguage);
}

void Play_BookPodium_UIScreen::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Play_BookPodium_UIScreen::OnScreenOpened);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Play_BookPodium_UIScreen::OnScreenClosed);
    OnSetLanguages.Add(this, &Play_BookPodium_UIScreen::SetLanguageDropdownOptions);
    OnLanguageChanged.Add(this,
                          [this](const std::string& language) { SetLanguageDropdown(language); });
    // The videos tab gets its colour once, here. VideosTab opens another screen and leaves
    // m_CurrentTab alone, so UpdateTabs has nothing to do for it.
    if (m_VideosTab)
        m_VideosTab->SetColor(m_InactiveTabColour);
}

void Play_BookPodium_UIScreen::OnEnable() {
    InitialiseStartingTab();
}

void Play_BookPodium_UIScreen::OnStart() {
    if (m_BooksScreen)
        m_BooksScreen->onBookLoadErrorClose.Add(this,
                                                &Play_BookPodium_UIScreen::OnBookLoadErrorClosed);
}

void Play_BookPodium_UIScreen::OnDestroy() {
    // Both events are static and outlive this screen, so its listeners have to go with it.
    OnSetLanguages.RemoveAllOf(this);
    OnLanguageChanged.RemoveAllOf(this);
}

bool Play_BookPodium_UIScreen::IsFeaturedHere() {
    return FeaturedBookPodium && ActiveSceneName() == FeaturedPodiumScene;
}

void Play_BookPodium_UIScreen::OnScreenOpened() {
    // The result is written back, so a featured flag set in another scene is cleared here and
    // stays cleared until an opener sets it again.
    FeaturedBookPodium = IsFeaturedHere();
    AdobeAnalyticsActions::OnPodiumOpened(ActiveSceneName(), FeaturedBookPodium, ZoneEVar);
    InitialiseStartingTab();
}

void Play_BookPodium_UIScreen::OnScreenClosed() {
    FeaturedBookPodium = IsFeaturedHere();
    FrozenFestBookPodium = false;
    // Dropped so that the next opening does not play through the prop of the last one. The zone is
    // left alone, because the closing report below still needs it.
    NetworkAudiobookPlayer = nullptr;
    CurrentBrandID.clear();
    CurrentPodium = nullptr;
    AdobeAnalyticsActions::OnPodiumClosed(ActiveSceneName(), FeaturedBookPodium, ZoneEVar);
}

void Play_BookPodium_UIScreen::InitialiseStartingTab() {
    m_CurrentTab = m_TabToInitialiseTo;
    UpdateScreens();
    UpdateTabs();
    // This ends in UpdateScreens, which can show the dropdown again, so hiding it has to come
    // last.
    SetLanguageDropdownOptions(m_CurrentLanguages);
    // It shows again when the books page gives its languages.
    if (m_LanguagesDropdown)
        m_LanguagesDropdown->GetObject()->SetActive(false);
}

void Play_BookPodium_UIScreen::ShowTab(Tab tab) {
    m_CurrentTab = tab;
    UpdateScreens();
    UpdateTabs();
}

void Play_BookPodium_UIScreen::BooksTab() {
    ShowTab(Tab::Books);
}

void Play_BookPodium_UIScreen::AuthorTab() {
    ShowTab(Tab::Author);
}

void Play_BookPodium_UIScreen::WebsiteTab() {
    ShowTab(Tab::Website);
}

void Play_BookPodium_UIScreen::LibraryTab() {
    ShowTab(Tab::Library);
}

void Play_BookPodium_UIScreen::BookClubTab() {
    ShowTab(Tab::BookClub);
}

void Play_BookPodium_UIScreen::VideosTab() {
    // Set before Open, so the newsfeed can read where it was opened from while it opens.
    // m_CurrentTab does not change, so this screen is as it was when the newsfeed closes.
    NewsfeedFlags::OpenedFrom = NewsfeedFlags::OpenedSource::BookPodium;
    if (m_NewsfeedScreen)
        m_NewsfeedScreen->Open(m_ScreenObject ? Ref<vyxEventUI_Screen>(m_ScreenObject)
                                              : m_ScreenCanvas->GetScreenOwner());
}

void Play_BookPodium_UIScreen::RefreshUI() {
    if (m_BooksScreen)
        m_BooksScreen->ReinitialiseUI();
}

void Play_BookPodium_UIScreen::UpdateScreens() {
    const auto show = [this](const Ref<SceneObject>& page, Tab tab) {
        if (page)
            page->SetActive(m_CurrentTab == tab);
    };
    show(m_BooksScreen ? m_BooksScreen->GetObject() : nullptr, Tab::Books);
    show(m_AuthorScreen, Tab::Author);
    show(m_WebsiteScreen, Tab::Website);
    show(m_LibraryScreen ? m_LibraryScreen->GetObject() : nullptr, Tab::Library);
    show(m_BookClubScreen, Tab::BookClub);
    // The back buttons depend on where the visit began. After a start in the library, moving to
    // the books page shows the button back to the library; a visit that began on the books page
    // shows neither.
    const bool onBooks = m_CurrentTab == Tab::Books;
    if (m_BackToBookClubButton)
        m_BackToBookClubButton->SetActive(onBooks && m_TabToInitialiseTo == Tab::BookClub);
    if (m_BackToLibraryButton)
        m_BackToLibraryButton->SetActive(onBooks && m_TabToInitialiseTo == Tab::Library);
    if (m_LanguagesDropdown) {
        // One language is no choice, so the dropdown needs at least two. It shows in the library,
        // or on the books page when the visit began there; books reached through a brand or the
        // book club keep the language already chosen.
        const bool offersChoice = m_LanguagesDropdown->GetOptions().size() >= 2;
        const bool onChoosingTab =
            m_CurrentTab == Tab::Library || (onBooks && m_TabToInitialiseTo == Tab::Books);
        m_LanguagesDropdown->GetObject()->SetActive(offersChoice && onChoosingTab);
    }
}

void Play_BookPodium_UIScreen::UpdateTabs() {
    const auto colour = [this](const Ref<Image>& tabImage, Tab tab) {
        if (tabImage)
            tabImage->SetColor(m_CurrentTab == tab ? m_ActiveTabColour : m_InactiveTabColour);
    };
    // Three tabs are coloured here. In the library or the book club none of them matches, so all
    // three take the inactive colour.
    colour(m_BooksTab, Tab::Books);
    colour(m_AuthorTab, Tab::Author);
    colour(m_WebsiteTab, Tab::Website);
}

void Play_BookPodium_UIScreen::SetLanguageDropdownOptions(
    const std::vector<std::string>& languages) {
    if (!m_LanguagesDropdown)
        return;
    // The options go in first because the language is then looked up among them. UpdateScreens
    // follows, as the number of options decides whether the dropdown shows.
    m_LanguagesDropdown->SetOptions(languages);
    SetLanguageDropdown(m_CurrentLanguage);
    UpdateScreens();
}

void Play_BookPodium_UIScreen::SetLanguageDropdown(int index) {
    if (m_LanguagesDropdown)
        m_LanguagesDropdown->SetValueQuietly(index);
}

void Play_BookPodium_UIScreen::SetLanguageDropdown(const std::string& language) {
    if (!m_LanguagesDropdown)
        return;
    // A language that is not among the options leaves the selection as it is.
    if (const int index = m_LanguagesDropdown->FindOption(language); index >= 0)
        SetLanguageDropdown(index);
}

void Play_BookPodium_UIScreen::OnLanguageDropdownChanged() {
    const std::vector<std::string>& options = m_LanguagesDropdown->GetOptions();
    const int index = m_LanguagesDropdown->GetValue();
    // An index outside the options, such as -1 for no selection, is ignored.
    if (index >= 0 && index < std::ssize(options))
        SetCurrentLanguage(options[size_t(index)]);
}

void Play_BookPodium_UIScreen::OnBookLoadErrorClosed() {
    // A visit that began in the library goes back there. From any other starting tab, the book
    // club included, the screen quits through its own button, so whatever that button does on a
    // click happens here too.
    if (m_TabToInitialiseTo == Tab::Library)
        LibraryTab();
    else if (m_QuitButton)
        m_QuitButton->Click();
}

void BookPodium_LibraryBrandButton::OnCreate() {
    if (!m_BookPodiumUIScreen)
        m_BookPodiumUIScreen =
            GetObject()->GetComponentInParent<Play_BookPodium_UIScreen>(Search::WithInactive);
    const Ref<NewsfeedBrands> brands =
        m_BookPodiumUIScreen && m_BookPodiumUIScreen->LibraryScreen()
            ? m_BookPodiumUIScreen->LibraryScreen()->GetNewsfeedBrands()
            : nullptr;
    // The picture set in the editor stays when the brand has no logo.
    if (brands && m_BrandLogoImage)
        if (const Ref<Sprite> logo = brands->GetSpriteFromBrandID(m_BrandID))
            m_BrandLogoImage->SetSprite(logo);
    Play_BookPodium_UIScreen::OnLanguageChanged.Add(
        this, &BookPodium_LibraryBrandButton::OnLanguageChanged);
    // Listens before RegisterLists, so a list that is announced during registration is not missed.
    BooksController::OnBookListFetched.Add(this, &BookPodium_LibraryBrandButton::OnBookListFetched);
    RegisterLists();
    if (m_BookPodiumUIScreen)
        m_BookPodiumUIScreen->ScreenCanvas()->OnOpenScreenEvent.Add(
            this, &BookPodium_LibraryBrandButton::OnScreenOpened);
}

void BookPodium_LibraryBrandButton::OnDestroy() {
    // The button listens until it is destroyed, not just while it shows. OnLanguageChanged may
    // hide it for one language and has to reach it again to show it for the next.
    Play_BookPodium_UIScreen::OnLanguageChanged.RemoveAllOf(this);
    BooksController::OnBookListFetched.RemoveAllOf(this);
}

void BookPodium_LibraryBrandButton::OnScreenOpened() {
    if (Play_BookPodium_UIScreen::TabToInitialiseTo() == Play_BookPodium_UIScreen::Tab::Library)
        RegisterLists();
}

void BookPodium_LibraryBrandButton::RegisterLists() {
    for (const std::string& key : m_BookListKeyList)
        BooksController::Instance()->RegisterBookList(key);
}

void BookPodium_LibraryBrandButton::OnBookListFetched(const std::string& key) {
    // Each brand button hears of each list, so it answers for its own keys, and just while the
    // library is the starting tab.
    if (Play_BookPodium_UIScreen::TabToInitialiseTo() != Play_BookPodium_UIScreen::Tab::Library ||
        std::ranges::count(m_BookListKeyList, key) == 0)
        return;
    // The languages of the whole library go in, not just this brand's. They have to come first,
    // because SetCurrentLanguage refuses a language that is not listed.
    Play_BookPodium_UIScreen::SetCurrentLanguages(BooksController::Instance()->AllLanguages());
    Play_BookPodium_UIScreen::SetCurrentLanguage("English");
}

bool BookPodium_LibraryBrandButton::HasLanguage(const std::string& language) const {
    // One list in the language is enough. A button with no lists has no language and is hidden at
    // the next change.
    return std::ranges::any_of(m_BookListKeyList, [&](const std::string& key) {
        return std::ranges::count(BooksController::Instance()->GetLanguagesForBookList(key),
                                  language) > 0;
    });
}

void BookPodium_LibraryBrandButton::OnLanguageChanged(const std::string& language) {
    GetObject()->SetActive(HasLanguage(language));
}

void BookPodium_LibraryBrandButton::OnClick() {
    // The shared settings are filled before RefreshUI, so that the books page is rebuilt from this
    // brand's lists. They are set even when no screen was found.
    BookPodium_Books::CurrentBookLists = m_BookListKeyList;
    Play_BookPodium_UIScreen::SetPageZones(std::string(ZONE_EVAR));
    Play_BookPodium_UIScreen::CurrentBrandID = m_BrandID;
    if (!m_BookPodiumUIScreen)
        return;
    m_BookPodiumUIScreen->BooksTab();
    m_BookPodiumUIScreen->RefreshUI();
    const Ref<NewsfeedBrands> brands =
        m_BookPodiumUIScreen->LibraryScreen()
            ? m_BookPodiumUIScreen->LibraryScreen()->GetNewsfeedBrands()
            : nullptr;
    // The heading goes on after the rebuild. Without a set of brands, the brand's ID stands in for
    // its name.
    if (const Ref<BookPodium_Books> books = m_BookPodiumUIScreen->BooksScreen())
        books->SetBrandNameHeading(brands ? brands->GetBrandNameFromBrandID(m_BrandID) : m_BrandID);
}

void BookPodium_BookClubButton::OnClick() {
    // Looked up at the first click and then kept; inactive parents are searched as well.
    if (!m_BookPodiumUIScreen)
        m_BookPodiumUIScreen =
            GetObject()->GetComponentInParent<Play_BookPodium_UIScreen>(Search::WithInactive);
    // Book club lists are registered at the click, where a library button does it on creation and
    // again when the screen opens.
    for (const std::string& key : m_BookListKeyList)
        BooksController::Instance()->RegisterBookList(key);
    BookPodium_Books::CurrentBookLists = m_BookListKeyList;
    Play_BookPodium_UIScreen::SetPageZones(std::string(ZONE_EVAR));
    if (!m_BookPodiumUIScreen)
        return;
    m_BookPodiumUIScreen->BooksTab();
    m_BookPodiumUIScreen->RefreshUI();
    if (const Ref<BookPodium_Books> books = m_BookPodiumUIScreen->BooksScreen())
        books->SetBrandNameHeading(m_TitleText);
}

void BookPodium_AuthorDisplay::SetImage(Ref<Sprite> sprite) {
    // A card may lack its picture, name or bio; the setters pass over a part that is not there.
    if (image)
        image->SetSprite(sprite);
}

void BookPodium_AuthorDisplay::SetName(const std::string& text) {
    if (name)
        name->SetText(text);
}

void BookPodium_AuthorDisplay::SetBio(const std::string& text) {
    if (bio)
        bio->SetText(text);
}

void BookPodium_VideoWindow::OnPointerEnter() {
    if (videoControls)
        videoControls->SetActive(true);
}

void BookPodium_VideoWindow::OnPointerExit() {
    if (videoControls)
        videoControls->SetActive(false);
}

}
