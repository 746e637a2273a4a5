#pragma once

#include "engine/animation/humanoid_ik.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/maze/game_data.h"

namespace Engine {
class Animator;
}

namespace Brinkwell::MazeNavigation {

/// Wren's feet set on the ground the rays find under her toes and heels, her body raised to the
/// higher foot, and, during a walking turn, her upper body leaning into it. The feet and the body
/// height follow the ground always; the lean and the feet go into the pose only while enabled.
class CharacterAnimatorBodyIK : public Behaviour {
public:
    Ref<Animator> characterAnimator;
    /// 0 to 1.
    float bodyOffsetWeight = 0;
    float footWeight = 1;
    float bodyAnglesWeight = 0;
    /// Euler degrees.
    Vector3 bodyAngles;
    /// In the spine's frame.
    Vector3 bodyOffset;
    LayerMask groundLayerMask = QueryFilter::UsualLayers;
    float raycastDownDistance = 1.5f;
    float heightFromGroundRaycast = 1.14f;
    float footToIKSpeed = 0.3f;
    float pelvisUpAndDownSpeed = 0.3f;
    /// How far ahead of the feet the ground is probed; walking sets it.
    float checkAheadDistance = 0;
    float footHeight = 0.05f;
    float pelvisOffset = 0.01f;
    float leftFootOffset = 0;
    float rightFootOffset = 0;
    std::string animLeftFootCurveName = "leftFootGroundCurve";
    std::string animRightFootCurveName = "rightFootGroundCurve";
    std::vector<Ref<Collider>> ignoreColliders;
    bool showSolverDebug = false;
    bool useAnimationCurvesForWeight = false;
    bool isOnGround = false;
    bool isEnabled = true;
    Vector3 leftFootIKTargetPosition;
    Vector3 rightFootIKTargetPosition;
    Quaternion leftFootIKTargetRotation;
    Quaternion rightFootIKTargetRotation;

    /// Where the ground under `foot` puts it; false, with the goal's present place, when there is
    /// none.
    bool SolveFootIKPosition(const Ref<SceneObject>& foot, IKGoal ikGoal, float height,
                             Vector3& position, Quaternion& rotation) const;
    void MoveFootToIKPoint(IKGoal goal, Vector3 targetPosition, Quaternion targetRotation,
                           float& footYOffset);
    void MovePelvisHeight();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void OnIKPass();
    /// The highest hit straight down from above `probe` that is not ignored.
    std::optional<RayHit> GroundUnder(Vector3 probe, bool highest) const;
    bool IsIgnored(const Ref<Collider>& collider) const;

    Ref<HumanoidIK> m_Humanoid;

    LUM_TYPE(CharacterAnimatorBodyIK)
};

}
