/*
 * Fills a developer menu with an entry for each pairing of difficulty and level, and starts the
 * picked pairing through the shared game manager. A pick sets the level and difficulty on the
 * manager, asks it to load and closes the menu. The game then starts from a callback that belongs
 * to the manager.
 */
#include "minigames/brinkwell/constellation/developer_menu.h"

#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationConfigMenu,
             Dudu::MinigameConfigMenu, Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationTestHud,
             Dudu::MinigameTestHud)

namespace Brinkwell::ConstellationNavigation {

void ConstellationNavigationConfigMenu::OnCreate() {
    const Ref<ConstellationNavigationGameManager> manager =
        ConstellationNavigationGameManager::Instance();
    if (!manager)
        return;
    // The raw level list is used, so disabled levels get an entry too.
    for (const ConstellationNavigationDifficultySettingData& difficulty :
         manager->gameData->difficulties) {
        for (const ConstellationNavigationLevelData& level : manager->gameData->levels) {
            // The id and option are captured by value, so a later press does not depend on the
            // loop's references.
            AddOption(
                fmt::format("{} {}", Dudu::StringUtil::GetDifficultyName(difficulty.option),
                            level.name),
                {this, [this, id = level.id, chosen = difficulty.option] { Choose(id, chosen); }});
        }
    }
}

void ConstellationNavigationConfigMenu::Choose(int levelId, DifficultyOption difficulty) {
    const Ref<ConstellationNavigationGameManager> manager =
        ConstellationNavigationGameManager::Instance();
    manager->SetLevel(0, levelId);
    manager->SetDifficulty(difficulty);
    manager->menuOptions = 0;
    // The callback holds the manager and not this menu, whose object is destroyed just below.
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
    Destroy(GetObject());
}

void ConstellationNavigationConfigMenu::OnEventResetPlayerDataPress() {
    ConstellationBrinkwellUtil::ClearPlayer();
    ConstellationNavigationUtils::ClearPlayer();
    // Both records are cleared even without a manager; only this step needs its level data.
    if (const Ref<ConstellationNavigationGameManager> manager =
            ConstellationNavigationGameManager::Instance())
        ConstellationNavigationUtils::InvalidatePlayer(*manager->gameData);
}

}
