#pragma once

#include "engine/render/gpu/geometry.h"
#include "engine/render/mesh/mesh_data.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Engine {

/// A mesh on the device.
class MeshBuffer {
public:
    MeshBuffer();
    ~MeshBuffer();

    /// Throws when an index points past the vertices.
    void Upload(const MeshData& mesh);
    /// With `subMeshes` as the triangles over the mesh's own vertices, one list for each of the
    /// mesh's, such as coarser ones; the vertices stay as they are, with no pose to follow.
    void Upload(const MeshData& mesh, std::span<const std::vector<uint32_t>> subMeshes);
    /// For a mesh to be posed, with `subMeshes` as the triangles over its own vertices, one list
    /// for each of the mesh's: keeps a copy of the vertices that they use, for `Pose` to move and
    /// `UploadPose` to hand to the device with the triangles, and until then draws what it held.
    /// Throws when an index points past the vertices, after which nothing is posed until the next.
    void Lay(const MeshData& mesh, std::span<const std::vector<uint32_t>> subMeshes);
    /// Moves the vertices of the last laid mesh, which has not changed since, to a pose:
    /// `move(vertex, position, normal)` sets the place and normal of each of those of
    /// `GetPosedVertices`, given its number in the mesh. The triangles and the other channels stay
    /// as they are. Any thread may do it while no other touches the buffer; `UploadPose` then
    /// hands the pose to the device.
    template <class Move>
    void Pose(Move move) {
        for (size_t i = 0; i < m_PosedVertices.size(); ++i)
            move(m_Order[i], m_PosedVertices[i].position, m_PosedVertices[i].normal);
    }
    /// Throws unless the last mesh was laid, not uploaded still. A pose that fails on the way, as
    /// when memory runs out, leaves the device with what it held, and the next hands it the
    /// triangles still to come.
    void UploadPose();
    /// Those of the laid mesh's own vertices that the device is to hold, in its order, the only
    /// ones that `Pose` moves; none while the mesh is still.
    std::span<const uint32_t> GetPosedVertices() const {
        return m_IsPosed ? std::span<const uint32_t>(m_Order) : std::span<const uint32_t>();
    }

    /// One copy of the mesh among many that are drawn at once: where it stands, and the matrix
    /// that turns its normals, as `NormalMatrixOf` gives it.
    struct Instance {
        Matrix4 model;
        Matrix4 normalMatrix;

        /// Locations 5 to 12, a column each.
        static std::span<const Gpu::Attribute> Layout();
    };

    /// `count` sub-meshes from `subMesh` on, in one draw.
    void Draw(int subMesh, int count = 1) const;
    /// The triangles from `first` on, in the order of the buffer, in one draw.
    void DrawTriangles(size_t first, size_t count) const;
    /// Where the triangles of `count` sub-meshes from `subMesh` on begin and end.
    std::pair<size_t, size_t> TrianglesOf(int subMesh, int count) const;
    /// Draws the sub-meshes once for each instance, in one draw, with a program that reads them.
    void DrawInstances(int subMesh, int count, std::span<const Instance> instances) const;
    bool Sways() const { return m_Sways; }
    /// The most that a vertex sways, in either way, in shares of the wind's full sway.
    float GetMostSway() const { return m_MostSway; }

    /// Triangles in a row in the buffer that share a box.
    static constexpr size_t TrianglesPerBox = 16;
    /// A box around each `TrianglesPerBox` triangles in a row, in the buffer's space, so that a
    /// draw can tell which of them a light may reach; none for a posed mesh, which moves, or one
    /// with a single box.
    std::span<const Bounds> GetTriangleBoxes() const { return m_TriangleBoxes; }
    /// The area of the triangles of each box, in square units of the buffer's space.
    std::span<const float> GetBoxAreas() const { return m_BoxAreas; }

private:
    struct Vertex;
    /// What an upload hands the device, made aside before any of it is taken on.
    struct Layout;

    Layout MakeLayout(const MeshData& mesh, std::span<const std::vector<uint32_t>> subMeshes) const;
    /// Takes on the layout's triangles and what the draws read of them, once the device holds them.
    void TakeTriangles(Layout& layout);

    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color32 color;
        Vector3 normal;
        /// Glow and sway.
        Color32 traits;

        static std::span<const Gpu::Attribute> Layout();
    };

    Gpu::Geometry m_Geometry;
    /// Only while the mesh is posed.
    std::vector<Vertex> m_PosedVertices;
    /// Only while the mesh is posed: for each vertex on the device, the one of the last upload
    /// that it is.
    std::vector<uint32_t> m_Order;
    bool m_IsPosed = false;
    /// The triangles of the laid mesh while the device does not hold them yet.
    std::unique_ptr<Layout> m_Unsent;
    /// Where each sub-mesh begins among the indices, and where the last one ends.
    std::vector<size_t> m_Starts;
    std::vector<Bounds> m_TriangleBoxes;
    std::vector<float> m_BoxAreas;
    bool m_Sways = false;
    float m_MostSway = 0;
};

/// Time in a frame for work that may wait for a later one, on the machine's own clock. It grants
/// the first piece always, so that the work moves on, and the others while time is left.
class WorkBudget {
public:
    explicit WorkBudget(std::chrono::steady_clock::duration length);

    /// Whether to do one more piece now.
    bool Take();
    /// After a piece that is known to take longer than any budget.
    void UseUp() { m_End = {}; }
    /// Whether a piece was turned away.
    bool IsSpent() const { return m_IsSpent; }

private:
    std::chrono::steady_clock::time_point m_End;
    bool m_HasTaken = false;
    bool m_IsSpent = false;
};

/// Something that has a buffer ready by the time it is really drawn, and not before.
class MeshSource {
public:
    virtual const MeshBuffer& PrepareBuffer() = 0;
    /// The buffer as the last `PrepareBuffer` left it, if that was for the mesh as it is now; none
    /// if it has changed since or was never prepared.
    virtual const MeshBuffer* GetBuffer() const = 0;
    /// Makes ahead, as far as `budget` allows, what `PrepareBuffer` would have to make for the
    /// settings being drawn, such as a recipe's coarser copy. True once nothing is left to make.
    virtual bool PrepareAhead(WorkBudget&) { return true; }

protected:
    ~MeshSource() = default;
};

}
