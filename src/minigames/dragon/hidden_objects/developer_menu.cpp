/*
 * Fills the config menu with one option per level of the running game, and restarts the game on
 * the level that is picked. Without a game manager the menu gets no level options.
 */
#include "minigames/dragon/hidden_objects/developer_menu.h"

#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(Camouflage::CamouflageConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Camouflage::CamouflageTestHud, Dudu::MinigameTestHud)

namespace Camouflage {

void CamouflageConfigMenu::OnCreate() {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    if (!manager)
        return;
    for (const CamouflageLevelData& level : manager->gameData->levels) {
        // The id is copied into the callback, which runs long after the loop's `level` reference
        // is gone.
        AddOption(level.name, {this, [this, id = level.id] { Choose(id); }});
    }
}

void CamouflageConfigMenu::Choose(int level) {
    const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance();
    // The level is set before the reload is asked for.
    manager->SetLevel(0, level);
    manager->StartGameOnNextLoad(false);
    manager->ReloadLevel();
    Destroy(GetObject());
}

}
