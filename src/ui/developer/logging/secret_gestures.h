#pragma once

#include "engine/engine.h"

namespace Ui {

/// The hidden inputs that unlock the bug reporter and start a report. Ask one of the two in each
/// frame.
class SecretGestures {
public:
    /// Shift and the code word, five touches of five fingers, or the stick code.
    bool HasEnteredUnlockCode() {
        return CheckKeyboardCode() || CheckTouchCode() || CheckControllerCode();
    }
    /// Shift, Control and Z, one touch of five fingers, or the stick code.
    bool HasAskedForReport();

private:
    enum class JoystickDirection { UP, DOWN, LEFT, RIGHT, NONE };

    static JoystickDirection ReadStick();
    bool CheckKeyboardCode();
    bool CheckTouchCode();
    bool CheckControllerCode();
    bool HasNewFiveFingerTouch();

    size_t m_KeyboardIndex = 0;
    size_t m_ControllerIndex = 0;
    JoystickDirection m_PreviousDirection = JoystickDirection::NONE;
    bool m_WasDoing5FingerTouch = false;
    int m_Num5FingerTouches = 0;
    double m_Last5FingerTouchTime = 0;
};

}
