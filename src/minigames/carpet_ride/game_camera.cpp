/*
 * Moves the ride's camera through state components held in a single slot. FollowTarget and
 * MoveToPosition fill in a state's fields before its Startup runs, and from then on the state
 * drives the object itself: following and flying in physics steps, drifting in frames. Shakes are
 * separate components outside the slot, so they can run beside a state.
 */
#include "minigames/carpet_ride/game_camera.h"

#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/camera_movement_path.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::GameCamera, Engine::Behaviour, Fields(followOffset))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::GameCameraState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::GameCameraFollowTargetState,
             Tellmoor::MagicCarpetRide::GameCameraState, Fields(followSpeed), Watched(target))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::GameCameraMoveToPositionState,
             Tellmoor::MagicCarpetRide::GameCameraState, Watched(target, duration))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::GameCameraFollowMotionPathsState,
             Tellmoor::MagicCarpetRide::GameCameraState)

namespace Tellmoor::MagicCarpetRide {

namespace {

/// What the camera may see beyond the room's bounds, in units of the box's size.
constexpr Vector3 BoundsMargin{4, 4, 0};

}

// The pose is taken here, before a state has moved the camera, because ResetToStart returns to it.
void GameCamera::OnCreate() {
    m_OriginPosition = GetObject()->GetPosition();
    m_OriginRotation = GetObject()->GetRotation();
}

void GameCamera::ResetToStart() {
    // The state goes first; one left in place would pull the camera away again on its next update.
    RemoveState();
    GetObject()->SetPosition(m_OriginPosition);
    GetObject()->SetRotation(m_OriginRotation);
}

void GameCamera::AddShake(float shakeAmount, float duration) {
    // A new shake replaces those still running, so shakes don't add up.
    for (const Ref<Dudu::CameraShakeEffect>& running :
         GetComponents<Dudu::CameraShakeEffect>(Search::SkipDoomed))
        DestroyNow(running);
    const auto shake = AddComponent<Dudu::CameraShakeEffect>();
    shake->offsetMinX = 0.1f * shakeAmount;
    shake->offsetMinY = 0.05f * shakeAmount;
    shake->offsetMaxY = 0.1f * shakeAmount;
    // The length varies by a fifth either way: 0.5 seconds becomes 0.4 to 0.6.
    shake->duration = duration * Dudu::RandomUtil::GetRange(0.8f, 1.2f);
}

Ref<GameCameraFollowTargetState> GameCamera::FollowTarget(Ref<SceneObject> target,
                                                          Bounds positionBounds) {
    return SetState<GameCameraFollowTargetState>([&](GameCameraFollowTargetState& state) {
        state.target = target;
        state.followOffset = followOffset;
        // FromSize takes a full size but is given half-sizes plus the margin, so the range is
        // narrower than the room. With an x extent of 10 the size is 14, and the camera moves 7 to
        // either side of the centre.
        state.positionBounds =
            Bounds::FromSize(positionBounds.center, positionBounds.extents + BoundsMargin);
    });
}

Ref<GameCameraMoveToPositionState> GameCamera::MoveToPosition(Vector3 target, float duration,
                                                              float startDelay, float endDelay,
                                                              Action<> onComplete) {
    return SetState<GameCameraMoveToPositionState>([&](GameCameraMoveToPositionState& state) {
        state.target = target;
        state.duration = duration;
        state.startDelay = startDelay;
        state.endDelay = endDelay;
        state.onComplete = std::move(onComplete);
    });
}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

void GameCameraFollowTargetState::Startup() {
    Invalidate();
}

// Without a target the camera stays put, apart from being brought inside the bounds.
void GameCameraFollowTargetState::Invalidate() {
    if (target)
        GetObject()->SetPosition(target->GetPosition() + followOffset);
    ClampPositionToBounds();
}

void GameCameraFollowTargetState::ClampPositionToBounds() {
    const Vector3 position = GetObject()->GetPosition();
    const Vector3 low = positionBounds.Min();
    const Vector3 high = positionBounds.Max();
    // Depth is left alone, so the z of followOffset survives the clamp.
    GetObject()->SetPosition({Math::Clamp(position.x, low.x, high.x),
                              Math::Clamp(position.y, low.y, high.y), position.z});
}

void GameCameraFollowTargetState::OnPhysicsStep() {
    if (!target)
        return;
    // `velocity` carries the smoothing from one step to the next. Infinity means no speed limit,
    // and the clamp comes after so that smoothing can't leave the camera outside the bounds.
    GetObject()->SetPosition(
        Vector3::SmoothDamp(GetObject()->GetPosition(), target->GetPosition() + followOffset,
                            velocity, followSpeed, Math::Infinity, Time::GetStepLength()));
    ClampPositionToBounds();
}

void GameCameraMoveToPositionState::Startup() {
    m_PositionMotion = Dudu::MakeMotion<Dudu::PositionMotion>(
        {duration, Dudu::Quadratic::easeOut, startDelay, endDelay}, target, GetObject());
}

void GameCameraMoveToPositionState::OnPhysicsStep() {
    // Once the motion is complete this returns early, which keeps onComplete to a single call.
    if (!m_PositionMotion || m_PositionMotion->IsComplete())
        return;
    m_PositionMotion->Update(Time::GetStepLength());
    if (m_PositionMotion->IsComplete())
        onComplete();
}

void GameCameraFollowMotionPathsState::OnCreate() {
    // The base call finds gameCamera, which Startup and OnFrame read for the offset.
    GameCameraState::OnCreate();
    drift.FindPaths();
}

void GameCameraFollowMotionPathsState::Startup() {
    if (!drift.Start(GetObject(), gameCamera->followOffset))
        Log::Warning("[GameCamera] The room has no camera path to drift along");
}

void GameCameraFollowMotionPathsState::OnFrame() {
    drift.Update(GetObject(), gameCamera->followOffset, Time::Delta());
}

}
