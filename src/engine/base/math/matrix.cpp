/*
 * Builds transforms and projections, takes them apart again and applies them. Products,
 * determinants, inverses and transposes go through glm by reinterpreting the sixteen floats, which
 * works because both sides store columns one after another. Rotation and scale are read back from
 * the columns that TRS fills.
 */
#include "engine/base/math/matrix.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

}

Matrix4 Matrix4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    // The quaternion must have unit length. r, u and f are where the x, y and z axes end up: a yaw
    // of 90 makes yy and wy 1, so f is (1, 0, 0).
    const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
    const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
    const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
    const Vector3 r = Vector3(1 - yy - zz, xy + wz, xz - wy) * scale.x;
    const Vector3 u = Vector3(xy - wz, 1 - xx - zz, yz + wx) * scale.y;
    const Vector3 f = Vector3(xz + wy, yz - wx, 1 - xx - yy) * scale.z;
    return {{r.x, r.y, r.z, 0, u.x, u.y, u.z, 0, f.x, f.y, f.z, 0, position.x, position.y,
             position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1 / std::tan(verticalDegrees * Math::DegToRad / 2);
    Matrix4 result = Scale({focal / aspect, focal, (far + near) / (far - near)});
    result.At(2, 3) = -2 * far * near / (far - near);
    // Puts view depth into w for the divide. With near 1 and far 3, depth z becomes (2z - 3) / z,
    // which is -1 at 1 and 1 at 3.
    result.At(3, 2) = 1;
    result.At(3, 3) = 0;
    return result;
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near,
                              float far) {
    const Vector3 scale(2 / (right - left), 2 / (top - bottom), 2 / (far - near));
    const Vector3 center = Vector3(left + right, bottom + top, near + far) / 2;
    // TRS moves after scaling, so the centre is scaled too: 0..10 gives scale 0.2 and a move of
    // -1.
    return TRS(-Vector3::Scale(center, scale), {}, scale);
}

Quaternion Matrix4::GetRotation() const {
    // The x column is left out, which matches GetScale putting any mirroring on x.
    return Quaternion::LookRotation(GetColumn(2).XYZ(), GetColumn(1).XYZ());
}

Vector3 Matrix4::GetScale() const {
    return {GetColumn(0).XYZ().Length() * Math::Sign(Determinant()), GetColumn(1).XYZ().Length(),
            GetColumn(2).XYZ().Length()};
}

float Matrix4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4 Matrix4::Inverse() const {
    // Refuses zero, subnormal, infinite and NaN determinants alike.
    const bool invertible = std::isnormal(Determinant());
    return std::bit_cast<Matrix4>(invertible ? glm::inverse(ToGlm(*this)) : glm::mat4(0));
}

Matrix4 Matrix4::Transposed() const {
    return std::bit_cast<Matrix4>(glm::transpose(ToGlm(*this)));
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 clip = *this * Vector4(point, 1);
    return clip.w != 0 ? clip.XYZ() / clip.w : Vector3::Zero;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    return std::bit_cast<Matrix4>(ToGlm(a) * ToGlm(b));
}

Vector4 operator*(const Matrix4& matrix, Vector4 v) {
    return matrix.GetColumn(0) * v.x + matrix.GetColumn(1) * v.y + matrix.GetColumn(2) * v.z +
           matrix.GetColumn(3) * v.w;
}

}
