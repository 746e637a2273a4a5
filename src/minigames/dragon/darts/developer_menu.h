#pragma once

#include "minigames/dragon/darts/game_data.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace VenomTargets {

/// The developer's list of every area and its levels, which starts any level at once, and a reset
/// of the brand record.
class VenomTargetsConfigMenu : public Behaviour {
public:
    Ref<Template> ConfigOptionTemplate;
    Ref<Template> ConfigTitleTemplate;
    Ref<SceneObject> containerTransform;

    void Choose(int area, int level);
    void OnEventTogglePress();
    /// The tutorials and stories play again; the best scores stay.
    void OnEventResetPress() { BrandUtil::ClearPlayer(); }
    void OnEventClosePress() { Destroy(GetObject()); }

private:
    void OnCreate() override;

    LUM_TYPE(VenomTargetsConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class VenomTargetsTestHud : public Dudu::MinigameTestHud {
public:
    void OnEventConfigPress();

    LUM_TYPE(VenomTargetsTestHud)
};

}
