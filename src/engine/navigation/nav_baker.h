#pragma once

#include "engine/base/math/geometry.h"
#include "engine/navigation/ground_heights.h"
#include "engine/navigation/nav_geometry.h"

#include <memory>

class dtNavMesh;

namespace Engine {

class PackedReader;
class PackedWriter;

/// The triangles that are flat enough to stand on.
std::vector<GroundHeights::Triangle> FindGround(const NavGeometry& geometry,
                                                const NavSettings& settings);

/// The walkable floors found by a bake over `ground`, kept so that changes made while the game runs
/// can be marked on them and the polygons traced again.
class NavFloors {
public:
    /// The polygons of the n-th of `areas` carry flag bit n. `areas` must outlive the floors; areas
    /// named by later changes may be added to its end. Throws when the bake fails.
    NavFloors(const NavGeometry& geometry, const NavSettings& settings, const Bounds& ground,
              const std::vector<std::string>& areas);
    /// The floors as `Save` wrote them, for the same `areas`. Throws `PackedReader::Damaged` when
    /// the bytes do not read as floors.
    NavFloors(const NavSettings& settings, const std::vector<std::string>& areas,
              PackedReader& saved);
    ~NavFloors();

    /// Everything that later traces read, so that floors read back trace alike.
    void Save(PackedWriter& out) const;

    /// Fills `mesh` with the walkable polygons of the floors as baked, with `changes` marked.
    /// False, and `mesh` left untouched, when no ground is wide enough to stand on; throws when
    /// tracing fails.
    bool Trace(const NavChanges& changes, dtNavMesh& mesh);

private:
    std::unique_ptr<class Baker> m_Baker;
    /// Traces after the first are quick ones, for ground that changes many times a second.
    bool m_IsTraced = false;
};

}
