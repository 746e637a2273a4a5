#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/vector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Gpu {

/// One field of a vertex, and the shader input that it feeds.
struct Attribute {
    enum class Type { Float, NormalisedByte };

    int location = 0;
    int components = 0;
    Type type = Type::Float;
    size_t offset = 0;
};

/// Triangles on the device. Upload again as often as they change. A vertex type lists its fields
/// in `static std::span<const Attribute> Layout()`. An upload for which the device has no room
/// throws `std::bad_alloc`, and nothing is drawn until one of what it lost goes through.
class Geometry {
public:
    Geometry() = default;
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        Upload(std::as_bytes(std::span(vertices)), sizeof(Vertex), Vertex::Layout(), indices);
    }
    void Upload(std::span<const std::byte> vertices, size_t stride,
                std::span<const Attribute> layout, std::span<const uint32_t> indices);
    /// Replaces the vertices alone, keeping the triangles and the layout of the last upload.
    template <class Vertex>
    void UploadVertices(const std::vector<Vertex>& vertices) {
        UploadVertices(std::as_bytes(std::span(vertices)));
    }
    void UploadVertices(std::span<const std::byte> vertices);
    /// Replaces the triangles alone, which must use only the vertices of the last upload.
    void UploadIndices(std::span<const uint32_t> indices);

    /// Draws with the program in use and the current state.
    void Draw() const { Draw(0, m_IndexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const;
    /// Draws the triangles once for each of `instances`, in one draw. An instance's fields feed
    /// the locations that `Instance::Layout()` names, which must lie past those of the vertices.
    template <class Instance>
    void DrawInstanced(size_t firstIndex, size_t indexCount,
                       std::span<const Instance> instances) const {
        DrawInstanced(firstIndex, indexCount, std::as_bytes(instances), sizeof(Instance),
                      Instance::Layout(), instances.size());
    }
    void DrawInstanced(size_t firstIndex, size_t indexCount, std::span<const std::byte> instances,
                       size_t stride, std::span<const Attribute> layout,
                       size_t instanceCount) const;

private:
    /// Points the bound array's attributes into the bound vertex buffer.
    static void PointAttributes(std::span<const Attribute> layout, size_t stride);
    /// One of the two buffers, by its binding target.
    void Replace(unsigned target, std::span<const std::byte> data);
    bool CanDraw(size_t firstIndex, size_t indexCount) const;

    unsigned m_Array = 0;
    unsigned m_Buffers[2] = {};
    /// Made at the first instanced draw.
    mutable unsigned m_InstanceBuffer = 0;
    size_t m_IndexCount = 0;
    /// Of the two buffers: whether the last upload into it found room on the device.
    std::array<bool, 2> m_IsHeld{true, true};
};

/// The vertex of sprites, lines, particles and the interface: locations 0, 1 and 2.
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    /// Not premultiplied.
    Color32 color;

    static std::span<const Attribute> Layout();
};

/// Flat triangles being gathered for one upload.
struct FlatMesh {
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;

    /// The corners in order around the quad.
    void AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                 const FlatVertex& d);
    void Clear();
};

/// Covers the viewport; location 0 runs from (-1, -1) to (1, 1).
void DrawFullViewport();

}
