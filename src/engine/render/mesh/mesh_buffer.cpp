#include "engine/render/mesh/mesh_buffer.h"

namespace Engine {

namespace {

struct MeshVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    Vector3 normal;
    /// Glow and sway.
    Color32 traits;

    static std::span<const Gpu::Attribute> Layout() {
        using Type = Gpu::Attribute::Type;
        static const Gpu::Attribute Fields[] = {
            {0, 3, Type::Float, offsetof(MeshVertex, position)},
            {1, 2, Type::Float, offsetof(MeshVertex, uv)},
            {2, 4, Type::NormalisedByte, offsetof(MeshVertex, color)},
            {3, 3, Type::Float, offsetof(MeshVertex, normal)},
            {4, 4, Type::NormalisedByte, offsetof(MeshVertex, traits)},
        };
        return Fields;
    }
};

template <class Channel, class T>
T EntryOr(const Channel& channel, size_t index, T fallback) {
    return index < channel.size() ? channel[index] : fallback;
}

}

void MeshBuffer::Upload(const MeshData& mesh, std::span<const Vector3> positions,
                        std::span<const Vector3> normals) {
    const std::vector<uint32_t> indices = mesh.GetTriangles();
    m_Starts = {0};
    if (!indices.empty() && std::ranges::max(indices) >= positions.size())
        throw std::out_of_range("A mesh has a triangle whose vertex does not exist");
    for (const std::vector<uint32_t>& subMesh : mesh.subMeshes)
        m_Starts.push_back(m_Starts.back() + subMesh.size());

    m_Sways = false;
    std::vector<MeshVertex> vertices;
    vertices.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector2 traits = EntryOr(mesh.uvs[MeshData::TraitSet], i, Vector2());
        m_Sways |= traits.y > 0;
        vertices.push_back({positions[i], EntryOr(mesh.uvs[0], i, Vector2()),
                            EntryOr(mesh.colors, i, Color::White), EntryOr(normals, i, Vector3::Up),
                            Color(traits.x, traits.y, 0, 0)});
    }
    m_Geometry.Upload(vertices, indices);
}

void MeshBuffer::Draw(int subMesh) const {
    if (subMesh + 1 < std::ssize(m_Starts))
        m_Geometry.Draw(m_Starts[subMesh], m_Starts[subMesh + 1] - m_Starts[subMesh]);
}

}
