/*
 * Animates question and notice panels and turns keys and buttons into answers, and also fades in
 * and spins a waiting sign. An answer passes through `Answer`, which runs the action first and
 * then closes the panel if it still exists. The closing calls `onClose` and destroys the object.
 */
#include "minigames/framework/messages/prompt_messages.h"

#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::PromptMessage, Dudu::MenuPanel, Fields(labelTextField))
LUM_DESCRIBE(Dudu::AcceptMessage, Dudu::PromptMessage,
             Fields(cancelButtonTextField, acceptButtonTextField),
             Methods(OnEventOkPress, OnEventCancelPress))
LUM_DESCRIBE(Dudu::ConfirmMessage, Dudu::PromptMessage, Methods(OnEventClosePress))
LUM_DESCRIBE(Dudu::PollingMessage, Engine::Behaviour, Fields(turnSpeed, currentAngle, canvasGroup))
LUM_DESCRIBE(Dudu::LoadingMessage, Engine::Behaviour)

namespace Dudu {

void PromptMessage::AnimateIn(float startDelay) {
    const MotionPtr slide =
        SlidePanelIn(0.7f * GetScreenHeight(), {0.2f, Back::easeOut}, GentleOvershoot);
    // Tied to the slide, which takes 0.2 seconds, and not to the whole opening, whose background
    // fades for a full second.
    slide->onComplete = SoundAction("show");
    Play(startDelay, {FadeBackgroundIn(1), FadeIn(panelCanvasGroup, {0.3f}), slide});
    PlaySound("whooshIn");
}

void PromptMessage::AnimateOut(float startDelay) {
    DisableInput();
    const Animation closing =
        Play(startDelay, {SlidePanelOut(GetScreenHeight(), {0.2f, Back::easeIn}, GentleOvershoot),
                          FadeBackgroundOut(0.6f)});
    closing->onComplete = {this, [this, object = GetObject()] {
                               onClose();
                               Destroy(object);
                           }};
    PlaySound("whooshOut");
}

// Once input is disabled, further answers are dropped, so a second press during the closing has no
// effect.
void PromptMessage::Answer(const Action<>& answer) {
    if (!isInteractionEnabled)
        return;
    // The action may destroy this message. The reference is tested afterwards so that `AnimateOut`
    // isn't called on one that is gone.
    const Ref<PromptMessage> self = this;
    answer();
    if (self)
        AnimateOut();
}

void AcceptMessage::OnFrame() {
    // If both keys come in the same frame, cancelling wins.
    if (WasBackPressed())
        OnEventCancelPress();
    else if (WasConfirmPressed())
        OnEventOkPress();
}

void ConfirmMessage::OnFrame() {
    if (WasBackPressed() || WasConfirmPressed())
        OnEventClosePress();
}

void PollingMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    GetComponent<MotionManager>()->Add(MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = 0.3f, .startDelay = startDelay}, 1, canvasGroup));
}

void PollingMessage::StopAnimateIn() {
    // Clears the manager as a whole, not the fade alone.
    GetComponent<MotionManager>()->Clear();
}

void PollingMessage::OnFrame() {
    // Uses scaled time, so the sign stands still while game time is stopped. A `turnSpeed` of 90
    // adds 1.8 in a frame of 0.02 seconds.
    currentAngle += turnSpeed * Time::Delta();
    GetObject()->SetLocalEulerAngles({0, 0, currentAngle});
}

}
