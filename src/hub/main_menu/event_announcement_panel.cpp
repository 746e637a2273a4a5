/*
 * Shows the next special event on the main menu and keeps it current. Fetches fill
 * `m_UpcomingEvents`, sorted by start time; each frame `RefreshEventDisplay` picks from that list
 * when the shown event is missing or over, and redraws the panel. Clicks on links in the
 * description go to the newsfeed, while the join button hands over to the main menu screen.
 */
#include "hub/main_menu/event_announcement_panel.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_screen.h"

#include "backend/requests/world/content_requests.h"
#include "engine/input/input.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/main_menu/main_menu_screen.h"
#include "world/session/island_model.h"

LUM_DESCRIBE(Hub::MainMenuEventAnnouncementPanel, Engine::Behaviour,
             Fields(m_MainMenuScreen, m_Container, m_BannerText, m_EventOnNowText, m_TitleText,
                    m_DescriptionText, m_TimeText, m_TimeParent, m_JoinEventButton,
                    m_ScheduleRefreshRate, m_OpenNewsfeedMethod, m_NewsfeedObject))

namespace Hub {

void MainMenuEventAnnouncementPanel::OnStart() {
    m_JoinEventButton->OnClick.Add(this, &MainMenuEventAnnouncementPanel::OnJoinEventClicked);
    GetUpcomingEvents();
    RefreshEventDisplay();
}

void MainMenuEventAnnouncementPanel::OnFrame() {
    RefreshEventDisplay();
    if (Input::WasPressed(MouseButton::Primary))
        OnClickForEventLink();
}

// The flag goes up before the request is sent, and `GetNextEvent` yields null until the callback
// lowers it.
void MainMenuEventAnnouncementPanel::GetUpcomingEvents() {
    m_IsFetchingEvents = true;
    SendRequest<HttpServerRequest_Events_GetNonMapGameEvents>(
        {this, &MainMenuEventAnnouncementPanel::GetUpcomingEventsCallback});
}

void MainMenuEventAnnouncementPanel::GetUpcomingEventsCallback(const ServerRequest&,
                                                               const ServerResponse& response) {
    m_IsFetchingEvents = false;
    // The list is replaced by an empty one before the reply is checked, so a failed fetch still
    // counts as an answer. Otherwise `GetNextEvent` would ask again every frame; as it is, the
    // next try waits for the timed refresh.
    std::vector<WorldEvent>& events = m_UpcomingEvents.emplace();
    const auto* reply = response->As<HttpServerResponse_Events_GetNonMapGameEvents>();
    if (!reply)
        return Log::Warning("[EventAnnouncements] GetUpcomingEventsCallback response had error {}",
                            response->Error);
    for (const EventItemModel& entry : reply->Events) {
        const WorldEvent event = WorldEventObject::CreateWorldEventObject(entry);
        if (event && !event->IsOver())
            events.push_back(event);
    }
    std::ranges::stable_sort(events, {}, &WorldEventObject::StartTime);
}

WorldEvent MainMenuEventAnnouncementPanel::GetNextEvent() {
    if (!m_IsFetchingEvents && !m_UpcomingEvents)
        GetUpcomingEvents();
    if (m_IsFetchingEvents)
        return nullptr;
    // The list exists here, since a finished fetch has filled it. Events may have ended since they
    // were fetched, so they are tested again, and the first one left is the earliest.
    const auto next = std::ranges::find_if_not(*m_UpcomingEvents, &WorldEventObject::IsOver);
    return next == m_UpcomingEvents->end() ? nullptr : *next;
}

void MainMenuEventAnnouncementPanel::RefreshEventDisplay() {
    // True on the frame in which the clock passes a multiple of the rate. With a rate of 60 and a
    // frame of 0.016 seconds, 120.01 leaves 0.01 and fetches, while 120.03 leaves 0.03 and does
    // not.
    if (Time::UnscaledDelta() >= std::fmod(Time::UnscaledNow(), m_ScheduleRefreshRate))
        GetUpcomingEvents();
    // The shown event is held until it is over, so the panel does not go blank while a refresh is
    // under way.
    if (!m_NextEvent || m_NextEvent->IsOver())
        m_NextEvent = GetNextEvent();
    m_Container->SetActive(bool(m_NextEvent));
    if (m_NextEvent)
        Show(*m_NextEvent);
}

void MainMenuEventAnnouncementPanel::Show(const WorldEventObject& event) {
    m_BannerText->SetText(event.GetEventTypeName());
    m_TitleText->SetText(event.Model->GetEventName());
    m_DescriptionText->SetText(
        NewsfeedLinkUtility::ConvertToRichText(event.Description, "#EAB74F"));
    m_TimeText->SetText(event.GetEventDateAndTime());
    // The start time and the join button exclude each other: the time shows until the event can be
    // joined, then the notice and the button take its place.
    const bool isJoinable = event.IsJoinable();
    m_TimeParent->SetActive(!isJoinable);
    m_EventOnNowText->GetObject()->SetActive(isJoinable);
    m_JoinEventButton->GetObject()->SetActive(isJoinable);
}

void MainMenuEventAnnouncementPanel::OnClickForEventLink() {
    // The panel goes on running while another screen hides the menu.
    const auto menu = m_MainMenuScreen->GetComponent<vyxEventUI_ScreenCanvas>()->GetScreenOwner();
    if (!m_NextEvent || !menu->IsOpen())
        return;
    const std::optional<std::string> link =
        m_DescriptionText->FindLinkOnScreen(Input::GetMousePosition());
    if (!link)
        return;
    // Runs before the newsfeed script is looked up. Without a method the lookup still goes ahead,
    // and the link is opened if the script is found.
    if (m_OpenNewsfeedMethod)
        m_OpenNewsfeedMethod->Run({}, this);
    const auto newsfeed =
        m_NewsfeedObject ? m_NewsfeedObject->GetAttachedScript<Play_Newsfeed_UIScreen>() : nullptr;
    if (newsfeed)
        return newsfeed->OpenShortLinkPost(NewsfeedLinkUtility::ConvertLinkToLong(*link));
    Log::Warning("[MainMenuEventAnnouncement] Could not find the Newsfeed screen object");
}

void MainMenuEventAnnouncementPanel::OnJoinEventClicked() {
    m_MainMenuScreen->JoinEventFromMenu();
}

}
