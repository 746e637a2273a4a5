#pragma once

#include "engine/base/math/geometry.h"
#include "engine/navigation/ground_heights.h"
#include "engine/navigation/nav_geometry.h"

class dtNavMesh;

namespace Engine {

/// The triangles that are flat enough to stand on.
std::vector<GroundHeights::Triangle> FindGround(const NavGeometry& geometry,
                                                const NavSettings& settings);

/// Fills `mesh` with the walkable polygons over `ground`. The polygons of the n-th of `areas` carry
/// flag bit n. False when no ground is wide enough to stand on; throws when the bake fails.
bool BakePolygons(const NavGeometry& geometry, const NavSettings& settings, const Bounds& ground,
                  const std::vector<std::string>& areas, dtNavMesh& mesh);

}
