#pragma once

#include "engine/render/gpu/geometry.h"
#include "engine/render/mesh/mesh_data.h"

namespace Engine {

/// A mesh on the device.
class MeshBuffer {
public:
    MeshBuffer();
    ~MeshBuffer();

    /// Throws when an index points past the vertices.
    void Upload(const MeshData& mesh);
    /// With the vertices in another pose. Keeps a copy of the vertices for `UploadPose`.
    void Upload(const MeshData& mesh, std::span<const Vector3> positions,
                std::span<const Vector3> normals);
    /// Moves the vertices of the last posed upload, whose mesh has not changed since, to another
    /// pose: the triangles and the other channels stay as they are.
    void UploadPose(std::span<const Vector3> positions, std::span<const Vector3> normals);

    void Draw(int subMesh) const;
    bool Sways() const { return m_Sways; }

private:
    struct Vertex;

    void Upload(const MeshData& mesh, std::span<const Vector3> positions,
                std::span<const Vector3> normals, bool keepsVertices);

    Gpu::Geometry m_Geometry;
    /// Only while the mesh is posed.
    std::vector<Vertex> m_PosedVertices;
    /// Where each sub-mesh begins among the indices, and where the last one ends.
    std::vector<size_t> m_Starts;
    bool m_Sways = false;
};

/// Something that has a buffer ready by the time it is really drawn, and not before.
class MeshSource {
public:
    virtual const MeshBuffer& PrepareBuffer() = 0;

protected:
    ~MeshSource() = default;
};

}
