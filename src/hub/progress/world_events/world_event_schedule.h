#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "hub/progress/world_events/world_event_object.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Ui {
class vyxEventScriptableMethod;
class vyxEventUI_ScreenCanvas;
class vyxEventUI_ScreenObject;
}

namespace Hub {

class UI_SpecialEventInfo;
class UI_WorldEventInfo;

/// The events calendar: the next map games in one list and the special events in another.
class UI_WorldEventSchedule : public Behaviour {
public:
    /// Asks for a new schedule if the present one has grown old, and redraws.
    void RefreshList();
    void Redraw();
    void Close();

private:
    void OnCreate() override;
    void OnStart() override;
    void AddRow(const WorldEvent& event);

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<SceneObject> m_MapGameList, m_OtherWorldEventList;
    Ref<UI_WorldEventInfo> m_MapGameTemplate;
    Ref<UI_SpecialEventInfo> m_SpecialEventTemplate;
    /// In each list.
    int m_NumEventsToDisplay = 6;
    Ref<SceneObject> m_NothingHereIndicatorMapGames, m_NothingHereIndicatorOther;
    Ref<Text> m_NothingHereText;
    std::string m_GuestNothingString, m_NormalNothingString;

    std::vector<Ref<UI_WorldEventInfo>> m_MapGameUIList;
    std::vector<Ref<UI_SpecialEventInfo>> m_OtherEventUIList;

    LUM_TYPE(UI_WorldEventSchedule)
};

/// A map game's row, with its countdown and the button that goes there.
class UI_WorldEventInfo : public Behaviour {
public:
    void Initialise(WorldEvent event, bool isFeatured, Ref<UI_WorldEventSchedule> calendar);

private:
    void OnFrame() override;
    void ShowTime();
    void GoToEvent();

    Ref<Text> m_NameDisplay, m_LocationDisplay, m_TimeDisplayTitle, m_TimeDisplay;
    Ref<Image> m_EventIconImage;
    Ref<SceneObject> m_FeaturedBackground, m_FeaturedEventPin, m_FeaturedEventRibbon;
    Color m_FeaturedTextColor, m_NormalTextColor;
    Ref<Button> m_GoToEventButton;

    WorldEvent m_Event;
    Ref<UI_WorldEventSchedule> m_Calendar;

    LUM_TYPE(UI_WorldEventInfo)
};

/// A special event's row: its date while it is far off, then a countdown, then a join button.
class UI_SpecialEventInfo : public Behaviour, public PressHandler {
public:
    void Initialise(WorldEvent event, Ref<UI_WorldEventSchedule> calendar);

private:
    void OnFrame() override;
    void UpdateState();
    /// Follows the description's link under the pointer.
    void OnPointerDown(const PointerEvent& pointer) override;
    void Join();

    Ref<SceneObject> m_NonJoinableContainer, m_StartingSoonContainer, m_JoinableContainer;
    Ref<Text> m_BannerText, m_DateText, m_StartTimeText, m_EndTimeText, m_CountdownText;
    Ref<Text> m_EndsInText, m_EventTitleText, m_EventDescriptionText;
    Ref<Button> m_JoinButton;
    Ref<vyxEventScriptableMethod> m_OpenNewsfeedMethod;
    Ref<vyxEventUI_ScreenObject> m_NewsfeedObject;

    WorldEvent m_Event;
    Ref<UI_WorldEventSchedule> m_EventSchedule;

    LUM_TYPE(UI_SpecialEventInfo)
};

}
