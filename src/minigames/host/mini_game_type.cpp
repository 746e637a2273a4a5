/*
 * Registers the value names of the minigame enums and turns a medal, or a plain count of medals,
 * into the words that a player reads.
 */
#include "minigames/host/mini_game_type.h"

#include "engine/engine.h"

// These names must match the enumerators; save ids and goals use them as text.
LUM_DESCRIBE_ENUM(Minigames::MiniGameType, WordScramble, LetterGrid, Corvasse, KarvexHunt,
                  DRDM_DHDR_GrimboGame, QVRX_CHUN_ClueHunt, QNBY_THUN_TreasureHunt,
                  SKRL_CAMO_Camouflage, SKRL_FFRU_FindingFruit, SKRL_VULT_MarrasksQuest,
                  SKRL_RACE_DragonRace, SKRL_VENO_DartTargets, TLMR_MCAR_MemoryCards,
                  BRKW_CONS_Constellation, ZQVU_RIDE_EscapeRide, TLMR_FLCA_FlyingCarpet,
                  SKRL_CAMO_CamouflageCave, BRKW_MAZE_MazeNavigation, QTRN_GHOX_TaggingBuddies,
                  VRNA_MAKE_CharacterBuilder, FAIR_BOOK_StallmereFrenzy, VRNA_ZoboRacers,
                  PLST_TrapsAndStones, FENK_SuperCollider, TOLV_BabysitterHeroes, BRKW_FireRescue)
LUM_DESCRIBE_ENUM(Minigames::MinigameMedal, NONE, BRONZE, SILVER, GOLD)
LUM_DESCRIBE_ENUM(Minigames::MinigameGroupType, BRKW_SurvivalSchool, SKRL_Camoflouage)

namespace Minigames {

std::string DescribeMedal(MinigameMedal medal) {
    static constexpr const char* Words[] = {"Not this time", "Bronze", "Silver", "Gold"};
    // The medal's number is the index, so the words must stay in the order of the enum. A number
    // outside the list reads as "Not this time".
    const int index = int(medal);
    return index >= 0 && index < std::ssize(Words) ? Words[index] : Words[0];
}

std::string DescribeMedal(int medals) {
    // The clamp comes before the cast: 5 becomes 3 and reads "Gold", -2 becomes 0.
    return DescribeMedal(MinigameMedal(std::clamp(medals, 0, int(MinigameMedal::GOLD))));
}

}
