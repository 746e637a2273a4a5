#pragma once

#include "engine/render/spline_shape.h"
#include "minigames/framework/paths/bezier_spline.h"

/// Edits a spline shape as a whole. With `bakeCollider` its collider follows.
namespace Dudu::SpriteShapeUtil {

/// No point may come closer than this to its neighbours.
inline constexpr float epsilon = 0.05f;

void SetTangentMode(Ref<SplineShape> controller, TangentMode tangentMode, bool bakeCollider = true);
void AlignToCenter(Ref<SplineShape> controller, bool bakeCollider = true);
/// Pushes every point away from the shape's origin.
void Inflate(Ref<SplineShape> controller, float amount, bool bakeCollider = true);
/// Moves the object's rotation into the points.
void NormalizeRotation(Ref<SplineShape> controller, bool bakeCollider = true);
void ReversePoints(Ref<SplineShape> controller, bool bakeCollider = true);
/// Scales by `direction`, such as (-1, 1, 1), and reverses the order.
void MirrorSegment(Ref<SplineShape> controller, Vector3 direction, bool bakeCollider = true);
Spline CopySpline(Ref<SplineShape> controller);
void CopySpline(Ref<SplineShape> sourceController, Ref<SplineShape> toController,
                bool bakeCollider = true);

/// Whether `point` keeps its distance from the point before `index` and from `next`, round the
/// ends.
bool IsPositionDrawable(int index, int next, Vector3 point, const std::vector<Vector3>& points);
bool IsPositionDrawable(int index, int next, Vector3 point, const Spline& spline);

}

namespace Dudu::Paths {

/// Gives the `BezierSpline` on its object the line of the shape there.
class MirrorSplineSpriteController : public Behaviour {
public:
    Ref<SplineShape> spriteShapeController;
    Ref<BezierSpline> pathSpline;

    void Invalidate();

private:
    void OnCreate() override;

    LUM_TYPE(MirrorSplineSpriteController)
};

/// While unlocked, makes one point or tangent of a shape follow `position`.
class SpritePathSplineNodeControl : public Behaviour {
public:
    enum class UpdateType { LeftTangent = 0, rightTangent = 1, Point = 2 };
    enum class SpaceType { Local = 0, Other = 1, World = 2 };

    UpdateType updateType = UpdateType::Point;
    int nodeIndex = 0;
    Vector3 position;
    /// The value at weight 0, in the spline's space.
    Vector3 originPosition;
    float weight = 1;
    TangentMode tangentMode = TangentMode::Continuous;
    SpaceType spaceType = SpaceType::World;
    Ref<SceneObject> otherTransform;
    bool isLocked = true;
    Ref<SplineShape> spriteShapeController;

    bool IsValid() const {
        return spriteShapeController && (spaceType != SpaceType::Other || otherTransform);
    }
    void UpdateBind() { originPosition = position; }
    Vector3 GetWorldPosition() const;
    void SetWorldPosition(Vector3 world);

private:
    void OnLateFrame() override;
    Ref<SceneObject> GetSpace() const {
        return spaceType == SpaceType::Local ? GetObject() : otherTransform;
    }

    LUM_TYPE(SpritePathSplineNodeControl)
};

}
