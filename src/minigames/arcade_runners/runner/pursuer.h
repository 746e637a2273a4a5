/*
 * Declares the pursuer with its tuning values and the state it carries through a run. The
 * distances are measured back from the runner: the pursuer starts at 4.5, stops at 6 for the catch
 * and is hidden beyond 12. The speed offsets are added to the runner's current speed, so the chase
 * keeps up as that speed changes.
 */
#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace Engine {
class Animator;
class Particles;
}

namespace ArcadeRunners::KRVRunner {

class KRVPlayerController;

/// The dinosaur that chases the runner. It trails 10 behind, closes to 5 for a while after a lost
/// life and runs up to catch the runner once it has none. It steers between its own lanes away
/// from obstacles ahead and never harms the runner itself.
class PursuitController : public Behaviour {
public:
    // World x of the lanes. `m_DistanceBetweenLanes` repeats their spacing for the side check, so
    // the two have to change together.
    static constexpr float LEFT_LANE = -4;
    static constexpr float MID_LANE = 0;
    static constexpr float RIGHT_LANE = 4;

    void Reset();
    void CheckForObstacles();
    float GetPursuitSpeed() const;
    Vector3 GetGoalLane() const;
    Vector3 GetPlayerZ() const;
    Vector3 GetPlayerXZ() const;
    float GetPlayersLane() const;
    float CheckLaneForObstacle(float x) const;
    bool CheckSideForObstacles(float direction) const;
    bool ValidateLaneChange(bool a_canMoveLeft, bool a_canMoveRight, float a_GoalLane) const;
    void JumpDuckAvoidObstacle();
    void PlayLaneChangeAnim();
    void LookLeftRight();
    void ResetLook();
    float LerpToDesiredSpeed() const;
    bool IsPlaying() const;
    bool IsCloseToPlayer() const { return m_isCloseToPlayer; }
    bool IsCatchingPlayer() const { return m_isCatchingPlayer; }

private:
    void OnFrame() override;
    void FollowGoal();
    Vector3 Forward() const;
    std::optional<RayHit> CastAhead(Vector3 from) const;

    Routine FinishStartAnimation();
    Routine StartPursuit();
    Routine ResetLaneChangeAnimTimer();
    Routine ResetJumpDuckAnimTimer();
    Routine PlayCollisionFX();

    Ref<KRVPlayerController> m_PlayerController;
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_MeshGO;
    float m_FarPursuitDistance = 10;
    float m_ClosePursuitDistance = 5;
    float m_CatchDistance = 6;
    // Closing from 10 behind to 5 at this gain takes about 2.5 seconds.
    float m_FastPursuitSpeedOffset = 2;
    float m_SlowPursuitSpeedOffset = -1;
    float m_PlayerSprintingSpeedOffset = -3;
    float m_GoalGraceDistance = 0.3f;
    float m_PursuitDuration = 10;
    float m_PostPursuitDelay = 6;
    float m_SidewardsSpeed = 4;
    float m_HideGODistance = 12;
    // False from the start of a pursuit until its delay is over, 16 seconds in all, unless a
    // sprint or `Reset` frees it sooner.
    bool m_CanPursue = true;
    RoutineHandle Pursuit_Routine;
    // `FollowGoal` renews this before it asks `GetPursuitSpeed`, which measures against it.
    Vector3 m_GoalPosition;
    bool m_isCloseToPlayer = false;
    bool m_isCatchingPlayer = false;
    float m_ObstacleAvoidanceDistance = 32;
    // Negative, so that the second sweep starts behind the pursuer.
    float m_ObstacleAvoidanceOffset = -6;
    float m_ObstacleAvoidanceTolerance = 5;
    float m_SideAvoidanceLength = 10;
    float m_ObstacleJumpDuckDistance = 3;
    bool m_ShouldJumpAndDuck = false;
    bool m_ShouldAvoidObstacles = true;
    // An x in world units, not a lane index. Its difference from `m_PreviousLane` decides between
    // the left and right animation.
    float m_GoalLane = 0;
    float m_PreviousLane = 0;
    float m_DistanceBetweenLanes = 4;
    float m_Anim_LaneChangeDuration = 0.5f;
    float m_AnimJumpSlideDuration = 0.5f;
    float m_Anim_SpeedChangeRate = 0.5f;
    float m_LookDirChangeTolerance = 0.2f;
    float m_JumpDuckSpeedThreshold = 15;
    float m_StartAnimDuration = 4.667f;
    float m_StartDistance = 4.5f;
    float m_Anim_LocomotionSpeed = 1;
    float m_Anim_DesiredSpeed = 0;
    // Has to match the look set on the animator, since `LookLeftRight` does nothing while the name
    // stays the same.
    std::string m_LookDir = "LookMiddle";
    bool m_CanPlayChangeLanesAnim = true;
    bool m_CanJump = true;
    bool m_CanSlide = true;
    bool m_FinishedPlayingStartAnim = false;
    Ref<Particles> m_CollisionParticles;
    bool m_ShouldPlayCollisionParticles = true;
    float m_CollisionFXCooldown = 0.5f;
    float m_CollisionCheckDistance = 1;
    bool m_IsFXPlaying = false;

    LUM_TYPE(PursuitController)
};

}
