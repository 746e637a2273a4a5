/*
 * Animates a tutorial finger that presses in place, and one that drags between two points. The
 * arrow steps its own motion every frame and moves only arrowTransform. The drag instruction runs
 * a repeating cycle in a MotionManager, which moves the arrow's whole object and starts and stops
 * its presses at the right moments.
 */
#include "minigames/framework/tutorial/tutorial_arrows.h"

#include "engine/render/particles.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::TutorialArrow, Engine::Behaviour,
             Fields(arrowTransform, isPaused, autoPlay, labelTextField),
             Methods(Pause, Resume, Stop))
LUM_DESCRIBE(Dudu::TutorialConnectPointsInstruction, Engine::Behaviour,
             Fields(arrow, pulseEffectStartObject, pulseEffectEndObject), Methods(Play, Stop))

namespace Dudu {

namespace {

constexpr float LiftHeight = 0.2f;
constexpr float StrokeTime = 0.2f;
constexpr float DragTime = 0.5f;
constexpr float RestTime = 1;

}

void TutorialArrow::OnCreate() {
    GetOrigin();
    // A parent may have played the arrow already, and its motion must not be replaced.
    if (autoPlay && !animateMotion)
        Play();
}

void TutorialArrow::OnEnable() {
    if (animateMotion)
        animateMotion->Reset();
}

void TutorialArrow::OnFrame() {
    if (animateMotion && !isPaused)
        animateMotion->Update();
}

Vector3 TutorialArrow::GetOrigin() {
    if (!m_Origin)
        m_Origin = arrowTransform->GetLocalPosition();
    return *m_Origin;
}

void TutorialArrow::Play(int repeatTotal, float startDelay, float pressTime, float waitTime,
                         bool pressUp) {
    isPaused = false;
    const Vector3 origin = GetOrigin();
    // Raised from where the arrow is now, while the stroke ends at the origin; the two match after
    // Stop. With the defaults one round takes 0.2 down, 0.2 held, 0.2 up and 0.1 waiting, 0.7
    // seconds in all.
    const Vector3 raised = arrowTransform->GetLocalPosition() + Vector3::Up * LiftHeight;
    arrowTransform->SetLocalPosition(raised);
    animateMotion = MakeSequence({MakeMotion<PositionMotion>(
        {.duration = StrokeTime, .startDelay = startDelay, .endDelay = pressTime}, origin,
        arrowTransform, true)});
    animateMotion->repeatTotal = repeatTotal;
    if (pressUp)
        animateMotion->Add(MakeMotion<PositionMotion>(
            {.duration = StrokeTime, .endDelay = waitTime}, raised, arrowTransform, true));
}

void TutorialArrow::Stop() {
    if (!animateMotion)
        return;
    arrowTransform->SetLocalPosition(GetOrigin());
    animateMotion->Reset();
    // Keeps OnFrame from running the motion again until Resume or Play.
    isPaused = true;
}

void TutorialArrow::SetLabelVisible(bool value) {
    if (labelTextField)
        labelTextField->GetObject()->SetActive(value);
}

void TutorialArrow::SetLabelText(std::string text) {
    if (labelTextField)
        labelTextField->SetText(std::move(text));
}

void TutorialConnectPointsInstruction::OnCreate() {
    for (const Ref<SceneObject>& marker : {pulseEffectStartObject, pulseEffectEndObject}) {
        if (const Ref<Particles> particles = marker->GetComponentInChildren<Particles>())
            particles->Play();
    }
    SetPositions(pulseEffectStartObject->GetPosition(), pulseEffectEndObject->GetPosition());
    Play();
}

void TutorialConnectPointsInstruction::SetPositions(Vector3 startPosition, Vector3 endPosition) {
    // Kept in this object's space and later set as the arrow's local position, so the arrow should
    // be a direct child of this object.
    m_StartLocalPosition = GetObject()->InverseTransformPoint(startPosition);
    m_EndLocalPosition = GetObject()->InverseTransformPoint(endPosition);
    pulseEffectStartObject->SetPosition(startPosition);
    pulseEffectEndObject->SetPosition(endPosition);
    arrow->GetObject()->SetPosition(startPosition);
}

void TutorialConnectPointsInstruction::Play() {
    const Ref<SceneObject> finger = arrow->GetObject();
    const Action<> stopPressing = {arrow, &TutorialArrow::Stop};
    finger->SetLocalPosition(m_StartLocalPosition);
    arrow->Play();

    const MotionPtr press = MakeDelay(RestTime);
    // Delay, stroke and hold add up to 0.7 seconds, within the 1 second rest, so the finger is
    // down before the drag begins. Without pressUp the wait of 0.1 is not used.
    press->onStart = {this, [this] { arrow->Play(1, 0.2f, 0.3f, 0.1f, false); }};
    const MotionPtr drag = MakeMotion<PositionMotion>({DragTime}, m_EndLocalPosition, finger, true);
    // Stopping sets the finger down at its origin and freezes it there, so it stays pressed while
    // it is dragged.
    drag->onStart = stopPressing;
    const MotionPtr cycle =
        MakeSequence({press, drag, MakeDelay(RestTime, stopPressing)}, GetObject());
    cycle->repeatTotal = -1;
    cycle->onRepeat = {this, [this] {
                           arrow->GetObject()->SetLocalPosition(m_StartLocalPosition);
                           arrow->Stop();
                       }};
    GetComponent<MotionManager>()->Add(cycle);
}

void TutorialConnectPointsInstruction::Stop() {
    // Finds the cycle by the object that Play gave to MakeSequence. The arrow's own motion is not
    // in the manager and is left as it is.
    GetComponent<MotionManager>()->Remove(GetObject());
}

}
