/*
 * Moves the chasing creature behind the runner and picks its lane, look and animations. Once the
 * start animation is over, `OnFrame` turns the runner's lives and sprinting into a close and a
 * catching state, lets `CheckForObstacles` choose a goal lane, then moves the pursuer. Distance is
 * held by speed: `FollowGoal` sets a goal point, and `GetPursuitSpeed` goes faster or slower than
 * the runner until the pursuer is there. Timed routines hand back the flags that hold off repeated
 * pursuits, animations and particles, so `Reset` has to restore those flags when it stops the
 * routines.
 */
#include "minigames/arcade_runners/runner/pursuer.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particles.h"
#include "minigames/arcade_runners/runner/player_controller.h"

LUM_DESCRIBE(ArcadeRunners::KRVRunner::PursuitController, Engine::Behaviour,
             Fields(m_PlayerController, m_Animator, m_MeshGO, m_FarPursuitDistance,
                    m_ClosePursuitDistance, m_CatchDistance, m_FastPursuitSpeedOffset,
                    m_SlowPursuitSpeedOffset, m_PlayerSprintingSpeedOffset, m_GoalGraceDistance,
                    m_PursuitDuration, m_PostPursuitDelay, m_SidewardsSpeed, m_HideGODistance,
                    m_ObstacleAvoidanceDistance, m_ObstacleAvoidanceOffset,
                    m_ObstacleAvoidanceTolerance, m_SideAvoidanceLength, m_ObstacleJumpDuckDistance,
                    m_ShouldJumpAndDuck, m_ShouldAvoidObstacles, m_Anim_LaneChangeDuration,
                    m_AnimJumpSlideDuration, m_Anim_SpeedChangeRate, m_LookDirChangeTolerance,
                    m_JumpDuckSpeedThreshold, m_StartAnimDuration, m_StartDistance,
                    m_CollisionParticles, m_ShouldPlayCollisionParticles, m_CollisionFXCooldown,
                    m_CollisionCheckDistance),
             Watched(m_CanPursue, m_GoalPosition, m_isCloseToPlayer, m_isCatchingPlayer, m_GoalLane,
                     m_PreviousLane, m_Anim_LocomotionSpeed, m_LookDir, m_FinishedPlayingStartAnim))

namespace ArcadeRunners::KRVRunner {
namespace {

/// The height of the pursuer's look-ahead, and the size of its probes.
constexpr float ProbeHeight = 3;
constexpr float ProbeRadius = 1;
constexpr float SideBoxHalfWidth = 4;

const std::vector<std::string> LookFlags = {"LookLeft", "LookMiddle", "LookRight"};

// Steps towards `to` by at most `most` and lands exactly on it when it is nearer than that: from 0
// to 10 with 3 gives 3, from 8 gives 10. A negative `most` steps away from the target, which
// happens when the slow offset outweighs the runner's speed; the zero test then keeps two equal
// points from a division by zero.
Vector3 MoveTowards(Vector3 from, Vector3 to, float most) {
    const Vector3 offset = to - from;
    const float length = offset.Length();
    return length <= most || length == 0 ? to : from + offset / length * most;
}

}

// The runner's heading, not the pursuer's own. It needs `m_PlayerController`; `Reset` and
// `OnFrame` return early without one.
Vector3 PursuitController::Forward() const {
    return m_PlayerController->GetObject()->GetForward();
}

void PursuitController::Reset() {
    if (!m_PlayerController)
        return;
    const Vector3 runner = m_PlayerController->GetObject()->GetPosition();
    m_GoalPosition = runner - Forward() * m_ClosePursuitDistance;
    // The pursuer keeps this place until the start animation ends, as `OnFrame` returns before any
    // movement until then.
    GetObject()->SetPosition(runner - Forward() * m_StartDistance);
    m_isCloseToPlayer = m_isCatchingPlayer = false;
    m_CanPursue = true;
    if (m_Animator) {
        m_Animator->SetTrigger("LookMiddle");
        m_Animator->Rebind();
    }
    m_LookDir = "LookMiddle";
    m_GoalLane = m_PreviousLane = 0;
    // The routines that would free these flags are stopped below, so a reset in the middle of a
    // cooldown has to free them here or they would stay blocked. The same goes for
    // `m_IsFXPlaying`.
    m_CanPlayChangeLanesAnim = m_CanJump = m_CanSlide = true;
    m_FinishedPlayingStartAnim = false;
    m_IsFXPlaying = false;
    m_Anim_LocomotionSpeed = 1;
    m_Anim_DesiredSpeed = 0;
    if (m_Animator)
        m_Animator->SetTrigger("Start");
    if (m_MeshGO)
        m_MeshGO->SetActive(true);
    // Comes before the new start routine, or that one would be stopped too. A `StartPursuit` left
    // over from the last run could otherwise still change the new run's flags.
    StopAllRoutines();
    StartRoutine(FinishStartAnimation(), "FinishStartAnimation");
    if (m_CollisionParticles)
        m_CollisionParticles->Stop();
}

Routine PursuitController::FinishStartAnimation() {
    co_await Seconds(m_StartAnimDuration);
    m_FinishedPlayingStartAnim = true;
}

bool PursuitController::IsPlaying() const {
    return m_PlayerController && m_PlayerController->IsPlaying();
}

void PursuitController::OnFrame() {
    if (!m_FinishedPlayingStartAnim || !m_PlayerController)
        return;
    const KRVPlayerController& runner = *m_PlayerController;
    // The catch begins once and holds until `Reset`, as nothing else clears `m_isCatchingPlayer`.
    // Stopping the pursuit keeps its later steps from touching the flags.
    if (runner.GetCurrentLives() < 1 && !m_isCatchingPlayer) {
        m_isCloseToPlayer = false;
        m_isCatchingPlayer = true;
        if (m_Animator)
            m_Animator->SetTrigger("PlayerDeath");
        Pursuit_Routine.Stop();
    } else if (runner.GetCurrentLives() < runner.GetMaxLives() && m_CanPursue &&
               !m_isCatchingPlayer) {
        Pursuit_Routine = StartRoutine(StartPursuit(), "StartPursuit");
    }
    // A sprint shakes the pursuer off early. The stopped routine can no longer restore
    // `m_CanPursue`, so that is done here, which also skips the delay that follows a full pursuit.
    if (runner.IsSprinting() && m_isCloseToPlayer) {
        Pursuit_Routine.Stop();
        m_CanPursue = true;
        m_isCloseToPlayer = false;
    }
    if (m_ShouldAvoidObstacles)
        CheckForObstacles();

    const Ref<SceneObject> own = GetObject();
    // `GetPlayerZ` carries the pursuer's own x, so the last run-up goes along the track without a
    // lane change. The early return leaves out the look, the lane steering and the hiding in
    // `FollowGoal`.
    if (m_isCatchingPlayer) {
        own->SetPosition(MoveTowards(own->GetPosition(), GetPlayerZ() - Forward() * m_CatchDistance,
                                     GetPursuitSpeed() * Time::Delta()));
        return;
    }
    FollowGoal();
}

void PursuitController::FollowGoal() {
    const Ref<SceneObject> own = GetObject();
    m_GoalPosition = GetPlayerZ() - Forward() * (m_isCloseToPlayer ? m_ClosePursuitDistance
                                                                   : m_FarPursuitDistance);
    m_Anim_DesiredSpeed = m_isCloseToPlayer ? 1.0f : 0.0f;
    LookLeftRight();
    m_Anim_LocomotionSpeed = LerpToDesiredSpeed();
    if (m_Animator)
        m_Animator->SetFloat("Speed", m_Anim_LocomotionSpeed);

    // The first step changes x alone. The second reads the position again, so it keeps that x, and
    // aims at the runner's z rather than at the goal; only the speed from `GetPursuitSpeed` keeps
    // the pursuer at its distance. Behind a dead runner it stays where it is.
    if (!m_PlayerController->IsDead()) {
        own->SetPosition(
            MoveTowards(own->GetPosition(), GetGoalLane(), m_SidewardsSpeed * Time::Delta()));
        own->SetPosition(
            MoveTowards(own->GetPosition(), GetPlayerZ(), GetPursuitSpeed() * Time::Delta()));
    }
    // The far place at 10 lies within the limit of 12, so a pursuer that keeps its place stays in
    // view and one that lags further is hidden.
    if (m_MeshGO)
        m_MeshGO->SetActive((GetPlayerZ() - own->GetPosition()).Length() <= m_HideGODistance);
}

// Covers a share of the remaining gap: a rate of 0.5 and a frame of 0.02 seconds take 1 percent of
// it. The clamp keeps a long frame from overshooting the desired value.
float PursuitController::LerpToDesiredSpeed() const {
    return std::lerp(m_Anim_LocomotionSpeed, m_Anim_DesiredSpeed,
                     std::clamp(m_Anim_SpeedChangeRate * Time::Delta(), 0.0f, 1.0f));
}

// Clearing `m_CanPursue` first keeps `OnFrame` from starting a second pursuit on the next frame.
// After 10 seconds close and 6 further back the flag returns, so a runner still short of a life is
// pursued again.
Routine PursuitController::StartPursuit() {
    m_CanPursue = false;
    m_isCloseToPlayer = true;
    co_await Seconds(m_PursuitDuration);
    m_isCloseToPlayer = false;
    co_await Seconds(m_PostPursuitDelay);
    m_CanPursue = true;
}

float PursuitController::GetPursuitSpeed() const {
    const float speed = m_PlayerController->GetCurrentSpeed();
    const Vector3 own = GetObject()->GetPosition();
    // Without this band the speed would switch between fast and slow around the goal. With the
    // goal at z 90, a pursuer at 89.8 matches the runner's speed, one at 88 gains 2 a second, and
    // one at 92 loses 1, or 3 while the runner sprints.
    if ((own - m_GoalPosition).Length() <= m_GoalGraceDistance)
        return speed;
    if (own.z < m_GoalPosition.z)
        return speed + m_FastPursuitSpeedOffset;
    return speed + (m_PlayerController->IsSprinting() ? m_PlayerSprintingSpeedOffset
                                                      : m_SlowPursuitSpeedOffset);
}

Vector3 PursuitController::GetGoalLane() const {
    const Vector3 own = GetObject()->GetPosition();
    return {m_GoalLane, own.y, own.z};
}

Vector3 PursuitController::GetPlayerZ() const {
    return {GetObject()->GetPosition().x, 0, m_PlayerController->GetObject()->GetPosition().z};
}

Vector3 PursuitController::GetPlayerXZ() const {
    const Ref<SceneObject> holder = m_PlayerController->GetPlayerTransform();
    return {holder ? holder->GetPosition().x : 0, 0,
            m_PlayerController->GetObject()->GetPosition().z};
}

// An x beyond the tolerance counts as a full side lane: 0.3 gives 4, while -0.1 still gives the
// middle. Without a holder x is 0, so the middle is taken.
float PursuitController::GetPlayersLane() const {
    const Ref<SceneObject> holder = m_PlayerController->GetPlayerTransform();
    const float x = holder ? holder->GetPosition().x : 0;
    return x > m_LookDirChangeTolerance    ? RIGHT_LANE
           : x < -m_LookDirChangeTolerance ? LEFT_LANE
                                           : MID_LANE;
}

std::optional<RayHit> PursuitController::CastAhead(Vector3 from) const {
    return Physics3D::Sweep(Probe::Sphere(from, ProbeRadius), Forward(),
                            m_ObstacleAvoidanceDistance, ObstacleLayer());
}

// Gives the free distance in the lane at `x`, or the full 32 when both sweeps find nothing. The
// second sweep starts 6 further back and so covers 6 behind to 26 ahead; its hit distance counts
// from that rear start.
float PursuitController::CheckLaneForObstacle(float x) const {
    const float z = GetObject()->GetPosition().z;
    std::optional<RayHit> hit = CastAhead({x, ProbeHeight, z});
    if (!hit)
        hit = CastAhead({x, ProbeHeight, z + m_ObstacleAvoidanceOffset});
    return hit ? hit->distance : m_ObstacleAvoidanceDistance;
}

// The box lies one lane to the side of the pursuer's present x, not of its goal lane. A length of
// 10 makes it 20 deep and centred 2.5 ahead, so it reaches from 7.5 behind to 12.5 ahead and also
// finds obstacles the pursuer is just passing.
bool PursuitController::CheckSideForObstacles(float direction) const {
    const Vector3 own = GetObject()->GetPosition();
    const Vector3 center{own.x + direction * m_DistanceBetweenLanes, ProbeHeight,
                         own.z + m_SideAvoidanceLength * 0.25f};
    const Vector3 size{SideBoxHalfWidth * 2, SideBoxHalfWidth * 2, m_SideAvoidanceLength * 2};
    return !Physics3D::Overlap(Probe::Box(center, size), ObstacleLayer()).empty();
}

// Keeping the lane is always allowed; a move needs its side free. From lane 0, a goal of 4 asks
// for `a_canMoveRight` and -4 for `a_canMoveLeft`. The caller has to bring `m_PreviousLane` up to
// date first.
bool PursuitController::ValidateLaneChange(bool a_canMoveLeft, bool a_canMoveRight,
                                           float a_GoalLane) const {
    return (a_GoalLane > m_PreviousLane && a_canMoveRight) ||
           (a_GoalLane < m_PreviousLane && a_canMoveLeft) ||
           std::round(a_GoalLane) == std::round(m_PreviousLane);
}

void PursuitController::CheckForObstacles() {
    const float playersLane = GetPlayersLane();
    const float own = CheckLaneForObstacle(playersLane);
    const float left = CheckLaneForObstacle(LEFT_LANE);
    const float right = CheckLaneForObstacle(RIGHT_LANE);
    const float middle = CheckLaneForObstacle(MID_LANE);
    const bool leftBlocked = CheckSideForObstacles(-1);
    const bool rightBlocked = CheckSideForObstacles(1);

    const auto allBelow = [&](float distance) {
        return middle < distance && left < distance && right < distance;
    };
    // Tested before the particles, since obstacles nearer than 1 also pass this limit of 3. Both
    // exits leave the goal lane as it was, because every lane is blocked close ahead.
    if (m_ShouldJumpAndDuck && allBelow(m_ObstacleJumpDuckDistance) &&
        GetPursuitSpeed() > m_JumpDuckSpeedThreshold) {
        JumpDuckAvoidObstacle();
        return;
    }
    if (m_ShouldPlayCollisionParticles && allBelow(m_CollisionCheckDistance)) {
        if (!m_IsFXPlaying)
            StartRoutine(PlayCollisionFX(), "PlayCollisionFX");
        return;
    }

    m_PreviousLane = m_GoalLane;
    float candidate = playersLane;
    float best = own;
    // The runner's lane is the default, and another has to beat the best so far by more than 5,
    // which prevents swerving for small gains. With 10 free in the runner's lane, middle 14 loses,
    // right 20 wins, and left then needs more than 25. The order counts: with right at 30 and left
    // at 32, right is kept.
    for (const auto [lane, distance] :
         {std::pair{MID_LANE, middle}, std::pair{RIGHT_LANE, right}, std::pair{LEFT_LANE, left}}) {
        if (ValidateLaneChange(!leftBlocked, !rightBlocked, lane) &&
            distance > best + m_ObstacleAvoidanceTolerance) {
            candidate = lane;
            best = distance;
        }
    }
    m_GoalLane = candidate;
    PlayLaneChangeAnim();
}

// A change that falls within the cooldown still moves the pursuer but gets no animation later,
// since the next lane choice overwrites `m_PreviousLane`.
void PursuitController::PlayLaneChangeAnim() {
    if (Math::Approximately(m_GoalLane, m_PreviousLane) || !m_CanPlayChangeLanesAnim)
        return;
    m_CanPlayChangeLanesAnim = false;
    StartRoutine(ResetLaneChangeAnimTimer(), "ResetLaneChangeAnimTimer");
    if (m_Animator)
        m_Animator->SetTrigger(m_GoalLane > m_PreviousLane ? "MoveRight" : "MoveLeft");
}

Routine PursuitController::ResetLaneChangeAnimTimer() {
    co_await Seconds(m_Anim_LaneChangeDuration);
    m_CanPlayChangeLanesAnim = true;
}

void PursuitController::JumpDuckAvoidObstacle() {
    const Vector3 own = GetObject()->GetPosition();
    const std::optional<RayHit> hit = CastAhead({own.x, ProbeHeight, own.z});
    if (!hit)
        return;
    // The `Obstacle` is looked up on the parent of the object that holds the collider. A hit
    // without one is jumped over.
    const Ref<SceneObject> parent = hit->collider->GetObject()->GetParent();
    const Ref<Obstacle> obstacle = parent ? parent->GetComponent<Obstacle>() : nullptr;
    if (!obstacle) {
        if (!m_CanJump)
            return;
        if (m_Animator)
            m_Animator->SetTrigger("Jump");
    } else if (obstacle->slideToEvade && m_CanSlide) {
        if (m_Animator)
            m_Animator->SetTrigger("Slide");
    } else if (m_CanJump && m_Animator) {
        m_Animator->SetTrigger("Jump");
    }
    // Both flags go down together, so a slide also holds off a jump until the timer ends.
    m_CanJump = m_CanSlide = false;
    StartRoutine(ResetJumpDuckAnimTimer(), "ResetJumpDuckAnimTimer");
}

Routine PursuitController::ResetJumpDuckAnimTimer() {
    co_await Seconds(m_AnimJumpSlideDuration);
    m_CanJump = m_CanSlide = true;
}

// A quarter of the sideways gap is held against the tolerance of 0.2, so the look turns once the
// runner is more than 0.8 to one side; a whole lane of 4 gives 1.
void PursuitController::LookLeftRight() {
    const Ref<SceneObject> holder = m_PlayerController->GetPlayerTransform();
    const float offset =
        ((holder ? holder->GetPosition().x : 0) - GetObject()->GetPosition().x) * 0.25f;
    const std::string look = offset > m_LookDirChangeTolerance    ? "LookRight"
                             : offset < -m_LookDirChangeTolerance ? "LookLeft"
                                                                  : "LookMiddle";
    if (look == m_LookDir)
        return;
    m_LookDir = look;
    // Clears the old flag first, so that two looks are not on together.
    ResetLook();
    if (m_Animator)
        m_Animator->SetBool(look, true);
}

void PursuitController::ResetLook() {
    if (!m_Animator)
        return;
    for (const std::string& flag : LookFlags)
        m_Animator->SetBool(flag, false);
}

// The flag keeps `CheckForObstacles` from starting another routine on each blocked frame. If the
// lanes are still blocked after the cooldown, the effect starts anew.
Routine PursuitController::PlayCollisionFX() {
    m_IsFXPlaying = true;
    if (m_CollisionParticles)
        m_CollisionParticles->Play();
    co_await Seconds(m_CollisionFXCooldown);
    if (m_CollisionParticles)
        m_CollisionParticles->Stop();
    m_IsFXPlaying = false;
}

}
