#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"
#include "minigames/traps_and_stones/game_data.h"

namespace TrapsAndStones {

/// The developer's list of every level, which starts any of them at once, and resets the saves.
class VavavARevozsConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(const VavavARevozsLevelData& level);
    void OnEventResetPlayerDataPress();

private:
    void OnCreate() override;

    LUM_TYPE(VavavARevozsConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class VavavARevozsTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(VavavARevozsTestHud)
};

}
