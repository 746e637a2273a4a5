#pragma once

#include "minigames/framework/developer/minigame_test_hud.h"

namespace Dudu::Vantrix {

/// The hub's developer controls, hidden unless something shows them.
class ClueMainMenuTestHud : public MinigameTestHud {
public:
    void OnEventConfigPressed();

private:
    LUM_TYPE(ClueMainMenuTestHud)
};

/// Changes the player's record: cleared, today's mission ready, or every clue collected.
class VantrixConfigMenu : public Behaviour {
public:
    static constexpr std::string_view MenuSceneName = "QVRX Menu Scene";

    void OnEventToggleConfigVisiblePressed();
    void OnEventClearDataPressed();
    void OnEventSetMissionReadyPressed();
    void OnEventAllCluesCollectedPressed();
    void OnEventClosePress() { Destroy(GetObject()); }

private:
    LUM_TYPE(VantrixConfigMenu)
};

}
