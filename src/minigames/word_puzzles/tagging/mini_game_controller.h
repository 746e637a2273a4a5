#pragma once

#include "minigames/host/mini_game_base.h"

namespace WordPuzzles::Tagging {

using namespace Lumtree;

/// Creates the whole game from its template when the hub loads it.
class GameLoaderScript : public Behaviour {
public:
    Ref<Template> gameTemplate;
    bool showReloadGameButton = false;
    Ref<SceneObject> reloadGameButton;

    void LoadNewGame();

private:
    void OnEnable() override;

    LUM_TYPE(GameLoaderScript)
};

/// What the hub knows of the tagging game.
class MiniGameController : public Minigames::MiniGameBase {
public:
    Ref<GameLoaderScript> gameLoader;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }
    bool ShowLeaderboards() const override { return true; }

private:
    void DoLoadGame() override { gameLoader->LoadNewGame(); }
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    LUM_TYPE(MiniGameController)
};

}
