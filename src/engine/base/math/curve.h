#pragma once

#include "engine/base/math/color.h"

#include <vector>

namespace Engine {

/// What lies beyond the first and last keys.
enum class WrapMode { Clamp, Loop, PingPong };

/// Brings `time` into 0..length.
float WrapTime(float time, float length, WrapMode mode);

/// Tangents are slopes, in value a second. An infinite one holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A number over time: cubic pieces between keys that stand in time order.
struct Curve {
    std::vector<Keyframe> keys;
    WrapMode wrap = WrapMode::Clamp;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);

    /// 0 without keys.
    float Evaluate(float time) const;
    float GetEndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Keeps the keys in order; replaces a key at the same time.
    void AddKey(Keyframe key);
    /// Makes the curve flow through its keys without overshooting them.
    void SmoothTangents();
    /// Gives each key one slope that leans on the piece before it (`weight` 0) or after it (1);
    /// at a peak or a trough, and where a piece is flat, the key is flat.
    void SmoothTangents(float weight);
    /// Joins the keys by straight lines.
    void StraightenTangents();

    bool operator==(const Curve&) const = default;
};

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// A colour over 0..1, from keys in time order. White without keys.
struct Gradient {
    std::vector<GradientKey> keys;

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}
