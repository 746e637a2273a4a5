#include "minigames/missions/shared/vantrix_game_manager.h"

#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::VantrixMiniGameBaseManager, Engine::Behaviour,
             Fields(isStandalone, appData, canvasTransform, ClueAwardedMessageTemplate))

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

void VantrixMiniGameBaseManager::ReturnToHub(Ref<Template> sceneLoaderTemplate, bool wasChallenge,
                                             GameType gameType) {
    const Ref<SceneObject> loader = Instantiate(sceneLoaderTemplate);
    Scenes::Keep(loader);
    Scenes::Keep(GetObject());
    StartRoutine(ReturnWhenLoaded(loader, wasChallenge, gameType));
}

Routine VantrixMiniGameBaseManager::ReturnWhenLoaded(Ref<SceneObject> loader, bool wasChallenge,
                                                     GameType gameType) {
    bool isLoaded = false;
    co_await ClueSceneLoader::LoadScene(std::string(SceneNames::VANTRIX_MAIN_MENU),
                                        {this, [&isLoaded] { isLoaded = true; }});
    if (const Ref<VantrixMenuManager> menu = isLoaded ? VantrixMenuManager::Instance() : nullptr) {
        menu->defaultViewName = VantrixMenuManager::ViewName::GAME_MENU;
        if (wasChallenge) {
            menu->autoScrollToChallengeMenu = true;
            menu->lastGamePlayed = gameType;
        }
    }
    if (loader)
        Destroy(loader);
    Destroy(GetObject());
}

}
