#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class CanvasGroup;
}

namespace Dudu {

/// A panel over the play area that fades in and then stops game time; closing it hides it at once
/// and lets time run again. A second showing waits until the first has been closed, and each of
/// its buttons runs its action and then closes the panel.
class ModalDialog : public Behaviour {
public:
    /// Fade-ins a second.
    static constexpr float FadeSpeed = 3;

    virtual void ClosePanel();
    bool IsClosed() const { return closed; }

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Restarts the show routine: the content is in place at once, the fade waits.
    void StartShowing();
    /// The button's listeners give way to `action` (skipped when empty and `skipsNone`), and then
    /// to closing; the button is made active.
    void SetButton(Ref<Button> button, const Action<>& action, bool skipsNone = true);
    /// Binds each index of `buttons` to the action beside it.
    void SetButtons(const std::vector<int>& indices, const std::vector<Action<>>& actions,
                    bool skipsNone = true);
    void DeactivateButtons();
    /// Opacity 0, no input; then `OnHidden` and time at its normal pace.
    void Hide();
    /// The time scale that an open panel leaves.
    static constexpr float StoppedTime = 0;

    /// At the start of each showing, before the wait for an earlier one.
    virtual void OnShowing() {}
    /// Each step of the fade, with its opacity.
    virtual void OnFade(float alpha) {}
    virtual void OnHidden() {}

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Button>> buttons;
    RoutineHandle co;
    bool closed = true;

private:
    void SetHidden();
    Routine ShowRoutine();

    bool m_IsFading = false;

    LUM_TYPE(ModalDialog)
};

}
