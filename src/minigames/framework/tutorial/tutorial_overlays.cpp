/*
 * Shows and hides the tutorial's canvas pieces with timed motions, and hangs what comes next on
 * each motion's completion. A message and an arrow destroy their own objects once their fade-out
 * completes, while the focus area only turns transparent and can be faded in again. The message
 * and the arrow read their resting place on creation and measure later movement from it. The focus
 * area also turns points of the world into points of its own rectangle to place its overlay.
 */
#include "minigames/framework/tutorial/tutorial_overlays.h"

#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Dudu::TutorialMessage, Engine::Behaviour,
             Fields(labelTextField, canvasGroup, overlayGraphic, isInteractionEnabled,
                    contentTransform, pulseStartAlpha))
LUM_DESCRIBE(Dudu::TutorialUIArrow, Engine::Behaviour,
             Fields(contentTransform, canvasGroup, position, bounceSpeed, moveDistance, isBouncing))
LUM_DESCRIBE(Dudu::TutorialFocusArea, Engine::Behaviour,
             Fields(overlayTransform, backgroundImage, canvasGroup, overlayScalePulse))

namespace Dudu {

namespace {

constexpr float FadeInTime = 0.3f;
constexpr float FadeOutTime = 0.2f;
// Distances below the resting place: a message enters from 40 under it and leaves towards 20 under
// it.
constexpr float MessageRise = 40;
constexpr float MessageFall = 20;
constexpr Vector3 MessageBounceScale{1.15f, 1.15f, 1};
constexpr float ArrowStartScale = 2;

// Nothing is destroyed when this is called; the action that it returns does so when a motion
// completes.
Action<> Destroying(Ref<SceneObject> object) {
    return {object, [object] { Destroy(object); }};
}

}

// Equal text leaves the label alone, and the result lets a caller pulse only for a real change.
bool TutorialMessage::UpdateText(std::string value) {
    if (labelTextField->GetText() == value)
        return false;
    SetLabelText(std::move(value));
    return true;
}

void TutorialMessage::OnPointerClick(const PointerEvent& pointer) {
    if (isInteractionEnabled)
        AnimateOut();
}

// Fade and move form one group, so a single delay and a single completion cover both. `drop`
// counts down from the resting place, not from where the content is now, so 0 brings it home. The
// group is already added when it is returned, and the caller may still set its `onComplete`. The
// object must have a MotionManager.
MotionPtr TutorialMessage::FadeAndMove(float alpha, float drop, float seconds, float startDelay) {
    const Vector3 place = m_ContentOrigin + Vector3::Down * drop;
    const MotionPtr group =
        MakeGroup({MakeMotion<AlphaCanvasGroupMotion>({seconds}, alpha, canvasGroup),
                   MakeMotion<PositionMotion>({seconds}, place, contentTransform, true)},
                  GetObject());
    group->startDelay = startDelay;
    GetComponent<MotionManager>()->Add(group);
    return group;
}

void TutorialMessage::AnimateIn(float startDelay) {
    // Both starting values are set at once and only the motion is delayed, so the message stays
    // unseen while it waits.
    SetVisible(false);
    contentTransform->SetLocalPosition(m_ContentOrigin + Vector3::Down * MessageRise);
    FadeAndMove(1, 0, FadeInTime, startDelay);
}

void TutorialMessage::AnimateOut(float startDelay) {
    FadeAndMove(0, MessageFall, FadeOutTime, startDelay)->onComplete = Destroying(GetObject());
}

void TutorialMessage::PlayPulse() {
    // The flash jumps to its starting alpha, holds it for 0.05 seconds and then fades out over
    // 0.2.
    overlayGraphic->SetAlpha(pulseStartAlpha);
    GetComponent<MotionManager>()->Add(
        MakeMotion<ColorGraphicMotion>({.duration = FadeOutTime, .startDelay = 0.05f},
                                       overlayGraphic, overlayGraphic->GetColor().WithAlpha(0)));
}

void TutorialMessage::PlayBounce() {
    contentTransform->SetLocalScale(MessageBounceScale);
    contentTransform->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 5)});
    GetComponent<MotionManager>()->Add(
        MakeGroup({MakeMotion<ScaleMotion>({0.4f, Elastic::easeOut}, 1, contentTransform),
                   MakeMotion<RotationMotion>({0.2f}, Quaternion::Identity, contentTransform)},
                  contentTransform));
}

void TutorialMessage::PlayContentUpdatePulse() {
    PlayPulse();
    PlayBounce();
}

void TutorialUIArrow::OnFrame() {
    if (!isBouncing)
        return;
    // The height stays between `m_StartY` and `moveDistance` above it. A bounce takes half a turn
    // of the phase, about 0.31 seconds at the default speed of 10.
    position += bounceSpeed * Time::Delta();
    WorkFast::setY(contentTransform, m_StartY + std::abs(std::cos(position)) * moveDistance, true);
}

void TutorialUIArrow::AnimateIn() {
    GetObject()->SetLocalScale(Vector3::One * ArrowStartScale);
    canvasGroup->SetAlpha(0);
    const MotionPtr popIn =
        MakeGroup({MakeMotion<ScaleMotion>({FadeInTime, Bounce::easeOut}, 1, GetObject()),
                   MakeMotion<AlphaCanvasGroupMotion>({FadeInTime}, 1, canvasGroup)},
                  this);
    // Bouncing waits until the arrow has shrunk from double size to normal.
    popIn->onComplete = {this, [this] { isBouncing = true; }};
    GetComponent<MotionManager>()->Add(popIn);
}

void TutorialUIArrow::AnimateOut() {
    // The content stands still while the arrow fades.
    isBouncing = false;
    const MotionPtr fade =
        MakeGroup({MakeMotion<AlphaCanvasGroupMotion>({FadeOutTime}, 0, canvasGroup)}, this);
    fade->onComplete = Destroying(GetObject());
    GetComponent<MotionManager>()->Add(fade);
}

// Overwrites the delay and completion of the motion it is given, so callers set only its target
// and duration.
void TutorialFocusArea::Play(MotionPtr motion, float startDelay, Action<> onComplete) {
    motion->startDelay = startDelay;
    motion->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, std::move(motion));
}

void TutorialFocusArea::AnimateIn(float startDelay, Action<> onComplete) {
    // Cleared before the delay begins, so the area is hidden while it waits.
    canvasGroup->SetAlpha(0);
    Play(MakeMotion<AlphaCanvasGroupMotion>({0.5f}, 1, canvasGroup), startDelay, onComplete);
}

void TutorialFocusArea::AnimateOut(float startDelay, Action<> onComplete) {
    Play(MakeMotion<AlphaCanvasGroupMotion>({0.3f}, 0, canvasGroup), startDelay, onComplete);
}

void TutorialFocusArea::StopOverlayPulse() {
    // Switched off before the reset, so that no later frame of the pulse moves it on again.
    overlayScalePulse->SetEnabled(false);
    overlayScalePulse->ResetToStart();
}

Vector3 TutorialFocusArea::GetLocalPosition(Vector3 worldPosition, Ref<Camera> camera) const {
    // Inactive parents are searched too, so this works while the area is hidden. It must lie under
    // a canvas, since the result is used unchecked. `camera` views the world point, and the
    // canvas's own camera serves the rectangle.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    return CanvasExtensions::WorldToLocalPointInRect(worldPosition, GetRect(), camera,
                                                     canvas->GetViewCamera());
}

void TutorialFocusArea::SetOverlayPosition(Vector3 worldPosition, Ref<Camera> camera) {
    overlayTransform->GetObject()->SetLocalPosition(GetLocalPosition(worldPosition, camera));
}

// The target is worked out once, at the call; if the camera or the point moves during the delay or
// the motion, the overlay doesn't follow.
void TutorialFocusArea::MoveOverlayTo(Vector3 worldPosition, Ref<Camera> camera, float startDelay,
                                      Action<> onComplete) {
    Play(MakeMotion<PositionMotion>({0.5f}, GetLocalPosition(worldPosition, camera),
                                    overlayTransform->GetObject(), true),
         startDelay, onComplete);
}

}
