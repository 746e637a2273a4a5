/*
 * Gathers the fixed texts by which the minigames refer to things kept elsewhere: scene addresses,
 * record keys, cameras, layers and the questions of the options menus. Each group has its own
 * namespace, so a short name such as `DEFAULT` or `UI` can occur in several. The constants are
 * inline arrays, so every source file that includes them shares one definition. `StringData`
 * stands apart from them: it is a record with an id and a label, searched at run time.
 */
#pragma once

#include "engine/engine.h"

namespace Dudu {

namespace PathNames {
/// The folder of the files that come with the game.
std::filesystem::path STREAMING_ASSETS_PATH();
inline constexpr char RESOURCES_PATH[] = "";
/// The start of every minigame scene's address.
inline constexpr char SCENES_PATH[] = "MiniGames/RudoZadaVarod/";
}

namespace SceneNames {
/// Where a game that was started by itself goes when it is left.
inline constexpr char STARTUP[] = "Startup Scene";

// Each address below spells out its whole path and does not use `SCENES_PATH`, so a change of
// folder has to be made in both places.
inline constexpr char VANTRIX_MINE_DIVE[] =
    "MiniGames/RudoZadaVarod/Scenes/Vantrix/QVRX_GAM_CHUN_MinediveScene";
inline constexpr char VANTRIX_MISSION_LASER[] =
    "MiniGames/RudoZadaVarod/Scenes/Vantrix/QVRX_GAM_CHUN_MissionLaserScene";
inline constexpr char VANTRIX_CODE_BREAK[] =
    "MiniGames/RudoZadaVarod/Scenes/Vantrix/QVRX_GAM_CHUN_CodebreakScene";
inline constexpr char VANTRIX_MAIN_MENU[] =
    "MiniGames/RudoZadaVarod/Scenes/Vantrix/QVRX_GAM_CHUN_MainMenu";
// The constant, the folder and the scene name each shorten the brand in another way, so a search
// for one of them does not find the others.
inline constexpr char SKN_FINDING_FRUIT[] =
    "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_FFRU_FindingFruitScene";
inline constexpr char SKN_RACING[] =
    "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_RACE_RacingScene";
inline constexpr char SKN_CAMOUFLAGE[] =
    "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_CAMO_CamouflageScene";
inline constexpr char SKN_VENOM_TARGETS[] =
    "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_VENO_VenomTargetsScene";
// The blanks are part of the address. Some scene names use blanks and others underscores, so copy
// them exactly.
inline constexpr char GORVANE_ESCAPE_QUELMONT[] =
    "MiniGames/RudoZadaVarod/Scenes/Gorvane/ZV Escape Quelmont Scene";
inline constexpr char BRINKWELL_CONSTELLATION_NAVIGATION[] =
    "MiniGames/RudoZadaVarod/Scenes/Brinkwell/BK Constellation Navigation Scene";
inline constexpr char BRINKWELL_MAZE_NAVIGATION[] =
    "MiniGames/RudoZadaVarod/Scenes/Brinkwell/BK Maze Navigation Scene";
inline constexpr char BRINKWELL_FIRE_RESCUE[] =
    "MiniGames/RudoZadaVarod/Scenes/Brinkwell/BK Fire Rescue Scene";
inline constexpr char TELLMOOR_MAGIC_CARPET_RIDE[] =
    "MiniGames/RudoZadaVarod/Scenes/Tellmoor/TM Magic Carpet Ride Scene";
inline constexpr char VORNASH_HOW_2_MAKE[] =
    "MiniGames/RudoZadaVarod/Scenes/Vornash/VRNA_GAM_MAKE_How2Make_Scene";
// Mixes both styles: underscores up to the name, then a blank before "Scene", unlike the address
// above.
inline constexpr char VORNASH_ZOBO_RACERS[] =
    "MiniGames/RudoZadaVarod/Scenes/Vornash/VRNA_GAM_ZOBO_ZoboRacers Scene";
inline constexpr char STALLMERE_RUN_A_FAIR[] =
    "MiniGames/RudoZadaVarod/Scenes/Stallmere/FAIR_GAM_BOOK_SM Run A Fair Scene";
// The scene's own name has nothing in common with the constant's, and the game's record key
// further down follows the scene.
inline constexpr char PELLASTRO_TRAPS_N_STONES[] =
    "MiniGames/RudoZadaVarod/Scenes/Pellastro/PLST_GAM_TRAP_VavavARevozs Scene";
}

/// The keys of the brands' and the games' stored records.
namespace PlayerPrefNames {
// A record is found again only under the same text, so changing a value here cuts players off from
// what they have stored, while renaming a constant does not. The values must also stay different
// from each other, or two records would share one place.
inline constexpr char VANTRIX_PLAYER[] = "VantrixPlayer";
inline constexpr char SKARNEL_PLAYER[] = "SkarnelPlayer";
inline constexpr char SKN_DRAGON_RACING_PLAYER[] = "DragonRacingPlayer";
inline constexpr char SKN_VENOM_TARGETS_PLAYER[] = "VenomTargetsPlayer";
inline constexpr char GORVANE_PLAYER[] = "GorvanePlayer";
inline constexpr char ZV_ESCAPE_QUELMONT_PLAYER[] = "EscapeQuelmontPlayer";
inline constexpr char BRINKWELL_PLAYER[] = "BrinkwellPlayer";
// This constant and some others lack the `_PLAYER` ending, yet their values end in "Player" like
// the rest.
inline constexpr char BK_CONSTELLATION_NAVIGATION[] = "ConstellationNavigationPlayer";
inline constexpr char BK_MAZE_NAVIGATION[] = "MazeNavigationPlayer";
inline constexpr char BK_FIRE_RESCUE[] = "FireRescuePlayer";
inline constexpr char TELLMOOR_PLAYER[] = "TellmoorPlayer";
inline constexpr char TM_MAGIC_CARPET_RIDE_PLAYER[] = "MagicCarpetRidePlayer";
inline constexpr char VORNASH_PLAYER[] = "VornashPlayer";
// The value spells out "To" where the constant has a 2.
inline constexpr char VN_HOW_2_MAKE[] = "HowToMakePlayer";
inline constexpr char VN_ZOBO_RACERS[] = "ZoboRacersPlayer";
inline constexpr char STALLMERE_PLAYER[] = "StallmerePlayer";
inline constexpr char SM_RUN_A_FAIR[] = "RunAFairPlayer";
inline constexpr char PELLASTRO_PLAYER[] = "PellastroPlayer";
// Begins with other letters than the brand's scene constant, `PELLASTRO_TRAPS_N_STONES`, though it
// belongs to the same game.
inline constexpr char TQ_TRAPS_N_STONES_PLAYER[] = "VavavARevozsPlayer";
inline constexpr char FENNICK_PLAYER[] = "FennickPlayer";
inline constexpr char FK_SUPER_COLLIDER[] = "SuperColliderPlayer";
inline constexpr char TULLOVA_PLAYER[] = "TullovaPlayer";
inline constexpr char TLV_BABYSITTER_HEROES[] = "BabysitterHeroesPlayer";
inline constexpr char GLUMBRICK_PLAYER[] = "GlumbrickPlayer";
inline constexpr char GK_SKATE[] = "SkatePlayer";
}

/// What the options menus ask and tell.
namespace GlobalSharedStrings {
inline constexpr char RESTART_LEVEL_ACCEPT_MESSAGE[] =
    "Are you sure you want to restart this level?";
inline constexpr char LEAVE_LEVEL_ACCEPT_MESSAGE[] =
    "Are you sure you want to leave progress on this level?";
inline constexpr char LEAVE_GAME_ACCEPT_MESSAGE[] = "Are you sure you want to quit?";
inline constexpr char PLAY_TUTORIAL_MESSAGE[] =
    "Do you want to leave this level and play the tutorial?";
// A plain statement, unlike the four questions above, so it needs no answer to accept or refuse.
inline constexpr char NO_OBJECTIVES_FOR_TUTORIAL_LEVEL[] = "There are no objectives for this level";
}

/// The cameras that every game scene names.
namespace CameraName {
// The name contains a blank, and a camera in a scene has to carry exactly this text to be found by
// it.
inline constexpr char MAIN[] = "Main Camera";
inline constexpr char UI[] = "UI Camera";
}

namespace LayerName {
inline constexpr char DEFAULT[] = "Default";
inline constexpr char UI[] = "UI";
}

/// The drawing layers of a game scene, back to front.
namespace SortingLayerName {
// The order of these constants only documents the drawing order; changing it here moves nothing on
// the screen.
inline constexpr char BACKGROUND[] = "Background";
// The same text as `LayerName::DEFAULT`, but it names a sorting layer, so the two are not
// interchangeable in meaning.
inline constexpr char DEFAULT[] = "Default";
inline constexpr char FOREGROUND[] = "Foreground";
}

/// One text of a list that is searched by id.
struct StringData {
    // Compared exactly, case included. Nothing enforces that ids are unique, and a later entry
    // with the same id is never reached by `Find`.
    std::string id;
    std::string label;

    /// The first label with that id.
    static std::optional<std::string> Find(const std::vector<StringData>& list,
                                           std::string_view id);

    // The fields are listed again in names.cpp, so a new one has to be added there as well.
    LUM_RECORD(StringData)
};

}
