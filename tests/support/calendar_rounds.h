#pragma once

#include "network/wire/map_games/control_models.h"

#include <string>
#include <vector>

namespace Testing {

/// What the real calendar's day holds for one map game.
struct CalendarRounds {
    /// Its rounds in the day.
    int count = 0;
    /// Each round that, lasting `longestSeconds` and then showing its results, is still on when
    /// the next game on its island opens enrolment.
    std::vector<std::string> overruns;
};

/// Reads `services/events.yaml` and the games' data files.
CalendarRounds RoundsOfTheDay(Network::MapGameType type, double longestSeconds);

}
