#pragma once

#include "floors.h"

namespace Minigames {

/// Every minigame of the hub. The names and numbers are stored and reported: do not change them.
enum class MiniGameType {
    WordScramble,
    LetterGrid,
    Corvasse,
    KarvexHunt,
    DRDM_DHDR_GrimboGame,
    QVRX_CHUN_ClueHunt,
    QNBY_THUN_TreasureHunt,
    SKRL_CAMO_Camouflage,
    SKRL_FFRU_FindingFruit,
    SKRL_VULT_MarrasksQuest,
    SKRL_RACE_DragonRace,
    SKRL_VENO_DartTargets,
    TLMR_MCAR_MemoryCards,
    BRKW_CONS_Constellation,
    ZQVU_RIDE_EscapeRide,
    TLMR_FLCA_FlyingCarpet,
    SKRL_CAMO_CamouflageCave,
    BRKW_MAZE_MazeNavigation,
    QTRN_GHOX_TaggingBuddies,
    VRNA_MAKE_CharacterBuilder,
    FAIR_BOOK_StallmereFrenzy,
    VRNA_ZoboRacers,
    PLST_TrapsAndStones,
    FENK_SuperCollider,
    TOLV_BabysitterHeroes,
    BRKW_FireRescue,
};

enum class MinigameMedal { NONE, BRONZE, SILVER, GOLD };

/// The medal as a player reads it: "Gold", or a kind word where none was won.
std::string DescribeMedal(MinigameMedal medal);
/// A game's own count of medals in the same words, a count beyond gold read as gold.
std::string DescribeMedal(int medals);

/// The medal of a score against a game's three thresholds, the highest that it reaches.
constexpr MinigameMedal MedalForScore(int score, int gold, int silver, int bronze) {
    return score >= gold     ? MinigameMedal::GOLD
           : score >= silver ? MinigameMedal::SILVER
           : score >= bronze ? MinigameMedal::BRONZE
                             : MinigameMedal::NONE;
}

enum class MinigameGroupType { BRKW_SurvivalSchool, SKRL_Camoflouage };

}
