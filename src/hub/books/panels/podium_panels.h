#pragma once

#include "backend/models/content_models.h"
#include "engine/animation/tween/tween.h"
#include "hub/books/podiums/book_assets.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class Text;
class VideoPlayer;
}

namespace Hub {

class BookPodium_BookInfo;
class NewsfeedBrands;

/// The podium's books, a card each, in the languages of their lists. A spinner shows until every
/// list has answered; a message says when there are no books at all.
class BookPodium_Books : public Behaviour {
public:
    static inline std::string ZoneEVar;
    static inline std::vector<std::string> CurrentBookLists;
    /// Shown above the books at the next rebuild, then forgotten.
    static inline std::string BooklistHeading;
    static inline bool FeaturedBookPodium = false;

    /// Raised when the player closes the no-books message.
    Event<> onBookLoadErrorClose;

    void ReinitialiseUI();
    void SetBrandNameHeading(const std::string& heading);
    void UpdateBookInfoDisplay(const std::string& isbn);
    void OnLanguageChanged(const std::string& language);
    void RefreshBookList();
    bool IsInitialised() const { return m_isInitialised; }
    /// The cards in the order they were made, in all languages.
    std::vector<Ref<BookPodium_BookInfo>> Cards() const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void RemoveCards();
    void ShowErrorMessage();
    void CloseErrorMessage();
    void OnErrorMessageHidden();
    std::vector<Ref<BookPodium_BookInfo>> CardsOf(const std::string& isbn) const;
    std::string CardZone() const;

    /// In the order the languages were first met.
    std::vector<std::pair<std::string, std::vector<Ref<BookPodium_BookInfo>>>>
        m_BookPodiumDisplayList;
    bool m_isInitialised = false;
    std::vector<std::string> m_ISBNList;
    std::vector<BookEntityModel> m_BookEntityList;
    Tween m_ErrorMessageScaleTween;
    bool m_ErrorCloseListening = false;

    Ref<SceneObject> bookDisplayParent;
    Ref<Template> bookDisplayTemplate;
    Ref<Text> m_BrandNameHeading;
    Ref<SceneObject> m_LoadingSpinner;
    Ref<SceneObject> m_ErrorMessage;
    Ref<Button> m_ErrorMessageCloseButton;

    LUM_TYPE(BookPodium_Books)
};

/// The podium's videos, a card each.
class BookPodium_Videos : public Behaviour {
public:
    static inline std::vector<Video> Videos;
    static inline std::string ZoneEvar;
    /// The gap between two cards.
    static constexpr float CardSpacing = 210;

    void Play(const Video& video);
    void ClosePlayer();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVideoComplete();
    void OnVideoPrepared();
    void BuildCards();

    Ref<SceneObject> videoDisplayParent;
    Ref<Template> videoDisplayTemplate;
    Ref<VideoPlayer> videoPlayer;
    /// Where the playing video shows; hidden while none plays.
    Ref<RawImage> m_VideoPicture;
    /// The videos that the cards show, so that another podium's are shown in their place.
    std::vector<Video> m_ShownVideos;
    std::vector<Ref<SceneObject>> m_Cards;
    Video m_CurrentVideo;

    LUM_TYPE(BookPodium_Videos)
};

/// One video's card, with its title and picture.
class BookPodium_VideoDisplay : public Behaviour {
public:
    void Initialize(const Video& video, Ref<BookPodium_Videos> panel);
    void OnClick();

private:
    Routine FetchThumbnail(std::string url);

    Ref<Text> title;
    Ref<Image> thumbnail;
    Ref<BookPodium_Videos> m_Videos;
    Video m_Video;

    LUM_TYPE(BookPodium_VideoDisplay)
};

/// The podium's authors, a card each.
class BookPodium_Authors : public Behaviour {
public:
    static inline std::vector<Ref<AuthorData>> Authors;
    static inline std::string ZoneEVar;
    static constexpr float CardSpacing = 210;

private:
    void OnEnable() override;
    void BuildCards();

    Ref<SceneObject> authorDisplayParent;
    Ref<Template> authorDisplayTemplate;
    /// The authors that the cards show, so that another podium's are shown in their place.
    std::vector<Ref<AuthorData>> m_ShownAuthors;
    std::vector<Ref<SceneObject>> m_Cards;

    LUM_TYPE(BookPodium_Authors)
};

/// The podium's web page; what it says is in the screen.
class BookPodium_Website : public Behaviour {
public:
    static inline std::string ZoneEVar;

private:
    void OnEnable() override;

    LUM_TYPE(BookPodium_Website)
};

/// The library of brands.
class BookPodium_Library : public Behaviour {
public:
    Ref<NewsfeedBrands> GetNewsfeedBrands() const;

private:
    Ref<NewsfeedBrands> m_NewsfeedBrands;

    LUM_TYPE(BookPodium_Library)
};

}
