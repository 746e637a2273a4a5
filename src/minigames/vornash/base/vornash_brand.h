#pragma once

// What every piece of the brand's games shares: its games, its record and its names. The brand's
// manager base is in vornash_base.h, for the game managers and what drives them.

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Vornash {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The brand's games, as the brand save stores them.
enum class GameType { NONE = -1, HOW_2_MAKE = 0, ZOBO_RACERS = 1 };

/// Each game's story id, which starts the keys of its played story nodes.
namespace StoryId {
inline constexpr char HOW_2_MAKE[] = "VN_How2Make";
inline constexpr char ZOBO_RACERS[] = "VN_ZoboRacers";
}

/// What both games remember: the tutorials done, the story nodes played and the one-time
/// messages shown.
using VornashPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand save in this device's settings, under "VornashPlayer", so that it stays on the
/// device. A game names its own story id for the keys of its story nodes.
template <const char* GameStoryId>
using VornashUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::VORNASH_PLAYER,
                                    Dudu::RecordStore::Device, GameStoryId>;

}
