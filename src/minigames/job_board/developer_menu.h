#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"
#include "minigames/job_board/game_data.h"

namespace Tullova {

/// The developer's list of the playable levels, which starts any of them at once, and resets the
/// saves.
class BabysitterHeroesConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void Choose(const BabysitterHeroesLevelData& level);
    void OnEventResetPlayerDataPress();

private:
    void OnCreate() override;

    LUM_TYPE(BabysitterHeroesConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class BabysitterHeroesTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(BabysitterHeroesTestHud)
};

}
