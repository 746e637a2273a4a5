/*
 * Follows a level from the moment it is won, lost or left to the point where the result comes up.
 * The tests call one of the local player's state setters and watch doors, messages, controls and
 * danger while time runs; ReachesTheResult waits for the manager to enter FireRescueCompleteState.
 * A failure has to be in the session data before the player's state starts, as its reason is shown
 * at once, whereas leaving starts from a reset session and passes the level itself. The last test
 * skips the states and fills result messages straight from the manager's data.
 */
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/fire_rescue/complete_state.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/hud_fixtures.h"
#include "minigames/brinkwell/fire_rescue/level_end_states.h"
#include "minigames/brinkwell/fire_rescue/messages.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "minigames/framework/effects/screen_flash.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::FireRescue {
namespace {

using Reason = FireRescueSessionFailedReasonOption;

/// The manager on the real data with a HUD of the lockdown doors, the ignition bar and a
/// messages container, a danger manager and a local player without a character.
class LevelEndTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    LevelEndTest() {
        manager = Spawn("{name: Manager, components: {Brinkwell.FireRescue.FireRescueGameManager: "
                        "{gameData: minigames/brinkwell/fire_rescue/game_data}, "
                        "Brinkwell.FireRescue.SceneDangerStatusManager: {}}}")
                      ->GetComponent<FireRescueGameManager>();
        const Ref<SceneObject> canvas = Spawn("{name: Canvas, from: ui/canvas}");
        manager->canvasTransform = canvas;
        manager->ScreenFlashTemplate = Template::Parse(
            "{name: Flash, rect: fill, components: {Image: {}, Dudu.ScreenFlash: {}}}");
        // One Top object fills the slots of all three edge groups, since no test here looks at
        // them; the doors, controls and messages have objects of their own, as those are what the
        // tests watch.
        hud = Spawn(R"(
name: Hud
rect: fill
components:
  CanvasGroup: {}
  Brinkwell.FireRescue.FireRescueHud:
    {topContentsTransform: ./Top, rightContentsTransform: ./Top, bottomContentsTransform: ./Top,
     topContentsCanvasGroup: ./Top, rightContentsCanvasGroup: ./Top, bottomContentsCanvasGroup: ./Top,
     messagesTransform: ./Messages, contentsTransform: ./Contents, ignitionTimerBar: ./Bar,
     lockdownDoors: ./Lockdown Doors, playerControls: ./Controls}
children:
  - {name: Top, rect: {size: [100, 100]}, components: {CanvasGroup: {}}}
  - {name: Bar, rect: {size: [100, 20]}, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescueIgnitionTimerBar: {}}}
  - {name: Messages, rect: fill}
  - {name: Contents, rect: fill}
  - {name: Controls, rect: fill, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescuePlayerControls: {canvasGroup: .}}}
  - {name: Lockdown Doors, from: minigames/brinkwell/base/lockdown_doors}
)",
                    canvas)
                  ->GetComponent<FireRescueHud>();
        hud->LevelFailedMessageTemplate = Template::Parse(FailedFixture);
        manager->hud = hud;
        player = Spawn("{name: Player, components: {Brinkwell.FireRescue.LocalPlayer: {}}}")
                     ->GetComponent<LocalPlayer>();
        manager->localPlayer = player;
        RunFrames(1);
    }

    /// Runs until the manager has moved on to the result, and stops it there.
    bool ReachesTheResult(double seconds) {
        // The cast gives an empty Ref both when there is no state and when it is of another kind,
        // so the wait ends only at the result state or when the seconds run out.
        const bool reached = RunUntil(
            [this] { return bool(manager->GetCurrentState().As<FireRescueCompleteState>()); },
            seconds);
        // Done whether or not the result was reached, so that it does not play on in later frames.
        // The answer is taken first because the state is gone afterwards.
        manager->RemoveState();
        return reached;
    }

    Ref<FireRescueGameManager> manager;
    Ref<FireRescueHud> hud;
    Ref<LocalPlayer> player;
};

TEST_F(LevelEndTest, TheFailedReasonIsNamedInCapitals) {
    EXPECT_EQ(PlayerFailedLevelState::ReasonText(Reason::HEALTH_EMPTY), "OUT OF HEALTH");
    EXPECT_EQ(PlayerFailedLevelState::ReasonText(Reason::EXPLODED_BOMB), "EXPLOSION DETECTED");
    EXPECT_EQ(PlayerFailedLevelState::ReasonText(Reason::NONE), "");
}

TEST_F(LevelEndTest, AFailedLevelTellsWhyLocksTheRoomDownAndThenShowsTheResult) {
    const Ref<SceneDangerStatusManager> danger = manager->GetComponent<SceneDangerStatusManager>();
    // Danger is switched on first so that finding it off later proves the failed state did it. The
    // reason goes into the session data before the state starts, because the message must already
    // carry it when it is looked up, with no frame run in between.
    danger->SetActivated();
    manager->sessionData.Complete(FireRescueSessionResultType::FAILED, Reason::HEALTH_EMPTY);
    player->SetLevelFailedState();
    const auto message =
        hud->messagesTransform->GetComponentInChildren<FireRescueLevelFailedMessage>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->infoTextField->GetText(), "OUT OF HEALTH");
    EXPECT_FALSE(danger->isActive) << "the room stops hurting";

    // The two steps bracket the closing between 3.0 and 3.3 s after the failure: at first the
    // doors are still invisible, then they are shut, with the flash on the canvas. The result has
    // to follow within 5 s more.
    RunFor(3.0);
    EXPECT_EQ(hud->lockdownDoors->canvasGroup->GetAlpha(), 0) << "not yet";
    RunFor(0.3);
    EXPECT_EQ(hud->lockdownDoors->canvasGroup->GetAlpha(), 1);
    EXPECT_TRUE(hud->lockdownDoors->isClosed);
    EXPECT_TRUE(manager->canvasTransform->GetComponentInChildren<Dudu::ScreenFlash>())
        << "a red flash";
    EXPECT_FALSE(message) << "the messages are cleared";
    EXPECT_TRUE(ReachesTheResult(5)) << "once the doors are shut, and a second later";
    EXPECT_FALSE(hud->playerControls->isVisible);
}

TEST_F(LevelEndTest, APassedLevelClosesTheDoorsAndShowsTheResultHalfASecondLater) {
    manager->sessionData.Complete(FireRescueSessionResultType::PASSED);
    player->SetLevelPassedState();
    EXPECT_EQ(hud->lockdownDoors->canvasGroup->GetAlpha(), 1);
    // No state may be set at 0.3 s, and the result must be there by 0.7 s, which brackets the half
    // second. The doors' alpha above is read before any frame runs, so they have to appear at
    // once.
    RunFor(0.3);
    EXPECT_FALSE(manager->GetCurrentState());
    EXPECT_TRUE(ReachesTheResult(0.4));
}

TEST_F(LevelEndTest, LeavingPlaysTheRoomsExitCutSceneAndPassesTheLevelWhenItEnds) {
    // The director is marked as not playing from the start, so the cut-scene counts as ended as
    // soon as it is looked at and two frames are enough. Even so, the level must not be completed
    // within the very call that sets the state.
    manager->sceneEnvironment =
        Spawn("{name: Environment, components: {Brinkwell.FireRescue.SceneEnvironment: {}}, "
              "children: [{name: Exit, components: "
              "{Brinkwell.FireRescue.ExitCutsceneDirector: {isPlaying: false}}}]}")
            ->GetComponent<SceneEnvironment>();
    const Ref<SceneDangerStatusManager> danger = manager->GetComponent<SceneDangerStatusManager>();
    danger->SetActivated();
    manager->sessionData.Reset();
    player->SetLeavingLevelState();
    EXPECT_FALSE(danger->isActive);
    EXPECT_FALSE(hud->playerControls->isVisible);
    EXPECT_FALSE(manager->sessionData.isCompleted) << "not before the cut-scene has played";
    RunFrames(2);
    EXPECT_TRUE(manager->sessionData.isCompleted);
    EXPECT_TRUE(manager->sessionData.IsResultPassed());
}

TEST_F(LevelEndTest, TheResultNamesTheLevelPlayedTheMedalWonAndTheDifficulty) {
    const Ref<Template> passed = Template::Parse(R"(
name: Passed
rect: fill
components:
  Brinkwell.FireRescue.FireRescueResultPassedMessage:
    {panelTransform: ./Panel, backgroundImage: ./Background, titleTextField: ./Panel/Title,
     medalsNumTextField: ./Panel/Medal, difficultyTextField: ./Panel/Difficulty,
     medalPictures: [./Panel/None, ./Panel/Bronze, ./Panel/Silver, ./Panel/Gold]}
children:
  - {name: Background, rect: fill, components: {Image: {}}}
  - name: Panel
    rect: {size: [400, 300]}
    children:
      - {name: Title, rect: {size: [400, 60]}, components: {Text: {}}}
      - {name: Medal, rect: {size: [400, 60]}, components: {Text: {}}}
      - {name: Difficulty, rect: {size: [400, 60]}, components: {Text: {}}}
      - {name: None}
      - {name: Bronze}
      - {name: Silver}
      - {name: Gold}
)");
    // Level ids count from 0 and the title from 1, so id 1 reads LEVEL 2. The last two rows lie
    // outside the four pictures, which run from none to gold: 5 medals must still show gold, and
    // -1 must show none.
    const struct {
        int level;
        int medals;
        DifficultyOption difficulty;
        const char* title;
        const char* medal;
        const char* difficultyText;
        const char* picture;
    } cases[] = {
        {0, 0, DifficultyOption::EASY, "PASSED LEVEL 1", "Not this time", "DIFFICULTY : EASY",
         "None"},
        {1, 2, DifficultyOption::MEDIUM, "PASSED LEVEL 2", "Silver medal!", "DIFFICULTY : MEDIUM",
         "Silver"},
        {0, 5, DifficultyOption::HARD, "PASSED LEVEL 1", "Gold medal!", "DIFFICULTY : HARD",
         "Gold"},
        {0, -1, DifficultyOption::EASY, "PASSED LEVEL 1", "Not this time", "DIFFICULTY : EASY",
         "None"},
    };
    for (const auto& each : cases) {
        // All three values are set before the message is made, because its texts are read right
        // after Instantiate, with no frame in which they could catch up.
        manager->sessionData.playedLevelId = each.level;
        manager->sessionData.medals = each.medals;
        manager->currentDifficulty = each.difficulty;
        const auto message = Instantiate<FireRescueResultMessage>(passed, manager->canvasTransform);
        EXPECT_EQ(message->titleTextField->GetText(), each.title);
        EXPECT_EQ(message->medalsNumTextField->GetText(), each.medal);
        EXPECT_EQ(message->difficultyTextField->GetText(), each.difficultyText);
        // Checks each picture's active flag against its name, so a second picture left on fails
        // just as the right one left off does.
        for (const Ref<SceneObject>& picture : message->medalPictures)
            EXPECT_EQ(picture->IsActiveSelf(), picture->GetName() == each.picture)
                << picture->GetName() << " beside " << each.medal;
        Destroy(message->GetObject());
    }
}

}
}
