/*
 * Makes the collision shape of a mesh by writing out the three corners of each triangle, already
 * scaled, and giving them to Shape as a hull or a surface.
 */
#include "engine/physics3d/mesh_collider.h"

#include "engine/object/describe.h"
#include "engine/physics3d/shape.h"
#include "engine/render/mesh_renderer.h"

LUM_DESCRIBE(Engine::MeshCollider, Engine::Collider, Fields(m_Mesh, m_Convex))

namespace Engine {

Ref<Mesh> MeshCollider::GetMesh() const {
    if (m_Mesh)
        return m_Mesh;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vector3 scale, bool mustBeConvex) const {
    const Ref<Mesh> mesh = GetMesh();
    if (!mesh)
        return nullptr;
    // Stays empty for a mesh without triangles, for which Shape gives null too.
    std::vector<Vector3> corners;
    for (const uint32_t index : mesh->GetData().GetTriangles())
        corners.push_back(Vector3::Scale(mesh->GetData().positions.at(index), scale));
    // A mirror turns the triangles inside out.
    if (scale.x * scale.y * scale.z < 0)
        std::ranges::reverse(corners);
    // A hull only reads the corners, whereas a surface takes them over.
    return m_Convex || mustBeConvex ? Shape::Hull(corners) : Shape::Surface(std::move(corners));
}

}
