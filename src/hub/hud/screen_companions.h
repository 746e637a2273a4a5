#pragma once

#include "floors.h"
#include "ui/screens/event_ui_screen.h"

namespace Ui {
class vyxEvent;
}

namespace Hub {

/// Fires events a frame after a screen opens, and when it closes.
class UIScreenEvents : public Behaviour {
    void OnCreate() override;
    Routine FireOpenEvents();
    void Fire(const std::vector<Ref<vyxEvent>>& events);

    /// By default the one on this object.
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    std::vector<Ref<vyxEvent>> m_OpenEvents;
    std::vector<Ref<vyxEvent>> m_CloseEvents;

    LUM_TYPE(UIScreenEvents)
};

/// Holds the local player still while the screen on its object is open.
class ScreenCanvasMovementDisabler : public Behaviour {
    void OnStart() override;
    void OnScreenCanvasOpen();
    void OnScreenCanvasClose();

    LUM_TYPE(ScreenCanvasMovementDisabler)
};

}
