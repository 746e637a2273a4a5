/*
 * Turns shape fields into meshes by handing them to `DrawUtils`, which makes the vertices. Arcs,
 * circles and rounded rectangles take their place from the graphic's local rectangle, while lines
 * use their points as given. The rounded rectangles also watch one common radius each frame and
 * copy it to their corners when it changes.
 */
#include "minigames/framework/shapes/plain_shapes.h"

LUM_DESCRIBE(Dudu::UIShapes::UIShape, Engine::Graphic, Fields(Sprite))
LUM_DESCRIBE(Dudu::UIShapes::UIArc, Dudu::UIShapes::UIShape, Fields(Sides, From, To))
LUM_DESCRIBE(Dudu::UIShapes::UIArcBorder, Dudu::UIShapes::UIArc, Fields(Width))
LUM_DESCRIBE(Dudu::UIShapes::UICircle, Dudu::UIShapes::UIShape, Fields(Sides))
LUM_DESCRIBE(Dudu::UIShapes::UICircleBorder, Dudu::UIShapes::UICircle, Fields(Width))
LUM_DESCRIBE(Dudu::UIShapes::UILine, Dudu::UIShapes::UIShape, Fields(Positions, Width))
LUM_DESCRIBE(Dudu::UIShapes::UIEditableLine, Dudu::UIShapes::UIShape, Fields(Positions, Width))
LUM_DESCRIBE(Dudu::UIShapes::UIRoundRect, Dudu::UIShapes::UIShape,
             Fields(GroupRadius, GroupRadiusInternal, RadiusUpLeft, RadiusUpRight,
                    RadiusBottomRight, RadiusBottomLeft, Steps))
LUM_DESCRIBE(Dudu::UIShapes::UIRoundRectBorder, Dudu::UIShapes::UIRoundRect, Fields(Width))

namespace Dudu::UIShapes {

// The radius is half the rectangle's size on each axis: 200 by 100 gives radii 100 and 50, so the
// ellipse touches all four edges.
DrawUtils::Arc UIShape::GetArc(float from, float to, int steps) const {
    const Rect rect = GetLocalRect();
    return {rect.Center(), rect.Size() / 2, from, to, steps};
}

void UIArc::BuildMesh(UiMesh& mesh) {
    // `To` is passed as the start, so with the default fields the arc runs from a quarter turn
    // down to 0.
    DrawUtils::DrawArc(mesh, GetArc(To, From, Sides), GetColor());
}

void UIArcBorder::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawCone(mesh, GetArc(To, From, Sides), Width, GetColor());
}

void UICircle::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawArc(mesh, GetArc(0, 2 * Math::Pi, Sides), GetColor());
}

void UICircleBorder::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawCone(mesh, GetArc(0, 2 * Math::Pi, Sides), Width, GetColor());
}

void UILine::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawLine(mesh, Positions, Width, GetColor());
}

void UIEditableLine::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawLine(mesh, Positions, Width, GetColor());
}

void UIRoundRect::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawRoundRect(mesh, GetLocalRect(), GetRadii(), Steps, GetColor());
}

void UIRoundRectBorder::BuildMesh(UiMesh& mesh) {
    DrawUtils::DrawRoundRect(mesh, GetLocalRect(), GetRadii(), Steps, GetColor(), Width);
}

// `GroupRadiusInternal` holds the group radius last handed out. A corner set on its own therefore
// lasts until `GroupRadius` moves more than 0.01 away from it: 10 to 10.005 does nothing, 10 to 12
// resets all four corners.
void UIRoundRect::OnFrame() {
    constexpr float Tolerance = 0.01f;
    if (std::abs(GroupRadiusInternal - GroupRadius) <= Tolerance)
        return;
    // The internal copy must change along with the corners, or the next frame would overwrite them
    // again.
    GroupRadiusInternal = RadiusUpLeft = RadiusUpRight = RadiusBottomRight = RadiusBottomLeft =
        GroupRadius;
    MarkMeshDirty();
}

}
