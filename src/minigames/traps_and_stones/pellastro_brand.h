#pragma once

// What every piece of the brand's games shares: its games, its record and its names. The brand's
// manager base is in pellastro_base.h, for the game managers and what drives them.

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace TrapsAndStones {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the Pellastro brand.
enum class GameType { NONE = -1, TRAPS_N_STONES = 0 };

namespace StoryId {
/// The game's story id, which starts the keys of its played story scenes.
inline constexpr char TRAPS_N_STONES[] = "TQ_VavavARevozs";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using PellastroPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand record in the player's save, under "PellastroPlayer".
using PellastroUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::PELLASTRO_PLAYER,
                                      Dudu::RecordStore::Save, StoryId::TRAPS_N_STONES>;

}
