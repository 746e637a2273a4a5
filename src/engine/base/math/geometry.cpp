/*
 * Answers hit, overlap, nearest-point and distance questions for rectangles, boxes, planes, rays
 * and triangles. Boxes are a centre and half sizes, so containment and overlap both come down to
 * comparing an offset with a reach on each axis. Ray queries give a distance along the ray, or
 * nothing for a miss. Triangle distance finds the region the point lies over and falls back on the
 * three edges when the area is too small to divide by.
 */
#include "engine/base/math/geometry.h"

#include "engine/base/math/matrix.h"

#include <algorithm>

namespace Engine {

namespace {

Vector3 Absolute(Vector3 v) {
    return Vector3::Max(v, -v);
}

// Touching counts as within, so boxes that share only a face intersect.
bool IsWithin(Vector3 offset, Vector3 reach) {
    offset = Absolute(offset);
    return offset.x <= reach.x && offset.y <= reach.y && offset.z <= reach.z;
}

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    const float squared = along.SquaredLength();
    // A segment of no length takes share 0, which measures to `from` instead of dividing by zero.
    const float share =
        squared > 0 ? std::clamp(Vector3::Dot(point - from, along) / squared, 0.0f, 1.0f) : 0;
    return Vector3::Distance(point, from + along * share);
}

float DistanceToEdges(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c),
                     DistanceToSegment(point, c, a)});
}

}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low = Vector2::Max(Min(), other.Min());
    // Raising the high corner to at least `low` turns a gap into a size of zero, not a negative
    // one.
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
            // The ray runs parallel to this axis's two faces, so it misses if it starts outside
            // them; otherwise this axis sets no limit.
            if (std::abs(offset) > extents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The line is between this axis's faces from middle - half to middle + half: a centre 5
        // ahead with extent 1 gives 4 to 6. It is in the box where all the spans overlap, hence
        // the latest entry and earliest exit.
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
        // Each transformed half axis adds its absolute reach: extents of 1 turned 45 degrees about
        // y reach 0.71 + 0.71 = 1.41 along x.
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

float DistanceToTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    // A triangle of no area, whose corners stand in a line or on one another, is as near as the
    // nearest of its edges: the regions below would divide by an edge of no length. Where the area
    // is too small to measure, the face's region gives way to the edges too.
    if (!(Vector3::Cross(b - a, c - a).SquaredLength() > 0))
        return DistanceToEdges(point, a, b, c);
    // By the region of the triangle's plane that the point lies over: a corner's, an edge's or the
    // face's.
    const Vector3 ab = b - a, ac = c - a, ap = point - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return Vector3::Distance(point, a);
    const Vector3 bp = point - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return Vector3::Distance(point, b);
    const Vector3 cp = point - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return Vector3::Distance(point, c);
    // Each product is a corner's unscaled share of the point's projection; it is negative beyond
    // the edge opposite that corner.
    const float nearC = d1 * d4 - d3 * d2, nearB = d5 * d2 - d1 * d6, nearA = d3 * d6 - d5 * d4;
    // d1 - d3 is the squared length of ab. For a (0,0,0), b (4,0,0), c (0,4,0) and point (1,-2,0),
    // d1 = 4 and d3 = -12, so the nearest point is a quarter along ab, 2 away.
    if (nearC <= 0 && d1 >= 0 && d3 <= 0)
        return Vector3::Distance(point, a + ab * (d1 / (d1 - d3)));
    if (nearB <= 0 && d2 >= 0 && d6 <= 0)
        return Vector3::Distance(point, a + ac * (d2 / (d2 - d6)));
    if (nearA <= 0 && d4 >= d3 && d5 >= d6)
        return Vector3::Distance(point, b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    const float sum = nearA + nearB + nearC;
    if (!(sum > 0))
        return DistanceToEdges(point, a, b, c);
    return Vector3::Distance(point, a + ab * (nearB / sum) + ac * (nearC / sum));
}

}
