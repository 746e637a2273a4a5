/*
 * Turns a row of points into a flat strip of triangles that is mitred at its turns and either
 * closed into a loop or capped at its ends. `AddRibbon` first adds a left and a right vertex for
 * each point, then joins neighbouring pairs with two triangles each. `AddCap` builds on the end
 * pairs by index, so it relies on that layout of left first, right second.
 */
#include "engine/render/flat/ribbon.h"

namespace Engine {

namespace {

/// How much wider than itself a ribbon may get at a sharp turn.
constexpr float MaxMitre = 2;

/// A half circle between two vertices, bulging out along `outward`.
void AddCap(Gpu::FlatMesh& mesh, uint32_t from, uint32_t to, Vector3 outward, int count) {
    // Copies, not references: the `push_back` below may move the vertices.
    const Gpu::FlatVertex start = mesh.vertices[from], end = mesh.vertices[to];
    const Vector3 center = (start.position + end.position) / 2, spoke = start.position - center;
    uint32_t previous = from;
    for (int i = 1; i <= count; ++i) {
        // The angles leave out both ends, which exist already: a count of 3 gives 45, 90 and 135
        // degrees. A count of 0 adds nothing and leaves the end square.
        const float share = static_cast<float>(i) / (count + 1), angle = share * Math::Pi;
        const auto added = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(
            {center + spoke * std::cos(angle) + outward * (spoke.Length() * std::sin(angle)),
             Vector2::Lerp(start.uv, end.uv, (1 - std::cos(angle)) / 2), start.color});
        // A fan whose triangles all meet at `to`.
        mesh.indices.insert(mesh.indices.end(), {previous, added, to});
        previous = added;
    }
}

}

void AddRibbon(Gpu::FlatMesh& mesh, std::span<const RibbonPoint> allPoints,
               const RibbonFacing& facing, const RibbonStyle& style) {
    std::vector<RibbonPoint> points;
    // Neighbours at the same place would give a heading without length.
    std::ranges::unique_copy(allPoints, std::back_inserter(points), {}, &RibbonPoint::position);
    const int count = static_cast<int>(points.size());
    if (count < 2)
        return;
    const auto heading = [&](int from) {
        // On an open ribbon, -1 becomes 0 and the last point takes the piece before it, so each
        // end uses its one piece for both sides. On a closed one, -1 wraps to the last point.
        from = style.isClosed ? (from + count) % count : Math::Clamp(from, 0, count - 2);
        return (points[(from + 1) % count].position - points[from].position).Normalized();
    };

    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int i = 0; i < count; ++i) {
        const RibbonPoint& point = points[i];
        const Vector3 away = facing.eye ? point.position - *facing.eye : facing.forward;
        const Vector3 leftBefore = Vector3::Cross(away, heading(i - 1)).Normalized();
        const Vector3 left =
            (leftBefore + Vector3::Cross(away, heading(i)).Normalized()).Normalized();
        // The dot product is the cosine of half the turn, and dividing by it keeps the strip's
        // width through the bend. A 90 degree turn gives 0.71 and so 1.41 times the reach; from
        // 120 degrees on, the limit holds it at 2 times.
        const float reach =
            point.width / 2 / std::max(Vector3::Dot(left, leftBefore), 1 / MaxMitre);
        mesh.vertices.push_back({point.position + left * reach, {point.u, 1}, point.color});
        mesh.vertices.push_back({point.position - left * reach, {point.u, 0}, point.color});
    }
    for (int i = 0; i < (style.isClosed ? count : count - 1); ++i) {
        const uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        // With `first` at 0, the first piece is 0, 2, 3 and 0, 3, 1.
        mesh.indices.insert(mesh.indices.end(), {here, next, next + 1, here, next + 1, here + 1});
    }
    if (!style.isClosed) {
        const uint32_t last = first + 2 * (count - 1);
        // The start runs from right to left and the end from left to right, so that both caps wind
        // like the strip.
        AddCap(mesh, first + 1, first, -heading(0), style.capVertices);
        AddCap(mesh, last, last + 1, heading(count - 1), style.capVertices);
    }
}

}
