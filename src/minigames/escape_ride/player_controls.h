#pragma once

#include "minigames/escape_ride/game_data.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu::Gorvane::EscapeQuelmont {

/// The four held buttons of a touch screen: spin left and right, throttle and brake. They move
/// nothing themselves: the rider reads them with the keys every physics step.
class EscapeQuelmontPlayerControls : public Behaviour {
public:
    Ref<PressButton> spinLeftButton;
    Ref<PressButton> spinRightButton;
    Ref<PressButton> accelerateButton;
    Ref<PressButton> brakeButton;
    Ref<CanvasGroup> canvasGroup;

    void SetAvailable(bool value);
    /// Their alpha: hidden buttons stay held.
    void SetVisible(bool value);
    void ResetToStart();
    /// Each button's caption, for five seconds.
    void ShowInfoLabels();
    void ReleasePressed();
    bool IsPressed(const Ref<PressButton>& button) const { return button && button->isPressed; }

private:
    std::vector<Ref<PressButton>> Buttons() const;
    void HideInfoLabels();

    LUM_TYPE(EscapeQuelmontPlayerControls)
};

/// Where a tap leaves a mark, and tells whoever listens.
class EscapeQuelmontPlayerPressInteractionArea : public Behaviour, public PressHandler {
public:
    Event<> onPressed;
    Ref<Template> PressMarkTemplate;
    Vector3 lastPressWorldPosition;
    Vector3 lastPressScreenPosition;
    bool isInteractionEnabled = false;

    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    /// Clears the marks still showing.
    void ResetToStart();

private:
    void OnPointerDown(const PointerEvent& pointer) override;

    LUM_TYPE(EscapeQuelmontPlayerPressInteractionArea)
};

/// The short mark of a tap, which goes when its animation ends.
class EscapeQuelmontPlayerPressMark : public Behaviour, public IPauseable {
public:
    void Pause() override;
    void Resume() override;
    void OnAnimEventPlayCompleted();

    LUM_TYPE(EscapeQuelmontPlayerPressMark)
};

}
