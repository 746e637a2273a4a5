#pragma once

// What every piece of the brand's games shares: its games, its record and its names. The brand's
// manager base is in skarnel_base.h, for the game managers and what drives them.

#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/names.h"

/// The dragon brand's games: what the dart, fruit, hidden-object and race games share.
namespace Skarnel {

using namespace Lumtree;

/// The brand's games, stored by number in the brand record.
enum class GameType { NONE = -1, CAMOUFLAGE = 0, FINDING_FRUIT = 1, VENOM_TARGETS = 2, RACING = 3 };

/// Each game's story id, which starts the keys of its played story scenes.
namespace StoryId {
inline constexpr char CAMOUFLAGE[] = "SKN_Camouflage";
inline constexpr char RACING[] = "SKN_Racing";
inline constexpr char VENOM_TARGETS[] = "SKN_VenomTargets";
inline constexpr char FINDING_FRUIT[] = "SKN_FindingFruit";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using SkarnelGamePlayerData = Dudu::BrandPlayerGameData;

/// The brand record, which belongs to the device: "SkarnelPlayer" in its settings. All games
/// share the record; `Story` is the id whose keys a game's story calls make, so
/// `SkarnelUtil<StoryId::VENOM_TARGETS>::HasPlayedStory("Tutorial Start")` asks for
/// "SKN_VenomTargets Tutorial Start".
template <const char* Story>
using SkarnelUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::SKARNEL_PLAYER,
                                    Dudu::RecordStore::Device, Story>;

/// The challenge across the brand's games: a bit for each game in which the player has won a
/// medal, and one for each with a gold medal, in the player's save. A complete mask counts
/// towards a queen trophy.
namespace Challenge {
inline constexpr char MEDAL_KEY[] = "MOSSBACK_CHALLENGE";
inline constexpr char GOLD_KEY[] = "MOSSBACK_CHALLENGE_GOLD";
inline constexpr char QUEEN_TROPHY[] = "SKRL_QUEEN_CHALLENGE";
inline constexpr char QUEEN_GOLD_TROPHY[] = "SKRL_QUEEN_CHALLENGE_GOLD";
inline constexpr int CAMOUFLAGE_BIT = 0x1;
inline constexpr int FINDING_FRUIT_BIT = 0x10;
inline constexpr int RACING_BIT = 0x100;
inline constexpr int VENOM_TARGETS_BIT = 0x1000;
inline constexpr int COMPLETE = 0x1111;

/// For a finished game that won a medal, before its result goes to the hub: sets the game's bit
/// in the medal mask, and for gold in the gold mask too; each complete mask adds one to its
/// trophy, on every such game.
void Update(int gameBit, bool isGold);
}

}
