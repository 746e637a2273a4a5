#include "engine/render/mesh/mesh_buffer.h"

namespace Engine {

std::span<const Gpu::Attribute> MeshBuffer::Vertex::Layout() {
    using Type = Gpu::Attribute::Type;
    static const Gpu::Attribute Fields[] = {
        {0, 3, Type::Float, offsetof(Vertex, position)},
        {1, 2, Type::Float, offsetof(Vertex, uv)},
        {2, 4, Type::NormalisedByte, offsetof(Vertex, color)},
        {3, 3, Type::Float, offsetof(Vertex, normal)},
        {4, 4, Type::NormalisedByte, offsetof(Vertex, traits)},
    };
    return Fields;
}

namespace {

template <class Channel, class T>
T EntryOr(const Channel& channel, size_t index, T fallback) {
    return index < channel.size() ? channel[index] : fallback;
}

/// The box around each `TrianglesPerBox` triangles in a row, and the area of those triangles.
template <class PositionOf>
void FindBoxes(std::span<const uint32_t> indices, PositionOf positionOf, std::vector<Bounds>& boxes,
               std::vector<float>& areas) {
    constexpr size_t Indices = 3 * MeshBuffer::TrianglesPerBox;
    boxes.clear();
    areas.clear();
    if (indices.size() <= Indices)
        return;
    boxes.reserve((indices.size() + Indices - 1) / Indices);
    areas.reserve(boxes.capacity());
    for (size_t first = 0; first < indices.size(); first += Indices) {
        const std::span<const uint32_t> corners =
            indices.subspan(first, std::min(Indices, indices.size() - first));
        Vector3 min = positionOf(corners.front()), max = min;
        for (const uint32_t corner : corners) {
            min = Vector3::Min(min, positionOf(corner));
            max = Vector3::Max(max, positionOf(corner));
        }
        boxes.push_back(Bounds::FromMinMax(min, max));
        float area = 0;
        for (size_t corner = 0; corner + 2 < corners.size(); corner += 3) {
            const Vector3 a = positionOf(corners[corner]);
            area += Vector3::Cross(positionOf(corners[corner + 1]) - a,
                                   positionOf(corners[corner + 2]) - a)
                        .Length() /
                    2;
        }
        areas.push_back(area);
    }
}

}

struct MeshBuffer::Layout {
    /// Of the vertices in the device's order.
    std::vector<uint32_t> indices;
    /// Where each sub-mesh begins among the indices, and where the last one ends.
    std::vector<size_t> starts;
    /// For each vertex on the device, the mesh's own that it is.
    std::vector<uint32_t> order;
    std::vector<Vertex> vertices;
    bool sways = false;
    float mostSway = 0;
};

MeshBuffer::MeshBuffer() = default;
MeshBuffer::~MeshBuffer() = default;

MeshBuffer::Layout MeshBuffer::MakeLayout(const MeshData& mesh,
                                          std::span<const std::vector<uint32_t>> subMeshes) const {
    Layout layout;
    for (const std::vector<uint32_t>& subMesh : subMeshes)
        layout.indices.insert(layout.indices.end(), subMesh.begin(), subMesh.end());
    if (!layout.indices.empty() && std::ranges::max(layout.indices) >= mesh.positions.size())
        throw std::out_of_range("A mesh has a triangle whose vertex does not exist");
    layout.starts = {0};
    for (const std::vector<uint32_t>& subMesh : subMeshes)
        layout.starts.push_back(layout.starts.back() + subMesh.size());

    // The device gets the vertices in the order that the triangles first use them, and only
    // those: a software rasteriser shades the vertices of a draw in batches of those that lie near
    // each other among the indices, and shades again one that a later batch uses, so a mesh whose
    // triangles wander over its vertices, or skip many, as coarse triangles do, is shaded several
    // times over. The triangles stay in their order, and so does every pixel.
    constexpr uint32_t Unplaced = UINT32_MAX;
    std::vector<uint32_t> placeOf(mesh.positions.size(), Unplaced);
    for (uint32_t& index : layout.indices) {
        uint32_t& place = placeOf[index];
        if (place == Unplaced) {
            place = static_cast<uint32_t>(layout.order.size());
            layout.order.push_back(index);
        }
        index = place;
    }

    for (size_t i = 0; i < mesh.positions.size(); ++i)
        layout.sways |= EntryOr(mesh.uvs[MeshData::TraitSet], i, Vector2()).y > 0;
    layout.vertices.reserve(layout.order.size());
    for (const uint32_t i : layout.order) {
        const Vector2 traits = EntryOr(mesh.uvs[MeshData::TraitSet], i, Vector2());
        layout.mostSway = std::max(layout.mostSway, std::abs(traits.y));
        layout.vertices.push_back({mesh.positions[i], EntryOr(mesh.uvs[0], i, Vector2()),
                                   EntryOr(mesh.colors, i, Color::White),
                                   EntryOr(mesh.normals, i, Vector3::Up),
                                   Color(traits.x, traits.y, 0, 0)});
    }
    return layout;
}

void MeshBuffer::TakeTriangles(Layout& layout) {
    m_Starts = std::move(layout.starts);
    m_Sways = layout.sways;
    m_MostSway = layout.mostSway;
}

void MeshBuffer::Upload(const MeshData& mesh) {
    Upload(mesh, mesh.subMeshes);
}

void MeshBuffer::Upload(const MeshData& mesh, std::span<const std::vector<uint32_t>> subMeshes) {
    // Everything is made aside and taken on only once the device holds it, so that an upload that
    // fails on the way, as when memory runs out, leaves the buffer whole with the mesh before; one
    // that the device itself has no room for leaves it drawing nothing.
    Layout layout;
    try {
        layout = MakeLayout(mesh, subMeshes);
    } catch (const std::out_of_range&) {
        // A pose that follows can only be of a mesh that made it to the device.
        m_PosedVertices = {};
        m_IsPosed = false;
        m_Unsent.reset();
        throw;
    }
    std::vector<Bounds> boxes;
    std::vector<float> areas;
    FindBoxes(
        layout.indices, [&](uint32_t place) { return mesh.positions[layout.order[place]]; }, boxes,
        areas);
    m_Geometry.Upload(layout.vertices, layout.indices);
    TakeTriangles(layout);
    m_TriangleBoxes = std::move(boxes);
    m_BoxAreas = std::move(areas);
    // A still mesh is never posed, so it needs no map back to its own vertices.
    m_PosedVertices = {};
    m_Order = {};
    m_IsPosed = false;
    m_Unsent.reset();
}

void MeshBuffer::Lay(const MeshData& mesh, std::span<const std::vector<uint32_t>> subMeshes) {
    std::unique_ptr<Layout> layout;
    try {
        layout = std::make_unique<Layout>(MakeLayout(mesh, subMeshes));
    } catch (const std::out_of_range&) {
        m_PosedVertices = {};
        m_IsPosed = false;
        m_Unsent.reset();
        throw;
    }
    m_Order = std::move(layout->order);
    m_PosedVertices = std::move(layout->vertices);
    m_IsPosed = true;
    m_Unsent = std::move(layout);
}

void MeshBuffer::UploadPose() {
    if (!m_IsPosed)
        throw std::logic_error("A new pose needs the vertices of the posed mesh");
    if (!m_Unsent) {
        m_Geometry.UploadVertices(m_PosedVertices);
        return;
    }
    m_Geometry.Upload(m_PosedVertices, m_Unsent->indices);
    TakeTriangles(*m_Unsent);
    // A posed mesh moves: no box holds its triangles for long.
    m_TriangleBoxes = {};
    m_BoxAreas = {};
    m_Unsent.reset();
}

WorkBudget::WorkBudget(std::chrono::steady_clock::duration length)
    : m_End(std::chrono::steady_clock::now() + length) {}

bool WorkBudget::Take() {
    if (std::exchange(m_HasTaken, true) && std::chrono::steady_clock::now() >= m_End) {
        m_IsSpent = true;
        return false;
    }
    return true;
}

void MeshBuffer::Draw(int subMesh, int count) const {
    if (subMesh >= 0 && count > 0 && subMesh + count < std::ssize(m_Starts))
        m_Geometry.Draw(m_Starts[subMesh], m_Starts[subMesh + count] - m_Starts[subMesh]);
}

void MeshBuffer::DrawTriangles(size_t first, size_t count) const {
    if (count > 0)
        m_Geometry.Draw(3 * first, 3 * count);
}

std::pair<size_t, size_t> MeshBuffer::TrianglesOf(int subMesh, int count) const {
    if (subMesh < 0 || count <= 0 || subMesh + count >= std::ssize(m_Starts))
        return {0, 0};
    return {m_Starts[subMesh] / 3, m_Starts[subMesh + count] / 3};
}

std::span<const Gpu::Attribute> MeshBuffer::Instance::Layout() {
    static_assert(sizeof(Matrix4) == 16 * sizeof(float));
    constexpr size_t Column = 4 * sizeof(float);
    using Type = Gpu::Attribute::Type;
    static const Gpu::Attribute Fields[] = {
        {5, 4, Type::Float, offsetof(Instance, model)},
        {6, 4, Type::Float, offsetof(Instance, model) + Column},
        {7, 4, Type::Float, offsetof(Instance, model) + 2 * Column},
        {8, 4, Type::Float, offsetof(Instance, model) + 3 * Column},
        {9, 4, Type::Float, offsetof(Instance, normalMatrix)},
        {10, 4, Type::Float, offsetof(Instance, normalMatrix) + Column},
        {11, 4, Type::Float, offsetof(Instance, normalMatrix) + 2 * Column},
        {12, 4, Type::Float, offsetof(Instance, normalMatrix) + 3 * Column},
    };
    return Fields;
}

void MeshBuffer::DrawInstances(int subMesh, int count, std::span<const Instance> instances) const {
    if (subMesh >= 0 && count > 0 && subMesh + count < std::ssize(m_Starts))
        m_Geometry.DrawInstanced(m_Starts[subMesh], m_Starts[subMesh + count] - m_Starts[subMesh],
                                 instances);
}

}
