#pragma once

#include "engine/render/gpu/geometry.h"
#include "engine/render/mesh/mesh_data.h"

namespace Engine {

/// A mesh on the device.
class MeshBuffer {
public:
    /// Throws when an index points past the vertices.
    void Upload(const MeshData& mesh) { Upload(mesh, mesh.positions, mesh.normals); }
    /// With the vertices in another pose.
    void Upload(const MeshData& mesh, std::span<const Vector3> positions,
                std::span<const Vector3> normals);

    void Draw(int subMesh) const;
    bool Sways() const { return m_Sways; }

private:
    Gpu::Geometry m_Geometry;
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
