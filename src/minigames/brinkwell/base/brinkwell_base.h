#pragma once

#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Dudu {
class BlackFader;
}

namespace Brinkwell {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the Brinkwell survival-story brand, as the brand record stores them.
enum class GameType {
    NONE = -1,
    CONSTELLATION_NAVIGATION = 0,
    FIRE_RESCUE = 1,
    MAZE_NAVIGATION = 2
};

/// What a game of the brand shows before a level, as flags.
enum class GameMenuOption : int32_t { TITLE_SCREEN_ON_START = 1, GAME_SETTINGS_MENU = 2 };

/// How the maze and the star finder pace their screens: the frame rate they ask for, the wait
/// before the title screen shows and before the options menu opens again, and how their music
/// fades in.
namespace NavigationPacing {
inline constexpr int TargetFrameRate = 60;
inline constexpr float TitleDelay = 0.5f;
inline constexpr float ReopenDelay = 0.5f;
inline constexpr float MusicFadeDelay = 0.3f;
inline constexpr float MusicFadeSeconds = 1.5f;
}

/// The story nodes that each of the brand's games starts: its tutorial, its first gold medals,
/// and the end of every level at each medal.
namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char GOT_GOLD_MEDAL[] = "Got Gold Medals Start";
inline constexpr char COMPLETED_ALL_LEVELS_BRONZE_START[] = "Completed All Levels Bronze Start";
inline constexpr char COMPLETED_ALL_LEVELS_SILVER_START[] = "Completed All Levels Silver Start";
inline constexpr char COMPLETED_ALL_LEVELS_GOLD_START[] = "Completed All Levels Gold Start";
}

/// The first word of each game's played-story keys: the id, a blank, then the story node.
namespace StoryId {
inline constexpr char CONSTELLATION_NAVIGATION[] = "BK_ConstellationNavigation";
inline constexpr char FIRE_RESCUE[] = "BK_FireRescue";
inline constexpr char MAZE_NAVIGATION[] = "BK_MazeNavigation";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using BrinkwellPlayerGameData = Dudu::BrandPlayerGameData;

/// The one brand record in the player's save, under "BrinkwellPlayer". Each game reads and saves it
/// through its own alias below, whose story helpers build that game's played-story keys; every
/// call reads the save anew, so nothing holds a stale copy.
template <const char* Story>
using BrinkwellUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::BRINKWELL_PLAYER,
                                      Dudu::RecordStore::Save, Story>;
using MazeBrinkwellUtil = BrinkwellUtil<StoryId::MAZE_NAVIGATION>;
using ConstellationBrinkwellUtil = BrinkwellUtil<StoryId::CONSTELLATION_NAVIGATION>;
using FireRescueBrinkwellUtil = BrinkwellUtil<StoryId::FIRE_RESCUE>;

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
