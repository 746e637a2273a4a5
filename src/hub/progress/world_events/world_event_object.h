#pragma once

#include "engine/engine.h"

namespace Backend {
struct EventItemModel;
}

namespace World {
class IWorldEventDataModel;
class WorldEventDataModel;
enum class IslandID;
}

namespace Hub {

/// Every type but `MAPGAME` is a special event.
enum class WorldEventType { MAPGAME, AUTHOR_VISIT, FEATURED_EVENT, _COUNT };

class WorldEventObject;
using WorldEvent = std::shared_ptr<const WorldEventObject>;

/// One event of the world's calendar, and every question about its timing.
class WorldEventObject {
public:
    static constexpr TimeSpan MAP_GAME_COUNTDOWN{0, 1, 0};
    static constexpr TimeSpan SPECIAL_EVENT_COUNTDOWN{0, 5, 0};
    /// The countdowns that players see run this far ahead, which leaves them time to arrive.
    static constexpr TimeSpan DisplayLead{0, 0, 15};

    /// Without an `end` it ends as it starts.
    WorldEventObject(Ref<World::IWorldEventDataModel> model, WorldEventType type, DateTime start,
                     std::optional<DateTime> end, std::string description, std::string id);

    /// Null, with an error logged, for an unknown island or map game.
    static WorldEvent CreateWorldEventObject(const EventItemModel& entry);
    static DateTime FromUNIXToDateTime(int64_t seconds) {
        return DateTime::FromUnixSeconds(seconds);
    }
    /// For developers: a trivia game in a minute, and an author's visit in half of one.
    static WorldEvent CreateTestMapGame();
    static WorldEvent CreateTestAuthorVisit();

    /// "3 Days", "05:12:09" or "04:59".
    static std::string FormatTimeToString(TimeSpan span);
    /// Matched by id, since each scene fetches the schedule anew. Null matches nothing.
    static bool AreSame(const WorldEvent& first, const WorldEvent& second);

    TimeSpan GetRealTimeUntilEvent() const;
    TimeSpan GetDisplayTimeUntilEvent() const { return GetRealTimeUntilEvent() - DisplayLead; }
    TimeSpan GetTimeUntilEventEnds() const;
    std::string GetRealTimeUntilEventString() const {
        return FormatTimeToString(GetRealTimeUntilEvent());
    }
    std::string GetDisplayTimeUntilEventString() const {
        return FormatTimeToString(GetDisplayTimeUntilEvent());
    }
    std::string GetDisplayTimeUntilEventEndsString() const {
        return FormatTimeToString(GetTimeUntilEventEnds());
    }

    bool IsMapGame() const { return Type == WorldEventType::MAPGAME; }
    bool HasPassed() const { return GetRealTimeUntilEvent() < TimeSpan(); }
    bool HasPassedEndTime() const { return GetTimeUntilEventEnds() < TimeSpan(); }
    bool IsHappeningNow() const;
    /// Also once it has started.
    bool IsStartingSoon() const;
    bool IsJoinable() const { return IsStartingSoon() || IsHappeningNow(); }
    bool IsOver() const { return HasPassed() && !IsHappeningNow(); }

    DateTime GetLocalStartTime() const { return StartTime.ToLocal(); }
    DateTime GetLocalEndTime() const { return EndTime.ToLocal(); }
    std::string GetEventDateAndTime() const;
    std::string GetEventTypeName() const;
    /// Empty when the event has no island.
    std::string GetSceneName() const;

    /// In UTC.
    DateTime StartTime;
    DateTime EndTime;
    /// A `MapGameDataModel` for a map game.
    Ref<World::IWorldEventDataModel> Model;
    WorldEventType Type;
    /// May hold links to newsfeed posts.
    std::string Description;
    std::string EventUniqueId;

private:
    static WorldEvent CreateSpecialEvent(const EventItemModel& entry);
    static WorldEvent CreateMapGameEvent(const EventItemModel& entry);

    /// A special event's model is its own; a map game's is an asset.
    std::shared_ptr<World::WorldEventDataModel> m_OwnModel;
};

}
