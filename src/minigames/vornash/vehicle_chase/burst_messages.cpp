/*
 * Animates the messages that pop up during the race. Burst words leave the work to an animator,
 * while the camera frame and the landing message build groups of motions and hand them to a motion
 * manager on their own object, made ready in OnCreate. Pausing and resuming go through that same
 * manager. The motions give only end values, so each way in first sets the starting scale,
 * position or alpha, and each way out destroys the object when its group completes.
 */
#include "minigames/vornash/vehicle_chase/burst_messages.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Vornash::ZoboRacers::BurstMessage, Engine::Behaviour,
             Fields(playSpeed, currentAnimator), Methods(PlayHide, OnAnimEventHidePlayComplete))
LUM_DESCRIBE(Vornash::ZoboRacers::BonkMessage, Vornash::ZoboRacers::BurstMessage)
LUM_DESCRIBE(Vornash::ZoboRacers::WallSmashMessage, Vornash::ZoboRacers::BurstMessage)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersActionVisionMessage, Engine::Behaviour,
             Fields(frameCanvasGroup, contentCanvasGroup, recMessageCanvasGroup,
                    containerTransform),
             Methods(AnimateIn, AnimateOut))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersLandingResultMessage, Engine::Behaviour,
             Fields(comboMessageObject, contentTransform, comboValueTextField, canvasGroup,
                    isInteractionEnabled))

namespace Vornash::ZoboRacers {

// Only starts the animation. The object goes when OnAnimEventHidePlayComplete is called, so the
// hide animation has to raise that event or the word stays in the scene.
void BurstMessage::PlayHide() {
    currentAnimator->SetTrigger("Hide");
}

namespace {

using namespace Dudu;

constexpr float RecPulseTime = 0.4f;
constexpr float RecDimAlpha = 0.8f;
constexpr float FrameStartScale = 1.4f;
constexpr float FrameInTime = 0.75f;
// The fade ends 0.3 + 0.5 = 0.8 seconds in, just after the frame has settled at 0.75.
constexpr float FadeInDelay = 0.3f;
constexpr float FadeInTime = 0.5f;
constexpr float OutDelay = 1;
constexpr float FrameOutTime = 0.8f;
// The frame is gone at 0.2 + 0.3 = 0.5 seconds, while it is still growing towards its full 0.8.
constexpr float FrameFadeOutDelay = 0.2f;
constexpr float FrameFadeOutTime = 0.3f;
constexpr float LandingRise = 100;
constexpr float LandingInTime = 0.3f;
constexpr float LandingDrop = 50;
constexpr float LandingOutTime = 0.3f;
// With the fade time this makes 0.1 + 0.2 = 0.3 seconds, so the fade ends together with the drop.
constexpr float LandingFadeDelay = 0.1f;
constexpr float LandingFadeTime = 0.2f;

}

void ZoboRacersActionVisionMessage::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    // The "REC" group is optional; the other groups are used without a check and must be set.
    if (recMessageCanvasGroup)
        m_Motions->Add(
            MotionUtil::FadePulse(1, RecDimAlpha, RecPulseTime, -1, recMessageCanvasGroup), false);
}

void ZoboRacersActionVisionMessage::AnimateIn() {
    // Set at once, before the group is added, so that the frame does not show at full size and
    // alpha first.
    frameCanvasGroup->SetAlpha(0);
    contentCanvasGroup->SetAlpha(0);
    containerTransform->SetLocalScale({FrameStartScale, FrameStartScale, 1});
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({FrameInTime}, Vector3::One, containerTransform),
                   MakeMotion<AlphaCanvasGroupMotion>({FadeInTime, Quadratic::easeOut, FadeInDelay},
                                                      1.0f, frameCanvasGroup),
                   MakeMotion<AlphaCanvasGroupMotion>({FadeInTime, Quadratic::easeOut, FadeInDelay},
                                                      1.0f, contentCanvasGroup)},
                  MotionTarget(containerTransform));
    // On the scaled clock, at a quarter of normal speed, the 0.75 second entry would take 3
    // seconds.
    group->useUnscaledTime = true;
    m_Motions->Add(group);
}

// The object is destroyed about 1.8 seconds after the call: OutDelay of 1 second, then the longest
// motion of 0.8.
void ZoboRacersActionVisionMessage::AnimateOut() {
    const auto group = MakeGroup(
        {MakeMotion<ScaleMotion>({FrameOutTime}, Vector3{FrameStartScale, FrameStartScale, 1},
                                 containerTransform),
         MakeMotion<AlphaCanvasGroupMotion>(
             {FrameFadeOutTime, Quadratic::easeOut, FrameFadeOutDelay}, 0.0f, frameCanvasGroup),
         MakeMotion<AlphaCanvasGroupMotion>({FadeInTime, Quadratic::easeOut, FadeInDelay}, 1.0f,
                                            contentCanvasGroup)},
        MotionTarget(containerTransform));
    group->startDelay = OutDelay;
    group->useUnscaledTime = true;
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    m_Motions->Add(group);
}

void ZoboRacersActionVisionMessage::Pause() {
    m_Motions->Pause();
}

void ZoboRacersActionVisionMessage::Resume() {
    m_Motions->Resume();
}

void ZoboRacersLandingResultMessage::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    // Taken before anything moves the content. Both animations measure from this point rather than
    // from the current position, so an interrupted or repeated one does not shift the resting
    // place.
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
}

void ZoboRacersLandingResultMessage::SetComboMessageVisible(bool value) {
    if (comboMessageObject)
        comboMessageObject->SetActive(value);
}

void ZoboRacersLandingResultMessage::SetComboValue(int value) {
    if (comboValueTextField)
        comboValueTextField->SetText(std::to_string(value));
}

// The content is lowered and made clear right away, not after startDelay, so nothing shows during
// the wait. With the origin at y 40 it starts at -60 and rises to 40, going slightly past it on
// the way because of Back::easeOut.
void ZoboRacersLandingResultMessage::AnimateIn(float startDelay, Action<> onComplete) {
    contentTransform->SetAnchoredPosition(m_ContentOrigin - Vector2(0, LandingRise));
    canvasGroup->SetAlpha(0);
    const auto group =
        MakeGroup({MakeMotion<AnchoredPositionMotion>({LandingInTime, Back::easeOut},
                                                      m_ContentOrigin, contentTransform),
                   MakeMotion<AlphaCanvasGroupMotion>({LandingInTime}, 1.0f, canvasGroup)},
                  MotionTarget(contentTransform));
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    m_Motions->Add(group);
}

// Sinks half as far as it rose: from y 40 to -10.
void ZoboRacersLandingResultMessage::AnimateOut(float startDelay, Action<> onComplete) {
    const auto group = MakeGroup(
        {MakeMotion<AnchoredPositionMotion>(
             {LandingOutTime}, m_ContentOrigin - Vector2(0, LandingDrop), contentTransform),
         MakeMotion<AlphaCanvasGroupMotion>({LandingFadeTime, Linear::easeNone, LandingFadeDelay},
                                            0.0f, canvasGroup)},
        MotionTarget(contentTransform));
    group->startDelay = startDelay;
    // Taps are shut off when the motion starts, not when this is called, so during startDelay a
    // tap can still send the message off at once.
    group->onStart = {this, [this] {
                          isInteractionEnabled = false;
                          canvasGroup->SetInteractable(false);
                      }};
    // onComplete is captured by value, since the group ends long after this call has returned.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    m_Motions->Add(group);
}

void ZoboRacersLandingResultMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    // Cleared here as well as in onStart, so that a second tap cannot add another group before the
    // first has begun. Leaving by a tap passes no onComplete, so nobody is told of it through that
    // callback.
    isInteractionEnabled = false;
    AnimateOut(0);
}

void ZoboRacersLandingResultMessage::Pause() {
    m_Motions->Pause();
}

void ZoboRacersLandingResultMessage::Resume() {
    m_Motions->Resume();
}

}
