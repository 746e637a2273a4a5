#pragma once

#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Brinkwell::ConstellationNavigation {

/// The developer's list of every level at every difficulty, each starting at once, and a reset of
/// the saved records.
class ConstellationNavigationConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(int levelId, DifficultyOption difficulty);
    void OnEventResetPlayerDataPress();

protected:
    void OnCreate() override;

    LUM_TYPE(ConstellationNavigationConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class ConstellationNavigationTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(ConstellationNavigationTestHud)
};

}
