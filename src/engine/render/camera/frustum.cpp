/*
 * Takes the six planes of a view from its matrix and tests boxes against them.
 */
#include "engine/render/camera/frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& worldToClip) {
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when -w <= x <= w, and likewise for y and z. Each side becomes a
        // plane whose dot product with the point is at least 0. The planes aren't normalised, as
        // the tests compare values of equal scale.
        m_Planes[2 * axis] = worldToClip.GetRow(3) + worldToClip.GetRow(axis);
        m_Planes[2 * axis + 1] = worldToClip.GetRow(3) - worldToClip.GetRow(axis);
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(m_Planes, [&](const Vector4& plane) {
        // The dot product of `reach` and the extents is the most that any corner adds to the
        // centre's value.
        const Vector3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        return Vector3::Dot(plane.XYZ(), bounds.center) + plane.w >=
               -Vector3::Dot(reach, bounds.extents);
    });
}

bool Frustum::Encloses(const Bounds& bounds) const {
    return std::ranges::all_of(m_Planes, [&](const Vector4& plane) {
        const Vector3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        return Vector3::Dot(plane.XYZ(), bounds.center) + plane.w >=
               Vector3::Dot(reach, bounds.extents);
    });
}

}
