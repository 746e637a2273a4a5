#pragma once

#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Brinkwell::MazeNavigation {

/// The developer's list of the difficulties, each starting its maze at once, and a reset of the
/// saved records.
class MazeNavigationConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(const MazeNavigationDifficultySettingData& difficulty);
    void OnEventResetPlayerDataPress();
    /// Whether the map marks where the character set out from.
    void OnEventToggleStartLocationPress();
    /// The camera's shake and slow motion, which no moment of play asks for, to try them.
    void OnEventShakeCameraPress();
    void OnEventSlowMotionPress();
    /// The feet's ground rays as lines, in a developer's run.
    void OnEventToggleSolverLinesPress();
    /// The explorer's pull of a lever, in the air, while it waits at a junction.
    void OnEventTrySwitchPullPress();
    /// The ring that empties while a way on is waited for, over the HUD.
    void OnEventTryDirectionTimerPress();

    Ref<Template> DirectionTimerTemplate;
    static constexpr float TriedShakeAmount = 2;

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationConfigMenu)
};

/// The maze's developer controls: a button that opens the config menu.
class MazeNavigationTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(MazeNavigationTestHud)
};

}
