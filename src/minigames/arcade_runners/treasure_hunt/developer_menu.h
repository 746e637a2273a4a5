#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace ArcadeRunners::TreasureHunt {

/// The developer's shortcuts through a run: a fresh run at once, or straight to the end screen by
/// the start screen's "death" action, which opens it on a run of no points.
class TreasureHuntConfigMenu : public Dudu::MinigameConfigMenu {
public:
    static constexpr const char* NewRunOption = "New run";
    static constexpr const char* EndScreenOption = "End screen";

    void NewRun();
    void ShowEndScreen();

private:
    void OnCreate() override;

    LUM_TYPE(TreasureHuntConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class TreasureHuntTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(TreasureHuntTestHud)
};

}
