#pragma once

namespace Engine {

/// How a change gathers and loses pace. Back and Elastic pass beyond their ends on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The shape of the Back and Elastic eases. Zero picks the usual value.
struct EaseShape {
    /// Back's overshoot, or the height of Elastic's first swing as a multiple of the change.
    float amplitude = 0;
    /// The length of one Elastic swing, as a fraction of the whole duration.
    float period = 0;
};

/// The progress at `t`: exactly 0 up to t = 0 and exactly 1 from t = 1.
float ApplyEase(Ease ease, float t, EaseShape shape = {});

}
