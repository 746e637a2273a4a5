#pragma once

#include "backend/requests/server_callback.h"
#include "core/singletons/component_singleton.h"
#include "hub/progress/world_events/scheduled_map_game.h"

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace Hub {

/// Fetches the world's calendar, announces what starts soon and takes the player there. Each scene
/// has its own; the enrolment and the dismissed event carry over.
class WorldEventsManager : public ComponentSingleton<WorldEventsManager> {
public:
    static constexpr const char* EVENT_ISLAND_NAME = "EVENTS_island";

    /// Keeps both popups away.
    static inline bool DisableShowingMapGameNotifications = false;

    Event<> OnListRefreshed;
    /// A map game starts soon, and the game server is connected.
    Event<const WorldEvent&> OnEventAnnounce;
    Event<const WorldEvent&, Ref<IScheduledMapGame>> OnEventEnroll;

    /// In UTC.
    static DateTime GetCurrentTime();
    DateTime GetCurrentDateTimeFromServer() const { return GetCurrentTime(); }

    static const WorldEvent& GetPlayerEnrolledEvent() { return m_PlayerEnrolledEvent; }
    static Ref<IScheduledMapGame> GetPlayerEnrolledMapGame() { return m_PlayerEnrolledMapGame; }

    /// Whether the next special event starts soon or is on. True where there is no manager to ask.
    static bool IsEventJoinable();
    static bool IsOnEventIsland();
    static bool CanGoToEventIsland() { return !IsOnEventIsland() && IsEventJoinable(); }
    static void LoadEventIsland(bool a_ForceLoad);

    /// Once both requests have been answered. Until then there are no events.
    bool IsInitialised() const { return m_IsInitialised; }
    /// Only for a registered player, and only when the schedule has grown old.
    void RefreshEventsList();

    // These give null when there is no such event.
    const WorldEvent& GetNextEvent() const { return m_NextEvent; }
    WorldEvent GetNextMapGameEvent() const;
    WorldEvent GetNextSpecialEvent();
    WorldEvent TryGetNextScheduledMapGameForType(MapGameType type) const;
    std::vector<WorldEvent> GetUpcomingEvents(bool includeSpecialEvents) const;

    /// Travels to the event's island if need be, and enrols the player in its map game.
    void JoinEvent(const WorldEvent& event);
    void OpenPopup();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnRoomJoined();

    void OnScheduleAnswer(const ServerRequest& request, const ServerResponse& response);
    void OnSpecialEventsAnswer(const ServerRequest& request, const ServerResponse& response);
    void CountAnswer();

    static bool MayShowPopups();
    bool IsNews(const WorldEvent& event) const;
    bool TryAnnounceSpecialEvent();
    void TryAnnounceMapGame();

    static void JoinHere(const WorldEvent& event);
    static void TravelTo(const WorldEvent& event);
    static void EnrolWhenConnected(const WorldEvent& event);
    static void EnrolOrBuffer(const WorldEvent& event, Ref<IScheduledMapGame> game);
    static void OnBufferedGameStateChanged(Ref<IScheduledMapGame> game);
    static void ClearEnrolBuffer();
    static void Enrol(const WorldEvent& event, Ref<IScheduledMapGame> game);
    static void OnEnrolledByMapGame(Ref<IScheduledMapGame> game);
    static void RecordEnrolment(const WorldEvent& event, Ref<IScheduledMapGame> game);
    static void OnEnrolmentEnded(Ref<IScheduledMapGame> game);

    static inline WorldEvent m_DismissedEvent;
    static inline WorldEvent m_PlayerEnrolledEvent;
    static inline Ref<IScheduledMapGame> m_PlayerEnrolledMapGame;
    /// Joined, but not yet taking enrolments.
    static inline Ref<IScheduledMapGame> m_BufferedMapGame;
    static inline float m_EnrolBufferTimer = 0;

    /// Seconds.
    float m_RefreshInterval = 300;
    float m_EnrolBufferTimeout = 30;
    Ref<vyxEventUI_ScreenObject> m_EventPopUpScreenObject;
    Ref<vyxEventUI_ScreenObject> m_SpecialEventPopUpScreenObject;

    /// Both sorted by start. Events that have passed stay in the first.
    std::vector<WorldEvent> m_EventSchedule;
    std::vector<WorldEvent> m_SpecialEventSchedule;
    WorldEvent m_NextEvent;
    WorldEvent m_NextSpecialEvent;
    WorldEvent m_AnnouncedEvent;
    float m_RefreshTimer = 0;
    bool m_IsInitialisedPt1 = false;
    bool m_IsInitialised = false;

    LUM_TYPE(WorldEventsManager)
};

}
