/*
 * Two popup cards for timed events, each driven by its own OnFrame while its screen lives. The
 * first takes its event from the manager's announcements and enrolments or from a game on the
 * island, keeps it in m_WorldEvent, and lets m_State choose which half shows and which clock
 * counts. The second asks the manager for the next special event at each opening and holds that
 * one until the next opening. Both hide under a window without closing, and both leave through
 * CloseIfOpen, whether the player, the clock or a failed lookup ends them.
 */
#include "hub/progress/popups/event_popups.h"

#include "avatar/home/home_island_manager.h"
#include "core/events/component_extentions.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "ui/screens/event_ui_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "world/session/island_model.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE_ENUM(Hub::Play_EventPopup_Panel::State, None, NotJoined, Joined)
LUM_DESCRIBE(Hub::Play_EventPopup_Panel, Engine::Behaviour,
             Fields(m_VYXCanvas, m_UnjoinedState, m_JoinedState, m_CloseButton, m_JoinButton,
                    m_UnjoinedEventTitleText, m_UnjoinedEventCountdownText, m_JoinedEventTitleText,
                    m_JoinedEventCountdownText),
             Watched(m_State))
LUM_DESCRIBE(Hub::Play_SpecialEventPopup_Panel, Engine::Behaviour,
             Fields(m_VYXCanvas, m_CloseButton, m_JoinButton, m_EventDescription, m_EventCountdown))

namespace Hub {

namespace {

/// From here on the countdown gives way to "soon...".
constexpr TimeSpan Imminent{0, 0, 10};
/// How long a joined player waits for a game that is late.
constexpr TimeSpan LateStartGrace{0, 0, 20};

// Null on an island that has no scheduled games, and callers test for null as well before they
// read the game's state.
Ref<IScheduledMapGame> GetCurrentMapGame() {
    return IScheduledMapGames::OnIsland ? IScheduledMapGames::OnIsland->GetCurrentScheduledGame()
                                        : nullptr;
}

/// An event's card waits unseen while a window stands over the screen, as the rewards do when the
/// player comes back from a game: behind the window's veil it would lie dimmed and untappable, its
/// close button peeking out past the window's edge. It comes back, still counting, as the window
/// goes.
bool MayShowCard() {
    return !vyxEventUIManager::IsWindowUp();
}

// Several paths can ask for the same close, such as the button and the next frame's check, so a
// screen that is not open is left alone.
void CloseIfOpen(Ref<vyxEventUI_ScreenCanvas> canvas) {
    if (canvas->GetScreenOwner()->IsOpen())
        canvas->CloseOwner();
}

}

// Ten seconds or less, negative times included, reads as "soon...", so the digits never go below
// zero: 11 seconds gives 00:11, and 10 gives the words.
std::string Play_EventPopup_Panel::FormatTimeToString(TimeSpan a_Time) {
    if (a_Time <= Imminent)
        return "starting <color=#f4bb3a>soon...</color>";
    return fmt::format("starting in <color=#f4bb3a>{:02}:{:02}</color>", a_Time.GetMinutes(),
                       a_Time.GetSeconds());
}

void Play_EventPopup_Panel::OnCreate() {
    m_CloseButton->OnClick.Add(this, &Play_EventPopup_Panel::OnCloseButton_Clicked);
    m_JoinButton->OnClick.Add(this, &Play_EventPopup_Panel::OnJoinButton_Clicked);
    m_VYXCanvas->OnOpenScreenEvent.Add(this, &Play_EventPopup_Panel::OnOpen);
    m_VYXCanvas->OnCloseScreenEvent.Add(this, &Play_EventPopup_Panel::OnClose);
    // Runs the opening steps at creation too, besides the open event, so the listeners and a
    // joined event are in place before the announcement below is considered.
    OnOpen();

    // An event announced before this panel existed would not be heard, so one that starts soon is
    // fed through the same handler by hand.
    const Ref<WorldEventsManager> manager = WorldEventsManager::Instance();
    if (const WorldEvent next = manager ? manager->GetNextEvent() : nullptr;
        next && next->IsStartingSoon())
        OnWorldEvent_Announce(next);
}

void Play_EventPopup_Panel::OnOpen() {
    const Ref<IScheduledMapGame> game = GetCurrentMapGame();
    // A player already in a running game has nothing to wait for. The close is put off by a frame
    // because Close does nothing until the screen counts as open.
    if (game && game->GetGameState() == MapGameState::PLAYING && game->IsLocalPlayerEnrolled())
        RunAfterFrames(this, 1, {this, &Play_EventPopup_Panel::Close});

    if (const Ref<WorldEventsManager> manager = WorldEventsManager::Instance()) {
        ListenOnce(manager->OnEventAnnounce, {this, &Play_EventPopup_Panel::OnWorldEvent_Announce});
        ListenOnce(manager->OnEventEnroll, {this, &Play_EventPopup_Panel::OnWorldEvent_Enroll});
    }
    ListenOnce(World::IslandTransitionManager::OnTransitionStarted,
               {this, &Play_EventPopup_Panel::Close});
    if (IScheduledMapGames::OnIsland)
        ListenOnce(IScheduledMapGames::OnIsland->OnPlayerEnrolledIntoMapGame,
                   {this, &Play_EventPopup_Panel::OnPlayerEnrolledIntoMapGame});

    // Reopening after a join goes straight to the joined half, with the event the player is
    // enrolled in rather than the one last announced.
    if (const WorldEvent& enrolled = WorldEventsManager::GetPlayerEnrolledEvent()) {
        ChangeState(State::Joined);
        InitialiseToWorldEvent(enrolled);
    }
}

// Takes back the manager, travel and island listeners that OnOpen added. Those on a joined game
// are dropped by OnLocalPlayerUnenrolled instead.
void Play_EventPopup_Panel::OnClose() {
    if (const Ref<WorldEventsManager> manager = WorldEventsManager::Instance()) {
        manager->OnEventAnnounce.RemoveAllOf(this);
        manager->OnEventEnroll.RemoveAllOf(this);
    }
    World::IslandTransitionManager::OnTransitionStarted.RemoveAllOf(this);
    if (IScheduledMapGames::OnIsland)
        IScheduledMapGames::OnIsland->OnPlayerEnrolledIntoMapGame.RemoveAllOf(this);
}

void Play_EventPopup_Panel::Close() {
    CloseIfOpen(m_VYXCanvas);
}

// Fills the titles of both halves, so ChangeState can swap them without touching text. A null
// event gives empty titles, and OnFrame then closes the card unless the state is None.
void Play_EventPopup_Panel::InitialiseToWorldEvent(const WorldEvent& a_WorldEvent) {
    m_WorldEvent = a_WorldEvent;
    const std::string name = m_WorldEvent ? m_WorldEvent->Model->GetEventName() : "";
    m_UnjoinedEventTitleText->SetText(name);
    m_JoinedEventTitleText->SetText(name);
}

void Play_EventPopup_Panel::ChangeState(State a_State) {
    Log::Info("[Event Pop Up] State change request, current {} new {}", EnumName(m_State),
              EnumName(a_State));
    // None leaves both halves as they were and only stops the countdown and the automatic close in
    // OnFrame.
    if (a_State != State::None) {
        m_UnjoinedState->SetActive(a_State == State::NotJoined);
        m_JoinedState->SetActive(a_State == State::Joined);
    }
    m_State = a_State;
}

// An announcement must not replace the countdown of a game the player has already joined.
void Play_EventPopup_Panel::OnWorldEvent_Announce(const WorldEvent& event) {
    const Ref<IScheduledMapGame> game = WorldEventsManager::GetPlayerEnrolledMapGame();
    if (game && game->IsLocalPlayerEnrolled())
        return;
    InitialiseToWorldEvent(event);
    ChangeState(State::NotJoined);
}

void Play_EventPopup_Panel::OnWorldEvent_Enroll(const WorldEvent& event,
                                                Ref<IScheduledMapGame> game) {
    InitialiseToWorldEvent(event);
    ChangeState(State::Joined);
    // Leaving the game and the game's end share one handler, which removes both listeners, so
    // whichever comes first is the only one acted on.
    ListenOnce(game->OnLocalPlayer_Unenrolled,
               {this, &Play_EventPopup_Panel::OnLocalPlayerUnenrolled});
    ListenOnce(game->OnGameEnd_WithReference,
               {this, &Play_EventPopup_Panel::OnLocalPlayerUnenrolled});
}

void Play_EventPopup_Panel::OnLocalPlayerUnenrolled(Ref<IScheduledMapGame> game) {
    game->OnLocalPlayer_Unenrolled.RemoveAllOf(this);
    game->OnGameEnd_WithReference.RemoveAllOf(this);
    // The event stays set, so the card offers it again until its display time runs below zero,
    // when OnFrame closes it.
    ChangeState(State::NotJoined);
}

void Play_EventPopup_Panel::OnPlayerEnrolledIntoMapGame(Ref<IScheduledMapGame> game) {
    // A game that belongs to no world event leaves the card as it is.
    const WorldEvent event = game->GetMapGameEvent();
    if (!event)
        return;
    if (game->CanEnrolPlayer())
        OnWorldEvent_Enroll(event, game);
    else
        Close();
}

void Play_EventPopup_Panel::OnJoinButton_Clicked() {
    // The joined half shows at once, without waiting for the manager's enrolment event. The
    // manager gets a copy of the event, since OnWorldEvent_Enroll may reassign m_WorldEvent during
    // the call.
    ChangeState(State::Joined);
    WorldEventsManager::Instance()->JoinEvent(WorldEvent(m_WorldEvent));
}

void Play_EventPopup_Panel::OnCloseButton_Clicked() {
    // Raised before anything changes, so listeners can still read the event and the state.
    // Automatic closes go to Close directly and do not raise it.
    OnUserClosing(this);
    m_State = State::None;
    Close();
}

void Play_EventPopup_Panel::OnFrame() {
    // Switches the parent of both halves, so the choice made by ChangeState survives being hidden.
    // It comes before the check for None and so applies in that state too.
    m_JoinedState->GetParent()->SetActive(!Avatar::HomeIslandManager::IsInFurnishingMode() &&
                                          MayShowCard());
    if (m_State == State::None)
        return;
    // The null test must stay first, because IsWaitOver reads the event. A joined player sees the
    // real time, the others the display time, and IsWaitOver measures each state by the same
    // clock.
    if (!m_WorldEvent || IsWaitOver())
        Close();
    else if (m_State == State::Joined)
        m_JoinedEventCountdownText->SetText(
            FormatTimeToString(m_WorldEvent->GetRealTimeUntilEvent()));
    else
        m_UnjoinedEventCountdownText->SetText(
            FormatTimeToString(m_WorldEvent->GetDisplayTimeUntilEvent()));
}

// Needs an event. An offer ends once its display time is below zero, while a joined player is kept
// longer.
bool Play_EventPopup_Panel::IsWaitOver() const {
    if (m_State == State::NotJoined)
        return m_WorldEvent->GetDisplayTimeUntilEvent() < TimeSpan();
    const Ref<IScheduledMapGame> game = GetCurrentMapGame();
    // While the game is still in its pregame, being late is forgiven: at 15 seconds past the start
    // the card stays, at 21 it closes.
    if (game && game->GetGameState() == MapGameState::PREGAME)
        return m_WorldEvent->GetRealTimeUntilEvent() < -LateStartGrace;
    // In other cases the card goes when the event has passed or play has begun, whichever is
    // first.
    return m_WorldEvent->HasPassed() || (game && game->GetGameState() == MapGameState::PLAYING);
}

void Play_SpecialEventPopup_Panel::OnCreate() {
    m_CloseButton->OnClick.Add(this, &Play_SpecialEventPopup_Panel::OnCloseClicked);
    m_JoinButton->OnClick.Add(this, &Play_SpecialEventPopup_Panel::OnJoinClicked);
    m_VYXCanvas->OnOpenScreenEvent.Add(this, &Play_SpecialEventPopup_Panel::OnOpen);
}

void Play_SpecialEventPopup_Panel::OnOpen() {
    const Ref<WorldEventsManager> manager = WorldEventsManager::Instance();
    // Looked up afresh at each opening and null without a manager, which OnFrame takes as nothing
    // to count.
    m_CurrentEvent = manager ? manager->GetNextSpecialEvent() : nullptr;
    if (!m_CurrentEvent) {
        Log::Error("[SpecialEventPopup] Event was null - we shouldn't be here.");
        // The screen counts as open only after this call.
        RunAfterFrames(this, 1, {this, &Play_SpecialEventPopup_Panel::Close});
        return;
    }
    m_EventDescription->SetText(m_CurrentEvent->Model->GetEventName());
    // Stands only until OnFrame writes the first real countdown.
    m_EventCountdown->SetText("Starting soon.");
}

void Play_SpecialEventPopup_Panel::OnFrame() {
    m_JoinButton->GetObject()->GetParent()->SetActive(MayShowCard());
    if (!m_CurrentEvent)
        return;
    // The end is tested before the start, so an event that is over closes the card rather than
    // reading as on.
    if (m_CurrentEvent->IsOver())
        Close();
    else if (m_CurrentEvent->IsHappeningNow())
        m_EventCountdown->SetText("On now!");
    else
        m_EventCountdown->SetText(
            "Starting in " + WorldEventObject::FormatTimeToString(
                                 std::max(m_CurrentEvent->GetDisplayTimeUntilEvent(), TimeSpan())));
}

void Play_SpecialEventPopup_Panel::OnCloseClicked() {
    OnUserClosing(this);
    Close();
}

// Closes without raising OnUserClosing, which tells listeners of a dismissal by the close button
// only.
void Play_SpecialEventPopup_Panel::OnJoinClicked() {
    AdobeAnalyticsActions::OnEvents_Join_FromInGameNotification();
    WorldEventsManager::LoadEventIsland(false);
    Close();
}

void Play_SpecialEventPopup_Panel::Close() {
    CloseIfOpen(m_VYXCanvas);
}

}
