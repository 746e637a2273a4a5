#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Dropdown;
class Image;
class Sprite;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
class vyxEventUI_ScreenObject;
}

namespace Hub {

class BookPodiumV2;
class BookPodium_Books;
class BookPodium_Library;
class NetworkAudiobookPlayer;

/// The screen that a podium, the library, the book club or an audiobook prop opens: the books of
/// the podium's lists, its author, its web page, the library of brands and the book club. Whoever
/// opens it first fills the shared settings below.
class Play_BookPodium_UIScreen : public Behaviour {
public:
    enum class Tab { Books = 0, Author = 1, Website = 2, Library = 3, BookClub = 4 };

    static inline std::string ZoneEVar;
    static inline bool FeaturedBookPodium = false;
    /// Set by the winter festival's podium; adds its own reports.
    static inline bool FrozenFestBookPodium = false;
    /// With a prop set, audiobooks play for the whole room there.
    static inline Ref<NetworkAudiobookPlayer> NetworkAudiobookPlayer;
    static inline std::string CurrentBrandID;
    static inline Ref<BookPodiumV2> CurrentPodium;
    [[clang::no_destroy]] static inline constinit Event<const std::vector<std::string>&>
        OnSetLanguages;
    [[clang::no_destroy]] static inline constinit Event<const std::string&> OnLanguageChanged;

    static const std::vector<std::string>& CurrentLanguages() { return m_CurrentLanguages; }
    static void SetCurrentLanguages(std::vector<std::string> languages);
    static const std::string& CurrentLanguage() { return m_CurrentLanguage; }
    /// Only a language of `CurrentLanguages` is taken.
    static void SetCurrentLanguage(const std::string& language);
    /// Every page, and the screen, report under the zone of whoever opened it.
    static void SetPageZones(const std::string& zone);
    static Tab TabToInitialiseTo() { return m_TabToInitialiseTo; }
    static void SetTabToInitialiseTo(Tab tab) { m_TabToInitialiseTo = tab; }

    void BooksTab();
    void AuthorTab();
    void WebsiteTab();
    void LibraryTab();
    void BookClubTab();
    /// Opens the newsfeed's videos over this screen.
    void VideosTab();
    /// Rebuilds the books page.
    void RefreshUI();
    void SetLanguageDropdownOptions(const std::vector<std::string>& languages);
    void SetLanguageDropdown(int index);
    void SetLanguageDropdown(const std::string& language);
    void OnLanguageDropdownChanged();
    /// Switches to a tab and shows its page.
    void ShowTab(Tab tab);

    Ref<BookPodium_Books> BooksScreen() const { return m_BooksScreen; }
    Ref<BookPodium_Library> LibraryScreen() const { return m_LibraryScreen; }
    Ref<vyxEventUI_ScreenCanvas> ScreenCanvas() const { return m_ScreenCanvas; }
    Tab CurrentTab() const { return m_CurrentTab; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnScreenOpened();
    void OnScreenClosed();
    void InitialiseStartingTab();
    void UpdateScreens();
    void UpdateTabs();
    void OnBookLoadErrorClosed();
    static bool IsFeaturedHere();

    static inline std::vector<std::string> m_CurrentLanguages;
    static inline std::string m_CurrentLanguage = "English";
    static inline Tab m_TabToInitialiseTo = Tab::Books;

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<vyxEventUI_ScreenObject> m_ScreenObject;
    Ref<vyxEventUI_ScreenObject> m_NewsfeedScreen;
    Ref<Button> m_QuitButton;
    Ref<BookPodium_Books> m_BooksScreen;
    Ref<SceneObject> m_AuthorScreen;
    Ref<SceneObject> m_WebsiteScreen;
    Ref<BookPodium_Library> m_LibraryScreen;
    Ref<SceneObject> m_BookClubScreen;
    Ref<Image> m_BooksTab, m_AuthorTab, m_VideosTab, m_WebsiteTab;
    Color m_ActiveTabColour = Color::White;
    Color m_InactiveTabColour = Color::White;
    Ref<SceneObject> m_BackToLibraryButton;
    Ref<SceneObject> m_BackToBookClubButton;
    Ref<Dropdown> m_LanguagesDropdown;
    Tab m_CurrentTab = Tab::Books;

    LUM_TYPE(Play_BookPodium_UIScreen)
};

/// A brand's button in the library: it shows that brand's books.
class BookPodium_LibraryBrandButton : public Behaviour {
public:
    static constexpr std::string_view ZONE_EVAR = "library";

    void OnClick();
    void OnBookListFetched(const std::string& key);
    void OnLanguageChanged(const std::string& language);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnScreenOpened();
    void RegisterLists();
    bool HasLanguage(const std::string& language) const;

    std::string m_BrandID;
    Ref<Image> m_BrandLogoImage;
    std::vector<std::string> m_BookListKeyList;
    Ref<Play_BookPodium_UIScreen> m_BookPodiumUIScreen;

    LUM_TYPE(BookPodium_LibraryBrandButton)
};

/// One of the book club's lists.
class BookPodium_BookClubButton : public Behaviour {
public:
    static constexpr std::string_view ZONE_EVAR = "bookclub";

    void OnClick();

private:
    std::string m_TitleText;
    std::vector<std::string> m_BookListKeyList;
    Ref<Play_BookPodium_UIScreen> m_BookPodiumUIScreen;

    LUM_TYPE(BookPodium_BookClubButton)
};

/// An author's card: picture, name and a few words about them.
class BookPodium_AuthorDisplay : public Behaviour {
public:
    void SetImage(Ref<Sprite> sprite);
    void SetName(const std::string& name);
    void SetBio(const std::string& bio);

private:
    Ref<Image> image;
    Ref<Text> name;
    Ref<Text> bio;

    LUM_TYPE(BookPodium_AuthorDisplay)
};

/// Shows the video strip only while the pointer is over the video.
class BookPodium_VideoWindow : public Behaviour {
public:
    void OnPointerEnter();
    void OnPointerExit();

private:
    Ref<SceneObject> videoControls;

    LUM_TYPE(BookPodium_VideoWindow)
};

}
