#pragma once

#include "engine/physics3d/collider.h"

namespace Engine {

class Mesh;

/// Collides as a mesh: its own, or else that of its object's renderer. It keeps a copy, so set the
/// mesh again after a change to either. As a trigger or on a dynamic body it is always convex.
class MeshCollider : public Collider {
public:
    Ref<Mesh> GetMesh() const;
    void SetMesh(Ref<Mesh> mesh) { Change(m_Mesh, mesh); }
    /// A convex one is the solid hull around the mesh; otherwise only the surface is there.
    void SetConvex(bool convex) { Change(m_Convex, convex); }

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale, bool mustBeConvex) const override;

    Ref<Mesh> m_Mesh;
    bool m_Convex = false;

    LUM_TYPE(MeshCollider)
};

}
