#pragma once

#include "minigames/dragon/fruit/game_data.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace FindingFruit {

/// The developer's list of every level, which starts any of them at once, and a reset of the
/// brand record.
class FindingFruitConfigMenu : public Dudu::MinigameConfigMenu {
public:
    /// The seconds that the clock's added-time label shows when tried from the menu.
    static constexpr float TriedAddedSeconds = 5;

    void Choose(int level);
    /// Plays the clock's label of added seconds over the game, to see it.
    void OnEventShowAddedTimePress();
    /// The lesson and the stories play again.
    void OnEventResetPlayerDataPress() { BrandUtil::ClearPlayer(); }

private:
    void OnCreate() override;

    LUM_TYPE(FindingFruitConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class FindingFruitTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(FindingFruitTestHud)
};

}
