/*
 * Passes the hub's calls on to the game: a start goes to the canvas, an end to the game
 * controller. Both go through references that each newly created copy refreshes on the kept
 * instance.
 */
#include "minigames/arcade_runners/haunted_house/mini_game_controller.h"

#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::MiniGameController, Minigames::MiniGameBase,
             Fields(sceneLoader, gameContoller, uiController))

namespace ArcadeRunners::HauntedHouse {

void MiniGameController::OnCreate() {
    MiniGameBase::OnCreate();
    const Ref<MiniGameController> kept = Instance().As<MiniGameController>();
    if (!kept)
        return;
    if (kept != this) {
        kept->sceneLoader = sceneLoader;
        kept->gameContoller = gameContoller;
        kept->uiController = uiController;
    }
    // The controller is given the kept instance, never the copy that is about to go.
    if (kept->gameContoller)
        kept->gameContoller->SetMiniGameController(kept);
}

void MiniGameController::DoStartGame() {
    if (uiController)
        uiController->StartNewGame();
}

void MiniGameController::DoEndGame() {
    if (gameContoller)
        gameContoller->ProceedToMainMenu();
}

}
