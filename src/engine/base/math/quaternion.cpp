/*
 * Makes rotations from angles, axes and directions, reads them back and blends between them.
 * LookRotation falls back on FromToRotation when `up` gives no sideways axis, and that one builds
 * its turn with AngleAxis. A quaternion and its negative are the same rotation, so Angle and the
 * blends drop or flip a sign to go the shorter way. The blends end in Weighted, which restores
 * unit length.
 */
#include "engine/base/math/quaternion.h"

namespace Engine {

namespace {

// The shares need not add up to 1, since normalising removes any common factor. SlerpUnclamped
// relies on this to leave out the division by sin(arc).
Quaternion Weighted(Quaternion a, float aShare, Quaternion b, float bShare) {
    return Quaternion(a.x * aShare + b.x * bShare, a.y * aShare + b.y * bShare,
                      a.z * aShare + b.z * bShare, a.w * aShare + b.w * bShare)
        .Normalized();
}

/// The rotation whose axes are these three orthogonal unit vectors.
Quaternion FromAxes(Vector3 r, Vector3 u, Vector3 f) {
    // Each branch builds the quaternion multiplied by four times one of its components, and
    // normalising removes that factor. The tests pick a component that is well away from zero. For
    // a half turn about y the trace is -1 and u.y is largest, giving (0, 4, 0, 0) and then (0, 1,
    // 0, 0).
    const float trace = r.x + u.y + f.z;
    if (trace > 0) {
        return Quaternion(u.z - f.y, f.x - r.z, r.y - u.x, 1 + trace).Normalized();
    }
    if (r.x >= u.y && r.x >= f.z) {
        return Quaternion(1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y).Normalized();
    }
    if (u.y > f.z) {
        return Quaternion(r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z).Normalized();
    }
    return Quaternion(r.z + f.x, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x).Normalized();
}

/// Rounding noise just under zero must read as 0, not as 360.
float ToFullTurn(double radians) {
    constexpr double Noise = 0.0001;
    const double degrees = radians * 180 / M_PI;
    // -90 becomes 270, while -0.00005 becomes 0.
    return float(degrees < -Noise ? degrees + 360 : std::max(0.0, degrees));
}

}

Quaternion Quaternion::Euler(float x, float y, float z) {
    constexpr float Half = Math::DegToRad / 2;
    return Quaternion(0, std::sin(y * Half), 0, std::cos(y * Half)) *
           Quaternion(std::sin(x * Half), 0, 0, std::cos(x * Half)) *
           Quaternion(0, 0, std::sin(z * Half), std::cos(z * Half));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis == Vector3::Zero) {
        return Identity;
    }
    const float half = degrees * Math::DegToRad / 2;
    const Vector3 part = axis.Normalized() * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
    // `up` lies along `forward`, so any roll would do; the direct turn from +z is taken.
    if (right == Vector3::Zero) {
        return FromToRotation(Vector3::Forward, forward);
    }
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Vector3::Cross(from, to);
    if (axis == Vector3::Zero) {
        // The cross product vanishes for equal and for opposite directions. Only the opposite ones
        // need a turn, and any perpendicular axis serves for it.
        return Vector3::Dot(from, to) < 0 ? AngleAxis(180, from.AnyPerpendicular()) : Identity;
    }
    return AngleAxis(Vector3::Angle(from, to), axis);
}

// Undoes Euler's order of z, x, y. Dividing by the squared length lets quaternions of other
// lengths through; atan2 needs no such division, as both its arguments share the factor.
Vector3 Quaternion::ToEuler() const {
    constexpr double StraightUp = 0.9999999;
    const double qx = x, qy = y, qz = z, qw = w;
    const double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
    const double squared = xx + yy + zz + ww;
    if (squared == 0) {
        return {};
    }
    const double pitchSine = 2 * (qw * qx - qy * qz) / squared;
    if (std::abs(pitchSine) > StraightUp) {
        // Yaw and roll turn about one axis here, so all of the turn is given to the yaw.
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), ww + xx - yy - zz);
        return {pitchSine > 0 ? 90.0f : 270.0f, ToFullTurn(yaw), 0};
    }
    return {ToFullTurn(std::asin(pitchSine)),
            ToFullTurn(std::atan2(2 * (qw * qy + qx * qz), ww - xx - yy + zz)),
            ToFullTurn(std::atan2(2 * (qw * qz + qx * qy), ww - xx + yy - zz))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Vector3 part(x, y, z);
    // A negative w gives more than 180 degrees, as the sign is kept here, unlike in Angle.
    degrees = 2 * std::atan2(part.Length(), w) * Math::RadToDeg;
    axis = part == Vector3::Zero ? Vector3::Right : part.Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion(x / length, y / length, z / length, w / length) : Identity;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    const Vector3 part(turn.x, turn.y, turn.z);
    // The absolute w keeps the result in 0..180. atan2 stays accurate for small turns, where an
    // arc cosine near 1 would lose digits.
    return part == Vector3::Zero ? 0
                                 : 2 * std::atan2(part.Length(), std::abs(turn.w)) * Math::RadToDeg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    return Weighted(a, 1 - t, b, t * Math::Sign(Dot(a, b)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    constexpr float NearlyStraight = 0.9995f;
    const float dot = Dot(a, b);
    const float side = Math::Sign(dot);
    // Below about 1.8 degrees of arc the sines are tiny, and a dot product rounded above 1 would
    // make acos give NaN. A straight blend is close enough there.
    if (dot * side > NearlyStraight) {
        return Weighted(a, 1 - t, b, t * side);
    }
    const float arc = std::acos(dot * side);
    // A `t` outside 0..1 carries on along the same arc, beyond `a` or `b`.
    return Weighted(a, std::sin((1 - t) * arc), b, std::sin(t * arc) * side);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For rotations 90 apart and a step of 30, t is 1/3. A negative step turns away from `to`, and
    // the test for 0 then prevents a division by zero.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}
