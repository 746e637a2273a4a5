#pragma once

#include "engine/ui/widgets/widget.h"

namespace Engine {

/// The base of the controls that feed `OnScreenInput` while a finger holds them down.
class OnScreenControl : public Widget {
protected:
    OnScreenControl() { ReactLikeButton(); }

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    virtual void Feed(bool held) = 0;

    LUM_TYPE(OnScreenControl)
};

/// Feeds its value into an on-screen axis while it is held: a left arrow on a phone's screen gives
/// "Horizontal" -1, as the left-arrow key gives the keyboard's axis.
class OnScreenAxisButton : public OnScreenControl {
public:
    const std::string& GetAxis() const { return m_Axis; }
    float GetValue() const { return m_Value; }

private:
    void Feed(bool held) override;

    std::string m_Axis = "Horizontal";
    float m_Value = 1;

    LUM_TYPE(OnScreenAxisButton)
};

/// Holds an on-screen button of its name, such as "Jump", while it is held.
class OnScreenButton : public OnScreenControl {
public:
    const std::string& GetButton() const { return m_Button; }

private:
    void Feed(bool held) override;

    std::string m_Button = "Jump";

    LUM_TYPE(OnScreenButton)
};

}
