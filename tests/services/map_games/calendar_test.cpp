/*
 * Adds up the longest possible round of six games from the durations in their data files and lets
 * RoundsOfTheDay check a day's calendar against it, expecting no overruns and enough rounds.
 */
#include "network/wire/map_games/map_game_data_file.h"
#include "support/calendar_rounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Network;

namespace {

/// A game, and the keys of its data file whose seconds add up to its longest round.
struct TimedGame {
    MapGameType type;
    std::vector<const char*> parts;
};

}

TEST(MapGameCalendar, EveryRoundAndItsResultsAreOverBeforeTheNextGameOnItsIslandOpens) {
    // When a game gains another timed phase, its key has to be added here, or the sum is shorter
    // than the real round and an overrun goes unnoticed.
    const TimedGame games[] = {
        {MapGameType::ZQVU_SPOTLIGHTDODGE, {"m_CinematicDuration", "m_PlayDuration"}},
        {MapGameType::ZQVU_CHICKENCHASER, {"m_GameTime"}},
        {MapGameType::SKRL_SCAVENGER, {"m_CountdownTime", "m_GameDuration"}},
        {MapGameType::TLMR_FROZENFIGHT, {"m_CinematicDuration", "m_GameDuration"}},
        {MapGameType::VRNA_HOTDOGSCRAMBLE, {"m_CinematicDuration", "m_Duration"}},
        {MapGameType::PLST_CHEESE, {"m_CinematicDuration", "m_Duration"}},
    };
    for (const TimedGame& game : games) {
        double longest = 0;
        for (const char* part : game.parts)
            longest += MapGameDataFile::Get(game.type).Require(part).AsFloat();
        const Testing::CalendarRounds rounds = Testing::RoundsOfTheDay(game.type, longest);
        EXPECT_THAT(rounds.overruns, testing::IsEmpty()) << int(game.type);
        EXPECT_GE(rounds.count, 24) << int(game.type) << " at least once an hour";
    }
}
