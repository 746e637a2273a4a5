#include "minigames/missions/shared/game_messages.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::Vantrix::PulsingNumberInfo, Engine::Behaviour,
             Fields(numTextField, highlightImage), Methods(PlayPulse))
LUM_DESCRIBE(Dudu::Vantrix::MissionGameMessage, Engine::Behaviour,
             Fields(showTime, contentTransform, canvasGroup, isInteractionEnabled))

namespace Dudu::Vantrix {

namespace {

constexpr float PulseAlpha = 0.4f;
constexpr float PulseSeconds = 0.3f;
constexpr float Drop = 100;
constexpr float ExitFall = 200;

}

void PulsingNumberInfo::SetCurrentValue(int value) {
    numTextField->SetText(std::to_string(value));
}

void PulsingNumberInfo::PlayPulse() {
    highlightImage->SetEnabled(true);
    highlightImage->SetAlpha(PulseAlpha);
    auto fade = MakeMotion<AlphaGraphicMotion>({PulseSeconds}, 0.0f, highlightImage);
    fade->onComplete = {this, [this] { highlightImage->SetEnabled(false); }};
    GetComponentInParent<MotionManager>()->Add(fade);
}

void MissionGameMessage::OnCreate() {
    contentOriginPosition = contentTransform->GetLocalPosition();
}

void MissionGameMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    contentTransform->SetLocalPosition(contentOriginPosition + Vector3::Down * Drop);
    auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({0.2f, Quadratic::easeOut, startDelay}, 1.0f,
                                            canvasGroup),
         MakeMotion<PositionMotion>({0.2f}, contentOriginPosition, contentTransform, true)},
        GetObject());
    group->startDelay = startDelay;
    group->onComplete = {this, [this] { AnimateOut(hold); }};
    GetComponent<MotionManager>()->Add(group);
    if (playsSound) {
        if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
            player->PlayAudio("show");
    }
}

void MissionGameMessage::AnimateOut(float startDelay) {
    auto group = MakeGroup(
        {MakeMotion<AlphaCanvasGroupMotion>({exitFadeSeconds}, 0.0f, canvasGroup), ExitDrop()},
        GetObject());
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          isInteractionEnabled = false;
                          canvasGroup->SetTakesPointer(false);
                      }};
    group->onComplete = {this, &MissionGameMessage::OnExitComplete};
    GetComponent<MotionManager>()->Add(group);
}

MotionPtr MissionGameMessage::ExitDrop() const {
    return MakeMotion<PositionMotion>({0.3f, Quadratic::easeOut, exitDropDelay},
                                      contentOriginPosition + Vector3::Down * ExitFall,
                                      contentTransform, true);
}

void MissionGameMessage::OnExitComplete() {
    Destroy(GetObject());
}

void MissionGameMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

}
