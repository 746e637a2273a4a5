/*
 * Moves the camera by way of interchangeable states: following a path, easing to a point, or
 * riding along with an object. GameCamera's methods pick a state and fill in its fields, which
 * must happen before Startup because two of the states read their path or target there. The state
 * then moves the object it shares with GameCamera frame by frame. The path and point states stop
 * by themselves and call onComplete; the riding state goes on until it is replaced or removed.
 */
#include "minigames/vornash/character_builder/game_camera.h"

#include "minigames/framework/paths/camera_movement_path.h"

LUM_DESCRIBE(Vornash::How2Make::GameCameraState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Vornash::How2Make::GameCameraFollowMovementPathState,
             Vornash::How2Make::GameCameraState, Watched(isCompleted))
LUM_DESCRIBE(Vornash::How2Make::GameCameraMoveToState, Vornash::How2Make::GameCameraState,
             Watched(target, isCompleted))
LUM_DESCRIBE(Vornash::How2Make::GameCameraFollowTargetState, Vornash::How2Make::GameCameraState)
LUM_DESCRIBE(Vornash::How2Make::GameCamera, Engine::Behaviour, Fields(followOffset))

namespace Vornash::How2Make {

namespace {

constexpr float PathArrival = 0.1f;
constexpr float PointArrival = 0.05f;

}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

void GameCameraFollowMovementPathState::Startup() {
    movementPath->ResetToStart();
    m_EndPosition = movementPath->EndPosition();
    // The camera's starting depth relative to the path is kept as an offset: a camera at -18.5 and
    // a path starting at 0 give -18.5.
    offsetZ = GetObject()->GetPosition().z - movementPath->StartPosition().z;
}

void GameCameraFollowMovementPathState::OnFrame() {
    if (isCompleted)
        return;
    const float delta = Time::Delta();
    movementPath->distance += movementPath->moveSpeed * delta;
    movementPath->Invalidate();
    const Vector3 follow = movementPath->followTarget->GetPosition();
    Vector3 wanted{follow.x, follow.y, follow.z + offsetZ};
    // The second test keeps the divisor above zero; a path no longer than startZDistance keeps the
    // plain offset depth. With a start of 20 and a total of 60, a distance of 30 gives (30 - 20) /
    // (60 - 20) = 0.25, a quarter of the way to targetZ.
    if (movementPath->distance > startZDistance && movementPath->totalDistance > startZDistance) {
        const float fraction = (movementPath->distance - startZDistance) /
                               (movementPath->totalDistance - startZDistance);
        wanted.z = Math::Lerp(follow.z + offsetZ, movementPath->targetZ, Math::Clamp01(fraction));
        // The end point has to take the same depth, or the arrival test below would measure
        // against a depth the camera isn't heading for.
        m_EndPosition.z = movementPath->targetZ;
    }
    const Ref<SceneObject> camera = GetObject();
    // m_Velocity carries the damping from frame to frame. followSpeed is a time, so a larger value
    // makes the camera lag more.
    camera->SetPosition(Vector3::SmoothDamp(camera->GetPosition(), wanted, m_Velocity, followSpeed,
                                            Math::Infinity, delta));
    // Both are needed: the path can end while the smoothed camera still trails behind, and a path
    // may pass near its end point early.
    if (Vector3::Distance(camera->GetPosition(), m_EndPosition) < PathArrival &&
        movementPath->IsComplete()) {
        camera->SetPosition(m_EndPosition);
        // Set before the callback, which may itself give the camera another state.
        isCompleted = true;
        onComplete();
    }
}

void GameCameraMoveToState::OnFrame() {
    if (isCompleted)
        return;
    const Ref<SceneObject> camera = GetObject();
    const Vector3 now = camera->GetPosition();
    // Each step covers a share of what is left, so the move slows as it nears. At speed 10 and a
    // frame of 0.02 seconds, 10 units left become 8. The cap at 1 stops a long frame from
    // overshooting, and the snap below ends the approach.
    camera->SetPosition(Vector3::Lerp(now, target, std::min(1.0f, speed * Time::Delta())));
    if (Vector3::Distance(camera->GetPosition(), target) < PointArrival) {
        camera->SetPosition(target);
        isCompleted = true;
        onComplete();
    }
}

void GameCameraFollowTargetState::Startup() {
    // The target must exist here; losing it later is tolerated in OnLateFrame.
    offsetZ = GetObject()->GetPosition().z - target->GetPosition().z;
}

void GameCameraFollowTargetState::OnLateFrame() {
    if (!target)
        return;
    const Vector3 position = target->GetPosition();
    GetObject()->SetRotation(target->GetRotation());
    // The offset lies along the world's z axis and doesn't turn with the target's rotation.
    GetObject()->SetPosition({position.x, position.y, position.z + offsetZ});
}

void GameCamera::ResetPositionToOrigin() {
    SetPosition(followOffset, Quaternion::Identity);
}

void GameCamera::ResetToStart() {
    ResetPositionToOrigin();
    // A state left in place could move the camera away from home again.
    RemoveState();
}

void GameCamera::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
}

void GameCamera::FollowPath(Ref<Dudu::Paths::CameraMovementPath> movementPath,
                            Action<> onComplete) {
    // The setup captures this call's parameters by reference, so it has to run before SetState
    // returns.
    SetState<GameCameraFollowMovementPathState>([&](GameCameraFollowMovementPathState& state) {
        state.movementPath = movementPath;
        state.onComplete = std::move(onComplete);
    });
}

void GameCamera::MoveTo(Vector3 target, float speed, Action<> onComplete) {
    SetState<GameCameraMoveToState>([&](GameCameraMoveToState& state) {
        state.target = target;
        state.speed = speed;
        state.onComplete = std::move(onComplete);
    });
}

void GameCamera::FollowTarget(Ref<SceneObject> target) {
    SetState<GameCameraFollowTargetState>(
        [&](GameCameraFollowTargetState& state) { state.target = target; });
}

}
