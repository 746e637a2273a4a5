/*
 * Sets a character's feet and body height on uneven ground in three stages. A physics step casts
 * rays under the feet and stores a position and rotation target for each foot. The late frame
 * eases the whole body toward the higher of the two stored positions, and the humanoid IK callback
 * blends the targets and the body lean into the pose. The stages talk only through the target
 * fields and isOnGround, so a change to how the targets are solved shows up in both later stages.
 */
#include "minigames/brinkwell/maze/body_ik.h"

#include "core/developer_build.h"
#include "engine/animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/debug_lines.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterAnimatorBodyIK, Engine::Behaviour,
             Fields(characterAnimator, bodyOffsetWeight, footWeight, bodyAnglesWeight, bodyAngles,
                    bodyOffset, groundLayerMask, raycastDownDistance, heightFromGroundRaycast,
                    footToIKSpeed, pelvisUpAndDownSpeed, checkAheadDistance, footHeight,
                    pelvisOffset, animLeftFootCurveName, animRightFootCurveName, ignoreColliders,
                    showSolverDebug, useAnimationCurvesForWeight, isEnabled),
             Watched(leftFootOffset, rightFootOffset, isOnGround, leftFootIKTargetPosition,
                     rightFootIKTargetPosition, leftFootIKTargetRotation,
                     rightFootIKTargetRotation))

namespace Brinkwell::MazeNavigation {
namespace {

constexpr char ToePoint[] = "toePoint";
constexpr char HeelPoint[] = "heelPoint";

/// A direct child whose name holds `part`, whatever the case.
Ref<SceneObject> ChildNamed(const SceneObject& parent, std::string_view part) {
    // The first match wins and deeper descendants are not searched. An empty result makes
    // SolveFootIKPosition skip that point.
    for (const Ref<SceneObject>& child : parent.GetChildren()) {
        if (Strings::ContainsIgnoreCase(child->GetName(), part))
            return child;
    }
    return {};
}

}

void CharacterAnimatorBodyIK::OnCreate() {
    if (!characterAnimator)
        characterAnimator = GetComponent<Animator>();
    m_Humanoid = GetOrAddComponent<HumanoidIK>();
    m_Humanoid->OnIKPass.Add(this, &CharacterAnimatorBodyIK::OnIKPass);
    if (characterAnimator) {
        // OnIKPass multiplies the foot rotation weight by these values when
        // useAnimationCurvesForWeight is set, so both start at 1, full contact.
        characterAnimator->SetFloat(animRightFootCurveName, 1);
        characterAnimator->SetFloat(animLeftFootCurveName, 1);
    }
}

bool CharacterAnimatorBodyIK::IsIgnored(const Ref<Collider>& collider) const {
    return std::ranges::find(ignoreColliders, collider) != ignoreColliders.end();
}

std::optional<RayHit> CharacterAnimatorBodyIK::GroundUnder(Vector3 probe, bool highest) const {
    // The ray starts above the probe so that ground higher than the foot, such as a step, is still
    // hit. The added height is put back into the length: with 1.14 above and 1.5 below, the ray is
    // 2.64 long and ends 1.5 under the probe.
    const Ray ray{probe + Vector3::Up * heightFromGroundRaycast, Vector3::Down};
    const float length = raycastDownDistance + heightFromGroundRaycast;
    const QueryFilter filter(groundLayerMask, Triggers::Skip);
    std::optional<RayHit> best;
    for (const RayHit& hit : Physics3D::RaycastAll(ray, length, filter)) {
        if (IsIgnored(hit.collider))
            continue;
        // Without `highest`, the first hit that is not ignored is taken, in whatever order
        // RaycastAll gives them.
        if (!highest)
            return hit;
        if (!best || hit.point.y > best->point.y)
            best = hit;
    }
    return best;
}

// The position comes from the higher of the toe and heel hits, so the foot rests on a step's edge
// instead of sinking into it. The rotation comes from a separate ray under the foot itself,
// without the look-ahead.
bool CharacterAnimatorBodyIK::SolveFootIKPosition(const Ref<SceneObject>& foot, IKGoal ikGoal,
                                                  float height, Vector3& position,
                                                  Quaternion& rotation) const {
    const Ref<SceneObject> body = GetObject();
    const Vector3 ahead = body->GetForward() * checkAheadDistance;
    std::optional<RayHit> ground;
    for (const char* name : {ToePoint, HeelPoint}) {
        const Ref<SceneObject> point = ChildNamed(*foot, name);
        if (!point)
            continue;
        const Vector3 probe = point->GetPosition() + ahead;
        if (showSolverDebug && Core::IsDeveloperBuild())
            DebugLines::Draw(probe + Vector3::Up * heightFromGroundRaycast,
                             probe - Vector3::Up * heightFromGroundRaycast, Color::Yellow);
        const std::optional<RayHit> hit = GroundUnder(probe, true);
        if (hit && (!ground || hit->point.y > ground->point.y))
            ground = hit;
    }
    // With no ground the goal's present pose is handed back, so the caller's targets still hold
    // usable values.
    if (!ground) {
        position = m_Humanoid->GetIKPosition(ikGoal);
        rotation = m_Humanoid->GetIKRotation(ikGoal);
        return false;
    }
    // The lift goes along the surface normal, not straight up, which keeps the same clearance on a
    // slope.
    position = ground->point + ground->normal * height;
    // The cross product of the body's right and the normal points forward along the slope, so the
    // sole tilts with the ground but keeps the body's heading. If this ray misses, `rotation`
    // keeps the value it came in with.
    if (const std::optional<RayHit> under = GroundUnder(foot->GetPosition(), false))
        rotation = Quaternion::LookRotation(Vector3::Cross(body->GetRight(), under->normal),
                                            under->normal);
    return true;
}

void CharacterAnimatorBodyIK::OnPhysicsStep() {
    // The bones asked for below belong to a humanoid rig, so other rigs leave the targets and
    // isOnGround untouched.
    if (!m_Humanoid || !m_Humanoid->IsHumanoid())
        return;
    const bool left =
        SolveFootIKPosition(m_Humanoid->GetBone(HumanBone::LeftFoot), IKGoal::LeftFoot, footHeight,
                            leftFootIKTargetPosition, leftFootIKTargetRotation);
    const bool right =
        SolveFootIKPosition(m_Humanoid->GetBone(HumanBone::RightFoot), IKGoal::RightFoot,
                            footHeight, rightFootIKTargetPosition, rightFootIKTargetRotation);
    // One grounded foot is enough; the other then carries its present goal position into
    // MovePelvisHeight.
    isOnGround = left || right;
}

void CharacterAnimatorBodyIK::OnLateFrame() {
    if (isOnGround)
        MovePelvisHeight();
}

void CharacterAnimatorBodyIK::MovePelvisHeight() {
    // A target at exactly zero counts as not solved yet, and the body stays where it is.
    if (leftFootIKTargetPosition == Vector3::Zero || rightFootIKTargetPosition == Vector3::Zero)
        return;
    const Ref<SceneObject> body = GetObject();
    const Vector3 at = body->GetPosition();
    const float target =
        std::max(leftFootIKTargetPosition.y, rightFootIKTargetPosition.y) + pelvisOffset;
    // Closes a share of the gap per call: from height 0 toward 0.06 at speed 0.3, the first call
    // gives 0.018. x and z are kept, so this does not disturb the walk.
    body->SetPosition({at.x, Math::Lerp(at.y, target, pelvisUpAndDownSpeed), at.z});
}

void CharacterAnimatorBodyIK::OnIKPass() {
    if (!isEnabled)
        return;
    HumanoidIK& humanoid = *m_Humanoid;
    // Read before the body is rotated, since both the lean and the offset below are built on the
    // spine's unleaned rotation.
    const Quaternion spine = humanoid.GetBone(HumanBone::Spine)->GetRotation();
    humanoid.SetBodyRotation(
        Quaternion::Slerp(spine, spine * Quaternion::Euler(bodyAngles), bodyAnglesWeight));
    humanoid.SetBodyPosition(humanoid.GetBodyPosition() +
                             spine * (bodyOffset * Math::Clamp01(bodyOffsetWeight)));
    const auto foot = [&](IKGoal goal, const std::string& curve, Vector3 target, Quaternion turn,
                          float& offset) {
        humanoid.SetIKPositionWeight(goal, footWeight);
        // The curve scales the rotation weight alone; the position weight stays at footWeight even
        // when the animation lifts the foot.
        const float contact = useAnimationCurvesForWeight && characterAnimator
                                  ? characterAnimator->GetFloat(curve)
                                  : 1;
        humanoid.SetIKRotationWeight(goal, footWeight * contact);
        MoveFootToIKPoint(goal, target, turn, offset);
    };
    foot(IKGoal::RightFoot, animRightFootCurveName, rightFootIKTargetPosition,
         rightFootIKTargetRotation, rightFootOffset);
    foot(IKGoal::LeftFoot, animLeftFootCurveName, leftFootIKTargetPosition,
         leftFootIKTargetRotation, leftFootOffset);
}

// Works in the body's local space and changes only the height: x and z stay as animated, and the
// smoothed ground height is added to the animated one. The offset is kept by the caller between
// passes; from 0 toward 0.1 at speed 0.3 it goes 0.03, then 0.051.
void CharacterAnimatorBodyIK::MoveFootToIKPoint(IKGoal goal, Vector3 targetPosition,
                                                Quaternion targetRotation, float& footYOffset) {
    const Ref<SceneObject> body = GetObject();
    const Vector3 posed = body->InverseTransformPoint(m_Humanoid->GetIKPosition(goal));
    const Vector3 target = body->InverseTransformPoint(targetPosition);
    footYOffset = Math::Lerp(footYOffset, target.y, footToIKSpeed);
    m_Humanoid->SetIKPosition(goal,
                              body->TransformPoint({posed.x, posed.y + footYOffset, posed.z}));
    m_Humanoid->SetIKRotation(goal, targetRotation);
}

}
