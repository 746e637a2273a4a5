/*
 * Turns linear progress into eased progress. ApplyEase splits an Ease value into a curve family
 * and a form, fills in shape values left at zero, and evaluates the curve. EaseIn holds a formula
 * per family; EaseOut mirrors it except for Elastic, and InOut joins both at the middle. No state
 * is kept, but the split relies on the exact order of the enumerators.
 */
#include "engine/animation/tween/easing.h"

#include "engine/base/math/scalar.h"
#include "engine/object/describe.h"

LUM_DESCRIBE_ENUM(Engine::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
                  InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
                  InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack,
                  OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
                  InOutBounce)

namespace Engine {

namespace {

/// In the order of `Ease`, where each family has its three forms side by side.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
// Count is no form but the number of them, by which ApplyEase divides.
enum class Form { In, Out, InOut, Count };

constexpr float UsualOvershoot = 1.70158f;
constexpr float InOutOvershootFactor = 1.525f;
constexpr float UsualPeriod = 0.3f;
constexpr float UsualInOutPeriod = 0.45f;

float BounceOut(float t) {
    struct Hop {
        float end, middle, height;
    };
    constexpr float Span = 2.75f;
    // Parabolas with their lowest points at `middle`. At t = 0.5 the scaled time is 1.375, in the
    // second hop: (1.375 - 1.5) squared plus 0.75 gives 0.765625.
    constexpr Hop Hops[] = {
        {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}};
    for (const Hop& hop : Hops) {
        if (t * Span < hop.end) {
            const float offset = t * Span - hop.middle;
            return offset * offset + hop.height;
        }
    }
    return 1;
}

/// A swing that dies away. `time` is the distance from the moment of the widest swing.
float Swing(float time, EaseShape shape) {
    // Anything below 1, including the default 0, counts as 1, which keeps the argument of asin
    // within its range.
    const float amplitude = std::max(shape.amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return amplitude * std::exp2(-10 * std::abs(time)) *
           std::sin(time * 2 * Math::Pi / shape.period - phase);
}

float EaseIn(Family family, float t, EaseShape shape) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Math::Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Back:
        return t * t * ((shape.amplitude + 1) * t - shape.amplitude);
    case Family::Elastic:
        return -Swing(t - 1, shape);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

float EaseOut(Family family, float t, EaseShape shape) {
    // A tall Elastic swing is shifted in phase, so its two forms are not mirror images.
    return family == Family::Elastic ? 1 + Swing(t, shape) : 1 - EaseIn(family, 1 - t, shape);
}

EaseShape WithUsualValues(EaseShape shape, Family family, Form form) {
    if (family == Family::Back) {
        // InOut widens a given overshoot as well as the usual one, which becomes 1.70158 * 1.525,
        // about 2.595.
        shape.amplitude = shape.amplitude == 0 ? UsualOvershoot : shape.amplitude;
        shape.amplitude *= form == Form::InOut ? InOutOvershootFactor : 1;
    }
    if (shape.period == 0) {
        shape.period = form == Form::InOut ? UsualInOutPeriod : UsualPeriod;
    }
    return shape;
}

}

float ApplyEase(Ease ease, float t, EaseShape shape) {
    // The ends bypass the formulas because some miss them: Expo at t = 0 would give 2^-10 instead
    // of 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    // InOutQuad is 6, so the index is 5: 5 / 3 = 1 is Quad and 5 % 3 = 2 is InOut.
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / int(Form::Count));
    const auto form = Form(index % int(Form::Count));
    shape = WithUsualValues(shape, family, form);
    if (form != Form::InOut) {
        return form == Form::In ? EaseIn(family, t, shape) : EaseOut(family, t, shape);
    }
    // Each half runs at double pace over half the height. InOutQuad gives 0.125 at t = 0.25 and
    // 0.875 at t = 0.75.
    return t < 0.5f ? EaseIn(family, t * 2, shape) / 2
                    : (1 + EaseOut(family, t * 2 - 1, shape)) / 2;
}

}
