#pragma once

#include "engine/base/math/vector.h"
#include "engine/input/key.h"

#include <span>
#include <string>

namespace Engine {

enum class MouseButton { Primary, Secondary, Middle };

/// The arrow keys, W A S D and a controller's left stick; right and up are positive.
enum class Axis { Horizontal, Vertical };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. It is reported a last time in the frame in which it lifts.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Pixels since the last frame.
    Vector2 movement;
    /// The mouse, acting as a touch.
    bool isMouse = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// One step of typing: either text, or a key going down or repeating.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

/// The state of the keys, the mouse and the fingers in this frame. Positions are screen pixels from
/// the bottom left. Inside a physics step, "was pressed" and "was released" mean since the step
/// before, so exactly one step sees each.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Mouse buttons count as keys here.
bool IsAnyKeyHeld();
bool WasAnyKeyPressed();
bool IsShiftHeld();
bool IsControlHeld();
/// Space, Return or the keypad's Enter.
bool WasConfirmPressed();

/// From -1 to 1; a key takes a third of a second to get there and back.
float GetAxis(Axis axis);
/// The same without the easing.
float GetRawAxis(Axis axis);

/// A touch also holds the primary button and moves the mouse position.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
Vector2 GetMousePosition();
Vector2 GetMouseMovement();
/// Notches in this frame; y is positive away from the player, x to the right.
Vector2 GetWheel();

/// In the order in which the fingers came down.
std::span<const Touch> GetTouches();
/// Whether the device has a touch screen, whatever the mouse acts as.
bool IsTouchSupported();
/// While off, a finger that comes down beside another is ignored.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();

/// While on, as it is at first, the primary mouse button is also reported as a touch. A game with
/// mouse controls of its own turns it off, most easily by a `MouseControls` in its scene.
void SetMouseActsAsTouch(bool acts);
bool IsMouseActingAsTouch();
/// The wheel as a pinch: by how many pixels two fingers would have spread in this frame. 0 unless
/// the mouse acts as a touch.
float GetWheelPinch();

std::span<const Keystroke> GetKeystrokes();
/// True while a text field takes the typing; a device's on-screen keyboard shows meanwhile.
bool IsTextEntryActive();
void SetTextEntryActive(bool active);

}

}
