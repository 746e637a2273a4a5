#pragma once

#include "ui/screens/event_ui_screen.h"
#include "ui/transitions/tween_component.h"

namespace Ui {

/// On a button: opens a screen as a child of the button's own, or closes one.
class vyxEventUI_ScreenTransition_Button : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void UpdateScreen();

private:
    void OnCreate() override;

    Ref<vyxEventUI_ScreenObject> m_screenToUpdate;
    SCREEN_TRANSITION m_transition = SCREEN_TRANSITION::OPEN;

    LUM_TYPE(vyxEventUI_ScreenTransition_Button)
};

/// On a button: opens and closes a screen by turns, whatever else has happened to that screen.
class vyxEventUI_ScreenTransition_ToggleButton : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void ToggleScreen();

private:
    void OnCreate() override;

    Ref<vyxEventUI_ScreenObject> m_screenToUpdate;
    bool m_isOpened = false;

    LUM_TYPE(vyxEventUI_ScreenTransition_ToggleButton)
};

/// Puts its canvas in front of the scene's camera with a tag.
class vyxEventUI_SetCameraSpace : public Behaviour {
    void OnStart() override;

    std::string m_CameraTag = "MainCamera";
    ScreenSpaceDistance m_CameraDistance = ScreenSpaceDistance::FRONT;

    LUM_TYPE(vyxEventUI_SetCameraSpace)
};

/// Draws a canvas that stands in a scene, such as a game's HUD, with the screens and by their
/// camera: over the scene, and under the screens of a higher order and every overlay. Until the
/// screens have a camera it is an overlay.
class DrawnWithScreens : public Behaviour {
    void OnCreate() override;
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Canvas> m_Canvas;

    LUM_TYPE(DrawnWithScreens)
};

struct OpenUI {
    Ref<vyxEventUI_ScreenObject> ScreenObject;
    bool Child = false;

    LUM_RECORD(OpenUI)
};

/// Opens further screens, one a frame, when its canvas first opens.
class OnCreateOpenUI : public Behaviour {
    void OnCreate() override;
    void OnFirstOpen();
    Routine OpenScreens();

    /// By default the one on this object.
    Ref<vyxEventUI_ScreenCanvas> m_Canvas;
    std::vector<OpenUI> m_OpenUI;

    LUM_TYPE(OnCreateOpenUI)
};

}
