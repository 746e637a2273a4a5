/*
 * Drives the fire rescue HUD: panels that slide in and out, bars and rings that ease toward a
 * value, and the panel for what the character carries. Outside code sets `target` and the frame
 * handlers move `current` toward it, while `SetCurrent` writes both and so skips the easing.
 * Slides, bounces and colour changes run as motions filed on the widget under an id, so one kind
 * can be cancelled while the others go on. Slides are measured from the container position
 * recorded in `OnCreate`, which therefore has to run before anything moves the container.
 */
#include "minigames/brinkwell/fire_rescue/status_widgets.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::SlidingWidget, Dudu::DisabledWhilePaused,
             Fields(containerTransform, canvasGroup), Watched(containerOriginPosition))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueIgnitionTimerIcon, Engine::Behaviour,
             Fields(currentAnimator, audioPlayer), Methods(OnAnimEventRingStarted))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueIgnitionTimerBar,
             Brinkwell::FireRescue::SlidingWidget,
             Fields(barTransform, barGraphic, defaultBarColor, pulse1Color, pulse2Color, timerIcon,
                    barWidth),
             Watched(current, target))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueDangerCategoryInfo,
             Brinkwell::FireRescue::SlidingWidget,
             Fields(safeColor, cautionColor, hazardousColor, infoTextField, conditionTextField,
                    statusBackground, overlayImage, contentTransform, audioPlayer, statusIcon,
                    safeSprite, fireSprite))
LUM_DESCRIBE(Brinkwell::FireRescue::StatusRing, Dudu::DisabledWhilePaused, Fields(bar, updateSpeed),
             Watched(current, target))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterHealthBar, Brinkwell::FireRescue::StatusRing)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescuePlayerPickupExtinguisherFuelBar,
             Brinkwell::FireRescue::StatusRing, Fields(emptyMessage))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterStatusInfo,
             Brinkwell::FireRescue::SlidingWidget, Fields(healthBar))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterDamageBorder, Engine::Behaviour,
             Fields(canvasGroup, contentTransform))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterPickupContentInfo, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterPickupBombContentInfo,
             Brinkwell::FireRescue::FireRescueCharacterPickupContentInfo)
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterPickupExtinguisherContentInfo,
             Brinkwell::FireRescue::FireRescueCharacterPickupContentInfo, Fields(fuelBar),
             Watched(extinguisher))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::CharacterPickupTemplateItem,
                    Fields(pickupType, Template))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueCharacterPickupInfo, Engine::Behaviour,
             Fields(PickupTemplates, canvasGroup, contentsTransform, containerObject,
                    emptyMessageObject))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

/// The share of the gap that the timer bar closes in a second, and where it snaps.
constexpr float BarSpeed = 10;
// Closing a share of the gap each frame never quite arrives, so a gap smaller than this is closed
// outright. With the default bar width of 440 that last jump is under 4.4 units.
constexpr float WidgetBarSnap = 0.01f;
// Finer than the bar's, since a full ring turns 360 degrees: 0.001 of it is 0.36 of a degree.
constexpr float RingSnap = 0.001f;
// One leg of the colour pulse; a full round there and back takes two, 0.6 seconds.
constexpr float WidgetPulseSeconds = 0.3f;
constexpr float WidgetStatusColorSeconds = 0.3f;

}

// The clamp keeps the angle between 0 and 360 when a share strays out of range: 0.25 gives 270,
// 1.2 gives 0 and -0.5 gives 360.
float RingStartAngle(float value) {
    return 360 - 360 * Math::Clamp01(value);
}

// Records the resting place that slides return to and measure their off-screen point from. Had the
// container been moved already, the widget would come to rest in the wrong spot from then on.
void SlidingWidget::OnCreate() {
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
}

// The slide is removed first, as it would otherwise go on writing the position in later frames.
// Alpha is left alone: a widget hidden by `SetVisible`, or by a `PlayAnimateIn` whose delay had
// not run out, stays hidden until `SetVisible(true)`.
void SlidingWidget::SetAnimatedIn() {
    ComponentExtensions::RemoveMotionBehavioursById(this, TransitionMotionId);
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition);
}

// Puts the container off screen without hiding it. `FireRescueCharacterStatusInfo` answers false
// to `ClearsMotionWhenOut`, so a slide already running on it is not removed here.
void SlidingWidget::SetAnimatedOut() {
    if (ClearsMotionWhenOut())
        ComponentExtensions::RemoveMotionBehavioursById(this, TransitionMotionId);
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition + OffScreenOffset());
}

void SlidingWidget::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

// The widget is hidden and moved off screen at once, then shown when the slide starts, so nothing
// is seen during `startDelay`. Without a container it returns early and `onComplete` is not
// called, so a caller must not depend on the callback for a widget that lacks one.
void SlidingWidget::PlayAnimateIn(float startDelay, float duration, Action<> onComplete) {
    if (!containerTransform)
        return;
    IfPresent::SetAlpha(canvasGroup, 0);
    containerTransform->SetAnchoredPosition(containerOriginPosition + OffScreenOffset());
    auto slide = MakeMotion<AnchoredPositionMotion>({duration, Quadratic::easeOut, startDelay},
                                                    containerOriginPosition, containerTransform);
    slide->onStart = {this, [this] { IfPresent::SetAlpha(canvasGroup, 1); }};
    slide->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, slide, TransitionMotionId);
}

void SlidingWidget::PlayAnimateOut(float startDelay, float duration, Action<> onComplete) {
    if (!containerTransform)
        return;
    auto slide = MakeMotion<AnchoredPositionMotion>({duration, Quadratic::easeOut, startDelay},
                                                    containerOriginPosition + OffScreenOffset(),
                                                    containerTransform);
    // The end goes through the virtual `SlidOut` so that a subclass can add its own step before
    // the caller's callback, as the timer bar does to hide itself.
    slide->onComplete = {this, [this, onComplete] { SlidOut(onComplete); }};
    ComponentExtensions::AddMotionBehaviour(this, slide, TransitionMotionId);
}

void SlidingWidget::SlidOut(Action<> onComplete) {
    if (onComplete)
        onComplete();
}

// Only the animation starts here. The sound waits in `onRingStarted` until the animation raises
// `OnAnimEventRingStarted`, which keeps it in step with the bell. A second call before that event
// replaces the stored action, so the two calls give one sound.
void FireRescueIgnitionTimerIcon::PlayBellRing() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Ring");
    onRingStarted = {this, [this] {
                         if (audioPlayer)
                             audioPlayer->PlayAudio(AlarmSound);
                     }};
}

void FireRescueIgnitionTimerIcon::PlayIdle() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Idle");
}

// The action is taken out before it runs, so each `PlayBellRing` sounds at most once even if the
// animation raises the event again.
void FireRescueIgnitionTimerIcon::OnAnimEventRingStarted() {
    if (const Action<> ring = std::exchange(onRingStarted, {}))
        ring();
}

// Setting `target` as well keeps `OnFrame` from easing the bar back to an older target.
void FireRescueIgnitionTimerBar::SetCurrent(float value) {
    current = target = value;
    PlaceBar();
}

// Shifts the bar left by the share still missing. At a width of 440, 0 puts it at -440, 0.25 at
// -330 and 1 at 0. The value is not clamped here, so callers should stay within 0 to 1.
void FireRescueIgnitionTimerBar::PlaceBar() {
    if (barTransform)
        barTransform->SetAnchoredPosition({-(1 - current) * barWidth, 0});
}

void FireRescueIgnitionTimerBar::SetBarColor(Color value) {
    if (barGraphic)
        barGraphic->SetColor(value);
}

void FireRescueIgnitionTimerBar::OnFrame() {
    if (current == target)
        return;
    // At a speed of 10 a frame of 0.02 seconds closes a fifth of the gap: from 0 toward 1 the bar
    // goes to 0.2, then 0.36.
    const float eased = Math::Lerp(current, target, Time::Delta() * BarSpeed);
    // Assigning `target` exactly makes the equality test above hold, which stops the work on later
    // frames.
    current = std::abs(target - eased) < WidgetBarSnap ? target : eased;
    PlaceBar();
}

void FireRescueIgnitionTimerBar::ResetToStart() {
    SetCurrent(0);
    if (containerTransform) {
        containerTransform->SetAnchoredPosition(containerOriginPosition);
        containerTransform->GetObject()->SetLocalScale(Vector3::One);
        containerTransform->GetObject()->SetLocalEulerAngles(Vector3::Zero);
    }
    SetBarColor(defaultBarColor);
    IfPresent::SetAlpha(canvasGroup, 1);
    if (timerIcon)
        timerIcon->PlayIdle();
    // A motion still running would write over the position, scale or colour just restored, so the
    // three kinds this widget files are taken off.
    for (const char* id : {TransitionMotionId, ScaleBounceMotionId, ColorPulseMotionId})
        ComponentExtensions::RemoveMotionBehavioursById(this, id);
}

// Any slide in progress is removed before the base adds its own under the same id, so that two
// slides do not pull the container toward different places.
void FireRescueIgnitionTimerBar::PlayAnimateIn(float startDelay, float duration,
                                               Action<> onComplete) {
    ComponentExtensions::RemoveMotionBehavioursById(this, TransitionMotionId);
    SlidingWidget::PlayAnimateIn(startDelay, duration, std::move(onComplete));
}

void FireRescueIgnitionTimerBar::PlayAnimateOut(float startDelay, float duration,
                                                Action<> onComplete) {
    ComponentExtensions::RemoveMotionBehavioursById(this, TransitionMotionId);
    SlidingWidget::PlayAnimateOut(startDelay, duration, std::move(onComplete));
}

// Hides the bar before the callback, so a callback that shows it again is not undone.
void FireRescueIgnitionTimerBar::SlidOut(Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    if (onComplete)
        onComplete();
}

// Jumps to an enlarged, tilted pose and settles back. The pose is set outright, not multiplied
// onto the present one, so calls in quick succession do not add up.
void FireRescueIgnitionTimerBar::PlayScaleBounce() {
    ComponentExtensions::RemoveMotionBehavioursById(this, ScaleBounceMotionId);
    if (!containerTransform)
        return;
    const Ref<SceneObject> container = containerTransform->GetObject();
    container->SetLocalScale({1.2f, 1.2f, 1});
    container->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5, 10)});
    const auto bounce =
        MakeGroup({MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, Vector3::One, container),
                   MakeMotion<RotationMotion>({0.2f}, Vector3::Zero, container, true)});
    ComponentExtensions::AddMotionBehaviour(this, bounce, ScaleBounceMotionId);
}

// Runs until `StopColorPulse` or `ResetToStart` removes it. The second leg ends on the colour the
// first begins with, so the repeat shows no jump.
void FireRescueIgnitionTimerBar::PlayColorPulse() {
    ComponentExtensions::RemoveMotionBehavioursById(this, ColorPulseMotionId);
    const auto leg = [this](Color start, Color end) {
        auto blend = MakeMotion<ColorMotion>({WidgetPulseSeconds, Linear::easeNone}, start, end);
        blend->onApply.Add(this, &FireRescueIgnitionTimerBar::SetBarColor);
        return blend;
    };
    const auto pulse = MakeSequence({leg(pulse2Color, pulse1Color), leg(pulse1Color, pulse2Color)});
    pulse->repeatTotal = -1;
    ComponentExtensions::AddMotionBehaviour(this, pulse, ColorPulseMotionId);
}

// Removing the pulse leaves the bar at whatever blend it had reached, so the default colour is put
// back by hand.
void FireRescueIgnitionTimerBar::StopColorPulse() {
    ComponentExtensions::RemoveMotionBehavioursById(this, ColorPulseMotionId);
    SetBarColor(defaultBarColor);
}

void FireRescueIgnitionTimerBar::PlayBellRing() {
    if (timerIcon)
        timerIcon->PlayBellRing();
}

void FireRescueIgnitionTimerBar::StopBellRing() {
    if (timerIcon)
        timerIcon->PlayIdle();
}

// `isAnimated` affects the background alone; the label and the icon change at once.
void FireRescueDangerCategoryInfo::SetStatus(int value, bool isAnimated) {
    SetConditionText(FireRescueUtils::GetDangerConditionLabel(value));
    SetStatusIcon(value);
    SetBackgroundColor(DangerColor(value, safeColor, cautionColor, hazardousColor), isAnimated);
}

void FireRescueDangerCategoryInfo::SetStatusIcon(int value) {
    // Every value other than `SAFE` shares the fire picture. If the chosen sprite is not assigned,
    // the picture already showing stays.
    const Ref<Sprite>& sprite = value == DangerCategoryValue::SAFE ? safeSprite : fireSprite;
    if (statusIcon && sprite)
        statusIcon->SetSprite(sprite);
}

void FireRescueDangerCategoryInfo::SetBackgroundColor(Color value, bool isAnimated,
                                                      float startDelay) {
    // Removed before the instant path too, as an older blend would otherwise paint over the new
    // colour on its next step.
    ComponentExtensions::RemoveMotionBehavioursById(this, StatusColorMotionId);
    if (!statusBackground)
        return;
    if (!isAnimated) {
        statusBackground->SetColor(value);
        return;
    }
    // Blends from the colour now on screen, so a change of status in mid-blend carries on without
    // a jump. That colour is read at the call, not after `startDelay`.
    auto blend = MakeMotion<ColorMotion>({WidgetStatusColorSeconds, Quadratic::easeOut, startDelay},
                                         statusBackground->GetColor(), value);
    blend->onApply.Add(this, [this](Color color) {
        if (statusBackground)
            statusBackground->SetColor(color);
    });
    ComponentExtensions::AddMotionBehaviour(this, blend, StatusColorMotionId);
}

void FireRescueDangerCategoryInfo::SetConditionText(std::string text) {
    if (conditionTextField)
        conditionTextField->SetText(std::move(text));
}

void FireRescueDangerCategoryInfo::SetInfoText(std::string text) {
    if (infoTextField)
        infoTextField->SetText(std::move(text));
}

void FireRescueDangerCategoryInfo::PlayScaleBounce(float startDelay) {
    if (!contentTransform)
        return;
    const Ref<SceneObject> content = contentTransform->GetObject();
    // Width and height are drawn separately, so the panel is also stretched a little, for example
    // 1.62 by 1.78.
    content->SetLocalScale({RandomUtil::GetRange(1.6f, 1.8f), RandomUtil::GetRange(1.6f, 1.8f), 1});
    content->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5, 8)});
    std::vector<MotionPtr> parts{
        MakeMotion<ScaleMotion>({0.5f, Elastic::easeOut}, Vector3::One, content),
        MakeMotion<RotationMotion>({0.3f}, Vector3::Zero, content, true)};
    if (overlayImage) {
        overlayImage->SetAlpha(1);
        parts.push_back(
            MakeMotion<AlphaGraphicMotion>({0.15f, Quadratic::easeOut, 0.05f}, 0.0f, overlayImage));
    }
    const auto bounce = MakeGroup(parts);
    // The delay holds back the settling and the sound, but not the pose: scale, tilt and overlay
    // are set at the call.
    bounce->startDelay = startDelay;
    bounce->onStart = {this, [this] {
                           if (audioPlayer)
                               audioPlayer->PlayAudio(LevelChangedSound);
                       }};
    ComponentExtensions::AddMotionBehaviour(this, bounce, BounceMotionId);
}

void FireRescueDangerCategoryInfo::ResetToStart() {
    // Clears motions of every id, because the slide, the bounce and the colour blend would each
    // undo part of what follows.
    ComponentExtensions::RemoveMotionBehaviours(this);
    SetConditionText(FireRescueUtils::GetDangerConditionLabel(DangerCategoryValue::SAFE));
    SetInfoText(FireRescueUtils::GetActiveFiresLabel(0));
    SetStatusIcon(DangerCategoryValue::SAFE);
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition);
    if (contentTransform) {
        contentTransform->GetObject()->SetLocalScale(Vector3::One);
        contentTransform->GetObject()->SetLocalEulerAngles(Vector3::Zero);
    }
    SetBackgroundColor(safeColor, false);
    IfPresent::SetAlpha(canvasGroup, 1);
}

void FireRescueDangerCategoryInfo::SlidOut(Action<> onComplete) {
    if (onComplete)
        onComplete();
}

void StatusRing::SetCurrent(float value) {
    current = target = value;
    Redraw();
}

void StatusRing::Redraw() {
    if (!bar)
        return;
    bar->startAngle = RingStartAngle(current);
    // The new angle is a plain field write, so the mesh is marked for rebuilding afterwards for
    // the ring to be redrawn.
    bar->MarkMeshDirty();
}

void StatusRing::OnFrame() {
    if (current == target)
        return;
    const float eased = Math::Lerp(current, target, Time::Delta() * updateSpeed);
    current = std::abs(target - eased) < RingSnap ? target : eased;
    Redraw();
}

void FireRescuePlayerPickupExtinguisherFuelBar::SetEmptyMessageVisible(bool value) {
    if (emptyMessage)
        emptyMessage->SetActive(value);
}

void FireRescueCharacterStatusInfo::ResetToStart() {
    ComponentExtensions::RemoveMotionBehavioursById(this, TransitionMotionId);
    if (containerTransform)
        containerTransform->SetAnchoredPosition(containerOriginPosition);
    IfPresent::SetAlpha(canvasGroup, 1);
    if (healthBar)
        healthBar->ResetToStart();
}

void FireRescueCharacterStatusInfo::SlidOut(Action<> onComplete) {
    if (onComplete)
        onComplete();
}

// Fades in while shrinking from 1.1 to its normal size. Alpha is zeroed at the call, so the border
// stays unseen through `startDelay`.
void FireRescueCharacterDamageBorder::AnimateIn(float startDelay, Action<> onComplete) {
    IfPresent::SetAlpha(canvasGroup, 0);
    std::vector<MotionPtr> parts;
    if (contentTransform) {
        contentTransform->GetObject()->SetLocalScale({1.1f, 1.1f, 1});
        parts.push_back(
            MakeMotion<ScaleMotion>({0.3f}, Vector3::One, contentTransform->GetObject()));
    }
    if (canvasGroup)
        parts.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1.0f, canvasGroup));
    const auto in = MakeGroup(parts);
    in->startDelay = startDelay;
    in->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, in);
}

// The border is used once: its object is destroyed when the motion ends, so showing it again takes
// a new instance. `onComplete` runs after the `Destroy` call and should not rely on the border.
void FireRescueCharacterDamageBorder::AnimateOut(float startDelay, Action<> onComplete) {
    std::vector<MotionPtr> parts;
    if (contentTransform)
        parts.push_back(
            MakeMotion<ScaleMotion>({1.0f}, Vector3(1.1f, 1.1f, 1), contentTransform->GetObject()));
    const auto out = MakeGroup(parts);
    out->startDelay = startDelay;
    out->onComplete = {this, [this, onComplete] {
                           Destroy(GetObject());
                           if (onComplete)
                               onComplete();
                       }};
    ComponentExtensions::AddMotionBehaviour(this, out);
}

void FireRescueCharacterDamageBorder::SetAsFirstSibling() {
    GetObject()->SetAsFirstSibling();
}

// The panel finds its extinguisher through the player, as `SetContent` passes none. The player
// must therefore already count the pickup as collected when this runs; otherwise the panel stays
// unbound and follows no fuel.
void FireRescueCharacterPickupExtinguisherContentInfo::OnStart() {
    const Ref<LocalPlayer> player = FindComponent<LocalPlayer>();
    const Ref<Pickup> carried = player ? player->CollectedPickup() : Ref<Pickup>();
    extinguisher = carried ? carried.As<Extinguisher>() : Ref<Extinguisher>();
    if (!extinguisher)
        return;
    if (fuelBar) {
        // Set at once, so the ring opens at the true level instead of sweeping down from its
        // default of 1.
        fuelBar->SetCurrent(extinguisher->fuel);
        fuelBar->SetEmptyMessageVisible(extinguisher->IsFuelEmpty());
    }
    extinguisher->onFuelChanged.Add(
        this, &FireRescueCharacterPickupExtinguisherContentInfo::OnFuelChanged);
}

// The extinguisher can outlive this panel, for instance after being dropped, and must not keep a
// handler to it.
void FireRescueCharacterPickupExtinguisherContentInfo::OnDestroy() {
    if (extinguisher)
        extinguisher->onFuelChanged.Remove(
            this, &FireRescueCharacterPickupExtinguisherContentInfo::OnFuelChanged);
}

void FireRescueCharacterPickupExtinguisherContentInfo::OnFuelChanged() {
    if (!fuelBar || !extinguisher)
        return;
    // Only the target moves, so the ring eases to the new level in `OnFrame` while the empty note
    // switches at once.
    fuelBar->target = extinguisher->fuel;
    fuelBar->SetEmptyMessageVisible(extinguisher->IsFuelEmpty());
}

// Adds a panel without removing an earlier one, so call `ClearContents` first when the pickup
// changes. A missing template throws before anything is altered. If a type is listed twice, the
// first entry is used.
Ref<FireRescueCharacterPickupContentInfo>
FireRescueCharacterPickupInfo::SetContent(PickupType pickupType) {
    const auto found =
        std::ranges::find(PickupTemplates, pickupType, &CharacterPickupTemplateItem::pickupType);
    if (found == PickupTemplates.end() || !found->Template)
        throw std::runtime_error(
            fmt::format("The pickup panel has no template for {}", EnumName(pickupType)));
    const auto content =
        Instantiate<FireRescueCharacterPickupContentInfo>(found->Template, contentsTransform);
    if (containerObject)
        containerObject->SetActive(true);
    if (emptyMessageObject)
        emptyMessageObject->SetActive(false);
    return content;
}

void FireRescueCharacterPickupInfo::PlayScaleBounce(float startDelay) {
    PlayElasticScaleBounce(this, GetObject(), 1.5f, 0.4f, startDelay);
}

// The reverse of `SetContent`, also used as the reset. It destroys whatever lies under the
// contents object, so nothing permanent should be placed there.
void FireRescueCharacterPickupInfo::ClearContents() {
    if (contentsTransform) {
        for (const Ref<SceneObject>& child : contentsTransform->GetChildren())
            Destroy(child);
    }
    if (containerObject)
        containerObject->SetActive(false);
    if (emptyMessageObject)
        emptyMessageObject->SetActive(true);
}

void FireRescueCharacterPickupInfo::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
}

}
