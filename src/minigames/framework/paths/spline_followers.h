#pragma once

#include "minigames/framework/paths/bezier_spline.h"

namespace Dudu::Paths {

/// Pins its object to one sample of a spline, with its right axis along the path.
class BezierSplinePathAlignment : public Behaviour {
public:
    int sampleIndex = 0;
    Vector3 positionOffset;
    Vector3 anglesOffset;
    bool isOffsetLocal = false;
    Ref<BezierSpline> bezierSpline;
    bool isLocked = false;

    bool IsValid() const { return bool(bezierSpline); }

private:
    void OnLateFrame() override;

    LUM_TYPE(BezierSplinePathAlignment)
};

/// Sets copies of its templates along a spline, in turn: at its start, and after a change of the
/// path if `canUpdateAtRuntime`.
class SplineDecorator : public Behaviour {
public:
    Event<> onContentsChanged;
    std::vector<Ref<Template>> Templates;
    Ref<BezierSpline> pathSpline;
    Vector3 lookAnglesOffset;
    /// The range of a random roll, in degrees.
    float lookAngleOffsetMin = 0;
    float lookAngleOffsetMax = 0;
    bool isFacingForward = false;
    float distanceBetween = 0.1f;
    /// The range of a random further gap.
    float distanceRangeMin = 0.1f;
    float distanceRangeMax = 0.1f;
    bool useDistanceRange = false;
    float startDistanceOffset = 0;
    float totalDistance = 0;
    /// Left free at the end.
    float totalDistanceOffset = 0;
    /// The copies' parent; this object when unset.
    Ref<SceneObject> containerTransform;
    bool canUpdateAtRuntime = false;
    std::vector<Ref<SceneObject>> itemObjects;
    std::unordered_map<Ref<SceneObject>, float> itemDistances;
    bool isDirty = true;

    bool HasSpline() const { return bool(pathSpline); }
    void Build();
    void ClearAll();
    void OnPathChanged() { isDirty = isDirty || canUpdateAtRuntime; }

private:
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;

    LUM_TYPE(SplineDecorator)
};

/// Moves its object along a spline. Wire the spline's `onPathChanged` to `OnPathChanged`.
class SplineFollowPath : public Behaviour {
public:
    enum class FollowPathMode { ONCE = 0, LOOP = 1, PING_PONG = 2 };

    Ref<BezierSpline> pathSpline;
    FollowPathMode followMode = FollowPathMode::LOOP;
    bool isLookingForward = false;
    Vector3 lookAnglesOffset;
    float moveSpeed = 10;
    float distance = 0;
    int direction = 1;
    float totalDistance = 0;
    bool isPaused = false;

    void OnPathChanged() { totalDistance = pathSpline->GetTotalDistance(); }
    /// Puts the object at `distance`.
    void Invalidate();

private:
    void OnStart() override { OnPathChanged(); }
    void OnFrame() override;

    LUM_TYPE(SplineFollowPath)
};

/// Keeps `target` at `distance` along a spline.
class SplinePathMover : public Behaviour {
public:
    Ref<BezierSpline> pathSpline;
    Vector3 lookAnglesOffset;
    bool isLookingForward = false;
    float distance = 0;
    /// Left free at the end.
    float distanceOffset = 0;
    Ref<SceneObject> target;

    bool HasSplinePath() const { return bool(pathSpline); }
    bool HasTarget() const { return bool(target); }
    virtual void Invalidate();

protected:
    void OnFrame() override { Invalidate(); }

    LUM_TYPE(SplinePathMover)
};

}
