/*
 * Finds the height of the ground under a point from the triangles themselves. The constructor
 * sorts triangle indices into a square grid seen from above, and Settle tests just those in the
 * point's cell instead of the whole ground.
 */
#include "engine/navigation/ground_heights.h"

namespace Engine {

namespace {

std::optional<float> HeightOn(const GroundHeights::Triangle& triangle, Vector2 point) {
    constexpr float EdgeTolerance = 1e-4f;
    const auto& [a, b, c] = triangle;
    const Vector2 offset = point - a.XZ();
    // Twice the signed area seen from above; dividing by it makes the winding irrelevant. An
    // upright triangle gives 0, and the infinite or NaN shares then fail the tests below.
    const float area = Vector2::Cross((b - a).XZ(), (c - a).XZ());
    const float towardB = Vector2::Cross(offset, (c - a).XZ()) / area;
    const float towardC = Vector2::Cross((b - a).XZ(), offset) / area;
    if (towardB >= -EdgeTolerance && towardC >= -EdgeTolerance &&
        towardB + towardC <= 1 + EdgeTolerance)
        return a.y + towardB * (b.y - a.y) + towardC * (c.y - a.y);
    return std::nullopt;
}

}

GroundHeights::GroundHeights(std::vector<Triangle> ground)
    : m_Triangles(std::move(ground)), m_Cells(CellsPerSide * CellsPerSide) {
    m_Bounds.center = m_Triangles.front().front();
    for (const Triangle& triangle : m_Triangles) {
        for (const Vector3 corner : triangle)
            m_Bounds.Encapsulate(corner);
    }
    for (uint32_t index = 0; index < m_Triangles.size(); ++index) {
        const auto& [a, b, c] = m_Triangles[index];
        // The cells cover the triangle's bounding rectangle, so some may not touch it; HeightOn
        // sorts that out later.
        const Vector2Int first = CellOf(Vector3::Min(a, Vector3::Min(b, c)));
        const Vector2Int last = CellOf(Vector3::Max(a, Vector3::Max(b, c)));
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column)
                m_Cells[row * CellsPerSide + column].push_back(index);
        }
    }
}

Vector3 GroundHeights::Settle(Vector3 point, float reach) const {
    const Vector2Int cell = CellOf(point);
    std::optional<float> highest;
    for (const uint32_t index : m_Cells[cell.y * CellsPerSide + cell.x]) {
        const std::optional<float> height = HeightOn(m_Triangles[index], point.XZ());
        // An empty optional compares below any number, so a miss stops here and `*height` is read
        // only when set.
        if (height > highest && std::abs(*height - point.y) <= reach)
            highest = height;
    }
    return point.WithY(highest.value_or(point.y));
}

Vector2Int GroundHeights::CellOf(Vector3 point) const {
    const auto along = [&](int axis) {
        const float share =
            Math::InverseLerp(m_Bounds.Min()[axis], m_Bounds.Max()[axis], point[axis]);
        // A point on the far edge has share 1, which gives 48 and is clamped to 47.
        return Math::Clamp(Math::FloorToInt(share * CellsPerSide), 0, CellsPerSide - 1);
    };
    return {along(0), along(2)};
}

}
