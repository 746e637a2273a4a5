#pragma once

#include "engine/base/math/geometry.h"
#include "engine/base/math/matrix.h"

#include <array>

namespace Engine {

/// The six planes around what a camera sees, their normals pointing inward.
class Frustum {
public:
    /// Contains everything.
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// False only for a box that lies wholly outside one of the planes.
    bool Intersects(const Bounds& bounds) const;
    /// True only for a box that lies wholly inside every plane.
    bool Encloses(const Bounds& bounds) const;
    bool Contains(Vector3 point) const { return Intersects({point, {}}); }

private:
    std::array<Vector4, 6> m_Planes{};
};

}
