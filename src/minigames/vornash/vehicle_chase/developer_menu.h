#pragma once

#include "minigames/framework/developer/minigame_test_hud.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

/// The developer's list of every race, which starts any of them at once, and resets the saves.
class ZoboRacersConfigMenu : public Behaviour {
public:
    Ref<Template> ConfigOptionTemplate;
    Ref<SceneObject> containerTransform;

    void Choose(const ZoboRacersLevelData& level);
    void OnEventToggleConfigVisiblePressed();
    void OnEventResetPlayerDataPress();
    void OnEventClosePress() { Destroy(GetObject()); }

private:
    void OnCreate() override;

    LUM_TYPE(ZoboRacersConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class ZoboRacersTestHud : public Dudu::MinigameTestHud {
public:
    void OnEventConfigPressed();

    LUM_TYPE(ZoboRacersTestHud)
};

}
