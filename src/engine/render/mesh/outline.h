#pragma once

#include "engine/base/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

/// Helpers for closed outlines and for paths.
namespace Engine::Outline {

/// Positive when the points run counter-clockwise.
float SignedArea(std::span<const Vector2> points);

/// Clockwise triangles that fill the outline, which may be concave and run either way. One that
/// crosses itself is filled as well as can be.
std::vector<uint32_t> Triangulate(std::span<const Vector2> points);

/// The rims of a flat mesh, as loops of vertex indices: the edges that an odd number of triangles
/// use, followed from vertex to vertex. Tracing starts at vertex 0 and, after each loop, at the
/// vertex above the highest one visited, while that vertex begins a rim edge; a band baked from a
/// line therefore gives its one outline.
std::vector<std::vector<uint32_t>> TraceRims(std::span<const uint32_t> triangles);

/// The step to the left of a path at a point, stretched at corners so that edges moved by it stay
/// parallel to the path.
Vector2 LeftOffset(std::span<const Vector2> points, size_t index, bool isClosed);

/// A flowing curve through the points, in `steps` pieces between each two.
template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points, int steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    if (count < 3 || steps < 2)
        return points;
    const auto at = [&](int i) {
        return points[isClosed ? (i + count) % count : Math::Clamp(i, 0, count - 1)];
    };
    std::vector<Point> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(
                b + ((c - a) + (a * 2 - b * 5 + c * 4 - d) * t + ((b - c) * 3 + d - a) * (t * t)) *
                        (t / 2));
        }
    }
    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}

}
