/*
 * Lists every level in the race's data as a menu option and starts the chosen one at once.
 * Choosing sets the level, reloads it and destroys the menu, while the callback given to the
 * reload starts the game. A separate handler clears the stored player records.
 */
#include "minigames/dragon/race/developer_menu.h"

#include "minigames/dragon/race/game_manager.h"
#include "minigames/framework/menus/buttons.h"

LUM_DESCRIBE(DragonRacing::DragonRacingConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(DragonRacing::DragonRacingTestHud, Dudu::MinigameTestHud)

namespace DragonRacing {

std::string DragonRacingConfigMenu::OptionLabel(const DragonRacingLevelData& level) {
    std::string label = level.name;
    constexpr std::string_view Laps = "{lapNum}";
    const std::string count = std::to_string(level.lapTotal);
    // The search resumes after the inserted number, so the text just written is not scanned again.
    // With 3 laps, "{lapNum} laps" becomes "3 laps".
    for (size_t at = label.find(Laps); at != std::string::npos;
         at = label.find(Laps, at + count.size()))
        label.replace(at, Laps.size(), count);
    return label;
}

void DragonRacingConfigMenu::OnCreate() {
    const Ref<DragonRacingGameManager> manager = DragonRacingGameManager::Instance();
    if (!manager)
        return;
    for (const DragonRacingLevelData& level : manager->gameData->levels) {
        // The id is captured by value, so the option does not depend on the loop's reference.
        AddOption(OptionLabel(level), {this, [this, id = level.id] { Choose(id); }});
    }
}

void DragonRacingConfigMenu::Choose(int level) {
    const Ref<DragonRacingGameManager> manager = DragonRacingGameManager::Instance();
    manager->SetLevel(0, level);
    // The old options are cleared before the reload, and the level select option is added only
    // after StartGame.
    manager->settingOptions = 0;
    manager->ReloadLevel({manager, [manager] {
                              manager->StartGame();
                              manager->AddSettingOption(DragonRacingGameManager::LEVEL_SELECT_MENU);
                          }});
    Destroy(GetObject());
}

void DragonRacingConfigMenu::OnEventResetPlayerDataPress() {
    BrandUtil::ClearPlayer();
    DragonRacingUtils::ClearPlayer();
}

}
