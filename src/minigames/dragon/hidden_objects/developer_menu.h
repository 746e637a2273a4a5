#pragma once

#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Camouflage {

/// The developer's list of every level, which starts any of them once it is in place, and a
/// reset of the brand record.
class CamouflageConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(int level);
    /// The lesson and the stories play again.
    void OnEventResetPlayerDataPress() { BrandUtil::ClearPlayer(); }

private:
    void OnCreate() override;

    LUM_TYPE(CamouflageConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class CamouflageTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(CamouflageTestHud)
};

}
