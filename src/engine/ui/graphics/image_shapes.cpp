/*
 * Works out the geometry of partly filled, sliced and repeated pictures. A fill either gives the
 * rectangle of a shortened bar or clips a finished mesh with half planes, one for a line and two
 * for each wedge of a circle. Slicing and tiling split a rectangle into cells and give each its
 * matching part of the picture. All of it assumes that y points up.
 */
#include "engine/ui/graphics/image_shapes.h"

namespace Engine {

namespace {

/// Tiles grow rather than pass this number a side.
constexpr float MostTiles = 64;

Vector2 GetDirection(FillOrigin origin) {
    // Indexed by the value of the enum, so the two must keep the same order.
    constexpr Vector2 Directions[] = {Vector2::Left, Vector2::Up, Vector2::Right, Vector2::Down};
    return Directions[static_cast<int>(origin)];
}

}

std::array<float, 4> GetSliceCuts(float start, float length, float before, float after) {
    const float rim = before + after;
    // Rims that do not fit shrink together: 20 and 20 in a length of 30 are scaled by 0.75, which
    // gives the cuts 0, 15, 15 and 30 and an empty middle. The length is made positive for the
    // test, as it is negative for a mirrored picture.
    const float scale = rim > std::abs(length) ? std::abs(length) / rim : 1;
    return {start, start + before * scale, start + length - after * scale, start + length};
}

float Fill::GetBarLength(const Rect& rect) const {
    return Math::Clamp01(amount) * (GetDirection(origin).x != 0 ? rect.width : rect.height);
}

Rect Fill::GetBar(const Rect& rect, float length) const {
    // The bar stays attached to the edge it fills from, so only `Right` and `Top` move its corner.
    switch (origin) {
    case FillOrigin::Left:
        return {rect.x, rect.y, length, rect.height};
    case FillOrigin::Right:
        return {rect.XMax() - length, rect.y, length, rect.height};
    case FillOrigin::Bottom:
        return {rect.x, rect.y, rect.width, length};
    case FillOrigin::Top:
        return {rect.x, rect.YMax() - length, rect.width, length};
    }
    return rect;
}

void Fill::AddPart(UiMesh& mesh, const UiMesh& whole, const Rect& rect) const {
    if (amount <= 0)
        return;
    const Vector2 center = rect.Center();
    const Vector2 start = GetDirection(origin);
    if (method == FillMethod::Line) {
        // `start` points towards the edge where the fill begins. From the left with 0.25 of a
        // rectangle from 0 to 200, the cut is at 100 - 200 * (0.5 - 0.25) = 50, and what lies to
        // its left is kept.
        const Vector2 end = center + Vector2::Scale(start, rect.Size()) * (0.5f - amount);
        mesh.AddClipped(whole, std::array{HalfPlane{start, Vector2::Dot(start, end)}});
        return;
    }

    // Wedges of a quarter turn at most, as only a convex part can be cut out.
    const auto getRay = [&](float turns) {
        const Vector2 direction = start.Rotated(turns * (isClockwise ? -360 : 360));
        // Scaling by the size stretches the circle with the rectangle, so an eighth of a turn from
        // an axis points at a corner whatever the proportions.
        return center + Vector2::Scale(direction, rect.Size());
    };
    // An amount of 0.6 gives wedges from 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.6.
    for (float from = 0; from < std::min(amount, 1.0f); from += 0.25f) {
        Vector2 first = getRay(from);
        Vector2 last = getRay(std::min(from + 0.25f, amount));
        // The two half planes enclose the area counterclockwise from `first` to `last`, so a
        // clockwise wedge has to swap its rays.
        if (isClockwise)
            std::swap(first, last);
        mesh.AddClipped(
            whole, std::array{HalfPlane::LeftOf(center, first), HalfPlane::LeftOf(last, center)});
    }
}

void AddSliced(UiMesh& mesh, const Rect& rect, Vector4 border, const Rect& uv, Vector4 uvBorder,
               Color color) {
    // `x` and `y` are the rims at the low ends, `z` and `w` those at the high ends.
    const auto xs = GetSliceCuts(rect.x, rect.width, border.x, border.z);
    const auto ys = GetSliceCuts(rect.y, rect.height, border.y, border.w);
    const auto us = GetSliceCuts(uv.x, uv.width, uvBorder.x, uvBorder.z);
    const auto vs = GetSliceCuts(uv.y, uv.height, uvBorder.y, uvBorder.w);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto getCell = [&](const auto& across, const auto& up) {
                return Rect::FromMinMax({across[column], up[row]},
                                        {across[column + 1], up[row + 1]});
            };
            // A missing border or a squeezed middle gives an empty cell, which is skipped.
            if (const Rect cell = getCell(xs, ys); cell.width > 0 && cell.height > 0)
                mesh.AddRect(cell, getCell(us, vs), color);
        }
    }
}

void AddTiled(UiMesh& mesh, const Rect& rect, Vector2 tileSize, const Rect& uv, Color color) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // At least a 64th of each side, so the steps below are above zero even for a tile size of 0.
    const Vector2 tile = GetTileSize(rect, tileSize);
    for (float y = 0; y < rect.height; y += tile.y) {
        for (float x = 0; x < rect.width; x += tile.x) {
            // The last tile is cut and not squeezed: a width of 100 with tiles of 40 gives 40, 40
            // and 20, the last with half the picture's width.
            const Vector2 size = Vector2::Min(tile, rect.Size() - Vector2(x, y));
            const Rect part(uv.x, uv.y, uv.width * size.x / tile.x, uv.height * size.y / tile.y);
            mesh.AddRect({rect.Min() + Vector2(x, y), size}, part, color);
        }
    }
}

Vector2 GetTileSize(const Rect& rect, Vector2 tileSize) {
    // Tiles of 2 across a width of 640 grow to 10.
    return Vector2::Max(tileSize, rect.Size() / MostTiles);
}

Rect FitAspect(const Rect& rect, float aspect) {
    // A rectangle of 200 by 100 gives 100 by 100 for an aspect of 1, and 200 by 50 for 4. The
    // aspect must be above zero, as the height is divided by it.
    const float width = std::min(rect.width, rect.height * aspect);
    const Vector2 size(width, width / aspect);
    return {rect.Center() - size / 2, size};
}

}
