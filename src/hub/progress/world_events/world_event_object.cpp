/*
 * Builds calendar events from schedule entries and answers questions about their timing and their
 * texts. `CreateWorldEventObject` picks the builder by the entry's type; both builders report an
 * unknown game or island by throwing `std::out_of_range`, which it turns into a logged error and
 * null. Times are kept in UTC and compared with the clock of `WorldEventsManager`. Countdowns use
 * that clock cut to the whole second, while `IsHappeningNow` uses it as it is.
 */
#include "hub/progress/world_events/world_event_object.h"

#include "backend/models/content_models.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "world/map_games/map_game_data_model.h"

LUM_DESCRIBE_ENUM(Hub::WorldEventType, MAPGAME, AUTHOR_VISIT, FEATURED_EVENT, _COUNT)

namespace Hub {

namespace {

// Entries start and end on whole seconds, so cutting the fraction makes countdowns whole too: with
// a start at 12:00:10 and the clock at 12:00:00.7, 10 seconds remain, not 9.3.
DateTime CurrentWholeSecond() {
    const DateTime now = WorldEventsManager::GetCurrentTime();
    return now.AddTicks(-(now.GetTicks() % TimeSpan::TicksPerSecond));
}

EventItemModel MakeTestEntry(int startsInSeconds, int lastsSeconds) {
    const int64_t start = WorldEventsManager::GetCurrentTime().ToUnixSeconds() + startsInSeconds;
    // `AreSame` compares ids, so each test entry draws a random one to be told from the others.
    return {.eventUniqueId = std::to_string(Random::Range(0, std::numeric_limits<int>::max())),
            .eventEndTime = start + lastsSeconds,
            .eventStartTime = start};
}

}

WorldEventObject::WorldEventObject(Ref<World::IWorldEventDataModel> model, WorldEventType type,
                                   DateTime start, std::optional<DateTime> end,
                                   std::string description, std::string id)
    : StartTime(start), EndTime(end.value_or(start)), Model(model), Type(type),
      Description(std::move(description)), EventUniqueId(std::move(id)) {}

WorldEvent WorldEventObject::CreateWorldEventObject(const EventItemModel& entry) {
    const bool isMapGame = WorldEventType(entry.eventType) == WorldEventType::MAPGAME;
    try {
        // Any type other than `MAPGAME`, even a number the enum does not name, is built as a
        // special event.
        return isMapGame ? CreateMapGameEvent(entry) : CreateSpecialEvent(entry);
    } catch (const std::out_of_range& failure) {
        Log::Error("[World Events Manager] Could not resolve {} as valid {}\n{}",
                   entry.eventSubType, isMapGame ? "MapGameType" : "Island", failure.what());
        return nullptr;
    }
}

WorldEvent WorldEventObject::CreateMapGameEvent(const EventItemModel& entry) {
    // A number too large for the enum would be cut down by the cast and could pass for a real
    // game: in a one-byte type, 257 would become 1. Such a number asks for `INVALID` instead.
    const bool fits = std::in_range<std::underlying_type_t<MapGameType>>(entry.eventSubType);
    const Ref<World::MapGameDataModel> model =
        World::MapGameDataModelList::Instance().GetMapGameDataModel(
            fits ? MapGameType(entry.eventSubType) : MapGameType::INVALID);
    if (!model)
        throw std::out_of_range("There is no such map game");
    return std::make_shared<WorldEventObject>(
        model, WorldEventType::MAPGAME, FromUNIXToDateTime(entry.eventStartTime),
        FromUNIXToDateTime(entry.eventEndTime), entry.eventDescription, entry.eventUniqueId);
}

WorldEvent WorldEventObject::CreateSpecialEvent(const EventItemModel& entry) {
    const auto model = std::make_shared<World::WorldEventDataModel>();
    model->SetEventName(entry.eventTitle);
    model->SetIsland(
        World::IslandModelList::Instance().GetIslandDataModel(World::IslandID(entry.eventSubType)));
    if (!model->GetIsland())
        throw std::out_of_range("There is no such island");
    const auto event = std::make_shared<WorldEventObject>(
        Ref(model.get()), WorldEventType(entry.eventType), FromUNIXToDateTime(entry.eventStartTime),
        FromUNIXToDateTime(entry.eventEndTime), entry.eventDescription, entry.eventUniqueId);
    // `Model` is only a reference to the model made above. The event must own it as well, or the
    // model would be destroyed when this function returns.
    event->m_OwnModel = model;
    return event;
}

WorldEvent WorldEventObject::CreateTestMapGame() {
    // Starts in 60 seconds, of which the display lead leaves 45, so it counts as starting soon
    // from the outset. It ends as it starts, so `IsHappeningNow` is never true for it.
    EventItemModel entry = MakeTestEntry(60, 0);
    entry.eventDescription = "Test Event";
    entry.eventSubType = int(MapGameType::BRKW_TRIVIA);
    return CreateWorldEventObject(entry);
}

WorldEvent WorldEventObject::CreateTestAuthorVisit() {
    // Starts in 30 seconds, shown as 15, which is within the countdown of special events, so it
    // can be joined at once.
    EventItemModel entry = MakeTestEntry(30, 60);
    entry.eventTitle = "Author Visit";
    entry.eventDescription =
        "An author is coming to town! Be sure to head to event island to not miss out!";
    entry.eventType = int(WorldEventType::AUTHOR_VISIT);
    entry.eventSubType = int(World::IslandID::MAIN);
    return CreateWorldEventObject(entry);
}

// Above one day only whole days are given, rounded down: 2 days and 23 hours is "2 Days". Below
// one hour the hours are left out, and from one hour to exactly one day the span's own text is
// used.
std::string WorldEventObject::FormatTimeToString(TimeSpan span) {
    if (span.GetTotalDays() > 1)
        return fmt::format("{} {}", span.GetDays(), span.GetDays() < 2 ? "Day" : "Days");
    if (span.GetTotalHours() < 1)
        return Format::Composite("{0:00}:{1:00}", span.GetMinutes(), span.GetSeconds());
    return span.ToString();
}

bool WorldEventObject::AreSame(const WorldEvent& first, const WorldEvent& second) {
    return first && second && first->EventUniqueId == second->EventUniqueId;
}

TimeSpan WorldEventObject::GetRealTimeUntilEvent() const {
    return StartTime - CurrentWholeSecond();
}

TimeSpan WorldEventObject::GetTimeUntilEventEnds() const {
    return EndTime - CurrentWholeSecond();
}

// Both ends are excluded, so an event that ends as it starts is never happening.
bool WorldEventObject::IsHappeningNow() const {
    const DateTime now = WorldEventsManager::GetCurrentTime();
    return StartTime < now && now < EndTime;
}

// Measured on the displayed time, 15 seconds ahead of the real one: a map game 75 seconds away
// shows 60 and is not yet soon, but at 74 seconds it is.
bool WorldEventObject::IsStartingSoon() const {
    return GetDisplayTimeUntilEvent() <
           (IsMapGame() ? MAP_GAME_COUNTDOWN : SPECIAL_EVENT_COUNTDOWN);
}

std::string WorldEventObject::GetEventDateAndTime() const {
    const DateTime start = GetLocalStartTime();
    const DateTime end = GetLocalEndTime();
    // The dates compared are local ones, so the same event may fall on one day for one player and
    // run past midnight for another, whose text then gives both dates.
    return Format::Composite(start.GetDate() == end.GetDate() ? "{0:M}\n{0:t} - {1:t}"
                                                              : "{0:d} - {1:d}\n{0:t} - {1:t}",
                             start, end);
}

std::string WorldEventObject::GetEventTypeName() const {
    // `AUTHOR_VISIT` becomes "AUTHOR VISIT".
    return Strings::Replace(EnumName(Type), "_", " ");
}

std::string WorldEventObject::GetSceneName() const {
    const Ref<World::IslandModel> island = Model->GetIsland();
    return island ? island->GetSceneName() : std::string();
}

}
