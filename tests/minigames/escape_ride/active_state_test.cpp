/*
 * Plays escape ride levels in a small scene built from inline YAML and checks the clock, crash
 * counting, completion and level menu. The fixture wires a game manager to its data, hud and one
 * track part; a ride then usually starts with Play, and PassStartGate sets its clock going. From
 * there a test runs time forward, or raises a player event or calls a state handler directly
 * instead of steering the character. Outcomes are read from the manager's session data, its
 * current state and the saved player record, so the order of these steps matters.
 */
#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/complete_game_state.h"
#include "minigames/escape_ride/game_clock.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/level_result.h"
#include "minigames/escape_ride/player.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/systems_shutdown.h"
#include "minigames/escape_ride/vorpuff.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// Each test gets a freshly built scene and cleared player records from the constructor, and the
// destructor turns leftover logged errors into a failure.
class ActiveStateTest : public EngineTest {
protected:
    ActiveStateTest() {
        // The numbers here are what the tests calculate with. Level 1's Medium scores (1100, 2200,
        // 3300) differ from level 0's so that a test can tell which level a text came from; at
        // Easy the two levels are identical.
        AddContent("escape_ride_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/game_data
levels:
  - {id: -1, num: 0, isTutorial: true, isEnabled: false, sceneNames: [Ride]}
  - {id: 0, num: 1, extraTime: 5, bonusTimeLimit: 10, bonusScore: 2000, hasResultRewards: true, sceneNames: [Ride]}
  - {id: 1, num: 2, hasResultRewards: true, sceneNames: [Ride]}
levelRewards:
  - {levelId: 0, items: [{difficulty: EASY, items: [{score: 1000, stars: 1}, {score: 2000, stars: 2}, {score: 3000, stars: 3}]},
                  {difficulty: MEDIUM, items: [{score: 1000, stars: 1}, {score: 2000, stars: 2}, {score: 3000, stars: 3}]}]}
  - {levelId: 1, items: [{difficulty: EASY, items: [{score: 1000, stars: 1}, {score: 2000, stars: 2}, {score: 3000, stars: 3}]},
                  {difficulty: MEDIUM, items: [{score: 1100, stars: 1}, {score: 2200, stars: 2}, {score: 3300, stars: 3}]}]}
)");
        // Stories told, levels passed and selections are kept in the player records, so both are
        // cleared to keep one test's progress from opening levels or silencing stories in the
        // next.
        GorvaneUtil::ClearPlayer();
        EscapeQuelmontUtils::ClearPlayer();
        // The track part runs from x = 0 to x = 60 with a time of 20, which gives the rides their
        // goal distance and base time. The ground is 400 wide and its top lies at y = 0, because
        // the 1-high box is shifted down by half.
        const Ref<SceneObject> game = Spawn(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager: {gameData: escape_ride_test/game_data, environmentTransform: ./Environment, ResultPassedMessageTemplate: minigames/escape_ride/hud/result_passed}
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontTemplateManager:
    PlayerTemplate: minigames/escape_ride/player
    characterTemplateItems: [{characterType: AGENT_VELLO, Template: minigames/escape_ride/riders/vello}, {characterType: MR_TORVIN, Template: minigames/escape_ride/riders/torvin}]
children:
  - name: Environment
    components: {Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}
    children:
      - {name: Track Ground, components: {BoxCollider2D: {size: [400, 1], offset: [0, -0.5]}}}
      - name: TrackPart
        components: {Dudu.TrackPart: {startLocation: ./Start, endLocation: ./End, totalTime: 20, startSpeed: 0}}
        children: [{name: Start, position: [0, 1.2, 0]}, {name: End, position: [60, 0, 0]}]
)");
        const Ref<SceneObject> screen = Spawn(
            "{name: Screen, components: {Canvas: {}}, children: [{from: minigames/escape_ride/hud/hud}]}");
        m_Manager = game->GetComponent<EscapeQuelmontGameManager>();
        // The YAML leaves these references unset, so they are filled in by hand. The hud can be
        // found only once the screen above has been spawned.
        m_Manager->hud = FindComponent<EscapeQuelmontHud>();
        m_Manager->canvasTransform = screen;
        m_Manager->currentTracks = {FindComponent<TrackPart>()};
        RunFrames();
    }

    // The level's data goes into the manager before the state is set, so that the state starts
    // with the right level. The frames run afterwards let the ride settle, but its clock stays at
    // 0 until PassStartGate.
    Ref<EscapeQuelmontActiveGameState> Play(int level) {
        m_Manager->levelData = m_Manager->gameData->GetLevel(level);
        const auto state = m_Manager->SetState<EscapeQuelmontActiveGameState>();
        RunFrames();
        return state;
    }

    /// Without a hub nobody is signed in to count trophies.
    ~ActiveStateTest() override {
        std::vector<std::string> errors = m_Log.TakeErrors();
        // Matching is by part of the line, so just the sign-in message is dropped; another error
        // left in the log fails the test even if its own checks passed.
        std::erase_if(errors, [](const std::string& line) {
            return line.find("no player is logged in") != std::string::npos;
        });
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    // Sends the gate's message straight to the character, with a null component as its argument,
    // so no riding up to the gate is needed. Call it after Play, when the local player and its
    // character exist.
    void PassStartGate() {
        m_Manager->localPlayer->character->GetObject()->SendMessage("OnGameStartReached",
                                                                    Ref<Component>());
    }

    Ref<EscapeQuelmontGameManager> m_Manager;
};

TEST_F(ActiveStateTest, ARideDrawsItsChanceFromItsOwnStartWhileASpawnersWaitRunsOn) {
    // In a seeded run, as the journeys play; the ride before or the menus drew and ran on.
    Random::SeedRun(7);
    const auto spawner =
        Spawn("{name: Belt, components: {Dudu.Gorvane.EscapeQuelmont.VorpuffSpawner: "
              "{minWaitTime: 20, maxWaitTime: 40}}}",
              m_Manager->environmentTransform)
            ->GetComponent<VorpuffSpawner>();
    // The wait is at least 20 s and the test runs about 3.1 s, so the countdown can't reach zero
    // and draw a new wait in between.
    const float drawn = spawner->waitTime;
    // Uses up some draws and time, starts a ride and returns the very next random value. No frames
    // run between the start and that draw, so nothing else can take a value first.
    const auto rideAfter = [&](int draws, double seconds) {
        for (int draw = 0; draw < draws; ++draw)
            Random::Value();
        RunFor(seconds);
        m_Manager->levelData = m_Manager->gameData->GetLevel(1);
        m_Manager->SetState<EscapeQuelmontActiveGameState>();
        return Random::Value();
    };
    const float first = rideAfter(0, 0.1);
    // Five extra draws and 3 s instead of 0.1 s would shift a stream that simply ran on; equal
    // values show that the ride's start sets the stream anew.
    EXPECT_EQ(rideAfter(5, 3), first);
    // The wait drawn as the spawner came to life goes on counting down into the ride.
    EXPECT_GE(drawn, 20);
    // The two calls ran 0.1 s and 3 s, hence 3.1 s less; the tolerance leaves room for whole
    // frames.
    EXPECT_NEAR(spawner->waitTime, drawn - 3.1f, 0.1f);
}

TEST_F(ActiveStateTest, TheClockRunsOnlyOnceTheGateIsPassedAndItsBonusRunsOut) {
    Play(0);
    EscapeQuelmontGameSessionData& session = m_Manager->sessionData;
    // 20 from the track part plus level 0's extraTime of 5.
    EXPECT_FLOAT_EQ(session.totalTime, 25) << "the part's time and the level's extra";
    EXPECT_NEAR(session.distanceGoalTotal, 60, 0.5f);
    RunFor(1);
    EXPECT_EQ(session.passedTime, 0) << "not before the start gate";
    PassStartGate();
    EXPECT_TRUE(session.isStarted);
    // Leaves 25 - 15.2 = 9.8 s, just inside the last 10 s.
    RunFor(15.2);
    EXPECT_EQ(session.bonusTimeStatus, EscapeQuelmontBonusTimeStatus::EXPIRING) << "10 s left";
    EXPECT_TRUE(m_Manager->hud->clock->hurryUpMessage->GetObject()->IsActive());
    // Brings the run to 25.2 s, past the total of 25, so the check below shows that passedTime is
    // capped and doesn't overshoot.
    RunFor(10);
    EXPECT_EQ(session.bonusTimeStatus, EscapeQuelmontBonusTimeStatus::EXPIRED);
    EXPECT_FLOAT_EQ(session.passedTime, session.totalTime) << "held at the end; the ride goes on";
    EXPECT_EQ(session.BonusTimeScore(), 0);
    EXPECT_TRUE(session.isActive);
}

TEST_F(ActiveStateTest, TheThirdCrashInAStretchShutsTheSystemsDownOnItsRestart) {
    // Both stories are marked as told before the ride starts, so that the crashes and the shutdown
    // are tried without a first-time story.
    GorvaneUtil::SetStoryPlayed(StoryNames::FIRST_TIME_CRASHED);
    GorvaneUtil::SetStoryPlayed(StoryNames::FIRST_TIME_SYSTEMS_OFFLINE_START);
    const auto state = Play(0);
    PassStartGate();
    // Each crash is paired with its restart, as the shutdown is expected on the restart. Two pairs
    // stay one short of the limit.
    for (int crash = 0; crash < 2; ++crash) {
        state->OnPlayerCrashed();
        state->OnPlayerRestartStart();
    }
    EXPECT_FALSE(m_Manager->GetComponent<SystemsShutdownBehaviour>());
    state->OnPlayerCheckpointReached();
    EXPECT_EQ(m_Manager->sessionData.crashSectionCount, 0) << "a checkpoint starts a new stretch";
    for (int crash = 0; crash < 3; ++crash) {
        state->OnPlayerCrashed();
        state->OnPlayerRestartStart();
    }
    EXPECT_TRUE(m_Manager->GetComponent<SystemsShutdownBehaviour>());
    // The checkpoint clears the stretch's count but not the total: 2 crashes before it and 3 after
    // make 5.
    EXPECT_EQ(m_Manager->sessionData.crashTotal, 5);
}

TEST_F(ActiveStateTest, TheTutorialsEndForgetsItsSystemsStoryListener) {
    const auto state = Play(0);
    PassStartGate();
    // The records were cleared and this test marks no story as told, so the listener is expected
    // to be there. Without this check, the later one could pass with nothing ever having been
    // added.
    EXPECT_TRUE(m_Manager->onSystemsOfflineStarted.HasListeners())
        << "waiting to tell the systems' story once";
    state->OnTutorialLevelCompleted();
    EXPECT_FALSE(m_Manager->onSystemsOfflineStarted.HasListeners())
        << "level 0 adds its own, and the first shutdown would tell it twice";
    EXPECT_FALSE(m_Manager->onPlayerCrashed.HasListeners());
    EXPECT_TRUE(
        GorvaneUtil::IsTutorialComplete(GorvaneUtil::GetPlayer(), GameType::ESCAPE_QUELMONT));
}

TEST_F(ActiveStateTest, TheExitCompletesTheRideWithItsStarsAndTheDistanceStopsAtIt) {
    Play(0);
    PassStartGate();
    // No time is run between the gate and the goal, so the bonus is still whole at 2000 points,
    // which meets the second star's score but not the third's 3000.
    m_Manager->localPlayer->onReachedEndGoal();
    EXPECT_TRUE(m_Manager->sessionData.IsResultPassed());
    // The passed result is there at once, while the end of the session and the change of state are
    // checked after a few frames.
    RunFrames(3);
    EXPECT_FALSE(m_Manager->sessionData.isActive);

    EXPECT_TRUE(m_Manager->GetCurrentState().As<EscapeQuelmontCompleteGameState>())
        << "in place before the completion is heard";
    EXPECT_EQ(m_Manager->sessionData.passedLevelId, 0);
    EXPECT_EQ(m_Manager->sessionData.stars, 2) << "the full time bonus alone, 2,000 points";
    const EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    EXPECT_TRUE(record.HasPassedLevel(0, 0, DifficultyOption::EASY));
    EXPECT_EQ(m_Manager->currentLevel, 1) << "a first pass with stars moves on";
    EXPECT_TRUE(m_Manager->sessionData.newLevelPassed);

    const Ref<SceneObject> end = Spawn("{name: Exit, position: [10, 0, 0]}");
    // The exit is at x = 10, so a rider at 4 has 6 to go; at 11 the difference would be -1 and is
    // held at 0.
    EXPECT_FLOAT_EQ(EscapeQuelmontActiveGameState::DistanceToExit({4, 0, 0}, end), 6);
    EXPECT_EQ(EscapeQuelmontActiveGameState::DistanceToExit({11, 0, 0}, end), 0) << "past it";
}

TEST_F(ActiveStateTest, PlayAgainAfterTheFirstPassOfTheLastLevelMovesToTheNextDifficulty) {
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    // Level 0 is already passed at Easy, so passing level 1 below finishes that difficulty. Record
    // changes the local record, which has to be saved before the game can see it.
    LevelResult::Record(*m_Manager->gameData, record, m_Manager->gameData->GetLevel(0),
                        DifficultyOption::EASY, true, 3000);
    EscapeQuelmontUtils::SavePlayer(record);
    Play(1);
    PassStartGate();
    m_Manager->localPlayer->onReachedEndGoal();
    RunFrames(3);
    ASSERT_FALSE(m_Manager->sessionData.newLevelPassed) << "the last level has no next";
    const auto complete = m_Manager->GetCurrentState().As<EscapeQuelmontCompleteGameState>();
    ASSERT_TRUE(complete);
    // Opens the results directly, so that the message can be found and its button pressed.
    complete->ShowResults();
    const auto result = FindComponent<ResultMessage>();
    ASSERT_TRUE(result);
    result->OnEventPlayAgainPress();
    // Gives the change of level time to finish before the new difficulty and level are read.
    RunFrames(120);
    EXPECT_EQ(m_Manager->currentDifficulty, DifficultyOption::MEDIUM);
    EXPECT_EQ(m_Manager->currentLevel, 0);
    EXPECT_EQ(EscapeQuelmontUtils::GetPlayer().selectedDifficulty, DifficultyOption::MEDIUM);
}

TEST_F(ActiveStateTest, TheLevelMenuPreselectsTheLastOpenLevelOfTheDifficulty) {
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    for (int level = 0; level <= 1; ++level)
        LevelResult::Record(*m_Manager->gameData, record, m_Manager->gameData->GetLevel(level),
                            DifficultyOption::EASY, true, 3000);
    record.selectedLevelId = 1;
    EscapeQuelmontUtils::SavePlayer(record);
    m_Manager->currentDifficulty = DifficultyOption::EASY;
    EXPECT_EQ(m_Manager->hud->ShowLevelSelectMenu(0, {}, {})->selectedValue, 1);
    m_Manager->currentDifficulty = DifficultyOption::MEDIUM;
    // Nothing has been passed at Medium, so only level 0 is open there, and the saved choice of 1
    // gives way to it.
    EXPECT_EQ(m_Manager->hud->ShowLevelSelectMenu(0, {}, {})->selectedValue, 0)
        << "the saved level is locked at this difficulty";
}

TEST_F(ActiveStateTest, TheLevelMenuOpensWithTheChosenLevelsObjectives) {
    // Both levels are open at Medium and the saved one is the first, while the difficulty menu
    // has put the game on the level after the last passed.
    EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
    LevelResult::Record(*m_Manager->gameData, record, m_Manager->gameData->GetLevel(0),
                        DifficultyOption::MEDIUM, true, 3000);
    record.selectedLevelId = 0;
    EscapeQuelmontUtils::SavePlayer(record);
    m_Manager->currentDifficulty = DifficultyOption::MEDIUM;
    // Puts the manager on level 1 on purpose: opening the menu must bring both currentLevel and
    // levelData back to the saved level 0.
    m_Manager->currentLevel = 1;
    m_Manager->levelData = m_Manager->gameData->GetLevel(1);

    EXPECT_EQ(m_Manager->hud->ShowLevelSelectMenu(0, {}, {})->selectedValue, 0);
    EXPECT_EQ(m_Manager->currentLevel, 0);
    EXPECT_EQ(m_Manager->levelData.id, 0);
    const auto card = FindComponent<ObjectivesRangeInfoMessage>();
    ASSERT_TRUE(card);
    // The first field shows the top score: 3000 for level 0 at Medium, where level 1 would give
    // 3300.
    EXPECT_EQ(card->valueTextFields.at(0)->GetText(), "3,000pts or more")
        << "the card tells the chosen level's scores, not level 2's";
}

}
}
