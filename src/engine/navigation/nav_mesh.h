#pragma once

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_path.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

/// Baked walkable ground, and the questions that can be put to it.
class NavMesh {
public:
    static constexpr size_t MaxNamedAreas = 15;

    /// Null when the geometry has no ground to stand on.
    static std::unique_ptr<NavMesh> Bake(const NavGeometry& geometry, const NavSettings& settings);

    /// Names the mesh that `geometry` bakes into with `settings`: equal keys bake equal meshes.
    static std::string KeyOf(const NavGeometry& geometry, const NavSettings& settings);
    /// A digest of the code that bakes and encodes ground, given by the build. Bytes encoded by
    /// other code, such as a bake left from before the program was rebuilt, decode as none.
    static std::string_view GetBakingCode();
    /// The bytes of a mesh just baked, before any change was made to it.
    std::string Encode() const;
    /// The mesh that `Encode` wrote, as `Bake` would make it from the same `geometry` and
    /// `settings`; null when the bytes are damaged.
    static std::unique_ptr<NavMesh> Decode(std::string_view bytes, const NavGeometry& geometry,
                                           const NavSettings& settings);
    ~NavMesh();

    /// The nearest walkable point within `radius`: in the named area, or in any if none is named.
    std::optional<Vector3> FindNearest(Vector3 point, float radius,
                                       std::string_view area = {}) const;
    /// Where someone at `point` would stand: a little to the side, or some way above or below.
    std::optional<Vector3> FindFooting(Vector3 point) const;
    /// None when either end has no footing.
    std::optional<NavPath> FindPath(Vector3 from, Vector3 to) const;
    /// From and to the walkable points nearest to `from` and `to`, each within `reach`; none when
    /// either has none.
    std::optional<NavPath> FindPath(Vector3 from, Vector3 to, float reach) const;
    /// Walks straight toward `to`, sliding along the edge of the ground.
    Vector3 Slide(Vector3 from, Vector3 to) const;

    /// The ground as it was baked, with `changes` made to it. Throws when the areas that they name
    /// are too many.
    void Reshape(const NavChanges& changes);
    const NavChanges& GetChanges() const;
    /// Where the baked ground lies.
    const Bounds& GetBounds() const;

private:
    struct Data;

    explicit NavMesh(std::unique_ptr<Data> data);

    std::unique_ptr<Data> m_Data;
};

}
