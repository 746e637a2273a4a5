/*
 * Shows the calendar of upcoming events in two lists, one of map games and one of special events.
 * `Redraw` throws away all rows and builds them anew from `WorldEventsManager`; it runs when the
 * screen opens, when the manager's list is refreshed, and when a row finds that its event should
 * no longer be shown. Each row updates its own time and buttons every frame. When the player
 * chooses to go to an event, the row closes the calendar and then asks the manager to take the
 * player there.
 */
#include "hub/progress/world_events/world_event_schedule.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_screen.h"

#include "backend/login/login_manager.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/rows.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "network/manager/network_manager.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/map_games/map_game_data_model.h"

LUM_DESCRIBE(Hub::UI_WorldEventSchedule, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_MapGameList, m_OtherWorldEventList, m_MapGameTemplate,
                    m_SpecialEventTemplate, m_NumEventsToDisplay, m_NothingHereIndicatorMapGames,
                    m_NothingHereIndicatorOther, m_NothingHereText, m_GuestNothingString,
                    m_NormalNothingString),
             Methods(RefreshList))
LUM_DESCRIBE(Hub::UI_WorldEventInfo, Engine::Behaviour,
             Fields(m_NameDisplay, m_LocationDisplay, m_TimeDisplayTitle, m_TimeDisplay,
                    m_EventIconImage, m_FeaturedBackground, m_FeaturedEventPin,
                    m_FeaturedEventRibbon, m_FeaturedTextColor, m_NormalTextColor,
                    m_GoToEventButton))
LUM_DESCRIBE(Hub::UI_SpecialEventInfo, Engine::Behaviour,
             Fields(m_NonJoinableContainer, m_StartingSoonContainer, m_JoinableContainer,
                    m_BannerText, m_DateText, m_StartTimeText, m_EndTimeText, m_CountdownText,
                    m_EndsInText, m_EventTitleText, m_EventDescriptionText, m_JoinButton,
                    m_OpenNewsfeedMethod, m_NewsfeedObject))

namespace Hub {

namespace {

/// A special event shows its date in place of a countdown from this far off.
constexpr TimeSpan FarOff{1, 0, 0};

/// Too close to its start to be reached.
bool IsTooLate(const WorldEventObject& event) {
    // The displayed time runs 15 seconds ahead, so a game 15 seconds from its start shows zero and
    // is still in time, while at 14 seconds it is too late.
    return event.GetDisplayTimeUntilEvent() < TimeSpan();
}

}

void UI_WorldEventSchedule::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &UI_WorldEventSchedule::RefreshList);
}

void UI_WorldEventSchedule::OnStart() {
    if (const Ref<WorldEventsManager> manager = WorldEventsManager::Instance())
        manager->OnListRefreshed.Add(this, &UI_WorldEventSchedule::Redraw);
}

void UI_WorldEventSchedule::RefreshList() {
    if (const Ref<WorldEventsManager> manager = WorldEventsManager::Instance())
        manager->RefreshEventsList();
    // Draws the events the manager already has, so the screen need not wait for the refresh;
    // `OnListRefreshed` draws it again.
    Redraw();
}

void UI_WorldEventSchedule::Close() {
    m_ScreenCanvas->CloseOwner();
}

// The old rows go first, since `AddRow` counts the rows in each list against the limit. Without a
// manager or a connection to the game server no rows are added, and both lists show that there is
// nothing here.
void UI_WorldEventSchedule::Redraw() {
    DestroyRows(m_MapGameUIList);
    DestroyRows(m_OtherEventUIList);
    m_MapGameList->SetActive(!WorldEventsManager::IsOnEventIsland());

    const Ref<WorldEventsManager> manager = WorldEventsManager::Instance();
    if (manager && NetworkManager::Instance()->IsConnectedToGameServer())
        for (const WorldEvent& event : manager->GetUpcomingEvents(true))
            AddRow(event);

    // Set after the rows are added, since it is the finished lists that tell whether there is
    // anything to show.
    m_NothingHereIndicatorMapGames->SetActive(m_MapGameUIList.empty());
    m_NothingHereIndicatorOther->SetActive(m_OtherEventUIList.empty());
    m_NothingHereText->SetText(LoginManager::IsGuestAccount() ? m_GuestNothingString
                                                              : m_NormalNothingString);
}

// Each list has the limit to itself and takes events in the order the manager gives them; those
// beyond it are passed over.
void UI_WorldEventSchedule::AddRow(const WorldEvent& event) {
    if (!event->IsMapGame()) {
        if (std::ssize(m_OtherEventUIList) < m_NumEventsToDisplay)
            m_OtherEventUIList
                .emplace_back(Instantiate(m_SpecialEventTemplate, m_OtherWorldEventList))
                ->Initialise(event, this);
    } else if (std::ssize(m_MapGameUIList) < m_NumEventsToDisplay && !IsTooLate(*event)) {
        // A game that is too late gets no row and uses up no place. Were it given one, the row's
        // `OnFrame` would ask for another `Redraw` in each frame.
        m_MapGameUIList.emplace_back(Instantiate(m_MapGameTemplate, m_MapGameList))
            ->Initialise(event, false, this);
    }
}

// To be called once for a row, as it subscribes to the button. A featured row shows its ornaments
// and has no button to go to the event.
void UI_WorldEventInfo::Initialise(WorldEvent event, bool isFeatured,
                                   Ref<UI_WorldEventSchedule> calendar) {
    m_Event = std::move(event);
    m_Calendar = calendar;
    m_NameDisplay->SetText(m_Event->Model->GetEventName());

    for (const Ref<SceneObject>& ornament :
         {m_FeaturedBackground, m_FeaturedEventPin, m_FeaturedEventRibbon})
        ornament->SetActive(isFeatured);
    for (const Ref<Text>& text : {m_TimeDisplayTitle, m_TimeDisplay})
        text->SetColor(isFeatured ? m_FeaturedTextColor : m_NormalTextColor);
    m_GoToEventButton->GetObject()->SetActive(!isFeatured);

    // A map game's model knows its island and icon. For any other event the description stands in
    // for the location, and the icon is left as it was.
    if (const Ref<World::MapGameDataModel> game = m_Event->Model.As<World::MapGameDataModel>()) {
        m_LocationDisplay->SetText(game->GetIsland()->GetIslandName());
        m_EventIconImage->SetSprite(game->GetIcon());
    } else {
        m_LocationDisplay->SetText(m_Event->Description);
    }
    ShowTime();
    m_GoToEventButton->OnClick.Add(this, &UI_WorldEventInfo::GoToEvent);
}

// Does nothing until `Initialise` has given the row its event. Once the game is too late, `Redraw`
// takes this row away, so its time is not updated after that.
void UI_WorldEventInfo::OnFrame() {
    if (!m_Event)
        return;
    if (IsTooLate(*m_Event))
        m_Calendar->Redraw();
    else
        ShowTime();
}

void UI_WorldEventInfo::ShowTime() {
    m_TimeDisplay->SetText(m_Event->GetDisplayTimeUntilEventString());
    // The button works only in the last minute shown, for an event with a scene, and not for the
    // one the player is enrolled in. As the row goes when the shown time falls below zero, that is
    // from 74 down to 15 real seconds before the start.
    m_GoToEventButton->SetInteractable(
        !WorldEventObject::AreSame(m_Event, WorldEventsManager::GetPlayerEnrolledEvent()) &&
        m_Event->GetDisplayTimeUntilEvent() < WorldEventObject::MAP_GAME_COUNTDOWN &&
        !m_Event->GetSceneName().empty());
}

void UI_WorldEventInfo::GoToEvent() {
    m_Calendar->Close();
    WorldEventsManager::Instance()->JoinEvent(m_Event);
}

void UI_SpecialEventInfo::Initialise(WorldEvent event, Ref<UI_WorldEventSchedule> calendar) {
    // Without an event or a calendar the row stays empty: `m_Event` remains null, so `OnFrame`
    // passes it over, and the button gets no listener.
    if (!event || !calendar)
        return;
    m_Event = std::move(event);
    m_EventSchedule = calendar;
    m_BannerText->SetText(m_Event->GetEventTypeName());
    m_DateText->SetText(m_Event->GetLocalStartTime().ToString("M"));
    m_StartTimeText->SetText(m_Event->GetLocalStartTime().ToString("t"));
    m_EndTimeText->SetText(m_Event->GetLocalEndTime().ToString("t"));
    m_EventTitleText->SetText(m_Event->Model->GetEventName());
    // The links in the description become rich text here, and `OnPointerDown` looks for them in
    // this text.
    m_EventDescriptionText->SetText(
        NewsfeedLinkUtility::ConvertToRichText(m_Event->Description, "#4271C0"));
    UpdateState();
    m_JoinButton->OnClick.Add(this, &UI_SpecialEventInfo::Join);
}

void UI_SpecialEventInfo::OnFrame() {
    if (!m_Event)
        return;
    // Unlike a map game, a special event keeps its row while it runs, and loses it only when it
    // has ended.
    if (m_Event->IsOver())
        m_EventSchedule->Redraw();
    else
        UpdateState();
}

// Exactly one container is on, since no event is both more than an hour off and joinable. With 3
// hours shown it is the date, with 30 minutes the countdown "30:00", and with 4 minutes the one
// for joining.
void UI_SpecialEventInfo::UpdateState() {
    const bool isFar = m_Event->GetDisplayTimeUntilEvent() > FarOff;
    const bool isJoinable = m_Event->IsJoinable();
    m_NonJoinableContainer->SetActive(isFar);
    m_StartingSoonContainer->SetActive(!isFar && !isJoinable);
    m_JoinableContainer->SetActive(isJoinable);
    m_JoinButton->SetInteractable(WorldEventsManager::CanGoToEventIsland());
    // The time to the end is the real one, without the 15 seconds' lead that the countdown to the
    // start has.
    if (isJoinable)
        m_EndsInText->SetText("Ends in " + m_Event->GetDisplayTimeUntilEventEndsString());
    else if (!isFar)
        m_CountdownText->SetText(m_Event->GetDisplayTimeUntilEventString());
}

// A press that hits no link is ignored. For a link, the method that opens the newsfeed runs first,
// if one is set, and then the post is opened on the newsfeed screen; without that screen only a
// warning is logged.
void UI_SpecialEventInfo::OnPointerDown(const PointerEvent& pointer) {
    const std::optional<std::string> link =
        m_EventDescriptionText->FindLinkOnScreen(pointer.position);
    if (!link)
        return;
    if (m_OpenNewsfeedMethod)
        m_OpenNewsfeedMethod->Run({}, this);
    const auto newsfeed =
        m_NewsfeedObject ? m_NewsfeedObject->GetAttachedScript<Play_Newsfeed_UIScreen>() : nullptr;
    if (newsfeed)
        return newsfeed->OpenShortLinkPost(NewsfeedLinkUtility::ConvertLinkToLong(*link));
    Log::Warning("[UISpecialEventInfo] Could not find the Newsfeed screen object");
}

void UI_SpecialEventInfo::Join() {
    AdobeAnalyticsActions::OnEvents_Join_FromEventsCalendar();
    m_EventSchedule->Close();
    // The event itself is not passed on, unlike in `UI_WorldEventInfo::GoToEvent`: every special
    // event leads to the event island.
    WorldEventsManager::LoadEventIsland(false);
}

}
