#pragma once

#include "minigames/dragon/race/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace DragonRacing {

/// The developer's list of every level, which races any of them at once, and a reset of the
/// brand's and the race's records.
class DragonRacingConfigMenu : public Dudu::MinigameConfigMenu {
public:
    /// The level's name with "{lapNum}" as its number of laps.
    static std::string OptionLabel(const DragonRacingLevelData& level);

    void Choose(int level);
    void OnEventResetPlayerDataPress();

private:
    void OnCreate() override;

    LUM_TYPE(DragonRacingConfigMenu)
};

/// The race's developer controls: a button that opens the config menu.
class DragonRacingTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(DragonRacingTestHud)
};

}
