#pragma once

#include "engine/base/math/quaternion.h"

namespace Engine {

/// A transform of column vectors, stored column by column. `a * b` applies `b` first.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix4 Identity;

    /// Scales, then rotates, then moves.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One); }
    static Matrix4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::One); }
    static Matrix4 Scale(Vector3 scale) { return TRS({}, {}, scale); }

    /// Both projections take a view space that looks along +z to a clip space of -1..1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near,
                                float far);

    constexpr float& At(int row, int column) { return m[column * 4 + row]; }
    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int i) const { return {At(0, i), At(1, i), At(2, i), At(3, i)}; }
    constexpr Vector4 GetRow(int i) const { return {At(i, 0), At(i, 1), At(i, 2), At(i, 3)}; }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    Quaternion GetRotation() const;
    /// A mirroring shows as a negative x.
    Vector3 GetScale() const;

    float Determinant() const;
    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;

    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// For transforms without a projection.
    constexpr Vector3 MultiplyPoint(Vector3 point) const {
        return MultiplyVector(point) + GetPosition();
    }
    /// With the perspective divide.
    Vector3 ProjectPoint(Vector3 point) const;

    bool operator==(const Matrix4&) const = default;
};

inline constexpr Matrix4 Matrix4::Identity{};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);
Vector4 operator*(const Matrix4& matrix, Vector4 vector);

}
