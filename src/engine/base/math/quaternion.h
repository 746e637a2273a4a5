#pragma once

#include "engine/base/math/vector.h"

namespace Engine {

/// A rotation. `a * b` applies `b` first. Angles are in degrees; a yaw of 90 faces +x.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Turns about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points +z along `forward`; the identity for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each angle is in 0..360.
    Vector3 ToEuler() const;
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{};

constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) {
    return a = a * b;
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 vector) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 twist = Vector3::Cross(axis, vector) * 2;
    return vector + twist * rotation.w + Vector3::Cross(axis, twist);
}

/// True for rotations within about a sixth of a degree.
constexpr bool operator==(Quaternion a, Quaternion b) {
    constexpr float Alike = 0.999999f;
    const float dot = Quaternion::Dot(a, b);
    return dot > Alike || dot < -Alike;
}

}
