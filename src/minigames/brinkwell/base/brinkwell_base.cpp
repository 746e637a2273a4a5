/*
 * Reloads a brand game's level and decides which menus come before play. ShowLevelSelect and
 * RestartGame store one action, make it the sole listener of the load event and start the load;
 * FinishLoad raises that event, which runs the action to start and resume the game. The flags in
 * `menuOptions` carry the choice of menus across the load, so they are set before it begins.
 */
#include "minigames/brinkwell/base/brinkwell_base.h"

#include "minigames/framework/effects/black_fader.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE_ENUM(Brinkwell::GameType, NONE, CONSTELLATION_NAVIGATION, FIRE_RESCUE, MAZE_NAVIGATION)
LUM_DESCRIBE_ENUM(Brinkwell::GameMenuOption, TITLE_SCREEN_ON_START, GAME_SETTINGS_MENU)
LUM_DESCRIBE(Brinkwell::BrinkwellMiniGameBaseManager, Dudu::BrandMiniGameBaseManager,
             Fields(menuOptions), Methods(ShowLevelSelect, RestartGame))

namespace Brinkwell {

namespace {

/// How the cover over a level's load fades once the level is in, in seconds.
constexpr float LoadFadeDelay = 0.1f;
constexpr float LoadFadeSeconds = 1;

}

void BrinkwellMiniGameBaseManager::FinishLoad(const Ref<Dudu::BlackFader>& fader) {
    // This load's own cover: another may still be fading from the load before.
    if (fader)
        fader->FadeOut(LoadFadeDelay, LoadFadeSeconds);
    OnGameLoad(Minigames::MinigameInputData());
}

void BrinkwellMiniGameBaseManager::LoadGame(const Minigames::MinigameInputData& data) {
    m_InputData = data;
    Minigames::MiniGameManager::LogMinigameLoad();
    DoLoadGame();
}

void BrinkwellMiniGameBaseManager::ShowStartMenus(Action<> showSettingsMenu, Action<> startGame) {
    // The settings flag is read when this runs, not when it is built, so a change made while the
    // title screen is up still counts.
    const Action<> afterTitle = {this, [this, showSettingsMenu, startGame] {
                                     if (HasMenuOption(GameMenuOption::GAME_SETTINGS_MENU))
                                         showSettingsMenu();
                                     else
                                         startGame();
                                 }};
    if (!HasMenuOption(GameMenuOption::TITLE_SCREEN_ON_START)) {
        afterTitle();
        return;
    }
    // Cleared before the title shows, so a later call skips it. From the default 3, clearing 1
    // leaves 2, and the settings menu follows the title.
    ClearMenuOption(GameMenuOption::TITLE_SCREEN_ON_START);
    ShowTitleScreen(afterTitle);
}

void BrinkwellMiniGameBaseManager::SetOnGameLoad(Action<> handler) {
    // Also drops a one-shot still waiting from an earlier call; otherwise one load would reach
    // OnGameLoadedThen twice.
    OnGameLoad.RemoveAll();
    m_OneShotLoad = std::move(handler);
    OnGameLoad.Add(this, &BrinkwellMiniGameBaseManager::OnGameLoadedThen);
}

void BrinkwellMiniGameBaseManager::LoadGameThen(Action<> onLoaded) {
    SetOnGameLoad(std::move(onLoaded));
    LoadGame(Minigames::MinigameInputData());
}

void BrinkwellMiniGameBaseManager::ShowLevelSelect() {
    SetInteractionEnabled(false);
    // Assigned whole, not added: the title flag goes too, even if the title was never shown.
    menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
    LoadGameThen({this, [this] {
                      StartGame();
                      SetInteractionEnabled(true);
                      Resume();
                  }});
}

void BrinkwellMiniGameBaseManager::RestartGame() {
    SetInteractionEnabled(false);
    ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    LoadGameThen({this, [this] {
                      StartGame();
                      // Set back only after StartGame, which has to run with the flag cleared for
                      // the menus to be skipped.
                      menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                      Resume();
                      if (TakesInputOnRestart())
                          SetInteractionEnabled(true);
                  }});
}

void BrinkwellMiniGameBaseManager::OnGameLoadedThen(const Minigames::MinigameInputData&) {
    OnGameLoad.RemoveAll();
    // The member is emptied before the handler runs, so a handler that asks for another load can
    // store its own action without losing it.
    if (Action<> handler = std::exchange(m_OneShotLoad, {}))
        handler();
}

}
