/*
 * Runs the start button's motion: a swirl turned a little each frame, and a label that spins in
 * after a delay and later shrinks away while the breathing dies down. The label's motions share
 * the manager that OnCreate fetches, so both label methods need OnCreate to have run.
 */
#include "minigames/vornash/base/title_buttons.h"

#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Vornash::VornashDefaultButton, Dudu::BreathingButton)
LUM_DESCRIBE(Vornash::VornashStartButton, Vornash::VornashDefaultButton,
             Fields(spinSpeed, startLabelObject, swirlTransform),
             Methods(AnimateInStartLabel, AnimateOutStartLabel))

namespace Vornash {

using namespace Dudu;

namespace {

constexpr float LabelTurn = 720;
constexpr float LabelInTime = 0.6f;
constexpr float PulseOutTime = 0.3f;
constexpr float LabelOutTime = 0.4f;
constexpr float LabelOutScale = 0.1f;
constexpr float LabelOutOvershoot = 3;

}

void VornashStartButton::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
}

void VornashStartButton::OnFrame() {
    UpdatePulse();
    // Scaling by the frame time keeps the speed even at any frame rate: 5 degrees a second is
    // about 0.08 degrees a frame at 60 frames a second.
    if (swirlTransform)
        swirlTransform->SetLocalRotation(swirlTransform->GetLocalRotation() *
                                         Quaternion::Euler(0, 0, spinSpeed * Time::Delta()));
}

void VornashStartButton::AnimateInStartLabel(float startDelay) {
    const Ref<SceneObject> label = startLabelObject;
    label->SetActive(false);
    label->SetLocalRotation(Quaternion::Euler(0, 0, LabelTurn));
    // From 720 degrees to 0 is two full turns that end upright. The label stays inactive until the
    // delay is over, so it is not seen waiting.
    auto spin = MakeMotion<NumberMotion>({LabelInTime, Back::easeOut, startDelay}, LabelTurn, 0.0f);
    spin->targetObject = MotionTarget(label);
    spin->onStart = {label, [label] { label->SetActive(true); }};
    spin->onApply.Add(
        label, [label](float angle) { label->SetLocalRotation(Quaternion::Euler(0, 0, angle)); });
    m_Motions->Add(spin);
}

void VornashStartButton::AnimateOutStartLabel() {
    const Ref<SceneObject> label = startLabelObject;
    auto fade = MakeMotion<NumberMotion>({PulseOutTime, Quadratic::easeOut}, 1.0f, 0.0f);
    fade->targetObject = MotionTarget(Ref<VornashStartButton>(this));
    // Fades the breathing to nothing instead of stopping it, which would make the button jump in
    // size.
    fade->onApply.Add(this, [this](float strength) { scaleFactor = strength; });
    auto shrink = MakeMotion<ScaleMotion>({LabelOutTime, Back::easeIn},
                                          Vector3{LabelOutScale, LabelOutScale, 1}, label);
    // With the usual back formula, an overshoot of 3 swells the label by a quarter of its change
    // first: from 1 to about 1.2, then down to 0.1.
    shrink->SetEaseParams(LabelOutOvershoot, 0);
    shrink->onComplete = {label, [label] { label->SetActive(false); }};
    m_Motions->Add(fade);
    m_Motions->Add(shrink);
}

void VornashStartButton::Pause() {
    BreathingButton::Pause();
    m_Motions->Pause();
}

void VornashStartButton::Resume() {
    BreathingButton::Resume();
    m_Motions->Resume();
}

}
