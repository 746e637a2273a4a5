#pragma once

#include "minigames/dragon/fruit/game_data.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace FindingFruit {

/// The developer's list of every level, which starts any of them at once, and a reset of the
/// brand record.
class FindingFruitConfigMenu : public Behaviour {
public:
    Ref<Template> ConfigOptionTemplate;
    Ref<SceneObject> containerTransform;

    void Choose(int level);
    void OnEventTogglePress();
    /// The lesson and the stories play again.
    void OnEventResetPress() { BrandUtil::ClearPlayer(); }
    void OnEventClosePress() { Destroy(GetObject()); }

private:
    void OnCreate() override;

    LUM_TYPE(FindingFruitConfigMenu)
};

/// The game's developer controls: a button that opens the config menu.
class FindingFruitTestHud : public Dudu::MinigameTestHud {
public:
    void OnEventConfigPress();

    LUM_TYPE(FindingFruitTestHud)
};

}
