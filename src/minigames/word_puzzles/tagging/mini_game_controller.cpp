/*
 * Creates the game from its template and passes the hub's start and end calls on to the current
 * GameMaster. Loading has to come before starting, since a start without a GameMaster only logs an
 * error.
 */
#include "minigames/word_puzzles/tagging/mini_game_controller.h"

#include "minigames/word_puzzles/tagging/game_master.h"

LUM_DESCRIBE(WordPuzzles::Tagging::GameLoaderScript, Engine::Behaviour,
             Fields(gameTemplate, showReloadGameButton, reloadGameButton), Methods(LoadNewGame))
LUM_DESCRIBE(WordPuzzles::Tagging::MiniGameController, Minigames::MiniGameBase, Fields(gameLoader))

namespace WordPuzzles::Tagging {

void GameLoaderScript::OnEnable() {
    if (reloadGameButton && !showReloadGameButton)
        reloadGameButton->SetActive(false);
}

void GameLoaderScript::LoadNewGame() {
    Instantiate(gameTemplate);
}

void MiniGameController::DoStartGame() {
    const Ref<GameMaster> master = GameMaster::Current();
    if (!master) {
        Log::Error("[MiniGameController] The game has not been loaded");
        return;
    }
    // Starting during a round leaves that round first, so target selection begins with no game on.
    if (master->GameOn)
        master->LeaveGame();
    master->SelectTargetForNewGame();
}

void MiniGameController::DoEndGame() {
    if (const Ref<GameMaster> master = GameMaster::Current())
        master->EndGame();
}

}
