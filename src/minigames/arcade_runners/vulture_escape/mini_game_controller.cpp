/*
 * Answers the hub's start, end and quit calls by acting on whichever scene is showing. Starting
 * branches on the active scene's name, while ending acts in the level alone. The three finders
 * share one pattern: a cached reference is used while it is set, and searched for again while it
 * is empty, so a finder can still return null and its callers check for that.
 */
#include "minigames/arcade_runners/vulture_escape/mini_game_controller.h"

#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/element_pool.h"
#include "minigames/arcade_runners/vulture_escape/level_exit.h"
#include "minigames/arcade_runners/vulture_escape/menus.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::MiniGameController, Minigames::MiniGameBase,
             Fields(startGui, pauseGui, exitFade))

namespace ArcadeRunners::Vulture {

namespace {

// False as well when there is no active scene, which then takes the menu branch in DoStartGame.
bool IsShowing(std::string_view scene) {
    const Ref<Scene> active = Scenes::GetActive();
    return active && active->GetName() == scene;
}

}

Ref<StartGui> MiniGameController::FindStartGui() {
    if (!startGui)
        startGui = FindComponent<StartGui>();
    return startGui;
}

Ref<PauseDialog> MiniGameController::FindPauseGui() {
    if (!pauseGui)
        pauseGui = FindComponent<PauseDialog>();
    return pauseGui;
}

Ref<ExitFadeTrigger> MiniGameController::FindExitFade() {
    if (!exitFade)
        exitFade = FindComponent<ExitFadeTrigger>();
    return exitFade;
}

void MiniGameController::DoStartGame() {
    if (IsShowing(LevelScene)) {
        // After a death the level still shows: a new game goes through the restart scene.
        if (const Ref<PauseDialog> pause = FindPauseGui())
            pause->RestartGame();
        else
            Log::Error("[MiniGameController] The level has no pause dialog to restart from");
    } else if (const Ref<StartGui> start = FindStartGui()) {
        start->StartNewGame();
    } else {
        Log::Error("[MiniGameController] There is no menu to start a new game from");
    }
}

// Outside the level an end call does nothing. In the level it hands the win scene's name to the
// exit fade, and without a fade no scene is set.
void MiniGameController::DoEndGame() {
    if (!IsShowing(LevelScene))
        return;
    if (const Ref<ExitFadeTrigger> fade = FindExitFade())
        fade->SetTargetLevel(WinScene);
}

void MiniGameController::DoQuitGame() {
    if (const Ref<VultureCoordinator> coordinator = VultureCoordinator::Instance())
        Destroy(coordinator->GetObject());
    // The points keeper, the sound service and the element pool stand beside it and go with it.
    VultureCoordinator::ForgetInstance();
    // Both instances are forgotten even when no coordinator was found to destroy.
    ElementPool::ForgetInstance();
}

void MiniGameController::DoTogglePause(bool) {
    throw std::logic_error("[MiniGameController] The vulture escape pauses only by its own dialog");
}

}
