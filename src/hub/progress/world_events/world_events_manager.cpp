/*
 * Requests the schedule and the special events separately, merges the first answer into one list
 * and rebuilds the other from the second, and keeps both sorted by start so that the first match
 * is the earliest. Most queries stay empty until two answers have been counted; from then on the
 * frame step ages the schedule, picks the next map game and decides whether a popup is due. A
 * special event is tried before a map game, and the announced and dismissed events keep the same
 * popup from opening again. Joining ends here with a choice between enrolling in the present scene
 * and travelling to another.
 */
#include "hub/progress/world_events/world_events_manager.h"

#include "backend/login/login_manager.h"
#include "backend/requests/world/content_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "hub/progress/popups/event_popups.h"
#include "network/manager/network_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "world/map_games/map_game_data_model.h"
#include "world/travel/island_transition_manager.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::WorldEventsManager, Engine::Behaviour,
             Fields(m_RefreshInterval, m_EnrolBufferTimeout, m_EventPopUpScreenObject,
                    m_SpecialEventPopUpScreenObject),
             Watched(m_IsInitialised))

namespace Hub {

namespace {

// How far past the present moment each schedule request reaches.
constexpr TimeSpan ScheduleWindow{2, 0, 0};

// Gives the earliest match when the list is sorted by start, and null when nothing matches.
// Entries are dereferenced unchecked, so a list must hold no null; both answer handlers drop
// entries for which no event could be created.
template <class Matches>
WorldEvent FirstOf(const std::vector<WorldEvent>& events, Matches matches) {
    for (const WorldEvent& event : events)
        if (matches(*event))
            return event;
    return nullptr;
}

// Compares ids and not pointers, because each answer builds new objects for events that may
// already be held.
bool Holds(const std::vector<WorldEvent>& events, const std::string& id) {
    return FirstOf(events, [&](const WorldEventObject& event) {
               return event.EventUniqueId == id;
           }) != nullptr;
}

// Stable, so events with equal starts keep their order: in the merged schedule, one already held
// stays ahead of one just added for the same time.
void SortByStart(std::vector<WorldEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const WorldEvent& first, const WorldEvent& second) {
                         return first->StartTime < second->StartTime;
                     });
}

}

// Follows the server's clock when there is a user, and falls back on the device's UTC clock
// otherwise.
DateTime WorldEventsManager::GetCurrentTime() {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    return user ? user->ServerTimeNow() : Time::UtcNow();
}

void WorldEventsManager::OnStart() {
    // A game that went with the last scene raised no event for it.
    if (!m_PlayerEnrolledMapGame)
        m_PlayerEnrolledEvent = nullptr;
    RefreshEventsList();
    NetworkManager::OnRoomJoinedEvent.Add(this, &WorldEventsManager::OnRoomJoined);
    if (IScheduledMapGames::OnIsland)
        ListenOnce(IScheduledMapGames::OnIsland->OnPlayerEnrolledIntoMapGame, &OnEnrolledByMapGame);
}

// Unsubscribes first, so only the first room joined after the start asks again.
void WorldEventsManager::OnRoomJoined() {
    NetworkManager::OnRoomJoinedEvent.Remove(this, &WorldEventsManager::OnRoomJoined);
    RefreshEventsList();
}

// Before initialisation the age test is skipped and each online call sends both requests.
// Afterwards the timer must exceed the interval: with 300 seconds, a call at 299 does nothing and
// one at 301 sends.
void WorldEventsManager::RefreshEventsList() {
    if (!LoginManager::IsOnline() || (m_IsInitialised && m_RefreshTimer <= m_RefreshInterval))
        return;
    Log::Info("Refreshing World Event list...");
    const DateTime now = Time::UtcNow();
    R2UServerManager::Events_GetEvents(now, now + ScheduleWindow,
                                       {this, &WorldEventsManager::OnScheduleAnswer});
    SendRequest<HttpServerRequest_Events_GetNonMapGameEvents>(
        {this, &WorldEventsManager::OnSpecialEventsAnswer});
    // Reset on sending and not on the answer, so once initialised, further calls send nothing
    // while the requests are under way. A failed refresh waits out the interval too.
    m_RefreshTimer = 0;
}

// The exchange returns the old value of the first flag: the first answer counted gives false and
// sets the flag, the second gives true and completes initialisation. Failed answers return before
// reaching this.
void WorldEventsManager::CountAnswer() {
    m_IsInitialised = std::exchange(m_IsInitialisedPt1, true);
}

void WorldEventsManager::OnScheduleAnswer(const ServerRequest&, const ServerResponse& response) {
    const auto* answer = response->As<HttpServerResponse_Events_GetEvents>();
    if (!answer) {
        Log::Warning("[World Events Manager] {}",
                     response->hasError() ? "Response contained error: " + response->Error
                                          : "Get Events response was null");
        return;
    }
    CountAnswer();
    // Merges instead of replacing, so objects already handed out stay in the list. Each new event
    // is pushed before the next entry is tested, which also drops an id repeated within one
    // answer.
    for (const EventItemModel& entry : answer->Events)
        if (!Holds(m_EventSchedule, entry.eventUniqueId))
            if (WorldEvent event = WorldEventObject::CreateWorldEventObject(entry))
                m_EventSchedule.push_back(std::move(event));
    SortByStart(m_EventSchedule);
    OnListRefreshed();
}

void WorldEventsManager::OnSpecialEventsAnswer(const ServerRequest&,
                                               const ServerResponse& response) {
    // This list is rebuilt from each answer, unlike the schedule. An event already chosen as
    // m_NextSpecialEvent survives the clearing through its own reference.
    m_SpecialEventSchedule.clear();
    const auto* answer = response->As<HttpServerResponse_Events_GetNonMapGameEvents>();
    if (!answer) {
        Log::Warning("[WorldEventsManager] Get NonMapGameEvents response {}",
                     response->hasError() ? " had error " + response->Error : " was null");
        return;
    }
    CountAnswer();
    for (const EventItemModel& entry : answer->Events)
        if (WorldEvent event = WorldEventObject::CreateWorldEventObject(entry);
            event && !event->IsOver())
            m_SpecialEventSchedule.push_back(std::move(event));
    SortByStart(m_SpecialEventSchedule);
    OnListRefreshed();
}

// Keeps its choice until that event is over, so a refresh in between does not change it. The
// special list is searched first, then the schedule for events that are not map games.
WorldEvent WorldEventsManager::GetNextSpecialEvent() {
    if (!m_IsInitialised)
        return nullptr;
    if (m_NextSpecialEvent && !m_NextSpecialEvent->IsOver())
        return m_NextSpecialEvent;
    m_NextSpecialEvent = FirstOf(m_SpecialEventSchedule,
                                 [](const WorldEventObject& event) { return !event.IsOver(); });
    if (!m_NextSpecialEvent)
        m_NextSpecialEvent = FirstOf(m_EventSchedule, [](const WorldEventObject& event) {
            return !event.IsMapGame() && !event.IsOver();
        });
    return m_NextSpecialEvent;
}

WorldEvent WorldEventsManager::GetNextMapGameEvent() const {
    if (!m_IsInitialised)
        return nullptr;
    return FirstOf(m_EventSchedule, [](const WorldEventObject& event) {
        return event.IsMapGame() && !event.HasPassed();
    });
}

// The cast gives null for a model of another kind, which rules such events out before the type is
// compared.
WorldEvent WorldEventsManager::TryGetNextScheduledMapGameForType(MapGameType type) const {
    return FirstOf(m_EventSchedule, [type](const WorldEventObject& event) {
        const Ref<World::MapGameDataModel> model = event.Model.As<World::MapGameDataModel>();
        return model && model->GetMapGameType() == type && !event.HasPassed();
    });
}

// An event in both lists appears once: the first loop leaves it to the second unless it is a map
// game, and the second skips ids already taken. Special events are appended after the schedule's,
// so the whole is not sorted by start.
std::vector<WorldEvent> WorldEventsManager::GetUpcomingEvents(bool includeSpecialEvents) const {
    std::vector<WorldEvent> upcoming;
    if (!m_IsInitialised)
        return upcoming;
    for (const WorldEvent& event : m_EventSchedule)
        if (!event->HasPassed() &&
            (event->IsMapGame() || !Holds(m_SpecialEventSchedule, event->EventUniqueId)))
            upcoming.push_back(event);
    if (includeSpecialEvents)
        for (const WorldEvent& event : m_SpecialEventSchedule)
            if (!event->IsOver() && !Holds(upcoming, event->EventUniqueId))
                upcoming.push_back(event);
    return upcoming;
}

void WorldEventsManager::OnFrame() {
    if (!m_IsInitialised)
        return;
    // The subtraction happens inside the test, so the wait is dropped on the very frame the timer
    // reaches zero. A timer of 0 means that nothing is waiting.
    if (m_EnrolBufferTimer > 0 && (m_EnrolBufferTimer -= Time::Delta()) <= 0)
        ClearEnrolBuffer();
    m_RefreshTimer += Time::Delta();

    // The lookup is repeated only when there is no next event or it has passed. Finding a
    // different one forgets the dismissal, which would otherwise carry over from scene to scene.
    if (!m_NextEvent || m_NextEvent->HasPassed()) {
        m_NextEvent = GetNextMapGameEvent();
        if (m_NextEvent && !WorldEventObject::AreSame(m_NextEvent, m_DismissedEvent))
            m_DismissedEvent = nullptr;
    }
    if (MayShowPopups() && !TryAnnounceSpecialEvent())
        TryAnnounceMapGame();
}

bool WorldEventsManager::MayShowPopups() {
    return !DisableShowingMapGameNotifications && !World::TutorialFlags::TutorialActive &&
           !World::IslandTransitionManager::IsTransitioning() && !IsOnEventIsland();
}

bool WorldEventsManager::IsNews(const WorldEvent& event) const {
    return event && !WorldEventObject::AreSame(event, m_AnnouncedEvent) &&
           !WorldEventObject::AreSame(event, m_DismissedEvent);
}

// True only on the frame that opens the popup. Later frames find the event already announced and
// go on to the map game, which has its own check for muting.
bool WorldEventsManager::TryAnnounceSpecialEvent() {
    const WorldEvent event = GetNextSpecialEvent();
    if (!IsNews(event) || !event->IsJoinable())
        return false;
    Log::Info("[WorldEventsManager] Special event is in progress; muting map game notifications.");
    m_AnnouncedEvent = event;
    const auto panel =
        m_SpecialEventPopUpScreenObject->Open()->GetAttachedScript<Play_SpecialEventPopup_Panel>();
    // The handler is added only while the panel is uninitialised, so opening an initialised panel
    // again does not add a second one. It captures nothing, since the dismissed event is static.
    if (!panel->IsInitialised())
        panel->OnUserClosing.Add([](Ref<Play_SpecialEventPopup_Panel> closed) {
            m_DismissedEvent = closed->GetCurrentEvent();
        });
    return true;
}

// Map games stay muted while the last announced event is still the next special event. When that
// one is over, GetNextSpecialEvent moves on and the comparison no longer holds.
void WorldEventsManager::TryAnnounceMapGame() {
    const bool isMuted = WorldEventObject::AreSame(m_AnnouncedEvent, GetNextSpecialEvent());
    if (isMuted || !IsNews(m_NextEvent) || !m_NextEvent->IsStartingSoon())
        return;
    // Recorded before the popup opens, so the next frame no longer counts the event as news.
    // Without a game server the popup still opens, but OnEventAnnounce is not raised.
    m_AnnouncedEvent = m_NextEvent;
    OpenPopup();
    if (NetworkManager::Instance()->IsConnectedToGameServer())
        OnEventAnnounce(m_AnnouncedEvent);
}

void WorldEventsManager::OpenPopup() {
    const auto panel = m_EventPopUpScreenObject->Open()->GetAttachedScript<Play_EventPopup_Panel>();
    if (!panel->IsInitialised())
        panel->OnUserClosing.Add(
            [](Ref<Play_EventPopup_Panel> closed) { m_DismissedEvent = closed->GetWorldEvent(); });
}

// Drops any earlier wait for enrolment even if the new request is then refused. The event must be
// in the main schedule, found by id; one known only from the special list is ignored.
void WorldEventsManager::JoinEvent(const WorldEvent& event) {
    ClearEnrolBuffer();
    if (!event || event->HasPassed() || !Holds(m_EventSchedule, event->EventUniqueId) ||
        World::IslandTransitionManager::IsTransitioning() ||
        WorldEventObject::AreSame(event, m_PlayerEnrolledEvent))
        return;
    if (Scenes::GetActive()->GetName() == event->GetSceneName())
        JoinHere(event);
    else
        TravelTo(event);
}

}
