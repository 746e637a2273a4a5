/*
 * Builds a button for each enabled level that starts it directly, and clears the saved player data
 * on request. Both work through the running game manager.
 */
#include "minigames/job_board/developer_menu.h"

#include "minigames/framework/menus/buttons.h"
#include "minigames/job_board/game_manager.h"

LUM_DESCRIBE(Tullova::BabysitterHeroesConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Tullova::BabysitterHeroesTestHud, Dudu::MinigameTestHud)

namespace Tullova {

void BabysitterHeroesConfigMenu::OnCreate() {
    const Ref<BabysitterHeroesGameManager> manager = BabysitterHeroesGameManager::Instance();
    // Without a manager, its data or a button template the list stays empty.
    if (!manager || !manager->gameData || !ConfigOptionTemplate)
        return;
    for (const BabysitterHeroesLevelData& level : manager->gameData->GetEnabledLevels()) {
        // The level is captured by copy, as the button outlives the loop.
        AddOption(level.name, {this, [this, level] { Choose(level); }});
    }
}

void BabysitterHeroesConfigMenu::Choose(const BabysitterHeroesLevelData& level) {
    const Ref<BabysitterHeroesGameManager> manager = BabysitterHeroesGameManager::Instance();
    // Level and difficulty are set first, because the start call receives only the manager.
    manager->SetLevel(0, level.id);
    manager->SetDifficulty(level.difficulty);
    PlayChosenLevel(manager, GameMenuOption::GAME_SETTINGS_MENU, ChosenLevelStart::FirstLoadCall);
}

void BabysitterHeroesConfigMenu::OnEventResetPlayerDataPress() {
    TullovaUtil::ClearPlayer();
    BabysitterHeroesUtils::ClearPlayer();
    // The saves are cleared even when no manager is running; only this step needs its game data.
    if (const Ref<BabysitterHeroesGameManager> manager = BabysitterHeroesGameManager::Instance())
        BabysitterHeroesUtils::InvalidatePlayer(*manager->gameData);
}

}
