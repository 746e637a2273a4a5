#include "engine/base/math/geometry.h"

#include "engine/base/math/matrix.h"

namespace Engine {

namespace {

Vector3 Absolute(Vector3 v) {
    return Vector3::Max(v, -v);
}

bool IsWithin(Vector3 offset, Vector3 reach) {
    offset = Absolute(offset);
    return offset.x <= reach.x && offset.y <= reach.y && offset.z <= reach.z;
}

}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low = Vector2::Max(Min(), other.Min());
    return FromMinMax(low, Vector2::Max(low, Vector2::Min(Max(), other.Max())));
}

bool Bounds::Contains(Vector3 point) const {
    return IsWithin(point - center, extents);
}

bool Bounds::Intersects(const Bounds& other) const {
    return IsWithin(other.center - center, extents + other.extents);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Max(Min(), Vector3::Min(Max(), point));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const std::optional<float> signedDistance = SignedRaycast(ray);
    return signedDistance ? std::optional(std::max(*signedDistance, 0.0f)) : std::nullopt;
}

std::optional<float> Bounds::SignedRaycast(const Ray& ray) const {
    float enter = -Math::Infinity;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > extents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float middle = offset / ray.direction[axis];
        const float half = extents[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    // A box wholly behind the origin is missed, as by a half line.
    return enter <= leave && leave >= 0 ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{matrix.MultiplyPoint(center), {}};
    for (int axis = 0; axis < 3; ++axis) {
        result.extents += Absolute(matrix.GetColumn(axis).XYZ() * extents[axis]);
    }
    return result;
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    if (approach == 0) {
        return std::nullopt;
    }
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

}
