// A minigame's saved record as a hand-edited save, an old version or the server may hand it back:
// the first byte chooses the game, the rest is the text under its key. The game's start puts the
// record right against the game's real levels; what its level menu then asks of it must hold.

#include "core/save/vyx_prefs.h"
#include "core/save/vyx_save_parser.h"
#include "engine/content/assets.h"
#include "engine/platform/device_settings.h"
#include "fuzz/fuzz_target.h"
#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/escape_ride/game_data.h"
#include "minigames/fennick/game_data.h"
#include "minigames/job_board/game_data.h"
#include "minigames/runafair/game_data.h"
#include "minigames/traps_and_stones/game_data.h"
#include "minigames/vornash/character_builder/game_data.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

using namespace Engine;

namespace {

using Dudu::DifficultyOption;
using Dudu::GamePlayerData;

/// What a level menu asks of the record, for every level of every difficulty, and what must hold
/// of the record once the game's start has put it right.
template <class Asset>
void Check(const Asset& asset, const GamePlayerData& player) {
    std::vector<int> levels;
    for (const auto& level : asset.levels)
        levels.push_back(level.id);
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        for (const int level : levels) {
            const auto* result = player.FindLevelResult(0, level, difficulty);
            if (result && (result->playCount < 0 || result->statusScore < 0 ||
                           result->statusScore > 3 || !std::isfinite(result->bestScore)))
                __builtin_trap();
        }
        (void)player.GetMaxPassedLevel(0, difficulty);
        (void)player.GetLevelStarsCollected(0, difficulty);
    }
    for (const auto& result : player.levelResults) {
        if (std::ranges::find(levels, result.level) == levels.end())
            __builtin_trap();
    }
    if (std::ranges::find(levels, player.selectedLevelId) == levels.end() ||
        std::ranges::find(Dudu::Difficulties, player.selectedDifficulty) ==
            Dudu::Difficulties.end() ||
        player.gamePlayCount < 0)
        __builtin_trap();
}

/// One game's record: where it is kept, the record a player has after a few plays, and the
/// game's start, which reads the record back against the game's real levels.
struct Game {
    std::string_view key;
    Dudu::RecordStore store;
    std::string (*played)();
    void (*start)();
};

template <class Asset, auto Invalidate, auto GetPlayer>
void Start(std::string_view address) {
    const Ref<Asset> asset = Assets::Load<Asset>(address);
    Invalidate(*asset);
    const auto player = GetPlayer();
    Check(*asset, player);
}

template <class Player>
std::string Played() {
    Player player;
    const Dudu::LevelRules rules{3};
    player.RecordLevel({0, DifficultyOption::EASY, true, 2, 1500}, rules);
    player.RecordLevel({1, DifficultyOption::EASY, false, 0, 200}, rules);
    player.RecordLevel({0, DifficultyOption::MEDIUM, true, 3, 2500}, rules);
    player.SetMessageShown("Tutorial Start");
    ++player.gamePlayCount;
    return ToJson(player);
}

#define GAME(Space, Utils, Player, Asset, key, store, address)                                     \
    Game {                                                                                         \
        Dudu::PlayerPrefNames::key, Dudu::RecordStore::store, &Played<Space::Player>, [] {         \
            Start<Space::Asset, &Space::Utils::InvalidatePlayer, &Space::Utils::GetPlayer>(        \
                address);                                                                          \
        }                                                                                          \
    }

const std::vector<Game>& Games() {
    static const std::vector<Game> games = {
        GAME(Brinkwell::MazeNavigation, MazeNavigationUtils, MazeNavigationPlayerData,
             MazeNavigationDataAsset, BK_MAZE_NAVIGATION, Device,
             "minigames/brinkwell/maze/game_data"),
        GAME(Brinkwell::FireRescue, FireRescueUtils, FireRescuePlayerData, FireRescueDataAsset,
             BK_FIRE_RESCUE, Device, "minigames/brinkwell/fire_rescue/game_data"),
        GAME(Brinkwell::ConstellationNavigation, ConstellationNavigationUtils,
             ConstellationNavigationPlayerData, ConstellationNavigationDataAsset,
             BK_CONSTELLATION_NAVIGATION, Device, "minigames/brinkwell/constellation/game_data"),
        GAME(Dudu::Gorvane::EscapeQuelmont, EscapeQuelmontUtils, EscapeQuelmontPlayerGameData,
             EscapeQuelmontDataAsset, ZV_ESCAPE_QUELMONT_PLAYER, Device,
             "minigames/escape_ride/game_data"),
        GAME(Fennick, SuperColliderUtils, SuperColliderPlayerData, SuperColliderDataAsset,
             FK_SUPER_COLLIDER, Save, "minigames/fennick/game_data"),
        GAME(Vornash::ZoboRacers, ZoboRacersUtils, ZoboRacersPlayerGameData, ZoboRacersDataAsset,
             VN_ZOBO_RACERS, Device, "minigames/vornash/vehicle_chase/game_data"),
        GAME(Vornash::How2Make, How2MakeUtils, How2MakePlayerData, How2MakeDataAsset, VN_HOW_2_MAKE,
             Device, "minigames/vornash/character_builder/game_data"),
        GAME(Tullova, BabysitterHeroesUtils, BabysitterHeroesPlayerData, BabysitterHeroesDataAsset,
             TLV_BABYSITTER_HEROES, Save, "minigames/job_board/game_data"),
        GAME(RunAFair, RunAFairUtils, RunAFairPlayerData, RunAFairDataAsset, SM_RUN_A_FAIR, Save,
             "minigames/runafair/game_data"),
        GAME(DragonRacing, DragonRacingUtils, DragonRacingPlayerData, DragonRacingDataAsset,
             SKN_DRAGON_RACING_PLAYER, Device, "minigames/dragon/race/game_data"),
        GAME(Tellmoor::MagicCarpetRide, MagicCarpetRideUtils, MagicCarpetRidePlayerGameData,
             MagicCarpetRideDataAsset, TM_MAGIC_CARPET_RIDE_PLAYER, Save,
             "minigames/carpet_ride/game_data"),
        GAME(TrapsAndStones, VavavARevozsUtils, VavavARevozsPlayerData, VavavARevozsDataAsset,
             TQ_TRAPS_N_STONES_PLAYER, Save, "minigames/traps_and_stones/game_data"),
    };
    return games;
}

/// The game's number, then the record's text.
Bytes Input(size_t game, std::string_view text) {
    Bytes input{uint8_t(game)};
    input.insert(input.end(), text.begin(), text.end());
    return input;
}

std::vector<Bytes> Examples() {
    std::vector<Bytes> examples;
    for (size_t game = 0; game < Games().size(); ++game) {
        examples.push_back(Input(game, Games()[game].played()));
        examples.push_back(Input(game, ""));
    }
    return examples;
}

}

LUMTREE_FUZZ_TARGET(minigame_records, Examples) {
    if (data.empty())
        return;
    const Game& game = Games()[data[0] % Games().size()];
    static const bool saved = (Core::vyxSaveParser::CreateSave("profile"), true);
    (void)saved;
    const std::string text(ViewAsText(data.subspan(1)));
    if (game.store == Dudu::RecordStore::Save)
        Core::vyxPrefs::Set(game.key, text);
    else
        DeviceSettings::SetText(std::string(game.key), text);
    game.start();
}
