#pragma once

#include "engine/input/input.h"

namespace Engine {

/// The mouse itself, without what touches add to it.
struct MouseState {
    struct Button {
        bool held = false;
        bool pressed = false;
        bool released = false;
        /// The release was not the player's doing.
        bool cancelled = false;
    };

    Vector2 position;
    /// False until it first moves, and while it is outside the window.
    bool present = false;
    std::array<Button, 3> buttons;
};

/// Where the window, the driver and tests put input. It takes effect at the start of the next
/// frame. A press and a release of one pointer never share a frame, so even the quickest tap is
/// seen held.
namespace InputFeed {

/// Pressing a key that is held repeats it, which only typing notices.
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string text);
void MoveStick(Axis axis, float value);

void MoveMouse(Vector2 position);
void PressMouse(MouseButton button = MouseButton::Primary);
void ReleaseMouse(MouseButton button = MouseButton::Primary);
void TurnWheel(Vector2 notches);
void LoseMouse();

/// `contact` is any number that tells the fingers on the screen apart.
void PressFinger(int64_t contact, Vector2 position);
void MoveFinger(int64_t contact, Vector2 position);
void ReleaseFinger(int64_t contact);

/// Lets go of every key and button and cancels the touches, as when the window loses focus.
void ReleaseAll();

void SetTouchSupported(bool supported);
bool IsEmpty();
const MouseState& GetMouse();

/// The frame loop calls these.
void BeginFrame(float seconds);
void BeginPhysicsStep();
void EndPhysicsStep();

}

}
