/*
 * Reads a YAML schedule into repeating series and works out their occurrences by arithmetic, so no
 * list of dates is stored. Occurrence `number` of a series is its first one moved on by that many
 * periods. Both queries find the first number that has not ended, build events from there and sort
 * them by start.
 */
#include "services/event_schedule.h"

#include "engine/content/yaml.h"

namespace Services {

using Engine::Node;

namespace {

constexpr int64_t SecondsPerMinute = 60;

/// The number of the first occurrence that has not ended before `time`.
int64_t FirstNotEnded(const EventSchedule::Series& series, int64_t time) {
    // Rounds up, and an event that ends exactly at `time` has not ended. With a first end of 100
    // and a period of 60, time 160 gives (60 + 59) / 60 = 1, and time 161 gives 2. The 0 for
    // earlier times keeps the number from going negative.
    const int64_t late = time - series.first.end;
    return late <= 0 ? 0 : (late + series.period - 1) / series.period;
}

WorldEvent Occurrence(const EventSchedule::Series& series, int64_t number) {
    WorldEvent event = series.first;
    event.start += number * series.period;
    event.end += number * series.period;
    // Must follow the shift of `start`, which sets one occurrence's id apart from the next.
    event.id = fmt::format("{}-{}", event.id, event.start);
    return event;
}

std::vector<WorldEvent> ByStart(std::vector<WorldEvent> events) {
    // Stable, so events that start together keep the order of their series.
    std::ranges::stable_sort(events, {}, &WorldEvent::start);
    return events;
}

int64_t ReadPeriod(const Node& entry) {
    const Node& minutes = entry.Require("everyMinutes");
    // A period of 0 would divide by zero in `FirstNotEnded` and keep the loop in `Between` from
    // ending.
    if (minutes.AsInt() <= 0)
        minutes.Fail("a period must be at least one minute");
    return minutes.AsInt() * SecondsPerMinute;
}

WorldEvent ReadEvent(const Node& entry, WorldEventType type, std::string_view subTypeKey) {
    return {.id = entry.Require("id").AsText(),
            .title = entry.Require("title").AsText(),
            .description = entry.Require("description").AsText(),
            .type = type,
            .subType = entry.Require(subTypeKey).AsInt()};
}

/// The games take turns, one every period.
void ReadMapGames(const Node& rota, std::vector<EventSchedule::Series>& series) {
    // Each game's own period is a full round of turns. Three games with a turn of 600 seconds
    // start at 0, 600 and 1200, and each recurs every 1800.
    const int64_t turn = ReadPeriod(rota);
    const Node& games = rota.Require("games");
    for (int64_t start = 0; const Node& game : games) {
        WorldEvent first = ReadEvent(game, WorldEventType::MapGame, "game");
        first.start = first.end = start;
        series.push_back({first, turn * int64_t(games.size())});
        start += turn;
    }
}

EventSchedule::Series ReadSpecialEvent(const Node& entry, WorldEventType type) {
    WorldEvent first = ReadEvent(entry, type, "island");
    // Counted in minutes from the Unix epoch, as the resulting times are Unix seconds.
    first.start = entry.Require("firstMinute").AsLong() * SecondsPerMinute;
    first.end = first.start + entry.Require("lastsMinutes").AsInt() * SecondsPerMinute;
    return {first, ReadPeriod(entry)};
}

}

EventSchedule::EventSchedule(std::vector<Series> series) : m_Series(std::move(series)) {}

EventSchedule EventSchedule::Read(const std::filesystem::path& file) {
    const Node document = Engine::Yaml::ParseFile(file);
    document.AllowOnly({"mapGames", "authorVisits", "featuredEvents"});
    std::vector<Series> series;
    ReadMapGames(document.Require("mapGames"), series);
    for (const Node& entry : document.Require("authorVisits"))
        series.push_back(ReadSpecialEvent(entry, WorldEventType::AuthorVisit));
    for (const Node& entry : document.Require("featuredEvents"))
        series.push_back(ReadSpecialEvent(entry, WorldEventType::FeaturedEvent));
    return EventSchedule(std::move(series));
}

std::vector<WorldEvent> EventSchedule::Between(int64_t from, int64_t to) const {
    std::vector<WorldEvent> events;
    for (const Series& series : m_Series) {
        for (int64_t number = FirstNotEnded(series, from);
             series.first.start + number * series.period <= to; ++number)
            events.push_back(Occurrence(series, number));
    }
    return ByStart(std::move(events));
}

std::vector<WorldEvent> EventSchedule::Upcoming(int64_t now) const {
    std::vector<WorldEvent> events;
    // Gives exactly one event for each series, which may already be under way.
    for (const Series& series : m_Series)
        events.push_back(Occurrence(series, FirstNotEnded(series, now)));
    return ByStart(std::move(events));
}

}
