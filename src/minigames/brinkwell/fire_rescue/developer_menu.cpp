/*
 * Fills a menu with one option for each pairing of a difficulty and an enabled level, and starts
 * the chosen one directly. A choice sets up the game manager, loads the game and closes the menu,
 * while the start itself happens in the load's callback. The reset clears the saved player data
 * and then invalidates what belongs to it in the game data.
 */
#include "minigames/brinkwell/fire_rescue/developer_menu.h"

#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueTestHud, Dudu::MinigameTestHud)

namespace Brinkwell::FireRescue {

std::string FireRescueConfigMenu::OptionLabel(const FireRescueLevelDifficultySettingData& setting,
                                              const FireRescueLevelData& level) {
    if (level.isTutorial)
        return level.name;
    return fmt::format("{} {}", Dudu::StringUtil::GetDifficultyName(setting.option), level.name);
}

void FireRescueConfigMenu::OnCreate() {
    const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance();
    if (!manager)
        return;
    for (const FireRescueLevelDifficultySettingData& setting :
         manager->gameData->difficultySettings) {
        for (const FireRescueLevelData& level : manager->gameData->GetEnabledLevels()) {
            // The setting and the level are captured by value, so an option keeps its own copies
            // after the loop has moved on.
            AddOption(OptionLabel(setting, level),
                      {this, [this, setting, level] { Choose(setting, level); }});
        }
    }
}

void FireRescueConfigMenu::Choose(const FireRescueLevelDifficultySettingData& setting,
                                  const FireRescueLevelData& level) {
    const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance();
    // Choosing the tutorial leaves the selected difficulty as it was.
    if (!level.isTutorial)
        manager->SetDifficulty(setting.option);
    manager->SetLevel(0, level.id);
    // Cleared for the load and the start, then set to the settings menu once StartGame has been
    // called.
    manager->menuOptions = 0;
    // The callback holds the manager and not this menu, because the menu is destroyed below
    // without waiting for the load.
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
    Destroy(GetObject());
}

void FireRescueConfigMenu::OnEventResetPlayerDataPress() {
    FireRescueBrinkwellUtil::ClearPlayer();
    FireRescueUtils::ClearPlayer();
    if (const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance())
        FireRescueUtils::InvalidatePlayer(*manager->gameData);
}

}
