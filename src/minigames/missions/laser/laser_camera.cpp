/*
 * Moves the laser camera through exchangeable states that sit on the camera's own object: one
 * creeps after the droid, one glides into a close-up, and one flies to a pose and reports its
 * arrival. GameCamera fills in a state's fields through SetState, and the state then moves the
 * object itself in its late step. Two framings are kept apart: the start pose, read once in
 * OnCreate, and the origin pose, which can be replaced during the game and which the follow state
 * reads afresh each frame.
 */
#include "minigames/missions/laser/laser_camera.h"

#include "engine/render/camera.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/missions/laser/laser_data.h"

LUM_DESCRIBE(Dudu::MissionLaser::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::MissionLaser::GameCameraFollowTargetState, Dudu::MissionLaser::GameCameraState,
             Fields(target, scrollSpeed, scrollSpeedFactor), Watched(targetZ))
LUM_DESCRIBE(Dudu::MissionLaser::GameCameraLookAtTargetState, Dudu::MissionLaser::GameCameraState,
             Fields(targetPosition, lookAt, targetFov, positionSpeed, rotationSpeed, fovSpeed))
LUM_DESCRIBE(Dudu::MissionLaser::GameCameraMoveToState, Dudu::MissionLaser::GameCameraState,
             Fields(targetPosition, targetRotation, targetFov, positionSpeed, rotationSpeed,
                    fovSpeed),
             Watched(isComplete))
LUM_DESCRIBE(Dudu::MissionLaser::GameCamera, Engine::Behaviour,
             Fields(currentCamera, screenScaleZRatio, zOffset),
             Watched(originFov, originPosition, originRotation, followOffsetDistance))

namespace Dudu::MissionLaser {

namespace {

// Approach covers only a share of the remaining gap, so a flight comes ever closer without quite
// landing; inside these limits it counts as arrived.
constexpr float ArrivalDistance = 0.1f;
constexpr float ArrivalDegrees = 1;
constexpr float ArrivalFov = 0.1f;

// The move is quick at first and slows near the goal, because the share applies to what is left.
// With speed 2 and a frame of 0.1 s the share is 0.2: from 10 towards 20 gives 12, then 13.6. The
// clamp keeps a long frame from overshooting; a share of 1 lands on the goal.
float Approach(float from, float to, float speed) {
    return from + (to - from) * std::clamp(speed * Time::Delta(), 0.0f, 1.0f);
}

Vector3 Approach(Vector3 from, Vector3 to, float speed) {
    return from + (to - from) * std::clamp(speed * Time::Delta(), 0.0f, 1.0f);
}

// A straight blend of two unit quaternions comes out shorter than unit length, so it is normalized
// before it serves as a rotation.
Quaternion Blend(Quaternion from, Quaternion to, float speed) {
    return Quaternion::Lerp(from, to, std::clamp(speed * Time::Delta(), 0.0f, 1.0f)).Normalized();
}

}

void GameCameraFollowTargetState::OnCreate() {
    m_GameCamera = GetComponent<GameCamera>();
}

// Takes up the following depth at once, so that the creep doesn't begin from a targetZ of 0. With
// zOffset at -18, a droid at z 4 gives -14.
void GameCameraFollowTargetState::OnStart() {
    if (!target)
        return;
    targetZ = target->GetPosition().z + m_GameCamera->zOffset;
    Vector3 position = GetObject()->GetPosition();
    position.z = targetZ;
    GetObject()->SetPosition(position);
}

void GameCameraFollowTargetState::OnLateFrame() {
    if (!target)
        return;
    const float droidZ = target->GetPosition().z + m_GameCamera->zOffset;
    // A droid stepping back doesn't pull the camera back, while one getting ahead drags it along:
    // with targetZ at -14, a droid reaching z 6 lifts it to -12.
    if (targetZ < droidZ)
        targetZ = droidZ;
    // With the default values this is 0.15 * 2 * 0.5 = 0.15 units a second, even while the droid
    // stands still.
    targetZ += scrollSpeed * scrollSpeedFactor * Time::Delta() * GameConstants::timeFactor;
    const Vector3 offset = m_GameCamera->FollowOffsetDelta();
    const Vector3 origin = m_GameCamera->originPosition;
    // The offset goes into the written position but not into targetZ; otherwise it would add up
    // from frame to frame.
    GetObject()->SetPosition({origin.x + offset.x, origin.y + offset.y, targetZ + offset.z});
}

void GameCameraLookAtTargetState::OnCreate() {
    m_Camera = GetComponent<Camera>();
}

// Has no end of its own: it keeps easing until the state is replaced or removed. The node's
// position is read each frame, so a moving node is tracked.
void GameCameraLookAtTargetState::OnLateFrame() {
    const Ref<SceneObject> self = GetObject();
    const Quaternion from = self->GetRotation();
    // Without a node, or with one exactly at the camera's position, there is no direction to look
    // in, and the present rotation stays the goal.
    Quaternion facing = from;
    if (lookAt) {
        const Vector3 toward = lookAt->GetPosition() - self->GetPosition();
        if (toward.SquaredLength() > 0)
            facing = Quaternion::LookRotation(toward, Vector3::Up);
    }
    self->SetPosition(Approach(self->GetPosition(), targetPosition, positionSpeed));
    self->SetRotation(Blend(from, facing, rotationSpeed));
    m_Camera->SetFieldOfView(Approach(m_Camera->GetFieldOfView(), targetFov, fovSpeed));
}

void GameCameraMoveToState::OnCreate() {
    m_Camera = GetComponent<Camera>();
}

void GameCameraMoveToState::OnLateFrame() {
    if (isComplete)
        return;
    const Ref<SceneObject> self = GetObject();
    self->SetPosition(Approach(self->GetPosition(), targetPosition, positionSpeed));
    self->SetRotation(Blend(self->GetRotation(), targetRotation, rotationSpeed));
    m_Camera->SetFieldOfView(Approach(m_Camera->GetFieldOfView(), targetFov, fovSpeed));
    const bool isThere = Vector3::Distance(self->GetPosition(), targetPosition) < ArrivalDistance;
    const bool isFacing =
        Vector3::Angle(self->GetForward(), targetRotation * Vector3::Forward) < ArrivalDegrees;
    const bool isFramed = std::abs(targetFov - m_Camera->GetFieldOfView()) < ArrivalFov;
    if (!isThere || !isFacing || !isFramed)
        return;
    // Set before the callback, so the state already counts as finished while onComplete runs, and
    // later frames return at the top instead of reporting again. Writing the exact pose and field
    // of view removes the remainder that the arrival limits let through.
    isComplete = true;
    self->SetPose(targetPosition, targetRotation);
    m_Camera->SetFieldOfView(targetFov);
    onComplete();
}

void GameCamera::OnCreate() {
    if (!currentCamera)
        currentCamera = GetComponent<Camera>();
    // The start values stay as read here for ResetToStart; the origin values begin equal to them
    // but follow each call of UpdateOriginPosition.
    m_StartFov = currentCamera->GetFieldOfView();
    m_StartPosition = GetObject()->GetPosition();
    m_StartRotation = GetObject()->GetRotation();
    originFov = m_StartFov;
    originPosition = m_StartPosition;
    originRotation = m_StartRotation;
}

void GameCamera::OnStart() {
    // The event tells only of later changes, so the first value is worked out here.
    UpdateScreenAspect();
    if (WindowResizeManager::IsAvailable()) {
        WindowResizeManager::Instance()->onDimensionsChanged.Add(this,
                                                                 &GameCamera::UpdateScreenAspect);
        m_ListensToWindow = true;
    }
}

void GameCamera::OnDestroy() {
    // The manager may be gone before this camera is, so it is asked for again before
    // unsubscribing.
    if (m_ListensToWindow && WindowResizeManager::IsAvailable())
        WindowResizeManager::Instance()->onDimensionsChanged.Remove(
            this, &GameCamera::UpdateScreenAspect);
    m_State.Remove();
}

// An aspect value of 1 gives no shift at all.
void GameCamera::UpdateScreenAspect() {
    followOffsetDistance = (1 - GameUtil::GetScreenAspectRatio()) * screenScaleZRatio;
}

// Uses the origin rotation, not the current one, so the direction doesn't depend on how the object
// is turned at the moment. A positive distance leads backwards, against the view.
Vector3 GameCamera::FollowOffsetDelta() const {
    return -(originRotation * Vector3::Forward) * followOffsetDistance;
}

void GameCamera::SetPosition(Vector3 position, Quaternion rotation, float fov) {
    GetObject()->SetPose(position, rotation);
    currentCamera->SetFieldOfView(fov);
}

// Makes the present framing the one to return to. A running follow state takes over the new x and
// y in its next late step, while its depth stays with targetZ.
void GameCamera::UpdateOriginPosition() {
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
    originFov = currentCamera->GetFieldOfView();
}

void GameCamera::ResetToOriginPosition() {
    SetPosition(originPosition, originRotation, originFov);
}

void GameCamera::ResetToStart() {
    SetPosition(m_StartPosition, m_StartRotation, m_StartFov);
    // Must come after SetPosition, since it reads the origin back from the object and the camera.
    UpdateOriginPosition();
}

void GameCamera::FollowTarget(Ref<SceneObject> target) {
    SetState<GameCameraFollowTargetState>([&](auto& state) { state.target = target; });
}

void GameCamera::LookAtTarget(Vector3 position, Ref<SceneObject> lookAt, float fov,
                              float positionSpeed, float rotationSpeed, float fovSpeed) {
    SetState<GameCameraLookAtTargetState>([&](auto& state) {
        state.targetPosition = position;
        state.lookAt = lookAt;
        state.targetFov = fov;
        state.positionSpeed = positionSpeed;
        state.rotationSpeed = rotationSpeed;
        state.fovSpeed = fovSpeed;
    });
}

void GameCamera::MoveTo(Vector3 position, Quaternion rotation, float fov, float positionSpeed,
                        float rotationSpeed, float fovSpeed, Action<> onComplete) {
    SetState<GameCameraMoveToState>([&](auto& state) {
        state.targetPosition = position;
        state.targetRotation = rotation;
        state.targetFov = fov;
        state.positionSpeed = positionSpeed;
        state.rotationSpeed = rotationSpeed;
        state.fovSpeed = fovSpeed;
        state.onComplete = std::move(onComplete);
    });
}

// The state is disabled, not removed, so its targets and the depth it has reached are still there
// for Resume. Without a state, both calls do nothing.
void GameCamera::Pause() {
    if (const Ref<GameCameraState> state = m_State.Get())
        state->SetEnabled(false);
}

void GameCamera::Resume() {
    if (const Ref<GameCameraState> state = m_State.Get())
        state->SetEnabled(true);
}

}
