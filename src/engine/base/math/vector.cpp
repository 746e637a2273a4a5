/*
 * Computes the vector operations that need roots, trigonometry or branching; the plain component
 * arithmetic is inline in the header. Several Vector2 functions widen their arguments to Vector3
 * with z = 0, call the 3D version and drop z again, so a change to the 3D code changes the flat
 * results too. Slerp and RotateTowards treat direction and length separately: TurnedToward gives a
 * unit direction, which they scale. SmoothDamp carries state between calls through the caller's
 * velocity.
 */
#include "engine/base/math/vector.h"

#include "engine/base/math/quaternion.h"

namespace Engine {

namespace {

template <class V>
V UnitOrZero(V vector) {
    // Tiny lengths give V(), whose components are 0, so the division cannot blow rounding noise up
    // into a direction. A NaN length fails the comparison and gives zero too.
    const float length = vector.Length();
    return length > VectorTolerance ? vector / length : V();
}

/// The direction of `from`, turned by `degrees` in the plane that it shares with `to`.
Vector3 TurnedToward(Vector3 from, Vector3 to, float degrees) {
    // With unit inputs the cross product's length is the sine of the angle, so the zero test
    // depends on direction and not on size. Parallel or opposite directions share no single plane,
    // and any perpendicular axis then serves: a half turn from +x to -x goes about +y.
    Vector3 axis = Vector3::Cross(from.Normalized(), to.Normalized()).Normalized();
    if (axis == Vector3::Zero) {
        axis = from.AnyPerpendicular();
    }
    return Quaternion::AngleAxis(degrees, axis) * from.Normalized();
}

bool EitherIsZero(Vector3 a, Vector3 b) {
    // The comparison is the tolerant one, so vectors shorter than VectorTolerance count as zero as
    // well.
    return a == Vector3::Zero || b == Vector3::Zero;
}

}

Vector2 Vector2::Normalized() const {
    return UnitOrZero(*this);
}

Vector2 Vector2::Rotated(float degrees) const {
    const float radians = degrees * Math::DegToRad;
    // Blends the vector with its quarter turn: (1, 0) by 90 degrees is (1, 0) * 0 + (0, 1) * 1 =
    // (0, 1), up to rounding.
    return *this * std::cos(radians) + Perpendicular() * std::sin(radians);
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return Vector3::MoveTowards(current, target, maxStep).XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The cross product supplies the side: from (1, 0) to (0, -1) it is -1, so 90 becomes -90.
    return Angle(from, to) * Math::Sign(Cross(from, to));
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return Vector3::Reflect(direction, normal).XY();
}

Vector2 Vector2::ClampLength(Vector2 vector, float maxLength) {
    return Vector3::ClampLength(vector, maxLength).XY();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A Vector3 reference cannot bind to the caller's Vector2, so the velocity goes through a copy
    // and is written back.
    Vector3 inSpace = velocity;
    const Vector3 result =
        Vector3::SmoothDamp(current, target, inSpace, smoothTime, maxSpeed, deltaTime);
    velocity = inSpace.XY();
    return result.XY();
}

Vector3 Vector3::Normalized() const {
    return UnitOrZero(*this);
}

Vector3 Vector3::AnyPerpendicular() const {
    const Vector3 unit = Normalized();
    const Vector3 level = ProjectOnPlane(Up, unit).Normalized();
    // Up projected off a nearly vertical vector leaves almost nothing to normalise, so Right takes
    // over there. A zero vector yields Up, as projecting onto zero removes nothing.
    return std::abs(unit.y) < 0.99f ? level : ProjectOnPlane(Right, unit).Normalized();
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    if (EitherIsZero(a, b)) {
        // A zero vector has no direction to turn from or to, so the points are blended in a
        // straight line.
        return Lerp(a, b, t);
    }
    // From (1, 0, 0) to (0, 3, 0) at t = 0.5 the turn is 45 degrees and the length 2.
    return TurnedToward(a, b, Angle(a, b) * Math::Clamp01(t)) *
           Math::Lerp(a.Length(), b.Length(), t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 way = target - current;
    const float distance = way.Length();
    // A step that reaches the target returns it exactly, without overshoot. A negative step moves
    // away, and the test for 0 then keeps coinciding points from dividing by zero.
    return distance == 0 || distance <= maxStep ? target : current + way / distance * maxStep;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians,
                               float maxLengthChange) {
    if (EitherIsZero(current, target)) {
        return MoveTowards(current, target, maxLengthChange);
    }
    // The smaller angle wins, so a large limit stops at the target's direction.
    const float degrees = std::min(Angle(current, target), maxRadians * Math::RadToDeg);
    return TurnedToward(current, target, degrees) *
           Math::MoveTowards(current.Length(), target.Length(), maxLengthChange);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Both values carry the same factor, the product of the lengths, which cancels in atan2, so
    // the inputs need not be unit vectors. The result runs from 0 to 180.
    const float sine = Cross(from, to).Length();
    const float cosine = Dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Math::RadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    const float squared = onto.SquaredLength();
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is (2,
    // 0, 0) * 6 / 4 = (3, 0, 0).
    return squared > 0 ? onto * (Dot(vector, onto) / squared) : Zero;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // The normal must have length 1. (1, -1, 0) against (0, 1, 0) has the dot product -1 and
    // becomes (1, 1, 0).
    return direction - normal * (2 * Dot(direction, normal));
}

Vector3 Vector3::ClampLength(Vector3 vector, float maxLength) {
    const float squared = vector.SquaredLength();
    // Comparing squares saves the root for short vectors, and a zero vector is never divided, even
    // with a limit of 0.
    return squared > maxLength * maxLength ? vector / std::sqrt(squared) * maxLength : vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    constexpr float ShortestSmoothTime = 0.0001f;
    // Without time to pass, the velocity is left as it was.
    if (deltaTime <= 0) {
        return current;
    }
    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the distance limits the speed: with smoothTime 0.5 and maxSpeed 10, a target 20
    // away is treated as one 5 away for this step.
    const Vector3 stretch = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + stretch * stiffness) * deltaTime;
    const Vector3 result = current - stretch + (stretch + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A positive product means that the result lies beyond the real target. It then stops there
    // with no velocity left, rather than swinging back.
    if (Dot(target - current, result - target) > 0) {
        velocity = Zero;
        return target;
    }
    return result;
}

Vector4 Vector4::Normalized() const {
    return UnitOrZero(*this);
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * t;
}

}
