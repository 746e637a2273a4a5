/*
 * Turns a motion's clock into progress from 0 to 1 along an easing curve, and passes it to
 * `ApplyValue`.
 */
#include "minigames/framework/motion/ease.h"

LUM_DESCRIBE_ENUM(Dudu::EaseEquationType, QUADRATIC_OUT, QUADRATIC_IN, BACK_IN, BACK_OUT, LINEAR)

namespace Dudu {

float IEase::Update(float t, float b, float c, float d, float a, float p) const {
    // No duration means the end value at once, and no division by zero below.
    if (d <= 0)
        return b + c;
    EaseShape shape{a, p / d};
    const bool isElastic = equation >= Ease::InElastic && equation <= Ease::InOutElastic;
    // The amplitude comes in units of the value and is made relative to the change: 3 on a change
    // of 2 becomes 1.5.
    if (isElastic && c != 0)
        shape.amplitude = a / std::abs(c);
    return b + c * ApplyEase(equation, t / d, shape);
}

std::optional<IEase> EaseEquationUtil::GetEquation(EaseEquationType equationType) {
    static constexpr std::array Equations = {Quadratic::easeOut, Quadratic::easeIn, Back::easeIn,
                                             Back::easeOut, Linear::easeNone};
    const auto index = size_t(equationType);
    // The table follows the order of the enum; a number outside it gives none.
    return index < Equations.size() ? std::optional(Equations[index]) : std::nullopt;
}

void EaseEquationMotion::SetEaseParams(float a, float p) {
    easeParamA = a;
    easeParamP = p;
}

void EaseEquationMotion::Reset() {
    Motion::Reset();
    hasStarted = false;
}

void EaseEquationMotion::PlayNextFrame() {
    // Start values are captured once per run, and `Reset` allows it again.
    if (!std::exchange(hasStarted, true))
        OnBeforeStart();
    ApplyValue(ease.Update(time - startDelay, 0, 1, duration, easeParamA, easeParamP));
}

}
