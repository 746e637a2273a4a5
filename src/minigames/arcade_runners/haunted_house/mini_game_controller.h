#pragma once

#include "minigames/host/mini_game_base.h"

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class GameController;
class SceneLoader;
class UICanvasScript;

/// The catching game as the hub sees it: it shows none of the hub's own controls, and the game's
/// menus start each game; the hub prepares the player's avatar. It stands on an object of its own,
/// which outlives the game's reloads of its scene: the copy that each reload brings hands it that
/// scene's controller, canvas and loader before it goes.
class MiniGameController : public Minigames::MiniGameBase {
public:
    bool UseCommonGUI() const override { return false; }

    Ref<SceneLoader> GetSceneLoader() const { return sceneLoader; }

private:
    void OnCreate() override;
    /// Each new game draws its chance afresh (`GameController::StartNewGame`).
    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    Ref<SceneLoader> sceneLoader;
    Ref<GameController> gameContoller;
    Ref<UICanvasScript> uiController;

    LUM_TYPE(MiniGameController)
};

}
