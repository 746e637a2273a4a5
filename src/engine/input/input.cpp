/*
 * Gathers input as queued actions and applies them at the start of a frame, so that what the
 * queries answer stays the same while the frame runs. The `InputFeed` calls add to the queue;
 * `BeginFrame` clears the last frame's changes, applies the queue, lets touches drive the pointer
 * and eases the axes; the `Input` queries then read the shared `state`. Physics steps get their
 * own set of presses and releases, gathered since the step before. Nothing locks `state`, so all
 * of this belongs on one thread.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

#include <bitset>

namespace Engine {

namespace {

// A held key takes a third of a second to bring its axis from 0 to 1.
constexpr float AxisUnitsPerSecond = 3;
constexpr float StickDeadZone = 0.19f;
constexpr float PinchPixelsPerNotch = 60;

/// Keys and mouse buttons share one numbering, the buttons last.
constexpr size_t KeyCount = static_cast<size_t>(Key::Count);
using Switches = std::bitset<KeyCount + 3>;

constexpr size_t IndexOf(Key key) {
    return static_cast<size_t>(key);
}

constexpr size_t IndexOf(MouseButton button) {
    return KeyCount + static_cast<size_t>(button);
}

// Lets the mouse stand among the touches as one more contact. No finger may use this number.
constexpr int64_t MouseContact = std::numeric_limits<int64_t>::min();

// What changed within some span of time. A key that goes down and up within one span is in both
// sets, though it is no longer held.
struct Edges {
    Switches pressed;
    Switches released;
};

struct QueuedInput {
    /// The pointer that it concerns, if any.
    std::optional<int64_t> contact;
    std::function<void()> apply;
};

struct InputState {
    std::deque<QueuedInput> queue;
    /// The pointers that went down or up in this frame; their further input waits for the next.
    std::vector<int64_t> switched;

    Switches held;
    Edges frame;
    // Outlives the frame: it grows until a physics step takes it, over several frames if need be.
    Edges sinceLastStep;
    Edges step;
    bool inPhysicsStep = false;

    std::array<float, 2> stick{};
    // Eased from the keys alone; the stick is weighed in when an axis is asked for.
    std::array<float, 2> axes{};
    std::vector<Keystroke> keystrokes;

    MouseState mouse;
    // Follows the first touch while there is one, whereas `mouse.position` stays with the mouse
    // itself.
    Vector2 pointerPosition;
    Vector2 pointerMovement;
    Vector2 wheel;

    // Matched to `contacts` by index, so both must gain and lose entries together.
    std::vector<Touch> touches;
    /// The contact behind each of `touches`.
    std::vector<int64_t> contacts;

    bool touchSupported = false;
    bool multiTouch = true;
    bool mouseActsAsTouch = true;
    bool textEntry = false;
};

InputState state;

// Within a physics step the queries see that step's changes, so a press is not missed when a frame
// has no step, nor seen twice when it has several.
const Edges& CurrentEdges() {
    return state.inPhysicsStep ? state.step : state.frame;
}

// Setting a switch to what it already is changes nothing, so a key that repeats while held gives
// no second press.
void SetSwitch(size_t index, bool held) {
    if (state.held[index] == held)
        return;
    state.held[index] = held;
    for (Edges* edges : {&state.frame, &state.sinceLastStep})
        (held ? edges->pressed : edges->released).set(index);
}

// The pointer is good only until a touch is added or removed.
Touch* FindTouch(int64_t contact) {
    const auto found = std::ranges::find(state.contacts, contact);
    return found == state.contacts.end() ? nullptr : &state.touches[found - state.contacts.begin()];
}

void BeginTouch(int64_t contact, Vector2 position) {
    if (FindTouch(contact) || (!state.multiTouch && !state.touches.empty()))
        return;
    // The lowest number not in use: with fingers 0 and 2 down, the next one gets 1.
    int id = 0;
    while (std::ranges::count(state.touches, id, &Touch::fingerId) > 0)
        ++id;
    state.touches.push_back(
        {.fingerId = id, .position = position, .isMouse = contact == MouseContact});
    state.contacts.push_back(contact);
    state.switched.push_back(contact);
}

void MoveTouch(int64_t contact, Vector2 position) {
    Touch* touch = FindTouch(contact);
    if (!touch || touch->IsOver() || touch->position == position)
        return;
    // Moves within a frame add up: from 10 to 15 and back to 12 makes a movement of 2.
    touch->movement += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
}

// The touch stays in the list, so that this frame can still see how it ended; `ForgetLastFrame`
// removes it in the next.
void EndTouch(int64_t contact, TouchPhase phase) {
    if (Touch* touch = FindTouch(contact)) {
        touch->phase = phase;
        state.switched.push_back(contact);
    }
}

void SetMouseButton(MouseButton which, bool held) {
    MouseState::Button& button = state.mouse.buttons[static_cast<size_t>(which)];
    if (button.held == held)
        return;
    button.held = held;
    (held ? button.pressed : button.released) = true;
    // Further mouse input now waits for the next frame, so a quick press and release show up in
    // two frames.
    state.switched.push_back(MouseContact);
    // The primary button's switch is left to `LetTouchesHoldTheMouse`, since fingers hold it as
    // well.
    if (which != MouseButton::Primary)
        SetSwitch(IndexOf(which), held);
    else if (!held)
        EndTouch(MouseContact, TouchPhase::Ended);
    else if (state.mouseActsAsTouch)
        BeginTouch(MouseContact, state.mouse.position);
}

// `sinceLastStep` is left alone, because a physics step may not have seen those changes yet.
void ForgetLastFrame() {
    state.frame = {};
    state.wheel = {};
    state.keystrokes.clear();
    state.switched.clear();
    for (MouseState::Button& button : state.mouse.buttons)
        button = {.held = button.held};
    // Runs backwards, so that erasing does not shift the touches still to be visited.
    for (size_t index = state.touches.size(); index-- > 0;) {
        Touch& touch = state.touches[index];
        if (touch.IsOver() || (touch.isMouse && !state.mouseActsAsTouch)) {
            state.touches.erase(state.touches.begin() + index);
            state.contacts.erase(state.contacts.begin() + index);
        } else {
            touch.phase = TouchPhase::Stationary;
            touch.movement = {};
        }
    }
}

// Stops at the first input whose pointer has already gone down or up in this frame, and all that
// is queued behind it waits as well, which keeps the order. If finger 7 goes down, then up, then a
// key is pressed, the first frame sees the finger go down and the second sees the rest.
void ApplyQueue() {
    while (!state.queue.empty()) {
        const std::optional<int64_t> contact = state.queue.front().contact;
        if (contact && std::ranges::count(state.switched, *contact) > 0)
            return;
        state.queue.front().apply();
        state.queue.pop_front();
    }
}

// Needs the queue applied first. A touch that ended in this frame still places the pointer, so the
// release happens where the finger left. With several fingers, the button goes down with the first
// and up with the last.
void LetTouchesHoldTheMouse() {
    if (!state.touches.empty())
        state.pointerPosition = state.touches.front().position;
    const bool touching = !std::ranges::all_of(state.touches, &Touch::IsOver);
    SetSwitch(IndexOf(MouseButton::Primary), touching || state.mouse.buttons[0].held);
}

float KeyDirection(Axis axis) {
    const auto either = [](Key one, Key other) {
        return Input::IsHeld(one) || Input::IsHeld(other) ? 1.0f : 0.0f;
    };
    return axis == Axis::Horizontal ? either(Key::Right, Key::D) - either(Key::Left, Key::A)
                                    : either(Key::Up, Key::W) - either(Key::Down, Key::S);
}

void EaseAxes(float seconds) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float& value = state.axes[static_cast<size_t>(axis)];
        const float target = KeyDirection(axis);
        // Turning round starts from 0 at once: at 0.5 with the opposite key held and 0.02 seconds
        // gone, the value becomes -0.06 and not 0.44.
        if (target * value < 0)
            value = 0;
        const float step = AxisUnitsPerSecond * seconds;
        value = std::clamp(target, value - step, value + step);
    }
}

// The stick counts only beyond both the dead zone and the keys: 0.15 against no key gives 0, and
// -0.5 against 0.3 gives -0.5. It is not rescaled, so just past the dead zone it starts near 0.19.
float StrongerOfStickAnd(Axis axis, float keys) {
    const float stick = state.stick[static_cast<size_t>(axis)];
    return std::abs(stick) > std::max(std::abs(keys), StickDeadZone) ? stick : keys;
}

void Queue(std::optional<int64_t> contact, std::function<void()> apply) {
    state.queue.push_back({contact, std::move(apply)});
}

}

namespace Input {

bool IsHeld(Key key) {
    return state.held[IndexOf(key)];
}

bool WasPressed(Key key) {
    return CurrentEdges().pressed[IndexOf(key)];
}

bool WasReleased(Key key) {
    return CurrentEdges().released[IndexOf(key)];
}

bool IsAnyKeyHeld() {
    return state.held.any();
}

bool WasAnyKeyPressed() {
    return CurrentEdges().pressed.any();
}

bool IsShiftHeld() {
    return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift);
}

bool IsControlHeld() {
    return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl);
}

bool WasConfirmPressed() {
    return WasPressed(Key::Space) || WasPressed(Key::Return) || WasPressed(Key::KeypadEnter);
}

float GetAxis(Axis axis) {
    return StrongerOfStickAnd(axis, state.axes[static_cast<size_t>(axis)]);
}

// Keys give -1, 0 or 1 at once here, without the easing of `GetAxis`.
float GetRawAxis(Axis axis) {
    return StrongerOfStickAnd(axis, KeyDirection(axis));
}

bool IsHeld(MouseButton button) {
    return state.held[IndexOf(button)];
}

bool WasPressed(MouseButton button) {
    return CurrentEdges().pressed[IndexOf(button)];
}

bool WasReleased(MouseButton button) {
    return CurrentEdges().released[IndexOf(button)];
}

Vector2 GetMousePosition() {
    return state.pointerPosition;
}

Vector2 GetMouseMovement() {
    return state.pointerMovement;
}

Vector2 GetWheel() {
    return state.wheel;
}

// Includes touches that ended in this frame. The view is good until the list changes in a later
// frame.
std::span<const Touch> GetTouches() {
    return state.touches;
}

bool IsTouchSupported() {
    return state.touchSupported;
}

void SetMultiTouchEnabled(bool enabled) {
    state.multiTouch = enabled;
}

bool IsMultiTouchEnabled() {
    return state.multiTouch;
}

void SetMouseActsAsTouch(bool acts) {
    state.mouseActsAsTouch = acts;
}

bool IsMouseActingAsTouch() {
    return state.mouseActsAsTouch;
}

// Lets the wheel stand in for two fingers: 2 notches count as 120 pixels.
float GetWheelPinch() {
    return state.mouseActsAsTouch ? state.wheel.y * PinchPixelsPerNotch : 0;
}

std::span<const Keystroke> GetKeystrokes() {
    return state.keystrokes;
}

bool IsTextEntryActive() {
    return state.textEntry;
}

void SetTextEntryActive(bool active) {
    state.textEntry = active;
}

}

namespace InputFeed {

void PressKey(Key key) {
    Queue({}, [key] {
        SetSwitch(IndexOf(key), true);
        // Shift and control are read when the press is applied, so they reflect the keys queued
        // before it. A repeated press adds a keystroke here, although it gives no new edge.
        state.keystrokes.push_back(
            {.key = key, .shift = Input::IsShiftHeld(), .control = Input::IsControlHeld()});
    });
}

void ReleaseKey(Key key) {
    Queue({}, [key] { SetSwitch(IndexOf(key), false); });
}

void Type(std::string text) {
    Queue({}, [text = std::move(text)] { state.keystrokes.push_back({.text = text}); });
}

void MoveStick(Axis axis, float value) {
    Queue({}, [=] { state.stick[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f); });
}

void MoveMouse(Vector2 position) {
    Queue(MouseContact, [position] {
        state.mouse.position = state.pointerPosition = position;
        state.mouse.present = true;
        MoveTouch(MouseContact, position);
    });
}

void PressMouse(MouseButton button) {
    Queue(MouseContact, [button] { SetMouseButton(button, true); });
}

void ReleaseMouse(MouseButton button) {
    Queue(MouseContact, [button] { SetMouseButton(button, false); });
}

void TurnWheel(Vector2 notches) {
    Queue({}, [notches] { state.wheel += notches; });
}

void LoseMouse() {
    Queue(MouseContact, [] { state.mouse.present = false; });
}

void PressFinger(int64_t contact, Vector2 position) {
    Queue(contact, [=] { BeginTouch(contact, position); });
}

void MoveFinger(int64_t contact, Vector2 position) {
    Queue(contact, [=] { MoveTouch(contact, position); });
}

void ReleaseFinger(int64_t contact) {
    Queue(contact, [=] { EndTouch(contact, TouchPhase::Ended); });
}

// Queued as the mouse's input, so it waits a frame if a mouse button has already changed in this
// one.
void ReleaseAll() {
    Queue(MouseContact, [] {
        for (size_t key = 0; key < KeyCount; ++key)
            SetSwitch(key, false);
        for (const auto button :
             {MouseButton::Primary, MouseButton::Secondary, MouseButton::Middle})
            SetMouseButton(button, false);
        // Only the buttons that were held until now have `released` set, so only they count as
        // cancelled.
        for (MouseState::Button& button : state.mouse.buttons)
            button.cancelled = button.released;
        // Comes after the buttons, because releasing the primary one marks the mouse's touch as
        // ended, and this makes it cancelled.
        for (const int64_t contact : state.contacts)
            EndTouch(contact, TouchPhase::Cancelled);
        state.stick = {};
    });
}

void SetTouchSupported(bool supported) {
    state.touchSupported = supported;
}

// May still be false after `BeginFrame`, when input was left for the next frame.
bool IsEmpty() {
    return state.queue.empty();
}

const MouseState& GetMouse() {
    return state.mouse;
}

// The order matters: clearing after the queue would wipe the new changes, and the touches and axes
// need the queue's outcome. The pointer's old position is kept first, so its movement also covers
// a jump to a new touch.
void BeginFrame(float seconds) {
    const Vector2 before = state.pointerPosition;
    ForgetLastFrame();
    ApplyQueue();
    LetTouchesHoldTheMouse();
    state.pointerMovement = state.pointerPosition - before;
    EaseAxes(seconds);
}

void BeginPhysicsStep() {
    // Taking the changes empties the collection, so a second step in the same frame does not see
    // the same press again.
    state.step = std::exchange(state.sinceLastStep, {});
    state.inPhysicsStep = true;
}

void EndPhysicsStep() {
    state.inPhysicsStep = false;
}

}

}

LUM_FRAME_STEP(Input, [] { Engine::InputFeed::BeginFrame(Engine::Time::UnscaledDelta()); })
LUM_FRAME_STEP(PhysicsBegin, &Engine::InputFeed::BeginPhysicsStep)
LUM_FRAME_STEP(PhysicsEnd, &Engine::InputFeed::EndPhysicsStep)
