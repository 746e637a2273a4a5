/*
 * Turns the catalogue into an ordered list of cards by walking a fixed table of steps, where a
 * step picks one game or the games of an island. The game of the day goes first and is then
 * skipped where its plain card would have come. Cards point at the catalogue's own rows, so the
 * catalogue must outlive the list.
 */
#include "hub/games/launcher_order.h"

#include "engine/base/text.h"

namespace Hub {
namespace {

using Minigames::MinigameInfoData;
using Minigames::MiniGameType;
using World::IslandID;
using enum MiniGameType;

/// One game, or the games of an island.
struct Step {
    // When set, this alone decides the match, and the island, the sorting and the exceptions go
    // unused.
    std::optional<MiniGameType> type;
    IslandID island{};
    bool isSortedByName = true;
    // Keeps a game with a step of its own from getting a second card through its island.
    std::vector<MiniGameType> except;

    bool Matches(const MinigameInfoData& row) const {
        if (type)
            return row.m_MiniGameType == type;
        return row.m_MinigameIsland == island &&
               std::ranges::count(except, row.m_MiniGameType) == 0;
    }
};

const Step Steps[] = {
    {VRNA_ZoboRacers},
    {VRNA_MAKE_CharacterBuilder},
    {.island = IslandID::VRNA,
     .isSortedByName = false,
     .except = {VRNA_MAKE_CharacterBuilder, VRNA_ZoboRacers}},
    {TOLV_BabysitterHeroes},
    {FENK_SuperCollider},
    // The treasure hunt's portal stands on this island, and its card has a place of its own.
    {.island = IslandID::PLST, .except = {QNBY_THUN_TreasureHunt}},
    {SKRL_RACE_DragonRace},
    {SKRL_FFRU_FindingFruit},
    {SKRL_VENO_DartTargets},
    {SKRL_CAMO_Camouflage},
    {.island = IslandID::SKRL,
     .except = {SKRL_CAMO_Camouflage, SKRL_FFRU_FindingFruit, SKRL_RACE_DragonRace,
                SKRL_VENO_DartTargets, SKRL_CAMO_CamouflageCave}},
    {QVRX_CHUN_ClueHunt},
    {KarvexHunt},
    {.island = IslandID::ZQVU},
    {FAIR_BOOK_StallmereFrenzy},
    {WordScramble},
    {LetterGrid},
    {.island = IslandID::BRKW},
    {QNBY_THUN_TreasureHunt},
    {Corvasse},
    {DRDM_DHDR_GrimboGame},
    {TLMR_MCAR_MemoryCards},
    {TLMR_FLCA_FlyingCarpet},
};

std::vector<const MinigameInfoData*> RowsOf(const Step& step,
                                            const Minigames::MinigameInfo& catalogue) {
    std::vector<const MinigameInfoData*> rows;
    for (const MinigameInfoData& row : catalogue.m_MinigameInfoData) {
        if (step.Matches(row) && row.IsListed())
            rows.push_back(&row);
    }
    if (!step.type && step.isSortedByName) {
        // Rows with equal names keep their catalogue order, as do all rows of an unsorted step.
        std::ranges::stable_sort(rows, [](const auto* first, const auto* second) {
            return Strings::CompareAlphabetically(first->m_MinigameName, second->m_MinigameName) <
                   0;
        });
    }
    return rows;
}

}

std::vector<LauncherCard> ListLauncherCards(const Minigames::MinigameInfo& catalogue,
                                            MiniGameType gameOfTheDay) {
    std::vector<LauncherCard> cards;
    // An unlisted game of the day yields no row here, so the list then simply starts with the
    // first step.
    for (const MinigameInfoData* row : RowsOf({gameOfTheDay}, catalogue))
        cards.push_back({row, LauncherCard::Kind::GameOfTheDay});
    for (const Step& step : Steps) {
        for (const MinigameInfoData* row : RowsOf(step, catalogue)) {
            // Tested before the game of the day, so the group's card stays even on the day its
            // game is also first in the list.
            if (step.type == SKRL_CAMO_Camouflage)
                cards.push_back({row, LauncherCard::Kind::CamouflageGroup});
            else if (row->m_MiniGameType != gameOfTheDay)
                cards.push_back({row});
        }
    }
    return cards;
}

}
