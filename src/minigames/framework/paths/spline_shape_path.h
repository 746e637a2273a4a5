#pragma once

#include "engine/render/spline_shape.h"
#include "minigames/framework/paths/bezier_spline.h"

namespace Dudu::Paths {

/// A path laid out in a scene, which content can show and hide.
class MovementPath : public Behaviour {
public:
    /// Every renderer below, hidden ones too.
    void SetVisible(bool value);

    LUM_TYPE(MovementPath)
};

/// Draws a Bezier path as a spline shape: the shape's points are rebuilt from the path's anchors
/// whenever the path changes. Optional markers sit on the ends of a path that is not looped.
class PathSplineMovementPath : public MovementPath {
public:
    Ref<SplineShape> spriteShapeController;
    Ref<BezierSpline> pathSpline;
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;

    void Invalidate();
    /// Wired to the path's change.
    void OnPathChanged() { Invalidate(); }
    /// Path point `index`, in this object's space.
    Vector3 GetLocalSplinePosition(int index) const;
    /// Free, aligned and mirrored anchors all make smooth shape points.
    TangentMode GetShapeTangentMode(int index) const;
    void InsertPointAt(int index, TangentMode tangentMode, Vector3 position, Vector3 tangentLeft,
                       Vector3 tangentRight);

private:
    void OnCreate() override;

    LUM_TYPE(PathSplineMovementPath)
};

}
