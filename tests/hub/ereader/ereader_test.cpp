/*
 * Checks how a book's JSON becomes an Ebook and how the reader screen shows it, page by page. The
 * fixture signs a player in, and OpenWith opens the screen, validates a generated book and hands
 * it over, then waits for the page to appear. The tests then turn or jump pages and compare the
 * page index, which counts from zero, with the words on the screen. Progress is kept by book ID,
 * which is why opening the same book again finds the earlier page.
 */
#include "engine/runtime/application.h"
#include "hub/ereader/ereader_screen.h"
#include "support/signed_in_test.h"

using namespace Hub;

namespace {

TEST(Ebook, TheIdIsTheBareFileName) {
    EXPECT_EQ(Ebook::BookIDFromURL("ebooks/shelf/small-stars.json"), "small-stars");
    EXPECT_EQ(Ebook::BookIDFromURL("small-stars"), "small-stars");
    // Only what follows the last slash counts, and only the last extension goes: the dot in "a.b"
    // cuts nothing and "c.d" keeps its own.
    EXPECT_EQ(Ebook::BookIDFromURL("a.b/c.d.json"), "c.d");
}

TEST(Ebook, OnlyABookWithPagesIsValid) {
    const std::pair<std::string, bool> files[] = {
        {"", false},
        {"not json", false},
        {R"({"Title": "Empty", "PageTexts": []})", false},
        {R"({"Title": "Two", "Author": "Ada", "PageTexts": ["One", "Two"]})", true},
    };
    for (const auto& [json, valid] : files) {
        Ebook book(json, "ebooks/x.json");
        EXPECT_EQ(book.ValidateEBook(), valid) << json;
        // A rejected book is expected to have no ID, although its URL alone would give "x".
        EXPECT_EQ(book.BookID(), valid ? "x" : "");
    }
}

class Reader : public SignedInTest {
protected:
    explicit Reader(Services::LocalServicesOptions options = {}) : SignedInTest(options) {
        StartGame();
        PlayAs("bluefox1");
    }

    static Ref<vyxEventUI_ScreenObject> Asset() {
        return Assets::Load<vyxEventUI_ScreenObject>("hub/ereader/screen");
    }

    // Every book made here comes from "ebooks/five.json", so its ID is "five" whatever the number
    // of pages. A second call in one test therefore reopens the same book with its saved progress.
    Ref<Play_EReader_UIScreen> OpenWith(int pages) {
        Asset()->Open();
        Play();
        std::string texts;
        for (int page = 1; page <= pages; ++page)
            texts += fmt::format("{}\"Words of page {}\"", page > 1 ? ", " : "", page);
        auto book = std::make_shared<Ebook>(
            fmt::format(R"({{"Title": "Five", "Author": "Ada", "PageTexts": [{}]}})", texts),
            "ebooks/five.json");
        book->ValidateEBook();
        const auto screen = Asset()->GetAttachedScript<Play_EReader_UIScreen>();
        screen->OnBookPostRead(book);
        // Long enough for the fade to end, since a page turn during it is dropped.
        Play(1.2);
        return screen;
    }

    static bool Shows(std::string_view words) {
        for (const Ref<Text>& text : FindComponents<Text>())
            if (text->GetPlainText() == words)
                return true;
        return false;
    }
};

TEST_F(Reader, APhoneOpensANewReaderOnOneTallPage) {
    Application::SetPlatform(PlatformKind::Android);
    const auto screen = OpenWith(5);
    EXPECT_FALSE(screen->GetSavedProgress().m_IsUsingHorizontalOrientation);
    EXPECT_TRUE(Shows("Words of page 1"));
    EXPECT_FALSE(Shows("Words of page 2"));
}

// A wide screen opens a new reader on two facing pages.
TEST_F(Reader, ASpreadOfFivePagesEndsWithOnePageAlone) {
    auto screen = OpenWith(5);
    ASSERT_TRUE(screen->GetSavedProgress().m_IsUsingHorizontalOrientation);
    EXPECT_TRUE(Shows("Words of page 2"));
    screen->NextPage();
    // This call comes in the same frame as the one before, so the index goes from 0 to 2 and not
    // to 4.
    screen->NextPage();
    Play(1.2);
    EXPECT_EQ(screen->GetActivePageIndex(), 2) << "a turn during the fade is ignored";
    screen->NextPage();
    Play(1.2);
    // Spreads begin at 0, 2 and 4; the last holds index 4, labelled page 5, and nothing beside it.
    EXPECT_EQ(screen->GetActivePageIndex(), 4);
    EXPECT_TRUE(Shows("Page 5"));
    EXPECT_FALSE(Shows("Page 6"));
    EXPECT_FALSE(Shows("You finished it!"));
    screen->NextPage();
    Play();
    EXPECT_TRUE(Shows("You finished it!"));
    EXPECT_TRUE(screen->GetSavedProgress().m_HasFinishedBook);
}

TEST_F(Reader, AReopenedBookOffersItsPageAndTypedNumbersAreClamped) {
    // On one page at a time, so that the page typed is the page shown.
    Application::SetPlatform(PlatformKind::Android);
    auto screen = OpenWith(5);
    // Typed numbers count from one, so "4" leads to index 3.
    screen->GotoPageButton("4");
    Play(1.2);
    EXPECT_EQ(screen->GetActivePageIndex(), 3);
    screen->BackToBrowser();
    screen = OpenWith(5);
    EXPECT_TRUE(Shows("Welcome back!"));
    EXPECT_EQ(screen->GetActivePageIndex(), 3);
    EXPECT_EQ(screen->ClampedPageNumber("0"), 1);
    EXPECT_EQ(screen->ClampedPageNumber("77"), 5);
    EXPECT_EQ(screen->ClampedPageNumber("three"), std::nullopt);
    screen->StartOverButton();
    Play(1.2);
    EXPECT_EQ(screen->GetActivePageIndex(), 0);
}

TEST_F(Reader, ASavedPagePastTheEndOpensTheLastPage) {
    // The saved index must be in place before the book opens. With three pages, 40 is brought down
    // to index 2.
    vyxPrefs::Set(Play_EReader_UIScreen::ProgressKey,
                  std::string(R"({"m_BookIDs": ["five"], "m_LastPageIndexs": [40]})"));
    const auto screen = OpenWith(3);
    EXPECT_EQ(screen->GetActivePageIndex(), 2);
}

}

namespace {

class ReaderWithoutList : public Reader {
protected:
    // The seeded metadata holds a version and no list of books, so the fetch has nothing to show.
    ReaderWithoutList()
        : Reader(WithSeed("metadata.yaml", "GameVersions: {standaloneVersion: 1.0.0}\n")) {}
};

TEST_F(ReaderWithoutList, AListWithoutRecordsShowsTheErrorAndNoBooks) {
    Asset()->Open();
    Play(1);
    EXPECT_TRUE(Shows("The books could not be fetched. Please try again later."));
    EXPECT_TRUE(FindComponents<Play_EReader_BookPost>().empty());
}

}
