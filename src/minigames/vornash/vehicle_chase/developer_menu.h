#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

/// The developer's list of every race, which starts any of them at once, and resets the saves.
class ZoboRacersConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(const ZoboRacersLevelData& level);
    void OnEventResetPlayerDataPress();
    /// Holds the race's helicopters back for five seconds.
    void RestHelicopter();

private:
    void OnCreate() override;

    LUM_TYPE(ZoboRacersConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class ZoboRacersTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(ZoboRacersTestHud)
};

}
