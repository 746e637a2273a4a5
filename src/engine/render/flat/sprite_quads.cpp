/*
 * Builds quads for sprites, and measures or converts finished flat meshes. `AddSlicedSprite` has
 * `Slice` cut each axis into spans on its own, then adds one rectangle for each pair of row and
 * column, so a stretched sprite with four borders becomes nine quads.
 */
#include "engine/render/flat/sprite_quads.h"

#include "engine/render/mesh/mesh_data.h"
#include "engine/render/sprite.h"

namespace Engine {

namespace {

// The most repeats along one axis. With two borders that is up to 258 spans, and the quads are the
// product of both axes.
constexpr int MostTiles = 256;

/// A stretch along one axis, and the stretch of the texture that covers it.
struct Span {
    float from, to, uvFrom, uvTo;
};

std::vector<Span> Slice(const Sprite& sprite, const Rect& area, int axis, bool isTiled) {
    const float natural = sprite.GetSize()[axis] / sprite.GetPixelsPerUnit();
    const float low = sprite.GetBorder()[axis] / sprite.GetPixelsPerUnit();
    // The border holds the low sides of x and y first, then the high sides, hence the step of 2.
    // Dividing by pixels per unit puts all lengths in the units of `area`.
    const float high = sprite.GetBorder()[axis + 2] / sprite.GetPixelsPerUnit();
    const auto uvAt = [&](float place) {
        return sprite.GetUvRect().Min()[axis] + sprite.GetUvRect().Size()[axis] * place / natural;
    };
    // Borders that do not fit shrink together.
    const float length = area.Size()[axis],
                fit = low + high > 0 ? Math::Clamp01(length / (low + high)) : 1;
    // Borders of 0.2 and 0.2 on a length of 0.2 give a fit of 0.5, so each takes 0.1 and nothing
    // is left between them.
    const float start = area.Min()[axis] + low * fit, end = area.Max()[axis] - high * fit;

    std::vector<Span> spans;
    // The texture stretch uses the full border even when it has shrunk, so the border is squeezed
    // and not cut off.
    if (low > 0)
        spans.push_back({area.Min()[axis], start, uvAt(0), uvAt(low)});
    if (high > 0)
        spans.push_back({end, area.Max()[axis], uvAt(natural - high), uvAt(natural)});
    const float tile = natural - low - high;
    // Stretches instead when the repeats would not reach: tiles of 0.01 cover 2.56, too little for
    // a gap of 3. This also catches borders that leave no middle, where the tile is 0 or less and
    // could never fill a gap.
    if (!isTiled || tile * MostTiles < end - start) {
        spans.push_back({start, end, uvAt(low), uvAt(low + tile)});
        return spans;
    }
    for (int i = 0; i < MostTiles && start + i * tile < end; ++i) {
        // The last tile is cut, and its texture with it: tiles of 0.6 over 1.5 give 0.6, 0.6 and
        // 0.3, the last showing only the first half of the middle.
        const float from = start + i * tile, to = std::min(from + tile, end);
        spans.push_back({from, to, uvAt(low), uvAt(low + to - from)});
    }
    return spans;
}

}

void AddRect(Gpu::FlatMesh& mesh, const Rect& area, const Rect& uv, Color32 color) {
    // The corners go clockwise with y up, starting at the minimum, and each takes the matching
    // corner of `uv`.
    mesh.AddQuad(
        {area.Min(), uv.Min(), color}, {{area.x, area.YMax(), 0}, {uv.x, uv.YMax()}, color},
        {area.Max(), uv.Max(), color}, {{area.XMax(), area.y, 0}, {uv.XMax(), uv.y}, color});
}

void AddSlicedSprite(Gpu::FlatMesh& mesh, const Sprite& sprite, const Rect& area, Color32 color,
                     bool isTiled) {
    const std::vector<Span> columns = Slice(sprite, area, 0, isTiled);
    for (const Span& row : Slice(sprite, area, 1, isTiled)) {
        for (const Span& column : columns)
            AddRect(mesh, Rect::FromMinMax({column.from, row.from}, {column.to, row.to}),
                    Rect::FromMinMax({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}), color);
    }
}

Bounds BoundsOf(const Gpu::FlatMesh& mesh, const Matrix4& transform) {
    // Starts from a real vertex, as starting from the origin would stretch the box to include it.
    // An empty mesh gives a box at the origin, which is then transformed too.
    Bounds bounds{mesh.vertices.empty() ? Vector3() : mesh.vertices.front().position};
    for (const Gpu::FlatVertex& vertex : mesh.vertices)
        bounds.Encapsulate(vertex.position);
    return bounds.Transformed(transform);
}

MeshData ToMeshData(const Gpu::FlatMesh& mesh) {
    MeshData data{.subMeshes = {mesh.indices}};
    for (const Gpu::FlatVertex& vertex : mesh.vertices) {
        // All three arrays grow together, one entry per vertex, so the indices copied above fit
        // each of them.
        data.positions.push_back(vertex.position);
        data.uvs[0].push_back(vertex.uv);
        data.colors.push_back(vertex.color);
    }
    return data;
}

}
