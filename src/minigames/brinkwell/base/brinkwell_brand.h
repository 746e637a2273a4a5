#pragma once

// What every piece of the brand's games shares: its games, its record and its names. The brand's
// manager base is in brinkwell_base.h, for the game managers and what drives them.

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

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

}
