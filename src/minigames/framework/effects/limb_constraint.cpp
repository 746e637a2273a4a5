/*
 * Solves a limb of two segments in the xy plane with the law of cosines. A bind pose of angles,
 * lengths and joint offsets is taken first; each chosen update pass then blends from it toward the
 * solved pose, stretches the limb if asked and joins the segments up again. The limbs may form a
 * parent chain or lie loose, and several methods branch on this, because a chain inherits turns
 * and scale while loose limbs need them set one by one.
 */
#include "minigames/framework/effects/limb_constraint.h"

#include "minigames/framework/util/math_util.h"

#include <numeric>

LUM_DESCRIBE_ENUM(Dudu::IK::LimbConstraint::TargetType, Local, World, Transform)
LUM_DESCRIBE_ENUM(Dudu::IK::LimbConstraint::EndAngleType, None, LocalAngle, WorldAngle, Transform,
                  LastLimb)
LUM_DESCRIBE(Dudu::IK::LimbConstraint, Engine::Behaviour,
             Fields(id, limb1, limb2, limb3, updateOption, scaleAxis, isFlipped, isScaleStretched,
                    bendFactor, limb1Factor, limb2Factor, endIsScaleNormalised, targetType, target,
                    targetTransform, targetRoot),
             Fields(fixedEndType, fixedEndAngle, fixedEndAngleTransform, fixedEndAngleOffset,
                    targetAngleOffset, usesWeight, weight, isLocked, bindAngles, limbLengths,
                    localOffsets, bindTarget),
             Methods(ResetToBind))
LUM_DESCRIBE(Dudu::IK::LimbInverseScaleConstraint, Engine::Behaviour)

namespace Dudu::IK {

namespace {

float AngleOf(Ref<SceneObject> limb) {
    return limb->GetLocalEulerAngles().z;
}

void SetAngle(Ref<SceneObject> limb, float degrees) {
    limb->SetLocalEulerAngles(limb->GetLocalEulerAngles().WithZ(degrees));
}

/// The angle between two sides of a triangle.
float CornerAngle(float a, float b, float opposite) {
    // With sides 1 and 1 and an opposite side of 1.414, the cosine is 0 and the corner 90 degrees.
    // The clamp keeps `acos` from giving NaN when the sides can't form a triangle.
    return std::acos(Math::Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)) *
           Math::RadToDeg;
}

void UndoParentScale(Ref<SceneObject> object) {
    // A parent at world scale 2 gives its child a local scale of 0.5. An object without a parent
    // is left alone.
    if (const Ref<SceneObject> parent = object->GetParent())
        object->SetLocalScale(Vector3Extensions::Inverse(parent->GetWorldScale()));
}

}

void LimbConstraint::OnCreate() {
    if (!targetRoot)
        targetRoot = GetObject();
    // Lengths that are already stored count as a finished bind and are kept.
    if (limbLengths.empty())
        ApplyBind();
}

bool LimbConstraint::IsValid() const {
    // A world target is a bare point and needs no object; the other two types need theirs.
    const bool hasTarget = targetType == TargetType::World ||
                           (targetType == TargetType::Local ? targetRoot : targetTransform);
    return hasTarget && limb1 && limb2 && limb3 && !limbLengths.empty();
}

Vector3 LimbConstraint::GetTargetWorldPosition() const {
    if (targetType == TargetType::Local)
        return targetRoot->TransformPoint(target);
    return targetType == TargetType::World ? target : targetTransform->GetPosition();
}

float LimbConstraint::GetLimbTotalLength() const {
    return std::accumulate(limbLengths.begin(), limbLengths.end(), 0.0f);
}

void LimbConstraint::ApplyBind() {
    // Without all three limbs the lengths stay as they were; if they are empty, `IsValid` fails
    // and `Invalidate` does nothing.
    if (!limb1 || !limb2 || !limb3)
        return;
    const Vector3 upper = limb2->GetPosition() - limb1->GetPosition();
    const Vector3 lower = limb3->GetPosition() - limb2->GetPosition();
    bindAngles = {AngleOf(limb1), AngleOf(limb2), AngleOf(limb3)};
    limbLengths = {upper.XY().Length(), lower.XY().Length()};
    bindTarget = target;
    if (IsLimbsChildParented())
        localOffsets = {limb1->GetLocalPosition(), limb2->GetLocalPosition(),
                        limb3->GetLocalPosition()};
    else
        localOffsets = {
            {}, limb1->GetRotation().Inverse() * upper, limb2->GetRotation().Inverse() * lower};
    SetStretch(Vector3::One);
}

// Needs a stored bind pose, as `at` throws on empty angles. The limb ends up solved for the bind
// target, not simply in the bind pose, unless it is locked or has no weight.
void LimbConstraint::ResetToBind() {
    SetStretch(Vector3::One);
    SetPose({bindAngles.at(0), bindAngles.at(1), bindAngles.at(2)}, Vector3::One, Vector3::One);
    target = bindTarget;
    Invalidate();
}

void LimbConstraint::SetTargetToLastLimb() {
    if (targetType == TargetType::Local)
        target = targetRoot->InverseTransformPoint(limb3->GetPosition());
    else
        target = (targetType == TargetType::World ? limb3 : targetTransform)->GetPosition();
}

void LimbConstraint::IterateSolver() {
    if (!IsValid())
        return;
    if (isScaleStretched)
        SetStretch(Vector3::One);
    Vector3 way = GetWayToTarget();
    const float distance = way.Length();
    // A target on top of the first joint gives no direction to turn to, so the limbs keep their
    // angles.
    if (distance < VectorTolerance)
        return;
    if (IsLimbsChildParented())
        way = GetObject()->GetRotation().Inverse() * way;

    // Straight down gives 0 degrees and straight along +x gives 90, to match segments that hang
    // along -y.
    const float heading = std::atan2(way.x, -way.y) * Math::RadToDeg + targetAngleOffset;
    // Beyond full length both segments are taken as longer, so that the triangle still closes:
    // lengths 1 and 1 with a target at 3 give 1.5 each, a straight limb at factors of 1 and no
    // bend.
    const float reach = std::max(1.0f, distance / GetLimbTotalLength());
    const float upper = limbLengths.at(0) * (reach * limb1Factor + bendFactor);
    const float lower = limbLengths.at(1) * (reach * limb2Factor + bendFactor);
    const float side = isFlipped ? 1 : -1;
    // With lengths 1 and 1 and a target 1.414 straight below, the corner is 45, so the upper limb
    // turns to -45 and the bend is 90. `isFlipped` mirrors this to the other side.
    const float upperAngle = heading + side * CornerAngle(distance, upper, lower);
    const float bend = 180 + side * CornerAngle(upper, lower, distance);
    if (IsLimbsChildParented()) {
        SetAngle(limb1, upperAngle);
        SetAngle(limb2, bend);
    } else {
        limb1->SetEulerAngles(limb1->GetEulerAngles().WithZ(upperAngle));
        limb2->SetEulerAngles(limb2->GetEulerAngles().WithZ(upperAngle + bend));
    }
}

void LimbConstraint::InvalidateIn(UpdateFlag pass) {
    // The option is a set of bits: 3 solves both in the frame and in the late frame.
    if (updateOption & pass)
        Invalidate();
}

void LimbConstraint::Invalidate() {
    if (isLocked || !IsValid())
        return;
    const float blend = usesWeight ? Math::Clamp01(weight) : 1;
    Vector3 angles(bindAngles.at(0), bindAngles.at(1), bindAngles.at(2));
    if (blend > 0) {
        // The solver leaves its result on the limbs themselves, so the angles are read back only
        // after it has run. At a blend of 0 it is skipped and the bind angles stand.
        IterateSolver();
        angles.x = Math::LerpAngle(angles.x, AngleOf(limb1), blend);
        angles.y = Math::LerpAngle(angles.y, AngleOf(limb2), blend);
        angles.z = GetEndAngle(angles.x + angles.y, blend);
    }
    Vector3 stretch = Vector3::One;
    if (isScaleStretched) {
        // Only the part beyond full length counts: a total of 2 and a distance of 3 add 0.5 along
        // the axis at full blend, and a target within reach adds nothing.
        stretch += scaleAxis * blend *
                   std::max(GetWayToTarget().Length() / GetLimbTotalLength() - 1, 0.0f);
        SetStretch(stretch);
    }
    SetPose(angles, stretch * limb1Factor, stretch * limb2Factor);
}

float LimbConstraint::GetEndAngle(float anglesAbove, float blend) const {
    const float bound = bindAngles[2];
    switch (fixedEndType) {
    case EndAngleType::LocalAngle:
        return Math::LerpAngle(bound, fixedEndAngle, blend);
    // Blends in summed angles, then takes off what the limbs above already turn: 90 wanted under
    // 70 leaves 20.
    case EndAngleType::WorldAngle:
        return Math::LerpAngle(bindAngles[0] + bindAngles[1] + bound, fixedEndAngle, blend) -
               anglesAbove;
    case EndAngleType::Transform:
        if (fixedEndAngleTransform) {
            const Quaternion turn =
                fixedEndAngleTransform->GetRotation() * GetObject()->GetRotation().Inverse();
            return Math::LerpAngle(bound, turn.ToEuler().z + fixedEndAngleOffset, weight);
        }
        break;
    case EndAngleType::LastLimb:
        return 0;
    case EndAngleType::None:
        break;
    }
    // Without a rule for the end, or without the transform that the rule needs, the end keeps the
    // angle it has.
    return AngleOf(limb3);
}

void LimbConstraint::SetStretch(Vector3 stretch) {
    // In a chain the lower limbs inherit this scale, so only loose ones are scaled themselves.
    limb1->SetLocalScale(stretch);
    if (!IsLimbsChildParented()) {
        limb2->SetLocalScale(stretch);
        limb3->SetLocalScale(endIsScaleNormalised ? Vector3::One : stretch);
    } else if (endIsScaleNormalised && limb3->GetParent() == limb2) {
        UndoParentScale(limb3);
    }
}

void LimbConstraint::SetPose(Vector3 angles, Vector3 upperScale, Vector3 lowerScale) {
    // All angles go first, because the joints are placed by the limbs' rotations. Then `limb2`
    // must be placed before `limb3`, which hangs from its new position.
    SetAngle(limb1, angles.x);
    SetAngle(limb2, angles.y);
    SetAngle(limb3, angles.z);
    limb2->SetPosition(limb1->GetPosition() +
                       limb1->GetRotation() * Vector3::Scale(localOffsets.at(1), upperScale));
    limb3->SetPosition(limb2->GetPosition() +
                       limb2->GetRotation() * Vector3::Scale(localOffsets.at(2), lowerScale));
}

void LimbInverseScaleConstraint::OnLateFrame() {
    UndoParentScale(GetObject());
}

}
