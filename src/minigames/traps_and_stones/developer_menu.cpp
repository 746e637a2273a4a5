/*
 * Fills the developer's menu with one option for each enabled level and starts the chosen one
 * through the game manager's normal loading. A choice first sets the manager's level, difficulty
 * and menu options, then its one-shot handlers, and only then asks it to load.
 */
#include "minigames/traps_and_stones/developer_menu.h"

#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/traps_and_stones/game_manager.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsConfigMenu, Dudu::MinigameConfigMenu,
             Methods(OnEventResetPlayerDataPress))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsTestHud, Dudu::MinigameTestHud)

namespace TrapsAndStones {

void VavavARevozsConfigMenu::OnCreate() {
    const Ref<VavavARevozsGameManager> manager = VavavARevozsGameManager::Instance();
    if (!manager)
        return;
    for (const VavavARevozsLevelData& level : manager->gameData->levels) {
        if (!level.isEnabled)
            continue;
        // The handler keeps its own copy of the level. Tutorials are listed by name alone, the
        // others with their difficulty in front.
        AddOption(level.isTutorial
                      ? level.name
                      : fmt::format("{} {}", Dudu::StringUtil::GetDifficultyName(level.difficulty),
                                    level.name),
                  {this, [this, level] { Choose(level); }});
    }
}

void VavavARevozsConfigMenu::Choose(const VavavARevozsLevelData& level) {
    const Ref<VavavARevozsGameManager> manager = VavavARevozsGameManager::Instance();
    manager->currentLevel = level.id;
    manager->currentDifficulty = level.difficulty;
    // Cleared for this one load; the start handler below puts the settings menu back.
    manager->menuOptions = 0;
    // The load state starts play itself once the level's content is in; starting it here as
    // well would start it a second time, on the old content.
    manager->SetOneShotLoadHandler({manager, [manager] { manager->SetInteractionEnabled(true); }});
    manager->SetOneShotStartHandler(
        {manager, [manager] { manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU); }});
    manager->LoadGame(Minigames::MinigameInputData());
    // Comes last, because level refers to the copy held by the menu's own option.
    Destroy(GetObject());
}

void VavavARevozsConfigMenu::OnEventResetPlayerDataPress() {
    PellastroUtil::ClearPlayer();
    VavavARevozsUtils::ClearPlayer();
    // Needs the level list, so it is left out when no manager exists. The two records are cleared
    // either way.
    if (const Ref<VavavARevozsGameManager> manager = VavavARevozsGameManager::Instance())
        VavavARevozsUtils::InvalidatePlayer(*manager->gameData);
}

}
