#pragma once

#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Brinkwell::MazeNavigation {

/// The developer's list of the difficulties, each starting its maze at once, and a reset of the
/// saved records.
class MazeNavigationConfigMenu : public Behaviour {
public:
    Ref<Template> ConfigOptionTemplate;
    Ref<SceneObject> containerTransform;

    void Choose(const MazeNavigationDifficultySettingData& difficulty);
    void OnEventToggleConfigVisiblePressed();
    void OnEventResetPlayerDataPress();
    void OnEventClosePress() { Destroy(GetObject()); }

protected:
    void OnCreate() override;

    LUM_TYPE(MazeNavigationConfigMenu)
};

/// The maze's developer controls: a button that opens the config menu.
class MazeNavigationTestHud : public Dudu::MinigameTestHud {
public:
    void OnEventConfigPressed();

    LUM_TYPE(MazeNavigationTestHud)
};

}
