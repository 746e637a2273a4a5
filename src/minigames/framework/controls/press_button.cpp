/*
 * Shows a press by colour and scale and passes it on through `onPressDown` and `onPressUp`, as
 * long as interaction is enabled. Both pointer handlers and both resets go through `ShowPressed`,
 * which keeps the flag and the look together. Label, pulse, icon, background and canvas group are
 * optional, and a step whose part is missing is skipped.
 */
#include "minigames/framework/controls/press_button.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/messages/hints.h"

LUM_DESCRIBE(Dudu::PressButton, Engine::Behaviour,
             Fields(onPressDown, onPressUp, isInteractionEnabled, defaultColor, pressedColor,
                    pressScale, defaultScale, infoLabel, highlightPulse, iconTransform,
                    backgroundGraphic, canvasGroup),
             Watched(isPressed),
             Methods(ReleasePressed, ResetToStart, SetInteractionEnabled, Pause, Resume))

namespace Dudu {

void PressButton::OnPointerDown(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    // The look and `isPressed` change first, so listeners find the button already pressed.
    ShowPressed(true);
    onPressDown();
}

void PressButton::OnPointerUp(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    ShowPressed(false);
    onPressUp();
}

void PressButton::ShowPressed(bool pressed) {
    isPressed = pressed;
    if (backgroundGraphic) {
        const Color color = pressed ? pressedColor : defaultColor;
        // Only the hue is swapped; the graphic keeps the alpha it has now, so a press does not
        // undo a fade.
        backgroundGraphic->SetColor(color.WithAlpha(backgroundGraphic->GetColor().a));
    }
    const float scale = pressed ? pressScale : defaultScale;
    GetObject()->SetLocalScale({scale, scale, 1});
}

// Puts the look back without firing `onPressUp`. `OnPointerUp` does nothing while interaction is
// off, so a button switched off in mid-press needs this or `ResetToStart`.
void PressButton::ReleasePressed() {
    ShowPressed(false);
}

void PressButton::ResetToStart() {
    ShowPressed(false);
    isInteractionEnabled = true;
    if (infoLabel)
        infoLabel->ResetToStart();
    StopHighlightPulse();
    if (iconTransform)
        iconTransform->GetObject()->SetLocalScale(Vector3::One);
    // Every listener is dropped, so whoever uses the button after a reset has to add its own
    // again.
    onPressDown.RemoveAll();
    onPressUp.RemoveAll();
}

// Changes the alpha alone: the object stays active and `isInteractionEnabled` is untouched.
void PressButton::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void PressButton::AnimateInInfoLabel(float startDelay) {
    if (infoLabel)
        infoLabel->AnimateIn(startDelay);
}

void PressButton::AnimateOutInfoLabel(float startDelay) {
    if (infoLabel)
        infoLabel->AnimateOut(startDelay);
}

void PressButton::Pause() {
    PauseBeneath(true);
}

void PressButton::Resume() {
    PauseBeneath(false);
}

void PressButton::PauseBeneath(bool isPaused) {
    for (const Ref<IPauseable>& pauseable :
         GetObject()->GetComponentsInChildren<IPauseable>(Search::Active)) {
        // The button is an `IPauseable` itself; calling its own `Pause` or `Resume` from here
        // would come straight back and never end.
        if (pauseable.Get() == this)
            continue;
        if (isPaused)
            pauseable->Pause();
        else
            pauseable->Resume();
    }
}

void PressButton::PlayHighlightPulse() {
    if (highlightPulse)
        highlightPulse->SetEnabled(true);
}

void PressButton::StopHighlightPulse() {
    if (!highlightPulse)
        return;
    highlightPulse->ResetToStart();
    highlightPulse->SetEnabled(false);
}

}
