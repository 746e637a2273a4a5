/*
 * Places a follow target on a spline at a given distance and can turn it along the path. The
 * caller changes distance and then calls Invalidate, which works against a cached totalDistance.
 * OnCreate, OnPathChanged and Revalidate refresh that cache from the spline, so it has to follow
 * each change of the curve.
 */
#include "minigames/framework/paths/camera_movement_path.h"

LUM_DESCRIBE(Dudu::Paths::CameraMovementPath, Engine::Behaviour,
             Fields(onComplete, pathSpline, isLookingForward, lookOffsetAngles, moveSpeed, targetZ,
                    distance, followTarget),
             Methods(Invalidate, OnPathChanged, Revalidate))

namespace Dudu::Paths {

void CameraMovementPath::OnCreate() {
    if (!HasSpline())
        return;
    splineTransform = pathSpline->GetObject();
    // The spline may be made after this path.
    if (pathSpline->GetSampleCount() == 0 && pathSpline->GetPointsLength() > 0)
        pathSpline->CalculatePathSamples();
    totalDistance = pathSpline->GetTotalDistance();
}

void CameraMovementPath::Invalidate() {
    if (!HasFollowTarget() || !HasSpline())
        return;
    // GetSampleAtDistance throws beyond either end. An overshoot also becomes exactly
    // totalDistance, the equality that IsComplete tests.
    distance = Math::Clamp(distance, 0, totalDistance);
    const BezierSpline::SplineCurveSample sample = pathSpline->GetSampleAtDistance(distance);
    const Ref<SceneObject> space = pathSpline->GetObject();
    followTarget->SetPosition(space->TransformPoint(sample.position));
    if (!isLookingForward)
        return;
    const Vector3 ahead = space->TransformDirection(sample.direction);
    followTarget->SetRotation(
        Quaternion::LookRotation(ahead, Vector3::Cross(ahead, Vector3::Forward)) *
        Quaternion::Euler(lookOffsetAngles));
}

Vector3 CameraMovementPath::StartPosition() const {
    return pathSpline->GetObject()->TransformPoint(pathSpline->GetPointAtDistance(0));
}

Vector3 CameraMovementPath::EndPosition() const {
    return pathSpline->GetObject()->TransformPoint(pathSpline->GetPointAtDistance(totalDistance));
}

void CameraMovementPath::ResetToStart() {
    distance = 0;
    if (HasFollowTarget() && HasSpline())
        followTarget->SetPosition(StartPosition());
}

void CameraMovementPath::OnPathChanged() {
    if (!HasSpline())
        return;
    totalDistance = pathSpline->GetTotalDistance();
    distance = Math::Clamp(distance, 0, totalDistance);
    Invalidate();
}

void CameraMovementPath::Revalidate() {
    if (!HasSpline())
        return;
    totalDistance = pathSpline->GetTotalDistance();
    // On a length of 10, distance 12 wraps to 2 and 10 to 0, where OnPathChanged would clamp both
    // to 10. Negative distances become 0, and an empty path skips the division by zero.
    distance = totalDistance > 0 ? std::fmod(std::max(distance, 0.0f), totalDistance) : 0;
    Invalidate();
}

}
