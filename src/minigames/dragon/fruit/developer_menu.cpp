/*
 * Lets a developer jump to any level of the fruit game, or try the clock's added-time label over
 * the game. The options are built from the manager's level list on creation, and picking one loads
 * that level and closes the menu.
 */
#include "minigames/dragon/fruit/developer_menu.h"

#include "minigames/dragon/fruit/game_manager.h"
#include "minigames/dragon/fruit/hud.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(FindingFruit::FindingFruitConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress, OnEventShowAddedTimePress))
LUM_DESCRIBE(FindingFruit::FindingFruitTestHud, Dudu::MinigameTestHud)

namespace FindingFruit {

void FindingFruitConfigMenu::OnCreate() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    if (!manager)
        return;
    for (const FindingFruitLevelData& level : manager->gameData->levels) {
        // The id is copied into the callback, so the option does not depend on the level record
        // later.
        AddOption(level.name, {this, [this, id = level.id] { Choose(id); }});
    }
}

void FindingFruitConfigMenu::OnEventShowAddedTimePress() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    if (!manager || !manager->hud || !manager->hud->clock)
        return;
    // The clock is hidden until a round has started, so it is shown first.
    manager->hud->clock->SetVisible(true);
    manager->hud->clock->ShowAddedTime(TriedAddedSeconds);
    Destroy(GetObject());
}

void FindingFruitConfigMenu::Choose(int level) {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    // The level is set before loading, because the load looks up the current level's data.
    manager->SetLevel(0, level);
    manager->StartGameOnNextLoad(false);
    manager->LoadGame(Minigames::MinigameInputData(""));
    Destroy(GetObject());
}

}
