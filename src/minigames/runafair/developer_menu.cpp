/*
 * Fills a menu with one entry for each configured difficulty; picking one sets the level and
 * difficulty on the game manager, loads the game, starts it and closes the menu. The remaining
 * handlers wipe saved progress, show trial signs over the counters and flip a display flag. Those
 * that need the manager fetch it anew on each press, since the menu keeps no reference to it.
 */
#include "minigames/runafair/developer_menu.h"

#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/game_manager.h"

LUM_DESCRIBE(RunAFair::RunAFairConfigMenu, Dudu::MinigameConfigMenu, Fields(WaitSignTemplate),
             Methods(OnEventResetPlayerDataPress, OnEventTryWaitSignsPress,
                     OnEventToggleNearbyWatchersPress))
LUM_DESCRIBE(RunAFair::RunAFairTestHud, Dudu::MinigameTestHud)

namespace RunAFair {

void RunAFairConfigMenu::OnCreate() {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    // Without a manager there is no level data to list, so the menu stays without difficulty
    // entries.
    if (!manager)
        return;
    for (const RunAFairDifficultySettingData& difficulty : manager->gameData->difficulties) {
        // Throws when the asset lacks that level, so each listed difficulty needs a level whose id
        // is the one derived from it.
        const RunAFairLevelData& level =
            manager->gameData->GetLevel(RunAFairUtils::GetLevelForDifficulty(difficulty.option));
        // The option is captured by value: the callback runs on a later press, when the loop's
        // `difficulty` reference is gone.
        AddOption(fmt::format("{} {}", Dudu::StringUtil::GetDifficultyName(difficulty.option),
                              level.name),
                  {this, [this, chosen = difficulty.option] { Choose(chosen); }});
    }
}

void RunAFairConfigMenu::Choose(DifficultyOption difficulty) {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    manager->SetLevel(0, RunAFairUtils::GetLevelForDifficulty(difficulty));
    manager->SetDifficulty(difficulty);
    // Cleared before the load and set again only after `StartGame`, so the option is off in
    // between.
    manager->ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    // Bound to the manager and capturing nothing of the menu, because the menu is destroyed just
    // below, whether or not the load has finished by then.
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->SetMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
    Destroy(GetObject());
}

void RunAFairConfigMenu::OnEventResetPlayerDataPress() {
    StallmereUtil::ClearPlayer();
    RunAFairUtils::ClearPlayer();
    // Must follow the clearing: it reads the store anew, finds no record and so leaves a fresh one
    // with the easy level selected.
    if (const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance())
        RunAFairUtils::InvalidatePlayer(*manager->gameData);
}

void RunAFairConfigMenu::OnEventTryWaitSignsPress() {
    // Returns ahead of the `Destroy` below, so the menu stays open when no template is set.
    if (!WaitSignTemplate)
        return;
    for (const Ref<BookPickupArea>& counter : FindComponents<BookPickupArea>()) {
        const auto sign = Instantiate<BookPickupAreaWaitMessage>(WaitSignTemplate);
        // A counter at (3, 0, 5) gets its sign at (3, 2, 4.1).
        sign->GetObject()->SetPosition(counter->GetObject()->GetPosition() + WaitSignOffset);
        sign->Show();
        // The delayed call belongs to the sign, not to the menu, which is destroyed while the two
        // seconds still run.
        sign->CallLater(TriedWaitSignSeconds, {sign, [sign] { sign->Hide(); }});
    }
    Destroy(GetObject());
}

void RunAFairConfigMenu::OnEventToggleNearbyWatchersPress() {
    // Only the flag changes here; the menu closes even when there is no manager.
    if (const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance())
        manager->showsNearbyWatchers = !manager->showsNearbyWatchers;
    Destroy(GetObject());
}

}
