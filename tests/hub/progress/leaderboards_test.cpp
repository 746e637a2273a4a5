/*
 * Plays minigame results through the leaderboard controller against the test services, and checks
 * the rows, the result screen, the stored best score and the trophy counter. UseBoard fills a
 * board on the server and spawns the controller for it, PlayAs or PlayAsGuest then chooses who
 * plays, and Finish hands in a score and runs the game on. That order matters, because UseBoard
 * ends signed out and the other helpers need the controller that it spawned. Results are read from
 * three places: the controller's entries, the texts of the screen asset, and the high score in the
 * preferences.
 */
#include "backend/requests/player/leaderboard_requests.h"
#include "engine/ui/text/text.h"
#include "hub/progress/leaderboards/leaderboard_controller.h"
#include "hub/progress/leaderboards/leaderboard_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/interface/post_game.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"

using namespace Hub;
using Minigames::MinigameMedal;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

using LeaderboardScreen = Play_Minigame_Leaderboard_UIScreen;

class Leaderboards : public SignedInTest {
protected:
    // The seed makes Times rank lowest first on the server's side, and UseBoard works out the
    // controller's sort flag from the same id. Another lowest-first board would have to be added
    // in both places.
    Leaderboards() : SignedInTest(WithSeed("leaderboards.yaml", "lowestFirst: [Times]")) {
        StartGame();
    }

    /// The board "Times" ranks the lowest first, and any other the highest.
    void UseBoard(const std::string& id, std::vector<int> othersScores) {
        // Each score gets an account of its own, as an entry is written under a user name: {60,
        // 80, 95} become the entries of redfox0, redfox1 and redfox2.
        for (size_t i = 0; i < othersScores.size(); ++i)
            PutOnBoard(SignUp(fmt::format("redfox{}", i))->UserName(), id, othersScores[i]);
        // Leaves nobody signed in after the sign-ups, so that the test itself picks who plays.
        R2UServerManager::LogOut();
        // Doubled braces come out of fmt::format as single ones in the YAML. The two plain pairs
        // take the board's id and the sort flag, which is false for Times and true for any other
        // id.
        m_Controller = Spawn(fmt::format(R"(
from: hub/progress/leaderboards/controller
components:
  Hub.LeaderboardController:
    m_Brand: LMTR
    m_CurrentID: {}
    m_minigameInfo: {{m_MinigameInfoData: [{{m_MiniGameType: WordScramble, m_SortLeaderboardBiggestToSmallest: {}}}]}}
)",
                                         id, id != "Times"))
                           ->GetComponent<LeaderboardController>();
    }

    // Sends the entry straight to the server without going through the controller, so the test can
    // put other players on the board without handing in a round for them.
    static void PutOnBoard(const std::string& name, const std::string& id, int score) {
        // The key is made from the brand, the board, the name and the score, in that order, and
        // the entry carries the same four values. A change to one of them has to be made in both.
        const LeaderboardModel entry{.brand = "LMTR",
                                     .leaderboardId = id,
                                     .score = score,
                                     .securityKey = R2UServerManager::GetSecurityKey(
                                         {"LMTR", id, name, std::to_string(score)}),
                                     .userName = name};
        // A failed ASSERT leaves only this function, so the test would go on with this row lacking
        // from the board.
        ASSERT_FALSE(
            Ask<HttpServerRequest_Leaderboards_CreateLeaderboardEntry>("LMTR", id, name, entry)
                ->hasError());
    }

    // A round always brings a silver medal and one stat, Moves 14, which several tests look for on
    // the screen. Tests that need another medal, or the moment before the reply, call
    // ShowLeaderboard themselves.
    void Finish(int score) {
        m_Controller->ShowLeaderboard({"test", score, MinigameMedal::SILVER, {{"Moves", 14}}});
        Play();
    }

    /// "rank:score", with a star for the player's own.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // The star is tied to the name bluefox1. Second place with 75 reads "2:75*" for that
        // player and "2:75" for another, so the tests that read rows play their last round as
        // bluefox1.
        for (const LeaderboardModel& entry : m_Controller->GetLeaderboardEntries())
            rows.push_back(fmt::format("{}:{}{}", entry.rank, entry.score,
                                       entry.userName == "bluefox1" ? "*" : ""));
        return rows;
    }

    // The key comes from the controller, so the answer is for the board that UseBoard chose. With
    // no high scores stored at all, the lookup starts from an empty map.
    Value Best() const {
        return Value(
            vyxPrefs::GetValueOr<ValueMap>("HighScores", {}))[m_Controller->GetVyxPrefsKey()];
    }

    // Loaded by its path at each call instead of being kept. The tests rely on this being the same
    // screen that the controller fills.
    static Ref<LeaderboardScreen> Screen() {
        return Assets::Load<vyxEventUI_ScreenObject>("hub/progress/leaderboards/screen")
            ->GetAttachedScript<LeaderboardScreen>();
    }

    // The place is spread over separate texts, such as "You came", "1" and "st", so finding the
    // first is enough to tell that a place is shown.
    static bool ShowsPlace() {
        return testing::Value(TextsOf(Screen()), Contains(testing::HasSubstr("You came")));
    }

    // Set by UseBoard, which therefore has to come before Finish, Rows and Best.
    Ref<LeaderboardController> m_Controller;
};

// Times ranks the lowest first. The first score, 90, lands between 80 and 95; 75 and then 70 are
// better and replace it in the same row; 99 is worse, so the row and the stored best stay at 70.
TEST_F(Leaderboards, OnlyAFirstOrBetterScoreIsRecordedAndGivenAPlace) {
    UseBoard("Times", {60, 80, 95});
    PlayAs("bluefox1");
    Finish(90);
    EXPECT_THAT(Rows(), ElementsAre("1:60", "2:80", "3:90*", "4:95"));
    Finish(75);
    EXPECT_THAT(Rows(), ElementsAre("1:60", "2:75*", "3:80", "4:95"));
    EXPECT_THAT(TextsOf(Screen()), IsSupersetOf({"75", "Moves", "14", "Medal", "Silver", "nd"}));
    EXPECT_EQ(TrophyProgress::Shared().GetProgress("BE_ON_LEADERBOARD"), 2);
    Finish(70);
    EXPECT_THAT(Rows(), ElementsAre("1:60", "2:70*", "3:80", "4:95"));

    Finish(99);
    EXPECT_THAT(Rows(), ElementsAre("1:60", "2:70*", "3:80", "4:95"));
    EXPECT_FALSE(ShowsPlace());
    EXPECT_EQ(Best(), Value(70));
    // The count was 2 after the 75 and is 2 still. Neither the 70, a better score in the same
    // second place, nor the worse 99 has raised it.
    EXPECT_EQ(TrophyProgress::Shared().GetProgress("BE_ON_LEADERBOARD"), 2);
}

TEST_F(Leaderboards, APlayerBelowTheListSeesTheirOwnEntryUnderIt) {
    // Twenty scores of 500 put the player's 50 in place 21, after all of them. Handing in the same
    // 50 twice must still leave that entry last, with the same rank.
    UseBoard("Points", std::vector(20, 500));
    PlayAs("bluefox1");
    Finish(50);
    Finish(50);
    EXPECT_EQ(Rows().back(), "21:50*");

    // A stored best of 70 makes 60 a worse round on this highest-first board. The player's row
    // then shows the round's own score with the largest 32-bit int as its rank, and the screen
    // must not announce that number as a place.
    vyxPrefs::Set("HighScores", ValueMap{{m_Controller->GetVyxPrefsKey(), 70}});
    Finish(60);
    EXPECT_EQ(Rows().back(), "2147483647:60*");
    EXPECT_FALSE(ShowsPlace());
}

TEST_F(Leaderboards, AnEntryThatTheServerLacksIsCreatedAndTheListIsShown) {
    UseBoard("Points", {100});
    PlayAs("bluefox1");
    // The preferences claim a best of 70 while the board has no row for bluefox1. Although 40 is
    // lower, the round must end with 40 as the stored best, so the stale 70 does not survive.
    vyxPrefs::Set("HighScores", ValueMap{{m_Controller->GetVyxPrefsKey(), 70}});
    Finish(40);
    EXPECT_THAT(TextsOf(Screen()), testing::Not(Contains("Loading...")));
    EXPECT_EQ(Best(), Value(40));
}

TEST_F(Leaderboards, RetryRecordsTheScoreThatTheFailureLeftPending) {
    UseBoard("Points", {100});
    PlayAs("bluefox1");
    const std::string base = m_Services.GetBaseUrl();
    // Only the first address is changed, to a local port where no reply is expected, so the
    // leaderboard request fails while the other four addresses go on working.
    R2UServerManager::UpdateAPIURLs("http://127.0.0.1:1/", base, base, base, base);
    Finish(120);
    EXPECT_THAT(TextsOf(Screen()), IsSupersetOf({"The leaderboard could not be loaded.", "Retry"}));
    // The failed request is part of the test, so the errors it logged are taken out here.
    m_Log.TakeErrors();

    R2UServerManager::UpdateAPIURLs(base, base, base, base, base);
    // No score is handed in again. The 120 on the board afterwards can only come from what was
    // kept of the failed round.
    Screen()->RetryControllerFlow();
    Play();
    EXPECT_THAT(Rows(), ElementsAre("1:120*", "2:100"));
    EXPECT_TRUE(ShowsPlace());
    EXPECT_EQ(Best(), Value(120));
}

TEST_F(Leaderboards, AGuestIsAskedToMakeAnAccountAndOfferedNoRetry) {
    UseBoard("Points", {100});
    PlayAsGuest();
    Finish(120);
    m_Log.TakeErrors();
    // The round's own result stays on the screen for a guest, and the invitation comes in addition
    // to it.
    EXPECT_THAT(TextsOf(Screen()),
                IsSupersetOf({"120", "Medal", "Silver",
                              "Make an account to put your score on the leaderboard!"}));
    EXPECT_THAT(TextsOf(Screen()), testing::Not(Contains("Retry")));
}

// A member's board that comes back without a row says so in its place, and the window, with its
// buttons, keeps the size that it opened with.
TEST_F(Leaderboards, AnEmptyBoardSaysNoOneIsOnItYetInItsPlace) {
    UseBoard("Points", {});
    PlayAs("bluefox1");
    // The stored 70 keeps the coming 40 from being entered as a first score. Without it the board
    // would come back with the player's own row and would not be empty.
    vyxPrefs::Set("HighScores", ValueMap{{m_Controller->GetVyxPrefsKey(), 70}});
    // Calls the controller directly, not through Finish, so that the window can be measured before
    // Play brings the reply.
    m_Controller->ShowLeaderboard({"test", 40, MinigameMedal::SILVER, {{"Moves", 14}}});
    const Ref<SceneObject> screen = Screen()->GetObject();
    const Ref<RectTransform> window = screen->FindDescendant("Window")->GetRect();
    const Vector2 opened = window->GetSize();
    Play();
    ASSERT_THAT(Rows(), testing::IsEmpty());
    const auto texts = TextsOf(Screen());
    EXPECT_THAT(texts, Contains("No scores on this board yet. Yours can be the first!"));
    EXPECT_THAT(texts, testing::Not(Contains("Retry")));
    EXPECT_THAT(texts, testing::Not(Contains("Loading...")));
    EXPECT_TRUE(screen->FindDescendant("Podium")->IsActive());
    EXPECT_EQ(window->GetSize(), opened);

    // 80 is better than both earlier numbers, so it is recorded, and the row has to take the place
    // of the words.
    Finish(80);
    EXPECT_THAT(Rows(), ElementsAre("1:80*"));
    EXPECT_THAT(TextsOf(Screen()),
                testing::Not(Contains("No scores on this board yet. Yours can be the first!")));
}

// A tap on Replay or Quit while the board's reply is on its way lands where the button is.
TEST_F(Leaderboards, ItsButtonsStandStillWhileTheReplyComesForAGuestAndAPlayer) {
    UseBoard("Points", {100});
    // Where they stand in the window, and its size, whatever the scale that it opens with.
    const auto buttons = [] {
        const Ref<SceneObject> screen = Screen()->GetObject();
        // Five vectors in a fixed order: the window's size, then the position and size of Replay
        // and of Quit. One comparison covers them all.
        std::vector<Vector2> places{screen->FindDescendant("Window")->GetRect()->GetSize()};
        for (const char* name : {"Replay", "Quit"}) {
            const Ref<RectTransform> button = screen->FindDescendant(name)->GetRect();
            places.insert(places.end(), {button->GetAnchoredPosition(), button->GetSize()});
        }
        return places;
    };
    // The guest comes a second time after the player, so that the screen also opens with a
    // member's board left in it from the round before.
    for (const bool isGuest : {true, false, true}) {
        SCOPED_TRACE(isGuest ? "guest" : "player");
        if (isGuest)
            PlayAsGuest();
        else
            PlayAs("bluefox1");
        m_Controller->ShowLeaderboard({"test", 120, MinigameMedal::SILVER, {{"Moves", 14}}});
        // The layout is rebuilt before both measurements, so that settled places are compared and
        // not ones still waiting for a layout pass.
        Layout::Rebuild(Screen()->GetObject());
        const auto before = buttons();
        Play();
        m_Log.TakeErrors();
        // Makes sure that the reply showed what belongs to this kind of player. Otherwise the
        // buttons could stand still simply because nothing had changed.
        EXPECT_TRUE(isGuest == testing::Value(TextsOf(Screen()),
                                              Contains("Make an account to put your score on "
                                                       "the leaderboard!")));
        Layout::Rebuild(Screen()->GetObject());
        EXPECT_EQ(buttons(), before);
    }
}

TEST_F(Leaderboards, AMessageIsReadWholeOnARowOfItsOwnUntilARoundWithoutOne) {
    UseBoard("Points", {});
    PlayAsGuest();
    Minigames::MinigameOutputData lost("test", 40, MinigameMedal::NONE, {{"Moves", 30}});
    lost.SetMessage("Try Again");
    m_Controller->ShowLeaderboard(lost);
    Play();
    m_Log.TakeErrors();
    EXPECT_THAT(TextsOf(Screen()), IsSupersetOf({"Moves", "30", "Try Again"}));
    // The message must appear as its own text, without the word "message" beside it as if it were
    // the name of a stat.
    EXPECT_THAT(TextsOf(Screen()), testing::Not(Contains("message")));
    // The texts alone would not reveal a second, empty row, so the rows named Message are counted
    // too.
    const auto rows = Screen()->GetComponentsInChildren<Minigames::CustomResultDisplay>();
    EXPECT_EQ(std::ranges::count_if(
                  rows, [](const auto& row) { return row->GetObject()->GetName() == "Message"; }),
              1);

    // This round sets no message, and the screen is the same one, so the old row has to go while
    // the stats and the medal show as usual.
    Finish(120);
    m_Log.TakeErrors();
    EXPECT_THAT(TextsOf(Screen()), testing::Not(Contains("Try Again")));
    EXPECT_THAT(TextsOf(Screen()), IsSupersetOf({"Moves", "14", "Medal", "Silver"}));
}

// The rows of the round before are gone in the frame that the next round's result opens in.
TEST_F(Leaderboards, AGuestsNextResultIsFramedAsTheFirstWithoutRoomForTheOldRows) {
    UseBoard("Points", {});
    PlayAsGuest();
    const auto sizes = [] {
        const Ref<SceneObject> screen = Screen()->GetObject();
        Layout::Rebuild(screen);
        return std::vector<Vector2>{screen->FindDescendant("Window")->GetRect()->GetSize(),
                                    screen->FindDescendant("Stats")->GetRect()->GetSize()};
    };
    Finish(120);
    m_Log.TakeErrors();
    const auto first = sizes();
    // One score above the first 120 and one below it. Rows left over from the round before would
    // make the stats or the window larger than they were at first.
    for (const int score : {130, 90}) {
        Finish(score);
        m_Log.TakeErrors();
        EXPECT_EQ(sizes(), first) << score;
    }
}

// A round that scored nothing and won no medal is told so in words, not by a bare 0; any score or
// medal shows the number again.
TEST_F(Leaderboards, ARoundWithoutPointsOrAMedalIsAGoodTryInWords) {
    UseBoard("Points", {});
    PlayAsGuest();
    const auto banner = [] {
        const Ref<SceneObject> screen = Screen()->GetObject();
        return std::pair{screen->FindDescendant("Score Title")->GetComponent<Text>()->GetText(),
                         screen->FindDescendant("Score")->GetComponent<Text>()->GetText()};
    };
    using enum MinigameMedal;
    // The second and third rounds show that a medal or a point alone is enough for the number. The
    // last repeats the first, to see the words come back after a number.
    const std::tuple<int, MinigameMedal, const char*, const char*> rounds[] = {
        {0, NONE, "No points yet", "Good try!"},
        {0, BRONZE, "Your score", "0"},
        {7, NONE, "Your score", "7"},
        {0, NONE, "No points yet", "Good try!"},
    };
    for (const auto& [score, medal, title, words] : rounds) {
        m_Controller->ShowLeaderboard({"test", score, medal, {}});
        Play();
        m_Log.TakeErrors();
        EXPECT_EQ(banner(), (std::pair<std::string, std::string>{title, words}))
            << score << " " << int(medal);
    }
}

// A place on the board is cheered only over a medal: a round that won none is not dressed as a win.
TEST_F(Leaderboards, APlaceIsCheeredOnlyOverAMedal) {
    UseBoard("Points", {});
    PlayAs("bluefox1");
    // The score goes up before each round, to 20, 30 and 40, so each one is a new best in first
    // place and only the medal differs. The last round has none, to see the cheer switched off
    // again.
    int score = 10;
    for (const MinigameMedal medal :
         {MinigameMedal::NONE, MinigameMedal::BRONZE, MinigameMedal::NONE}) {
        m_Controller->ShowLeaderboard({"test", score += 10, medal, {}});
        Play();
        EXPECT_THAT(TextsOf(Screen()), IsSupersetOf({"You came", "1", "st"})) << int(medal);
        EXPECT_EQ(Screen()->GetObject()->FindDescendant("Cheer")->IsActive(),
                  medal != MinigameMedal::NONE)
            << int(medal);
    }
}

// A short board's well closes around its rows from the top, as far below the last as above the
// first, and a full one keeps all of its room and scrolls.
TEST_F(Leaderboards, TheBoardClosesAroundAFewRowsAndScrollsAFullOne) {
    UseBoard("Points", {});
    // The two gaps are measured between world corners and the two heights come from the rects
    // themselves, so a gap is compared only with a gap and a height only with a height.
    struct Fit {
        float aboveFirst, belowLast, height, room;
    };
    const auto fit = [] {
        const Ref<SceneObject> screen = Screen()->GetObject();
        Layout::Rebuild(screen);
        const auto rows = screen->GetComponentsInChildren<UI_LeaderboardModelDisplay>();
        const Ref<RectTransform> board = screen->FindDescendant("Entries")->GetRect();
        // Corner 1 is at the top and corner 0 at the bottom, with y growing upwards. A gap is
        // positive while the row lies inside the board and negative once it reaches past the edge.
        const auto edges = board->GetWorldCorners();
        const float first = rows.front()->GetRect()->GetWorldCorners()[1].y;
        const float last = rows.back()->GetRect()->GetWorldCorners()[0].y;
        return Fit{edges[1].y - first, last - edges[0].y, board->GetHeight(),
                   board->GetObject()->GetParent()->GetRect()->GetHeight()};
    };
    PlayAs("bluefox1");
    Finish(100);
    const Fit one = fit();
    for (const char* name : {"bluefox2", "bluefox3"}) {
        PlayAs(name);
        Finish(90);
    }
    const Fit three = fit();
    for (const Fit& few : {one, three}) {
        EXPECT_GT(few.aboveFirst, 0);
        EXPECT_NEAR(few.belowLast, few.aboveFirst, 1);
    }
    EXPECT_LT(one.height, three.height);
    EXPECT_LT(three.height, three.room);

    // Scores from 500 to 519 go above the three rows already there, which makes the list longer
    // than its room.
    for (int i = 0; i < 20; ++i)
        PutOnBoard(SignUp(fmt::format("redfox{}", i))->UserName(), "Points", 500 + i);
    R2UServerManager::LogOut();
    PlayAs("bluefox1");
    Finish(100);
    const Fit full = fit();
    EXPECT_EQ(full.height, full.room);
    EXPECT_LT(full.belowLast, 0) << "the rows past the well's edge are scrolled to";
}

TEST_F(Leaderboards, TheNextPlayerStartsWithoutABestScore) {
    UseBoard("Points", {});
    PlayAs("bluefox2");
    // If this 300 stayed as the stored best after the logout, the 10 of bluefox1 would not count
    // as a first score. The row "2:10*" and a best of 10 show that it did not.
    Finish(300);
    LoginManager::Logout();
    Play();
    PlayAs("bluefox1");
    Finish(10);
    EXPECT_THAT(Rows(), ElementsAre("1:300", "2:10*"));
    EXPECT_EQ(Best(), Value(10));
}

TEST(LeaderboardRanks, TakeTheirSuffixFromTheLastTwoDigits) {
    // 11, 13, 111 and 112 take "th" although their last digit is 1, 2 or 3, because an ending from
    // 11 to 13 goes first: 112 ends in 12. 22 and 101 follow their last digit, and 0 takes "th".
    const std::pair<int, const char*> cases[] = {{0, "th"},   {1, "st"},   {2, "nd"},  {3, "rd"},
                                                 {4, "th"},   {11, "th"},  {13, "th"}, {22, "nd"},
                                                 {101, "st"}, {111, "th"}, {112, "th"}};
    for (const auto& [rank, suffix] : cases)
        EXPECT_EQ(LeaderboardScreen::RankToSuffix(rank), suffix) << rank;
}

}
