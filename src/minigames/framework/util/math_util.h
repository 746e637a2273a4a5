/*
 * Gathers small stateless helpers for colours, numbers and vectors, along with two range types for
 * content. Several namespaces pull in the `Core` helpers of the same name and add overloads, so
 * callers find both in one place.
 */
#pragma once

#include "core/helpers/value_extensions.h"

namespace Dudu {

namespace ColorExtensions {
using Core::ColorExtensions::FromHex;
using Core::ColorExtensions::ToHex;

inline Color Lighten(Color color, float amount) {
    // White takes the colour's own alpha, so only the brightness shifts: 0.2 lightened by 0.5 is
    // 0.6, and opacity stays.
    return Color::Lerp(color, Color::White.WithAlpha(color.a), amount);
}
inline Color Darken(Color color, float amount) {
    return Color::Lerp(color, Color::Black.WithAlpha(color.a), amount);
}
inline Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
inline Color FromHex(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return Color32(r, g, b, a);
}
}

namespace FloatExtensions {
using Core::FloatExtensions::Remap;

inline bool Equals(float source, float other, float tolerance) {
    // The tolerance itself still counts as equal. NaN equals nothing.
    return std::abs(source - other) <= tolerance;
}
inline bool IsBetweenExculusive(float source, float a, float b) {
    // The ends may come in either order.
    return std::min(a, b) < source && source < std::max(a, b);
}
inline bool IsBetweenInclusive(float source, float a, float b) {
    return std::min(a, b) <= source && source <= std::max(a, b);
}
inline bool IsReal(float source) {
    return std::isfinite(source);
}

/// From one range to another. An empty range is a threshold: at it and below, `newMin`.
float Normalize(float source, float curMin, float curMax, float newMin, float newMax,
                bool clamp = true);
/// To 0..1.
template <std::same_as<bool> Flag = bool>
float Normalize(float source, float curMin, float curMax, Flag clamp = true) {
    // `Flag` accepts only a real bool, which keeps the short forms apart: `Normalize(5, 0, 10)`
    // comes here and `Normalize(5, 10, true)` goes to the next one, both giving 0.5.
    return Normalize(source, curMin, curMax, 0, 1, clamp);
}
template <std::same_as<bool> Flag = bool>
float Normalize(float source, float curMax, Flag clamp = true) {
    return Normalize(source, 0, curMax, 0, 1, clamp);
}

/// Halves go away from zero.
float RoundToNearest(float source, float nearest, float zeroOffset = 0);
}

namespace Vector3Extensions {
using namespace Core::Vector3Extensions;
using Core::Vector3Extensions::Inverse;

// Sits beside the core overloads. Without the using-declaration above, this one would hide those
// that come in through the namespace directive.
inline Vector2 Inverse(Vector2 vector) {
    return {1 / vector.x, 1 / vector.y};
}
}

/// For a positive `m`, never negative.
namespace MathUtil {
float Mod(float x, float m);
int Mod(int x, int m);
}

namespace Math2Utils {
/// `angle` is in radians.
inline Vector2 ToCartesian(Vector2 center, float angle, float radius) {
    // Angle 0 points along +x and a quarter turn along +y.
    return center + Vector2(std::cos(angle), std::sin(angle)) * radius;
}
}

/// In content also `[min, max]`.
struct MinMaxRange {
    float min = 0;
    float max = 0;

    void Read(const Node& node, Reader& reader);

    LUM_RECORD(MinMaxRange)
};

// Only holds the ends: nothing here keeps `min` below `max` or says whether `max` itself is
// included.
struct MinMaxIntRange {
    int min = 0;
    int max = 0;

    void Read(const Node& node, Reader& reader);

    LUM_RECORD(MinMaxIntRange)
};

}
