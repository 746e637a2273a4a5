#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"
#include "minigames/framework/brand/brand_manager.h"

namespace Dudu {
class BlackFader;
}

namespace Brinkwell {

/// The base of the brand's game managers. The brand's games pause what is shown, hidden
/// components on shown objects included, and never through the hub's toggle.
class BrinkwellMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    /// `GameMenuOption` flags: the title screen is still to show this visit; the settings menus
    /// open before play.
    int menuOptions =
        int(GameMenuOption::TITLE_SCREEN_ON_START) | int(GameMenuOption::GAME_SETTINGS_MENU);

    virtual void SetDifficulty(DifficultyOption difficulty) = 0;
    /// Whether the game's own controls take input; off while a level loads again.
    virtual void SetInteractionEnabled(bool value) = 0;
    /// The game takes no input until the title screen's start is pressed, then `onComplete` runs.
    virtual void ShowTitleScreen(Action<> onComplete) = 0;

    bool HasMenuOption(GameMenuOption option) const { return menuOptions & int(option); }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~int(option); }
    /// Before a level: the title screen, once a visit; then the settings menus when they are asked
    /// for, else play at once.
    void ShowStartMenus(Action<> showSettingsMenu, Action<> startGame);

    /// The game's own load for restarts and menus: the hub is not told again.
    void LoadGame(const Minigames::MinigameInputData& data);
    /// Loads the level again and runs `onLoaded`, once, when the game raises its load for it.
    void LoadGameThen(Action<> onLoaded);
    /// Loads the level again and opens it on the settings menus, taking input once it has started.
    void ShowLevelSelect();
    /// Loads the level again and plays it at once, without the menus; later starts show them.
    void RestartGame();
    /// A level's scene is in: the load's own black cover fades away and the game raises its load.
    void FinishLoad(const Ref<Dudu::BlackFader>& fader);

protected:
    void DoQuitGame() override { LeaveGame(); }
    /// Whether a restarted level takes input as soon as it plays; otherwise the game's own start
    /// turns input on when it is ready.
    virtual bool TakesInputOnRestart() const { return false; }

private:
    /// `handler` runs, once, at the next load that the game raises, in place of the load's other
    /// listeners.
    void SetOnGameLoad(Action<> handler);
    void OnGameLoadedThen(const Minigames::MinigameInputData& data);

    Action<> m_OneShotLoad;

    LUM_TYPE(BrinkwellMiniGameBaseManager)
};

}
