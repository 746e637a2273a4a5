#include "minigames/dragon/hidden_objects/messages.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Camouflage::CamouflageTimedMessage, Engine::Behaviour,
             Fields(canvasGroup, containerTransform, animator, isInteractionEnabled, showTime,
                    animateOutDelay),
             Watched(timeShown, isShowing, originPosition))
LUM_DESCRIBE(Camouflage::CamouflageItemsToFindMessage, Camouflage::CamouflageTimedMessage,
             Fields(infoTextField))
LUM_DESCRIBE(Camouflage::CamouflageStartFindDragonMessage, Camouflage::CamouflageTimedMessage)
LUM_DESCRIBE(Camouflage::CamouflageDragonFoundMessage, Camouflage::CamouflageTimedMessage)
LUM_DESCRIBE(Camouflage::CamouflageMessage, Engine::Behaviour,
             Fields(labelTextField, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Camouflage::CamouflageMessageContainer, Engine::Behaviour, Fields(MessageTemplate))

namespace Camouflage {
namespace {

using namespace Dudu;

constexpr float LandSeconds = 0.6f;
constexpr float LandTilt = 45;
constexpr float LandScale = 5;
constexpr float RiseSeconds = 0.5f;
constexpr float RiseFrom = 1000;
constexpr float OpenAt = 0.3f;
constexpr float LeaveSeconds = 0.4f;
constexpr float LeaveDrop = 1000;
constexpr float FadeOutSeconds = 0.5f;
constexpr float NoteFadeInSeconds = 0.2f;
constexpr float NoteHoldSeconds = 3;
constexpr float NoteFadeOutSeconds = 0.5f;

Ref<MotionManager> Driver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

std::string ItemsToFindText(int value) {
    return fmt::format("Find {} Hidden Items", value);
}

}

void CamouflageTimedMessage::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    if (containerTransform)
        originPosition = containerTransform->GetLocalPosition();
}

void CamouflageTimedMessage::Trigger(const std::string& name) {
    if (animator)
        animator->SetTrigger(name);
}

void CamouflageTimedMessage::OpenPartWay(float startDelay, float slideSeconds) {
    Driver(GetObject())
        ->Add(MakeDelay(startDelay + slideSeconds * OpenAt, {this, [this] { Trigger("Open"); }}),
              false);
}

void CamouflageTimedMessage::LandSpinning(float startDelay) {
    const Vector3 begin = containerTransform->GetLocalPosition();
    containerTransform->SetLocalPosition(originPosition);
    containerTransform->SetLocalRotation(Quaternion::Euler(0, 0, LandTilt));
    GetObject()->SetLocalScale({LandScale, LandScale, 1});
    const MotionTiming timing{LandSeconds, Back::easeOut, startDelay};
    // The container's tilt is taken back with the rest, so the words land upright.
    const auto in = MakeGroup(
        {MakeMotion<PositionMotion>(timing, begin, containerTransform, true),
         MakeMotion<RotationMotion>(timing, Quaternion::Identity, containerTransform, true),
         MakeMotion<ScaleMotion>(timing, Vector3::One, GetObject())},
        GetObject());
    in->onComplete = {this, [this] { isShowing = true; }};
    Driver(GetObject())->Add(in, false);
    OpenPartWay(startDelay, LandSeconds);
}

void CamouflageTimedMessage::StopTakingInput() {
    isInteractionEnabled = false;
    if (canvasGroup)
        canvasGroup->SetTakesPointer(false);
}

void CamouflageTimedMessage::OnFrame() {
    if (!isShowing)
        return;
    timeShown += Time::Delta();
    if (timeShown > showTime) {
        isShowing = false;
        Trigger("Close");
        AnimateOut(animateOutDelay);
    }
}

void CamouflageTimedMessage::OnPointerDown(const PointerEvent&) {
    if (!isShowing || !isInteractionEnabled)
        return;
    Trigger("Interrupted");
    isShowing = false;
    isInteractionEnabled = false;
    AnimateOut(0);
}

void CamouflageItemsToFindMessage::SetCurrentValue(int value) {
    if (infoTextField)
        infoTextField->SetText(ItemsToFindText(value));
}

void CamouflageItemsToFindMessage::AnimateIn(float startDelay) {
    LandSpinning(startDelay);
}

void CamouflageItemsToFindMessage::AnimateOut(float startDelay) {
    const auto out = MakeMotion<PositionMotion>({LeaveSeconds, Quadratic::easeOut, startDelay},
                                                containerTransform->GetLocalPosition() -
                                                    Vector3{0, LeaveDrop, 0},
                                                containerTransform, true);
    out->onStart = {this, [this] {
                        StopTakingInput();
                        if (OnAnimateOutStart)
                            OnAnimateOutStart();
                    }};
    out->onComplete = {this, [this] {
                           if (onClosed)
                               onClosed();
                           Destroy(GetObject());
                       }};
    Driver(GetObject())->Add(out, false);
}

void CamouflageStartFindDragonMessage::OnCreate() {
    CamouflageTimedMessage::OnCreate();
    originPosition -= Vector3{0, RiseFrom, 0};
}

void CamouflageStartFindDragonMessage::AnimateIn(float startDelay) {
    const Vector3 begin = containerTransform->GetLocalPosition();
    containerTransform->SetLocalPosition(originPosition);
    const auto in = MakeMotion<PositionMotion>({RiseSeconds, Back::easeOut, startDelay}, begin,
                                               containerTransform, true);
    in->onComplete = {this, [this] { isShowing = true; }};
    Driver(GetObject())->Add(in, false);
    OpenPartWay(startDelay, RiseSeconds);
}

void CamouflageStartFindDragonMessage::AnimateOut(float startDelay) {
    const auto out = MakeMotion<PositionMotion>({LeaveSeconds, Quadratic::easeOut, startDelay},
                                                originPosition, containerTransform, true);
    out->onStart = {this, &CamouflageStartFindDragonMessage::StopTakingInput};
    out->onComplete = {this, [this] { Destroy(GetObject()); }};
    Driver(GetObject())->Add(out, false);
}

void CamouflageDragonFoundMessage::AnimateIn(float startDelay) {
    LandSpinning(startDelay);
}

void CamouflageDragonFoundMessage::AnimateOut(float startDelay) {
    const auto out = MakeMotion<AlphaCanvasGroupMotion>(
        {FadeOutSeconds, Quadratic::easeOut, startDelay}, 0.f, canvasGroup);
    out->onStart = {this, &CamouflageDragonFoundMessage::StopTakingInput};
    out->onComplete = {this, [this] {
                           if (onAnimateOutComplete)
                               onAnimateOutComplete();
                           Destroy(GetObject());
                       }};
    Driver(GetObject())->Add(out, false);
}

void CamouflageMessage::SetLabelText(const std::string& value) {
    if (labelTextField)
        labelTextField->SetText(value);
}

void CamouflageMessage::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    const auto in = MakeMotion<AlphaCanvasGroupMotion>(
        {NoteFadeInSeconds, Quadratic::easeOut, startDelay}, 1.f, canvasGroup);
    in->onComplete = {this, [this] { AnimateOut(NoteHoldSeconds); }};
    Driver(GetObject())->Add(in, false);
}

void CamouflageMessage::AnimateOut(float startDelay) {
    const Ref<MotionManager> driver = Driver(GetObject());
    driver->Clear();
    const auto out = MakeMotion<AlphaCanvasGroupMotion>(
        {NoteFadeOutSeconds, Quadratic::easeOut, startDelay}, 0.f, canvasGroup);
    out->onComplete = {this, [this] { Destroy(GetObject()); }};
    driver->Add(out, false);
}

void CamouflageMessage::OnPointerDown(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut(0);
}

Ref<CamouflageMessage> CamouflageMessageContainer::AddMessage(const std::string& value,
                                                              float startDelay) {
    if (m_Current)
        Destroy(m_Current->GetObject());
    m_Current = Instantiate(MessageTemplate, GetObject())->GetComponent<CamouflageMessage>();
    m_Current->SetLabelText(value);
    m_Current->AnimateIn(startDelay);
    return m_Current;
}

}
