#pragma once

#include "engine/engine.h"

namespace Dudu::IK {

/// Bends a flat limb of two segments so that its end reaches a target. At a z angle of 0 a segment
/// hangs along -y. The pose in which it is created is its bind pose.
class LimbConstraint : public Behaviour {
public:
    enum class TargetType { Local = 0, World = 1, Transform = 2 };
    enum class EndAngleType {
        None = 0,
        LocalAngle = 1,
        WorldAngle = 2,
        Transform = 3,
        LastLimb = 4
    };
    enum UpdateFlag { InFrame = 1, InLateFrame = 2, InPhysicsStep = 4 };

    std::string id;
    /// The upper limb, the lower limb and the end.
    Ref<SceneObject> limb1;
    Ref<SceneObject> limb2;
    Ref<SceneObject> limb3;
    int updateOption = InLateFrame;
    Vector3 scaleAxis = Vector3::Up;
    bool isFlipped = false;
    /// Stretches along `scaleAxis` toward a target that is out of reach.
    bool isScaleStretched = false;
    float bendFactor = 0;
    float limb1Factor = 1;
    float limb2Factor = 1;
    bool endIsScaleNormalised = false;
    TargetType targetType = TargetType::Local;
    Vector3 target;
    Ref<SceneObject> targetTransform;
    /// The space of a local target; its own object unless set.
    Ref<SceneObject> targetRoot;
    EndAngleType fixedEndType = EndAngleType::None;
    float fixedEndAngle = 0;
    Ref<SceneObject> fixedEndAngleTransform;
    float fixedEndAngleOffset = 0;
    float targetAngleOffset = 0;
    /// Blends with the bind pose by `weight`.
    bool usesWeight = false;
    float weight = 1;
    bool isLocked = false;

    std::vector<float> bindAngles;
    std::vector<float> limbLengths;
    std::vector<Vector3> localOffsets;
    Vector3 bindTarget;

    bool IsValid() const;
    bool IsLimbsChildParented() const { return limb2->GetParent() == limb1; }
    Vector3 GetTargetWorldPosition() const;
    float GetLimbTotalLength() const;

    void ApplyBind();
    void ResetToBind();
    void SetTargetToLastLimb();
    /// Turns the two limbs toward the target.
    void IterateSolver();
    /// Solves, blends, stretches and joins the limbs up.
    void Invalidate();

private:
    void OnCreate() override;
    void OnFrame() override { InvalidateIn(InFrame); }
    void OnLateFrame() override { InvalidateIn(InLateFrame); }
    void OnPhysicsStep() override { InvalidateIn(InPhysicsStep); }
    void InvalidateIn(UpdateFlag pass);

    Vector2 GetWayToTarget() const {
        return (GetTargetWorldPosition() - limb1->GetPosition()).XY();
    }
    float GetEndAngle(float anglesAbove, float blend) const;
    void SetStretch(Vector3 stretch);
    void SetPose(Vector3 angles, Vector3 upperScale, Vector3 lowerScale);

    LUM_TYPE(LimbConstraint)
};

/// Keeps its object at world scale 1 under a stretched parent.
class LimbInverseScaleConstraint : public Behaviour {
    void OnLateFrame() override;

    LUM_TYPE(LimbInverseScaleConstraint)
};

}
