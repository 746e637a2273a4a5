#include "minigames/vornash/vehicle_chase/developer_menu.h"

#include "minigames/framework/menus/buttons.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTestHud, Dudu::MinigameTestHud)

namespace Vornash::ZoboRacers {

void ZoboRacersConfigMenu::OnCreate() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager || !ConfigOptionTemplate)
        return;
    for (const ZoboRacersLevelData& level : manager->gameData->levels) {
        AddOption(level.name, {this, [this, level] { Choose(level); }});
    }
}

void ZoboRacersConfigMenu::Choose(const ZoboRacersLevelData& level) {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    manager->SetLevel(0, level.id);
    manager->ClearMenuOption(GAME_SETTINGS_MENU);
    // The race starts once the chosen level has loaded, not in the old one.
    manager->OnGameLoad.RemoveAll();
    manager->OnGameLoad.Add(manager, [manager](const Minigames::MinigameInputData&) {
        manager->OnGameLoad.RemoveAll();
        manager->StartGame();
        manager->SetMenuOption(GAME_SETTINGS_MENU);
    });
    manager->LoadGame(Minigames::MinigameInputData());
    Destroy(GetObject());
}

void ZoboRacersConfigMenu::OnEventResetPlayerDataPress() {
    ZoboRacersBrandUtil::ClearPlayer();
    ZoboRacersUtils::ClearPlayer();
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance())
        ZoboRacersUtils::InvalidatePlayer(*manager->gameData);
}

}
