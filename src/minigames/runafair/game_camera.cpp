/*
 * Moves a camera rig a share of the way toward its target late in each frame. `GameCamera` keeps
 * the offset, the bounds and the pose recorded at creation, while the state in its slot does the
 * moving and reads those settings afresh at every step. A change of offset therefore shows as a
 * glide, with no new state needed.
 */
#include "minigames/runafair/game_camera.h"

LUM_DESCRIBE(RunAFair::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::GameCameraFollowTargetState, RunAFair::GameCameraState, Fields(followSpeed),
             Watched(target), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::GameCamera, Engine::Behaviour,
             Fields(followOffset, offsetMin, offsetMax, touchFollowShift),
             Methods(ResetToStart, RemoveState))

namespace RunAFair {

void GameCamera::OnCreate() {
    originFollowOffset = followOffset;
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
}

void GameCamera::FollowTarget(Ref<SceneObject> target) {
    // Target and camera are filled in by the before-startup hook because `Startup` already takes a
    // step that needs both.
    SetState<GameCameraFollowTargetState>([&](GameCameraFollowTargetState& state) {
        state.target = target;
        state.gameCamera = this;
    });
}

void GameCamera::ResetToStart() {
    // The state is left alone: a follow state that is still running and not paused glides away
    // from here again.
    GetObject()->SetPosition(originPosition);
    GetObject()->SetRotation(originRotation);
}

void GameCamera::FrameFor(bool touch) {
    // Computed from the recorded offset, not the current one, so repeated calls don't add up: with
    // z at -9.8 and a shift of -2, each touch call gives -11.8.
    followOffset = touch ? originFollowOffset + touchFollowShift : originFollowOffset;
}

void GameCameraFollowTargetState::Startup() {
    if (!gameCamera)
        gameCamera = GetObject()->GetComponent<GameCamera>();
    // Takes a first partial step without waiting for the late frame; it doesn't jump to the
    // target.
    Invalidate();
}

void GameCameraFollowTargetState::OnLateFrame() {
    if (!m_IsPaused)
        Invalidate();
}

void GameCameraFollowTargetState::Invalidate() {
    if (!target || !gameCamera)
        return;
    const GameCamera& camera = *gameCamera;
    const Vector3 followed = target->GetPosition();
    // The followed point is clamped, not the rig. With the default bounds and offset, a target at
    // z -120 counts as -100 and the rig heads for -109.8. Each minimum must not exceed its
    // maximum, as `std::clamp` requires.
    const float x = std::clamp(followed.x, camera.offsetMin.x, camera.offsetMax.x);
    const float z = std::clamp(followed.z, camera.offsetMin.z, camera.offsetMax.z);
    // The target's own height is left out, so the rig doesn't rise or sink with it.
    const Vector3 wanted = Vector3(x, 0, z) +
                           Vector3(camera.followOffset.x, 0, camera.followOffset.z) +
                           Vector3::Up * camera.followOffset.y;
    SceneObject& rig = *GetObject();
    // At speed 2 a frame of 0.02 s covers 4% of the way left. A frame of 0.6 s would give 1.2,
    // which is capped at 1 so that the rig lands on the point and doesn't overshoot.
    rig.SetPosition(
        Vector3::Lerp(rig.GetPosition(), wanted, Math::Clamp01(followSpeed * Time::Delta())));
}

}
