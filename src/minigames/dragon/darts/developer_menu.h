#pragma once

#include "minigames/dragon/darts/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace VenomTargets {

/// The developer's list of every area and its levels, which starts any level at once, and a reset
/// of the brand record.
class VenomTargetsConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(int area, int level);
    /// The tutorials and stories play again; the best scores stay.
    void OnEventResetPlayerDataPress() { BrandUtil::ClearPlayer(); }

private:
    void OnCreate() override;

    LUM_TYPE(VenomTargetsConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class VenomTargetsTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(VenomTargetsTestHud)
};

}
