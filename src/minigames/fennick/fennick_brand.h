#pragma once

// What every piece of the brand's games shares: its games, its record and its names. The brand's
// manager base is in fennick_base.h, for the game managers and what drives them.

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Fennick {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the Fennick craft-book brand.
enum class GameType { NONE = -1, SUPER_COLLIDER = 0 };

namespace StoryId {
/// Starts the keys of the ball game's played story scenes.
inline constexpr char SUPER_COLLIDER[] = "SM_SuperCollider";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using FennickPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand record in the player's save, under "FennickPlayer"; its story keys are the ball
/// game's.
using FennickUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::FENNICK_PLAYER,
                                    Dudu::RecordStore::Save, StoryId::SUPER_COLLIDER>;

}
