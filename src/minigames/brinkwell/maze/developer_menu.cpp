/*
 * Fills the developer's menu with one entry for each difficulty and answers its buttons by acting
 * directly on the running game. The press handlers look up the manager or the current player at
 * the moment of the press, so the menu keeps no reference to either. Trying something out closes
 * the menu by destroying its object, while the data reset and the start location toggle leave it
 * open. Work that goes on after the menu has closed is therefore bound to the manager or the
 * character, not to the menu.
 */
#include "minigames/brinkwell/maze/developer_menu.h"

#include "minigames/brinkwell/maze/body_ik.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/direction_timer.h"
#include "minigames/brinkwell/maze/game_camera.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationConfigMenu, Dudu::MinigameConfigMenu,
             Fields(DirectionTimerTemplate),
             Methods(OnEventResetPlayerDataPress, OnEventToggleStartLocationPress,
                     OnEventShakeCameraPress, OnEventSlowMotionPress, OnEventToggleSolverLinesPress,
                     OnEventTrySwitchPullPress, OnEventTryDirectionTimerPress))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationTestHud, Dudu::MinigameTestHud)

namespace Brinkwell::MazeNavigation {

// Without a running maze the list stays empty.
void MazeNavigationConfigMenu::OnCreate() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (!manager)
        return;
    for (const MazeNavigationDifficultySettingData& difficulty : manager->gameData->difficulties) {
        const MazeNavigationLevelData& level = manager->gameData->GetLevel(
            MazeNavigationUtils::GetLevelForDifficulty(difficulty.option));
        // The callback holds its own copy of the difficulty, as the loop only has a reference into
        // the game data.
        AddOption(fmt::format("{} {}", Dudu::StringUtil::GetDifficultyName(difficulty.option),
                              level.name),
                  {this, [this, difficulty] { Choose(difficulty); }});
    }
}

void MazeNavigationConfigMenu::Choose(const MazeNavigationDifficultySettingData& difficulty) {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    // Level and difficulty are set before the load begins, so that it can go by them.
    manager->SetLevel(0, MazeNavigationUtils::GetLevelForDifficulty(difficulty.option));
    manager->SetDifficulty(difficulty.option);
    // No menu options while the maze loads and starts; the callback puts the settings menu back
    // after StartGame.
    manager->menuOptions = 0;
    // Bound to the manager, because this menu is destroyed below and may be gone when loading
    // ends.
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
    Destroy(GetObject());
}

void MazeNavigationConfigMenu::OnEventResetPlayerDataPress() {
    // The stories already played are kept in the Brinkwell record, apart from the maze's own
    // results, so both are cleared.
    MazeBrinkwellUtil::ClearPlayer();
    MazeNavigationUtils::ClearPlayer();
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        MazeNavigationUtils::InvalidatePlayer(*manager->gameData);
}

void MazeNavigationConfigMenu::OnEventToggleStartLocationPress() {
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->sessionData.showStartingLocation = !manager->sessionData.showStartingLocation;
}

void MazeNavigationConfigMenu::OnEventShakeCameraPress() {
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->gameCamera->AddShake(TriedShakeAmount);
    Destroy(GetObject());
}

void MazeNavigationConfigMenu::OnEventSlowMotionPress() {
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance())
        manager->gameCamera->AddSlowMo();
    Destroy(GetObject());
}

// With no explorer there is nothing to toggle and the menu stays open; with one it closes, even if
// no foot solver is found.
void MazeNavigationConfigMenu::OnEventToggleSolverLinesPress() {
    const Ref<Player> player = Player::Current();
    if (!player || !player->character)
        return;
    if (const Ref<CharacterAnimatorBodyIK> feet =
            player->character->GetComponentInChildren<CharacterAnimatorBodyIK>())
        feet->showSolverDebug = !feet->showSolverDebug;
    Destroy(GetObject());
}

void MazeNavigationConfigMenu::OnEventTrySwitchPullPress() {
    const Ref<Player> player = Player::Current();
    // Only while it waits at a junction, where nothing else drives the explorer.
    if (!player || !player->character || !player->GetState().As<PlayerActiveState>())
        return;
    const Ref<Character> character = player->character;
    // The plain pull is used, with no switch given to it, so only the explorer's motion is tried.
    character->SetState<CharacterSwitchPressState>([character](CharacterSwitchPressState& pull) {
        // Hands the explorer back to its waiting state, since nothing else would take it out of
        // the pull.
        pull.onComplete = {character, [character] { character->SetState<CharacterActiveState>(); }};
    });
    Destroy(GetObject());
}

void MazeNavigationConfigMenu::OnEventTryDirectionTimerPress() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (!manager || !manager->hud || !DirectionTimerTemplate)
        return;
    // Placed under the HUD, so it outlives this menu. A new timer is already waiting, so it runs
    // down and removes itself without further calls.
    Instantiate<PlayerDirectionTimer>(DirectionTimerTemplate, manager->hud->messagesTransform)
        ->AnimateIn(0);
    Destroy(GetObject());
}

}
