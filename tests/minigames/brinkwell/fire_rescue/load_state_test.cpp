/*
 * Checks what entering the load state does before a new room arrives: the old room and the HUD's
 * contents go, the screen is covered, and either the tutorial or the chosen level becomes the
 * manager's level data. The fixture starts with leftovers in the containers and the game marked as
 * playing, so that the checks show a change. StartLoad does the shared part; the tests differ in
 * whether the tutorial has been saved as done.
 */
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/load_state.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::FireRescue {
namespace {

/// The manager on the real data, a HUD with something left in it and the last room played.
class LoadStateTest : public EngineTest {
protected:
    // The two tests need opposite progress, tutorial not done and done, and one of them writes it.
    // Declared first, this member is in place before the constructor body spawns the manager.
    OwnSave m_Save{"profile"};

    LoadStateTest() {
        manager = Spawn("{name: Manager, components: {Brinkwell.FireRescue.FireRescueGameManager: "
                        "{gameData: minigames/brinkwell/fire_rescue/game_data, BlackFaderTemplate: "
                        "minigames/framework/black_fader}}}")
                      ->GetComponent<FireRescueGameManager>();
        const Ref<SceneObject> canvas =
            Spawn("{name: Canvas, rect: fill, components: {Canvas: {}}}");
        manager->canvasTransform = canvas;
        manager->environmentTransform = Spawn("{name: Rooms, children: [{name: Last Room}]}");
        hud = Spawn(R"(
name: Hud
rect: fill
components:
  Brinkwell.FireRescue.FireRescueHud:
    {topContentsTransform: ./Top, rightContentsTransform: ./Top, bottomContentsTransform: ./Top,
     messagesTransform: ./Messages, contentsTransform: ./Contents, playerControls: ./Controls}
children:
  - {name: Top, rect: {size: [100, 100]}}
  - {name: Controls, rect: fill, components: {CanvasGroup: {}, Brinkwell.FireRescue.FireRescuePlayerControls: {canvasGroup: .}}}
  - {name: Messages, rect: fill, children: [{name: Old Warning}]}
  - {name: Contents, rect: fill, children: [{name: Old Menu}]}
)",
                    canvas)
                  ->GetComponent<FireRescueHud>();
        manager->hud = hud;
        manager->currentLevel = 0;
        manager->levelData = manager->gameData->GetLevel(0);
        manager->isPlayingGame = true;
        RunFrames(1);
    }

    /// Starts the load through the state and holds the room's loading there: the rooms are
    /// content of their own.
    void StartLoad() {
        // Loading begins within this call, so it can be stopped before any frame runs. The old
        // room must already be gone by then, while the HUD's leftovers are checked only after a
        // frame.
        manager->SetState<FireRescueLoadGameState>();
        EXPECT_TRUE(manager->IsLoadingEnvironment());
        manager->StopLoadingEnvironment();
        EXPECT_FALSE(manager->isPlayingGame);
        EXPECT_TRUE(manager->environmentTransform->GetChildren().empty()) << "the last room went";
        RunFrames(1);
        EXPECT_TRUE(hud->contentsTransform->GetChildren().empty());
        EXPECT_TRUE(hud->messagesTransform->GetChildren().empty());
        EXPECT_FALSE(hud->playerControls->isVisible);
        EXPECT_TRUE(manager->canvasTransform->FindChild("Black Fader")) << "the screen is covered";
        // A room that is not authored yet says so as its load stops; nothing else may go wrong.
        for (const std::string& error : m_Log.TakeErrors())
            EXPECT_EQ(error, fmt::format("There is no scene '{}'.", manager->levelData.sceneName));
    }

    Ref<FireRescueGameManager> manager;
    Ref<FireRescueHud> hud;
};

TEST_F(LoadStateTest, TheTutorialIsLoadedWhateverLevelWasChosenUntilItIsDone) {
    StartLoad();
    EXPECT_TRUE(manager->levelData.isTutorial);
}

TEST_F(LoadStateTest, OnceTheTutorialIsDoneTheChosenLevelIsLoaded) {
    // Saved before the load starts, because the choice between tutorial and level is made when the
    // load state is entered.
    FireRescueBrinkwellUtil::SaveTutorialComplete(GameType::FIRE_RESCUE);
    StartLoad();
    EXPECT_FALSE(manager->levelData.isTutorial);
    EXPECT_EQ(manager->levelData.id, 0);
}

}
}
