/*
 * Checks the summer reading feature in two layers. The report figures, trophy window, circle keys
 * and paging are plain functions, called with literal values and no running game. The screens are
 * driven through fixtures that sign a player in, open the shipped screen assets, call the handlers
 * behind the buttons and let the game play on before looking at texts, trophies, tokens and
 * reports. Leaderboard rows get a lighter fixture that creates one row from its template with
 * nobody signed in.
 */
#include "hub/summer_reading/check_in_screen.h"
#include "hub/summer_reading/leaderboards_screen.h"
#include "hub/summer_reading/reading_report.h"
#include "support/engine_test.h"

using namespace Hub;
using testing::ElementsAre;

namespace {

// Takes the dates oldest first, as they read naturally in a test, and hands them over reversed.
// Every record carries 10 minutes, so expected minutes are ten times the number of check-ins that
// count.
std::vector<SRCCheckinReportData> CheckIns(std::vector<std::string> dates) {
    std::vector<SRCCheckinReportData> records;
    // The server lists the newest first.
    for (auto date = dates.rbegin(); date != dates.rend(); ++date)
        records.push_back({.minutesRead = 10, .checkinDate = *date});
    return records;
}

// Indexes into the per-month figures, which start at April and have six entries, so September is
// the last month and October falls outside.
constexpr int April = 0, May = 1, June = 2, July = 3;

TEST(ReadingReport, AnEmptySummerCountsNothing) {
    const ReadingReportFigures figures = ReadingReportFigures::From({});
    EXPECT_EQ(figures.bestStreak + figures.totalCheckIns + figures.totalBooks, 0);
    EXPECT_THAT(figures.longestStreak, ElementsAre(0, 0, 0, 0, 0, 0));
}

// The times of day differ on purpose: 2 July 09:00 to 3 July 18:00 is 33 hours, yet the run goes
// on, because calendar days count and not spans of 24 hours.
TEST(ReadingReport, ARunOfDaysGivesAStreakAndABookEverySecondDay) {
    const auto figures =
        ReadingReportFigures::From(CheckIns({"2026-07-01T09:00:00", "2026-07-02T09:00:00",
                                             "2026-07-03T18:00:00", "2026-07-04T08:00:00"}));
    EXPECT_EQ(figures.longestStreak[July], 4);
    EXPECT_EQ(figures.checkIns[July], 4);
    // Four days in a row give 4 / 2 = 2 books.
    EXPECT_EQ(figures.books[July], 2);
    EXPECT_EQ(figures.minutes[July], 40);
    EXPECT_EQ(figures.bestStreak, 4);
}

TEST(ReadingReport, AGapOfTwoDaysStartsAgainAndARunCrossesTheMonth) {
    // Each check-in on its own is a streak of one day, in its month and in the summer.
    const auto apart = ReadingReportFigures::From(
        CheckIns({"2026-05-03T10:00:00", "2026-06-10T10:00:00", "2026-06-12T10:00:00"}));
    EXPECT_EQ(apart.longestStreak[May], 1);
    // 10 and 12 June leave the 11th out, so the second check-in starts a new streak of one instead
    // of making two.
    EXPECT_EQ(apart.longestStreak[June], 1);
    EXPECT_EQ(apart.bestStreak, 1);
    EXPECT_EQ(apart.checkIns[May] + apart.checkIns[June], 3);
    // Three check-ins earn no book here: a book needs a second day in a row, not just a second
    // check-in.
    EXPECT_EQ(apart.totalBooks, 0);

    const auto across =
        ReadingReportFigures::From(CheckIns({"2026-06-30T10:00:00", "2026-07-01T10:00:00"}));
    // A month's longest streak counts only the days inside that month, so the run of two splits
    // into 1 and 1, while bestStreak looks across the border and gives 2.
    EXPECT_EQ(across.longestStreak[June], 1);
    EXPECT_EQ(across.longestStreak[July], 1);
    EXPECT_EQ(across.bestStreak, 2);
    // The book belongs to the month of the day that completes the pair, here 1 July.
    EXPECT_EQ(across.books[July], 1);
    EXPECT_EQ(across.totalBooks, 1);
}

// Only 1 April counts out of four records. The unreadable date is passed over without stopping the
// count, and the minutes of the skipped records are left out too, hence 10 and not 40.
TEST(ReadingReport, OutsideTheSummerAndUnreadableDatesCountNowhere) {
    const auto figures = ReadingReportFigures::From(CheckIns(
        {"2026-03-31T10:00:00", "2026-04-01T10:00:00", "not a date", "2026-10-02T10:00:00"}));
    EXPECT_EQ(figures.totalCheckIns, 1);
    EXPECT_EQ(figures.checkIns[April], 1);
    EXPECT_EQ(figures.totalMinutes, 10);
}

// The start is inclusive, from midnight on 27 April, and the end is exclusive: 3 September
// 23:59:58 is still inside and one second later is not. The year plays no part, as July 2027
// counts as well.
TEST(CheckIn, TrophiesCountOnlyInsideTheSummerWindow) {
    const std::pair<DateTime, bool> moments[] = {
        {DateTime(2026, 4, 26, 23, 59, 59), false},
        {DateTime(2026, 4, 27, 0, 0, 0), true},
        {DateTime(2026, 9, 3, 23, 59, 58), true},
        {DateTime(2026, 9, 3, 23, 59, 59), false},
        {DateTime(2026, 1, 10), false},
        {DateTime(2027, 7, 1), true},
    };
    for (const auto& [moment, inside] : moments)
        EXPECT_EQ(Play_SummerReadingCheckIn::IsInTrophyWindow(moment), inside) << moment.ToString();
}

// A key is a number, an underscore and a percent-encoded name. Only the first underscore
// separates, so "7_Tea_and_Tales" keeps the other two in its name. Without a number, or with
// anything but digits before the underscore, the key is refused.
TEST(Leaderboards, CircleKeysGiveTheIdAndTheName) {
    const std::tuple<std::string, bool, int64_t, std::string> keys[] = {
        {"12_Book%20Worms", true, 12, "Book Worms"},
        {"7_Tea_and_Tales", true, 7, "Tea_and_Tales"},
        {"_Nameless", false, 0, ""},
        {"Book%20Worms", false, 0, ""},
        {"12a_Oops", false, 0, ""},
    };
    for (const auto& [key, readable, id, name] : keys) {
        // Declared inside the loop so that a value left by the key before can't make this one
        // pass.
        int64_t readId = 0;
        std::string readName;
        EXPECT_EQ(Play_SummerReadingLeaderboards::ReadCircleKey(key, readId, readName), readable)
            << key;
        if (readable) {
            EXPECT_EQ(readId, id);
            EXPECT_EQ(readName, name);
        }
    }
}

TEST(Rewards, PagesHoldTwentyRewards) {
    EXPECT_EQ(RewardPaging::PageCountFor(0), 0);
    EXPECT_EQ(RewardPaging::PageCountFor(20), 1);
    EXPECT_EQ(RewardPaging::PageCountFor(25), 2);
    // Pages count from zero, so page 1 holds the rows from 20 on, and row 19 is the last of page
    // 0. With two pages, page 1 has one before it and none after.
    RewardPaging paging{.page = 1, .pageCount = 2};
    EXPECT_FALSE(paging.IsRowShown(19));
    EXPECT_TRUE(paging.IsRowShown(20));
    EXPECT_TRUE(paging.IsRowShown(24));
    EXPECT_TRUE(paging.HasPrevious());
    EXPECT_FALSE(paging.HasNext());
}

}

#include "engine/ui/widgets/input_field.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"

namespace {

class CheckInScreen : public SignedInTest {
protected:
    CheckInScreen() {
        // Set before the game starts, and on a day inside the trophy window, since the trophy
        // checks below would otherwise find nothing counted.
        Time::SetUtcNow(DateTime(2026, 6, 15, 10, 0, 0, DateTime::Kind::Utc));
        StartGame();
        PlayAs("bluefox1");
    }

    static Ref<vyxEventUI_ScreenObject> Asset(const char* name) {
        return Assets::Load<vyxEventUI_ScreenObject>(fmt::format("hub/summer_reading/{}", name));
    }

    // The script is asked for only after the game has played on, when the opened screen stands.
    // Opening and asking go through separate loads of the asset, which must therefore give the
    // same object.
    Ref<Play_SummerReadingCheckIn> Open() {
        Asset("check_in")->Open();
        Play();
        return Asset("check_in")->GetAttachedScript<Play_SummerReadingCheckIn>();
    }

    // Matches a part of a text, so callers can pass just the telling words of a longer sentence.
    static bool Shows(std::string_view words) {
        for (const Ref<Text>& text : FindComponents<Text>())
            if (text->GetPlainText().find(words) != std::string::npos)
                return true;
        return false;
    }

    static void Type(const std::string& title) {
        for (const Ref<InputField>& field : FindComponents<InputField>())
            if (field->GetObject()->GetName() == "Book Title")
                field->SetText(title);
    }
};

// The first press only brings up the question about the name: no profile exists until it is
// answered. Accepting then carries the check-in through, with its trophy and its report, and the
// leaderboards open by themselves.
TEST_F(CheckInScreen, AFirstCheckInAsksForConsentAndThenCountsForTrophiesAndBoards) {
    const auto screen = Open();
    Type("The Egg in the Attic");
    screen->CheckInButton();
    Play();
    EXPECT_TRUE(Shows("Would you like your name"));
    EXPECT_FALSE(SummerReadingManager::GetMySRCProfile());
    screen->OnLeaderboardAccept();
    Play(2);
    const SummerReadingManager::Profile& profile = SummerReadingManager::GetMySRCProfile();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->showInLeaderboards);
    EXPECT_EQ(profile->currentStreak, 1);
    EXPECT_EQ(profile->currentBookTitle, "The Egg in the Attic");
    EXPECT_EQ(TrophyCount("VLMP_CHECK_FIRST"), 1);
    EXPECT_EQ(CountReports("Check-in Complete"), 1);
    EXPECT_TRUE(Asset("leaderboards")->IsOpen());
    EXPECT_TRUE(Shows("left"));
}

TEST_F(CheckInScreen, AFailedReportSaysSoInsteadOfThanks) {
    Open();
    Asset("leaderboards")->Open();
    Play();
    const auto boards = Asset("leaderboards")->GetAttachedScript<Play_SummerReadingLeaderboards>();
    SRCUserDetails reader;
    reader.userName = "Otterly";
    reader.currentBookTitle = "The Lighthouse Cipher";
    reader.currentCheckinId = "999999";
    // This only asks for confirmation; the report goes out with ConfirmReportPlayer.
    boards->ReportPlayer(reader);
    Play();
    EXPECT_TRUE(Shows("Are you sure you want to report Otterly"));
    boards->ConfirmReportPlayer();
    Play(1);
    EXPECT_TRUE(Shows("could not be sent"));
    // Checked as well as the failure message, because showing both would tell the player two
    // opposite things.
    EXPECT_FALSE(Shows("Thank you for making Lumtree a better place"));
}

}

#include "avatar/appearance/avatar_assets_manager.h"
#include "engine/content/template.h"

namespace {

TEST_F(CheckInScreen, AStreakRewardGivesItsItemOnceAndPaysEveryTime) {
    const auto screen = Open();
    // Includes inactive objects, since the areas of the popup have to be found while they are
    // hidden too.
    const auto area = [](const char* name) { return FindObject(name, Search::WithInactive); };
    SRCUserDetails profile;
    profile.userName = "bluefox1";
    // A streak of 4 pays 20 tokens and has no item, while a streak of 3, used further down, brings
    // the item VLMP_0001.
    profile.currentStreak = 4;
    SummerReadingManager::SetMySRCProfile(profile);
    const int tokens = Tokens::GetCurrentTokens();
    EXPECT_FALSE(screen->CheckRewards()) << "a reward without an item shows no popup";
    Play();
    EXPECT_EQ(Tokens::GetCurrentTokens(), tokens + 20);

    profile.currentStreak = 3;
    SummerReadingManager::SetMySRCProfile(profile);
    // The player must not own the item yet, or the first popup would rightly leave it out and the
    // checks after it would mean nothing.
    ASSERT_FALSE(Avatar::AvatarAssetsManager::GetOwnedItems().Find("VLMP_0001"));
    EXPECT_TRUE(screen->CheckRewards());
    EXPECT_TRUE(area("Reward Item")->IsActiveSelf());
    EXPECT_TRUE(Avatar::AvatarAssetsManager::GetOwnedItems().Find("VLMP_0001"));
    // The same streak again still brings the popup, for its tokens and XP; only the item's area
    // has to be switched off after having been on.
    EXPECT_TRUE(screen->CheckRewards());
    EXPECT_FALSE(area("Reward Item")->IsActiveSelf()) << "an item owned already is not shown";
    EXPECT_TRUE(area("Reward Tokens")->IsActiveSelf());
    EXPECT_TRUE(area("Reward XP")->IsActiveSelf());
}

class LeaderboardRow : public EngineTest {
protected:
    LeaderboardRow() {
        m_Row = Instantiate<SummerReadingLeaderboardObject>(
            Assets::Load<Template>("hub/summer_reading/leaderboard_row"));
    }

    // Reads the object's own flag, whatever its parents are. The name has to exist in the row's
    // template, as the found object is used without a check.
    bool Shown(const char* name) const {
        return m_Row->GetObject()->FindDescendant(name)->IsActiveSelf();
    }

    Ref<SummerReadingLeaderboardObject> m_Row;
};

TEST_F(LeaderboardRow, TheRankPicksOneBadgeAndReplaceModeShowsCheckIns) {
    const std::tuple<int, bool, const char*> cases[] = {
        {1, false, "Gold"},  {2, false, "Silver"}, {3, false, "Bronze"},
        {4, false, "Basic"}, {1, true, "Basic"},
    };
    for (const auto& [rank, replace, badge] : cases) {
        // One row is initialised again for each case, so every call must also put away the badge
        // of the case before: rank 2 has to hide Gold as well as show Silver.
        m_Row->Initialise({}, LeaderboardModel{.rank = rank, .score = 9, .userName = "Puff"},
                          replace);
        for (const char* each : {"Gold", "Silver", "Bronze", "Basic"})
            EXPECT_EQ(Shown(each), std::string_view(each) == badge) << rank << replace << each;
    }
    SRCUserDetails details;
    details.totalCheckins = 6;
    // In replace mode the row's score is the number of check-ins, so 6 is shown and neither the 9
    // it was initialised with nor the -1 passed here.
    m_Row->UpdateData(details, -1, true);
    EXPECT_EQ(m_Row->GetObject()->FindDescendant("Score")->GetComponent<Text>()->GetText(), "6");
}

TEST_F(LeaderboardRow, EmptyFiguresAndTitlesStayHidden) {
    m_Row->Initialise({}, LeaderboardModel{.rank = 5, .score = 3, .userName = "Comet"}, false);
    SRCUserDetails details;
    m_Row->UpdateData(details, 3, false);
    // Zero counts and an empty title hide their parts of the row, and without a circle there is
    // nothing to open.
    for (const char* figure : {"Check-ins", "Streak", "Books", "Report", "Open Circle"})
        EXPECT_FALSE(Shown(figure)) << figure;
    details.currentStreak = 2;
    details.currentBookTitle = "Frost Wings";
    m_Row->UpdateData(details, 3, false);
    EXPECT_TRUE(Shown("Streak"));
    EXPECT_TRUE(Shown("Report"));
    // The button to the circle depends on the circle's id alone and not on the reader's details,
    // which stay as they were.
    m_Row->SetCircleID(12);
    EXPECT_TRUE(Shown("Open Circle"));
}

}

namespace {

TEST_F(CheckInScreen, ARefusedCheckInSaysSoAndPaysNothing) {
    const auto screen = Open();
    screen->CheckInButton();
    Play();
    screen->OnLeaderboardDecline();
    Play(2);
    ASSERT_EQ(TrophyCount("VLMP_CHECK_FIRST"), 1);
    // Read after the first check-in, so that anything it paid is not mistaken for a payment by the
    // refused one.
    const int tokens = Tokens::GetCurrentTokens();
    // A second check-in straight after the first is the one that gets refused.
    screen->DoCheckinNow();
    Play(1);
    EXPECT_TRUE(Shows("Failed to complete your check-in request - please try again later."));
    EXPECT_EQ(Tokens::GetCurrentTokens(), tokens);
    EXPECT_EQ(TrophyCount("VLMP_CHECK_FIRST"), 1);
    // The one report is that of the first check-in; the refused one adds none.
    EXPECT_EQ(CountReports("Check-in Complete"), 1);
    // The screen must leave its sending state after a refusal, or the player would be stuck there.
    EXPECT_TRUE(FindObject("Waiting")->IsActiveSelf());
    EXPECT_FALSE(FindObject("Sending", Search::WithInactive)->IsActiveSelf());
    EXPECT_FALSE(SummerReadingManager::GetMySRCProfile()->showInLeaderboards);
}

}

#include "engine/base/files.h"
#include "engine/content/content_folder.h"

namespace {

/// Two more circles, whose names are the same.
constexpr std::string_view TwinCircles = R"(
- {name: Page Turners, about: One of two., type: Public, category: Discussion, owner: amberotter4172, daysAgo: 10}
- {name: Page Turners, about: The other one., type: Public, category: Discussion, owner: cosypuffin2918, daysAgo: 5}
)";

class CirclesBoard : public SignedInTest {
protected:
    // Appends the twins to the shipped circles instead of replacing them, so the board still has
    // circles with names of their own. The line break that opens the added text keeps its first
    // entry on a line of its own.
    static std::string WorldCircles() {
        const auto file = ContentFolder::Root() / "services/community/circles.yaml";
        return Files::ReadAll(file).value_or("") + std::string(TwinCircles);
    }

    // The seed goes to the base class, ahead of StartGame, so the game finds the extra circles
    // from the beginning.
    CirclesBoard() : SignedInTest(WithSeed("community/circles.yaml", WorldCircles())) {
        StartGame();
        PlayAs("bluefox1");
    }

    /// The circles board's rows that show this name.
    static size_t RowsOnTheCirclesPage(std::string_view name) {
        const Ref<SceneObject> content = FindObject("Circles Page/Rows/Viewport/Content");
        size_t rows = 0;
        for (const Ref<SummerReadingLeaderboardObject>& row :
             FindComponents<SummerReadingLeaderboardObject>()) {
            // The other boards use the same row class, so only rows directly under this page's
            // content count.
            if (row->GetObject()->GetParent() != content)
                continue;
            for (const Ref<Text>& text : row->GetObject()->GetComponentsInChildren<Text>())
                rows += text->GetPlainText() == name;
        }
        return rows;
    }
};

TEST_F(CirclesBoard, TwoCirclesOfOneNameKeepOneRowEachHoweverOftenTheTabIsShown) {
    const auto asset = Assets::Load<vyxEventUI_ScreenObject>("hub/summer_reading/leaderboards");
    asset->Open();
    Play();
    const auto boards = asset->GetAttachedScript<Play_SummerReadingLeaderboards>();
    // Coming back is what matters. Rows added again on each visit would make four on the second,
    // and rows kept by name alone would leave one for the two circles.
    for (int visit = 0; visit < 3; ++visit) {
        boards->GotoCirclesTab();
        Play();
        EXPECT_EQ(RowsOnTheCirclesPage("Page Turners"), 2u) << "visit " << visit;
        EXPECT_EQ(RowsOnTheCirclesPage("Midnight Readers"), 1u) << "visit " << visit;
        boards->GotoOverallTab();
        Play();
    }
}

}
