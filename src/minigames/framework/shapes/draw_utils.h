#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_mesh.h"

/// The indices of `total` triangles, or quads.
namespace Dudu::ShapeTopology {
std::vector<int> TriangleFan(int total);
std::vector<int> TriangleStrip(int total);
std::vector<int> TriangleQuad(int total);
}

/// Outlines in a plane.
namespace Dudu::Polygon {
/// Positive for a counter-clockwise outline.
float Area(std::span<const Vector2> points);
/// Edges included; the corners go counter-clockwise.
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point);
/// By cutting off ears. An outline that crosses itself is left partly empty.
std::vector<int> Triangulate(std::span<const Vector2> points);
}

/// Each `Draw` replaces the mesh. Angles are in radians.
namespace Dudu::DrawUtils {

/// A stretch of an ellipse, in so many straight pieces.
struct Arc {
    Vector2 position;
    Vector2 radius;
    float from = 0;
    float to = 0;
    int steps = 10;
};

/// How a sprite is laid along a band: its left and right borders are the end caps.
struct BandLook {
    Ref<Sprite> sprite;
    float borderStartScaleFactor = 0;
    float borderEndScaleFactor = 0;
    /// Half of the band lies outside the ellipse.
    bool isCenterAligned = false;
    /// The middle is stretched over a whole turn, rather than repeated for each piece.
    bool isStretchToFill = false;
    bool isBordersUsed = true;
};

/// The radii of a rounded rectangle, counter-clockwise from the upper right.
using CornerRadii = std::array<float, 4>;

/// A filled sector.
void DrawArc(UiMesh& vh, const Arc& arc, Color color);
/// A band inside the rim, cut out of a picture that spans the ellipse.
void DrawCone(UiMesh& vh, const Arc& arc, float width, Color color);
/// A band with the picture running along it.
void DrawCone(UiMesh& vh, const Arc& arc, float lineWidth, Color color, const BandLook& look);
/// The thickness lies to the left of the points. A width curve with keys multiplies the width
/// along the line's length, from 0 at its start to 1 at its end.
void DrawLine(UiMesh& vh, std::span<const Vector2> positions, float width, Color color,
              const Curve& widthCurve = {});
struct DashPattern {
    float dash = 0;
    float gap = 0;
    /// How far along the pattern the line starts.
    float offset = 0;
};
/// The line in dashes, each a band as `DrawLine` draws it.
void DrawDashedLine(UiMesh& vh, std::span<const Vector2> positions, float width, Color color,
                    const DashPattern& pattern);
/// The stretches of the line that the dashes cover, each as its points.
std::vector<std::vector<Vector2>> GetDashes(std::span<const Vector2> positions,
                                            const DashPattern& pattern);
/// Filled, or with a `borderWidth` only its rim.
void DrawRoundRect(UiMesh& vh, const Rect& rect, const CornerRadii& radii, int steps, Color color,
                   std::optional<float> borderWidth = {});
void AddIndices(UiMesh& vh, std::span<const int> indices);

}
