#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Fennick {

/// The developer's list of every level, which starts any of them at once, and resets the saves.
class SuperColliderConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(const SuperColliderLevelData& level);
    void OnEventResetPlayerDataPress();

private:
    void OnCreate() override;

    LUM_TYPE(SuperColliderConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class SuperColliderTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(SuperColliderTestHud)
};

}
