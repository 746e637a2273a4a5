/*
 * Turns the fields of each graphic into arguments for `DrawUtils`, or, for polygons, straight into
 * vertices and triangles. Arc angles are held in degrees and become radians in `GetArc`. A circle
 * shape first writes its outline into the points it inherits and then builds as a polygon, so the
 * two share one path.
 */
#include "minigames/framework/shapes/ui_shapes.h"

LUM_DESCRIBE(Dudu::UIShape, Engine::Graphic, Fields(sprite))
LUM_DESCRIBE(Dudu::UICircleBorder, Dudu::UIShape,
             Fields(angleOffset, startAngle, endAngle, sides, width, borderStartSize, borderEndSize,
                    isStretchToFill, isBordersUsed, isCenterAligned))
LUM_DESCRIBE(Dudu::UIPolygonShape, Dudu::UIShape, Fields(isLocal, isScaleFit, points))
LUM_DESCRIBE(Dudu::UICircleShape, Dudu::UIPolygonShape,
             Fields(angleOffset, startAngle, endAngle, steps))
LUM_DESCRIBE(Dudu::UILine, Dudu::UIShape,
             Fields(points, width, widthCurve, isClosed, dashLength, gapLength, dashOffset))
LUM_DESCRIBE(Dudu::UISegmentLine, Dudu::UIShape, Fields(positions, width))
LUM_DESCRIBE(Dudu::UIRoundRect, Dudu::UIShape,
             Fields(radius, isMatched, radiusUpLeft, radiusUpRight, radiusBottomRight,
                    radiusBottomLeft, steps))
LUM_DESCRIBE(Dudu::UIRoundRectBorder, Dudu::UIRoundRect, Fields(width))

namespace Dudu {

DrawUtils::Arc UIShape::GetArc(float fromDegrees, float toDegrees, int steps) const {
    const Rect rect = GetLocalRect();
    return {rect.Center(), rect.Size() / 2, fromDegrees * Math::DegToRad,
            toDegrees * Math::DegToRad, steps};
}

void UICircleBorder::BuildMesh(UiMesh& mesh) {
    // The offset is added to both ends, so it turns the stretch without changing its length: 0 to
    // 90 with an offset of 45 is drawn from 45 to 135. The look is filled by position, with center
    // alignment ahead of stretching; swapped flags would still compile.
    DrawUtils::DrawCone(
        mesh, GetArc(startAngle + angleOffset, endAngle + angleOffset, sides), width, GetColor(),
        {sprite, borderStartSize, borderEndSize, isCenterAligned, isStretchToFill, isBordersUsed});
}

// An index outside the points throws, through `at`. In a rectangle of 200 by 100 around the
// origin, the point (1, -1) lands at (100, -50) before the object's transform.
Vector3 UIPolygonShape::GetWorldPoint(int index) const {
    const Rect rect = GetLocalRect();
    return GetObject()->TransformPoint(rect.Center() +
                                       Vector2::Scale(rect.Size() / 2, points.at(index)));
}

Vector3 UIPolygonShape::GetLocalPosition(Vector3 worldPosition) const {
    const Rect rect = GetLocalRect();
    const Vector2 offset = GetObject()->InverseTransformPoint(worldPosition).XY() - rect.Center();
    // Undoes the scaling of `GetWorldPoint`: 50 right of the middle in a rectangle 200 wide gives
    // 0.5. The rectangle needs a width and a height above zero, as both are divisors.
    return {2 * offset.x / rect.width, 2 * offset.y / rect.height, 0};
}

void UIPolygonShape::BuildMesh(UiMesh& mesh) {
    const Rect rect = GetLocalRect();
    const Vector2 scale = isScaleFit ? rect.Size() / 2 : Vector2::One;
    for (const Vector2 point : points) {
        mesh.AddVertex(isLocal ? rect.Center() + Vector2::Scale(scale, point) : point, {},
                       GetColor());
    }
    // There is one vertex for each point, in the same order, so the indices found from the points
    // fit the vertices. The unscaled points will do, because moving an outline or scaling it by
    // positive factors leaves its triangulation valid.
    DrawUtils::AddIndices(mesh, Polygon::Triangulate(points));
}

void UICircleShape::BuildMesh(UiMesh& mesh) {
    // Each build replaces the points, so any set by hand are lost. The middle comes first, then
    // `steps + 1` rim points: 4 steps make 6 points in all.
    points = {Vector2::Zero};
    for (int step = 0; step <= steps; ++step) {
        // The lower bound of 1 avoids dividing zero by zero when `steps` is 0; that leaves a
        // single rim point.
        const float share = float(step) / float(std::max(steps, 1));
        points.push_back(
            Vector2::Right.Rotated(Math::Lerp(startAngle, endAngle, share) + angleOffset));
    }
    UIPolygonShape::BuildMesh(mesh);
}

void UILine::BuildMesh(UiMesh& mesh) {
    // The closing point goes into a copy; added to `points` itself, it would pile up with every
    // build.
    std::vector<Vector2> line = points;
    if (isClosed && points.size() >= 2)
        line.push_back(points.front());
    // The width curve applies to the solid line only; dashes keep an even width.
    if (dashLength > 0)
        DrawUtils::DrawDashedLine(mesh, line, width, GetColor(),
                                  {.dash = dashLength, .gap = gapLength, .offset = dashOffset});
    else
        DrawUtils::DrawLine(mesh, line, width, GetColor(), widthCurve);
}

void UISegmentLine::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawLine(mesh, positions, width, GetColor());
}

DrawUtils::CornerRadii UIRoundRect::GetRadii() const {
    if (isMatched)
        return {radius, radius, radius, radius};
    // The array goes counter-clockwise from the upper right, unlike the order in which the fields
    // are declared. Matching leaves the corner fields untouched, so they count again once it is
    // turned off.
    return {radiusUpRight, radiusUpLeft, radiusBottomLeft, radiusBottomRight};
}

void UIRoundRect::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawRoundRect(mesh, GetLocalRect(), GetRadii(), steps, GetColor());
}

void UIRoundRectBorder::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawRoundRect(mesh, GetLocalRect(), GetRadii(), steps, GetColor(), width);
}

}
