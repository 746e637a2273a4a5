#pragma once

#include "minigames/host/mini_game_base.h"

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class GameController;
class UICanvasScript;

/// The catching game as the hub sees it: it shows none of the hub's own controls, and the game's
/// menus start each game; the hub prepares the player's avatar.
class MiniGameController : public Minigames::MiniGameBase {
public:
    bool UseCommonGUI() const override { return false; }

private:
    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    Ref<GameController> gameContoller;
    Ref<UICanvasScript> uiController;

    LUM_TYPE(MiniGameController)
};

}
