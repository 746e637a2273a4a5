/*
 * Checks what happens when a mission game's run ends: its stars, the tokens paid, the stored
 * result, clues, training and the way back to the hub. The rating is first tried alone from a
 * table. The other tests start the island, open the hub from it and add a fake game that writes
 * down the calls it receives. Complete() starts a completion on that game, and the tests compare
 * the noted calls, in order, with the player's data and the token total. The last test then loads
 * the hub scene itself to see how it reports a full collection.
 */
#include "core/save/vyx_prefs.h"
#include "engine/ui/canvas/screen_points.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/minigame_info.h"
#include "minigames/missions/hub/award_messages.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/shared/mission_completion.h"
#include "minigames/missions/shared/vantrix_game_manager.h"
#include "support/island_test.h"
#include "support/pointer_test.h"
#include "support/sign_out.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/island_manager.h"

namespace Dudu::Vantrix {
namespace {

using Minigames::MiniGameBase;
using Minigames::MiniGameManager;
using Minigames::MiniGameType;
using testing::ElementsAre;

/// A mission game that notes what its completion asks of it, and tells its stories at once.
class NotingGame : public VantrixMiniGameBaseManager {
public:
    // Written in the order the calls arrive and compared whole, so a missing, extra or misplaced
    // call fails a test.
    std::vector<std::string> calls;

    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}
    void LoadGame() override { calls.push_back("load"); }
    void StartGame() override {}
    void EndGame() override { calls.push_back("end"); }
    void QuitGame() override { calls.push_back("quit"); }
    // Finishing the story at once makes the steps that wait for it run inside the same call, so
    // tests need no frames between a story and what follows it.
    void PlayStoryScene(std::string node, Action<> onComplete) override {
        calls.push_back(node);
        onComplete();
    }
    // The prefix keeps mission stories apart from plain ones in the notes, even when both use the
    // same node name.
    void PlayMissionStoryScene(std::string node, Action<> onComplete) override {
        calls.push_back("mission: " + node);
        onComplete();
    }
    void ReturnToMainMenu() override { calls.push_back("hub"); }

    LUM_TYPE(NotingGame)
};

/// The state that a game's completion lives on.
class CompletionHolder : public Behaviour {
public:
    // Empty until Complete() fills it, and filled anew for each run, since a completion is built
    // with its rules, game and holder.
    std::optional<MissionCompletion> completion;

    LUM_TYPE(CompletionHolder)
};

TEST(MissionRating, EachGameRatesItsRunInItsOwnDirection) {
    struct Case {
        MissionCompletionRules rules;
        std::vector<MissionThreshold> thresholds;
        float score;
        MissionResultType result;
        int stars, newStars;
        bool reachedTop;
    };
    using enum MissionResultType;
    // A pair holds a score limit and the stars it gives. The lists are out of order on purpose of
    // the check: taking the first limit that fits would give a laser score of 0 one star from {3,
    // 1}, where three are due from {0, 3}.
    const std::vector<MissionThreshold> rooms = {{3, 1}, {0, 3}, {1, 2}};
    const std::vector<MissionThreshold> fill = {{0.5f, 1}, {1, 3}, {0.8f, 2}};
    const std::vector<MissionThreshold> runs = {{8, 3}, {20, 1}, {12, 2}};
    const std::vector<Case> cases = {
        {LaserCompletion, rooms, 0, PASSED, 3, 3, true},
        {LaserCompletion, rooms, 2, PASSED, 1, 1, false},
        {LaserCompletion, rooms, 4, PASSED, 0, 0, false},
        {LaserCompletion, rooms, 1, FAILED, 2, 2, false},
        {CodebreakCompletion, fill, 0.85f, PASSED, 2, 2, false},
        {CodebreakCompletion, fill, 0.4f, FAILED, 0, 0, false},
        {CodebreakCompletion, {}, 0.4f, FAILED, 2, 2, false},
        {MinediveCompletion, runs, 10, PASSED, 2, 2, false},
        {MinediveCompletion, runs, 10, FAILED, 0, 0, false},
        {MinediveCompletion, runs, 30, PASSED, 2, 0, false},
        {LaserCompletion, {}, 2, PASSED, 2, 0, false},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        // The run comes in with 2 stars, so a 2 in the table may be a value left alone. A
        // MinediveCompletion score of 30 meets no limit: stars stays 2 and newStars is 0.
        MissionRun run{.areaHasResultRewards = true,
                       .thresholds = each.thresholds,
                       .score = each.score,
                       .result = each.result,
                       .stars = 2};
        // Rating needs neither game nor holder, so both are left empty. Rate changes the stars in
        // the run it is given and returns the new stars separately.
        const MissionRating rating = MissionCompletion(each.rules, {}, {}).Rate(run);
        EXPECT_EQ(run.stars, each.stars) << index;
        EXPECT_EQ(rating.newStars, each.newStars) << index;
        EXPECT_EQ(rating.reachedTop, each.reachedTop) << index;
    }
}

/// The hub launched from the island, with a mission game beside it.
class MissionCompletionTest : public PointerTest {
protected:
    // The order matters: the island must have its local player and the catalogue row its scene
    // before the mini game starts, and the hub must have loaded the player's data before a test
    // reads or changes it. The fake game gets its data, canvas and message template by hand,
    // because it has no scene to supply them.
    MissionCompletionTest() {
        Application::Start("MAIN_island");
        EXPECT_TRUE(RunUntil([] { return World::IslandManager::LocalPlayer() != nullptr; }));
        ClueHuntRow().m_MinigameFirstLoadScene = "QVRX_GAM_CHUN_MainMenu";
        MiniGameManager::InitializeMiniGame(MiniGameType::QVRX_CHUN_ClueHunt, World::IslandID::MAIN,
                                            "");
        EXPECT_TRUE(RunUntil([] {
            const auto hub = MiniGameBase::Instance().As<VantrixMiniGameMenuBase>();
            return hub && hub->hasLoadedPlayerData;
        }));
        m_Log.TakeErrors();
        m_Game = Spawn<NotingGame>();
        m_Game->appData = Assets::Load<VantrixDataAsset>("minigames/missions/hub/vantrix_data");
        m_Game->canvasTransform = Spawn("{from: minigames/framework/canvas, order: 600}");
        m_Game->ClueAwardedMessageTemplate =
            Assets::Load<Template>("minigames/missions/hub/clue_awarded_message");
        m_Holder = Spawn<CompletionHolder>();
    }

    // Signing out and ending the loading screen come before the log is read, so errors they cause
    // count too. Routine ones are filtered out first.
    ~MissionCompletionTest() override {
        EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
        EndTheLoadingScreen();
        // The catalogue lasts the run.
        ClueHuntRow().m_MinigameFirstLoadScene = m_FoundScene;
        EXPECT_THAT(WithoutRoutineErrors(m_Log.TakeErrors()), testing::IsEmpty());
    }

    // Returns a reference into the shared catalogue, so a write through it changes what the game
    // reads. The catalogue must hold a row of this type.
    static Minigames::MinigameInfoData& ClueHuntRow() {
        auto& rows = Minigames::MinigameInfo::Get()->m_MinigameInfoData;
        return *std::ranges::find(rows, MiniGameType::QVRX_CHUN_ClueHunt,
                                  &Minigames::MinigameInfoData::m_MiniGameType);
    }

    const TutorialFlagsKept m_TutorialFlags;
    // These initialisers run before the constructor's body, so they keep the values found before
    // the body overwrites the row and starts the game.
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();
    const std::string m_FoundScene = ClueHuntRow().m_MinigameFirstLoadScene;

    // Clears the notes, then builds and starts a new completion. emplace destroys the one before,
    // so a reference returned earlier is dead after the next call.
    MissionCompletion& Complete(const MissionCompletionRules& rules, MissionRun run) {
        m_Game->calls.clear();
        m_Holder->completion.emplace(rules, m_Game, m_Holder);
        m_Holder->completion->Startup(std::move(run));
        return *m_Holder->completion;
    }

    // A challenge in area 1, rated by the part filled in: 0.5 gives one star, 0.8 two and 1 three.
    static MissionRun Challenge(int level, float fill, MissionResultType result) {
        return {.levelId = level,
                .areaId = 1,
                .areaHasResultRewards = true,
                .thresholds = {{1, 3}, {0.8f, 2}, {0.5f, 1}},
                .score = fill,
                .result = result};
    }

    static PlayerGameData& Player() { return VantrixPlayerUtil::GetPlayer(); }
    // A running total that is shared by the whole program, so tests take the difference between
    // two readings.
    static int Earned() { return MiniGameBase::m_TokensReceived; }

    static Minigames::SubMinigameReward Row() {
        return MiniGameManager::GetCurrentReward().SubGameRewards.at(0);
    }

    // Waits for the message, gives it two seconds before the tap, then leaves time for it to close
    // and for the completion to carry on.
    void CloseMessage() {
        EXPECT_TRUE(RunUntil([] { return bool(FindComponent<ClueAwardedMessage>()); }));
        RunFor(2);
        TapText("OK");
        RunFor(1.5);
    }

    Ref<NotingGame> m_Game;
    Ref<CompletionHolder> m_Holder;
};

TEST_F(MissionCompletionTest, FirstStarsPayOnceEachAndRepeatsPayTheirOwnAmounts) {
    const auto row = Row();
    int before = Earned();
    Complete(CodebreakCompletion, Challenge(4, 0.85f, MissionResultType::PASSED));
    // A first run to two stars pays for every step up to it: the zero, one and two star amounts
    // together.
    EXPECT_EQ(Earned() - before, row.Star2Token + row.Star1Token + row.Star0Token);
    EXPECT_TRUE(vyxPrefs::HasKey("QVRX_CHUN_ClueHunt_CodeBreak4_2Star"));
    EXPECT_FALSE(vyxPrefs::HasKey("QVRX_CHUN_ClueHunt_CodeBreak4_3Star"));
    const PlayerGameLevelResultData stored = Player().GetLevelResult(GameType::CODE_BREAK, 1, 4);
    // The fill is stored as a percentage, so 0.85 becomes 85.
    EXPECT_EQ(stored.bestScore, 85);
    EXPECT_EQ(stored.stars, 2);
    EXPECT_THAT(m_Game->calls, ElementsAre("end"));

    before = Earned();
    Complete(CodebreakCompletion, Challenge(4, 0.82f, MissionResultType::PASSED));
    // Two stars again bring the repeat amount alone. The three star run after it pays just
    // Star3Token, as the lower steps were paid before.
    EXPECT_EQ(Earned() - before, row.RepeatStar2Token);
    before = Earned();
    Complete(CodebreakCompletion, Challenge(4, 1, MissionResultType::PASSED));
    EXPECT_EQ(Earned() - before, row.Star3Token);
    const PlayerGameLevelResultData best = Player().GetLevelResult(GameType::CODE_BREAK, 1, 4);
    EXPECT_EQ(best.playCount, 3);
    EXPECT_EQ(best.bestScore, 100);
    EXPECT_EQ(best.stars, 3);

    // Level 7 has not been played yet, so its first run without stars still pays, and the second
    // adds nothing.
    before = Earned();
    Complete(CodebreakCompletion, Challenge(7, 0.2f, MissionResultType::FAILED));
    Complete(CodebreakCompletion, Challenge(7, 0.2f, MissionResultType::FAILED));
    EXPECT_EQ(Earned() - before, row.Star0Token) << "the first 0-star run pays once";
}

TEST_F(MissionCompletionTest, AWonMissionAwardsItsClueAndGoesBackToTheHub) {
    const std::vector<std::string> clues = m_Game->appData->GetClues(GameType::CODE_BREAK);
    MissionRun mission{
        .levelId = 0, .areaId = 2, .clueName = clues[0], .result = MissionResultType::PASSED};
    Complete(CodebreakCompletion, mission);
    // The hub is not called yet: it follows once the player has closed the message.
    EXPECT_THAT(m_Game->calls, ElementsAre("Completed Clue Level Start", "end"));
    EXPECT_TRUE(Player().HasClue(clues[0]));
    EXPECT_FALSE(Player().CanPlayMission()) << "the next mission waits a day";
    CloseMessage();
    EXPECT_THAT(m_Game->calls, ElementsAre("Completed Clue Level Start", "end", "hub"));

    // Complete takes the run by value, so this one can be altered and used again. It also starts
    // the completion directly, so the day's wait checked above does not hold up the second
    // mission.
    mission.levelId = 1;
    mission.clueName = clues[1];
    Complete(CodebreakCompletion, mission);
    CloseMessage();
    EXPECT_THAT(m_Game->calls, ElementsAre("end", "hub")) << "later clues show the message alone";

    // With the clue already held there is neither message nor return to the hub, so CloseMessage
    // would wait in vain here.
    Complete(CodebreakCompletion, mission);
    EXPECT_THAT(m_Game->calls, ElementsAre("end")) << "a clue held already is not won again";
    EXPECT_EQ(std::ranges::count(Player().clues, clues[1]), 1);
}

TEST_F(MissionCompletionTest, AFailedMissionGoesBackAndSaysSoOnceAndTheFirstTrainingIsKept) {
    MissionRun failed{
        .levelId = 3, .areaId = 2, .clueName = "Brass Key", .result = MissionResultType::FAILED};
    Complete(CodebreakCompletion, failed);
    // After a failure the hub is called before the end, the reverse of a won mission, where the
    // message comes between them.
    EXPECT_THAT(m_Game->calls, ElementsAre("Failed Clue Mission Start", "hub", "end"));
    Complete(CodebreakCompletion, failed);
    EXPECT_THAT(m_Game->calls, ElementsAre("hub", "end"));
    EXPECT_FALSE(Player().HasClue("Brass Key"));

    const MissionRun lesson{.isTutorial = true, .result = MissionResultType::PASSED};
    Complete(MinediveCompletion, lesson);
    EXPECT_THAT(m_Game->calls, ElementsAre("Completed Tutorial Level Start", "hub", "end"));
    EXPECT_TRUE(Player().GetTrainingComplete(GameType::MINE_DIVE));
    EXPECT_TRUE(Player().HasPlayedStory("minedive_tutorial_completed"));
    // The laser training tells its story although the submarine's was told just before. The
    // reference is good until the next Complete().
    const MissionCompletion& again = Complete(LaserCompletion, lesson);
    EXPECT_THAT(m_Game->calls, ElementsAre("Completed Tutorial Level Start", "hub", "end"));
    EXPECT_FALSE(again.WillReturnToHub());
}

TEST_F(MissionCompletionTest, TheLastClueMakesTheCollectionWholeOnceAndTheHubSaysSoOverItsMission) {
    // With the stories and trainings marked as done, the collection's message is what the hub has
    // left to tell.
    Player().SetStoryPlayed(StoryNames::INTRO);
    Player().SetStoryPlayed(StoryNames::TRAINING_COMPLETE);
    for (const GameType game : AllGameTypes)
        Player().SetTrainingComplete(game);
    const std::vector<std::string> names = m_Game->appData->ClueNames();
    // Leaves out the last clue for the completion to award. Writing index + 1 < size also copes
    // with an empty list, where size() - 1 would wrap round to a huge number.
    for (size_t index = 0; index + 1 < names.size(); ++index)
        Player().AddClue(names[index]);
    Complete(
        CodebreakCompletion,
        {.levelId = 0, .areaId = 2, .clueName = names.back(), .result = MissionResultType::PASSED});
    EXPECT_TRUE(Player().AllCluesCollected());
    const auto trophies = [] {
        return Hub::TrophyProgress::Shared().GetProgress("QVRX_ALL_CLUES");
    };

    // The message must come up on both visits, while the trophy stays at 1, so showing and
    // counting are separate.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::LoadNow("QVRX_GAM_CHUN_MainMenu");
        ASSERT_TRUE(RunUntil([] { return bool(FindComponent<ClueAllCollectedMessage>()); }));
        RunFor(1);
        EXPECT_EQ(trophies(), 1) << "counted at the first visit only";
        const Ref<ClueMissionMenu> mission = FindComponent<ClueMissionMenu>();
        // Compares places on the screen: the centre of the mission info has to fall inside the
        // message's rectangle.
        const Rect message =
            ScreenPoints::GetScreenRect(FindComponent<ClueAllCollectedMessage>()->GetRect());
        EXPECT_TRUE(message.Contains(
            ScreenPoints::GetScreenRect(mission->availableMissionInfo->GetRect()).Center()))
            << "the message lies over the mission's idle button";
        EXPECT_FALSE(mission->nextMissionCountdown->GetObject()->IsActive());
        EXPECT_FALSE(mission->availableMissionInfo->contentObject);
    }
    EXPECT_TRUE(Player().HasMessageShown(PlayerMessageNames::ALL_CLUES_COLLECTED));
}

}
}

// Both types sit in an unnamed namespace, whose names can still be reached through Dudu::Vantrix
// within this source file. The description names the base class and has to stand outside the
// namespaces.
LUM_DESCRIBE(Dudu::Vantrix::NotingGame, Dudu::Vantrix::VantrixMiniGameBaseManager)
LUM_DESCRIBE(Dudu::Vantrix::CompletionHolder, Engine::Behaviour)
