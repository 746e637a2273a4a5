#pragma once

#include "backend/models/content_models.h"
#include "backend/requests/server_callback.h"
#include "core/singletons/component_singleton.h"

#include <set>

namespace Engine {
class AudioClip;
class Texture;
}

namespace Hub {

using Backend::BookEntityModel;
using Backend::BookModel;

/// What the game holds of one book. The cache fills the model, the cover and the clip; the podium
/// screens make their own copies and add the two paths from the book's list entry.
struct BookPodiumBook {
    BookModel Model;
    Ref<Texture> BookCover;
    Ref<AudioClip> AudioExcerpt;
    std::string AudioExcerptURL;
    std::string PDFURL;
};

/// How far a book list has come.
enum class RetrievalResult { Retrieved = 0, Pending = 1, Failed = 2 };

/// The game's store of books: their records, covers and audio excerpts, and the book lists that the
/// podiums, the book box, the adverts and the excerpt player show. A getter answers at once from
/// what is held, or gives nothing and starts the fetch; the events tell when more has come. Nothing
/// is ever forgotten during a run.
class BooksController : public Core::ComponentSingletonPersistent<BooksController> {
public:
    using BookHandler = Action<const std::string&>;

    /// Raised once a list has been read, and by `RegisterBookList` for a list already known.
    [[clang::no_destroy]] static inline constinit Event<const std::string&> OnBookListFetched;

    /// None until the record has come.
    std::optional<BookModel> GetBookByISBN(const std::string& isbn);
    /// None until the cover has come, and for ever for a book whose record says it has none.
    Ref<Texture> GetBookCoverByISBN(const std::string& isbn);
    /// Without a path the book's list entry gives it. Each call without a held clip asks again;
    /// the excerpt player hears how it went.
    Ref<AudioClip> GetAudioExcerptByISBN(const std::string& isbn, const std::string& url);
    /// Empty when the book is in no list that has come.
    std::string GetPDFURLByISBN(const std::string& isbn) const;
    /// The first entry for the book, in the lists in the order they came.
    std::optional<BookEntityModel> GetBookEntityModelByISBN(const std::string& isbn) const;

    /// Fetches a list that is not yet known; for one that is, raises `OnBookListFetched` at once.
    void RegisterBookList(const std::string& listKey);
    RetrievalResult HasBookListBeenRetrieved(const std::string& listKey) const;
    std::vector<std::string> GetISBNsForBookList(const std::string& listKey) const;
    std::vector<BookEntityModel> GetBookEntityForBookList(const std::string& listKey) const;
    /// In the order they first appear; just "English" for a list that is not known.
    std::vector<std::string> GetLanguagesForBookList(const std::string& listKey) const;
    const std::vector<std::string>& AllLanguages() const { return m_AllLanguages; }

    /// Either handler may be empty.
    void SubscribeToDownloadEvents(const BookHandler& onBook, const BookHandler& onCover);
    void UnsubscribeToDownloadEvents(const BookHandler& onBook, const BookHandler& onCover);

    bool HasCoverForISBN(const std::string& isbn) const;
    bool HasAudioClipForISBN(const std::string& isbn) const;
    bool HasPDFURLForISBN(const std::string& isbn) const;
    /// Whether a record of the list's books is still on its way.
    bool BookListHasOutstandingRequests(const std::string& listKey) const;

    /// Opens the book's PDF excerpt in the browser.
    void FetchPDFURLByISBN(const std::string& isbn) const;
    /// Reads a reply that lists PDF excerpts, and opens the first.
    void FetchPDFCallback(const Backend::ServerRequest& request,
                          const Backend::ServerResponse& response);

    static std::vector<std::string> SplitBookListString(std::string_view text);

    static constexpr std::string_view m_AudioExcerptMetadataKey = "AudioExcerpt";
    static constexpr std::string_view m_PDFMetadataKey = "PDFExcerpt";
    /// How long a downloaded clip may take to become ready to play.
    static constexpr float AudioClipLoadSeconds = 5;

private:
    void FetchBook(const std::string& isbn);
    void FetchBookCallback(const Backend::ServerRequest& request,
                           const Backend::ServerResponse& response);
    void FetchBookCover(const std::string& isbn);
    void FetchCoverCallback(const Backend::ServerRequest& request,
                            const Backend::ServerResponse& response);
    void FetchAudioClip(const std::string& path, const std::string& isbn);
    void FetchAudioURLFromMetadata(const std::string& isbn);
    void FetchAudioClipCallback(const Backend::ServerRequest& request,
                                const Backend::ServerResponse& response);
    Routine WaitForAudioClipToLoad_Routine(std::string isbn, Ref<AudioClip> clip);
    void FetchBookList(const std::string& listKey);
    void FetchBookListCallback(const Backend::ServerRequest& request,
                               const Backend::ServerResponse& response);
    /// False when the document is not a book list; then nothing is stored.
    bool StoreBookList(const std::string& listKey, const std::string& document);
    void RecordFailedBookList(const std::string& listKey);
    /// Whether the list is known and came with books; logs why not.
    bool IsUsableList(const std::string& listKey, std::string_view notFound) const;

    std::vector<std::string> m_AllLanguages;
    /// A key without a list marks a fetch that failed.
    std::map<std::string, std::optional<std::vector<std::string>>> m_ISBNsByBookList;
    std::map<std::string, std::optional<std::vector<BookEntityModel>>> m_IBookEntityModelByBookList;
    /// The keys of `m_IBookEntityModelByBookList` in the order the lists came.
    std::vector<std::string> m_BookListOrder;
    std::map<std::string, std::vector<std::string>> m_LanguagesByBookList;
    std::map<std::string, BookPodiumBook> m_BookDataByISBN;
    Event<const std::string&> m_OnBookDownloaded;
    Event<const std::string&> m_OnBookCoverDownloaded;
    std::set<std::string> m_OutstandingRequestsBooks;
    std::set<std::string> m_OutstandingRequestsCovers;

    LUM_TYPE(BooksController)
};

}
