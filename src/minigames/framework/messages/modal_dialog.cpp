/*
 * Fades a panel in by a routine, stops game time once it is fully shown, and restores time on
 * closing. The `closed` flag links the two halves: hiding sets it, and a waiting `ShowRoutine`
 * polls it before it goes on. Derived classes add their content and effects through `OnShowing`,
 * `OnFade` and `OnHidden`.
 */
#include "minigames/framework/messages/modal_dialog.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Dudu::ModalDialog, Engine::Behaviour, Fields(canvasGroup), Watched(closed),
             Methods(ClosePanel))

namespace Dudu {

void ModalDialog::OnCreate() {
    // Hidden from the start, without the closing's consequences: nothing has been shown yet.
    DeactivateButtons();
    SetHidden();
}

void ModalDialog::OnDisable() {
    co.Stop();
    m_IsFading = false;
}

void ModalDialog::StartShowing() {
    // Stops the earlier routine first, so a showing that still waits is replaced and not queued.
    co.Stop();
    co = StartRoutine(ShowRoutine());
}

Routine ModalDialog::ShowRoutine() {
    OnShowing();
    co_await WaitUntil([this] { return closed; });
    // Input is turned on after the wait, because the closing of the earlier panel turns it off.
    canvasGroup->SetInteractable(true);
    canvasGroup->SetTakesPointer(true);
    GetObject()->SetAsLastSibling();
    // Unscaled, so that a panel that opens while time stands still still shows.
    m_IsFading = true;
    // At 60 frames a second each step adds 3/60 = 0.05, so the fade takes about 20 frames. The
    // last step can pass 1, hence the clamp for `OnFade`.
    for (float t = 0; t < 1;) {
        t += Time::UnscaledDelta() * FadeSpeed;
        canvasGroup->SetAlpha(t);
        OnFade(Math::Clamp01(t));
        co_await EndOfFrame();
    }
    m_IsFading = false;
    // Set only after the fade, so `IsClosed` still answers true while the panel fades in.
    closed = false;
    Time::SetScale(StoppedTime);
}

void ModalDialog::SetButton(Ref<Button> button, const Action<>& action, bool skipsNone) {
    if (!button)
        return;
    button->OnClick.RemoveAll();
    if (action || !skipsNone)
        button->OnClick.Add(action);
    button->OnClick.Add(this, [this] { ClosePanel(); });
    button->GetObject()->SetActive(true);
}

void ModalDialog::SetButtons(const std::vector<int>& indices, const std::vector<Action<>>& actions,
                             bool skipsNone) {
    // The shorter list sets the number of bindings, and a bad index is logged without holding up
    // the rest.
    for (size_t i = 0; i < indices.size() && i < actions.size(); ++i) {
        const int index = indices[i];
        if (index < 0 || index >= std::ssize(buttons)) {
            Log::Error("[{}] There is no button {}", GetObject()->GetName(), index);
            continue;
        }
        SetButton(buttons[index], actions[i], skipsNone);
    }
}

void ModalDialog::DeactivateButtons() {
    for (const Ref<Button>& button : buttons) {
        if (button)
            button->GetObject()->SetActive(false);
    }
}

void ModalDialog::ClosePanel() {
    DeactivateButtons();
    Hide();
}

void ModalDialog::Hide() {
    // A panel closed while it fades in stays closed; a showing that waits for this one goes on.
    if (std::exchange(m_IsFading, false))
        co.Stop();
    SetHidden();
    OnHidden();
    Time::SetScale(1);
}

void ModalDialog::SetHidden() {
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    closed = true;
}

}
