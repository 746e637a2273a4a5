/*
 * Fills a book card from a BookPodiumBook, then lets the shared AudioBookExcerptManager drive it.
 * Initialise copies the model and takes the manager; until then OnFrame returns at once, and the
 * audio methods must not run, as they use m_Manager untested. The ISBN ties the two together: a
 * card compares its own with the manager's current excerpt key to tell whether the playback is its
 * own. Clicks ask the manager to play, pause or resume, and OnFrame reads the state back to switch
 * the buttons and spinners.
 */
#include "hub/books/screens/book_card.h"

#include "backend/server/r2u_server_manager.h"
#include "core/helpers/helper_functions.h"
#include "core/vyx_application.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"

#include <regex>

LUM_DESCRIBE(Hub::BookPodium_BookInfo, Engine::Behaviour,
             Fields(FirstListenText, PostListenText, buyLink, image, description, m_Title,
                    m_ListenButton, m_PauseButton, m_ReadButton, m_CoverLoadingSpinner,
                    m_ExcerptLoadingSpinner),
             Watched(m_hasAudio, m_hasPDF, m_evarLocation, m_actionLocation),
             Methods(PlayBookExcerpt, ResumeBookExcerpt, PauseBookExcerpt, Read,
                     OnListenButton_Clicked, Get))
LUM_DESCRIBE(Hub::BookPodium_BookDisplay, Engine::Behaviour, Fields(m_Image, m_Button))

namespace Hub {

namespace {

constexpr std::string_view LineBreak = "\n";

/// The excerpt goal of each brand that has one.
constexpr std::pair<std::string_view, std::string_view> BrandExcerptGoals[] = {
    {"SKRL", "SKRL_BOOK_EXCERPT_3"},
    {"TLMR", "TLMR_BOOK_EXCERPT_3"},
    {"PLST", "PLST_BOOK_EXCERPT_3"},
    {"BRKW", "BRKW_BOOK_EXCERPT_3"},
};

Ref<Sprite> SpriteOf(Ref<Texture> texture) {
    return texture ? Sprite::Create(texture) : nullptr;
}

std::string SceneName(const Behaviour& behaviour) {
    return behaviour.GetObject()->GetScene()->GetName();
}

}

// A missing cover changes nothing: the image keeps what it shows. Showing the same cover again
// makes no new sprite.
void ShowCover(const Ref<Image>& image, const Ref<Texture>& cover, Ref<Sprite>& kept) {
    if (!image || !cover)
        return;
    // The exchange stores the new sprite in `kept` and hands the old one, null on the first cover,
    // to Destroy.
    if (!kept || kept->GetTexture() != cover)
        Destroy(std::exchange(kept, Sprite::Create(cover)));
    image->SetSprite(kept);
}

// The order of the steps matters. Line-break tags are turned first, because Tags would otherwise
// delete them, and runs of spaces are closed last, because removing a tag with a space on both
// sides leaves two in a row.
std::string CleanBookDescription(std::string_view description, bool fixQuotes) {
    static const std::regex Tags("<[^>]+>|&nbsp;");
    static const std::regex BlankLines("\r\n{2,}");
    static const std::regex Spaces(" {2,}");
    std::string text = Strings::Replace(description, "<br>", LineBreak);
    if (fixQuotes)
        text = Core::HelperFunctions::RemoveInvalidPunctuation(text);
    // Turns a question mark between spaces into a dash, as in "A tale ? of two". In "Why? Because"
    // there is no space before the mark, so it stays.
    text = Strings::Replace(text, " ? ", " - ");
    text = std::regex_replace(text, Tags, "");
    text = Strings::Trim(text);
    text = std::regex_replace(text, BlankLines, std::string(LineBreak));
    return std::regex_replace(text, Spaces, " ");
}

std::string FrontArticle(const std::string& title) {
    constexpr std::string_view Ending = ", The";
    if (!title.ends_with(Ending))
        return title;
    // "Secret Garden, The" has 18 characters; less the 5 of the ending, 13 remain, giving "The
    // Secret Garden". The match is exact, so an ending in small letters is left alone.
    return "The " + title.substr(0, title.size() - Ending.size());
}

void BookPodium_BookInfo::OnStart() {
    if (m_CoverLoadingSpinner)
        m_CoverLoadingSpinner->SetActive(!image || !image->GetSprite());
}

void BookPodium_BookInfo::Initialise(const BookPodiumBook& book, const std::string& evarLocation,
                                     const std::string& actionLocation) {
    m_Manager = AudioBookExcerptManager::Instance();
    ShowCover(image, book.BookCover, m_Cover);
    const std::string& longDescription = book.Model.tradeLongDescription;
    if (description)
        description->SetText(longDescription.empty() ? ""
                                                     : CleanBookDescription(longDescription, true));
    if (m_Title)
        m_Title->SetText(FrontArticle(book.Model.title));
    // Kept for later, as ShowPlayButton tests m_hasAudio whenever OnFrame updates the card.
    m_hasAudio = !book.AudioExcerptURL.empty();
    m_hasPDF = !book.PDFURL.empty();
    if (m_ListenButton)
        m_ListenButton->GetObject()->SetActive(m_hasAudio && CanControlAudiobook());
    if (m_ReadButton)
        m_ReadButton->GetObject()->SetActive(m_hasPDF);
    if (m_ListenButton)
        m_ListenButtonText = m_ListenButton->GetComponentInChildren<Text>();
    m_Model = book.Model;
    AddListeners();
    // Removing first leaves one handler when the card is initialised again for another book.
    m_Manager->OnFirstCompletionEvents.RemoveAllOf(this);
    m_Manager->OnFirstCompletionEvents.Add(this, &BookPodium_BookInfo::OnFirstExcerptCompletion);
    m_evarLocation = evarLocation;
    m_actionLocation = actionLocation;
    if (m_Manager->HasAudioExcerptBeenCompleted(m_Model.ISBN))
        SetPostListenText();
    else
        SetFirstListenText();
}

// Unhooks the card from the manager, so the event cannot call a destroyed card. m_Manager is null
// if Initialise never ran. The cover sprite belongs to the card and goes with it.
void BookPodium_BookInfo::OnDestroy() {
    if (m_ListenButton)
        m_ListenButton->OnClick.RemoveAll();
    if (m_PauseButton)
        m_PauseButton->OnClick.RemoveAll();
    if (m_Manager)
        m_Manager->OnFirstCompletionEvents.RemoveAllOf(this);
    Destroy(std::exchange(m_Cover, {}));
}

void BookPodium_BookInfo::AddListeners() {
    // The flag is set by the first call, so a repeated Initialise does not make one click run its
    // handler twice.
    if (std::exchange(m_HasAddedListeners, true))
        return;
    if (m_ListenButton)
        m_ListenButton->OnClick.Add(this, &BookPodium_BookInfo::OnListenButton_Clicked);
    if (m_PauseButton)
        m_PauseButton->OnClick.Add(this, &BookPodium_BookInfo::PauseBookExcerpt);
}

// True unless the network player is on, a network audiobook is being heard and someone else
// controls it. It asks for the manager itself, so it does not depend on m_Manager.
bool BookPodium_BookInfo::CanControlAudiobook() const {
    const Ref<AudioBookExcerptManager> manager = AudioBookExcerptManager::Instance();
    if (!Play_BookPodium_UIScreen::NetworkAudiobookPlayer || !manager ||
        !manager->IsListeningToNetworkAudiobook())
        return true;
    return manager->IsControllingNetworkAudiobook();
}

void BookPodium_BookInfo::OnFrame() {
    if (!m_Manager)
        return;
    const bool canControl = CanControlAudiobook();
    // The manager has one current excerpt. Its state concerns this card when the keys match;
    // otherwise the card goes to the idle look below.
    if (m_Manager->GetCurrentExcerptKey() == m_Model.ISBN) {
        const AudioBookState state = m_Manager->State();
        // In these states there is nothing to resume or pause, so the listen button comes back, as
        // it does when paused. For example, Finished with control shows it, provided the book has
        // audio.
        const bool holdsNoClip = state == AudioBookState::None ||
                                 state == AudioBookState::UnInitialised ||
                                 state == AudioBookState::Finished;
        ShowPlayButton((holdsNoClip || m_Manager->IsPaused()) && canControl);
        if (m_ExcerptLoadingSpinner)
            m_ExcerptLoadingSpinner->SetActive(m_Manager->IsDownloading());
        // Pausing from the card is for local playback; during a network audiobook the button stays
        // hidden, even for the one in control.
        if (m_PauseButton)
            m_PauseButton->GetObject()->SetActive(m_Manager->IsPlaying() &&
                                                  !m_Manager->IsListeningToNetworkAudiobook());
    } else {
        // There may be no network audiobook, so it is tested before its ISBN is read. A card whose
        // book is the shared one offers no play button.
        const auto& shared = m_Manager->CurrentNetworkAudiobook();
        const bool sharedIsThisBook = shared && shared->ISBN == m_Model.ISBN;
        ShowPlayButton(canControl && !sharedIsThisBook);
        if (m_ExcerptLoadingSpinner)
            m_ExcerptLoadingSpinner->SetActive(false);
        if (m_PauseButton)
            m_PauseButton->GetObject()->SetActive(false);
    }
    // Covers can arrive after OnStart, so this is checked each frame. It turns the spinner off and
    // never on again.
    if (m_CoverLoadingSpinner && image && image->GetSprite())
        m_CoverLoadingSpinner->SetActive(false);
}

// m_hasAudio has the last word, so callers can ask for the button without checking that the book
// has an excerpt.
void BookPodium_BookInfo::ShowPlayButton(bool show) {
    if (m_ListenButton)
        m_ListenButton->GetObject()->SetActive(show && m_hasAudio);
}

void BookPodium_BookInfo::SetFirstListenText() {
    if (m_ListenButtonText)
        m_ListenButtonText->SetText(
            fmt::format(fmt::runtime(FirstListenText), m_Manager->CompletionTokenReward()));
}

void BookPodium_BookInfo::SetPostListenText() {
    if (m_ListenButtonText)
        m_ListenButtonText->SetText(PostListenText);
}

void BookPodium_BookInfo::OnListenButton_Clicked() {
    // The key is tested first, because resuming would act on the other book's excerpt.
    if (m_Manager->GetCurrentExcerptKey() != m_Model.ISBN)
        PlayBookExcerpt();
    // A finished excerpt's sound may already have gone to another, so it starts again.
    else if (m_Manager->State() == AudioBookState::Finished)
        m_Manager->ReplayCurrentExcerpt();
    else
        m_Manager->ResumePlayer();
}

void BookPodium_BookInfo::PlayBookExcerpt() {
    // Reports the title as displayed, with the article in front, and falls back to the model's raw
    // title when the card has no title text.
    const std::string title = m_Title ? m_Title->GetText() : m_Model.title;
    AdobeAnalyticsActions::OnBookAudioExcerpt(SceneName(*this), m_actionLocation, m_evarLocation,
                                              title);
    if (Play_BookPodium_UIScreen::FrozenFestBookPodium)
        AdobeAnalyticsActions::OnFrozenFestivalAudioExcerpt(title);
    m_Manager->SetAnalyticLocations(SceneName(*this), m_evarLocation, m_actionLocation, title);
    m_Manager->PlayAudiobookByISBN(m_Model.ISBN);
}

void BookPodium_BookInfo::ResumeBookExcerpt() {
    m_Manager->ResumePlayer();
}

// Acts on whatever the manager is playing, without checking the ISBN; OnFrame shows the pause
// button on the card of the current book.
void BookPodium_BookInfo::PauseBookExcerpt() {
    m_Manager->PausePlayer();
}

// The event is raised for other books too, so the key decides whether this card drops the reward
// from its label.
void BookPodium_BookInfo::OnFirstExcerptCompletion(const std::string& key) {
    if (key == m_Model.ISBN)
        SetPostListenText();
}

void BookPodium_BookInfo::Read() {
    const std::string title = m_Title ? m_Title->GetText() : m_Model.title;
    AdobeAnalyticsActions::OnBookReadExcerpt(SceneName(*this), m_actionLocation, m_evarLocation,
                                             title);
    if (Play_BookPodium_UIScreen::FrozenFestBookPodium)
        AdobeAnalyticsActions::OnFrozenFestivalReadExcerpt(title);
    Log::Info("Read");
    const std::string url = BooksController::Instance()->GetPDFURLByISBN(m_Model.ISBN);
    // The analytics above are sent even without a PDF address, but the trophy, the goals and
    // OnBookRead need one.
    if (url.empty())
        return;
    TrophyProgress::Add("FIRST_BOOK_EXCERPT");
    for (const char* goal : {"BOOK_EXCERPT_1", "BOOK_EXCERPT_3"})
        DailyGoalsManager::AddUnique(goal, m_Model.ISBN);
    // A listed brand adds a third goal to the two above: "TLMR" also advances
    // "TLMR_BOOK_EXCERPT_3". Other brands advance just the two.
    for (const auto& [brand, goal] : BrandExcerptGoals)
        if (brand == Play_BookPodium_UIScreen::CurrentBrandID)
            DailyGoalsManager::AddUnique(std::string(goal), m_Model.ISBN);
    BooksController::Instance()->FetchPDFURLByISBN(m_Model.ISBN);
    OnBookRead(m_Model.ISBN);
}

void BookPodium_BookDisplay::Initialize(const BookPodiumBook& book) {
    if (m_Image && book.BookCover)
        m_Image->SetSprite(SpriteOf(book.BookCover));
    if (m_Button)
        m_Button->OnClick.Add(this, &BookPodium_BookDisplay::OnClicked);
}

void BookPodium_BookDisplay::OnClicked() {
    Log::Info("Clicked");
}

}
