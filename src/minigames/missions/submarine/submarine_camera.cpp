/*
 * Drives the camera through a state in GameCamera's slot, which either trails a target or glides
 * to a point. The setters fill a state's fields in a callback, because Startup reads them. Both
 * states move the camera in late frames, but only the glide ends itself.
 */
#include "minigames/missions/submarine/submarine_camera.h"

#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::Minedive::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Minedive::GameCameraFollowTargetState, Dudu::Minedive::GameCameraState,
             Fields(target), Watched(positionOffset))
LUM_DESCRIBE(Dudu::Minedive::GameCameraMoveToPositionState, Dudu::Minedive::GameCameraState,
             Fields(target, duration))
LUM_DESCRIBE(Dudu::Minedive::GameCamera, Engine::Behaviour, Watched(originPosition))

namespace Dudu::Minedive {

void GameCameraFollowTargetState::Startup() {
    // A camera at (5, 3, 0) and a target at (2, 1, 0) give the offset (3, 2, 0).
    positionOffset = GetObject()->GetPosition() - target->GetPosition();
}

void GameCameraFollowTargetState::OnLateFrame() {
    if (target)
        GetObject()->SetPosition(target->GetPosition() + positionOffset);
}

void GameCameraMoveToPositionState::Startup() {
    m_Motion = MakeMotion<PositionMotion>({duration}, target, GetObject(), false);
}

void GameCameraMoveToPositionState::OnLateFrame() {
    m_Motion->Update(Time::Delta());
    if (m_Motion->IsComplete()) {
        if (const Ref<GameCamera> camera = GetComponent<GameCamera>())
            camera->RemoveState();
    }
}

void GameCamera::MovePositionToOrigin(float duration) {
    // The glide gets a copy, so a later UpdateOriginPosition does not bend it.
    const Vector3 origin = originPosition;
    SetState<GameCameraMoveToPositionState>([origin, duration](auto& state) {
        state.target = origin;
        state.duration = duration;
    });
}

void GameCamera::SetFollowTarget(Ref<SceneObject> target) {
    SetState<GameCameraFollowTargetState>([target](auto& state) { state.target = target; });
}

}
