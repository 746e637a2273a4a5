#pragma once

#include "minigames/host/mini_game_base.h"

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

class ExitFadeTrigger;
class PauseDialog;
class StartGui;

/// The vulture escape as the hub sees it: it shows none of the hub's controls and no avatar of
/// the player's, as the hero is the game's own. A start from the hub begins a new game from the
/// menu showing, or, from a level, through the restart scene.
class MiniGameController : public Minigames::MiniGameBase {
public:
    /// The level's scene, by which a showing level is told from a menu.
    static constexpr const char* LevelScene = "SKRL_GAM_VULT_Vulture";
    static constexpr const char* StartScene = "SKRL_GAM_VULT_VultureStart";
    static constexpr const char* RestartScene = "SKRL_GAM_VULT_VultureReStart";
    static constexpr const char* WinScene = "SKRL_GAM_VULT_Win";

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

private:
    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;
    /// The game has its own pause, its pause dialog; the hub's, which it declines, never calls.
    void DoTogglePause(bool paused) override;

    Ref<StartGui> FindStartGui();
    Ref<PauseDialog> FindPauseGui();
    Ref<ExitFadeTrigger> FindExitFade();

    Ref<StartGui> startGui;
    Ref<PauseDialog> pauseGui;
    Ref<ExitFadeTrigger> exitFade;

    LUM_TYPE(MiniGameController)
};

}
