/*
 * Plays the shop game from its manager's start to its results and checks what each stage leaves in
 * the session, the player record and the engine's shared settings. Tests of a running game call
 * Start, which spawns the manager, and then mostly Play, which fills in by hand what the menus and
 * the shop load would supply before it enters the active state. The result tests need no manager:
 * Finish passes a session through the complete state's static functions and gathers the outcome in
 * one player record. Physics settings, the leaderboard suffix and trophy progress are shared
 * across the program, so those tests take a copy or reset them first.
 */
#include "engine/input/input_feed.h"
#include "engine/physics3d/physics3d.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/tutorial/tutorial_highlight_area.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/developer_menu.h"
#include "minigames/runafair/game_states.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/story_resolver.h"
#include "support/engine_test.h"
#include "support/own_save.h"
#include "support/signed_in_test.h"

namespace RunAFair {
namespace {

using enum DifficultyOption;

/// The game's manager on the real data, with its HUD and its player, and a spawner that makes no
/// customers; no shop is loaded.
class FairGameFlowTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    // The address has to exist before Start, since the template manager spawned there names
    // test/spawner as its customer spawner. The template holds only a name, which a test can later
    // look up.
    FairGameFlowTest() { AddContent("test/spawner.template.yaml", "name: Customer Spawner"); }

    // Kept out of the constructor so that a test can read or change the physics settings before
    // the manager exists.
    void Start() {
        m_Game = Spawn(R"(
name: Game
components:
  RunAFair.RunAFairGameManager:
    {gameData: minigames/runafair/game_data, hud: ./HUD, menuOptions: 0,
     characterLayerMask: Character, environmentCollisionLayerMask: Obstacle}
  RunAFair.RunAFairTemplateManager:
    {PlayerTemplate: minigames/runafair/player/player, CustomerSpawnerTemplate: test/spawner}
children: [{name: HUD, from: minigames/runafair/hud/hud}])")
                     ->GetComponent<RunAFairGameManager>();
        // The manager gets its first frames here, before a test reads anything it sets up.
        RunFrames();
    }

    /// A play of the level with this clock, begun without the menus and past its count-in.
    Ref<RunAFairActiveGameState> Play(float totalTime) {
        // The clock is changed on the manager's own copy of the level, so the loaded data keeps
        // its time. This has to precede SetState, because the play takes its total time from this
        // copy.
        m_Game->levelData = m_Game->gameData->GetLevel(0);
        m_Game->levelData.totalTime = totalTime;
        // A bare environment takes the place of the loaded shop. The play puts its customer
        // spawner under it, so it too must be there before the state is entered.
        m_Game->sceneEnvironment =
            Spawn("{name: Environment, components: {RunAFair.SceneEnvironment: {}}}")
                ->GetComponent<SceneEnvironment>();
        const auto play = m_Game->SetState<RunAFairActiveGameState>();
        EXPECT_FALSE(m_Game->sessionData.isActive) << "the count-in holds the clock";
        // An untouched count-in still holds the clock after 3.7 seconds, so a play that is active
        // just after this 1.2 second mark can only have been started by the key.
        RunFor(1.2);
        // The key stays down over a frame, because a press and release between two frames might
        // never be seen by the code that polls it.
        InputFeed::PressKey(Key::Space);
        RunFrames();
        InputFeed::ReleaseKey(Key::Space);
        EXPECT_TRUE(m_Game->sessionData.isActive) << "a skipped count-in starts play at once";
        EXPECT_TRUE(m_Game->localPlayer->isInteractionEnabled);
        return play;
    }

    /// The result of a play of the easy level with that many customers served, as the
    /// complete state records it.
    RunAFairSessionData Finish(int served) {
        const RunAFairDataAsset& data = *Assets::Load<RunAFairDataAsset>(DataAddress);
        RunAFairSessionData session;
        session.ordersCompleted = served;
        // Judge goes first: it sets the result type and medals that RecordResult then writes to
        // the player's record. RecordResult in turn marks in the session whether this was a best
        // score or a newly passed level.
        RunAFairCompleteState::Judge(data, data.GetLevel(0), EASY, session);
        RunAFairCompleteState::RecordResult(m_Player, 0, EASY, session);
        return session;
    }

    static constexpr char DataAddress[] = "minigames/runafair/game_data";
    // Kept across the calls of Finish within one test, so each play is compared with those before
    // it.
    RunAFairPlayerData m_Player;

    // Null until Start has run.
    Ref<RunAFairGameManager> m_Game;
};

TEST_F(FairGameFlowTest, TheGameStepsItsOwnPhysicsAndGivesTheIslandsBackWhenItGoes) {
    // A copy, not a reference, so it still holds the old values after the game has changed the
    // shared settings.
    const PhysicsSettings before = Physics3D::Settings();
    // Without this the check after Start would prove nothing, as the switch might have been on
    // already.
    ASSERT_FALSE(before.steppedByScript);
    Start();
    EXPECT_TRUE(Physics3D::Settings().steppedByScript);
    EXPECT_EQ(Physics3D::Settings().gravity, Vector3(0, -20, 0));
    const int character = Layers::FromName("Character");
    const int environment = Layers::FromName("Obstacle");
    // Layer pairs decide who collides: the obstacle layer must meet characters and pass through
    // everything on the default layer.
    EXPECT_FALSE(Physics3D::Settings().layers.IsIgnored(environment, character));
    EXPECT_TRUE(Physics3D::Settings().layers.IsIgnored(environment, Layers::Default))
        << "the environment's own colliders stop characters only";

    // The suffix is static and outlives the manager, so a value left here would reach whichever
    // game came next. It is set by hand to show that quitting clears it.
    Minigames::MiniGameManager::LeaderboardSuffix = "_Hard";
    m_Game->QuitGame();
    RunFrames();
    m_Log.TakeErrors(); // the visit's goals want a player signed in
    EXPECT_TRUE(Minigames::MiniGameManager::LeaderboardSuffix.empty())
        << "no leaderboard of the next game takes it";
    // Compares the whole settings object, so gravity, the layer pairs and the stepping switch must
    // all be back.
    EXPECT_EQ(Physics3D::Settings(), before);
}

TEST_F(FairGameFlowTest, AnIslandThatStepsItsOwnPhysicsStillDoesAfterTheGame) {
    // Leaving switches the automatic stepping back on before it restores what it found: what it
    // found must include that switch.
    Physics3D::Settings().steppedByScript = true;
    // Differs from the game's own -20, so a gravity that was not restored would show in the
    // comparison.
    Physics3D::Settings().gravity = Vector3(0, -9, 0);
    const PhysicsSettings before = Physics3D::Settings();
    Start();
    m_Game->QuitGame();
    RunFrames();
    m_Log.TakeErrors(); // the visit's goals want a player signed in
    EXPECT_TRUE(Physics3D::Settings().steppedByScript);
    EXPECT_EQ(Physics3D::Settings(), before);
}

TEST_F(FairGameFlowTest, APlayWithoutTheMenusStillGetsItsClockAndItsSpawner) {
    Start();
    Play(120);
    // The 120 went into the level data in Play and reaches the session when the state is entered.
    EXPECT_EQ(m_Game->sessionData.totalTime, 120);
    const Ref<SceneObject> spawner = FindObject("Customer Spawner");
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->GetParent(), m_Game->sceneEnvironment->GetObject());
    ASSERT_TRUE(m_Game->localPlayer);
    EXPECT_TRUE(m_Game->localPlayer->character);
    // The clock has already run a little since the count-in ended, so only differences from this
    // reading are compared.
    const float before = m_Game->sessionData.passedTime;
    RunFor(0.5);
    EXPECT_NEAR(m_Game->sessionData.passedTime - before, 0.5, 0.05);
    m_Game->Pause();
    RunFor(1);
    // The same bounds as before the pause: had the clock gone on, the difference would be about
    // 1.5 by now.
    EXPECT_NEAR(m_Game->sessionData.passedTime - before, 0.5, 0.05) << "a pause holds the clock";
    m_Game->Resume();
    m_Game->RemoveState();
}

// Enters the state directly, since Play would skip the count-in with a key.
TEST_F(FairGameFlowTest, TheCountInRunsOutByItselfAndThenPlayBegins) {
    Start();
    m_Game->levelData = m_Game->gameData->GetLevel(0);
    m_Game->SetState<RunAFairActiveGameState>();
    const auto countIn = FindComponent<RunAFairStartGameMessage>();
    ASSERT_TRUE(countIn);
    // The parts add up to 3.7 seconds, at which the count-in must still be running. The wait below
    // allows 1.5 more, so play has to begin by about 5.2 seconds.
    RunFor(1 + 0.8 + 0.5 + 1.4);
    EXPECT_FALSE(m_Game->sessionData.isActive) << "still counting";
    EXPECT_TRUE(RunUntil([&] { return m_Game->sessionData.isActive; }, 1.5));
    RunFor(0.5);
    // The reference turns false once its object is destroyed, which happens a little after play
    // has begun and not at the same moment.
    EXPECT_FALSE(countIn) << "gone once it has spun away";
    m_Game->RemoveState();
}

TEST_F(FairGameFlowTest, TheWarningsComeAtAMinuteAndAtFifteenSecondsTheFirstMakingWay) {
    Start();
    // A level of 60 seconds is at the one-minute mark from its first moment, so the first warning
    // comes without any waiting.
    const auto play = Play(60);
    RunFrames();
    EXPECT_TRUE(m_Game->sessionData.timeWarniningValues[RunAFairTimeWarningType::WARNING_1]);
    const Ref<RunAFairTimeWarningMessage> first = play->timeWarningMessage;
    ASSERT_TRUE(first);
    EXPECT_FALSE(m_Game->sessionData.timeWarniningValues[RunAFairTimeWarningType::WARNING_FINAL])
        << "at most one a frame";

    // Moves the clock instead of waiting: 46 of 60 seconds passed leaves 14, just under the
    // fifteen of the final warning.
    m_Game->sessionData.passedTime = 46;
    RunFrames();
    EXPECT_TRUE(m_Game->sessionData.timeWarniningValues[RunAFairTimeWarningType::WARNING_FINAL]);
    // The first message still exists while it animates out, but the state already points to the
    // new one, so two can be on the screen for a moment.
    EXPECT_TRUE(first->isAnimatingOut);
    EXPECT_NE(play->timeWarningMessage, first);

    m_Game->RemoveState();
}

TEST_F(FairGameFlowTest, ServingThePassTargetPassesAndOnlyABetterLaterPlayIsANewBest) {
    const RunAFairDataAsset& data = *Assets::Load<RunAFairDataAsset>(DataAddress);
    const int target = data.GetLevelResultReward(0, EASY).passTarget;
    // One short of the target fails, yet it is recorded all the same and becomes the score that
    // the next play has to beat.
    RunAFairSessionData session = Finish(target - 1);
    EXPECT_EQ(session.resultType, RunAFairSessionResultType::FAILED);
    EXPECT_EQ(session.medals, 0);
    EXPECT_FALSE(session.isBestScore);

    session = Finish(target);
    EXPECT_TRUE(session.IsResultPassed());
    // Set only by the play that first passes the level: the second pass below leaves it false.
    EXPECT_TRUE(session.newLevelPassed);
    EXPECT_TRUE(session.isBestScore) << "more than the play before";
    EXPECT_EQ(RunAFairCompleteState::MedalNumber(session, EASY), 1);

    session = Finish(target);
    EXPECT_FALSE(session.isBestScore) << "only as many";
    EXPECT_FALSE(session.newLevelPassed);
    const auto* result = m_Player.FindLevelResult(0, 0, EASY);
    ASSERT_TRUE(result);
    // Failed and passed plays both count, so the three calls of Finish give 3.
    EXPECT_EQ(result->playCount, 3);
    EXPECT_EQ(result->bestScore, target);
    EXPECT_EQ(result->statusScore, session.medals);
    EXPECT_TRUE(result->hasPassed);

    RunAFairPlayerData fresh;
    RunAFairCompleteState::RecordResult(fresh, 0, EASY, session);
    EXPECT_FALSE(session.isBestScore) << "never on a first play";

    // A changed copy of the level without result rewards. There is then no target to measure
    // against, so even 100 served customers give neither a pass nor a failure.
    RunAFairLevelData unrated = data.GetLevel(0);
    unrated.hasResultRewards = false;
    RunAFairSessionData plain;
    plain.ordersCompleted = 100;
    RunAFairCompleteState::Judge(data, unrated, EASY, plain);
    EXPECT_EQ(plain.resultType, RunAFairSessionResultType::UNKNOWN);
}

/// A guest on the island, whose trophies count.
class FairTrophiesTest : public SignedInTest {
protected:
    FairTrophiesTest() {
        StartGame();
        PlayAsGuest();
    }
};

TEST_F(FairTrophiesTest, OnlyAHardPassMovesTheTrophiesForNobodyAngryAndForAFrenzy) {
    // The first four fields describe a play; noDrops and frenzyTrophy are the progress expected of
    // the two trophies after it.
    struct Case {
        bool isPassed;
        DifficultyOption difficulty;
        int angry;
        bool frenzy;
        int noDrops;
        int frenzyTrophy;
    };
    // The first three rows are hard passes: nobody angry with a frenzy moves both trophies, two
    // angry without a frenzy moves neither, and one angry with a frenzy moves only the frenzy
    // trophy. The last two would earn both but for a failed result or the medium difficulty.
    const Case cases[] = {{true, HARD, 0, true, 1, 1},
                          {true, HARD, 2, false, 0, 0},
                          {true, HARD, 1, true, 0, 1},
                          {false, HARD, 0, true, 0, 0},
                          {true, MEDIUM, 0, true, 0, 0}};
    for (const Case& each : cases) {
        // Progress is shared and lasts from row to row, so the 1 earned by the first row would
        // otherwise be read again in the second.
        Hub::TrophyProgress::Set("FAIR_NO_DROPS", 0);
        Hub::TrophyProgress::Set("FAIR_HARD_FRENZY", 0);
        RunAFairSessionData session;
        session.resultType =
            each.isPassed ? RunAFairSessionResultType::PASSED : RunAFairSessionResultType::FAILED;
        RunAFairCompleteState::AwardTrophies(session, each.difficulty, each.angry, each.frenzy);
        EXPECT_EQ(Hub::TrophyProgress::Shared().GetProgress("FAIR_NO_DROPS"), each.noDrops)
            << each.isPassed << " " << int(each.difficulty) << " " << each.angry;
        EXPECT_EQ(Hub::TrophyProgress::Shared().GetProgress("FAIR_HARD_FRENZY"), each.frenzyTrophy)
            << each.isPassed << " " << int(each.difficulty) << " " << each.frenzy;
    }
}

TEST_F(FairGameFlowTest, ATutorialStepWaitsForItsOwnActionAndSaysWhatToDo) {
    Start();
    Play(120);
    const auto stand =
        Spawn("{name: Stand, components: {RunAFair.BookStand: {}}}")->GetComponent<BookStand>();
    const auto resolver = Instantiate(Assets::Load<Template>("minigames/runafair/story"))
                              ->GetComponent<RunAFairStoryEventResolver>();
    int done = 0;
    // Shows the balloon, the marker and the arrow, and calls back once when books are put on a
    // shelf. The rest of the test raises the player's events by hand, so it needs neither keys nor
    // carried books.
    resolver->HighlightBookStandArea(stand, {Forever, [&] { ++done; }});
    const auto help = FindComponent<RunAFairHelpMessage>();
    ASSERT_TRUE(help);
    const auto marker = FindComponent<Dudu::TutorialHighlightArea>();
    const auto arrow = FindComponent<TutorialPointerArrow>();
    ASSERT_TRUE(marker && arrow);
    EXPECT_EQ(marker->GetObject()->GetParent(), stand->GetObject());
    EXPECT_NEAR(arrow->GetObject()->GetPosition().y - marker->GetObject()->GetPosition().y, 1.5,
                1e-4);
    EXPECT_EQ(help->labelTextField->GetText(), "Put the 'Vornash' book into the marked case");
    const Ref<LocalPlayer> player = m_Game->localPlayer;
    const auto shelve = std::make_shared<LocalPlayerAddBooksToShelfAction>(player, stand);
    // The player's list starts with its own pickup action, which serves here as an action of the
    // wrong kind.
    const auto pickup = player->currentActions.front();
    player->onSetSelectedExecuteAction(shelve);
    EXPECT_EQ(help->labelTextField->GetText(),
              "Press the action button now to place the book into the case");
    player->onSetSelectedExecuteAction(pickup);
    player->onExecuteActionFired(pickup);
    EXPECT_EQ(done, 0) << "another kind of action changes nothing";
    EXPECT_EQ(help->labelTextField->GetText(),
              "Press the action button now to place the book into the case");
    // Losing the selected shelf action takes the balloon back to its first text, so the hint
    // follows the player in and out of reach.
    player->onRemoveSelectedExecuteAction(shelve);
    EXPECT_EQ(help->labelTextField->GetText(), "Put the 'Vornash' book into the marked case");
    player->onExecuteActionFired(shelve);
    EXPECT_EQ(done, 1);
    // The callback has already run; this time is for the marker, the arrow and the balloon to go.
    RunFor(0.5);
    EXPECT_FALSE(marker || arrow) << "the place is no longer marked";
    EXPECT_FALSE(help) << "the balloon leaves";
    player->onExecuteActionFired(shelve);
    EXPECT_EQ(done, 1) << "its listeners are gone";
    m_Game->RemoveState();
}

TEST_F(FairGameFlowTest, AMedalCountsOnlyForAPassWithMedalsAtARatedDifficulty) {
    RunAFairSessionData session;
    session.resultType = RunAFairSessionResultType::PASSED;
    session.medals = 2;
    // The number follows the difficulty and not the count of medals: two medals on hard give 3,
    // while a pass on easy gave 1 above.
    EXPECT_EQ(RunAFairCompleteState::MedalNumber(session, HARD), 3);
    EXPECT_EQ(RunAFairCompleteState::MedalNumber(session, NONE), 0);
    session.medals = 0;
    EXPECT_EQ(RunAFairCompleteState::MedalNumber(session, MEDIUM), 0);
    session.medals = 1;
    session.resultType = RunAFairSessionResultType::FAILED;
    EXPECT_EQ(RunAFairCompleteState::MedalNumber(session, EASY), 0);
}

TEST_F(FairGameFlowTest, TheClockShowsWholeSecondsRoundedUp) {
    // Rounding up means that 0 appears only when no time is left: 0.4 seconds still reads 1, and
    // exactly 1 stays 1.
    for (const auto& [seconds, text] :
         std::vector<std::pair<float, std::string>>{{59.2f, "60"}, {0.4f, "1"}, {1, "1"}, {0, "0"}})
        EXPECT_EQ(RunAFairClock::TextOf(seconds), text) << seconds;
}

TEST_F(FairGameFlowTest, TheDevelopersMenuOffersEachDifficultysLevelAndItsResetForgetsThePlayer) {
    Start();
    RunAFairPlayerData player;
    // These values differ from those of a new player, so the checks after the reset can tell a
    // forgotten record from an untouched one.
    player.selectedLevelId = 2;
    player.gamePlayCount = 4;
    RunAFairUtils::SavePlayer(player);
    StallmereUtil::SaveTutorialComplete(GameType::RUN_A_FAIR);
    const auto menu = Spawn(R"(
name: Menus
from: minigames/framework/canvas
children: [{from: minigames/runafair/developer/config_menu}])")
                          ->GetComponentInChildren<RunAFairConfigMenu>();
    std::vector<std::string> names;
    for (const Ref<Dudu::LabelButton>& option :
         menu->containerTransform->GetComponentsInChildren<Dudu::LabelButton>())
        names.push_back(option->labelTextField->GetText());
    // An assertion, because the calls of back below need lists that match in length.
    ASSERT_EQ(names.size(), m_Game->gameData->difficulties.size());
    const RunAFairDifficultySettingData& last = m_Game->gameData->difficulties.back();
    // A label is the difficulty's name, a space and the name of the level that this difficulty
    // maps to.
    EXPECT_EQ(
        names.back(),
        fmt::format(
            "{} {}", Dudu::StringUtil::GetDifficultyName(last.option),
            m_Game->gameData->GetLevel(RunAFairUtils::GetLevelForDifficulty(last.option)).name));

    // The handler is called directly. It must clear two separate things, the game's player record
    // and the completed tutorial mark.
    menu->OnEventResetPlayerDataPress();
    EXPECT_EQ(RunAFairUtils::GetPlayer().gamePlayCount, 0);
    EXPECT_EQ(RunAFairUtils::GetPlayer().selectedLevelId, 0) << "the easy level, as at first";
    EXPECT_FALSE(
        StallmereUtil::IsTutorialComplete(StallmereUtil::GetPlayer(), GameType::RUN_A_FAIR));
}

}
}
