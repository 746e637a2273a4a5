/*
 * Gathers a graphic's triangles as vertices, indices and runs of indices that share an image, and
 * cuts triangles to half planes. Every way of adding triangles ends in `AddTriangle`, which checks
 * the indices. `UseImage` applies to the triangles added after it, because a run reaches from its
 * first index to the start of the next run.
 */
#include "engine/ui/graphics/ui_mesh.h"

#include "engine/render/gpu/geometry.h"

namespace Engine {

namespace {

UiVertex Blend(const UiVertex& from, const UiVertex& to, float t) {
    return {.position = Vector3::Lerp(from.position, to.position, t),
            .uv = Vector2::Lerp(from.uv, to.uv, t),
            .color = Color::Lerp(from.color, to.color, t),
            .shapePoint = Vector2::Lerp(from.shapePoint, to.shapePoint, t),
            .shape = from.shape};
}

// Walks around the polygon's edges, keeps the corners inside the limit and adds one where an edge
// crosses it. With depths 3 and -1 the new corner lies 3 / (3 + 1) = 0.75 of the way out. `result`
// is cleared first, so it must not be `polygon` itself.
void ClipPolygon(const std::vector<UiVertex>& polygon, const HalfPlane& limit,
                 std::vector<UiVertex>& result) {
    result.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = limit.GetDepth(from.position.XY());
        const float toDepth = limit.GetDepth(to.position.XY());
        // A corner exactly on the line is kept here; the strict tests below then add no second
        // corner in the same place.
        if (fromDepth >= 0)
            result.push_back(from);
        // Always from the inside out, so that two triangles agree on their shared edge.
        if (fromDepth > 0 && toDepth < 0)
            result.push_back(Blend(from, to, fromDepth / (fromDepth - toDepth)));
        else if (fromDepth < 0 && toDepth > 0)
            result.push_back(Blend(to, from, toDepth / (toDepth - fromDepth)));
    }
}

}

std::span<const Gpu::Attribute> UiVertex::Layout() {
    using enum Gpu::Attribute::Type;
    constexpr size_t Shape = offsetof(UiVertex, shape);
    // Attributes 4 and 5 read four floats in one go: `core`, `radius` and `blur`, then `outline`
    // to `greyness`. The order of the fields in `UiShape` must therefore stay as it is.
    static constexpr Gpu::Attribute Attributes[] = {
        {0, 3, Float, offsetof(UiVertex, position)},
        {1, 2, Float, offsetof(UiVertex, uv)},
        {2, 4, NormalisedByte, offsetof(UiVertex, color)},
        {3, 2, Float, offsetof(UiVertex, shapePoint)},
        {4, 4, Float, Shape + offsetof(UiShape, core)},
        {5, 4, Float, Shape + offsetof(UiShape, outline)},
        {6, 4, NormalisedByte, Shape + offsetof(UiShape, outlineColor)},
    };
    return Attributes;
}

// The normal is as long as the line, so depths are distances times that length; the factor cancels
// out in the ratio that clipping takes. Two equal points give a zero normal, which cuts nothing.
HalfPlane HalfPlane::LeftOf(Vector2 from, Vector2 to) {
    const Vector2 normal = (to - from).Perpendicular();
    return {normal, Vector2::Dot(normal, from)};
}

std::array<Vector2, 4> GetCorners(const Rect& rect) {
    return {rect.Min(), {rect.x, rect.YMax()}, rect.Max(), {rect.XMax(), rect.y}};
}

void UiMesh::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    // One empty run stays, since `UseImage` reads the last run without asking whether there is
    // one.
    m_Runs.assign(1, {});
}

// A last run that has no indices yet just changes its image, so no empty run is left behind.
void UiMesh::UseImage(const Gpu::Image* image) {
    if (m_Runs.back().firstIndex == m_Indices.size())
        m_Runs.back().image = image;
    else if (m_Runs.back().image != image)
        m_Runs.push_back({image, m_Indices.size()});
}

int UiMesh::AddVertex(const UiVertex& vertex) {
    m_Vertices.push_back(vertex);
    return static_cast<int>(m_Vertices.size()) - 1;
}

int UiMesh::AddVertex(Vector2 position, Vector2 uv, Color32 color) {
    return AddVertex({.position = position, .uv = uv, .color = color});
}

void UiMesh::AddTriangle(int a, int b, int c) {
    // Checked before anything is stored, so a throw leaves the indices as they were.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= std::ssize(m_Vertices)) {
        throw std::out_of_range(
            fmt::format("The triangle {}, {}, {} is outside a mesh of {} vertices", a, b, c,
                        m_Vertices.size()));
    }
    for (const int index : {a, b, c})
        m_Indices.push_back(index);
}

void UiMesh::AddTriangles(std::span<const UiVertex> vertices, std::span<const int> indices) {
    // The given indices count from the given vertices: in a mesh that already has 4, index 2
    // becomes 6. One or two left-over indices at the end are ignored.
    const int first = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) {
    AddTriangles(corners, std::array{0, 1, 2, 2, 3, 0});
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const auto positions = GetCorners(rect);
    const auto uvs = GetCorners(uv);
    std::array<UiVertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {.position = positions[i], .uv = uvs[i], .color = color};
    AddQuad(corners);
}

void UiMesh::AddClipped(const std::array<UiVertex, 3>& triangle,
                        std::span<const HalfPlane> limits) {
    // Kept between calls to spare allocations, and shared by all meshes, so two threads must not
    // clip at once.
    static std::vector<UiVertex> polygon, clipped;
    polygon.assign(triangle.begin(), triangle.end());
    for (const HalfPlane& limit : limits) {
        ClipPolygon(polygon, limit, clipped);
        polygon.swap(clipped);
    }
    // A triangle that touches a limit from outside leaves one or two corners, which have no area.
    if (polygon.size() < 3)
        return;
    const int first = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), polygon.begin(), polygon.end());
    // Cutting a triangle by half planes leaves it convex, so a fan from its first corner fills it.
    // Four corners give two triangles.
    for (int i = 2; i < std::ssize(polygon); ++i)
        AddTriangle(first, first + i - 1, first + i);
}

// `other` must be another mesh: growing this one would invalidate the indices being read.
void UiMesh::AddClipped(const UiMesh& other, std::span<const HalfPlane> limits) {
    const auto& vertices = other.m_Vertices;
    for (size_t run = 0; run < other.m_Runs.size(); ++run) {
        UseImage(other.m_Runs[run].image);
        const auto indices = other.GetIndices(run);
        for (size_t i = 0; i < indices.size(); i += 3) {
            AddClipped({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]},
                       limits);
        }
    }
}

std::span<const uint32_t> UiMesh::GetIndices(size_t run) const {
    // With 12 indices and runs that start at 0 and 6, run 0 ends at 6 and the last run at 12.
    const size_t end = run + 1 < m_Runs.size() ? m_Runs[run + 1].firstIndex : m_Indices.size();
    return std::span(m_Indices).subspan(m_Runs[run].firstIndex, end - m_Runs[run].firstIndex);
}

}
