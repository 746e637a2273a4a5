#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"

namespace Tellmoor::MagicCarpetRide {

/// The developers' panel: a button for every level of the data, which starts it at once, and
/// buttons that hide the test overlays, clear the saved records and close the panel.
class MagicCarpetRideConfigMenu : public Dudu::MinigameConfigMenu {
public:
    void OnEventResetPlayerDataPress();
    void StartLevel(int id);

private:
    void OnStart() override;

    LUM_TYPE(MagicCarpetRideConfigMenu)
};

/// The ride's developer overlay, which opens the config panel.
class MagicCarpetRideTestHud : public Dudu::MinigameTestHud {
    LUM_TYPE(MagicCarpetRideTestHud)
};

}
