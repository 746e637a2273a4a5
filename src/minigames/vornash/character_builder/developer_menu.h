#pragma once

#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Vornash::How2Make {

/// The developer's shortcuts in the character builder: the card of how to play, the tutorial
/// from its start, the drop areas' edges, and a reset of the saved record.
class How2MakeConfigMenu : public Dudu::MinigameConfigMenu {
public:
    static constexpr const char* HowToPlayOption = "How to play";
    static constexpr const char* TutorialOption = "Tutorial";
    static constexpr const char* HitAreaEdgesOption = "Hit area edges";

    void ShowHowToPlay();
    void PlayTutorialAgain();
    void OnEventResetPlayerDataPress();
    /// Turns each drop area's outline into its edge and draws the edges, or stops drawing them.
    void ToggleHitAreaEdges();

private:
    void OnCreate() override;

    LUM_TYPE(How2MakeConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class How2MakeTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(How2MakeTestHud)
};

}
