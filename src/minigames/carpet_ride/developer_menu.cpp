/*
 * Fills the developers' panel with a button for each level in the game data, which selects that
 * level on the manager and starts it. A reset clears the stored player data, then runs the ride's
 * record through its repair against the levels.
 */
#include "minigames/carpet_ride/developer_menu.h"

#include "minigames/carpet_ride/game_manager.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress, StartLevel))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideTestHud, Dudu::MinigameTestHud)

namespace Tellmoor::MagicCarpetRide {

void MagicCarpetRideConfigMenu::OnStart() {
    const Ref<MagicCarpetRideGameManager> manager = MagicCarpetRideGameManager::Instance();
    if (!manager || !ConfigOptionTemplate)
        return;
    for (const MagicCarpetRideLevelData& level : manager->gameData->levels) {
        // The id is captured by value because the press comes after this loop has ended. An
        // unnamed level whose num is 3 reads "Level 3".
        AddOption(level.name.empty() ? fmt::format("Level {}", level.num) : level.name,
                  {this, [this, id = level.id] { StartLevel(id); }});
    }
}

void MagicCarpetRideConfigMenu::StartLevel(int id) {
    const Ref<MagicCarpetRideGameManager> manager = MagicCarpetRideGameManager::Instance();
    manager->SetLevel(0, id);
    // Started by the host's own call, the start would wait for the room and find the level menu
    // already wanted again.
    PlayChosenLevel(manager, GameMenuOption::GAME_SETTINGS_MENU, ChosenLevelStart::AfterHostLoad);
}

void MagicCarpetRideConfigMenu::OnEventResetPlayerDataPress() {
    TellmoorUtil::ClearPlayer();
    MagicCarpetRideUtils::ClearPlayer();
    // The repair needs the level data, so without a manager the reset stops at clearing.
    if (const auto manager = MagicCarpetRideGameManager::Instance())
        MagicCarpetRideUtils::InvalidatePlayer(*manager->gameData);
}

}
