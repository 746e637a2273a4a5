/*
 * Fetches the book list, gives each entry a card that downloads its own book, and shows the chosen
 * book in a reader whose pages change through a timed fade. A card hands its validated book to the
 * screen, which keeps it active until the browser returns. Page changes go through ShowPage, which
 * records the position at once and leaves the new text waiting; OnFrame puts that text in place
 * halfway through the fade. A change between one page and two rides on the same fade. Progress
 * lives in memory and is stored on finishing a book, going back to the browser or quitting.
 */
#include "hub/ereader/ereader_screen.h"

#include "backend/requests/world/content_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/sprite.h"
#include "engine/runtime/application.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/books_controller.h"
#include "hub/books/screens/book_card.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE(Hub::Play_EReader_BookPost, Engine::Behaviour,
             Fields(m_TitleText, m_AuthorText, m_DescriptionText, m_CoverImage, m_ReadButton,
                    m_LoadingObject, m_DefaultCover),
             Methods(OnBookPostRead))
LUM_DESCRIBE(Hub::Play_EReader_UIScreen, Engine::Behaviour,
             Fields(m_EBookKey, m_TextFadeTime, m_FadeOutCurve, m_FadeInCurve, m_ReferenceSize,
                    m_ScreenCanvas, m_BrowserPanel, m_ReaderPanel, m_BookPostTemplate,
                    m_BookPostParent, m_HeaderText, m_LoadingObject, m_ErrorObject,
                    m_HorizontalContent, m_VerticalContent, m_HorizontalGroup, m_VerticalGroup,
                    m_LeftPageText, m_RightPageText, m_SinglePageText, m_LeftPageNumber,
                    m_RightPageNumber, m_SinglePageNumber, m_NextButtons, m_PreviousButtons,
                    m_SwapLayoutButton, m_FinishedPopup, m_FinishedTitle, m_FinishedAuthor,
                    m_BeforeBookPopup, m_BeforeBookTitle, m_BeforeBookPageInput, m_GotoPagePanel,
                    m_GotoPageText),
             Watched(m_ActivePageIndex, m_SavedBookProgress),
             Methods(NextPage, PrevPage, SwitchOrientation, FinishBook, ExitBookReward,
                     StayBookReward, BackToBrowser, StartOverButton, GotoPageButton,
                     VerifyPageNumber, VerifyPageNumberAndGoToPage, GotoPagePanelButton,
                     GotoPagePanelContinue, BeforeBookStartOnPage, BeforeBookContinueButton,
                     BeforeBookStartOnTypedPage, Quit))

namespace Hub {

namespace {

/// How often a card asks again for a cover that has not come.
constexpr float CoverRetrySeconds = 1;

// Accepts the text only if the whole of it is one int: "12" gives 12 and "-3" gives -3, while
// "12a", " 12", an empty text and a number too large for an int give none.
std::optional<int> ReadNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}

// A card

void Play_EReader_BookPost::StartInitialision(Ref<Play_EReader_UIScreen> a_Screen,
                                              const EBookModel& a_Model) {
    m_Screen = a_Screen;
    // Kept because OnBookDownloaded needs the URL again, to work out the book's id.
    m_Model = a_Model;
    m_TitleText->SetText("Loading");
    m_AuthorText->SetText("");
    m_DescriptionText->SetText("");
    m_ReadButton->SetInteractable(false);
    m_LoadingObject->SetActive(true);
    R2UServerManager::GetData(a_Model.FileURL, {this, &Play_EReader_BookPost::OnBookDownloaded});
    StartRoutine(ShowCover(a_Model.ID));
}

void Play_EReader_BookPost::OnDestroy() {
    // The card frees m_Cover along with itself, but leaves m_DefaultCover alone.
    Destroy(std::exchange(m_Cover, {}));
}

// No response, a reply of another type and a book that fails validation all end in ShowError; the
// last of these logs nothing here.
void Play_EReader_BookPost::OnBookDownloaded(const ServerRequest&, const ServerResponse& response) {
    if (!response) {
        Log::Warning("[Play_EReader_BookPost] GetData has returned null");
        return ShowError();
    }
    const auto* reply = response->As<HttpServerResponse_GetData>();
    if (!reply) {
        Log::Warning("[Play_EReader_BookPost] GetData has returned an error");
        return ShowError();
    }
    auto book = std::make_shared<Ebook>(reply->Data, m_Model.FileURL);
    if (!book->ValidateEBook())
        return ShowError();
    Initialise(book);
}

void Play_EReader_BookPost::Initialise(std::shared_ptr<Ebook> a_Book) {
    m_Book = std::move(a_Book);
    m_TitleText->SetText(m_Book->Title());
    m_AuthorText->SetText(m_Book->Author());
    m_DescriptionText->SetText(m_Book->Description());
    m_ReadButton->SetInteractable(true);
    m_LoadingObject->SetActive(false);
}

// The read button stays disabled, as StartInitialision left it, and m_Book stays null, so a failed
// card cannot open the reader.
void Play_EReader_BookPost::ShowError() {
    m_TitleText->SetText("Error");
    m_LoadingObject->SetActive(false);
}

// The isbn is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle after the first wait.
Routine Play_EReader_BookPost::ShowCover(std::string isbn) {
    // The plain cover stands in the card until the book's own arrives, which may be never.
    m_CoverImage->SetSprite(m_DefaultCover);
    // An id of "0" counts as no ISBN, so the card keeps the plain cover and does not go on asking.
    if (isbn.empty() || isbn == "0")
        co_return;
    while (true) {
        if (const auto books = BooksController::Instance())
            if (const Ref<Texture> cover = books->GetBookCoverByISBN(isbn)) {
                // The qualifier is needed: inside this method the plain name would find the member
                // coroutine and not the function of the namespace.
                Hub::ShowCover(m_CoverImage, cover, m_Cover);
                co_return;
            }
        // The number of tries has no limit, so a card whose cover never comes asks once a second
        // for as long as the routine runs.
        co_await Seconds(CoverRetrySeconds);
    }
}

void Play_EReader_BookPost::OnBookPostRead() {
    if (m_Book && m_Screen)
        m_Screen->OnBookPostRead(m_Book);
}

// The screen

void Play_EReader_UIScreen::OnStart() {
    for (const Ref<SceneObject>& popup : {m_FinishedPopup, m_BeforeBookPopup, m_GotoPagePanel})
        popup->SetActive(false);
    // The right page's colour stands for all three page texts, since SetPageTextColor gives them
    // one colour together. The transparent version keeps the same hue, so a fade changes only the
    // opacity.
    m_NormalTextColor = m_RightPageText->GetColor();
    m_TransparentTextColor = m_NormalTextColor.WithAlpha(0);
    m_HorizontalContent->GetRect()->SetSize(m_ReferenceSize);
    // The tall layout is the wide one with its sides swapped: 1000 by 470 becomes 470 by 1000.
    m_VerticalContent->GetRect()->SetSize({m_ReferenceSize.y, m_ReferenceSize.x});
    m_BrowserPanel->SetActive(true);
    m_ReaderPanel->SetActive(false);
    m_HeaderText->SetText("");
    LoadProgress();
    RefreshList();
}

// A stored record that cannot be parsed is treated as absent. The fresh one replaces it in the
// preferences at the next SaveProgress, not here.
void Play_EReader_UIScreen::LoadProgress() {
    const std::string saved = vyxPrefs::GetValueOr<std::string>(ProgressKey, "");
    if (const std::optional<BookProgressData> stored = TryFromJson<BookProgressData>(saved)) {
        m_SavedBookProgress = *stored;
        return;
    }
    // One tall page suits a phone held upright; on a wide screen it shrinks to a strip, so a new
    // reader there opens two facing pages.
    m_SavedBookProgress = BookProgressData();
    m_SavedBookProgress.m_IsUsingHorizontalOrientation =
        Application::GetPlatform() != PlatformKind::Android;
}

void Play_EReader_UIScreen::SaveProgress() {
    vyxPrefs::Set(ProgressKey, ToJson(m_SavedBookProgress));
}

// The old cards go before the request is sent, so the wait shows the loading object and not the
// former list. A book that is being read survives this, since the screen shares its ownership.
void Play_EReader_UIScreen::RefreshList() {
    for (const Ref<Play_EReader_BookPost>& post : m_BookPosts)
        if (post)
            Destroy(post->GetObject());
    m_BookPosts.clear();
    m_LoadingObject->SetActive(true);
    m_ErrorObject->SetActive(false);
    R2UServerManager::Metadata_GetMetadata(m_EBookKey, {this, &Play_EReader_UIScreen::OnBookList});
}

void Play_EReader_UIScreen::OnBookList(const ServerRequest&, const ServerResponse& response) {
    m_LoadingObject->SetActive(false);
    const auto* reply =
        response ? response->As<HttpServerResponse_Metadata_GetMetadata>() : nullptr;
    if (!response) {
        Log::Warning("[Play_EReader_UIScreen] FetchBookListCallback returned null");
    } else if (!reply || reply->Models.empty()) {
        // A reply without a record is as good as a failed one.
        Log::Warning("[Play_EReader_UIScreen] FetchBookListCallback returned an error");
        // Clearing the pointer sends this case down the same path as a missing response, and keeps
        // the front() below from being called on an empty list.
        reply = nullptr;
    }
    const std::optional<EBookList> list =
        reply ? TryFromJson<EBookList>(reply->Models.front().value) : std::nullopt;
    if (reply && !list)
        Log::Warning("[Play_EReader_UIScreen] The book list cannot be read");
    if (!list) {
        m_ErrorObject->SetActive(true);
        return;
    }
    if (list->HEADERTEXT)
        m_HeaderText->SetText(*list->HEADERTEXT);
    // A list without BOOKS is not treated as a failure: the header may already be set, and the
    // browser stays empty without the error object.
    if (!list->BOOKS)
        return;
    for (const EBookModel& model : *list->BOOKS) {
        const Ref<Play_EReader_BookPost> post = Instantiate(m_BookPostTemplate, m_BookPostParent);
        post->GetObject()->SetActive(true);
        post->StartInitialision(this, model);
        m_BookPosts.push_back(post);
    }
}

void Play_EReader_UIScreen::OnBookPostRead(std::shared_ptr<Ebook> a_Book) {
    AdobeAnalyticsActions::OnEBookRead(a_Book->Title());
    m_BrowserPanel->SetActive(false);
    StartReader(std::move(a_Book));
}

// Opens the reader on a book. With a saved page, the popup asks where to start while that page is
// already being shown behind it; without one, the book opens at its first page and no popup
// appears.
void Play_EReader_UIScreen::StartReader(std::shared_ptr<Ebook> book) {
    m_ActiveEBook = std::move(book);
    m_ReaderPanel->SetActive(true);
    ShowLayout(m_SavedBookProgress.m_IsUsingHorizontalOrientation);
    int start = 0;
    if (const std::optional<int> saved = m_SavedBookProgress.LastPageOf(m_ActiveEBook->BookID())) {
        m_BeforeBookPopup->SetActive(true);
        m_BeforeBookTitle->SetText(m_ActiveEBook->Title());
        m_BeforeBookPageInput->SetTextQuietly("");
        m_BeforeBookPageInput->GetPlaceholder()->SetText(
            fmt::format("1 - {}", m_ActiveEBook->PageCount()));
        // A saved page may lie past the end of a book that has since grown shorter.
        start = std::clamp(*saved, 0, m_ActiveEBook->PageCount() - 1);
    }
    // Forced, because a fade may still be running, and an unforced call would then be dropped and
    // leave the new book without its text.
    ShowPage(start, true);
    TrophyProgress::Add("VLMP_FREE_BOOK");
    DailyGoalsManager::Add("SR_READ_1");
}

void Play_EReader_UIScreen::ShowLayout(bool horizontal) {
    m_HorizontalContent->SetActive(horizontal);
    m_VerticalContent->SetActive(!horizontal);
}

// Moves to a page. The index, the page numbers and the previous buttons change at once, while the
// text waits for the middle of the fade. Asking for the current page still starts a fade, which
// SwitchOrientation relies on.
void Play_EReader_UIScreen::ShowPage(int a_PageIndex, bool a_Force) {
    if (!m_ActiveEBook || (IsFading() && !a_Force))
        return;
    const std::vector<std::string>& pages = m_ActiveEBook->PageTexts();
    // The upper bound is at least 0 because a book must have pages to pass ValidateEBook;
    // std::clamp needs its bounds in order.
    const int i = std::clamp(a_PageIndex, 0, int(pages.size()) - 1);
    m_ActivePageIndex = i;
    // This changes only the copy in memory; SaveProgress is what stores it.
    m_SavedBookProgress.SetLastPage(m_ActiveEBook->BookID(), i);
    // In a book of 5 pages, index 4 shows "Page 5" on the left and leaves the right page blank.
    // The right page is prepared in the tall layout too, so that a switch to two pages finds it
    // ready.
    const bool hasRight = i + 1 < int(pages.size());
    m_LeftPageNumber->SetText(fmt::format("Page {0}", i + 1));
    m_RightPageNumber->SetText(hasRight ? fmt::format("Page {0}", i + 2) : "");
    m_SinglePageNumber->SetText(fmt::format("Page {0}", i + 1));
    m_NewTextToFadeTo = pages[size_t(i)];
    m_NewTextToFadeToAlso = hasRight ? pages[size_t(i) + 1] : "";
    for (const Ref<SceneObject>& previous : m_PreviousButtons)
        previous->SetActive(i != 0);
    m_TextFadeTimer = m_TextFadeTime;
    m_HasSwappedText = false;
    const std::string id = m_ActiveEBook->BookID();
    // The key joins the book's id and the zero-based page index, so page 3 of two different books
    // makes two keys.
    DailyGoalsManager::AddUnique("SR_PAGES_10", fmt::format("{0}_{1}", id, i));
    // With two pages open the facing page is counted as well, since it is on view without a turn
    // of its own.
    if (m_SavedBookProgress.m_IsUsingHorizontalOrientation && hasRight)
        DailyGoalsManager::AddUnique("SR_PAGES_10", fmt::format("{0}_{1}", id, i + 1));
}

void Play_EReader_UIScreen::SetPageTextColor(Color color) {
    for (const Ref<Text>& text : {m_LeftPageText, m_RightPageText, m_SinglePageText})
        text->SetColor(color);
}

// Runs the fade. With a fade time of 1 second, 0.75 left means progress 0.25, and the fade-out
// curve is read at 0.5; 0.25 left means progress 0.75, and the fade-in curve is read at 0.5. Each
// curve thus runs over its full length in its own half.
void Play_EReader_UIScreen::OnFrame() {
    if (m_TextFadeTimer <= 0) {
        m_IsSwitchingOrientation = false;
        return;
    }
    // Stopping at 0 keeps progress from passing 1, however long the frame was.
    m_TextFadeTimer = std::max(0.0f, m_TextFadeTimer - Time::Delta());
    const float progress = 1 - m_TextFadeTimer / m_TextFadeTime;
    float alpha = 1;
    if (m_TextFadeTimer > m_TextFadeTime / 2) {
        const float faded = m_FadeOutCurve.Evaluate(progress * 2);
        SetPageTextColor(Color::Lerp(m_NormalTextColor, m_TransparentTextColor, faded));
        alpha = 1 - faded;
    } else {
        // A flag marks the swap because a frame seldom falls exactly on the middle. The first
        // frame in the second half does the work, even when a long frame has jumped well past it.
        if (!m_HasSwappedText) {
            m_HasSwappedText = true;
            if (m_LeftPageText->GetText() != m_NewTextToFadeTo || m_IsSwitchingOrientation) {
                m_LeftPageText->SetText(m_NewTextToFadeTo);
                m_RightPageText->SetText(m_NewTextToFadeToAlso);
                m_SinglePageText->SetText(m_NewTextToFadeTo);
            }
            // The saved layout flag turns over here and not when the button is pressed, so the
            // first half still fades the old layout and the change happens while the pages are
            // faded out.
            if (m_IsSwitchingOrientation) {
                m_SavedBookProgress.m_IsUsingHorizontalOrientation =
                    !m_SavedBookProgress.m_IsUsingHorizontalOrientation;
                ShowLayout(m_SavedBookProgress.m_IsUsingHorizontalOrientation);
            }
        }
        alpha = m_FadeInCurve.Evaluate((progress - 0.5f) * 2);
        SetPageTextColor(Color::Lerp(m_TransparentTextColor, m_NormalTextColor, alpha));
    }
    // A page turn fades only the texts; a change of layout fades the two groups whole, with
    // everything in them.
    if (m_IsSwitchingOrientation) {
        m_HorizontalGroup->SetAlpha(alpha);
        m_VerticalGroup->SetAlpha(alpha);
    }
    // Full opacity is restored outright, so a fade-in curve that ends below 1 cannot leave the
    // layout dim.
    if (m_TextFadeTimer <= 0) {
        m_HorizontalGroup->SetAlpha(1);
        m_VerticalGroup->SetAlpha(1);
    }
}

// Turning and finishing

void Play_EReader_UIScreen::NextPage() {
    // The fade must be checked here even though ShowPage also checks it: the last branch does not
    // go through ShowPage, and a quick second press would open the finished popup during the turn
    // to the last page.
    if (!m_ActiveEBook || IsFading())
        return;
    const int count = m_ActiveEBook->PageCount();
    const bool horizontal = m_SavedBookProgress.m_IsUsingHorizontalOrientation;
    // Two pages finish as soon as the last page is on view. With 6 pages, index 2 goes on to 4,
    // and at 4 the book ends because pages 5 and 6 are both showing. With 5 pages, index 4 shows
    // the last page alone and ends there.
    if (horizontal && m_ActivePageIndex < count - 2)
        ShowPage(m_ActivePageIndex + 2);
    else if (!horizontal && m_ActivePageIndex < count - 1)
        ShowPage(m_ActivePageIndex + 1);
    else
        FinishBook();
}

// No fade check is needed here, since ShowPage drops an unforced turn during a fade and nothing
// else is done.
void Play_EReader_UIScreen::PrevPage() {
    if (!m_ActiveEBook)
        return;
    if (m_SavedBookProgress.m_IsUsingHorizontalOrientation && m_ActivePageIndex > 1)
        ShowPage(m_ActivePageIndex - 2);
    else if (!m_SavedBookProgress.m_IsUsingHorizontalOrientation && m_ActivePageIndex > 0)
        ShowPage(m_ActivePageIndex - 1);
}

void Play_EReader_UIScreen::SwitchOrientation() {
    // Checked before the flag is set. Otherwise a page turn already under way would pick the flag
    // up and change the layout at its middle.
    if (IsFading() || !m_ActiveEBook)
        return;
    m_IsSwitchingOrientation = true;
    ShowPage(m_ActivePageIndex);
}

// The title and author are left blank without an active book. Progress is stored at once, so the
// finished mark does not depend on how the reader is left.
void Play_EReader_UIScreen::FinishBook() {
    m_FinishedPopup->SetActive(true);
    m_FinishedTitle->SetText(m_ActiveEBook ? m_ActiveEBook->Title() : "");
    m_FinishedAuthor->SetText(m_ActiveEBook ? m_ActiveEBook->Author() : "");
    m_SavedBookProgress.m_HasFinishedBook = true;
    SaveProgress();
}

void Play_EReader_UIScreen::ExitBookReward() {
    m_FinishedPopup->SetActive(false);
    BackToBrowser();
}

void Play_EReader_UIScreen::StayBookReward() {
    m_FinishedPopup->SetActive(false);
}

void Play_EReader_UIScreen::BackToBrowser() {
    SaveProgress();
    m_ReaderPanel->SetActive(false);
    m_BrowserPanel->SetActive(true);
    // Only the screen's share is given up. The card keeps its own, so the book can be opened again
    // without another download, and the turning methods do nothing until then.
    m_ActiveEBook.reset();
}

void Play_EReader_UIScreen::Quit() {
    SaveProgress();
    m_ScreenCanvas->CloseOwner();
}

// Typed page numbers

std::optional<int> Play_EReader_UIScreen::ClampedPageNumber(const std::string& a_Text) const {
    const std::optional<int> number = ReadNumber(a_Text);
    if (!number)
        return std::nullopt;
    // Without an active book the range is 1 to 1. In a book of 20 pages "35" becomes 20 and "-3"
    // becomes 1.
    const int count = m_ActiveEBook ? m_ActiveEBook->PageCount() : 1;
    return std::clamp(*number, 1, std::max(1, count));
}

// Corrects what is typed into the popup. Text that is not a number becomes "0", which
// BeforeBookStartOnPage refuses because pages start at 1.
void Play_EReader_UIScreen::VerifyPageNumber(const std::string& a_Text) {
    if (!m_BeforeBookPageInput)
        return;
    const std::optional<int> number = ClampedPageNumber(a_Text);
    const std::string verified = number ? std::to_string(*number) : "0";
    if (verified != a_Text)
        m_BeforeBookPageInput->SetTextQuietly(verified);
}

// Only asks for confirmation: the clamped number waits in m_GotoPageNumber until
// GotoPagePanelButton uses it. The field is emptied whether or not the text was a number.
void Play_EReader_UIScreen::VerifyPageNumberAndGoToPage(Ref<InputField> a_Field) {
    if (const std::optional<int> number = ClampedPageNumber(a_Field->GetText())) {
        m_GotoPageNumber = *number;
        m_GotoPageText->SetText(fmt::format("Go to page {0}?", *number));
        m_GotoPagePanel->SetActive(true);
    }
    a_Field->SetTextQuietly("");
}

void Play_EReader_UIScreen::GotoPagePanelButton() {
    GoToPageNumber(m_GotoPageNumber);
    m_GotoPagePanel->SetActive(false);
}

void Play_EReader_UIScreen::GotoPagePanelContinue() {
    m_GotoPagePanel->SetActive(false);
}

// A number outside the book is ignored here, not clamped as it is in VerifyPageNumberAndGoToPage.
void Play_EReader_UIScreen::GotoPageButton(const std::string& a_Text) {
    if (const std::optional<int> number = ReadNumber(a_Text))
        GoToPageNumber(*number);
}

void Play_EReader_UIScreen::GoToPageNumber(int pageNumber) {
    if (!m_ActiveEBook || pageNumber < 1 || pageNumber > m_ActiveEBook->PageCount())
        return;
    int index = pageNumber - 1;
    // Two facing pages start at an even index. Page 6 has index 5, which becomes 4, so pages 5 and
    // 6 are shown together.
    if (m_SavedBookProgress.m_IsUsingHorizontalOrientation)
        index -= index % 2;
    ShowPage(index);
}

// The range is checked here as well because GoToPageNumber does not report a refusal; a number it
// would refuse leaves the popup open for another try.
void Play_EReader_UIScreen::BeforeBookStartOnPage(const std::string& a_Text) {
    const std::optional<int> number = ReadNumber(a_Text);
    if (!number || !m_ActiveEBook || *number < 1 || *number > m_ActiveEBook->PageCount())
        return;
    GoToPageNumber(*number);
    m_BeforeBookPopup->SetActive(false);
}

// Closing is enough, since StartReader has already moved to the saved page.
void Play_EReader_UIScreen::BeforeBookContinueButton() {
    m_BeforeBookPopup->SetActive(false);
}

void Play_EReader_UIScreen::StartOverButton() {
    m_BeforeBookPopup->SetActive(false);
    // Forced, so that starting over also works while the fade begun by StartReader is still
    // running.
    ShowPage(0, true);
}

}
