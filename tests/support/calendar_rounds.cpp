/*
 * Counts one map game's rounds in a calendar day and lists those that run into the next game on
 * the same island. That next game may be of the same type, and the search relies on the events
 * standing in order of their start.
 */
#include "support/calendar_rounds.h"

#include "engine/content/content_folder.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "services/event_schedule.h"
#include "services/map_games/map_game_room_host.h"

#include <fmt/format.h>

namespace Testing {

using namespace Services;
using namespace Network;

CalendarRounds RoundsOfTheDay(MapGameType type, double longestSeconds) {
    const std::optional<std::filesystem::path> file =
        Engine::ContentFolder::FindFile("services/events.yaml");
    if (!file)
        throw std::runtime_error("there is no services/events.yaml");
    const std::vector<WorldEvent> day = EventSchedule::Read(*file).Between(0, 24 * 3600);
    // Gives no island for an event that is not an offered map game, so the search below passes
    // over it.
    const auto islandOf = [](const WorldEvent& event) {
        const MapGameDataFile* data = MapGameDataFile::Find(MapGameType(event.subType));
        return event.type == WorldEventType::MapGame && data && data->m_Offered ? data->m_Island
                                                                                : std::string();
    };
    const std::string island = MapGameDataFile::Get(type).m_Island;
    CalendarRounds rounds;
    for (auto event = day.begin(); event != day.end(); ++event) {
        if (event->type != WorldEventType::MapGame || event->subType != int(type))
            continue;
        ++rounds.count;
        const auto next = std::find_if(event + 1, day.end(), [&](const WorldEvent& other) {
            return islandOf(other) == island;
        });
        // If EndedSeconds were 20 and EnrolLead 60, a round at 600 lasting 300 would be over at
        // 920. A next game at 960 would enrol from 900, so the round is listed; being over exactly
        // at 900 would not count.
        const double over = double(event->start) + longestSeconds + MapGameRoomHost::EndedSeconds;
        if (next != day.end() && over > double(next->start) - MapGameRoomHost::EnrolLead)
            rounds.overruns.push_back(
                fmt::format("the round at {} runs into game {}", event->start, next->subType));
    }
    return rounds;
}

}
