/*
 * Fills the developer menu with one button per level and, where a helicopter spawner exists, one
 * that delays it. The level buttons lead to Choose, which sets the level on the game manager and
 * starts it.
 */
#include "minigames/vornash/vehicle_chase/developer_menu.h"

#include "minigames/framework/menus/buttons.h"
#include "minigames/vornash/vehicle_chase/aircraft.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress, RestHelicopter))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersTestHud, Dudu::MinigameTestHud)

namespace Vornash::ZoboRacers {

void ZoboRacersConfigMenu::OnCreate() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager || !ConfigOptionTemplate)
        return;
    for (const ZoboRacersLevelData& level : manager->gameData->levels) {
        // The level is captured by value, because the callback runs long after this loop's
        // reference has gone.
        AddOption(level.name, {this, [this, level] { Choose(level); }});
    }
    if (FindComponent<HelicopterSpawner>())
        AddOption("Rest the helicopter 5 s", {this, &ZoboRacersConfigMenu::RestHelicopter});
}

void ZoboRacersConfigMenu::RestHelicopter() {
    // Looked up again at the press, since the spawner found in OnCreate may be gone by then.
    const Ref<HelicopterSpawner> spawner = FindComponent<HelicopterSpawner>();
    if (!spawner)
        return;
    const Ref<HelicopterSpawnCooldown> rest =
        spawner->GetObject()->GetOrAddComponent<HelicopterSpawnCooldown>();
    // An existing cooldown is reused, so pressing again restarts the wait instead of adding a
    // second one.
    rest->passedTime = 0;
}

void ZoboRacersConfigMenu::Choose(const ZoboRacersLevelData& level) {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    manager->SetLevel(0, level.id);
    // The rider is chosen while the track loads, as on a restart.
    PlayChosenLevel(manager, GAME_SETTINGS_MENU, ChosenLevelStart::FirstLoadCall);
}

void ZoboRacersConfigMenu::OnEventResetPlayerDataPress() {
    ZoboRacersBrandUtil::ClearPlayer();
    ZoboRacersUtils::ClearPlayer();
    // The saves are cleared even without a manager; its loaded game data is invalidated only when
    // there is one.
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance())
        ZoboRacersUtils::InvalidatePlayer(*manager->gameData);
}

}
