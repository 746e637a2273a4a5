/*
 * Moves a camera in one of three ways: easing after its target at a fixed offset, flying to a boss
 * and back to the player, or flying to a new target and staying there. Both flights begin in
 * BeginMove, which stores the state that BlendTowards reads frame by frame, while a routine waits
 * out the duration and then switches the phase. Arrival is thus decided by time, and only the end
 * of a boss entrance by distance.
 */
#include "hub/scenery/offset_follower.h"

#include "engine/render/camera.h"
#include "network/objects/networked_player.h"

LUM_DESCRIBE(Hub::scrFollower_TransformOffset, Engine::Behaviour,
             Fields(target, offset, smooth, m_UseLateUpdate, m_FollowTarget, m_OriginalFieldOfView,
                    m_ZoomedFieldOfView, m_TimeToReachBoss, OnCameraReachedTarget),
             Methods(CameraInPlayer))

namespace Hub {

namespace {

/// Each step covers a share of what is left, and that share grows to all of it in this many times
/// the move's duration.
constexpr float BlendStretch = 10;
/// Along z.
constexpr float BackAtPlayerDistance = 0.5f;

}

void scrFollower_TransformOffset::OnStart() {
    // A camera at (0, 3, -6) with its target at (0, 1, 0) gets the offset (0, 2, -6).
    if (target && offset == Vector3::Zero)
        offset = GetObject()->GetPosition() - target->GetPosition();
}

// Called from both the frame and the late frame, of which one is the camera's own phase. A boss
// entrance advances in both; the other two ways of moving wait for their own. While m_FollowTarget
// is set the ordinary following stays off, even after arrival.
void scrFollower_TransformOffset::Step(bool isOwnPhase) {
    if (!target)
        return;
    if (m_BossEntrance)
        StepBossEntrance();
    if (!isOwnPhase)
        return;
    if (m_FollowTarget) {
        if (!m_CameraReachedTarget)
            BlendTowards(GetRotationTowardsTarget(), m_ZoomedFieldOfView);
    } else if (!m_BossEntrance) {
        GetObject()->SetPosition(Vector3::Lerp(GetObject()->GetPosition(), GetWouldBePosition(),
                                               Time::Delta() * smooth));
    }
}

// On the way back only z counts: with the player at z 10 and an offset of -6 its place is 4, so
// the entrance ends once the camera is within 3.5 to 4.5.
void scrFollower_TransformOffset::StepBossEntrance() {
    if (!m_CameraBackToPlayer)
        return BlendTowards(GetRotationTowardsTarget(), m_ZoomedFieldOfView);
    BlendTowards(m_OriginalRotation, m_OriginalFieldOfView);
    // Measured against its own place by the player: it never comes nearer than its offset.
    if (std::abs(GetObject()->GetPosition().z - GetWouldBePosition().z) <= BackAtPlayerDistance)
        CameraInPlayer();
}

void scrFollower_TransformOffset::InitiliaseBossEntrance(Ref<SceneObject> boss,
                                                         float timeToReachBoss,
                                                         float zoomedFieldOfView,
                                                         bool bossFacesCamera) {
    BeginMove(boss, timeToReachBoss, zoomedFieldOfView);
    m_BossEntrance = true;
    // Comes after BeginMove, because the routine waits for the duration stored there.
    StartRoutine(ReturnToPlayer());
    if (bossFacesCamera)
        boss->LookAt(GetObject()->GetPosition());
}

void scrFollower_TransformOffset::InitiliaseFollowTarget(Ref<SceneObject> newTarget,
                                                         float timeToReach,
                                                         float zoomedFieldOfView) {
    BeginMove(newTarget, timeToReach, zoomedFieldOfView);
    m_FollowTarget = true;
    m_CameraReachedTarget = false;
    StartRoutine(Arrive());
}

// Snaps the rotation and field of view to their final values, as the blend may stop short of them.
// The position is left to the ordinary following, which takes over once the flag is cleared.
void scrFollower_TransformOffset::CameraInPlayer() {
    GetObject()->SetRotation(m_OriginalRotation);
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->SetFieldOfView(m_OriginalFieldOfView);
    m_BossEntrance = false;
}

void scrFollower_TransformOffset::BeginMove(Ref<SceneObject> newTarget, float seconds,
                                            float zoomedFieldOfView) {
    m_OriginalRotation = GetObject()->GetRotation();
    m_InitialTarget = std::exchange(target, newTarget);
    m_ZoomedFieldOfView = zoomedFieldOfView;
    m_TimeToReachBoss = seconds;
    m_CameraBackToPlayer = false;
    m_StartTime = Time::Now();
}

// The share t applies to what is left in each step, so the moves add up. For a duration of 5
// seconds t is only 0.1 at the end, but at 60 steps a second the shares sum to about 15, and
// almost nothing of the way remains. A duration of zero jumps there at once instead of dividing by
// it.
void scrFollower_TransformOffset::BlendTowards(Quaternion rotation, float fieldOfView) {
    const float elapsed = float(Time::Now() - m_StartTime);
    const float t =
        m_TimeToReachBoss > 0 ? Math::Clamp01(elapsed / (m_TimeToReachBoss * BlendStretch)) : 1;
    SceneObject& self = *GetObject();
    self.SetPose(Vector3::Lerp(self.GetPosition(), GetWouldBePosition(), t),
                 Quaternion::Lerp(self.GetRotation(), rotation, t));
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->SetFieldOfView(Math::Lerp(camera->GetFieldOfView(), fieldOfView, t));
}

Quaternion scrFollower_TransformOffset::GetRotationTowardsTarget() const {
    return Quaternion::LookRotation(target->GetPosition() - GetObject()->GetPosition());
}

Routine scrFollower_TransformOffset::ReturnToPlayer() {
    co_await Seconds(m_TimeToReachBoss);
    const Ref<GenericPlayer> player = GenericPlayer::Instance();
    target = player ? player->GetObject() : m_InitialTarget;
    m_CameraBackToPlayer = true;
    // Restarts the blend from t = 0, so that the way back begins as gently as the way out.
    m_StartTime = Time::Now();
}

Routine scrFollower_TransformOffset::Arrive() {
    co_await Seconds(m_TimeToReachBoss);
    // Set before the event, so that listeners already find the flight finished.
    m_CameraReachedTarget = true;
    OnCameraReachedTarget();
}

}
