#pragma once

#include "engine/ui/graphics/ui_mesh.h"

namespace Engine {

/// How an image shows only a share of itself.
enum class FillMethod { None, Line, Circle };
enum class FillOrigin { Left, Top, Right, Bottom };

/// A line fill grows from its origin's side; a circle fill starts by pointing at that side.
struct Fill {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
    bool isClockwise = true;

    bool IsWhole() const { return method == FillMethod::None || amount >= 1; }
    /// The part of `rect` that a line fill of `length` covers.
    Rect GetBar(const Rect& rect, float length) const;
    float GetBarLength(const Rect& rect) const;
    /// Adds the filled part of `whole`, an image on `rect`.
    void AddPart(UiMesh& mesh, const UiMesh& whole, const Rect& rect) const;
};

/// Adds a picture whose rim keeps its size while the middle stretches. The borders are left,
/// bottom, right and top; they shrink together where the rectangle is too small for them.
void AddSliced(UiMesh& mesh, const Rect& rect, Vector4 border, const Rect& uv, Vector4 uvBorder,
               Color color);
/// The four edges of a sliced picture's three slices along one side, from `start` over `length`:
/// its rims `before` and `after` keep their size, shrunk together where the side is too short.
std::array<float, 4> GetSliceCuts(float start, float length, float before, float after);

/// Repeats a picture from the bottom left corner.
void AddTiled(UiMesh& mesh, const Rect& rect, Vector2 tileSize, const Rect& uv, Color color);
/// The size of each repeat of a picture of `tileSize` on `rect`: its own, or larger where the
/// repeats would pass a most along a side.
Vector2 GetTileSize(const Rect& rect, Vector2 tileSize);

/// The largest rectangle of a shape (width over height) in the middle of `rect`.
Rect FitAspect(const Rect& rect, float aspect);

}
