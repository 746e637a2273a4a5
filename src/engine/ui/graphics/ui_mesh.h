#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/geometry.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

namespace Gpu {
class Image;
struct Attribute;
}

/// The smooth edge that is cut out of a triangle: a rounded box or a letter. It is the same for
/// all corners of a triangle, and by default cuts nothing.
struct UiShape {
    static constexpr float Boundless = 1e4f;

    /// Half the box without its rounded rim, and the width of that rim. A letter grows by it.
    Vector2 core;
    float radius = Boundless;
    float blur = 0;

    float outline = 0;
    /// Above 0, the texture is a distance field that spans this length.
    float fieldRange = 0;
    float textureShare = 1;
    float greyness = 0;

    Color32 outlineColor;
};

/// A corner of an interface triangle, in its graphic's own space. Colours are not premultiplied.
struct UiVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    /// Where the corner lies in its shape.
    Vector2 shapePoint;
    UiShape shape;

    static std::span<const Gpu::Attribute> Layout();
};

/// The side of a line on which `Dot(normal, point) >= offset`.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;

    /// What lies to the left when walking from `from` to `to`.
    static HalfPlane LeftOf(Vector2 from, Vector2 to);
    float GetDepth(Vector2 point) const { return Vector2::Dot(normal, point) - offset; }
    bool operator==(const HalfPlane&) const = default;
};

/// Bottom left, top left, top right, bottom right.
std::array<Vector2, 4> GetCorners(const Rect& rect);

/// The triangles of one graphic. Both sides of a triangle are drawn.
class UiMesh {
public:
    /// The triangles from `firstIndex` on use `image`; none stands for the graphic's own texture.
    struct Run {
        const Gpu::Image* image = nullptr;
        size_t firstIndex = 0;
    };

    void Clear();
    void UseImage(const Gpu::Image* image);

    /// Gives the index of the vertex.
    int AddVertex(const UiVertex& vertex);
    int AddVertex(Vector2 position, Vector2 uv, Color32 color);
    /// Throws for an index that names no vertex.
    void AddTriangle(int a, int b, int c);
    /// Three `indices` into `vertices` for each triangle.
    void AddTriangles(std::span<const UiVertex> vertices, std::span<const int> indices);
    /// The corners in order around the quad.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    /// Adds the part of a triangle that lies inside all the `limits`.
    void AddClipped(const std::array<UiVertex, 3>& triangle, std::span<const HalfPlane> limits);
    /// Adds the part of a mesh that lies inside all the `limits`.
    void AddClipped(const UiMesh& other, std::span<const HalfPlane> limits);

    std::span<UiVertex> GetVertices() { return m_Vertices; }
    const std::vector<UiVertex>& GetVertices() const { return m_Vertices; }
    const std::vector<uint32_t>& GetIndices() const { return m_Indices; }
    const std::vector<Run>& GetRuns() const { return m_Runs; }
    std::span<const uint32_t> GetIndices(size_t run) const;

private:
    std::vector<UiVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Run> m_Runs = {{}};
};

}
