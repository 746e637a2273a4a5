/*
 * Moves the room's camera through states kept in a single slot: one trails an object, the other
 * flies to a point. FollowTarget and MoveToPosition put a state in the slot and fill in its fields
 * through a callback, and the state then moves the object it sits on from its own frame method.
 * The starting pose is remembered on creation, so ResetToStart can bring it back at any later
 * time.
 */
#include "minigames/brinkwell/fire_rescue/game_camera.h"

#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::GameCameraState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Brinkwell::FireRescue::GameCameraFollowTargetState,
             Brinkwell::FireRescue::GameCameraState, Fields(followSpeed),
             Watched(targetTransform, positionBounds, isBoundsLimitEnabled))
LUM_DESCRIBE(Brinkwell::FireRescue::GameCameraMoveToPositionState,
             Brinkwell::FireRescue::GameCameraState, Watched(targetPosition, startDelay, duration))
LUM_DESCRIBE(Brinkwell::FireRescue::GameCamera, Engine::Behaviour, Fields(followOffset),
             Watched(originPosition, originRotation))

namespace Brinkwell::FireRescue {

using namespace Dudu;

// Looks for the camera on the state's own object, so a state works only beside a GameCamera; the
// follow state stands still without one.
void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

void GameCameraFollowTargetState::OnLateFrame() {
    if (!targetTransform || !gameCamera)
        return;
    Vector3 goal = targetTransform->GetPosition();
    // The target's height is dropped, so the camera's height comes from followOffset alone: a
    // target at (2, 1.5, 3) inside the bounds, with the offset (0, 17, -9), gives the goal (2, 17,
    // -6).
    goal.y = 0;
    if (isBoundsLimitEnabled)
        goal = GameCamera::ClampPositionToBounds(positionBounds, goal);
    // Added after the clamp, so the bounds limit the followed point and not the camera, which may
    // stand outside them by the offset.
    goal += gameCamera->followOffset;
    const Vector3 current = GetObject()->GetPosition();
    // At a speed of 10, a frame of 0.02 seconds closes a fifth of the gap. The clamp keeps a frame
    // longer than 0.1 seconds from overshooting the goal.
    const float share = Math::Clamp01(followSpeed * Time::Delta());
    GetObject()->SetPosition(current + (goal - current) * share);
}

void GameCameraMoveToPositionState::Startup() {
    // The motion is built from the fields here, so they must be filled in before this runs.
    currentMotion = MakeMotion<PositionMotion>({duration, Quadratic::easeOut, startDelay},
                                               targetPosition, GetObject(), false);
    currentMotion->onComplete = onComplete;
}

void GameCameraMoveToPositionState::OnFrame() {
    // The null test covers frames that come before Startup has built the motion.
    if (currentMotion && !currentMotion->IsComplete())
        currentMotion->Update(Time::Delta());
}

void GameCamera::OnCreate() {
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
}

Ref<GameCameraFollowTargetState> GameCamera::FollowTarget(Ref<SceneObject> target,
                                                          Bounds positionBounds) {
    return m_State.Set<GameCameraFollowTargetState>(*this, [&](GameCameraFollowTargetState& state) {
        state.targetTransform = target;
        state.positionBounds = positionBounds;
    });
}

Ref<GameCameraMoveToPositionState> GameCamera::MoveToPosition(Vector3 position, float startDelay,
                                                              float duration, Action<> onComplete) {
    return m_State.Set<GameCameraMoveToPositionState>(*this,
                                                      [&](GameCameraMoveToPositionState& state) {
                                                          state.targetPosition = position;
                                                          state.startDelay = startDelay;
                                                          state.duration = duration;
                                                          state.onComplete = onComplete;
                                                      });
}

void GameCamera::ResetToStart() {
    GetObject()->SetPosition(originPosition);
    GetObject()->SetRotation(originRotation);
    // Undoes a SetActive(false) as well. The slot is left alone, so a follow state still in it
    // pulls the camera away again.
    GetObject()->SetActive(true);
}

Vector3 GameCamera::ClampPositionToBounds(const Bounds& bounds, Vector3 position) {
    // std::clamp needs the lower limit not to exceed the upper one, so the bounds must not have a
    // negative size along x or z.
    const Vector3 least = bounds.Min();
    const Vector3 most = bounds.Max();
    return {std::clamp(position.x, least.x, most.x), position.y,
            std::clamp(position.z, least.z, most.z)};
}

}
