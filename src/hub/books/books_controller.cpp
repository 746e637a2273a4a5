/*
 * Fetches books, covers, audio excerpts and book lists from the server and keeps them in memory,
 * keyed by ISBN or list key. The getters for books, covers and clips return what is cached and can
 * start a request when nothing is there; callers ask again later or listen to the download events.
 * A cover needs its model first, and PDF and audio paths come from the book lists, so
 * RegisterBookList has to run before those are looked up. A requested list is on its way while its
 * key is absent; its entry then holds the books or, after a failure, std::nullopt.
 */
#include "hub/books/books_controller.h"

#include "backend/requests/world/content_requests.h"
#include "backend/requests/world/media_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/vyx_application.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/runtime/time.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "hub/books/storage_paths.h"

LUM_DESCRIBE(Hub::BooksController, Engine::Behaviour)

namespace Hub {

using namespace Backend;

namespace {

constexpr std::string_view DefaultLanguage = "English";

std::string ErrorText(const HttpServerResponse& response) {
    return " had error: " + response.Error;
}

// List IDs may be written with hyphens, and lookups compare them exactly: " 978-1-23 " becomes
// "978123". ISBNs passed in by callers are not changed, so they must come without hyphens.
std::string NormaliseISBN(const std::string& id) {
    return Strings::Trim(Strings::Replace(id, "-", ""));
}

std::string OptionalText(const Value& entry, std::string_view member) {
    const Value& value = entry[member];
    return value.IsText() ? value.AsText() : std::string();
}

/// Throws when the document is not a book list.
std::vector<BookEntityModel> ParseBookList(const std::string& document) {
    const Value root = Json::Parse(document);
    const Value& books = root["BOOKS"];
    if (!books.IsList())
        throw JsonError("\"BOOKS\" is not a list");
    std::vector<BookEntityModel> entries;
    for (const Value& entry : books.AsList()) {
        // One entry without a text ID rejects the whole list; the entries read so far are dropped
        // with the exception.
        if (!entry["ID"].IsText())
            throw JsonError("a book has no text \"ID\"");
        BookEntityModel model{.ID = NormaliseISBN(entry["ID"].AsText()),
                              .AUDIOBOOK = OptionalText(entry, "AUDIOBOOK"),
                              .PDF = OptionalText(entry, "PDF"),
                              .MIN_VERSION = OptionalText(entry, "MIN_VERSION"),
                              .LANGUAGE = OptionalText(entry, "LANGUAGE")};
        if (model.LANGUAGE.empty())
            model.LANGUAGE = DefaultLanguage;
        entries.push_back(std::move(model));
    }
    return entries;
}

void AppendIfNew(std::vector<std::string>& list, const std::string& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

}

// An empty result means not yet: the first call sends the request, and m_OutstandingRequestsBooks
// keeps later calls from sending it again while it is out.
std::optional<BookModel> BooksController::GetBookByISBN(const std::string& isbn) {
    if (const auto found = m_BookDataByISBN.find(isbn); found != m_BookDataByISBN.end())
        return found->second.Model;
    if (!m_OutstandingRequestsBooks.contains(isbn))
        FetchBook(isbn);
    return std::nullopt;
}

// Takes up to two rounds. While the model is missing this requests the model alone; a later call
// finds it cached and, if availabilityPAIS is set, requests the cover. A book without that flag
// gives null and no cover request.
Ref<Texture> BooksController::GetBookCoverByISBN(const std::string& isbn) {
    if (const auto found = m_BookDataByISBN.find(isbn);
        found != m_BookDataByISBN.end() && found->second.BookCover)
        return found->second.BookCover;
    if (m_OutstandingRequestsCovers.contains(isbn))
        return nullptr;
    if (const std::optional<BookModel> model = GetBookByISBN(isbn);
        model && model->availabilityPAIS)
        FetchBookCover(isbn);
    return nullptr;
}

// Returns null when the clip is not cached; a download that succeeds is passed to
// AudioBookExcerptManager, which is told to play it. A url given by the caller is used ahead of
// the book list's AUDIOBOOK path.
Ref<AudioClip> BooksController::GetAudioExcerptByISBN(const std::string& isbn,
                                                      const std::string& url) {
    if (const auto found = m_BookDataByISBN.find(isbn);
        found != m_BookDataByISBN.end() && found->second.AudioExcerpt)
        return found->second.AudioExcerpt;
    if (url.empty())
        FetchAudioURLFromMetadata(isbn);
    else
        FetchAudioClip(url, isbn);
    return nullptr;
}

std::string BooksController::GetPDFURLByISBN(const std::string& isbn) const {
    const std::optional<BookEntityModel> entry = GetBookEntityModelByISBN(isbn);
    return entry ? entry->PDF : std::string();
}

// Searches the lists in the order they were recorded, so the first holds if two lists have the
// same ISBN. The at() finds its key because StoreBookList and RecordFailedBookList write the map
// along with m_BookListOrder.
std::optional<BookEntityModel>
BooksController::GetBookEntityModelByISBN(const std::string& isbn) const {
    for (const std::string& key : m_BookListOrder) {
        const auto& list = m_IBookEntityModelByBookList.at(key);
        if (!list)
            continue;
        const auto found = std::ranges::find(*list, isbn, &BookEntityModel::ID);
        if (found != list->end())
            return *found;
    }
    return std::nullopt;
}

// A known key, even one recorded as failed, is not requested again, but OnBookListFetched is still
// called, so a caller who registers late is answered too.
void BooksController::RegisterBookList(const std::string& listKey) {
    if (!m_ISBNsByBookList.contains(listKey))
        FetchBookList(listKey);
    else
        OnBookListFetched(listKey);
}

// An absent key means pending, an empty optional means failed. A key that was not registered also
// reads as pending, so register it before waiting on this.
RetrievalResult BooksController::HasBookListBeenRetrieved(const std::string& listKey) const {
    if (listKey.empty())
        return RetrievalResult::Failed;
    const auto found = m_ISBNsByBookList.find(listKey);
    if (found == m_ISBNsByBookList.end())
        return RetrievalResult::Pending;
    return found->second ? RetrievalResult::Retrieved : RetrievalResult::Failed;
}

bool BooksController::IsUsableList(const std::string& listKey, std::string_view notFound) const {
    switch (HasBookListBeenRetrieved(listKey)) {
    case RetrievalResult::Retrieved:
        return true;
    case RetrievalResult::Failed:
        // An empty key reports Failed without a request having been made, so it falls through to
        // the general message.
        if (!listKey.empty()) {
            Log::Info("[BooksController] Book list retrival from server failed.");
            return false;
        }
        [[fallthrough]];
    case RetrievalResult::Pending:
        break;
    }
    Log::Info("[BooksController] could not find any {} for book list key", notFound);
    return false;
}

std::vector<std::string> BooksController::GetISBNsForBookList(const std::string& listKey) const {
    if (!IsUsableList(listKey, "ISBNs"))
        return {};
    return *m_ISBNsByBookList.at(listKey);
}

std::vector<BookEntityModel>
BooksController::GetBookEntityForBookList(const std::string& listKey) const {
    if (!IsUsableList(listKey, "books"))
        return {};
    return *m_IBookEntityModelByBookList.at(listKey);
}

// A list that is not usable gives English, so the caller still has a language to offer; a list
// that arrived with no books gives an empty result, as StoreBookList made no entry for it.
std::vector<std::string>
BooksController::GetLanguagesForBookList(const std::string& listKey) const {
    if (!IsUsableList(listKey, "languages"))
        return {std::string(DefaultLanguage)};
    const auto found = m_LanguagesByBookList.find(listKey);
    return found == m_LanguagesByBookList.end() ? std::vector<std::string>() : found->second;
}

// Either handler may be empty, to follow just books or just covers. Pass the same handlers to
// UnsubscribeToDownloadEvents.
void BooksController::SubscribeToDownloadEvents(const BookHandler& onBook,
                                                const BookHandler& onCover) {
    if (onBook)
        m_OnBookDownloaded.Add(onBook);
    if (onCover)
        m_OnBookCoverDownloaded.Add(onCover);
}

void BooksController::UnsubscribeToDownloadEvents(const BookHandler& onBook,
                                                  const BookHandler& onCover) {
    if (onBook)
        m_OnBookDownloaded.Remove(onBook);
    if (onCover)
        m_OnBookCoverDownloaded.Remove(onCover);
}

bool BooksController::HasCoverForISBN(const std::string& isbn) const {
    const auto found = m_BookDataByISBN.find(isbn);
    return found != m_BookDataByISBN.end() && found->second.BookCover;
}

bool BooksController::HasAudioClipForISBN(const std::string& isbn) const {
    const auto found = m_BookDataByISBN.find(isbn);
    return found != m_BookDataByISBN.end() && found->second.AudioExcerpt;
}

// Looks at PDFURL in the cached record, which FetchPDFCallback fills, and not at the PDF path in
// the book list that GetPDFURLByISBN reads.
bool BooksController::HasPDFURLForISBN(const std::string& isbn) const {
    const auto found = m_BookDataByISBN.find(isbn);
    return found != m_BookDataByISBN.end() && !found->second.PDFURL.empty();
}

// False also for a list that is pending or failed, so check HasBookListBeenRetrieved first. Covers
// are not counted.
bool BooksController::BookListHasOutstandingRequests(const std::string& listKey) const {
    const auto found = m_ISBNsByBookList.find(listKey);
    if (found == m_ISBNsByBookList.end() || !found->second)
        return false;
    return std::ranges::any_of(*found->second, [&](const std::string& isbn) {
        return m_OutstandingRequestsBooks.contains(isbn);
    });
}

// Sends no request of its own: the path comes from the stored book list and is joined to the
// server's address, so it has to pass IsSafeStoragePath first.
void BooksController::FetchPDFURLByISBN(const std::string& isbn) const {
    const std::string path = GetPDFURLByISBN(isbn);
    if (!IsSafeStoragePath(path)) {
        Log::Warning("[BooksController] Refused the PDF path '{}' of {}", path, isbn);
        return;
    }
    Core::VyxApplication::OpenURLInNewTab(R2UServerManager::AWSURL() + path);
}

void BooksController::FetchPDFCallback(const ServerRequest&, const ServerResponse& response) {
    const auto* reply = response->As<HttpServerResponse_Metadata_GetMetadata>();
    if (!reply) {
        Log::Warning("[BooksController] Fetch pdf url response {}", ErrorText(*response));
        return;
    }
    if (reply->Models.empty()) {
        Log::Warning(
            "[BooksController] Fetch pdf callback callback number of models returned was 0");
        return;
    }
    const auto found = std::ranges::find(reply->Models, m_PDFMetadataKey, &MetadataModel::metaKey);
    if (found == reply->Models.end())
        return;
    // The ISBN is what follows the first underscore: "pdf_978123" gives "978123". With no
    // underscore the ISBN is empty, but the document can still open.
    const size_t separator = found->itemName.find('_');
    const std::string isbn =
        separator == std::string::npos ? std::string() : found->itemName.substr(separator + 1);
    if (const auto record = m_BookDataByISBN.find(isbn); record != m_BookDataByISBN.end())
        record->second.PDFURL = found->value;
    if (!IsSafeStoragePath(found->value)) {
        Log::Warning("[BooksController] Refused the PDF path '{}' of {}", found->value, isbn);
        return;
    }
    Core::VyxApplication::OpenURLInNewTab(R2UServerManager::AWSURL() + found->value);
}

std::vector<std::string> BooksController::SplitBookListString(std::string_view text) {
    return Strings::Split(text, ',');
}

void BooksController::FetchBook(const std::string& isbn) {
    SendRequest<HttpServerRequest_Books_GetBookByISBN>({this, &BooksController::FetchBookCallback},
                                                       isbn);
    m_OutstandingRequestsBooks.insert(isbn);
}

void BooksController::FetchBookCallback(const ServerRequest&, const ServerResponse& response) {
    const auto* reply = response->As<HttpServerResponse_Books_GetBookByISBN>();
    if (!reply) {
        Log::Warning("[BooksController] Fetch book response {}", ErrorText(*response));
        return;
    }
    // The record is filed under the ISBN in the reply, so it is found again if the server writes
    // it as the caller did. On a second reply try_emplace keeps the existing record, with its
    // cover and clip.
    const std::string isbn = reply->Model.ISBN;
    m_BookDataByISBN.try_emplace(isbn, BookPodiumBook{.Model = reply->Model});
    m_OnBookDownloaded(isbn);
    m_OutstandingRequestsBooks.erase(isbn);
}

void BooksController::FetchBookCover(const std::string& isbn) {
    SendRequest<HttpServerRequest_Books_GetCoverByISBN>(
        {this, &BooksController::FetchCoverCallback}, isbn);
    m_OutstandingRequestsCovers.insert(isbn);
}

void BooksController::FetchCoverCallback(const ServerRequest&, const ServerResponse& response) {
    const auto* reply = response->As<HttpServerResponse_Books_GetCoverByISBN>();
    if (!reply) {
        Log::Warning("[BooksController] Fetch cover response {}", ErrorText(*response));
        return;
    }
    if (const auto record = m_BookDataByISBN.find(reply->ISBN); record != m_BookDataByISBN.end())
        record->second.BookCover = reply->CoverTexture;
    m_OnBookCoverDownloaded(reply->ISBN);
    m_OutstandingRequestsCovers.erase(reply->ISBN);
}

void BooksController::FetchAudioClip(const std::string& path, const std::string& isbn) {
    Log::Info("[AudioClip] Fetching audio from {} for {}", path, isbn);
    // The path may come from another player, so it must not climb out of the excerpts or add a
    // query of its own.
    if (!IsSafeStoragePath(path)) {
        Log::Warning("[BooksController] Refused the audio excerpt path '{}' of {}", path, isbn);
        return AudioBookExcerptManager::Instance()->FailAudioExcerpt(isbn);
    }
    SendRequest<HttpServerRequest_Books_GetAudioExcerpt>(
        {this, &BooksController::FetchAudioClipCallback}, path, isbn);
}

void BooksController::FetchAudioURLFromMetadata(const std::string& isbn) {
    if (const std::optional<BookEntityModel> entry = GetBookEntityModelByISBN(isbn))
        FetchAudioClip(entry->AUDIOBOOK, isbn);
}

void BooksController::FetchAudioClipCallback(const ServerRequest& request,
                                             const ServerResponse& response) {
    // Taken from the request, so the failure paths can tell the player which excerpt to give up
    // even when there is no usable reply. The cast holds as long as this callback is used for
    // audio excerpt requests alone.
    const std::string isbn =
        static_cast<const HttpServerRequest_Books_GetAudioExcerpt&>(*request).ISBN;
    const auto* reply = response->As<HttpServerResponse_Books_GetAudioExcerpt>();
    if (!reply) {
        Log::Warning("[BooksController] Fetch audio excerpt response {}", ErrorText(*response));
        return AudioBookExcerptManager::Instance()->FailAudioExcerpt(isbn);
    }
    if (!reply->AudioClip) {
        Log::Warning("[BooksController] Fetch audio excerpt returned null audioclip");
        return AudioBookExcerptManager::Instance()->FailAudioExcerpt(isbn);
    }
    StartRoutine(WaitForAudioClipToLoad_Routine(isbn, reply->AudioClip));
}

// The ISBN and clip are passed by value because the routine outlives the callback that starts it;
// references could dangle after the first co_await.
Routine BooksController::WaitForAudioClipToLoad_Routine(std::string isbn, Ref<AudioClip> clip) {
    Log::Info("[WaitForAudioClipToLoad_Routine] Started download!");
    clip->LoadAudioData();
    float budget = AudioClipLoadSeconds;
    // Checks the clip once a frame and takes the frame's time off the budget; at 0.02 seconds a
    // frame, one second of budget lasts 50 checks. LoadAudioData is repeated while the clip is not
    // ready. Loaded, Failed and running out of time each report the outcome to
    // AudioBookExcerptManager.
    while (budget > 0) {
        switch (clip->GetLoadState()) {
        case AudioClip::LoadState::Unloaded:
        case AudioClip::LoadState::Loading:
            co_await NextFrame();
            budget -= Time::Delta();
            clip->LoadAudioData();
            continue;
        case AudioClip::LoadState::Loaded:
            Log::Info("[Audio Excerpt] Downloaded clip:{} type: decompress on load",
                      clip->GetName());
            AudioBookExcerptManager::Instance()->PlayAudioExcerpt(isbn, clip);
            if (const auto record = m_BookDataByISBN.find(isbn); record != m_BookDataByISBN.end())
                record->second.AudioExcerpt = clip;
            co_return;
        case AudioClip::LoadState::Failed:
            AudioBookExcerptManager::Instance()->FailAudioExcerpt(isbn);
            co_return;
        }
    }
    Log::Warning("[Audio Excerpt] Loading timed out.");
    // A clip that never became ready must not leave the player waiting for ever.
    AudioBookExcerptManager::Instance()->FailAudioExcerpt(isbn);
}

void BooksController::FetchBookList(const std::string& listKey) {
    SendRequest<HttpServerRequest_Metadata_GetMetadata>(
        {this, &BooksController::FetchBookListCallback}, listKey);
}

void BooksController::FetchBookListCallback(const ServerRequest& request,
                                            const ServerResponse& response) {
    // A failed or empty reply names no list, so the failure is recorded under the key that was
    // asked for.
    const std::string& requestedKey =
        static_cast<const HttpServerRequest_Metadata_GetMetadata&>(*request).ItemName;
    const auto* reply = response->As<HttpServerResponse_Metadata_GetMetadata>();
    if (!reply) {
        Log::Warning("[BooksController] Fetch book list response {}", ErrorText(*response));
        return RecordFailedBookList(requestedKey);
    }
    if (reply->Models.empty()) {
        Log::Warning("[BooksController] Fetch book list callback number of models returned was 0");
        return RecordFailedBookList(requestedKey);
    }
    const MetadataModel& item = reply->Models.front();
    // Two registrations before the first reply send two requests; the second reply stops here, so
    // the key is not put in m_BookListOrder twice.
    if (m_ISBNsByBookList.contains(item.metaKey))
        return;
    // An unreadable list would otherwise stay on its way for the rest of the run.
    if (!StoreBookList(item.metaKey, item.value))
        return RecordFailedBookList(item.metaKey);
    OnBookListFetched(item.metaKey);
}

bool BooksController::StoreBookList(const std::string& listKey, const std::string& document) {
    // Parsing finishes before any member is touched, so an unreadable list leaves no partial data
    // behind.
    std::vector<BookEntityModel> entries;
    try {
        entries = ParseBookList(document);
    } catch (const std::exception& error) {
        Log::Warning("[BooksController] Book list '{}' could not be read: {}", listKey,
                     error.what());
        return false;
    }
    std::vector<std::string> isbns;
    for (const BookEntityModel& entry : entries) {
        isbns.push_back(entry.ID);
        AppendIfNew(m_AllLanguages, entry.LANGUAGE);
        AppendIfNew(m_LanguagesByBookList[listKey], entry.LANGUAGE);
    }
    // The entries are moved once the loop has read them. Both maps and the order get the key
    // together, which GetBookEntityModelByISBN and the list getters depend on.
    m_IBookEntityModelByBookList[listKey] = std::move(entries);
    m_ISBNsByBookList[listKey] = std::move(isbns);
    m_BookListOrder.push_back(listKey);
    return true;
}

// An existing entry is kept, so a late failure cannot wipe a list that has arrived. The recorded
// failure turns the list from pending to failed and stops RegisterBookList from asking again.
void BooksController::RecordFailedBookList(const std::string& listKey) {
    if (m_ISBNsByBookList.contains(listKey))
        return;
    m_ISBNsByBookList[listKey] = std::nullopt;
    m_IBookEntityModelByBookList[listKey] = std::nullopt;
    m_BookListOrder.push_back(listKey);
}

}
