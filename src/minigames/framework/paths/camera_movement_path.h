#pragma once

#include "minigames/framework/paths/bezier_spline.h"

namespace Dudu::Paths {

/// Carries a follow target along a Bezier spline, for a camera to trail. The camera advances
/// `distance` and calls `Invalidate`; a journey's camera may end at the depth `targetZ`.
class CameraMovementPath : public Behaviour {
public:
    /// For content to wire; nothing raises it by itself.
    Event<> onComplete;
    Ref<BezierSpline> pathSpline;
    bool isLookingForward = false;
    /// Turns the target further once it looks along the path, in degrees.
    Vector3 lookOffsetAngles;
    /// Distance a second.
    float moveSpeed = 10;
    /// The camera depth at the end of the path, for the cameras that end on one.
    float targetZ = -18.5f;
    float distance = 0;
    float totalDistance = 0;
    Ref<SceneObject> followTarget;
    Ref<SceneObject> splineTransform;

    bool HasSpline() const { return bool(pathSpline); }
    bool HasFollowTarget() const { return bool(followTarget); }
    bool IsComplete() const { return distance == totalDistance; }
    /// The two ends of the path, in the world.
    Vector3 StartPosition() const;
    Vector3 EndPosition() const;
    /// Back to the start, with the follow target there.
    void ResetToStart();
    /// Puts the follow target at `distance`, kept within the path.
    void Invalidate();
    /// Wired to the spline's change: measures it again and keeps the target on it.
    void OnPathChanged();
    /// As content edits it: the distance wraps into the path.
    void Revalidate();

private:
    void OnCreate() override;

    LUM_TYPE(CameraMovementPath)
};

}
