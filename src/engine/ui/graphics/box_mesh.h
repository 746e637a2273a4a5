#pragma once

#include "engine/ui/graphics/ui_mesh.h"

#include <optional>

namespace Engine {

/// How a box is dressed. Its shades follow from one colour, so a new colour keeps the look.
struct BoxStyle {
    /// Of the corners; anything too large gives a pill or a circle.
    float radius = 0;
    /// The width of a border inside the edge.
    float outline = 0;
    /// By default a deeper shade of the box.
    std::optional<Color> outlineColor;
    /// Leaves only the border.
    bool hollow = false;
    /// The colour at the bottom of a vertical gradient.
    std::optional<Color> gradientTo;
    /// How much lighter the top is, from 0 to 1.
    float shine = 0;
    /// The strength of a highlight across the upper half, from 0 to 1.
    float gloss = 0;
    /// The height of a deeper strip at the bottom, which makes the box look thick.
    float lip = 0;
    Color shadowColor = Color::Clear;
    Vector2 shadowOffset = {0, -6};
    float shadowBlur = 16;

    bool operator==(const BoxStyle&) const = default;
};

/// A darker, richer form of a colour; `amount` runs from 0 to 1.
Color Deepen(Color color, float amount);

/// Adds a smooth-edged box with all its dressing. The opacity of `color` fades the whole.
void AddBox(UiMesh& mesh, const Rect& rect, Color color, const BoxStyle& style);

/// Adds a picture with the corners, border and shadow of a box.
void AddPictureBox(UiMesh& mesh, const Rect& rect, const Rect& uv, Color color,
                   const BoxStyle& style);

/// The shadow and the border of a box with square corners round a picture that is drawn between
/// them by other means, as one of repeats: the shadow goes under it and the border over it.
void AddFrameShadow(UiMesh& mesh, const Rect& rect, Color color, const BoxStyle& style);
void AddFrameBorder(UiMesh& mesh, const Rect& rect, Color color, const BoxStyle& style);

}
