#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

/// Helpers for single numbers. Angles are in degrees.
namespace Engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// The bounds take the value's type. They may be crossed: `min` is then tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Cuts toward zero. A value that no int holds gives the nearest one, and NaN gives 0.
int TruncateToInt(double value);
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b);

/// Wraps into 0..length, also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);

/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

/// One step of a critically damped spring, which arrives in about `smoothTime` seconds and never
/// overshoots. Pass `Infinity` for no speed cap.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

/// Smooth gradient noise in 0..1; 0.5 on whole coordinates.
float Noise(float x, float y);

}
