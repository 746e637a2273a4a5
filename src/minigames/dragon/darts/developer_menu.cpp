/*
 * Fills the menu with a title for each area and an option for each of its levels. Pressing an
 * option loads that level and closes the menu.
 */
#include "minigames/dragon/darts/developer_menu.h"

#include "minigames/dragon/darts/game_manager.h"
#include "minigames/framework/menus/buttons.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(VenomTargets::VenomTargetsTestHud, Dudu::MinigameTestHud)

namespace VenomTargets {

void VenomTargetsConfigMenu::OnCreate() {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    if (!manager)
        return;
    for (const VenomTargetsAreaData& area : manager->gameData->areas) {
        AddTitle(area.name);
        // The ids are copied into the action, since the press comes after this loop has ended.
        for (const VenomTargetsLevelData& level : area.levels)
            AddOption(level.name,
                      {this, [this, area = area.id, level = level.id] { Choose(area, level); }});
    }
}

void VenomTargetsConfigMenu::Choose(int area, int level) {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    // The ids go in first, because the load looks up whatever SetLevel stored last.
    manager->SetLevel(area, level);
    manager->StartGameOnNextLoad(false);
    manager->LoadGame();
    Destroy(GetObject());
}

}
