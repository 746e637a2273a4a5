#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"
#include "minigames/runafair/game_data.h"

namespace RunAFair {

/// For a developer: plays any difficulty's level at once, without the menus, and clears the
/// saved records.
class RunAFairConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(DifficultyOption difficulty);
    void OnEventResetPlayerDataPress();
    /// A wait sign over every counter of the shop, which pops up and goes again, to try it: no
    /// moment of play shows one.
    void OnEventTryWaitSignsPress();
    /// Each customer's watch for others nearby, drawn in a developer's run, or no longer.
    void OnEventToggleNearbyWatchersPress();
    static constexpr float TriedWaitSignSeconds = 2;
    /// In front of the counter, below its own sign.
    static constexpr Vector3 WaitSignOffset{0, 2, -0.9f};

    Ref<Template> WaitSignTemplate;

private:
    void OnCreate() override;

    LUM_TYPE(RunAFairConfigMenu)
};

/// The fair game's developer controls: a button that opens the config menu.
class RunAFairTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(RunAFairTestHud)
};

}
