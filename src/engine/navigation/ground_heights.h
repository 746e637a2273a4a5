#pragma once

#include "engine/base/math/geometry.h"

#include <array>
#include <vector>

namespace Engine {

/// The exact height of walkable ground, which a navigation mesh knows only to within its grain.
class GroundHeights {
public:
    using Triangle = std::array<Vector3, 3>;

    /// `ground` must not be empty.
    explicit GroundHeights(std::vector<Triangle> ground);

    const Bounds& GetBounds() const { return m_Bounds; }

    /// The point raised or lowered onto the highest ground within `reach` of it, if there is any.
    Vector3 Settle(Vector3 point, float reach) const;

private:
    static constexpr int CellsPerSide = 48;

    Vector2Int CellOf(Vector3 point) const;

    std::vector<Triangle> m_Triangles;
    Bounds m_Bounds;
    /// For each cell of a grid over the ground, the triangles that reach into it.
    std::vector<std::vector<uint32_t>> m_Cells;
};

}
