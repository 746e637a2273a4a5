/*
 * Draws a job's time as a ring, and shows cash as a counter and as coins that fly to a target. A
 * change of the ring's appearance sets its width, size and colours, either at once or through
 * motions, and a colour pulse runs as a component on the bar's own object. The counter's
 * animations share one set of motions, so they pause together. A coin instead steers itself each
 * frame, reports its arrival once, and destroys itself after its trail and particles have run out.
 */
#include "minigames/job_board/time_bar.h"

#include "engine/render/line_renderer.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/board_motions.h"

LUM_DESCRIBE_ENUM(Tullova::TimeBar::AppearanceState, DEFAULT, PROGRESS, COMPLETE, EXPIRING, EXPIRED)
LUM_DESCRIBE(Tullova::TimeBar, Engine::Behaviour,
             Fields(defaultBackgroundColor, defaultBarInnerColor, defaultBarFillColor,
                    progressBackgroundColor, progressBarInnerColor, progressBarFillColor,
                    progress2BarFillColor, completeBarInnerColor, expiring1BarInnerColor,
                    expiring2BarInnerColor, expiredBarInnerColor, defaultLineWidth,
                    progressLineWidth, offsetLineWidth, progressSize, defaultBarSprite,
                    progressBarSprite, alertMessageObject, canvasGroup, backgroundShape,
                    barInnerShape, barShape),
             Watched(defaultSize, direction))
LUM_DESCRIBE(Tullova::TimeBarAlertIcon, Engine::Behaviour, Fields(pulseSpeed, scaleOffset))
LUM_DESCRIBE(Tullova::CashInfo, Engine::Behaviour,
             Fields(iconTransform, valueTextField, highlightShape, shineTransform,
                    shineTargetTransform),
             Watched(currentValue))
LUM_DESCRIBE(Tullova::CashIcon, Tullova::TrailedIcon,
             Fields(whooshAudioClip, addedAudioClip, positionSmoothTime, angleSmoothTime,
                    positionMaxSpeed, angleMaxSpeed, contentShape, trailRenderer),
             Watched(targetPosition, targetAngle, startDelay, passedTime, hasStarted, atTarget,
                     value))

namespace Tullova {

using namespace Dudu;

namespace {

// Each animated property has its own id, so a new width motion replaces the running one without
// touching size or colour.
constexpr char BarWidthId[] = "barWidth";
constexpr char SizeId[] = "size";
constexpr char BarColorAppearanceId[] = "barColorAppearance";
constexpr char BarColorId[] = "barColor";
constexpr float FullCircle = 360;
constexpr float CompleteWidthGain = 5;

}

// The end of the arc stays at the full circle and only the start angle moves. The width at
// creation becomes the size that the DEFAULT appearance returns to.
void TimeBar::OnCreate() {
    if (barShape)
        barShape->endAngle = FullCircle;
    defaultSize = GetRect()->GetWidth();
}

void TimeBar::Redraw(const Ref<UICircleBorder>& shape) {
    if (shape)
        shape->MarkMeshDirty();
}

// Expects 0 to 1 and does not clamp. A value of 1 starts the arc at 0 for a full ring; 0.25 starts
// it at 270 and leaves the last quarter; 0 leaves nothing.
void TimeBar::SetCurrentValue(float value) {
    barShape->startAngle = (1 - value) * FullCircle;
    Redraw(barShape);
}

// Meant to be called every frame, as each call closes only a share of the remaining gap. With
// speed 5 and a frame of 0.02 s that share is a tenth: from 360 towards 180 the first step gives
// 342, the next 325.8.
void TimeBar::AnimateValueTo(float value, float speed) {
    barShape->startAngle =
        Math::Lerp(barShape->startAngle, (1 - value) * FullCircle, Time::Delta() * speed);
    Redraw(barShape);
}

void TimeBar::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
    // Renderers are switched one by one besides the group's alpha. Those on inactive objects are
    // included, so they have the right state when their object is activated.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void TimeBar::SetAlertMessageVisible(bool value) {
    if (alertMessageObject)
        alertMessageObject->SetActive(value);
}

// The size jumps even when the rest is animated. COMPLETE and EXPIRED recolour just the bar and
// leave the background and inner ring as they were; EXPIRING starts its pulse at once, whatever
// the delay.
void TimeBar::SetAppearance(AppearanceState state, bool isAnimated, float startDelay,
                            float duration) {
    switch (state) {
    case AppearanceState::DEFAULT:
        barShape->sprite = defaultBarSprite;
        barShape->borderStartSize = barShape->borderEndSize = 0;
        SetBarWidth(defaultLineWidth, isAnimated, startDelay, duration);
        SetSize(defaultSize, false);
        SetBarAppearance(isAnimated, defaultBackgroundColor, defaultBarInnerColor,
                         defaultBarFillColor, startDelay, duration);
        break;
    case AppearanceState::PROGRESS: {
        // A pulse left from an earlier state would go on writing the bar's colour against the fade
        // below.
        StopBarColorPulse();
        barShape->sprite = progressBarSprite;
        barShape->borderStartSize = barShape->borderEndSize = 1;
        SetBarWidth(progressLineWidth, isAnimated, startDelay, duration);
        SetSize(progressSize, false);
        const auto change =
            SetBarAppearance(isAnimated, progressBackgroundColor, progressBarInnerColor,
                             progressBarFillColor, startDelay, duration);
        // The fade and the pulse both write the bar's colour, so the pulse waits for the fade to
        // complete. Without animation there is no fade to wait for, and it starts immediately.
        const Action<> pulse = {
            this, [this] { PlayBarColorPulse(progressBarFillColor, progress2BarFillColor, 5); }};
        if (change)
            change->onComplete = pulse;
        else
            pulse();
        break;
    }
    case AppearanceState::COMPLETE:
        StopBarColorPulse();
        SetBarWidth(progressLineWidth + CompleteWidthGain, isAnimated, startDelay, duration);
        SetBarColor(completeBarInnerColor, isAnimated, startDelay, duration);
        break;
    case AppearanceState::EXPIRING:
        // Twice the speed of the progress pulse. Starting it also removes the pulse already
        // running.
        PlayBarColorPulse(expiring1BarInnerColor, expiring2BarInnerColor, 10);
        break;
    case AppearanceState::EXPIRED:
        StopBarColorPulse();
        SetBarColor(expiredBarInnerColor, isAnimated, startDelay, duration);
        break;
    }
    // The sprite and border sizes are set as plain fields, and an animated width redraws only when
    // its motion updates, so the mesh is marked here.
    Redraw(barShape);
}

// The bar and inner ring share one width and the background stays `offsetLineWidth` wider at each
// step: with an offset of 4, a bar of 12 has a background of 16.
void TimeBar::SetBarWidth(float width, bool isAnimated, float startDelay, float duration) {
    // Needed for an unanimated change too, or a running motion would overwrite the new width at
    // its next update.
    MotionsOf(*this)->RemoveById(BarWidthId);
    const auto apply = [this](float bar) {
        barShape->width = barInnerShape->width = bar;
        backgroundShape->width = offsetLineWidth + bar;
        Redraw(barShape);
        Redraw(barInnerShape);
        Redraw(backgroundShape);
    };
    if (!isAnimated) {
        apply(width);
        return;
    }
    // Starts from the width now drawn, so an interrupted change goes on without a jump.
    const auto widen = MakeMotion<NumberMotion>({.duration = duration, .startDelay = startDelay},
                                                barShape->width, width);
    // The callback belongs to the motion it reads. Capturing the owning pointer there would make
    // the motion keep itself alive, so it takes the plain one.
    NumberMotion* widening = widen.get();
    widen->onUpdate = {this, [apply, widening] { apply(widening->currentValue); }};
    AddMotionById(*this, widen, BarWidthId);
}

// Width and height are set together to keep the ring round; an animated change starts from the
// present width.
void TimeBar::SetSize(float size, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(SizeId);
    if (!isAnimated) {
        GetRect()->SetSize({size, size});
        return;
    }
    const auto grow = MakeMotion<NumberMotion>({.duration = duration, .startDelay = startDelay},
                                               GetRect()->GetWidth(), size);
    NumberMotion* growing = grow.get();
    grow->onUpdate = {this, [this, growing] {
                          GetRect()->SetSize({growing->currentValue, growing->currentValue});
                      }};
    AddMotionById(*this, grow, SizeId);
}

// Hands back the running group so that the caller can add what follows the fade, or null when the
// colours were set at once. Callers must check for null.
std::shared_ptr<GroupMotion> TimeBar::SetBarAppearance(bool isAnimated, Color backgroundColor,
                                                       Color barInnerColor, Color barFillColor,
                                                       float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(BarColorAppearanceId);
    if (!isAnimated) {
        backgroundShape->SetColor(backgroundColor);
        barInnerShape->SetColor(barInnerColor);
        barShape->SetColor(barFillColor);
        return nullptr;
    }
    const auto group =
        MakeGroup({MakeMotion<ColorGraphicMotion>({duration}, backgroundShape, backgroundColor),
                   MakeMotion<ColorGraphicMotion>({duration}, barInnerShape, barInnerColor),
                   MakeMotion<ColorGraphicMotion>({duration}, barShape, barFillColor)},
                  MotionTarget(Ref<Behaviour>(this)));
    // The delay sits on the group and not on its parts, so the three colours start together.
    group->startDelay = startDelay;
    AddMotionById(*this, group, BarColorAppearanceId);
    return group;
}

void TimeBar::SetBarColor(Color color, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(BarColorId);
    if (!isAnimated) {
        barShape->SetColor(color);
        return;
    }
    AddMotionById(*this,
                  MakeMotion<ColorGraphicMotion>({.duration = duration, .startDelay = startDelay},
                                                 barShape, color),
                  BarColorId);
}

// Clears the old pulse first, so that two never compete for the bar's colour.
Ref<ColorGraphicPulse> TimeBar::PlayBarColorPulse(Color startColor, Color endColor, float speed) {
    StopBarColorPulse();
    const Ref<ColorGraphicPulse> pulse = barShape->GetObject()->AddComponent<ColorGraphicPulse>();
    pulse->currentGraphic = barShape;
    pulse->startColor = startColor;
    pulse->endColor = endColor;
    pulse->speed = speed;
    return pulse;
}

void TimeBar::StopBarColorPulse() {
    // Removed at once, because a new pulse may be added to the same object right after this.
    if (const Ref<ColorGraphicPulse> pulse = GetBarColorPulse())
        DestroyNow(pulse);
}

Ref<ColorGraphicPulse> TimeBar::GetBarColorPulse() const {
    return barShape ? barShape->GetComponent<ColorGraphicPulse>() : Ref<ColorGraphicPulse>();
}

// The absolute cosine runs between 0 and 1, so the scale runs between 1 and 1 + `scaleOffset`:
// with 0.2 it swings from 1.2 to 1 and back. One beat lasts pi / `pulseSpeed` seconds.
void TimeBarAlertIcon::OnFrame() {
    position += Time::Delta() * pulseSpeed;
    const float scale = std::abs(std::cos(position)) * scaleOffset + 1;
    GetObject()->SetLocalScale({scale, scale, 1});
}

// Records the resting place of the shine and the resting angle of the icon before any animation
// moves them; the later animations start from or return to these.
void CashInfo::OnCreate() {
    MotionsOf(*this);
    if (shineTransform)
        m_ShineOriginPosition = shineTransform->GetRect()->GetAnchoredPosition();
    if (iconTransform)
        m_IconOriginAngle = iconTransform->GetLocalEulerAngles().z;
    SetCurrentValue(0);
}

void CashInfo::SetCurrentValue(int value) {
    currentValue = value;
    valueTextField->SetText(fmt::format("${}", value));
}

// Counts evenly from the value now shown. Fractions are floored, so on the way from 10 to 20 a
// step at 12.7 shows $12, and $20 appears only once the motion reaches its end.
void CashInfo::AnimateValueTo(int target, float duration, Action<> onComplete) {
    const auto count =
        MakeMotion<NumberMotion>({duration, Linear::easeNone}, float(currentValue), float(target));
    NumberMotion* counting = count.get();
    count->onUpdate = {
        this, [this, counting] { SetCurrentValue(int(std::floor(counting->currentValue))); }};
    count->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(count, false);
}

// The tilt and the 1.2 scale apply at once, even with a delay; only the settling waits. Earlier
// motions of this object are removed first, as they would fight the new pose.
void CashInfo::PlayBounce(float startDelay) {
    const Ref<SceneObject> object = GetObject();
    MotionsOf(*this)->Remove(MotionTarget(object));
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 5)});
    object->SetLocalScale(Vector3::One * 1.2f);
    MotionsOf(*this)->Add(SettleBounce(object, startDelay), false);
}

void CashInfo::PlayIconBounce(float startDelay) {
    if (!iconTransform)
        return;
    MotionsOf(*this)->Remove(MotionTarget(iconTransform));
    iconTransform->SetLocalEulerAngles(
        {0, 0, m_IconOriginAngle + RandomUtil::GetRangeDirection(4, 8)});
    // An interrupted bounce can leave the icon at another scale, so each one begins from the
    // normal size.
    iconTransform->SetLocalScale(Vector3::One);
    const auto group = MakeGroup(
        {MakeMotion<RotationMotion>({0.3f}, Vector3(0, 0, m_IconOriginAngle), iconTransform, true),
         MotionUtil::ScaleBounce(RandomUtil::GetRange(-0.3f, -0.15f), 0.15f, 0.025f,
                                 iconTransform)},
        MotionTarget(iconTransform));
    group->startDelay = startDelay;
    MotionsOf(*this)->Add(group, false);
}

// The highlight shows at once, holds `startAlpha` for 0.1 s, then waits the delay before fading. A
// delay of 0.5 and a duration of 1 make 1.6 s in all.
void CashInfo::FadeOutHighlight(float startAlpha, float startDelay, float duration) {
    if (!highlightShape)
        return;
    highlightShape->SetColor(highlightShape->GetColor().WithAlpha(startAlpha));
    const auto fade = MakeMotion<AlphaGraphicMotion>(
        {.duration = duration, .startDelay = startDelay}, 0.0f, highlightShape);
    MotionsOf(*this)->Add(
        MakeSequence({MakeMotion<AlphaGraphicMotion>({0.1f}, startAlpha, highlightShape), fade},
                     MotionTarget(highlightShape)));
}

void CashInfo::PlayMoveShine(float startDelay, float duration) {
    if (!shineTransform || !shineTargetTransform)
        return;
    // Rewinds to the recorded place, so that every pass runs the same path wherever the last one
    // ended.
    shineTransform->GetRect()->SetAnchoredPosition(m_ShineOriginPosition);
    MotionsOf(*this)->Add(MakeMotion<AnchoredPositionMotion>(
        {.duration = duration, .startDelay = startDelay},
        shineTargetTransform->GetRect()->GetAnchoredPosition(), shineTransform->GetRect()));
}

Vector3 CashInfo::IconWorldPosition() const {
    return (iconTransform ? iconTransform : GetObject())->GetPosition();
}

void CashInfo::Pause() {
    MotionsOf(*this)->Pause();
}

void CashInfo::Resume() {
    MotionsOf(*this)->Resume();
}

void CashIcon::OnCreate() {
    TrailedIcon::OnCreate();
    SetVisible(false);
}

void CashIcon::SetVisible(bool shown) {
    if (contentShape)
        contentShape->SetEnabled(shown);
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(shown);
    // Emission stops as well as drawing, so a hidden coin does not gather particles that would
    // appear all at once when it is shown.
    for (const Ref<Particles>& particles : GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->SetEmissionEnabled(shown);
}

// Without a delay the coin shows immediately instead of at its next frame. With one, nothing
// happens here: the frame update shows it when the delay has passed.
void CashIcon::Play() {
    if (startDelay == 0) {
        hasStarted = true;
        SetVisible(true);
    }
}

void CashIcon::OnFrame() {
    // Returning before the clock advances means that a pause also holds the start delay.
    if (m_IsPaused)
        return;
    passedTime += Time::Delta();
    // After arrival the object lives on until the trail has no points and no particles are left,
    // since destroying it sooner would cut them off. With neither, it goes on the next frame.
    if (atTarget) {
        const auto systems = GetComponentsInChildren<Particles>(Search::WithInactive);
        const bool isTrailGone = !trailRenderer || trailRenderer->GetPointCount() == 0;
        if (isTrailGone && std::ranges::all_of(
                               systems, [](const auto& system) { return system->GetCount() == 0; }))
            Destroy(GetObject());
        return;
    }
    if (passedTime < startDelay)
        return;
    // The exchange lets the coin be shown only once, and not again if it was already started
    // without a delay.
    if (!std::exchange(hasStarted, true))
        SetVisible(true);
    const Ref<SceneObject> object = GetObject();
    // The damping carries its velocity from frame to frame in `positionVelocity` and
    // `angleVelocity`, which must persist for the flight to stay smooth.
    const Vector3 position =
        Vector3::SmoothDamp(object->GetPosition(), targetPosition, positionVelocity,
                            positionSmoothTime, positionMaxSpeed, Time::Delta());
    const Vector3 angles = object->GetLocalEulerAngles();
    const float angle = Math::SmoothDampAngle(angles.z, targetAngle, angleVelocity, angleSmoothTime,
                                              angleMaxSpeed, Time::Delta());
    object->SetPosition(position);
    object->SetLocalEulerAngles({angles.x, angles.y, angle});
    // Damping slows as it nears the target, so coming within a small distance counts as arrival.
    if (Vector3::Distance(position, targetPosition) < ArriveDistance) {
        // Set before the callback, so the flight is already marked as over when it runs, and later
        // frames take the branch above and do not report again.
        atTarget = true;
        if (contentShape)
            contentShape->SetEnabled(false);
        // The streak stops growing and runs out behind the coin.
        if (trailRenderer)
            trailRenderer->SetEmitting(false);
        // Runs before the final snap, so the callback finds the coin near the target and not
        // exactly on it. The object is still moved afterwards.
        onComplete();
        object->SetPosition(targetPosition);
        object->SetLocalEulerAngles({angles.x, angles.y, targetAngle});
    }
}

}
