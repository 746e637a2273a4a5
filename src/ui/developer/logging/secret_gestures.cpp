/*
 * Recognises hidden inputs by polling the keyboard, the touch screen and the stick once a frame.
 * Keys and stick moves advance an index through a fixed sequence, while touches are counted
 * against a clock. Progress is kept in the object between frames, and the touch and stick checks
 * overwrite their last reading at each call, so a second call in the same frame would see nothing
 * new.
 */
#include "ui/developer/logging/secret_gestures.h"

#include "engine/input/input.h"

namespace Ui {
namespace {

constexpr Key KeyboardCode[] = {Key::P, Key::L, Key::U, Key::M, Key::S, Key::K,
                                Key::E, Key::T, Key::T, Key::L, Key::E};
constexpr float AXIS_THRESHOLD = 0.5f;
constexpr size_t Fingers = 5;
constexpr int TouchesToUnlock = 5;
constexpr double TouchMemorySeconds = 5;

/// Moves along a code of `length` steps, or back to its start. True, and back there, at its end.
bool Advance(size_t& index, bool matches, size_t length) {
    // With 11 keys, a match at index 10 gives (10 + 1) % 11 = 0; `matches` tells that end from a
    // miss, which also gives 0.
    index = matches ? (index + 1) % length : 0;
    return matches && index == 0;
}

}

bool SecretGestures::HasAskedForReport() {
    return (Input::WasPressed(Key::Z) && Input::IsShiftHeld() && Input::IsControlHeld()) ||
           HasNewFiveFingerTouch() || CheckControllerCode();
}

bool SecretGestures::CheckKeyboardCode() {
    if (!Input::IsShiftHeld())
        m_KeyboardIndex = 0;
    // A frame without a new key must stop before Advance, which would take it for a wrong key and
    // reset the index.
    if (!Input::IsShiftHeld() || !Input::WasAnyKeyPressed() ||
        !Advance(m_KeyboardIndex, Input::WasPressed(KeyboardCode[m_KeyboardIndex]),
                 std::size(KeyboardCode)))
        return false;
    Log::Info("[VyxLogging] Key entry complete!");
    return true;
}

bool SecretGestures::HasNewFiveFingerTouch() {
    const bool isTouching = Input::GetTouches().size() >= Fingers;
    // The exchange stores the new state and returns the old, so five resting fingers count once
    // until one lifts.
    return !std::exchange(m_WasDoing5FingerTouch, isTouching) && isTouching;
}

bool SecretGestures::CheckTouchCode() {
    // The limit runs from the latest touch, so touches four seconds apart all count.
    if (Time::RealNow() - m_Last5FingerTouchTime >= TouchMemorySeconds)
        m_Num5FingerTouches = 0;
    if (HasNewFiveFingerTouch()) {
        ++m_Num5FingerTouches;
        m_Last5FingerTouchTime = Time::RealNow();
    }
    // The fifth touch unlocks only once fingers lift, because HasNewFiveFingerTouch has just
    // refreshed the flag.
    if (m_WasDoing5FingerTouch || m_Num5FingerTouches < TouchesToUnlock)
        return false;
    m_Num5FingerTouches = 0;
    Log::Info("[VyxLogging] Touch entry complete!");
    return true;
}

SecretGestures::JoystickDirection SecretGestures::ReadStick() {
    // Sideways wins on a diagonal: 0.6 across and 0.9 up reads as RIGHT.
    if (const float across = Input::GetRawAxis(Axis::Horizontal);
        std::abs(across) >= AXIS_THRESHOLD)
        return across < 0 ? JoystickDirection::LEFT : JoystickDirection::RIGHT;
    if (const float along = Input::GetAxis(Axis::Vertical); std::abs(along) >= AXIS_THRESHOLD)
        return along < 0 ? JoystickDirection::DOWN : JoystickDirection::UP;
    return JoystickDirection::NONE;
}

bool SecretGestures::CheckControllerCode() {
    using enum JoystickDirection;
    static constexpr JoystickDirection Code[] = {UP, DOWN, DOWN, LEFT, UP, RIGHT, RIGHT, DOWN};
    if (!Input::IsAnyKeyHeld()) {
        m_ControllerIndex = 0;
        return false;
    }
    const JoystickDirection direction = ReadStick();
    // A centred stick leaves the index alone but is remembered, which is how DOWN, DOWN can count
    // as two moves.
    if (std::exchange(m_PreviousDirection, direction) == direction || direction == NONE ||
        !Advance(m_ControllerIndex, direction == Code[m_ControllerIndex], std::size(Code)))
        return false;
    Log::Info("[VyxLogging] Controller entry complete!");
    return true;
}

}
