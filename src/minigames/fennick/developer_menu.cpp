/*
 * Fills the developer's menu with one option per level and starts the one chosen. The list is
 * taken from the game data unfiltered, so disabled levels can be started too.
 */
#include "minigames/fennick/developer_menu.h"

#include "minigames/fennick/game_manager.h"
#include "minigames/framework/menus/buttons.h"

LUM_DESCRIBE(Fennick::SuperColliderConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Fennick::SuperColliderTestHud, Dudu::MinigameTestHud)

namespace Fennick {

void SuperColliderConfigMenu::OnCreate() {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    if (!manager || !ConfigOptionTemplate)
        return;
    for (const SuperColliderLevelData& level : manager->gameData->levels) {
        // The level is captured by copy, so the option does not depend on the loop's reference.
        AddOption(level.name, {this, [this, level] { Choose(level); }});
    }
}

void SuperColliderConfigMenu::Choose(const SuperColliderLevelData& level) {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    manager->SetLevel(0, level.id);
    manager->SetDifficulty(level.difficulty);
    // Started by the host's own call, play would set up a player in the old level, which the load
    // then clears away.
    PlayChosenLevel(manager, GameMenuOption::GAME_SETTINGS_MENU, ChosenLevelStart::AfterHostLoad);
}

void SuperColliderConfigMenu::OnEventResetPlayerDataPress() {
    FennickUtil::ClearPlayer();
    SuperColliderUtils::ClearPlayer();
    // Runs after both records are cleared, so that the starting options and ball looks are filled
    // in again from the game data.
    if (const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance())
        SuperColliderUtils::InvalidatePlayer(*manager->gameData);
}

}
