/*
 * Checks the daily goals from the choice of a day's set through progress, payment and saving to
 * the screen that shows them. A short goal list is added before the game starts, and the clock is
 * moved by hand to pass midnight. Progress goes through the shared manager, which holds it for the
 * player signed in and writes it to the preferences a little later. Tests of stored goals need the
 * list to be still unread, and so a process of their own.
 */
#include "engine/base/json.h"
#include "engine/ui/widgets/button.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/daily_goals/daily_goals_screen.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "support/own_process.h"
#include "support/signed_in_test.h"
#include "support/tutorial_flags_kept.h"
#include "ui/screens/event_ui_screen.h"
#include "world/tutorial/tutorial_flags.h"

using namespace Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

namespace {

class DailyGoals : public SignedInTest {
protected:
    DailyGoals() {
        // HOP names no difficulty and so counts as easy: it pays 10 + 3 = 13. UNBUILT needs a game
        // that doesn't exist, which leaves three goals to offer, all in one day.
        AddContent("hub/progress/daily_goals/goal_list.asset.yaml", R"(
class: Hub.DailyGoalsList
address: Misc/Daily Goals.asset
EasyReward: 10
MediumReward: 20
HardReward: 40
Categories:
  - name: Play Time
    Goals:
      - {UniqueID: HOP, DisplayDescription: Hop, RequiredProgress: 5, AdditionalReward: 3}
      - {UniqueID: SIT, Difficulty: Medium, RequiredProgress: 2}
      - {UniqueID: TOKENS_100, Difficulty: Hard, RequiredProgress: 100}
      - {UniqueID: UNBUILT, Needs: [NoSuchGame]}
)");
        StartGame();
    }

    std::vector<std::string> Today() const { return m_Goals.GetCurrentGoals().GetKeys(); }
    // Only moves the clock. The goals change when the manager next refreshes them or is given
    // progress.
    static void PassADay() { Time::SetUtcNow(Time::UtcNow().AddDays(1)); }

    DailyGoalsManager& m_Goals = DailyGoalsManager::Shared();

    const TutorialFlagsKept m_TutorialFlags;
};

TEST_F(DailyGoals, ADayOffersOnlyBuiltGamesAndNoneOfYesterdaysGoals) {
    PlayAsGuest();
    EXPECT_THAT(Today(), UnorderedElementsAre("HOP", "SIT", "TOKENS_100"));
    EXPECT_EQ(m_Goals.GetNextReset(), Time::LocalNow().GetDate().AddDays(1));
    DailyGoalsManager::AddUnique("SIT", "bench");

    PassADay();
    m_Goals.RefreshDailyGoals();
    // All three goals were offered the day before, so the second day has none. The day after that
    // they may come back.
    EXPECT_THAT(Today(), ElementsAre());
    PassADay();
    // No refresh is called here, so adding progress has to start the new day itself. The bench
    // counts again, as yesterday's seats are forgotten.
    DailyGoalsManager::AddUnique("SIT", "bench");
    EXPECT_EQ(m_Goals.GetProgress("SIT"), 1);
}

TEST_F(DailyGoals, ProgressIsCappedCountedOnceAndLostInTheTutorial) {
    // Added before anyone is signed in; it is held and counts for the guest who comes next.
    m_Goals.AddProgress("HOP", 4);
    PlayAsGuest();
    DailyGoalsManager::Add("HOP", -2);
    EXPECT_EQ(m_Goals.GetProgress("HOP"), 4);
    // 4 + 3 would be 7, but stops at the required 5. Setting a lower value afterwards doesn't take
    // anything back, just as the negative amount above didn't.
    DailyGoalsManager::Add("HOP", 3);
    m_Goals.SetProgress("HOP", 1);
    EXPECT_EQ(m_Goals.GetProgress("HOP"), 5);

    // The second bench and the empty name add nothing, and neither does the swing used during the
    // tutorial, so only 1 is counted.
    for (const char* seat : {"bench", "bench", ""})
        DailyGoalsManager::AddUnique("SIT", seat);
    World::TutorialFlags::TutorialActive = true;
    DailyGoalsManager::AddUnique("SIT", "swing");
    World::TutorialFlags::TutorialActive = false;
    EXPECT_EQ(m_Goals.GetProgress("SIT"), 1);

    // A goal that is not in today's set reads -1 and logs an error.
    EXPECT_EQ(m_Goals.GetProgress("UNBUILT"), -1);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("isn't active! [a_GoalID=UNBUILT]")));
}

TEST_F(DailyGoals, AGoalPaysOnceAndOnlyWhenReached) {
    PlayAsGuest();
    m_Goals.CompleteGoal("HOP");
    EXPECT_EQ(Tokens::GetCurrentTokens(), 0);
    DailyGoalsManager::Add("HOP", 5);
    m_Goals.CompleteGoal("HOP");
    m_Goals.CompleteGoal("HOP");

    EXPECT_EQ(Tokens::GetCurrentTokens(), 13);
    // The tokens won by one goal count towards another that asks for tokens.
    EXPECT_EQ(m_Goals.GetProgress("TOKENS_100"), 13);
    EXPECT_EQ(Play_Rewards_UIScreen::GetQueuedRewards().size(), 1u);
    EXPECT_EQ(m_Reports.back().data.at("cx.eVar176"),
              "daily goal complete:category play time:difficulty easy");
}

TEST_F(DailyGoals, UpdatesShareOneDelayedWrite) {
    PlayAsGuest();
    DailyGoalsManager::Add("HOP", 2.5f);
    DailyGoalsManager::AddUnique("SIT", "bench");
    // Nothing is written right after the updates; both land in one record once the delay has
    // passed.
    EXPECT_FALSE(vyxPrefs::HasKey("DailyGoalsData"));
    Play(0.7);

    const Value record = Json::Parse(vyxPrefs::GetValue<std::string>("DailyGoalsData"));
    EXPECT_THAT(record.AsMap().GetKeys(), ElementsAre("SaveVersion", "NextReset", "GoalProgress"));
    // A goal counted by amount has no list of unique names, while SIT keeps each seat under its
    // name.
    EXPECT_EQ(Json::Write(record["GoalProgress"]["HOP"]),
              R"({"HasCompleted":false,"CurrentProgress":2.5,"UniqueProgress":null})");
    EXPECT_EQ(record["GoalProgress"]["SIT"]["UniqueProgress"]["bench"], Value(1));
}

TEST_F(DailyGoals, ALogoutSavesTheLastUpdateAndLeavesNothingForTheNextPlayer) {
    PlayAs("bluefox1");
    DailyGoalsManager::Add("HOP", 5);
    // Logging out at once, before the delayed write is due, must still save the progress.
    LoginManager::Logout();
    Play();
    PlayAs("bluefox2");
    EXPECT_EQ(m_Goals.GetProgress("HOP"), 0);
    LoginManager::Logout();
    Play();
    PlayAs("bluefox1");
    EXPECT_EQ(m_Goals.GetProgress("HOP"), 5);
}

class StoredDailyGoals : public DailyGoals {
protected:
    /// The goal list is read once in a run, at the game's first start.
    void SetUp() override {
        // In a shared process an earlier test may have loaded the list already. Skipping in SetUp
        // keeps the test body from running.
        if (!HasAProcessOfItsOwn())
            GTEST_SKIP() << "run in a process of its own";
    }

    /// The guest's save is there before the goal list.
    static void LoadWith(std::string_view goalId) {
        LoginManager::CreateGuestAccount();
        // Checks that the order under test is really there. A failure leaves only this helper, not
        // the test that called it.
        ASSERT_FALSE(DailyGoalsList::IsLoaded());
        // The far-off reset time keeps the saved set valid, so a change of goals can't be put down
        // to a new day.
        vyxPrefs::Set(
            "DailyGoalsData",
            fmt::format(
                R"({{"SaveVersion":1,"NextReset":"2999-01-01T00:00:00+00:00","GoalProgress":{{"{}":{{"CurrentProgress":3}}}}}})",
                goalId));
        Play();
    }
};

TEST_F(StoredDailyGoals, WaitForTheList) {
    LoadWith("HOP");
    // Only the saved goal is there: a set still valid is kept as it is and not filled up with
    // others.
    EXPECT_THAT(Today(), ElementsAre("HOP"));
    EXPECT_EQ(m_Goals.GetProgress("HOP"), 3);
}

TEST_F(StoredDailyGoals, ThatNameAnUnknownGoalGiveWayToANewSet) {
    LoadWith("GONE");
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("progress: Goal 'GONE' does not exist!")));
    // The saved set is dropped as a whole and three new goals are chosen, which are all that can
    // be offered.
    EXPECT_EQ(Today().size(), 3u);
}

TEST_F(DailyGoals, TheScreenShowsProgressAndFollowsMidnight) {
    PlayAsGuest();
    DailyGoalsManager::Add("HOP", 2.5f);
    // Sets the clock to 3 hours, 5 minutes and 30 seconds before the reset; the screen leaves out
    // the seconds. The reset is in local time, hence the conversion.
    Time::SetUtcNow((m_Goals.GetNextReset() - TimeSpan(3, 5, 30)).ToUtc());
    const auto canvas =
        Assets::Load<vyxEventUI_ScreenObject>("hub/progress/daily_goals/screen")->Open();
    Play();
    EXPECT_THAT(TextsOf(canvas),
                IsSupersetOf({"Hop", "2.5/5", "13", "Resets in 3 hours, 5 minutes"}));
    // No goal has been reached, so none can be claimed yet.
    for (const auto& row : canvas->GetComponentsInChildren<DailyGoalDisplay>())
        EXPECT_FALSE(row->GetComponentInChildren<Button>()->IsInteractable());

    // The screen stays open over midnight and must drop HOP by itself, as yesterday's goals are
    // not offered again.
    PassADay();
    Play();
    EXPECT_THAT(TextsOf(canvas), testing::Not(Contains("Hop")));
}

TEST_F(DailyGoals, TheScreenClosesAgainWithoutAPlayer) {
    const auto screen = Assets::Load<vyxEventUI_ScreenObject>("hub/progress/daily_goals/screen");
    screen->Open();
    // With nobody signed in there are no goals to show, so the screen logs an error and closes by
    // itself.
    Play(1);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("has not been initialised")));
}

}
