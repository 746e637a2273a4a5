#include "minigames/arcade_runners/haunted_house/mini_game_controller.h"

#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::MiniGameController, Minigames::MiniGameBase,
             Fields(gameContoller, uiController))

namespace ArcadeRunners::HauntedHouse {

void MiniGameController::DoStartGame() {
    if (uiController)
        uiController->StartNewGame();
}

void MiniGameController::DoEndGame() {
    if (gameContoller)
        gameContoller->ProceedToMainMenu();
}

}
