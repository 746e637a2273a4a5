#include "minigames/brinkwell/constellation/developer_menu.h"

#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationConfigMenu,
             Engine::Behaviour, Fields(ConfigOptionTemplate, containerTransform),
             Methods(OnEventToggleConfigVisiblePressed, OnEventResetPlayerDataPress,
                     OnEventClosePress))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationTestHud,
             Dudu::MinigameTestHud, Methods(OnEventConfigPressed))

namespace Brinkwell::ConstellationNavigation {

void ConstellationNavigationConfigMenu::OnCreate() {
    const Ref<ConstellationNavigationGameManager> manager =
        ConstellationNavigationGameManager::Instance();
    if (!manager)
        return;
    for (const ConstellationNavigationDifficultySettingData& difficulty :
         manager->gameData->difficulties) {
        for (const ConstellationNavigationLevelData& level : manager->gameData->levels) {
            const auto option =
                Instantiate<Dudu::LabelButton>(ConfigOptionTemplate, containerTransform);
            option->SetLabelText(fmt::format(
                "{} {}", Dudu::StringUtil::GetDifficultyName(difficulty.option), level.name));
            const int id = level.id;
            const DifficultyOption chosen = difficulty.option;
            option->onClicked.Add(this, [this, id, chosen] { Choose(id, chosen); });
        }
    }
}

void ConstellationNavigationConfigMenu::Choose(int levelId, DifficultyOption difficulty) {
    const Ref<ConstellationNavigationGameManager> manager =
        ConstellationNavigationGameManager::Instance();
    manager->SetLevel(0, levelId);
    manager->SetDifficulty(difficulty);
    manager->menuOptions = 0;
    manager->SetOnGameLoad({manager, [manager] {
                                manager->StartGame();
                                manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                            }});
    manager->LoadGame(Minigames::MinigameInputData());
    Destroy(GetObject());
}

void ConstellationNavigationConfigMenu::OnEventToggleConfigVisiblePressed() {
    if (const Ref<Dudu::MinigameTestHud> hud = FindComponent<Dudu::MinigameTestHud>())
        hud->ToggleVisible();
}

void ConstellationNavigationConfigMenu::OnEventResetPlayerDataPress() {
    ConstellationBrinkwellUtil::ClearPlayer();
    ConstellationNavigationUtils::ClearPlayer();
    if (const Ref<ConstellationNavigationGameManager> manager =
            ConstellationNavigationGameManager::Instance())
        ConstellationNavigationUtils::InvalidatePlayer(*manager->gameData);
}

void ConstellationNavigationTestHud::OnEventConfigPressed() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

}
