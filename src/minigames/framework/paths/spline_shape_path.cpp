/*
 * Rebuilds a spline shape from a Bezier path, anchor by anchor. Positions pass through the world
 * from the path's space to this object's, and handles become tangents relative to their anchor.
 * Invalidate does the whole rebuild in order: clear, insert, close or end the shape, then bake the
 * collider from the finished points.
 */
#include "minigames/framework/paths/spline_shape_path.h"

LUM_DESCRIBE(Dudu::Paths::MovementPath, Engine::Behaviour, Fields(), Methods(SetVisible))
LUM_DESCRIBE(Dudu::Paths::PathSplineMovementPath, Dudu::Paths::MovementPath,
             Fields(spriteShapeController, pathSpline, startTransform, endTransform),
             Methods(Invalidate, OnPathChanged))

namespace Dudu::Paths {

void MovementPath::SetVisible(bool value) {
    // Switches the renderers and not their objects, so other components below keep running while
    // hidden.
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive)) {
        renderer->SetEnabled(value);
    }
}

void PathSplineMovementPath::OnCreate() {
    // Invalidate uses both references unchecked and throws below four points, so an unfinished
    // path is passed over here.
    if (pathSpline && spriteShapeController && pathSpline->GetPointsLength() >= 4)
        Invalidate();
}

Vector3 PathSplineMovementPath::GetLocalSplinePosition(int index) const {
    // The two objects may stand apart: with the path's at x 5 and this one at x 2, neither turned
    // nor scaled, path x 1 becomes 4.
    return GetObject()->InverseTransformPoint(
        pathSpline->GetObject()->TransformPoint(pathSpline->GetPathPoint(index)));
}

TangentMode PathSplineMovementPath::GetShapeTangentMode(int index) const {
    const int mode = int(pathSpline->GetPathMode(BezierSpline::GetControlPathIndex(index)));
    return mode >= 0 && mode <= 2 ? TangentMode::Continuous : TangentMode::Broken;
}

void PathSplineMovementPath::InsertPointAt(int index, TangentMode tangentMode, Vector3 position,
                                           Vector3 tangentLeft, Vector3 tangentRight) {
    std::vector<SplinePoint>& points = spriteShapeController->EditSpline().points;
    const SplinePoint point{.position = position,
                            .leftTangent = tangentLeft,
                            .rightTangent = tangentRight,
                            .tangentMode = tangentMode,
                            .spriteIndex = 0,
                            .height = 1,
                            .isCorner = false};
    // An index out of range lands at the nearer end: 9 among 3 points appends.
    points.insert(points.begin() + Math::Clamp(index, 0, int(points.size())), point);
}

void PathSplineMovementPath::Invalidate() {
    const int count = pathSpline->GetPointsLength();
    // Checked before the clear, so a path that is too short leaves the shape as it was.
    if (count < 4)
        throw std::invalid_argument("A path needs at least one segment to draw: " +
                                    GetObject()->GetName());
    spriteShapeController->EditSpline().points.clear();
    const auto at = [this](int index) { return GetLocalSplinePosition(index); };
    const Vector3 first = at(0);
    InsertPointAt(0, GetShapeTangentMode(0), first, at(count - 2) - first, at(1) - first);
    if (!pathSpline->IsLooping() && startTransform)
        startTransform->SetPosition(GetObject()->TransformPoint(first));
    int shapeIndex = 1;
    // Anchors are points 0, 3, 6 and so on, with two handles between them. Seven points give one
    // round, at 2, for anchor 3; the bound leaves out the last anchor, 6.
    for (int index = 2; index < count - 2; index += 3) {
        const Vector3 anchor = at(index + 1);
        InsertPointAt(shapeIndex++, GetShapeTangentMode(index + 1), anchor, anchor - at(index + 2),
                      anchor - at(index));
    }
    // A looping path gets no shape point for its last anchor, as the closed shape runs back to
    // point 0 by itself.
    spriteShapeController->SetClosed(pathSpline->IsLooping());
    if (!pathSpline->IsLooping()) {
        const Vector3 last = at(count - 1);
        const Vector3 tangent = at(count - 2) - last;
        InsertPointAt(shapeIndex, GetShapeTangentMode(count - 1), last, tangent, tangent);
        if (endTransform)
            endTransform->SetPosition(GetObject()->TransformPoint(last));
    }
    spriteShapeController->BakeCollider();
}

}
