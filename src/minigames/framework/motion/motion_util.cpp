/*
 * Builds pulses, shakes, bounces and impacts out of property motions joined into sequences and
 * groups. Most pulses go through Pulse, which makes two halves of one motion class, and then
 * Repeated, which puts the repeat count on the pair. End values are fixed while the effect is
 * built, so a target that changes before the effect plays is still brought to the values read at
 * that time. Some builders also write to the target at once, and there the order of reading and
 * writing matters.
 */
#include "minigames/framework/motion/motion_util.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/random_util.h"

namespace Dudu::MotionUtil {

namespace {

// Seconds that the last turn back to rest takes, whatever the shake's own tempo.
constexpr float ShakeSettleTime = 0.2f;
// The share of an impact's time in which the tilt is undone: at an impactTime of 0.5 the turn
// takes 0.4 seconds, and the scale lands after it.
constexpr float ImpactTurnShare = 0.8f;

// The repeat belongs to the sequence and not to its halves, so a repeatTotal of 2 plays there,
// back, there, back, there, back.
Sequence Repeated(MotionPtr there, MotionPtr back, int repeatTotal, MotionTarget target) {
    Sequence sequence = MakeSequence({there, back}, target);
    sequence->repeatTotal = repeatTotal;
    return sequence;
}

/// For the motions whose parameters are a value and then a target.
template <class Half, class Value, class Target>
Sequence Pulse(Value first, Value second, float pulseTime, IEase ease, int repeatTotal,
               Ref<Target> target) {
    const MotionTiming half{pulseTime / 2, ease};
    return Repeated(MakeMotion<Half>(half, first, target), MakeMotion<Half>(half, second, target),
                    repeatTotal, target);
}

}

Sequence AlphaPulse(float startAlpha, float endAlpha, float pulseTime, int repeatTotal,
                    Ref<Graphic> target) {
    return Pulse<AlphaImageMotion>(startAlpha, endAlpha, pulseTime, Quadratic::easeOut, repeatTotal,
                                   target);
}

Sequence ColorPulse(Color startColor, Color endColor, float pulseTime, int repeatTotal,
                    Ref<Graphic> target, IEase ease) {
    // ColorGraphicMotion takes its target before its value, the reverse of what Pulse passes, so
    // the halves are made by hand.
    const MotionTiming half{pulseTime / 2, ease};
    return Repeated(MakeMotion<ColorGraphicMotion>(half, target, endColor),
                    MakeMotion<ColorGraphicMotion>(half, target, startColor), repeatTotal, target);
}

Sequence ColorPulse(Color startColor, Color endColor, float pulseTime, int repeatTotal,
                    Ref<Text> textField) {
    // A ColorMotion owns no property: its start is the colour given here, and it reaches the text
    // only through the `onApply` listener.
    const auto half = [&](Color color) {
        auto motion = MakeMotion<ColorMotion>({pulseTime / 2}, textField->GetColor(), color);
        motion->onApply.Add(textField, &Text::SetColor);
        return motion;
    };
    return Repeated(half(endColor), half(startColor), repeatTotal, textField);
}

Sequence FadePulse(float startAlpha, float endAlpha, float pulseTime, int repeatTotal,
                   Ref<Graphic> target) {
    // The first half reads its start from the graphic when it begins to play, so this write is
    // what makes the fade set out from `startAlpha`.
    target->SetAlpha(startAlpha);
    return Pulse<AlphaGraphicMotion>(endAlpha, startAlpha, pulseTime, Linear::easeNone, repeatTotal,
                                     target);
}

Sequence FadePulse(float alphaOffset, float pulseTime, int repeatTotal, Ref<Graphic> target) {
    // The offset is added and the sum is not clamped here: an alpha of 1 with an offset of -0.4
    // fades to 0.6 and back to 1.
    const float alpha = target->GetAlpha();
    return FadePulse(alpha, alpha + alphaOffset, pulseTime, repeatTotal, target);
}

Sequence FadePulse(float startAlpha, float endAlpha, float pulseTime, int repeatTotal,
                   Ref<CanvasGroup> target) {
    return Pulse<AlphaCanvasGroupMotion>(startAlpha, endAlpha, pulseTime, Linear::easeNone,
                                         repeatTotal, target);
}

Sequence ScalePulse(float scaleOffset, float pulseTime, int repeatTotal, Ref<SceneObject> target) {
    return ScalePulse(Vector3::One * scaleOffset, pulseTime, repeatTotal, target);
}

Sequence ScalePulse(Vector3 scaleOffset, float pulseTime, int repeatTotal,
                    Ref<SceneObject> target) {
    // The offset is added to the present scale, not multiplied with it: from 2, an offset of 0.5
    // goes to 2.5 and back to 2.
    const Vector3 scale = target->GetLocalScale();
    return Pulse<ScaleMotion>(scale + scaleOffset, scale, pulseTime, Linear::easeNone, repeatTotal,
                              target);
}

Sequence Shake(float shakeAmount, float shakeTime, int shakeCount, Ref<SceneObject> target) {
    // Each turn aims at an angle measured from this one rotation, so the swings do not add up over
    // the repeats.
    const Quaternion rest = target->GetLocalRotation();
    const auto turn = [&](float degrees, float seconds) {
        return MakeMotion<RotationMotion>({seconds}, rest * Quaternion::Euler(0, 0, degrees),
                                          target, true);
    };
    // `shakeCount` counts repeats, so 3 gives four pairs of swings. A negative count is endless,
    // and the settling turn is then not reached. The inner sequence has no target; the outer one
    // carries it.
    const Sequence swings = Repeated(turn(-shakeAmount, shakeTime / 2),
                                     turn(shakeAmount, shakeTime / 2), shakeCount, {});
    return MakeSequence({swings, turn(0, ShakeSettleTime)}, target);
}

Sequence ScaleBounce(float scaleAmount, float bounceTime, float holdTime, Ref<SceneObject> target) {
    const Vector3 scale = target->GetLocalScale();
    // The hold is the end delay of the way up: a bounceTime of 0.4 and a holdTime of 0.1 give 0.2
    // seconds up, 0.1 held and 0.2 back.
    const MotionTiming up{
        .duration = bounceTime / 2, .ease = Elastic::easeOut, .endDelay = holdTime};
    return MakeSequence(
        {MakeMotion<ScaleMotion>(up, scale + Vector3::One * scaleAmount, target),
         MakeMotion<ScaleMotion>({bounceTime / 2, Quadratic::easeIn}, scale, target)},
        target);
}

std::shared_ptr<GroupMotion> ImpactIn(float scaleAmount, float rotateAmount, float impactTime,
                                      Ref<SceneObject> target) {
    // The group has to be built before the two writes below, because its motions take the object's
    // present scale and rotation as their goals. Built afterwards, they would aim at the enlarged,
    // tilted pose.
    auto impact = MakeGroup(
        {MakeMotion<ScaleMotion>({impactTime, Bounce::easeOut}, target->GetLocalScale(), target),
         MakeMotion<RotationMotion>({impactTime * ImpactTurnShare, Back::easeIn},
                                    target->GetLocalRotation(), target, true)},
        target);
    // This replaces the scale instead of multiplying it: an amount of 3 gives 3 on each axis,
    // whatever the object had.
    target->SetLocalScale(Vector3::One * scaleAmount);
    target->SetLocalEulerAngles({0, 0, RandomUtil::GetDirection(rotateAmount)});
    return impact;
}

}
