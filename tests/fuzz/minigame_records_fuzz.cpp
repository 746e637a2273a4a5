// A minigame's saved record as a hand-edited save, an old version or the server may hand it back:
// the first byte chooses the game, the rest is the text under its key. The game's start puts the
// record right against the game's real levels; what its level menu then asks of it must hold, and
// the game's first menus, made once for each game and kept, show it for a frame.

#include "core/save/vyx_prefs.h"
#include "core/save/vyx_save_parser.h"
#include "engine/content/assets.h"
#include "engine/platform/device_settings.h"
#include "engine/runtime/frame_loop.h"
#include "fuzz/fuzz_target.h"
#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/dragon/darts/game_data.h"
#include "minigames/dragon/race/game_data.h"
#include "minigames/escape_ride/game_data.h"
#include "minigames/fennick/game_data.h"
#include "minigames/fennick/level_select_menu.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/job_board/game_data.h"
#include "minigames/missions/codebreak/codebreak_data.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/submarine/submarine_data.h"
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
    // The ids are gathered once because three checks below look them up: the asked-for results,
    // the results the record holds and the selected level. A game whose asset had no levels would
    // trap on every record, as no selected level could then be found.
    std::vector<int> levels;
    for (const auto& level : asset.levels)
        levels.push_back(level.id);
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        for (const int level : levels) {
            // A null result is fine here: it is a level without a play at this difficulty. The
            // pointer is tested before its members are read.
            const auto* result = player.FindLevelResult(0, level, difficulty);
            // Stars must lie from 0 to 3, so a stored 4 or -1 that outlived the start traps. The
            // best score need only be finite: a negative one passes, while NaN or infinity does
            // not.
            if (result && (result->playCount < 0 || result->statusScore < 0 ||
                           result->statusScore > 3 || !std::isfinite(result->bestScore)))
                __builtin_trap();
        }
        (void)player.GetMaxPassedLevel(0, difficulty);
        (void)player.GetLevelStarsCollected(0, difficulty);
    }
    // The loop above asks only for ids the game has, so it cannot see a result for an unknown one.
    // This pass goes the other way: with levels 0 to 9 in the asset, a kept result for level 12 is
    // caught here.
    for (const auto& result : player.levelResults) {
        if (std::ranges::find(levels, result.level) == levels.end())
            __builtin_trap();
    }
    // A menu opens on these two values, so both must be among the choices it offers. The
    // difficulty is looked up in the list because a number read from text may match none of the
    // named ones.
    if (std::ranges::find(levels, player.selectedLevelId) == levels.end() ||
        std::ranges::find(Dudu::Difficulties, player.selectedDifficulty) ==
            Dudu::Difficulties.end() ||
        player.gamePlayCount < 0)
        __builtin_trap();
}

/// A game's first menus as its scene makes them: the difficulty menu where it has one, and its
/// level menu with a button for every level. They are made once for each game and then kept,
/// hidden while another game's record is read.
struct MenuKinds {
    // Rows that want no difficulty menu say false, and Show then takes the difficulty straight
    // from the record.
    bool difficulty = true;
    /// The level menu's template, or none, and the template of its buttons where the game has
    /// its own.
    std::string_view levels;
    // When this is empty, MakeMenus names the level menu's template alone and its default button
    // stands.
    std::string_view button;
};

constexpr char Levels[] = "minigames/framework/menus/levels";
// The path alone does not make MakeMenus add pages: it looks at the component the template yields,
// so another template with a paged menu would be filled in the same way.
constexpr char PagedLevels[] = "minigames/framework/menus/paged_levels";

// A menu the game does not have stays a null reference, and Show tests each one before using it.
// The root is set in every case.
struct Menus {
    // Parent of both menus, so that one call shows or hides them together.
    Ref<SceneObject> root;
    Ref<Dudu::DifficultySelectMenu> difficulty;
    Ref<Dudu::LevelMenu> levels;
};

Ref<SceneObject> Canvas() {
    // Built on the first call and shared by every game's menus afterwards. The static also keeps
    // the audio manager to a single instance, since it is made inside the same initialiser, before
    // the canvas.
    static const Ref<SceneObject> canvas = [] {
        Instantiate(Assets::Load<Template>("minigames/framework/audio_manager"));
        return Instantiate(Template::Parse("from: minigames/framework/canvas"));
    }();
    return canvas;
}

Menus MakeMenus(const MenuKinds& kinds, const std::vector<int>& levels) {
    Menus menus;
    // Each game has a root of its own under the shared canvas, so hiding one game's menus leaves
    // the others' state alone.
    menus.root = Instantiate(Template::Parse("{name: Menus, rect: {anchor: fill}}"), Canvas());
    if (kinds.difficulty)
        menus.difficulty =
            Instantiate(Template::Parse("from: minigames/framework/menus/difficulty"), menus.root)
                ->GetComponent<Dudu::DifficultySelectMenu>();
    // The early return leaves the level menu null, as for the rows that give only a flag.
    if (kinds.levels.empty())
        return menus;
    // With the tick button this gives "{from: minigames/framework/menus/levels, button:
    // minigames/framework/parts/tick_level_button}". The doubled braces in the format text are
    // fmt's way to write single ones.
    const std::string levelMenu =
        kinds.button.empty() ? fmt::format("from: {}", kinds.levels)
                             : fmt::format("{{from: {}, button: {}}}", kinds.levels, kinds.button);
    menus.levels =
        Instantiate(Template::Parse(levelMenu), menus.root)->GetComponent<Dudu::LevelMenu>();
    // Null when the menu is not the paged kind. The test is made once and decides both how levels
    // are added and whether a last page is ended.
    const auto paged = menus.levels.As<Dudu::ScrollableLevelSelectMenu>();
    // Buttons are added in the asset's order, which is also the order of the ids handed in.
    for (const int level : levels)
        paged ? paged->AddPagedLevel(level, false) : menus.levels->AddLevel(level, false);
    // Comes after the last level, and just once, since all the levels must have been added by
    // then.
    if (paged)
        paged->EndPage();
    return menus;
}

/// What a game's first menus show of the record, as they show it, for one frame.
void Show(const Menus& menus, const GamePlayerData& player, const std::vector<int>& levels) {
    // The record's own choice serves unless the game has a difficulty menu, whose answer replaces
    // it below.
    DifficultyOption difficulty = player.selectedDifficulty;
    if (menus.difficulty) {
        // Progress is the completed count against the number of levels, such as 2 of 10, and is
        // given for each difficulty, not only the selected one.
        for (const DifficultyOption each : Dudu::Difficulties)
            menus.difficulty->SetOptionProgress(each, player.GetLevelCompleteCount(0, each),
                                                int(levels.size()));
        // The menu settles the choice from the record, and its value is read back so that the
        // level buttons below show the same difficulty as the menu does.
        menus.difficulty->SetSelectedValueOrEasy(player);
        difficulty = menus.difficulty->selectedValue;
    }
    if (menus.levels) {
        // One level past the highest passed one is open too: if level 2 is the highest passed,
        // open is 3, and the buttons with ids up to 3 are available while 4 and above are not.
        // This relies on ids rising in the order of play.
        const int open = player.GetMaxPassedLevel(0, difficulty) + 1;
        for (const Ref<Dudu::LevelSelectMenuButton>& button : menus.levels->GetLevelButtons()) {
            button->SetIsAvailable(button->id <= open);
            // The template decides which kind of button a menu gets, so the kind is found by
            // casting. A button of neither kind is given only its availability.
            if (const auto stars = button.As<Dudu::LevelSelectStarMenuButton>()) {
                // Looked up under the difficulty settled above, so a level played only at another
                // difficulty has no result here.
                const auto* result = player.FindLevelResult(0, button->id, difficulty);
                stars->SetStarsVisible(result);
                // Without a result there is no score to read. With one, Check has already held it
                // to 0 to 3, which is why Start calls Check before Show.
                if (result)
                    stars->SetStarValue(result->statusScore);
            }
            if (const auto medal = button.As<Dudu::LevelSelectMedalMenuButton>())
                medal->SetTicked(player.HasPassedLevel(0, button->id, difficulty));
        }
        // Set once the buttons have their availability. The id is one of the menu's own, since
        // Check requires the selected level to be in the asset and the menu was filled from the
        // same list.
        menus.levels->SetSelectedValue(player.selectedLevelId);
        // The super collider's menu reads the record itself for its side buttons.
        if (const auto collider = menus.levels.As<Fennick::SuperColliderLevelSelectMenu>())
            collider->Invalidate();
    }
    // The root is active just for the frame, so the work of that frame comes from this game's
    // menus and not from those kept for games tried earlier.
    menus.root->SetActive(true);
    FrameLoop::RunFrames(1);
    menus.root->SetActive(false);
}

/// One game's record: where it is kept, the record a player has after a few plays, and the
/// game's start, which reads the record back against the game's real levels and shows it on the
/// game's first menus, `menus`.
struct Game {
    // The hub's key is not used to store its text, because StoreInHub writes that name itself.
    std::string_view key;
    /// None for the mission hub, which keeps its record among the hub's saves of the games.
    std::optional<Dudu::RecordStore> store;
    // Gives the record as JSON text, the form in which it is stored, and is called only to make
    // the examples.
    std::string (*played)();
    // The slot is passed by reference so that the first start can fill it and later ones find it
    // full. The dart game and the mission hub take it to fit this signature and leave it empty.
    void (*start)(std::optional<Menus>& menus);
    MenuKinds kinds;
};

// Keeps the asset's order, which becomes the order of the buttons, and its size is the total shown
// as progress.
template <class Asset>
std::vector<int> LevelIds(const Asset& asset) {
    std::vector<int> levels;
    for (const auto& level : asset.levels)
        levels.push_back(level.id);
    return levels;
}

// The game's two functions are template arguments, not parameters, so a row of the table can wrap
// the whole call in a lambda without captures and store it as a plain function pointer.
template <class Asset, auto Invalidate, auto GetPlayer>
void Start(std::string_view address, const MenuKinds& kinds, std::optional<Menus>& menus) {
    const Ref<Asset> asset = Assets::Load<Asset>(address);
    // Must come before GetPlayer: the target has just stored new text under the key, and the
    // checks below are meant for the record that comes from it.
    Invalidate(*asset);
    const auto player = GetPlayer();
    // Runs before any menu is touched, so a record that breaks a rule stops here rather than
    // inside a menu.
    Check(*asset, player);
    const std::vector<int> levels = LevelIds(*asset);
    // Made on the game's first input only. Reuse is possible because the levels come from the
    // asset and not from the record, so only what Show sets changes from input to input.
    if (!menus)
        menus = MakeMenus(kinds, levels);
    Show(*menus, player, levels);
}

// One body serves the games whose player types share RecordLevel, SetMessageShown and
// gamePlayCount. A game with another kind of record needs a function of its own, as the dart game
// and the hub have.
template <class Player>
std::string Played() {
    Player player;
    const Dudu::LevelRules rules{3};
    // The three results cover two levels, two difficulties and both values of the flag, so
    // mutations start from a list with some variety.
    player.RecordLevel({0, DifficultyOption::EASY, true, 2, 1500}, rules);
    player.RecordLevel({1, DifficultyOption::EASY, false, 0, 200}, rules);
    player.RecordLevel({0, DifficultyOption::MEDIUM, true, 3, 2500}, rules);
    player.SetMessageShown("Tutorial Start");
    ++player.gamePlayCount;
    return ToJson(player);
}

/// The dart game keeps only a best score for each level played, whose id the game must have.
void StartDarts(std::optional<Menus>&) {
    using namespace VenomTargets;
    // The levels lie inside areas here, not in one list, so Check cannot be used for this asset.
    const auto asset = Assets::Load<VenomTargetsDataAsset>("minigames/dragon/darts/game_data");
    VenomTargetsUtil::InvalidatePlayer(*asset);
    const VenomTargetsPlayerGameData player = VenomTargetsUtil::GetPlayer();
    for (const VenomTargetsPlayerLevelResultData& result : player.areaResults) {
        // A level counts if some area holds it. The last argument of find is a projection, so each
        // level's id is compared and not the whole level.
        const bool isLevel = std::ranges::any_of(asset->areas, [&](const auto& area) {
            return std::ranges::find(area.levels, result.levelId, &VenomTargetsLevelData::id) !=
                   area.levels.end();
        });
        // The address comparison finds doubles. If two results carry the same id, the lookup can
        // give back only one of them, so the other has a different address and traps. It works
        // because the loop runs over references into the same player.
        if (!isLevel || result.bestScore < 0 || &player.GetLevelResult(result.levelId) != &result)
            __builtin_trap();
    }
}

std::string PlayedDarts() {
    VenomTargets::VenomTargetsPlayerGameData player;
    player.AddLevelResult(0, 640);
    return ToJson(player);
}

/// The mission hub's record is the value "PlayerData" of the hub's slot of the games' saves, read
/// as the hub loads.
void StoreInHub(std::string_view text) {
    ValueMap saves;
    // The slot's name must be the id StartMissionHub loads with, or the hub would not find this
    // text.
    saves.insert_or_assign(Minigames::MiniGameManager::GetMinigameSaveID(),
                           Value(ValueMap{{"PlayerData", std::string(text)}}));
    // A map with this one slot is set as the whole value, so an input does not build on slots put
    // together for an earlier one.
    Core::vyxPrefs::Set(Minigames::MinigameInputData::VYX_PREFS_MINIGAME_SAVES, saves);
}

template <class T>
bool IsUnique(const std::vector<T>& list) {
    // Counts every value over the whole list: {a, b, a} fails because a is counted twice, and an
    // empty list passes. The cost grows with the square of the length.
    return std::ranges::all_of(
        list, [&](const T& value) { return std::ranges::count(list, value) == 1; });
}

/// Whether a mission game's data, at `address`, has the result's area and level.
template <class Asset>
bool HasLevel(std::string_view address, const Dudu::Vantrix::PlayerGameLevelResultData& result) {
    // There is one static for each asset type, loaded from the address of the first call. Each
    // type must therefore always be passed the same address, since a second one would be ignored.
    static const Ref<Asset> data = Assets::Load<Asset>(address);
    return std::ranges::any_of(data->areas, [&](const auto& area) {
        // Area and level must match together: a result for area 2, level 5 needs level 5 inside
        // area 2, and a level 5 in another area does not count.
        return area.id == result.area && std::ranges::any_of(area.levels, [&](const auto& level) {
                   return level.id == result.level;
               });
    });
}

bool HasLevel(const Dudu::Vantrix::PlayerGameLevelResultData& result) {
    using Dudu::Vantrix::GameType;
    // Picks the asset type and its address as a fixed pair for each kind of mission. A new kind
    // needs a case here, or its results are refused.
    switch (result.gameType) {
    case GameType::CODE_BREAK:
        return HasLevel<Dudu::Codebreak::CodebreakDataAsset>(
            "minigames/missions/codebreak/codebreak_data", result);
    case GameType::MISSION_LASER:
        return HasLevel<Dudu::MissionLaser::MissionLaserDataAsset>(
            "minigames/missions/laser/laser_data", result);
    case GameType::MINE_DIVE:
        return HasLevel<Dudu::Minedive::MinediveDataAsset>(
            "minigames/missions/submarine/minedive_data", result);
    // Reached by a kind without a case and by a number that names no kind. StartMissionHub traps
    // on both.
    default:
        return false;
    }
}

void StartMissionHub(std::optional<Menus>&) {
    using namespace Dudu::Vantrix;
    // One hub object serves all inputs, and each start loads its record into it again.
    static const Ref<VantrixMiniGameMenuBase> hub =
        SceneObject::Create("Hub")->AddComponent<VantrixMiniGameMenuBase>();
    // Must follow StoreInHub, which the target calls first, because the record is read during this
    // call.
    hub->LoadGame(Minigames::MinigameInputData(Minigames::MiniGameManager::GetMinigameSaveID()));
    const PlayerGameData& player = hub->GetPlayerData();
    // Read from text, these lists could hold doubles and the two enums could hold numbers without
    // a name. The hub must have put both right by now.
    if (!IsUnique(player.clues) || !IsUnique(player.trainingProgress) ||
        !IsUnique(player.storysPlayed) || !IsUnique(player.rewardsCollected) ||
        !Dudu::IsNamed(player.branchType) || !Dudu::IsNamed(player.lastMissionGameType))
        __builtin_trap();
    for (const PlayerGameLevelResultData& result : player.levelResults) {
        if (!HasLevel(result) || result.playCount < 0 || result.bestScore < 0 || result.stars < 0 ||
            result.stars > 3)
            __builtin_trap();
    }
    // Only asked to see that the record can answer for each kind of game; the counts are dropped.
    for (const GameType game : AllGameTypes) {
        (void)player.GetLevelsPassed(game, 0);
        (void)player.GetStarsAwarded(game, 0);
    }
    (void)player.IsTrainingComplete();
    (void)player.LastTimeMissionPlayedDateTime();
}

std::string PlayedMissions() {
    using namespace Dudu::Vantrix;
    // Fills the clues, training, stories, results, rewards, branch and time, so that the example's
    // text has most of the members StartMissionHub goes on to check.
    PlayerGameData player;
    player.AddClue("Owl Feather");
    player.SetTrainingComplete(GameType::CODE_BREAK);
    player.SetStoryPlayed(StoryNames::INTRO);
    // Both results are of kinds that HasLevel has a case for.
    player.AddLevelResult({GameType::MINE_DIVE, 2, 5, 3, 1200, 2, true});
    player.AddLevelResult({GameType::CODE_BREAK, 1, 2, 1, 300, 1, true});
    player.AddLevelReward(1);
    player.branchType = FamilyBranchType::PELLION;
    player.lastTimeMissionPlayed = "2026-06-15T10:00:00.0000000Z";
    return ToJson(player);
}

// The menu kinds come last because the preprocessor splits arguments at commas even inside braces:
// {true, Levels} arrives as two pieces, and __VA_ARGS__ joins them again. Key and store are pasted
// after their scopes, so a row gives bare names. The lambda captures nothing and so converts to
// the function pointer in Game.
#define GAME(Space, Utils, Player, Asset, key, store, address, ...)                                \
    Game {                                                                                         \
        Dudu::PlayerPrefNames::key, Dudu::RecordStore::store, &Played<Space::Player>,              \
            [](std::optional<Menus>& menus) {                                                      \
                Start<Space::Asset, &Space::Utils::InvalidatePlayer, &Space::Utils::GetPlayer>(    \
                    address, MenuKinds __VA_ARGS__, menus);                                        \
            },                                                                                     \
            MenuKinds __VA_ARGS__                                                                  \
    }

const std::vector<Game>& Games() {
    // A row's place is the number that chooses it, so moving a row gives kept inputs another game.
    // A new one belongs at the end: first bytes below the old count then keep their meaning. The
    // list is static, so references to its rows stay good.
    static const std::vector<Game> games = {
        GAME(Brinkwell::MazeNavigation, MazeNavigationUtils, MazeNavigationPlayerData,
             MazeNavigationDataAsset, BK_MAZE_NAVIGATION, Device,
             "minigames/brinkwell/maze/game_data", {true}),
        GAME(Brinkwell::FireRescue, FireRescueUtils, FireRescuePlayerData, FireRescueDataAsset,
             BK_FIRE_RESCUE, Device, "minigames/brinkwell/fire_rescue/game_data",
             {true, Levels, "minigames/framework/parts/tick_level_button"}),
        GAME(Brinkwell::ConstellationNavigation, ConstellationNavigationUtils,
             ConstellationNavigationPlayerData, ConstellationNavigationDataAsset,
             BK_CONSTELLATION_NAVIGATION, Device, "minigames/brinkwell/constellation/game_data",
             {true, Levels}),
        GAME(Dudu::Gorvane::EscapeQuelmont, EscapeQuelmontUtils, EscapeQuelmontPlayerGameData,
             EscapeQuelmontDataAsset, ZV_ESCAPE_QUELMONT_PLAYER, Device,
             "minigames/escape_ride/game_data", {true, PagedLevels}),
        GAME(Fennick, SuperColliderUtils, SuperColliderPlayerData, SuperColliderDataAsset,
             FK_SUPER_COLLIDER, Save, "minigames/fennick/game_data",
             {false, "minigames/fennick/hud/level_menu"}),
        GAME(Vornash::ZoboRacers, ZoboRacersUtils, ZoboRacersPlayerGameData, ZoboRacersDataAsset,
             VN_ZOBO_RACERS, Device, "minigames/vornash/vehicle_chase/game_data",
             {false, PagedLevels}),
        GAME(Vornash::How2Make, How2MakeUtils, How2MakePlayerData, How2MakeDataAsset, VN_HOW_2_MAKE,
             Device, "minigames/vornash/character_builder/game_data", {false}),
        GAME(Tullova, BabysitterHeroesUtils, BabysitterHeroesPlayerData, BabysitterHeroesDataAsset,
             TLV_BABYSITTER_HEROES, Save, "minigames/job_board/game_data", {false, PagedLevels}),
        GAME(RunAFair, RunAFairUtils, RunAFairPlayerData, RunAFairDataAsset, SM_RUN_A_FAIR, Save,
             "minigames/runafair/game_data", {true}),
        GAME(DragonRacing, DragonRacingUtils, DragonRacingPlayerData, DragonRacingDataAsset,
             SKN_DRAGON_RACING_PLAYER, Device, "minigames/dragon/race/game_data",
             {false, PagedLevels, "minigames/dragon/race/hud/level_button"}),
        GAME(Tellmoor::MagicCarpetRide, MagicCarpetRideUtils, MagicCarpetRidePlayerGameData,
             MagicCarpetRideDataAsset, TM_MAGIC_CARPET_RIDE_PLAYER, Save,
             "minigames/carpet_ride/game_data",
             {false, Levels, "minigames/framework/parts/star_level_button"}),
        GAME(TrapsAndStones, VavavARevozsUtils, VavavARevozsPlayerData, VavavARevozsDataAsset,
             TQ_TRAPS_N_STONES_PLAYER, Save, "minigames/traps_and_stones/game_data",
             {true, Levels, "minigames/framework/parts/level_button"}),
        Game{Dudu::PlayerPrefNames::SKN_VENOM_TARGETS_PLAYER,
             Dudu::RecordStore::Device,
             &PlayedDarts,
             &StartDarts,
             {false}},
        Game{"PlayerData", std::nullopt, &PlayedMissions, &StartMissionHub, {false}},
    };
    return games;
}

/// The game's number, then the record's text.
Bytes Input(size_t game, std::string_view text) {
    // The number fits one byte while there are at most 256 games, and the target's remainder then
    // gives it back unchanged: 13 of 14 stays 13.
    Bytes input{uint8_t(game)};
    input.insert(input.end(), text.begin(), text.end());
    return input;
}

std::vector<Bytes> MinigameRecordsExamples() {
    std::vector<Bytes> examples;
    // Two examples a game, in the table's order. With replay counting from 1, examples 1 and 2
    // belong to the first game, and example 3 is the played record of the second.
    for (size_t game = 0; game < Games().size(); ++game) {
        examples.push_back(Input(game, Games()[game].played()));
        examples.push_back(Input(game, ""));
    }
    return examples;
}

}

LUMTREE_FUZZ_TARGET(minigame_records, MinigameRecordsExamples) {
    // Without a first byte there is no game to choose.
    if (data.empty())
        return;
    // The comma expression makes the save once in the process and yields true just to initialise
    // the static. It stands before the first write to vyxPrefs below.
    static const bool saved = (Core::vyxSaveParser::CreateSave("profile"), true);
    (void)saved;
    // Any byte chooses a game: with 14 rows, 200 leaves 4, the fifth row, which is the super
    // collider.
    const size_t index = data[0] % Games().size();
    const Game& game = Games()[index];
    const std::string text(ViewAsText(data.subspan(1)));
    // The missing store is tested first because an empty optional equals neither store, and the
    // last branch would otherwise take the hub's text to the device settings.
    if (!game.store)
        StoreInHub(text);
    else if (game.store == Dudu::RecordStore::Save)
        Core::vyxPrefs::Set(game.key, text);
    else
        DeviceSettings::SetText(std::string(game.key), text);
    // Kept across inputs. The first lookup for a game makes an empty slot, which Start fills, and
    // the slot is handed over by reference so that the menus stay here.
    static std::map<size_t, std::optional<Menus>> menus;
    game.start(menus[index]);
}
