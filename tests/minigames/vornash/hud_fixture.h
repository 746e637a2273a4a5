#pragma once

#include "support/brand_hud_fixture.h"

namespace Vornash::ZoboRacers {

/// The race's HUD with the templates of the menus and messages that the tests open.
inline const std::string HudFixture = BrandHudFixture("Vornash.ZoboRacers.ZoboRacersHud", R"(
    LevelSelectMenuTemplate: minigames/framework/menus/paged_levels
    ObjectivesInfoMessageTemplate: minigames/framework/messages/objectives_range_card
    LandingResultMessageTemplate: minigames/vornash/vehicle_chase/hud/landing_result)",
                                                      "[{name: Old Menu}]");

}
