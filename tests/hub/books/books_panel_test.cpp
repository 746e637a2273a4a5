/*
 * Opens the books page on seeded lists and checks its cards, its spinner, its message for no books
 * and the language filter. A helper sets the static list of keys, registers them, rebuilds the
 * page and runs until it reports that it is initialised. The language is switched through static
 * calls on the podium screen, and the switch shows up in which of the page's cards are active.
 */
#include "engine/ui/widgets/button.h"
#include "hub/books/books_controller.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/books/screens/book_card.h"
#include "hub/books/screens/podium_screen.h"
#include "support/signed_in_test.h"

using namespace Hub;

namespace {

// BookList_Later asks for a far higher version than the running build and BookList_Broken has no
// BOOKS, so one list is read but gives no cards and the other fails outright.
constexpr std::string_view PanelLists = R"(
BookList_Twice:
  BOOKS: [{ID: "9780000001016"}, {ID: "9780000001191", LANGUAGE: Español}]
BookList_Later:
  BOOKS: [{ID: "9780000001221", MIN_VERSION: "99.0.0"}]
BookList_Broken: {SHELF: []}
BookPodiumInfo: {Podiums: []}
)";

constexpr std::string_view Page = R"(
name: Books
components:
  Hub.BookPodium_Books: {bookDisplayParent: ./Cards, bookDisplayTemplate: hub/books/podium/book_card, m_LoadingSpinner: ./Spinner, m_ErrorMessage: ./No Books, m_ErrorMessageCloseButton: ./No Books/OK}
children:
  - {name: Cards}
  - {name: Spinner}
  - {name: No Books, active: false, children: [{name: OK, components: {Button: {}}}]}
)";

class BooksPage : public SignedInTest {
protected:
    BooksPage() : SignedInTest(WithSeed("metadata.yaml", PanelLists)) {
        StartGame();
        PlayAsGuest();
        m_Page = Spawn(Page)->GetComponent<BookPodium_Books>();
    }

    /// Opens the page on these lists, as a podium does, and waits until it has its books.
    void Show(std::vector<std::string> keys) {
        BookPodium_Books::CurrentBookLists = keys;
        for (const std::string& key : keys)
            BooksController::Instance()->RegisterBookList(key);
        m_Page->ReinitialiseUI();
        // Requests are finished on each pass so that the replies the page waits for can arrive
        // while the frames run.
        EXPECT_TRUE(RunUntil([&] {
            FinishRequests();
            return m_Page->IsInitialised();
        }));
        Play();
    }

    bool Shows(const std::string& part) const {
        return m_Page->GetObject()->FindChild(part)->IsActive();
    }

    Ref<BookPodium_Books> m_Page;
};

TEST_F(BooksPage, TwoListsWithOneBookShowItTwiceInItsOwnLanguage) {
    Show({"BookList_Twice", "BookList_Twice"});
    const auto cards = m_Page->Cards();
    ASSERT_EQ(cards.size(), 4u);
    const auto shown = [&] {
        std::vector<bool> active;
        for (const auto& card : cards)
            active.push_back(card->GetObject()->IsActive());
        return active;
    };
    EXPECT_EQ(cards[0]->Model().title, "The Lighthouse Cipher");
    // Cards are grouped by language: in plain list order card 2 would be the first book again, but
    // here cards 0 and 1 are English and 2 and 3 Spanish.
    EXPECT_EQ(cards[2]->Model().title, "El huevo del desván");
    EXPECT_EQ(shown(), (std::vector{true, true, false, false}));
    EXPECT_FALSE(Shows("Spinner"));
    EXPECT_FALSE(Shows("No Books"));

    EXPECT_EQ(Play_BookPodium_UIScreen::CurrentLanguages(),
              (std::vector<std::string>{"English", "Español"}));
    Play_BookPodium_UIScreen::SetCurrentLanguage("Español");
    EXPECT_EQ(shown(), (std::vector{false, false, true, true}));
    // A language that the lists do not have is ignored and the current one stays.
    Play_BookPodium_UIScreen::SetCurrentLanguage("Klingon");
    EXPECT_EQ(Play_BookPodium_UIScreen::CurrentLanguage(), "Español");
}

TEST_F(BooksPage, ListsThatFailedSayThereAreNoBooksAndAreClosedOnce) {
    int closes = 0;
    m_Page->onBookLoadErrorClose.Add(Forever, [&] { ++closes; });
    Show({"BookList_Broken", "BookList_Missing"});
    EXPECT_TRUE(m_Page->Cards().empty());
    EXPECT_TRUE(Shows("No Books"));
    // The page is refreshed while its message is up; one click must still raise the close event
    // once, not once per refresh.
    m_Page->RefreshBookList();
    const Ref<Button> ok = m_Page->GetObject()->FindChild("No Books/OK")->GetComponent<Button>();
    ok->Click();
    RunFor(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Shows("No Books"));
}

TEST_F(BooksPage, ListsOfBooksAllForALaterBuildSayThereAreNoBooks) {
    Show({"BookList_Later"});
    EXPECT_TRUE(m_Page->Cards().empty());
    EXPECT_TRUE(Shows("No Books"));
}

}
