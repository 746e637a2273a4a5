#include "minigames/runafair/developer_menu.h"

#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/runafair/game_manager.h"

LUM_DESCRIBE(RunAFair::RunAFairConfigMenu, Engine::Behaviour,
             Fields(ConfigOptionTemplate, containerTransform),
             Methods(OnEventToggleConfigVisiblePressed, OnEventResetPlayerDataPress,
                     OnEventClosePress))
LUM_DESCRIBE(RunAFair::RunAFairTestHud, Dudu::MinigameTestHud, Methods(OnEventConfigPressed))

namespace RunAFair {

void RunAFairConfigMenu::OnCreate() {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    if (!manager)
        return;
    for (const RunAFairDifficultySettingData& difficulty : manager->gameData->difficulties) {
        const RunAFairLevelData& level =
            manager->gameData->GetLevel(RunAFairUtils::GetLevelForDifficulty(difficulty.option));
        const auto option =
            Instantiate<Dudu::LabelButton>(ConfigOptionTemplate, containerTransform);
        option->SetLabelText(fmt::format(
            "{} {}", Dudu::StringUtil::GetDifficultyName(difficulty.option), level.name));
        const DifficultyOption chosen = difficulty.option;
        option->onClicked.Add(this, [this, chosen] { Choose(chosen); });
    }
}

void RunAFairConfigMenu::Choose(DifficultyOption difficulty) {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    manager->SetLevel(0, RunAFairUtils::GetLevelForDifficulty(difficulty));
    manager->SetDifficulty(difficulty);
    manager->ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->SetMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
    Destroy(GetObject());
}

void RunAFairConfigMenu::OnEventToggleConfigVisiblePressed() {
    if (const Ref<Dudu::MinigameTestHud> hud = FindComponent<Dudu::MinigameTestHud>())
        hud->ToggleVisible();
}

void RunAFairConfigMenu::OnEventResetPlayerDataPress() {
    StallmereUtil::ClearPlayer();
    RunAFairUtils::ClearPlayer();
    if (const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance())
        RunAFairUtils::InvalidatePlayer(*manager->gameData);
}

void RunAFairTestHud::OnEventConfigPressed() {
    Instantiate(ConfigMenuTemplate, GetObject());
}

}
