// The escape ride manager's menus: the title, the options with their objectives, instructions,
// restart, level select and quit.

#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float TitleDelay = 0.5f;
constexpr float ObjectivesDimmedAlpha = 0.5f;
constexpr float ReopenDelay = 0.5f;
constexpr char QuitButtonText[] = "QUIT";

}

// `isPlayingGame` is cleared before the title is asked for, so options opened from the title show
// level select and restart as disabled. `onComplete` may be empty.
void EscapeQuelmontGameManager::ShowTitleScreen(Action<> onComplete) {
    isPlayingGame = false;
    hud->ShowTitleScreen(TitleDelay, {}, {this, [this, onComplete] {
                                              SetInteractionEnabled(true);
                                              if (onComplete)
                                                  onComplete();
                                          }});
}

void EscapeQuelmontGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(
        this, ObjectivesDimmedAlpha, ReopenDelay,
        [this](float startDelay, Action<> onClosed) { ShowInstructions(startDelay, onClosed); });
    if (!isPlayingGame) {
        OptionsMenu::ShowDisabled(menu->levelSelectButton);
        OptionsMenu::ShowDisabled(menu->restartLevelButton);
    }
    // The press only starts the menu's closing animation, and ShowLevelSelect is handed to it as
    // the follow-up, so the reload does not begin under an open menu.
    menu->onLevelSelectPress = {
        this,
        [this, menu] { menu->AnimateOut({this, &EscapeQuelmontGameManager::ShowLevelSelect}); }};
    menu->onQuitPress = {this, &EscapeQuelmontGameManager::AskToQuit};
}

void EscapeQuelmontGameManager::AskToQuit() {
    AskToQuitGame(this, QuitButtonText);
}

// Earlier listeners are dropped first, so one left from another load cannot start the game as
// well. The new one is added before DoLoadGame, so even a load that finished at once would be
// heard.
void EscapeQuelmontGameManager::ReloadFromOptions(std::optional<int> menuOptionsOnStart) {
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, [this, menuOptionsOnStart](const Minigames::MinigameInputData&) {
        StartGame();
        // Set only after StartGame, so the start still sees the flags as the caller left them. An
        // empty value leaves them alone.
        if (menuOptionsOnStart)
            menuOptions = *menuOptionsOnStart;
        OnGameLoad.RemoveAll();
        Resume();
    });
    DoLoadGame();
}

// With all three flags set, `menuOptions` goes from 7 to 5 for the load and the start, which keeps
// the settings menu out of the way. Afterwards it becomes 2, so the title and difficulty flags are
// gone too.
void EscapeQuelmontGameManager::RestartGame() {
    ClearMenuOption(GAME_SETTINGS_MENU);
    ReloadFromOptions(GAME_SETTINGS_MENU);
}

// Unlike a restart, the settings flag stands alone before the load begins, so it is in force when
// the game starts. Passing no value keeps it so afterwards.
void EscapeQuelmontGameManager::ShowLevelSelect() {
    isPlayingGame = false;
    menuOptions = GAME_SETTINGS_MENU;
    ReloadFromOptions(std::nullopt);
}

// The labels are worked out from the current level and difficulty at the call, so both must be set
// beforehand. A later change does not reach a message already made.
void EscapeQuelmontGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    const auto message =
        Instantiate<ObjectivesRangeMessage>(ObjectivesMessageTemplate, canvasTransform);
    const std::array<std::string, 3> labels =
        EscapeQuelmontUtils::GetObjectiveLabels(*gameData, currentLevel, currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
}

Ref<InstructionScreenPanel> EscapeQuelmontGameManager::ShowInstructions(float startDelay,
                                                                        Action<> onClosed) {
    const auto panel =
        Instantiate<InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    // Fills the gap in labels 1 and 4, as in "Press the left / right buttons to spin". Label 0
    // names other controls and so has two full texts. Labels 2 and 3 are not set here.
    const char* what = isTouchEnabled ? "buttons" : "arrow keys";
    panel->SetLabel(0, isTouchEnabled
                           ? "Press the accelerator / brake buttons to control your speed"
                           : "Press the up / down arrow keys to control your speed");
    panel->SetLabel(
        1, fmt::format("Press the left / right {} to spin and control your balance", what));
    panel->SetLabel(4, fmt::format("Use the spin {} to perform tricks, wheelies,\nfront flips, "
                                   "and backflips to earn extra points",
                                   what));
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
    return panel;
}

}
