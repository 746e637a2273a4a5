/*
 * Gates pointer events by one interaction flag and turns accepted clicks into `onClicked`, with a
 * sound or a flipped state added by the kind of button. Presses and entries reach the base widget
 * only while the flag is set, and clicks have to pass `MayClick`. The state setters change the
 * view without raising `onClicked`.
 */
#include "minigames/framework/menus/buttons.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::ClickableWidget, Engine::Widget, Fields(onClicked, isInteractionEnabled),
             Methods(SetInteractionEnabled, SetVisible))
LUM_DESCRIBE(Dudu::DefaultButton, Dudu::ClickableWidget, Methods(SetAlpha))
LUM_DESCRIBE(Dudu::MenuButton, Dudu::DefaultButton, Fields(disabledCanvasGroup, disabledAlpha))
LUM_DESCRIBE(Dudu::LabelButton, Dudu::DefaultButton, Fields(labelTextField))
LUM_DESCRIBE(Dudu::ToggleButton, Dudu::ClickableWidget, Fields(isToggled), Methods(SetIsToggled))
LUM_DESCRIBE(Dudu::SoundOptionButton, Dudu::ToggleButton, Fields(onIconObject, offIconObject))
LUM_DESCRIBE(Dudu::GlowingButton, Dudu::DefaultButton,
             Fields(selectionImage, isSelected, startPulseAlpha, pulseAlphaOffset))

namespace Dudu {

namespace {

constexpr float DisabledButtonAlpha = 0.6f;
constexpr float GlowPulseTime = 0.6f;
constexpr float GlowFadeTime = 0.2f;

}

void ActivateFirst(const std::vector<Ref<SceneObject>>& objects, int count) {
    // With three objects, a count of 2 activates indices 0 and 1; 0 or less deactivates all, and
    // more than 3 activates all.
    for (int index = 0; index < std::ssize(objects); ++index)
        objects[index]->SetActive(index < count);
}

void ClickableWidget::OnPointerDown(const PointerEvent& pointer) {
    if (isInteractionEnabled)
        Widget::OnPointerDown(pointer);
}

void ClickableWidget::OnPointerEnter(const PointerEvent& pointer) {
    if (isInteractionEnabled)
        Widget::OnPointerEnter(pointer);
}

void DefaultButton::SetAlpha(float value) {
    GetOrAddComponent<CanvasGroup>()->SetAlpha(value);
}

void DefaultButton::OnPointerClick(const PointerEvent& pointer) {
    if (!MayClick(pointer))
        return;
    // Looked up before the handlers run, since a handler may change or remove this button's
    // object.
    const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>();
    onClicked();
    if (audio)
        audio->PlayAudio("click");
}

void MenuButton::Show(bool isEnabled) {
    // By default a disabled button has `disabledCanvasGroup` at 0.8 and itself at 0.6; an enabled
    // one has 0 and 1.
    disabledCanvasGroup->SetAlpha(isEnabled ? 0 : disabledAlpha);
    SetAlpha(isEnabled ? 1 : DisabledButtonAlpha);
    SetInteractionEnabled(isEnabled);
}

void LabelButton::SetLabelText(std::string text) {
    labelTextField->SetText(std::move(text));
}

void ToggleButton::SetIsToggled(bool value) {
    isToggled = value;
    ToggleInvalidate();
}

void ToggleButton::OnPointerClick(const PointerEvent& pointer) {
    if (!MayClick(pointer))
        return;
    SetIsToggled(!isToggled);
    onClicked();
}

void SoundOptionButton::ToggleInvalidate() {
    onIconObject->SetActive(isToggled);
    offIconObject->SetActive(!isToggled);
}

void GlowingButton::SetSelected(bool value) {
    // Repeating the same value leaves the running pulse or fade alone.
    if (std::exchange(isSelected, value) == value)
        return;
    MotionPtr motion;
    if (value) {
        selectionImage->SetEnabled(true);
        selectionImage->SetAlpha(startPulseAlpha);
        motion = MotionUtil::FadePulse(pulseAlphaOffset, GlowPulseTime, -1, selectionImage);
    } else {
        motion = MakeMotion<AlphaGraphicMotion>({GlowFadeTime}, 0, selectionImage);
        // The image goes off only when the fade is through. The lambda holds the image itself and
        // needs nothing of the button.
        motion->onComplete = {selectionImage, [glow = selectionImage] { glow->SetEnabled(false); }};
    }
    // Replaces what the manager is running, so that a pulse and a fade do not both drive the same
    // alpha.
    GetComponent<MotionManager>()->Add(motion, true, false);
}

}
