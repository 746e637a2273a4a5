#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Brinkwell::FireRescue {

/// The developer's list of every enabled room at every difficulty, each starting at once, and a
/// reset of the saved records.
class FireRescueConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(const FireRescueLevelDifficultySettingData& setting,
                const FireRescueLevelData& level);
    void OnEventResetPlayerDataPress();
    /// "Easy Bakery Loft"; the tutorial by its name alone.
    static std::string OptionLabel(const FireRescueLevelDifficultySettingData& setting,
                                   const FireRescueLevelData& level);

protected:
    void OnCreate() override;

    LUM_TYPE(FireRescueConfigMenu)
};

/// The fire rescue's developer controls: a button that opens the config menu.
class FireRescueTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(FireRescueTestHud)
};

}
