/*
 * Turns a glyph's outline into a grid of signed distances. The edges are brought into texel units,
 * each one lowers the distances of the texels around it, and the winding number along each row
 * then tells which texels are inside. Edges buried in overlapping ink are left out of the
 * distances but still count for the winding.
 */
#include "engine/ui/text/distance_field.h"

namespace Engine {

namespace {

constexpr float Reach = DistanceField::ReachInTexels;
/// How far to either side of an edge to look for ink, in texels.
constexpr float SideStep = 0.05f;

/// Where an edge crosses a level line, and whether it runs up (1) or down (-1) there.
struct Crossing {
    float x = 0;
    int direction = 0;
};

std::vector<Crossing> FindCrossings(std::span<const GlyphEdge> edges, float y) {
    std::vector<Crossing> crossings;
    for (const auto& [from, to] : edges) {
        // An end exactly on the line counts as below it, so a corner is not counted twice: at
        // level 4, an edge from 2 to 4 does not cross, and the next, from 4 to 6, does. Level
        // edges never cross, which also keeps the divisor from being zero.
        if ((from.y > y) != (to.y > y))
            crossings.push_back(
                {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > y ? 1 : -1});
    }
    return crossings;
}

bool IsInk(std::span<const Crossing> crossings, float x) {
    int winding = 0;
    for (const Crossing& crossing : crossings)
        winding += crossing.x < x ? crossing.direction : 0;
    // Two overlapping contours that run the same way give 2, which is still ink; a hole that runs
    // against its surroundings gives 1 - 1 = 0.
    return winding != 0;
}

/// Where contours overlap, an edge can have ink on both sides; it would show as a seam.
bool IsBuried(const GlyphEdge& edge, std::span<const GlyphEdge> edges) {
    const Vector2 middle = (edge.from + edge.to) / 2;
    const Vector2 step = (edge.to - edge.from).Perpendicular().Normalized() * SideStep;
    return std::ranges::all_of(std::array{middle + step, middle - step}, [&](Vector2 point) {
        return IsInk(FindCrossings(edges, point.y), point.x);
    });
}

/// For each texel, the squared distance to the nearest edge within reach.
std::vector<float> FindDistances(std::span<const GlyphEdge> edges, int width, int height) {
    // Texels that no edge comes near keep the full reach and end up wholly inside or outside.
    std::vector<float> distances(width * height, Reach * Reach);
    for (const GlyphEdge& edge : edges) {
        if (edge.from == edge.to || IsBuried(edge, edges))
            continue;
        const Vector2 along = edge.to - edge.from;
        // Makes the dot product below a fraction of the edge. With `along` (4, 0) and an offset of
        // (1, 3) it is 0.25, so the nearest point is (1, 0) and the squared distance 9. An edge
        // without length would divide by zero, hence the check above.
        const Vector2 perLength = along / along.SquaredLength();
        const Vector2 low =
            Vector2::Max(Vector2::Min(edge.from, edge.to) - Vector2(Reach, Reach), {});
        const Vector2 high = Vector2::Min(Vector2::Max(edge.from, edge.to) + Vector2(Reach, Reach),
                                          Vector2(width - 1, height - 1));
        for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
            for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
                const Vector2 offset = Vector2(x, y) - edge.from;
                const Vector2 nearest = along * Math::Clamp01(Vector2::Dot(offset, perLength));
                float& distance = distances[y * width + x];
                distance = std::min(distance, (offset - nearest).SquaredLength());
            }
        }
    }
    return distances;
}

}

DistanceField DistanceField::Of(const Glyph& glyph) {
    // One texel beyond the reach. The glyph's left side comes to lie at 13 - 0.5 = 12.5, so column
    // 0 is out of reach and gets 0.
    constexpr int Margin = ReachInTexels + 1;
    DistanceField field;
    field.left = glyph.left - static_cast<float>(Margin) / TexelsPerEm;
    field.bottom = glyph.bottom - static_cast<float>(Margin) / TexelsPerEm;
    field.width = Math::CeilToInt((glyph.right - glyph.left) * TexelsPerEm) + 2 * Margin;
    field.height = Math::CeilToInt((glyph.top - glyph.bottom) * TexelsPerEm) + 2 * Margin;

    // In texels, with whole numbers at their middles.
    std::vector<GlyphEdge> edges = Fonts::GetOutline(glyph);
    for (GlyphEdge& edge : edges) {
        for (Vector2* point : {&edge.from, &edge.to})
            *point =
                (*point - Vector2(field.left, field.bottom)) * TexelsPerEm - Vector2(0.5f, 0.5f);
    }

    const std::vector<float> distances = FindDistances(edges, field.width, field.height);
    for (int y = 0; y < field.height; ++y) {
        const std::vector<Crossing> crossings = FindCrossings(edges, y);
        for (int x = 0; x < field.width; ++x) {
            // At 6 texels outside, the share is 0.5 and the value 0.5 * 127.5 = 63.75, stored as
            // 64.
            const float share = std::sqrt(distances[y * field.width + x]) / ReachInTexels;
            field.values.push_back(
                std::lround((1 + (IsInk(crossings, x) ? share : -share)) * 127.5f));
        }
    }
    return field;
}

}
