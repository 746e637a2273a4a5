/*
 * Defines small value types for float vectors and integer grid cells, with their arithmetic as
 * free constexpr operators. Simple component work is inline here, while functions that need more
 * steps are only declared. Float vectors compare with a tolerance and have no ordering; the
 * integer ones compare exactly and can be sorted. A Vector2 turns into a Vector3 implicitly, but
 * the way back has to be spelled out with XY or XZ. Definitions that need a finished type, such as
 * the named constants and Vector2::WithZ, follow after the structs.
 */
#pragma once

#include "engine/base/math/scalar.h"

#include <compare>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.

namespace Engine {

/// Vectors closer than this are equal, and a shorter one normalises to zero.
inline constexpr float VectorTolerance = 0.00001f;

// Vector2::WithZ names Vector3 as its return type before that struct is defined.
struct Vector3;

/// A point or direction in a plane. It stands in for a Vector3 with z = 0.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here, since a struct cannot hold a constexpr member of its own type while it
    // is still incomplete. The values follow below the structs.
    static const Vector2 Zero, One, Up, Down, Left, Right;

    // The member initialisers make a default vector zero, which the normalising code relies on for
    // its fallback.
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Not range-checked: 0 is x and every other index is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vector2 WithX(float value) const { return {value, y}; }
    constexpr Vector2 WithY(float value) const { return {x, value}; }
    constexpr Vector3 WithZ(float value) const;

    // Enough for comparing lengths, and cheaper than Length as it takes no root.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector2 Normalized() const;
    /// Turned a quarter counter-clockwise.
    constexpr Vector2 Perpendicular() const { return {-y, x}; }
    /// Turned counter-clockwise.
    Vector2 Rotated(float degrees) const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The z component of the 3D cross product. It is positive when `b` lies counter-clockwise of
    // `a`: (1, 0) with (0, 1) gives 1.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Multiplies component by component; `operator*` accepts just a single factor.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
    static float Angle(Vector2 from, Vector2 to);
    /// Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    static Vector2 ClampLength(Vector2 vector, float maxLength);
    // `velocity` is both read and written. The caller keeps one variable for each smoothed value
    // and passes it again on the next step; a fresh zero each time would lose the momentum.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

/// A point or direction in space.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Deliberately not explicit, so that a Vector2 can be passed wherever a Vector3 is taken. The
    // flat functions use this to share the 3D code.
    constexpr Vector3(Vector2 flat) : x(flat.x), y(flat.y) {}

    // Not range-checked: 0 is x, 1 is y and every other index is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vector2 XY() const { return {x, y}; }
    // The ground plane seen as a flat vector, with z landing in y: (1, 2, 3) becomes (1, 3).
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector3 Normalized() const;
    /// Some unit vector at a right angle to this one.
    Vector3 AnyPerpendicular() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments flips the result. Right with Up gives Forward:
    // (1, 0, 0) and (0, 1, 0) make (0, 0, 1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Turns evenly from `a` to `b` while the length changes evenly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
    /// Note the unit: the turn is limited in radians.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians,
                                 float maxLengthChange);
    static float Angle(Vector3 from, Vector3 to);
    // The angle is positive when Cross(from, to) points to the same side as `axis`, so reversing
    // the axis reverses the sign. The axis need not have length 1.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onto);
    // Takes away the part along the normal, which may have any length. A zero normal leaves the
    // vector unchanged.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    static Vector3 ClampLength(Vector3 vector, float maxLength);
    /// See Math::SmoothDamp.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

/// Four numbers: homogeneous points, borders, shader values.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vector4 Zero, One;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // In homogeneous coordinates w = 1 makes `v` a point, which a translation moves, and w = 0 a
    // direction, which it does not.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Not range-checked: an index above 2 is w, and a negative one is y.
    constexpr float& operator[](int i) { return i < 2 ? (i == 0 ? x : y) : (i == 2 ? z : w); }
    constexpr float operator[](int i) const { return i < 2 ? (i == 0 ? x : y) : (i == 2 ? z : w); }
    constexpr Vector2 XY() const { return {x, y}; }
    // Drops w without dividing by it, so a projected point needs its division first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr float SquaredLength() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector4 Normalized() const;

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
};

/// A cell of a flat grid, or a size in pixels. Ordered, so it can key a map.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static const Vector2Int Zero, One, Up, Down, Left, Right;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    // A float holds whole numbers exactly up to 16777216; beyond that, a cell may round to its
    // neighbour.
    constexpr Vector2 ToFloat() const { return {float(x), float(y)}; }
    // Compares x first and y on a tie, so (1, 9) comes before (2, 0). Defaulting this also
    // supplies an exact `==`.
    constexpr auto operator<=>(const Vector2Int&) const = default;
};

/// A cell of a grid in space. Ordered, so it can key a map.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int Zero, One;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    constexpr Vector3 ToFloat() const { return {float(x), float(y), float(z)}; }
    // Compares x, then y, then z. A new member would join the comparison in the order of its
    // declaration.
    constexpr auto operator<=>(const Vector3Int&) const = default;
};

// The structs are complete from here on, so their constants can be constexpr. `inline` lets each
// unit that includes the header share one definition.
inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Right{1, 0};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

inline constexpr Vector2Int Vector2Int::Zero{0, 0};
inline constexpr Vector2Int Vector2Int::One{1, 1};
inline constexpr Vector2Int Vector2Int::Up{0, 1};
inline constexpr Vector2Int Vector2Int::Down{0, -1};
inline constexpr Vector2Int Vector2Int::Left{-1, 0};
inline constexpr Vector2Int Vector2Int::Right{1, 0};

inline constexpr Vector3Int Vector3Int::Zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::One{1, 1, 1};

// Stands below Vector3 because it builds one, which needs the complete type.
constexpr Vector3 Vector2::WithZ(float value) const {
    return {x, y, value};
}

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
// A zero divisor is not caught: with IEEE floats the components become infinite or NaN.
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// The compound forms reuse the binary operators, so a rule changed there holds here too, and they
// return the left operand for chaining.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& v, float s) {
    return v = v * s;
}
constexpr Vector2& operator/=(Vector2& v, float s) {
    return v = v / s;
}
// Compares the squared distance with the squared tolerance, which needs no root. Such equality
// does not carry over: x values of 0, 0.000008 and 0.000016 match their neighbours, yet the first
// and last differ. It therefore suits neither hashing nor sorted keys. NaN equals nothing, itself
// included.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SquaredLength() < VectorTolerance * VectorTolerance;
}

// A Vector2 operand is widened first, so (1, 2) + (0, 0, 5) gives (1, 2, 5).
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& v, float s) {
    return v = v * s;
}
constexpr Vector3& operator/=(Vector3& v, float s) {
    return v = v / s;
}
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SquaredLength() < VectorTolerance * VectorTolerance;
}

// w takes part like the other components, so the sum of two points with w = 1 has w = 2.
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
// Negates w too, so a point with w = 1 does not stay one with w = 1.
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr Vector4& operator+=(Vector4& a, Vector4 b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, Vector4 b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& v, float s) {
    return v = v * s;
}
constexpr Vector4& operator/=(Vector4& v, float s) {
    return v = v / s;
}
// w counts towards the distance, so equal positions with different w are unequal.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).SquaredLength() < VectorTolerance * VectorTolerance;
}

// Plain int arithmetic: a sum outside the range of int is undefined behaviour, not a wrap-around.
constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(Vector2Int v) {
    return {-v.x, -v.y};
}
// The factor is an int, so a float argument would lose its fraction on the way in. Use ToFloat
// first to scale by a fraction.
constexpr Vector2Int operator*(Vector2Int v, int s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2Int operator*(int s, Vector2Int v) {
    return v * s;
}
constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) {
    return a = a + b;
}
constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) {
    return a = a - b;
}

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(Vector3Int v) {
    return {-v.x, -v.y, -v.z};
}
// As with the flat cells, the factor is whole and the products must fit in an int.
constexpr Vector3Int operator*(Vector3Int v, int s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3Int operator*(int s, Vector3Int v) {
    return v * s;
}
constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) {
    return a = a + b;
}
constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) {
    return a = a - b;
}

}
