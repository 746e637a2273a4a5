#pragma once

// What every piece of the brand's games shares: its games, its record and its names. The brand's
// manager base is in tellmoor_base.h, for the game managers and what drives them.

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/names.h"

namespace Tellmoor {

using namespace Lumtree;

/// The games of the fairy-tale brand.
enum class GameType { NONE = -1, MAGIC_CARPET_RIDE = 0 };

namespace StoryId {
/// The carpet ride's story id, which starts the keys of its played story scenes.
inline constexpr char MAGIC_CARPET_RIDE[] = "TM_MagicCarpetRide";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using TellmoorPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand record in the player's save, under "TellmoorPlayer"; its story keys are the carpet
/// ride's.
using TellmoorUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::TELLMOOR_PLAYER,
                                     Dudu::RecordStore::Save, StoryId::MAGIC_CARPET_RIDE>;

}
