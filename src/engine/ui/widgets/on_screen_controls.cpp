/*
 * Turns presses on widgets into shares of on-screen axes and held on-screen buttons: the base
 * widget handles the event first, then `Feed` passes the resulting pressed state on, with the
 * control itself as the key.
 */
#include "engine/ui/widgets/on_screen_controls.h"

#include "engine/input/on_screen_input.h"

LUM_DESCRIBE(Engine::OnScreenControl, Engine::Widget)
LUM_DESCRIBE(Engine::OnScreenAxisButton, Engine::OnScreenControl, Fields(m_Axis, m_Value))
LUM_DESCRIBE(Engine::OnScreenButton, Engine::OnScreenControl, Fields(m_Button))

namespace Engine {

void OnScreenControl::OnDisable() {
    Widget::OnDisable();
    // A control that is disabled under a finger must let go here, or its input would stay held.
    Feed(false);
}

void OnScreenControl::OnPointerDown(const PointerEvent& pointer) {
    Widget::OnPointerDown(pointer);
    Feed(IsPressed());
}

void OnScreenControl::OnPointerUp(const PointerEvent& pointer) {
    Widget::OnPointerUp(pointer);
    Feed(IsPressed());
}

void OnScreenAxisButton::Feed(bool held) {
    OnScreenInput::SetAxisShare(this, m_Axis, held ? m_Value : 0);
}

void OnScreenButton::Feed(bool held) {
    if (held)
        OnScreenInput::PressButton(this, m_Button);
    else
        OnScreenInput::ReleaseButton(this, m_Button);
}

}
