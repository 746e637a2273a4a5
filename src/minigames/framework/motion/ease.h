#pragma once

#include "engine/animation/tween/easing.h"
#include "minigames/framework/motion/motion.h"

namespace Dudu {

/// One of the engine's easing equations, in the form that motions use.
struct IEase {
    Ease equation;

    /// The value at time `t` of a change by `c` from `b` that takes `d`. `a` is the amplitude or
    /// overshoot and `p` the period; 0 picks the usual one.
    float Update(float t, float b, float c, float d, float a = 0, float p = 0) const;
    bool operator==(const IEase&) const = default;
};

template <Ease In, Ease Out, Ease InOut>
struct EaseFamily {
    static constexpr IEase easeIn{In};
    static constexpr IEase easeOut{Out};
    static constexpr IEase easeInOut{InOut};
};

struct Linear {
    static constexpr IEase easeNone{Ease::Linear};
};
using Quadratic = EaseFamily<Ease::InQuad, Ease::OutQuad, Ease::InOutQuad>;
using Cubic = EaseFamily<Ease::InCubic, Ease::OutCubic, Ease::InOutCubic>;
using Sinusoidal = EaseFamily<Ease::InSine, Ease::OutSine, Ease::InOutSine>;
using Bounce = EaseFamily<Ease::InBounce, Ease::OutBounce, Ease::InOutBounce>;
using Elastic = EaseFamily<Ease::InElastic, Ease::OutElastic, Ease::InOutElastic>;
using Back = EaseFamily<Ease::InBack, Ease::OutBack, Ease::InOutBack>;

/// The eases that content can choose from.
enum class EaseEquationType { QUADRATIC_OUT, QUADRATIC_IN, BACK_IN, BACK_OUT, LINEAR };

namespace EaseEquationUtil {
std::optional<IEase> GetEquation(EaseEquationType equationType);
}

/// A motion that turns its clock into an eased progress.
class EaseEquationMotion : public Motion {
public:
    IEase ease = Quadratic::easeOut;
    float easeParamA = 0;
    float easeParamP = 0;
    /// The start values have been captured.
    bool hasStarted = false;

    void SetEaseEquation(IEase equation) { ease = equation; }
    void SetEaseParams(float a, float p);
    void Reset() override;

protected:
    void PlayNextFrame() override;
    /// `value` runs from 0 to 1, and beyond them with an ease that overshoots.
    virtual void ApplyValue(float value) {}
    /// On the first frame that plays, after the start delay.
    virtual void OnBeforeStart() {}
};

/// How a motion from `MakeMotion` runs.
struct MotionTiming {
    float duration = 0.5f;
    IEase ease = Quadratic::easeOut;
    float startDelay = 0;
    float endDelay = 0;
};

/// A motion with its timing and the arguments of its `SetParameters`:
/// `MakeMotion<ScaleMotion>({0.3f, Back::easeOut}, 1.2f, object)`.
template <class T, class... Parameters>
std::shared_ptr<T> MakeMotion(const MotionTiming& timing, Parameters&&... parameters) {
    auto motion = std::make_shared<T>();
    motion->duration = timing.duration;
    motion->startDelay = timing.startDelay;
    motion->endDelay = timing.endDelay;
    if constexpr (std::derived_from<T, EaseEquationMotion>)
        motion->ease = timing.ease;
    if constexpr (sizeof...(parameters) > 0)
        motion->SetParameters(std::forward<Parameters>(parameters)...);
    return motion;
}

}
