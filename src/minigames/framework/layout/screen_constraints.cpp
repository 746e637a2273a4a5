/*
 * Works out positions and sizes from the window's size, its safe area or its aspect ratio. The UI
 * constraints lay themselves out on creation and register with the window manager, which calls
 * ScreenDimensionsChanged on them by priority. The scene placements listen to the manager's event
 * instead, so on a resize they run after the registered constraints. Each layout is computed from
 * the settings and the current sizes, and a constraint without a parent canvas leaves its
 * rectangle as it is.
 */
#include "minigames/framework/layout/screen_constraints.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE_ENUM(Dudu::AlignmentOption, Top, Left, Right, Bottom)
LUM_DESCRIBE_ENUM(Dudu::OffsetOption, None, Min, Max)
LUM_DESCRIBE_RECORD(Dudu::SafeAreaBoundsConstraint::Offsets, Fields(left, right, top, bottom))
LUM_DESCRIBE(Dudu::SafeAreaConstraint, Engine::Behaviour, Fields(priority))
LUM_DESCRIBE(Dudu::SafeAreaBoundsConstraint, Dudu::SafeAreaConstraint,
             Fields(alignmentOption, areaOffset, isSnapped, isSizeFixed))
LUM_DESCRIBE(Dudu::CanvasWidthPlacement, Dudu::SafeAreaConstraint,
             Fields(wideFrom, widePosition, narrowPosition))
LUM_DESCRIBE(Dudu::SafeAreaOffsetConstraint, Dudu::SafeAreaConstraint,
             Fields(vFitOption, hFitOption, offset, size))
LUM_DESCRIBE(Dudu::ScreenPlacement, Engine::Behaviour, Fields(screenScaleZRatio))
LUM_DESCRIBE(Dudu::AlignScreenViewport, Dudu::ScreenPlacement,
             Fields(maxZ, screenLeft, screenRight, screenTop, screenBottom, screenZ,
                    anchorViewportPosition))
LUM_DESCRIBE(Dudu::DepthScreenAspectRatioFitter, Dudu::ScreenPlacement, Fields(zOffset))

namespace Dudu {

// Converts screen pixels to canvas units: on a canvas 1000 wide over a screen 2000 wide the scale
// is 0.5, so a safe area that starts at 100 pixels starts at 50 units.
Rect SafeAreaUtil::GetAreaRect(Vector2 canvasSize) {
    const Vector2 scale(canvasSize.x / Screen::GetSize().x, canvasSize.y / Screen::GetSize().y);
    const Rect area = GetAreaRect();
    return {Vector2::Scale(area.Min(), scale), Vector2::Scale(area.Size(), scale)};
}

// Halves what is left over: a canvas 1000 wide with a safe area 900 wide gives 50 on each side.
Vector2 SafeAreaConstraint::GetMargins(const RectTransform& canvas) {
    return (canvas.GetSize() - SafeAreaUtil::GetAreaRect(canvas.GetSize()).Size()) / 2;
}

void SafeAreaConstraint::OnCreate() {
    // Register does not lay anything out, so the first layout has to happen here, with or without
    // a manager.
    ScreenDimensionsChanged();
    WindowResizeManager::Register(this);
}

void SafeAreaBoundsConstraint::ScreenDimensionsChanged() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    if (!canvas)
        return;
    const Vector2 margins = GetMargins(*canvas->GetRootCanvas()->GetRect());
    RectTransform& rect = *GetRect();
    Vector2 min = rect.GetOffsetMin();
    Vector2 max = rect.GetOffsetMax();
    const auto follow = [&](AlignmentOption side, float& edge, float place) {
        if (int(alignmentOption) & int(side))
            edge = place;
        // Snapping rounds all four edges, also those that alignmentOption leaves where they were.
        if (isSnapped)
            edge = Math::Round(edge);
    };
    follow(AlignmentOption::Left, min.x, margins.x + float(areaOffset.left));
    follow(AlignmentOption::Bottom, min.y, margins.y + float(areaOffset.bottom));
    follow(AlignmentOption::Right, max.x, -margins.x + float(areaOffset.right));
    follow(AlignmentOption::Top, max.y, -margins.y - float(areaOffset.top));

    // Kept from before the move, because setting the offsets can change the size; with isSizeFixed
    // the rectangle shifts but does not stretch.
    const Vector2 sizeDelta = rect.GetSizeDelta();
    rect.SetOffsets(min, max);
    if (isSizeFixed)
        rect.SetSizeDelta(sizeDelta);
}

void CanvasWidthPlacement::ScreenDimensionsChanged() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    if (!canvas)
        return;
    const float width = canvas->GetRootCanvas()->GetRect()->GetSize().x;
    GetRect()->SetAnchoredPosition(width >= wideFrom ? widePosition : narrowPosition);
}

void SafeAreaOffsetConstraint::ScreenDimensionsChanged() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    if (!canvas)
        return;
    const Vector2 lengths = size + GetMargins(*canvas->GetRect());
    // The y axis runs upwards, so Min, the top, is edge 1 here, while for the x axis Min is edge
    // 0.
    if (vFitOption != OffsetOption::None)
        PlaceAlongEdge(1, vFitOption == OffsetOption::Min ? 1 : 0, lengths.y);
    if (hFitOption != OffsetOption::None)
        PlaceAlongEdge(0, hFitOption == OffsetOption::Min ? 0 : 1, lengths.x);
}

void SafeAreaOffsetConstraint::PlaceAlongEdge(int axis, float edge, float length) {
    RectTransform& rect = *GetRect();
    Vector2 anchorMin = rect.GetAnchorMin();
    Vector2 anchorMax = rect.GetAnchorMax();
    Vector2 position = rect.GetAnchoredPosition();
    Vector2 sizeDelta = rect.GetSizeDelta();
    anchorMin[axis] = anchorMax[axis] = edge;
    // The offset points inwards from either edge. For edge 1, an offset of 10, a length of 100 and
    // a pivot of 0.5 the position is -10 + 100 * -0.5 = -60, which leaves the bar's outer side 10
    // inside the edge.
    position[axis] =
        (edge == 0 ? offset[axis] : -offset[axis]) + length * (rect.GetPivot()[axis] - edge);
    sizeDelta[axis] = length;
    rect.Place(anchorMin, anchorMax, position, sizeDelta);
}

void ScreenPlacement::OnStart() {
    // Without a manager the object is placed this once and does not follow the window.
    if (const Ref<WindowResizeManager> manager = WindowResizeManager::Instance())
        manager->onDimensionsChanged.Add(this, &ScreenPlacement::Place);
    Place();
}

void AlignScreenViewport::Place() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // The depth never falls below maxZ: a screenZ of -10, an aspect ratio of 0.5 and a
    // screenScaleZRatio of 4 give -8, which a maxZ of -5 raises to -5.
    const float depth =
        std::max(screenZ + (1 - GameUtil::GetScreenXAspectRatio()) * screenScaleZRatio, maxZ);
    const float scale = GameUtil::GetScreenScaleYRatio();
    const Rect inner =
        Rect::FromMinMax(Vector2(screenLeft, screenBottom) * scale,
                         GameUtil::GetScreenSize() - Vector2(screenRight, screenTop) * scale);
    // An anchor of (0, 0) is the lower left corner inside the margins. If these leave 200 to 900
    // across, an anchor x of 0.5 gives 550.
    const Vector2 point = inner.Min() + Vector2::Scale(inner.Size(), anchorViewportPosition);
    // The point's z counts from the camera, so the camera's own z is taken off the depth.
    GetObject()->SetPosition(
        camera->ScreenToWorldPoint(point.WithZ(depth - camera->GetObject()->GetPosition().z)));
}

void DepthScreenAspectRatioFitter::Place() {
    // Overwrites x and y with 0 as well. An aspect ratio of 1 leaves z at zOffset.
    GetObject()->SetPosition(
        {0, 0, zOffset + (1 - GameUtil::GetScreenMaxAspectRatio()) * screenScaleZRatio});
}

}
