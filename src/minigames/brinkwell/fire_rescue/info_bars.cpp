/*
 * Moves the fire rescue's status bars and the panels that hang over objects in the world. A bar
 * eases its drawn value towards a target frame by frame, while a world panel projects its target's
 * position onto the canvas in the late frame and places itself there. Bars and world panels share
 * one fade helper, which replaces the owner's earlier fade before starting another, so the latest
 * call decides the opacity. The drop area panel adds a progress count that gives way to a bouncing
 * completion mark.
 */
#include "minigames/brinkwell/fire_rescue/info_bars.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::InfoBar, Dudu::DisabledWhilePaused,
             Fields(barTransform, canvasGroup, barWidth, updateSpeed, canShow, canHide),
             Watched(current, target, isShown))
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerCharacterHealthBar, Brinkwell::FireRescue::InfoBar)
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherFuelBar, Brinkwell::FireRescue::InfoBar,
             Fields(emptyMessage))
LUM_DESCRIBE(Brinkwell::FireRescue::WorldAnchoredInfo, Dudu::DisabledWhilePaused,
             Fields(canvasGroup, targetTransform, targetOffset, anchorLocalOffset))
LUM_DESCRIBE(Brinkwell::FireRescue::ShownWorldInfo, Brinkwell::FireRescue::WorldAnchoredInfo,
             Watched(isShown))
LUM_DESCRIBE(Brinkwell::FireRescue::BombInfo, Brinkwell::FireRescue::ShownWorldInfo,
             Fields(healthBar))
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherInfo, Brinkwell::FireRescue::ShownWorldInfo,
             Fields(fuelBar, healthBar))
LUM_DESCRIBE(Brinkwell::FireRescue::PickupDropAreaCompleteInfo, Engine::Behaviour,
             Fields(canvasGroup))
LUM_DESCRIBE(Brinkwell::FireRescue::PickupDropAreaProgressInfo, Engine::Behaviour,
             Fields(valueTextField, totalTextField, canvasGroup))
LUM_DESCRIBE(Brinkwell::FireRescue::PickupDropAreaStatusInfo,
             Brinkwell::FireRescue::WorldAnchoredInfo, Fields(completeInfo, progressInfo))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

// Easing covers only a fraction of the remaining gap each frame, so it would creep towards the
// target without landing on it. Within this distance the bar takes the target value exactly.
constexpr float BarSnap = 0.001f;

/// Fades `group` to `value` under the id "alpha", or sets it at once. A fade to where it already
/// is completes at once.
void FadeGroup(Ref<Behaviour> owner, Ref<CanvasGroup> group, float value, bool isAnimated,
               float startDelay, float duration, Action<> onComplete) {
    // The old fade goes first, even when nothing else follows, or it would keep writing its own
    // alpha over the new one.
    ComponentExtensions::RemoveMotionBehavioursById(owner, InfoBar::AlphaMotionId);
    if (!group)
        return;
    // A delayed fade-in that has not begun still has alpha 0, so hiding it then ends here: the
    // waiting fade is already removed and onComplete runs at once, without startDelay.
    if (group->GetAlpha() == value) {
        if (isAnimated && onComplete)
            onComplete();
        return;
    }
    // Setting at once ignores the delay and duration and does not run onComplete.
    if (!isAnimated) {
        group->SetAlpha(value);
        return;
    }
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>({duration, Quadratic::easeOut, startDelay},
                                                         value, group);
    fade->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(owner, fade, InfoBar::AlphaMotionId);
}

}

void PlayElasticScaleBounce(Ref<Behaviour> owner, Ref<SceneObject> object, float from,
                            float seconds, float startDelay, std::string id) {
    // The starting scale is applied before startDelay runs out, so the object waits at that size.
    // From 1.3 it then springs past 1 and back before settling.
    object->SetLocalScale({from, from, 1});
    const auto bounce =
        MakeMotion<ScaleMotion>({seconds, Elastic::easeOut, startDelay}, Vector3::One, object);
    ComponentExtensions::AddMotionBehaviour(owner, bounce, std::move(id));
}

// Moves both values together so that no easing follows. The bar must be placed here, because
// OnFrame does nothing while the two are equal.
void InfoBar::SetCurrent(float value) {
    current = target = value;
    PlaceBar();
}

void InfoBar::PlaceBar() {
    // The bar slides left by the missing share of its width: at 0.25 with a barWidth of 200 it
    // stands at x = -150. Clamping limits only the placement, so a current of 1.2 is drawn as full
    // but stays 1.2.
    if (barTransform)
        barTransform->SetAnchoredPosition({-(1 - Math::Clamp01(current)) * barWidth, 0});
}

void InfoBar::OnFrame() {
    if (current == target)
        return;
    // The step is a share of the gap, so the bar starts fast and slows down. With a share of 0.1,
    // going from 1 to 0 gives 0.9, then 0.81.
    const float eased = Math::Lerp(current, target, Time::Delta() * updateSpeed);
    current = std::abs(target - eased) < BarSnap ? target : eased;
    PlaceBar();
}

void InfoBar::Show(float startDelay, Action<> onComplete) {
    // A call that is turned away here drops its onComplete, so callers can't count on it when the
    // bar is already shown or canShow is off.
    if (isShown || !canShow)
        return;
    // Set before the fade begins, not when it ends, so a Hide during the fade-in is accepted and
    // takes over from the current alpha.
    isShown = true;
    SetAlpha(1, true, startDelay, FadeSeconds, std::move(onComplete));
}

void InfoBar::Hide(float startDelay, Action<> onComplete) {
    if (!isShown || !canHide)
        return;
    isShown = false;
    SetAlpha(0, true, startDelay, FadeSeconds, std::move(onComplete));
}

// Ignores canShow and canHide, unlike Show and Hide, and keeps isShown in step so that the next of
// those calls is judged correctly.
void InfoBar::SetVisible(bool value) {
    ComponentExtensions::RemoveMotionBehavioursById(this, AlphaMotionId);
    isShown = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void InfoBar::SetAlpha(float value, bool isAnimated, float startDelay, float duration,
                       Action<> onComplete) {
    FadeGroup(this, canvasGroup, value, isAnimated, startDelay, duration, std::move(onComplete));
}

void ExtinguisherFuelBar::SetEmptyMessageVisible(bool value) {
    if (emptyMessage)
        emptyMessage->SetActive(value);
}

void WorldAnchoredInfo::OnCreate() {
    m_Rect = GetObject()->GetComponent<RectTransform>();
}

void WorldAnchoredInfo::OnStart() {
    m_Canvas = GetComponentInParent<Canvas>();
    m_MainCamera = Camera::Main();
}

void WorldAnchoredInfo::OnFrame() {
    // Once the target is gone, the panel removes its whole object if FollowsTargetOut allows it;
    // otherwise it stays where it was last placed.
    if (!targetTransform && FollowsTargetOut())
        Destroy(GetObject());
}

// Adds the offset along the world axes, whatever the target's rotation or scale. Needs a live
// targetTransform, which OnLateFrame checks before calling.
Vector3 WorldAnchoredInfo::AnchorPoint() const {
    return targetTransform->GetPosition() + targetOffset;
}

void WorldAnchoredInfo::OnLateFrame() {
    if (!targetTransform || !m_Rect || !m_Canvas)
        return;
    // The position is worked out anew each late frame, so the panel follows both target and
    // camera. If no camera was held from OnStart, the main one is looked up each time.
    const Vector3 onCanvas = CanvasExtensions::WorldToCanvasPosition(
        m_Canvas, AnchorPoint(), m_MainCamera ? m_MainCamera : Camera::Main(), {-0.5f, -0.5f});
    m_Rect->SetAnchoredPosition(Vector2(onCanvas.x, onCanvas.y) + anchorLocalOffset);
}

void WorldAnchoredInfo::SetAlpha(float value, bool isAnimated, float startDelay, float duration,
                                 Action<> onComplete) {
    FadeGroup(this, canvasGroup, value, isAnimated, startDelay, duration, std::move(onComplete));
}

// Same rule as the bars, without the canShow switch: a repeated call does nothing and its
// onComplete is dropped.
void ShownWorldInfo::Show(float startDelay, Action<> onComplete) {
    if (isShown)
        return;
    isShown = true;
    SetAlpha(1, true, startDelay, FadeSeconds, std::move(onComplete));
}

void ShownWorldInfo::Hide(float startDelay, Action<> onComplete) {
    if (!isShown)
        return;
    isShown = false;
    SetAlpha(0, true, startDelay, FadeSeconds, std::move(onComplete));
}

void ShownWorldInfo::SetVisible(bool value) {
    ComponentExtensions::RemoveMotionBehavioursById(this, AlphaMotionId);
    isShown = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void PickupDropAreaCompleteInfo::SetVisible(bool value) {
    ComponentExtensions::RemoveMotionBehavioursById(this, FadeMotionId);
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void PickupDropAreaCompleteInfo::PlayBounce() {
    constexpr float From = 1.3f;
    const Ref<SceneObject> object = GetObject();
    // The tilt is set at once and turned back to zero in 0.3 seconds, half the time of the scale
    // bounce, so the mark is upright while it still springs.
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 5)});
    PlayElasticScaleBounce(this, object, From, 0.6f);
    const auto turn = MakeMotion<RotationMotion>({0.3f}, Vector3::Zero, object, true);
    ComponentExtensions::AddMotionBehaviour(this, turn);
}

void PickupDropAreaProgressInfo::SetVisible(bool value) {
    ComponentExtensions::RemoveMotionBehavioursById(this, PickupDropAreaCompleteInfo::FadeMotionId);
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Here the offset is in the target's own space, so it turns and scales with the area. An offset of
// (0, 1, 0) on an unrotated area of scale 2 lands 2 units up, not 1.
Vector3 PickupDropAreaStatusInfo::AnchorPoint() const {
    return targetTransform->TransformPoint(targetOffset);
}

// Keeps no shown flag: calling it again restarts the fade from the present alpha, or does nothing
// more if that is already 1.
void PickupDropAreaStatusInfo::Show(float startDelay) {
    SetAlpha(1, true, startDelay, ShowSeconds);
}

void PickupDropAreaStatusInfo::SetVisible(bool value) {
    ComponentExtensions::RemoveMotionBehavioursById(this, AlphaMotionId);
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Writes the text only. Reaching the total does not switch the panel to its completed look; that
// takes a call to SetCompleted.
void PickupDropAreaStatusInfo::SetProgressCollected(int value) {
    if (progressInfo && progressInfo->valueTextField)
        progressInfo->valueTextField->SetText(std::to_string(value));
}

void PickupDropAreaStatusInfo::SetProgressTotal(int value) {
    if (progressInfo && progressInfo->totalTextField)
        progressInfo->totalTextField->SetText(std::to_string(value));
}

// Swaps the count for the mark without a fade. The panel's own opacity is left alone, so this does
// not bring a hidden panel into view.
void PickupDropAreaStatusInfo::SetCompleted() {
    if (progressInfo)
        progressInfo->SetVisible(false);
    if (completeInfo) {
        completeInfo->SetVisible(true);
        completeInfo->PlayBounce();
    }
}

void PickupDropAreaStatusInfo::PlayScaleBounce() {
    PlayElasticScaleBounce(this, GetObject(), 1.3f, 0.6f);
}

}
