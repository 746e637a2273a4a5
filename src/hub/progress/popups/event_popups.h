/*
 * Declares the two event cards, one for a map game that can be joined and one for a special event
 * on its own island. Each keeps its current event for others to read and tells listeners when the
 * player dismisses it, while its private handlers follow the screen, the buttons and the frame.
 */
#pragma once

#include "hub/progress/world_events/scheduled_map_game.h"

namespace Engine {
class Button;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

/// Offers the map game that starts soon and, once the player has joined, counts down to it.
class Play_EventPopup_Panel : public Behaviour {
public:
    // None means that no countdown runs and the card does not close by itself.
    enum class State { None, NotJoined, Joined };

    // Raised by the close button alone, before the state is cleared and the screen closes.
    Event<Ref<Play_EventPopup_Panel>> OnUserClosing;

    static std::string FormatTimeToString(TimeSpan a_Time);

    const WorldEvent& GetWorldEvent() const { return m_WorldEvent; }
    // Tells that OnStart has run, not that an event is set.
    bool IsInitialised() const { return m_IsInitialised; }

    void InitialiseToWorldEvent(const WorldEvent& a_WorldEvent);
    void ChangeState(State a_State);
    void Close();

private:
    void OnCreate() override;
    void OnStart() override { m_IsInitialised = true; }
    void OnFrame() override;
    void OnOpen();
    void OnClose();

    void OnWorldEvent_Announce(const WorldEvent& event);
    void OnWorldEvent_Enroll(const WorldEvent& event, Ref<IScheduledMapGame> game);
    void OnLocalPlayerUnenrolled(Ref<IScheduledMapGame> game);
    void OnPlayerEnrolledIntoMapGame(Ref<IScheduledMapGame> game);
    void OnJoinButton_Clicked();
    void OnCloseButton_Clicked();
    // Call only with m_WorldEvent set.
    bool IsWaitOver() const;

    Ref<vyxEventUI_ScreenCanvas> m_VYXCanvas;
    /// The two halves, which share a parent.
    Ref<SceneObject> m_UnjoinedState, m_JoinedState;
    Ref<Button> m_CloseButton, m_JoinButton;
    Ref<Text> m_UnjoinedEventTitleText, m_UnjoinedEventCountdownText;
    Ref<Text> m_JoinedEventTitleText, m_JoinedEventCountdownText;

    State m_State = State::None;
    // Null until an announcement or enrolment brings an event.
    WorldEvent m_WorldEvent;
    bool m_IsInitialised = false;

    LUM_TYPE(Play_EventPopup_Panel)
};

/// Offers the way to the event island while a special event starts soon or is on.
class Play_SpecialEventPopup_Panel : public Behaviour {
public:
    // Raised by the close button, not by joining or by the event's end.
    Event<Ref<Play_SpecialEventPopup_Panel>> OnUserClosing;

    // Null before the first opening and when no special event was found.
    const WorldEvent& GetCurrentEvent() const { return m_CurrentEvent; }
    bool IsInitialised() const { return m_IsInitialised; }
    void Close();

private:
    void OnCreate() override;
    void OnStart() override { m_IsInitialised = true; }
    void OnFrame() override;
    void OnOpen();
    void OnCloseClicked();
    void OnJoinClicked();

    Ref<vyxEventUI_ScreenCanvas> m_VYXCanvas;
    Ref<Button> m_CloseButton, m_JoinButton;
    Ref<Text> m_EventDescription, m_EventCountdown;

    WorldEvent m_CurrentEvent;
    bool m_IsInitialised = false;

    LUM_TYPE(Play_SpecialEventPopup_Panel)
};

}
