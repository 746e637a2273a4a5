#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Dudu::Vantrix {

/// The hub's developer controls, hidden unless something shows them.
class ClueMainMenuTestHud : public MinigameTestHud {
    LUM_TYPE(ClueMainMenuTestHud)
};

/// Changes the player's record: cleared, today's mission ready, or every clue collected.
class VantrixConfigMenu : public MinigameConfigMenu {
public:
    static constexpr std::string_view MenuSceneName = "QVRX Menu Scene";

    void OnEventClearDataPressed();
    void OnEventSetMissionReadyPressed();
    void OnEventAllCluesCollectedPressed();

private:
    LUM_TYPE(VantrixConfigMenu)
};

}
