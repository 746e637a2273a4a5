#include "minigames/arcade_runners/haunted_house/mini_game_controller.h"

#include "minigames/arcade_runners/haunted_house/game_controller.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::MiniGameController, Minigames::MiniGameBase,
             Fields(gameContoller))

namespace ArcadeRunners::HauntedHouse {

void MiniGameController::DoStartGame() {
    // TODO(wire): UICanvasScript::StartNewGame
}

void MiniGameController::DoEndGame() {
    if (gameContoller)
        gameContoller->ProceedToMainMenu();
}

}
