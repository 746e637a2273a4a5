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
        AddOption(level.name.empty() ? fmt::format("Level {}", level.num) : level.name,
                  {this, [this, id = level.id] { StartLevel(id); }});
    }
}

void MagicCarpetRideConfigMenu::StartLevel(int id) {
    const Ref<MagicCarpetRideGameManager> manager = MagicCarpetRideGameManager::Instance();
    manager->SetLevel(0, id);
    manager->ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    manager->OnGameLoad.RemoveAll();
    manager->OnGameLoad.Add(manager, [manager](const Minigames::MinigameInputData&) {
        manager->StartGame();
        // The start has been decided without the level menu; later ones show it again.
        manager->SetMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
        manager->OnGameLoad.RemoveAll();
    });
    manager->LoadGame(Minigames::MinigameInputData());
    Destroy(GetObject());
}

void MagicCarpetRideConfigMenu::OnEventResetPlayerDataPress() {
    TellmoorUtil::ClearPlayer();
    MagicCarpetRideUtils::ClearPlayer();
    if (const auto manager = MagicCarpetRideGameManager::Instance())
        MagicCarpetRideUtils::InvalidatePlayer(*manager->gameData);
}

}
