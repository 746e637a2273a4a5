#include "minigames/dragon/hidden_objects/hud.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"

LUM_DESCRIBE(Camouflage::CamouflageHintButton, Dudu::DefaultButton,
             Fields(maskCircle, waitDurationTime), Watched(passedTime, isActive, isReady))
LUM_DESCRIBE(Camouflage::CamouflageRemainingItemInfo, Engine::Behaviour, Fields(numTextField))

namespace Camouflage {
namespace {

using namespace Dudu;

constexpr float RefillFollowRate = 20;
constexpr float ReadyPulseOffset = 0.2f;
constexpr float ReadyPulseSeconds = 0.13f;
constexpr int ReadyPulseRepeats = 3;
constexpr float PressedVolume = 6;
constexpr float CounterBounceScale = 1.3f;
constexpr float CounterBounceSeconds = 1.5f;

void PlayGameSound(std::string_view name, float volume = 1) {
    if (const Ref<Skarnel::SkarnelMiniGameBaseManager> manager =
            Minigames::MiniGameBase::Instance().As<Skarnel::SkarnelMiniGameBaseManager>())
        manager->PlayAudio(std::string(name), volume);
}

Ref<MotionManager> Driver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

}

void CamouflageHintButton::SetStartAngle(float angle) {
    if (!maskCircle)
        return;
    maskCircle->startAngle = angle;
    maskCircle->MarkMeshDirty();
}

void CamouflageHintButton::StartClock() {
    passedTime = 0;
    isActive = true;
    isReady = false;
    SetInteractionEnabled(false);
    SetStartAngle(0);
}

void CamouflageHintButton::ResetToStart() {
    passedTime = 0;
    isActive = isReady = false;
    SetInteractionEnabled(false);
    SetAlpha(1);
    SetStartAngle(0);
}

void CamouflageHintButton::OnFrame() {
    if (isReady || !isActive)
        return;
    passedTime += Time::Delta();
    const float done = waitDurationTime > 0 ? std::min(passedTime / waitDurationTime, 1.f) : 1.f;
    const float goal = (1 - done) * 360;
    if (passedTime >= waitDurationTime) {
        SetInteractionEnabled(true);
        isReady = true;
        passedTime = waitDurationTime;
        SetStartAngle(goal);
        Driver(GetObject())
            ->Add(MotionUtil::ScalePulse(ReadyPulseOffset, ReadyPulseSeconds, ReadyPulseRepeats,
                                         GetObject()));
        PlayGameSound("shake");
        return;
    }
    if (maskCircle)
        SetStartAngle(maskCircle->startAngle + (goal - maskCircle->startAngle) *
                                                   std::min(Time::Delta() * RefillFollowRate, 1.f));
}

void CamouflageHintButton::OnPointerClick(const PointerEvent& pointer) {
    if (!MayClick(pointer))
        return;
    onClicked();
    PlayGameSound("hintPressed", PressedVolume);
}

void CamouflageRemainingItemInfo::SetCurrentValue(int value) {
    if (!numTextField)
        return;
    numTextField->SetText(std::to_string(value));
    numTextField->SetEnabled(value > 0);
}

void CamouflageRemainingItemInfo::PlayBounce() {
    const Ref<SceneObject> self = GetObject();
    self->SetLocalScale({CounterBounceScale, CounterBounceScale, 1});
    Driver(self)->Add(
        MakeMotion<ScaleMotion>({CounterBounceSeconds, Elastic::easeOut}, Vector3::One, self));
}

}
