/*
 * Wraps, steps, smooths and compares single numbers, and makes gradient noise. The angle helpers
 * reduce to the plain ones once DeltaAngle has found the shortest turn, so their results may leave
 * 0..360. Scalar damping borrows the vector version along x.
 */
#include "engine/base/math/scalar.h"

#include "engine/base/math/vector.h"

namespace Engine::Math {

namespace {

float LatticeSlope(int cellX, int cellY, float offsetX, float offsetY) {
    // Hashing the corner's coordinates gives each corner a fixed direction without a table, so
    // neighbouring cells agree on the corners they share.
    uint32_t hash = uint32_t(cellX) * 0x9E3779B1u ^ uint32_t(cellY) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash ^= hash >> 13;
    const float angle = float(hash & 0xFFFF) / 0x10000 * 2 * Pi;
    return std::cos(angle) * offsetX + std::sin(angle) * offsetY;
}

// Slope and curvature are zero at 0 and 1, so no creases show between noise cells.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, because converting a double beyond int's range is undefined.
    return std::isnan(value) ? 0 : int(Clamp(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    const float larger = std::max(std::abs(a), std::abs(b));
    // The tiny floor lets 0 equal 0, as the comparison is strict. Near zero it is still tight: 0
    // and 1e-7 differ.
    return std::abs(b - a) < std::max(RelativeTolerance * larger, Epsilon * 8);
}

float Repeat(float value, float length) {
    if (length == 0) {
        return 0;
    }
    // -10 with length 360 gives 350. Rounding can land on `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 3, value 4 is 1 past the turning point and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    // A negative `maxStep` moves away from the target.
    return current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return to * t + from * (1 - t);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, returned as -20; an exact half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) < maxStep ? target : MoveTowards(current, current + turn, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    Vector3 along(velocity, 0, 0);
    const Vector3 result = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, along, smoothTime,
                                               maxSpeed, deltaTime);
    // The caller must keep `velocity` between steps, since it carries the motion on.
    velocity = along.x;
    return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

float Noise(float x, float y) {
    // Unit slopes reach at most sqrt(1/2) either way.
    constexpr float ToHalfRange = 0.7071f;
    const int cellX = FloorToInt(x);
    const int cellY = FloorToInt(y);
    const float u = x - float(cellX);
    const float v = y - float(cellY);
    const auto row = [&](int up) {
        // Each corner's slope takes the offset from that corner, hence u - 1 on the right.
        return Lerp(LatticeSlope(cellX, cellY + up, u, v - float(up)),
                    LatticeSlope(cellX + 1, cellY + up, u - 1, v - float(up)), Fade(u));
    };
    return Clamp01(0.5f + Lerp(row(0), row(1), Fade(v)) * ToHalfRange);
}

}
