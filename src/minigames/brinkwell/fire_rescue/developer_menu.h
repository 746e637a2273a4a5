#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Brinkwell::FireRescue {

/// The developer's list of every enabled room at every difficulty, each starting at once, and a
/// reset of the saved records.
class FireRescueConfigMenu : public Behaviour {
public:
    Ref<Template> ConfigOptionTemplate;
    Ref<SceneObject> containerTransform;

    void Choose(const FireRescueLevelDifficultySettingData& setting,
                const FireRescueLevelData& level);
    void OnEventToggleConfigVisiblePressed();
    void OnEventResetPlayerDataPress();
    void OnEventClosePress() { Destroy(GetObject()); }
    /// "Easy Bakery Loft"; the tutorial by its name alone.
    static std::string OptionLabel(const FireRescueLevelDifficultySettingData& setting,
                                   const FireRescueLevelData& level);

protected:
    void OnCreate() override;

    LUM_TYPE(FireRescueConfigMenu)
};

/// The fire rescue's developer controls: a button that opens the config menu.
class FireRescueTestHud : public Dudu::MinigameTestHud {
public:
    void OnEventConfigPressed();

    LUM_TYPE(FireRescueTestHud)
};

}
