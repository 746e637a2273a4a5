/*
 * Checks the cache of book lists, books and covers, and the rule for which storage paths may be
 * fetched. The cache tests seed their own metadata, sign in as a guest and record the key of each
 * list event in one vector. A first call to a getter or a registration starts the request, Play
 * lets the replies arrive, and a later call reads what came.
 */
#include "engine/audio/audio_clip.h"
#include "hub/books/books_controller.h"
#include "hub/books/storage_paths.h"
#include "support/signed_in_test.h"

using namespace Hub;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr std::string_view Lists = R"(
BookList_Tidy:
  BOOKS:
    - {ID: " 978-0-00-000101-6 ", AUDIOBOOK: audio/lighthouse-cipher.mp3, PDF: excerpts/lighthouse-cipher.pdf}
    - {ID: "9780000001191", LANGUAGE: Español, MIN_VERSION: "2.1"}
    - {ID: "9780000001030", LANGUAGE: ""}
BookList_NoBooks: {SHELF: []}
BookList_NoId:
  BOOKS: [{LANGUAGE: English}]
BookPodiumInfo: {Podiums: []}
)";

class BookCache : public SignedInTest {
protected:
    // The seed goes to the base class, so the lists are in place before StartGame runs.
    BookCache() : SignedInTest(WithSeed("metadata.yaml", Lists)) {
        StartGame();
        PlayAsGuest();
        BooksController::OnBookListFetched.Add(
            this, [this](const std::string& key) { m_Fetched.push_back(key); });
    }

    Ref<BooksController> Books() { return BooksController::Instance(); }

    std::vector<std::string> m_Fetched;
};

TEST_F(BookCache, AListIsReadOnceInItsOrderWithTidiedIdsAndLanguages) {
    // Two registrations before the reply must share one read, which is why a single event is
    // expected below.
    Books()->RegisterBookList("BookList_Tidy");
    Books()->RegisterBookList("BookList_Tidy");
    EXPECT_EQ(Books()->HasBookListBeenRetrieved("BookList_Tidy"), RetrievalResult::Pending);
    Play();

    EXPECT_THAT(m_Fetched, ElementsAre("BookList_Tidy"));
    EXPECT_EQ(Books()->HasBookListBeenRetrieved("BookList_Tidy"), RetrievalResult::Retrieved);
    // Spaces and hyphens are stripped from the ID: " 978-0-00-000101-6 " becomes 9780000001016.
    // That first book names no language and counts as English.
    EXPECT_THAT(Books()->GetISBNsForBookList("BookList_Tidy"),
                ElementsAre("9780000001016", "9780000001191", "9780000001030"));
    EXPECT_THAT(Books()->GetLanguagesForBookList("BookList_Tidy"),
                ElementsAre("English", "Español"));
    EXPECT_EQ(Books()->GetBookEntityModelByISBN("9780000001191")->MIN_VERSION, "2.1");
    EXPECT_EQ(Books()->GetPDFURLByISBN("9780000001016"), "excerpts/lighthouse-cipher.pdf");
    EXPECT_EQ(Books()->GetPDFURLByISBN("9780000009999"), "");

    // A list already held is answered inside the call, so the second event is there without
    // another Play.
    Books()->RegisterBookList("BookList_Tidy");
    EXPECT_THAT(m_Fetched, ElementsAre("BookList_Tidy", "BookList_Tidy"));
}

TEST_F(BookCache, MissingAndUnreadableListsFailAndAnswerAtOnceFromThenOn) {
    for (const std::string key : {"BookList_Nowhere", "BookList_NoBooks", "BookList_NoId"}) {
        SCOPED_TRACE(key);
        Books()->RegisterBookList(key);
        Play();
        EXPECT_EQ(Books()->HasBookListBeenRetrieved(key), RetrievalResult::Failed);
        // The first failure raises no event. Registering the key again does, and within the call,
        // since by then the outcome is known.
        EXPECT_THAT(m_Fetched, IsEmpty());
        Books()->RegisterBookList(key);
        EXPECT_THAT(m_Fetched, ElementsAre(key));
        EXPECT_THAT(Books()->GetISBNsForBookList(key), IsEmpty());
        EXPECT_THAT(Books()->GetLanguagesForBookList(key), ElementsAre("English"));
        m_Fetched.clear();
    }
    EXPECT_EQ(Books()->HasBookListBeenRetrieved(""), RetrievalResult::Failed);
}

TEST_F(BookCache, ABookComesWithItsCoverOnlyWhenItHasOne) {
    std::vector<std::string> books, covers;
    Books()->SubscribeToDownloadEvents(
        {this, [&](const std::string& isbn) { books.push_back(isbn); }},
        {this, [&](const std::string& isbn) { covers.push_back(isbn); }});
    // The second has no cover.
    for (const std::string isbn : {"9780000001016", "9780000001214"}) {
        EXPECT_FALSE(Books()->GetBookByISBN(isbn));
        EXPECT_FALSE(Books()->GetBookCoverByISBN(isbn));
    }
    Play();
    EXPECT_THAT(books, UnorderedElementsAre("9780000001016", "9780000001214"));
    EXPECT_EQ(Books()->GetBookByISBN("9780000001016")->title, "The Lighthouse Cipher");

    // A cover asked for before its book's record had come is still absent, so it is asked for
    // again here and arrives in the second Play.
    EXPECT_FALSE(Books()->GetBookCoverByISBN("9780000001016"));
    EXPECT_FALSE(Books()->GetBookCoverByISBN("9780000001214"));
    Play();
    EXPECT_THAT(covers, ElementsAre("9780000001016"));
    EXPECT_TRUE(Books()->HasCoverForISBN("9780000001016"));
    EXPECT_FALSE(Books()->GetBookCoverByISBN("9780000001214"));
}

TEST(StoragePaths, OnlyPlainPathsUnderTheStorageBaseAreFetched) {
    // Dots inside a name are allowed, while a parent step is refused whether written plainly,
    // percent-encoded in either case or with backslashes. A query or fragment mark is refused too,
    // as is a question mark encoded as %3F.
    for (const auto& [path, safe] : {std::pair("audio/lighthouse-cipher.mp3", true),
                                     {"audio/two..dots.mp3", true},
                                     {"", false},
                                     {"../secrets.db", false},
                                     {"audio/../../x", false},
                                     {"audio/%2e%2E/x", false},
                                     {"audio\\..\\x", false},
                                     {"audio/a.mp3?x=1", false},
                                     {"audio/a.mp3#top", false},
                                     {"audio/a.mp3%3Fx", false}}) {
        EXPECT_EQ(IsSafeStoragePath(path), safe) << path;
    }
}

}
