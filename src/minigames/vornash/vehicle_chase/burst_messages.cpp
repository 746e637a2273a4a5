#include "minigames/vornash/vehicle_chase/burst_messages.h"

#include "engine/ui/canvas/canvas.h"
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

namespace Vornash::ZoboRacers {

void BurstMessage::PlayHide() {
    currentAnimator->SetTrigger("Hide");
}

namespace {

using namespace Dudu;

constexpr float RecPulseTime = 0.4f;
constexpr float RecDimAlpha = 0.8f;
constexpr float FrameStartScale = 1.4f;
constexpr float FrameInTime = 0.75f;
constexpr float FadeInDelay = 0.3f;
constexpr float FadeInTime = 0.5f;
constexpr float OutDelay = 1;
constexpr float FrameOutTime = 0.8f;
constexpr float FrameFadeOutDelay = 0.2f;
constexpr float FrameFadeOutTime = 0.3f;

}

void ZoboRacersActionVisionMessage::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    if (recMessageCanvasGroup)
        m_Motions->Add(
            MotionUtil::FadePulse(1, RecDimAlpha, RecPulseTime, -1, recMessageCanvasGroup), false);
}

void ZoboRacersActionVisionMessage::AnimateIn() {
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
    group->useUnscaledTime = true;
    m_Motions->Add(group);
}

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

}
