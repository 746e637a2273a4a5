#pragma once

#include "engine/base/math/vector.h"

#include <optional>

namespace Engine {

struct Matrix4;

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 corner, Vector2 size) : Rect(corner.x, corner.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The low edges are inside and the high edges are not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    /// Of no size where the two do not meet.
    Rect Intersection(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// A half line. Its direction is normalised when it is made.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. `extents` is half of its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) / 2, (max - min) / 2};
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// How far along the ray the box begins; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// How far along the ray's line the box begins, behind the origin (negative) from inside: there
    /// the line leaves the box on the side it comes from.
    std::optional<float> SignedRaycast(const Ray& ray) const;
    /// The box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the size on each axis.
    void Expand(float amount) { extents += Vector3::One * (amount / 2); }

    constexpr bool operator==(const Bounds&) const = default;
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Vector3::Up;
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point)
        : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    constexpr Vector3 ClosestPoint(Vector3 point) const {
        return point - normal * SignedDistance(point);
    }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// How far a point lies from the triangle of these corners, at the nearest: from its face, an
/// edge or a corner. A triangle of no area is as far as its nearest edge.
float DistanceToTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

}
