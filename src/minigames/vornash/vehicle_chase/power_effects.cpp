/*
 * Moves the label, the flash and the glow around the power bar. The label and the flash each own a
 * SpringScale: Bounce kicks it, OnFrame steps it and writes the result to the object's scale. The
 * label's pulse works on a container instead, so the spring and the pulse can run together without
 * overwriting each other. The glow has no spring and follows two sine phases that start over
 * whenever it is shown or hidden.
 */
#include "minigames/vornash/vehicle_chase/power_effects.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::SpringScale, Fields(scaleOffsetMin, scaleOffsetMax, spring,
                                                             friction, scaleFactor, originScale))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowLabel, Engine::Behaviour,
             Fields(springScale, containerTransform, highlightImage),
             Methods(Bounce, PlayPulse, StopPulse))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowBarHighlight, Engine::Behaviour,
             Fields(canvasGroup, fadeSpeed, startAlpha, endAlpha, alphaStartDelay, springScale),
             Methods(Bounce))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowActiveHighlight, Engine::Behaviour,
             Fields(scaleSpeed, alphaSpeed, minScale, maxScale, scaleFactors, minAlpha, maxAlpha,
                    canvasGroup))

namespace Vornash::ZoboRacers {

using namespace Dudu;

namespace {

constexpr float GlowAlpha = 0.2f;
constexpr float PulseStartScale = 1.2f;
constexpr float PulseScale = 0.2f;
constexpr float PulseTime = 0.2f;
constexpr float GlowPulse = 0.8f;
constexpr float PulseTurnMin = 3;
constexpr float PulseTurnMax = 8;
constexpr float SettleTime = 0.2f;
constexpr float FadeDelayMin = 0.05f;
constexpr float FadeDelayMax = 0.1f;

void Apply(SceneObject& object, Vector2 scale) {
    object.SetLocalScale({scale.x, scale.y, 1});
}

}

void SpringScale::Kick() {
    scaleVelocity = {};
    // One random offset serves both axes, so with the default factor the scale jumps to between
    // 1.1 and 1.3 evenly. It replaces the current scale, and the velocity is cleared, so quick
    // pickups in a row don't add up.
    currentScale = scaleFactor * Random::Range(scaleOffsetMin, scaleOffsetMax) + Vector2(1, 1);
}

void SpringScale::Step() {
    delta = originScale - currentScale;
    // From 1.2 with a rest of 1, the velocity becomes -0.2 * 0.6 * 0.9 = -0.108 and the scale
    // 1.092; the next step lands near 0.945, past the rest, and so it swings until friction has
    // used up the motion.
    scaleVelocity = (scaleVelocity + delta * spring) * friction;
    currentScale += scaleVelocity;
}

void SpringScale::Settle() {
    scaleVelocity = {};
    delta = {};
    currentScale = originScale;
}

void ZoboRacersZoboPowLabel::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
}

void ZoboRacersZoboPowLabel::OnFrame() {
    springScale.Step();
    Apply(*GetObject(), springScale.currentScale);
}

void ZoboRacersZoboPowLabel::PlayPulse() {
    highlightImage->GetObject()->SetActive(true);
    highlightImage->SetColor(Color::White.WithAlpha(GlowAlpha));
    containerTransform->SetLocalScale({PulseStartScale, PulseStartScale, 1});
    const auto scale = MotionUtil::ScalePulse(PulseScale, PulseTime, -1, containerTransform);
    // Each repeat tilts the container by a new random angle to either side.
    scale->onRepeat = {this, &ZoboRacersZoboPowLabel::Turn};
    const auto glow = MotionUtil::FadePulse(GlowPulse, PulseTime, -1, highlightImage);
    m_Motions->Add(MakeGroup({scale, glow}, MotionTarget(Ref<ZoboRacersZoboPowLabel>(this))));
}

void ZoboRacersZoboPowLabel::Turn() {
    const float angle = Random::Range(PulseTurnMin, PulseTurnMax);
    containerTransform->SetLocalRotation(
        Quaternion::Euler(0, 0, Random::Value() < 0.5f ? -angle : angle));
}

// Eases scale, glow and tilt back to rest in 0.2 s instead of cutting them off. The image is
// switched off on completion, when its alpha has reached 0; PlayPulse switches it on again.
void ZoboRacersZoboPowLabel::StopPulse() {
    const auto settle = MakeGroup(
        {MakeMotion<ScaleMotion>({SettleTime}, Vector3::One, containerTransform),
         MakeMotion<AlphaGraphicMotion>({SettleTime}, 0.0f, highlightImage),
         MakeMotion<RotationMotion>({SettleTime}, Quaternion::Identity, containerTransform, true)},
        MotionTarget(Ref<ZoboRacersZoboPowLabel>(this)));
    settle->onComplete = {this, [this] { highlightImage->GetObject()->SetActive(false); }};
    m_Motions->Add(settle);
}

void ZoboRacersZoboPowLabel::ResetToStart() {
    highlightImage->GetObject()->SetActive(false);
    springScale.Settle();
    Apply(*GetObject(), springScale.currentScale);
    m_Motions->Clear();
}

void ZoboRacersZoboPowLabel::Pause() {
    // Disabling stops the spring, which runs in OnFrame; the pulse belongs to the motion manager
    // and has to be paused separately.
    SetEnabled(false);
    m_Motions->Pause();
}

void ZoboRacersZoboPowLabel::Resume() {
    SetEnabled(true);
    m_Motions->Resume();
}

void ZoboRacersZoboPowBarHighlight::Bounce() {
    springScale.Kick();
    canvasGroup->SetAlpha(startAlpha);
    alphaStartDelay = Random::Range(FadeDelayMin, FadeDelayMax);
    // A new pickup starts the hold again, so the flash stays at full strength for another 0.05 to
    // 0.1 s before it fades.
    alphaPassedTime = 0;
}

void ZoboRacersZoboPowBarHighlight::OnFrame() {
    springScale.Step();
    Apply(*GetObject(), springScale.currentScale);
    alphaPassedTime += Time::Delta();
    // At 60 frames a second a third of the remaining alpha goes in a frame: 0.8, 0.53, 0.36.
    if (alphaPassedTime >= alphaStartDelay)
        canvasGroup->SetAlpha(
            Math::Lerp(canvasGroup->GetAlpha(), endAlpha, Time::Delta() * fadeSpeed));
}

void ZoboRacersZoboPowBarHighlight::ResetToStart() {
    springScale.Settle();
    Apply(*GetObject(), springScale.currentScale);
    canvasGroup->SetAlpha(0);
}

void ZoboRacersZoboPowActiveHighlight::SetVisible(bool value) {
    // A phase of 0 means the smallest scale and the lowest alpha, so the glow starts each showing
    // from there.
    scalePosition = 0;
    alphaPosition = 0;
    GetObject()->SetActive(value);
}

void ZoboRacersZoboPowActiveHighlight::ResetToStart() {
    SetVisible(false);
}

void ZoboRacersZoboPowActiveHighlight::OnFrame() {
    scalePosition += scaleSpeed * Time::Delta();
    alphaPosition += alphaSpeed * Time::Delta();
    if (canvasGroup)
        canvasGroup->SetAlpha(minAlpha + std::abs(std::sin(alphaPosition)) * (maxAlpha - minAlpha));
    // The absolute sine stays between 0 and 1 and repeats every half turn, about 6.3 s at a speed
    // of 0.5. With the default factors the width runs from 0.84 to 1.32 and the height from 0.7 to
    // 1.1.
    const float scale = minScale + std::abs(std::sin(scalePosition)) * (maxScale - minScale);
    Apply(*GetObject(), scaleFactors * scale);
}

}
