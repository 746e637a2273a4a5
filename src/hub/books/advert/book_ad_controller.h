#pragma once

#include "hub/books/books_controller.h"
#include "minigames/host/mini_game_type.h"

namespace Minigames {
class MiniGameBase;
}

namespace Ui {
class vyxEvent;
}

namespace Hub {

/// Which book a brand's games advertise, and the list that holds its excerpts.
struct BrandsBookAd {
    std::string Brand;
    std::string ISBNToFetch;
    std::string IncludedBookList;

    LUM_RECORD(BrandsBookAd)
};

/// The book advert of each brand.
class BookAdInfo : public DataAsset {
public:
    /// A row with nothing in it when the brand has none.
    BrandsBookAd GetBookAd(const std::string& brand) const;
    BrandsBookAd GetBookAd(Minigames::MiniGameType type) const;

private:
    std::vector<BrandsBookAd> m_BrandBookAds;

    LUM_TYPE(BookAdInfo)
};

/// After a game, shows a book of the game's brand before the island comes back: read opens its
/// excerpt, listen plays it back on the island. It fetches the book while the game is played.
class BookAdController : public Behaviour {
public:
    Event<> OnReadButton;
    Event<> OnListenButton;
    Event<> OnPauseButton;
    Event<> OnQuitButton;

    void Initialise(Ref<Minigames::MiniGameBase> minigame);
    /// Runs `quit` at once when there is no book to show.
    void ShowBookAdUI(Action<> quit);
    void CloseBookAdUI();

    std::optional<BookModel> GetBookAdInfo();
    Ref<Texture> GetBookTexture();
    std::optional<BookEntityModel> GetBookEntity();
    std::string GetBookURL();
    Ref<AudioClip> GetBookAdClip();
    bool HasLoadedBook() const { return m_fetchedBook.has_value(); }

private:
    void OnReadButtonPressed();
    void OnListenButtonPressed();
    void OnPauseButtonPressed();
    std::string ActionLocation() const;
    std::string BookName() const;

    std::string m_Brand;
    Ref<Minigames::MiniGameBase> m_Minigame;
    BrandsBookAd m_BrandsBookAd;
    std::optional<BookModel> m_fetchedBook;
    Ref<Texture> m_fetchedBookCover;
    std::optional<BookEntityModel> m_fetchedBookEntity;
    Ref<AudioClip> m_fetchedBookAudioClip;
    std::string m_fetchedBookURL;
    Ref<BookAdInfo> m_BookAdInfo;
    Ref<Ui::vyxEvent> m_OpenBookAdUI;
    Ref<Ui::vyxEvent> m_CloseBookAdUI;

    LUM_TYPE(BookAdController)
};

}
