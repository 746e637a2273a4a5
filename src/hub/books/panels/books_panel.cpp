/*
 * Builds the podium's book cards from the lists named in the static `CurrentBookLists`. Each frame
 * polls the books controller until no list is pending, then gathers the books, makes a card for
 * each and groups the cards by language, so that a language change only shows and hides them.
 * Later downloads refresh existing cards in place. `ReinitialiseUI` starts the cycle again, and a
 * podium with nothing to show gets an animated message instead.
 */
#include "core/helpers/helper_functions.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/books_controller.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/books/screens/book_card.h"
#include "hub/books/screens/podium_screen.h"

LUM_DESCRIBE(Hub::BookPodium_Books, Engine::Behaviour,
             Fields(bookDisplayParent, bookDisplayTemplate, m_BrandNameHeading, m_LoadingSpinner,
                    m_ErrorMessage, m_ErrorMessageCloseButton),
             Watched(m_isInitialised), Methods(ReinitialiseUI, RefreshBookList))

namespace Hub {

namespace {

constexpr float MessageSeconds = 0.5f;
constexpr EaseShape MessageEase{.amplitude = 1.55f};
constexpr std::string_view CardAction = "Book Podium";

bool IsShownInThisBuild(const BookEntityModel& entry) {
    // An entry with no minimum version is shown in every build.
    return entry.MIN_VERSION.empty() ||
           Core::HelperFunctions::IsClientBuildVersionHigherOrEqualToTargetVersion(
               entry.MIN_VERSION);
}

}

void BookPodium_Books::OnStart() {
    // One handler serves both download events, and `OnDestroy` has to name the same pair to undo
    // this.
    BooksController::Instance()->SubscribeToDownloadEvents(
        {this, &BookPodium_Books::UpdateBookInfoDisplay},
        {this, &BookPodium_Books::UpdateBookInfoDisplay});
    Play_BookPodium_UIScreen::OnLanguageChanged.Add(this, &BookPodium_Books::OnLanguageChanged);
}

void BookPodium_Books::OnEnable() {
    AdobeAnalyticsActions::OnBookTabOpened(Scenes::GetActive()->GetName(), ZoneEVar);
}

void BookPodium_Books::OnDestroy() {
    if (const Ref<BooksController> books = BooksController::Instance())
        books->UnsubscribeToDownloadEvents({this, &BookPodium_Books::UpdateBookInfoDisplay},
                                           {this, &BookPodium_Books::UpdateBookInfoDisplay});
    Play_BookPodium_UIScreen::OnLanguageChanged.RemoveAllOf(this);
}

void BookPodium_Books::ReinitialiseUI() {
    // Clearing the flag makes `OnFrame` poll again, and it reads `CurrentBookLists` afresh then.
    m_isInitialised = false;
    RemoveCards();
    if (m_LoadingSpinner)
        m_LoadingSpinner->SetActive(true);
    if (m_BrandNameHeading) {
        m_BrandNameHeading->SetText(BooklistHeading);
        // With no heading waiting, the text object is hidden, so a previous podium's heading does
        // not linger.
        m_BrandNameHeading->GetObject()->SetActive(!BooklistHeading.empty());
    }
    BooklistHeading.clear();
}

void BookPodium_Books::SetBrandNameHeading(const std::string& heading) {
    if (!m_BrandNameHeading)
        return;
    m_BrandNameHeading->SetText(heading);
    m_BrandNameHeading->GetObject()->SetActive(true);
}

void BookPodium_Books::OnFrame() {
    if (m_isInitialised)
        return;
    const Ref<BooksController> books = BooksController::Instance();
    // One pending list holds back the whole panel, and the next frame tries again. A list that
    // failed is no longer pending, so it does not block the others.
    for (const std::string& key : CurrentBookLists)
        if (books->HasBookListBeenRetrieved(key) == RetrievalResult::Pending)
            return;
    m_ISBNList.clear();
    m_BookEntityList.clear();
    for (const std::string& key : CurrentBookLists) {
        if (books->HasBookListBeenRetrieved(key) != RetrievalResult::Retrieved)
            continue;
        // The two lists are joined by index, so both must grow in step. After a first list of two
        // books, the second list's first book sits at index 2 in each; this relies on the
        // controller giving ISBNs and entries in the same order and number.
        std::ranges::copy(books->GetISBNsForBookList(key), std::back_inserter(m_ISBNList));
        std::ranges::copy(books->GetBookEntityForBookList(key),
                          std::back_inserter(m_BookEntityList));
    }
    RefreshBookList();
    // Set even when the refresh ended in the error message, so the lists are not polled again
    // until `ReinitialiseUI`.
    m_isInitialised = true;
}

std::string BookPodium_Books::CardZone() const {
    // A zone of "lobby" gives "lobby:podium"; no zone gives plain "podium".
    return ZoneEVar.empty() ? "podium" : ZoneEVar + ":podium";
}

void BookPodium_Books::RemoveCards() {
    for (const auto& [language, cards] : m_BookPodiumDisplayList)
        for (const Ref<BookPodium_BookInfo>& card : cards)
            if (card)
                Destroy(card->GetObject());
    m_BookPodiumDisplayList.clear();
}

void BookPodium_Books::RefreshBookList() {
    // Cards are remade from scratch, so the old ones must go first or a second refresh would show
    // every book twice.
    RemoveCards();
    if (m_ISBNList.empty())
        return ShowErrorMessage();
    const Ref<BooksController> books = BooksController::Instance();
    // Stops at the shorter list, so no index runs past either one.
    for (size_t i = 0; i < m_ISBNList.size() && i < m_BookEntityList.size(); ++i) {
        const BookEntityModel& entry = m_BookEntityList[i];
        if (!IsShownInThisBuild(entry))
            continue;
        const std::string& isbn = m_ISBNList[i];
        // A book whose details have not arrived still gets a card, holding only its ISBN;
        // `UpdateBookInfoDisplay` fills it in when they come.
        const BookPodiumBook data{.Model =
                                      books->GetBookByISBN(isbn).value_or(BookModel{.ISBN = isbn}),
                                  .BookCover = books->GetBookCoverByISBN(isbn),
                                  .AudioExcerptURL = entry.AUDIOBOOK,
                                  .PDFURL = entry.PDF};
        const Ref<SceneObject> object = Instantiate(bookDisplayTemplate, bookDisplayParent);
        const Ref<BookPodium_BookInfo> card = object->GetComponent<BookPodium_BookInfo>();
        card->Initialise(data, CardZone(), std::string(CardAction));
        if (m_LoadingSpinner)
            m_LoadingSpinner->SetActive(false);
        // A linear search over pairs keeps languages in the order first met, which a map would
        // lose. Books in en, fr, en give the groups en with two cards and fr with one.
        auto group = std::ranges::find(m_BookPodiumDisplayList, entry.LANGUAGE,
                                       &decltype(m_BookPodiumDisplayList)::value_type::first);
        if (group == m_BookPodiumDisplayList.end())
            group = m_BookPodiumDisplayList.insert(group, {entry.LANGUAGE, {}});
        group->second.push_back(card);
        // Cards in other languages are made as well but stay hidden until `OnLanguageChanged`
        // picks their group.
        object->SetActive(entry.LANGUAGE == Play_BookPodium_UIScreen::CurrentLanguage());
    }
    // Books that are all for a later build leave nothing to wait for.
    if (m_BookPodiumDisplayList.empty())
        return ShowErrorMessage();
    // Only a screen opening on the books tab takes its languages from these cards; for another tab
    // the screen's choice is left alone.
    if (Play_BookPodium_UIScreen::TabToInitialiseTo() != Play_BookPodium_UIScreen::Tab::Books)
        return;
    std::vector<std::string> languages;
    for (const auto& [language, cards] : m_BookPodiumDisplayList)
        languages.push_back(language);
    Play_BookPodium_UIScreen::SetCurrentLanguages(std::move(languages));
    Play_BookPodium_UIScreen::SetCurrentLanguage(m_BookEntityList.front().LANGUAGE);
}

std::vector<Ref<BookPodium_BookInfo>> BookPodium_Books::CardsOf(const std::string& isbn) const {
    std::vector<Ref<BookPodium_BookInfo>> found;
    for (const auto& [language, cards] : m_BookPodiumDisplayList)
        for (const Ref<BookPodium_BookInfo>& card : cards)
            if (card && card->Model().ISBN == isbn)
                found.push_back(card);
    return found;
}

// Copies the groups as they stand, without the empty-reference test that `CardsOf` makes.
std::vector<Ref<BookPodium_BookInfo>> BookPodium_Books::Cards() const {
    std::vector<Ref<BookPodium_BookInfo>> all;
    for (const auto& [language, cards] : m_BookPodiumDisplayList)
        std::ranges::copy(cards, std::back_inserter(all));
    return all;
}

void BookPodium_Books::UpdateBookInfoDisplay(const std::string& isbn) {
    // The controller reports books by ISBN, and one outside this panel's lists must touch neither
    // its cards nor its spinner.
    if (std::ranges::count(m_ISBNList, isbn) == 0)
        return;
    const Ref<BooksController> books = BooksController::Instance();
    const std::optional<BookModel> model = books->GetBookByISBN(isbn);
    const std::optional<BookEntityModel> entry = books->GetBookEntityModelByISBN(isbn);
    // Without a model the cards keep what they show, but the spinner is still hidden below.
    if (model) {
        const BookPodiumBook data{.Model = *model,
                                  .BookCover = books->GetBookCoverByISBN(isbn),
                                  .AudioExcerptURL = entry ? entry->AUDIOBOOK : "",
                                  .PDFURL = entry ? entry->PDF : ""};
        // Every card of the book, for a book that two lists share has two.
        for (const Ref<BookPodium_BookInfo>& card : CardsOf(isbn)) {
            card->Initialise(data, CardZone(), std::string(CardAction));
            // A book with no list entry has no language to match, so its cards are hidden.
            card->GetObject()->SetActive(entry && entry->LANGUAGE ==
                                                      Play_BookPodium_UIScreen::CurrentLanguage());
        }
    }
    if (m_LoadingSpinner)
        m_LoadingSpinner->SetActive(false);
}

void BookPodium_Books::OnLanguageChanged(const std::string& language) {
    // By group, so that a book that two lists share shows both its cards.
    for (const auto& [groupLanguage, cards] : m_BookPodiumDisplayList)
        for (const Ref<BookPodium_BookInfo>& card : cards)
            if (card)
                card->GetObject()->SetActive(groupLanguage == language);
}

void BookPodium_Books::ShowErrorMessage() {
    if (!m_ErrorMessage)
        return;
    // A message caught while closing grows back from the size it had reached; only one with no
    // tween starts from nothing.
    if (m_ErrorMessageScaleTween)
        m_ErrorMessageScaleTween.Kill();
    else
        m_ErrorMessage->SetLocalScale(Vector3::Zero);
    m_ErrorMessage->SetActive(true);
    m_ErrorMessageScaleTween = Tween::Scale(m_ErrorMessage, Vector3::One, MessageSeconds)
                                   .SetEase(Ease::OutBack, MessageEase);
    // The exchange returns the old flag, so the first showing adds the listener and a repeat finds
    // true and skips it. A second listener would close the message twice for one press.
    if (m_ErrorMessageCloseButton && !std::exchange(m_ErrorCloseListening, true))
        m_ErrorMessageCloseButton->OnClick.Add(this, &BookPodium_Books::CloseErrorMessage);
}

void BookPodium_Books::CloseErrorMessage() {
    m_ErrorMessageScaleTween.Kill();
    m_ErrorMessageScaleTween = Tween::Scale(m_ErrorMessage, Vector3::Zero, MessageSeconds)
                                   .SetEase(Ease::OutBack, MessageEase)
                                   .OnComplete({this, &BookPodium_Books::OnErrorMessageHidden});
    // Raised as the shrinking begins, so listeners run while the message is still on screen.
    onBookLoadErrorClose();
}

void BookPodium_Books::OnErrorMessageHidden() {
    // Resets the flag along with the listener, so that the next showing can add it again. The
    // object is switched off only here, once the shrinking has ended.
    if (m_ErrorMessageCloseButton && std::exchange(m_ErrorCloseListening, false))
        m_ErrorMessageCloseButton->OnClick.Remove(this, &BookPodium_Books::CloseErrorMessage);
    m_ErrorMessage->SetActive(false);
}

}
