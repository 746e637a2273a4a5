#include "minigames/missions/shared/vantrix_game_manager.h"

#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::VantrixMiniGameBaseManager, Engine::Behaviour, Fields(isStandalone))

namespace Dudu::Vantrix {

void VantrixMiniGameBaseManager::Pause() {
    VantrixPlayerUtil::GetHub()->SetPauseablesPaused(true);
}

void VantrixMiniGameBaseManager::Resume() {
    VantrixPlayerUtil::GetHub()->SetPauseablesPaused(false);
}

void VantrixMiniGameBaseManager::FinishLoad() {
    LoadGameAction();
}

void VantrixMiniGameBaseManager::DoStartGame() {
    StartGame();
    StartGameAction();
}

void VantrixMiniGameBaseManager::DoEndGame() {
    EndGame();
    EndGameAction();
}

void VantrixMiniGameBaseManager::DoQuitGame() {
    QuitGame();
    QuitGameAction();
}

}
