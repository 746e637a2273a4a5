#pragma once

#include "backend/requests/server_callback.h"
#include "hub/progress/world_events/world_event_object.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

class MainMenuScreen;

/// Announces the next special event on the main menu, and lets the player join it when it is time.
class MainMenuEventAnnouncementPanel : public Behaviour {
public:
    void GetUpcomingEvents();
    /// Null while a fetch is under way, and when every event is over.
    WorldEvent GetNextEvent();
    void RefreshEventDisplay();
    /// Opens the newsfeed post whose link is under the pointer, if there is one.
    void OnClickForEventLink();
    void OnJoinEventClicked();

private:
    void OnStart() override;
    void OnFrame() override;
    void GetUpcomingEventsCallback(const ServerRequest& request, const ServerResponse& response);
    void Show(const WorldEventObject& event);

    Ref<MainMenuScreen> m_MainMenuScreen;
    Ref<SceneObject> m_Container;
    Ref<Text> m_BannerText;
    Ref<Text> m_EventOnNowText;
    Ref<Text> m_TitleText;
    Ref<Text> m_DescriptionText;
    Ref<Text> m_TimeText;
    Ref<SceneObject> m_TimeParent;
    Ref<Button> m_JoinEventButton;
    /// Seconds.
    float m_ScheduleRefreshRate = 60;
    /// Optional.
    Ref<vyxEventScriptableMethod> m_OpenNewsfeedMethod;
    Ref<vyxEventUI_ScreenObject> m_NewsfeedObject;

    /// By start time; none until the first reply.
    std::optional<std::vector<WorldEvent>> m_UpcomingEvents;
    WorldEvent m_NextEvent;
    bool m_IsFetchingEvents = false;

    LUM_TYPE(MainMenuEventAnnouncementPanel)
};

}
