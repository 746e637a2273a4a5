#pragma once

#include "engine/input/input.h"

namespace Dudu {

/// Whether the primary mouse button, or on a touch screen a finger, came down in this frame on a
/// point of the screen that `isOn` accepts.
template <class IsOn>
bool WasPressedOn(IsOn isOn) {
    const std::span<const Touch> touches = Input::GetTouches();
    if (touches.empty())
        return Input::WasPressed(MouseButton::Primary) && isOn(Input::GetMousePosition());
    return std::ranges::any_of(touches, [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && isOn(touch.position);
    });
}

}
