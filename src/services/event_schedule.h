#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Services {

enum class WorldEventType { MapGame, AuthorVisit, FeaturedEvent };

/// One occurrence of a world event. Times are Unix seconds.
struct WorldEvent {
    /// The same on every request and after every restart.
    std::string id;
    std::string title;
    std::string description;
    WorldEventType type = WorldEventType::MapGame;
    /// The kind of map game, or the island of a special event.
    int subType = 0;
    int64_t start = 0;
    /// Equal to the start for a map game.
    int64_t end = 0;
};

/// When the world's events take place. Each recurs at a fixed period, so the web API and the game
/// server work out the same times. It never changes once read, and any thread may use it.
class EventSchedule {
public:
    /// An event that starts at `first` and again every `period` seconds.
    struct Series {
        WorldEvent first;
        int64_t period = 0;
    };

    explicit EventSchedule(std::vector<Series> series = {});
    /// Throws std::runtime_error when the file is not a schedule.
    static EventSchedule Read(const std::filesystem::path& file);

    /// The events that overlap `from` to `to`, both included, by start time.
    std::vector<WorldEvent> Between(int64_t from, int64_t to) const;
    /// For each series, its first occurrence that has not ended before `now`; by start time.
    std::vector<WorldEvent> Upcoming(int64_t now) const;

private:
    std::vector<Series> m_Series;
};

}
