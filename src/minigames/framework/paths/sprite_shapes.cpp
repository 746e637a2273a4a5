/*
 * Edits the points of spline shapes, copies them into Bezier paths and drives single points from a
 * component. The edits that touch every point end in EditPoints, which changes them all and then
 * bakes the collider once. Point tangents are offsets from their position, while path handles are
 * positions of their own, so a conversion has to add the point. The node control writes one value
 * each late frame and asks IsPositionDrawable before it moves a point.
 */
#include "minigames/framework/paths/sprite_shapes.h"

LUM_DESCRIBE(Dudu::Paths::MirrorSplineSpriteController, Engine::Behaviour,
             Fields(spriteShapeController, pathSpline), Methods(Invalidate))
LUM_DESCRIBE_ENUM(Engine::TangentMode, Linear, Continuous, Broken)
LUM_DESCRIBE_ENUM(Dudu::Paths::SpritePathSplineNodeControl::UpdateType, LeftTangent, rightTangent,
                  Point)
LUM_DESCRIBE_ENUM(Dudu::Paths::SpritePathSplineNodeControl::SpaceType, Local, Other, World)
LUM_DESCRIBE(Dudu::Paths::SpritePathSplineNodeControl, Engine::Behaviour,
             Fields(updateType, nodeIndex, position, originPosition, weight, tangentMode, spaceType,
                    otherTransform, isLocked, spriteShapeController),
             Methods(UpdateBind))

namespace Dudu::SpriteShapeUtil {

namespace {

void EditPoints(Ref<SplineShape> shape, bool bakeCollider,
                const std::function<void(SplinePoint&)>& edit) {
    std::ranges::for_each(shape->EditSpline().points, edit);
    if (bakeCollider)
        shape->BakeCollider();
}

/// Applies a rotation or scale to each position and its tangents.
void MapPoints(Ref<SplineShape> shape, bool bakeCollider,
               const std::function<Vector3(Vector3)>& map) {
    // Rotating or scaling about the origin suits positions and offsets alike. A shift would spoil
    // the tangents, so AlignToCenter does not come through here.
    EditPoints(shape, bakeCollider, [&](SplinePoint& point) {
        for (Vector3* vector : {&point.position, &point.leftTangent, &point.rightTangent}) {
            *vector = map(*vector);
        }
    });
}

}

void SetTangentMode(Ref<SplineShape> controller, TangentMode tangentMode, bool bakeCollider) {
    EditPoints(controller, bakeCollider,
               [&](SplinePoint& point) { point.tangentMode = tangentMode; });
}

void AlignToCenter(Ref<SplineShape> controller, bool bakeCollider) {
    const std::vector<SplinePoint>& points = controller->GetSpline().points;
    Vector3 center;
    // The mean has to be complete before the edit, because points refers to the controller's own
    // spline. Points at x 0, 4 and 8 have their center at 4 and move to -4, 0 and 4. An empty
    // shape skips the loop and with it the division by 0.
    for (const SplinePoint& point : points) {
        center += point.position / float(points.size());
    }
    EditPoints(controller, bakeCollider, [&](SplinePoint& point) { point.position -= center; });
}

void Inflate(Ref<SplineShape> controller, float amount, bool bakeCollider) {
    EditPoints(controller, bakeCollider, [&](SplinePoint& point) {
        const float radius = point.position.Length();
        // A point at radius 2 with an amount of 1 grows by 1.5 to radius 3, and its tangents by
        // the same factor, which keeps the curve in proportion. A point at the origin has no
        // direction to move in and would divide by 0, so it stays.
        const float growth = radius > VectorTolerance ? (radius + amount) / radius : 1;
        point.position *= growth;
        point.leftTangent *= growth;
        point.rightTangent *= growth;
    });
}

void NormalizeRotation(Ref<SplineShape> controller, bool bakeCollider) {
    // Read before the reset below, which would otherwise leave nothing to move into the points. At
    // 90 degrees about z, a point at (1, 0, 0) becomes (0, 1, 0) on an unturned object.
    const Quaternion rotation = controller->GetObject()->GetRotation();
    controller->GetObject()->SetRotation({});
    MapPoints(controller, bakeCollider, [&](Vector3 vector) { return rotation * vector; });
}

void ReversePoints(Ref<SplineShape> controller, bool bakeCollider) {
    std::ranges::reverse(controller->EditSpline().points);
    EditPoints(controller, bakeCollider, [](SplinePoint& point) {
        point.leftTangent = -point.leftTangent;
        point.rightTangent = -point.rightTangent;
    });
}

void MirrorSegment(Ref<SplineShape> controller, Vector3 direction, bool bakeCollider) {
    std::ranges::reverse(controller->EditSpline().points);
    MapPoints(controller, bakeCollider,
              [&](Vector3 vector) { return Vector3::Scale(vector, direction); });
}

Spline CopySpline(Ref<SplineShape> controller) {
    // Returned by value, so later edits of the shape do not reach the copy.
    return controller->GetSpline();
}

void CopySpline(Ref<SplineShape> sourceController, Ref<SplineShape> toController,
                bool bakeCollider) {
    toController->EditSpline() = sourceController->GetSpline();
    if (bakeCollider)
        toController->BakeCollider();
}

bool IsPositionDrawable(int index, int next, Vector3 point, const std::vector<Vector3>& points) {
    const int count = int(points.size());
    const auto isTooClose = [&](int other) {
        return other >= 0 && other < count && Vector3::Distance(points[other], point) < epsilon;
    };
    // The list counts as a ring: for index 2 of three points, with next 3, the neighbours are 1
    // and 0. An index outside the list counts as far enough away, and so does a distance of
    // exactly epsilon.
    return !isTooClose(index == 0 ? count - 1 : index - 1) && !isTooClose(next >= count ? 0 : next);
}

bool IsPositionDrawable(int index, int next, Vector3 point, const Spline& spline) {
    std::vector<Vector3> positions;
    std::ranges::transform(spline.points, std::back_inserter(positions), &SplinePoint::position);
    return IsPositionDrawable(index, next, point, positions);
}

}

namespace Dudu::Paths {

void MirrorSplineSpriteController::OnCreate() {
    if (!spriteShapeController)
        spriteShapeController = GetComponent<SplineShape>();
    if (!pathSpline)
        pathSpline = GetComponent<BezierSpline>();
    // A path that already has points is kept; Invalidate has to be called to replace it.
    if (pathSpline->points.empty() && spriteShapeController->GetSpline().points.size() > 1)
        Invalidate();
}

void MirrorSplineSpriteController::Invalidate() {
    // Cleared first, or a second call would add the same points again.
    pathSpline->Clear();
    for (const SplinePoint& point : spriteShapeController->GetSpline().points) {
        // Both components sit on one object, so positions need no change of space. A point at x 2
        // with a left tangent of -1 gets its handle at x 1.
        pathSpline->AddPoint(point.position, point.position + point.leftTangent,
                             point.position + point.rightTangent, BezierSpline::Mode::MIRRORED);
    }
    pathSpline->RemoveLast();
    // Sampled last, once the points are final.
    pathSpline->CalculatePathSamples();
}

Vector3 SpritePathSplineNodeControl::GetWorldPosition() const {
    // Reads position in the chosen space; SetWorldPosition is the inverse. With Other both need
    // otherTransform, which IsValid checks and they do not.
    return spaceType == SpaceType::World ? position : GetSpace()->TransformPoint(position);
}

void SpritePathSplineNodeControl::SetWorldPosition(Vector3 world) {
    position = spaceType == SpaceType::World ? world : GetSpace()->InverseTransformPoint(world);
}

void SpritePathSplineNodeControl::OnLateFrame() {
    if (isLocked || !IsValid())
        return;
    // The target is brought into this object's space before blending. From an origin of x 0 to a
    // target of x 4, weight 0.25 gives 1.
    const Vector3 value = Vector3::Lerp(
        originPosition, GetObject()->InverseTransformPoint(GetWorldPosition()), weight);
    Spline& spline = spriteShapeController->EditSpline();
    // Throws std::out_of_range when nodeIndex names no point.
    SplinePoint& point = spline.points.at(nodeIndex);
    if (updateType == UpdateType::LeftTangent)
        point.leftTangent = value;
    else if (updateType == UpdateType::rightTangent)
        point.rightTangent = value;
    else if (SpriteShapeUtil::IsPositionDrawable(nodeIndex, nodeIndex + 1, value, spline))
        point.position = value;
    // Also applies when the position was refused for being too close to a neighbour and the point
    // stayed where it was.
    point.tangentMode = tangentMode;
}

}
