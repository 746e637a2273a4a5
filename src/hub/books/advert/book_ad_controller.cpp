/*
 * Picks the advertised book for a minigame's brand, gathers its details through BooksController
 * and wires up the advert's buttons. Initialise clears the previous book and starts the requests
 * while the game runs; the getters ask again later, because BooksController answers with nothing
 * until a reply has arrived. ShowBookAdUI must follow Initialise, and it opens the screen if the
 * book model has come by then. Read and listen both end by firing OnQuitButton, which runs the
 * caller's quit action and closes the screen.
 */
#include "hub/books/advert/book_ad_controller.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/vyx_application.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_tables.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/events/vyx_event.h"

LUM_DESCRIBE_RECORD(Hub::BrandsBookAd, Fields(Brand, ISBNToFetch, IncludedBookList))
LUM_DESCRIBE(Hub::BookAdInfo, Engine::DataAsset, Fields(m_BrandBookAds))
LUM_DESCRIBE(Hub::BookAdController, Engine::Behaviour,
             Fields(m_BookAdInfo, m_OpenBookAdUI, m_CloseBookAdUI, OnReadButton, OnListenButton,
                    OnPauseButton, OnQuitButton),
             Watched(m_Brand), Methods(CloseBookAdUI))

namespace Hub {

using Minigames::MiniGameManager;

// The first row with the brand wins. A missing brand gives a row with an empty ISBNToFetch, which
// Initialise takes as having no advert, so callers need no separate check.
BrandsBookAd BookAdInfo::GetBookAd(const std::string& brand) const {
    const auto found = std::ranges::find(m_BrandBookAds, brand, &BrandsBookAd::Brand);
    return found == m_BrandBookAds.end() ? BrandsBookAd() : *found;
}

BrandsBookAd BookAdInfo::GetBookAd(Minigames::MiniGameType type) const {
    return GetBookAd(MiniGameManager::GetMinigameBrand(type));
}

void BookAdController::Initialise(Ref<Minigames::MiniGameBase> minigame) {
    m_Minigame = minigame;
    m_Brand = MiniGameManager::GetMinigameBrand();
    // Everything cached for the previous game goes first: the getters return a filled field as it
    // is, so a leftover would be shown under the new brand.
    m_fetchedBook.reset();
    m_fetchedBookCover = nullptr;
    m_fetchedBookEntity.reset();
    m_fetchedBookAudioClip = nullptr;
    m_fetchedBookURL.clear();
    m_BrandsBookAd = m_BookAdInfo ? m_BookAdInfo->GetBookAd(m_Brand) : BrandsBookAd();
    if (!Backend::LoginManager::IsLoggedIn() || m_BrandsBookAd.ISBNToFetch.empty()) {
        Log::Warning("[BookAdController] Failed to Fetch book for [BrandsBookAd] does not have "
                     "ISBN or is null");
        return;
    }
    const Ref<BooksController> books = BooksController::Instance();
    const std::string& isbn = m_BrandsBookAd.ISBNToFetch;
    m_fetchedBook = books->GetBookByISBN(isbn);
    // On a first request this yields null: a cover is asked for once the model is cached, so
    // GetBookTexture has to repeat the call later.
    m_fetchedBookCover = books->GetBookCoverByISBN(isbn);
    books->RegisterBookList(m_BrandsBookAd.IncludedBookList);
    // Empty while the list is still on its way; GetBookEntity then looks the book up when it is
    // needed. The match needs ISBNToFetch written without hyphens, as list IDs have theirs
    // removed.
    for (const BookEntityModel& entry :
         books->GetBookEntityForBookList(m_BrandsBookAd.IncludedBookList))
        if (entry.ID == isbn)
            m_fetchedBookEntity = entry;
    m_fetchedBookURL = books->GetPDFURLByISBN(isbn);
}

void BookAdController::ShowBookAdUI(Action<> quit) {
    // Called for their effect on m_fetchedBook and m_fetchedBookCover: replies that came during
    // the game are picked up here. The cover may still be null when the screen opens.
    GetBookAdInfo();
    GetBookTexture();
    if (!m_fetchedBook)
        return quit();
    // Without this, a second showing would run the handlers twice. It also drops handlers added
    // from elsewhere, so those have to be added after this call.
    OnQuitButton.RemoveAll();
    OnReadButton.RemoveAll();
    OnListenButton.RemoveAll();
    OnPauseButton.RemoveAll();
    OnQuitButton.Add(quit);
    OnQuitButton.Add(this, &BookAdController::CloseBookAdUI);
    OnReadButton.Add(this, &BookAdController::OnReadButtonPressed);
    OnListenButton.Add(this, &BookAdController::OnListenButtonPressed);
    OnPauseButton.Add(this, &BookAdController::OnPauseButtonPressed);
    if (m_OpenBookAdUI)
        m_OpenBookAdUI->FireEvent(this);
}

void BookAdController::CloseBookAdUI() {
    if (m_CloseBookAdUI)
        m_CloseBookAdUI->FireEvent(this);
}

std::optional<BookModel> BookAdController::GetBookAdInfo() {
    if (!m_fetchedBook && !m_BrandsBookAd.ISBNToFetch.empty())
        m_fetchedBook = BooksController::Instance()->GetBookByISBN(m_BrandsBookAd.ISBNToFetch);
    return m_fetchedBook;
}

Ref<Texture> BookAdController::GetBookTexture() {
    if (!m_fetchedBookCover && !m_BrandsBookAd.ISBNToFetch.empty())
        m_fetchedBookCover =
            BooksController::Instance()->GetBookCoverByISBN(m_BrandsBookAd.ISBNToFetch);
    return m_fetchedBookCover;
}

std::optional<BookEntityModel> BookAdController::GetBookEntity() {
    if (!m_fetchedBookEntity && !m_BrandsBookAd.ISBNToFetch.empty())
        m_fetchedBookEntity =
            BooksController::Instance()->GetBookEntityModelByISBN(m_BrandsBookAd.ISBNToFetch);
    return m_fetchedBookEntity;
}

std::string BookAdController::GetBookURL() {
    if (m_fetchedBookURL.empty() && !m_BrandsBookAd.ISBNToFetch.empty())
        m_fetchedBookURL = BooksController::Instance()->GetPDFURLByISBN(m_BrandsBookAd.ISBNToFetch);
    return m_fetchedBookURL;
}

// Not a passive read: when no clip is cached this can start a download, and a clip that loads is
// handed to AudioBookExcerptManager::PlayAudioExcerpt.
Ref<AudioClip> BookAdController::GetBookAdClip() {
    if (!m_fetchedBookAudioClip && !m_BrandsBookAd.ISBNToFetch.empty())
        m_fetchedBookAudioClip =
            BooksController::Instance()->GetAudioExcerptByISBN(m_BrandsBookAd.ISBNToFetch, {});
    return m_fetchedBookAudioClip;
}

std::string BookAdController::ActionLocation() const {
    return "minigame:" +
           AdobeAnalyticsMinigames::GetMinigameEVar(MiniGameManager::GetCurrentMinigameType());
}

std::string BookAdController::BookName() const {
    return m_fetchedBook ? m_fetchedBook->wrenfieldTitle : "";
}

void BookAdController::OnReadButtonPressed() {
    AdobeAnalyticsActions::OnBookReadExcerpt(MiniGameManager::GetIslandSceneName(),
                                             ActionLocation(), MiniGameManager::GetIslandZoneName(),
                                             BookName());
    if (m_fetchedBook) {
        const Ref<BooksController> books = BooksController::Instance();
        if (!books->GetPDFURLByISBN(m_fetchedBook->ISBN).empty())
            books->FetchPDFURLByISBN(m_fetchedBook->ISBN);
    }
    OnQuitButton();
}

void BookAdController::OnListenButtonPressed() {
    const Ref<AudioBookExcerptManager> player = AudioBookExcerptManager::Instance();
    // A paused excerpt is resumed, with no new analytics report or playback request.
    if (player->IsPaused()) {
        player->ResumePlayer();
    } else {
        const std::string& island = MiniGameManager::GetIslandSceneName();
        const std::string& zone = MiniGameManager::GetIslandZoneName();
        AdobeAnalyticsActions::OnBookAudioExcerpt(island, ActionLocation(), zone, BookName());
        player->SetAnalyticLocations(island, zone, ActionLocation(), BookName());
        if (m_fetchedBook)
            player->PlayExcerptByAssetIDOnSceneChange(m_fetchedBook->ISBN);
    }
    OnQuitButton();
}

// Leaves the advert open, so a later press of listen finds the player paused and resumes it.
void BookAdController::OnPauseButtonPressed() {
    AudioBookExcerptManager::Instance()->PausePlayer();
}

}
