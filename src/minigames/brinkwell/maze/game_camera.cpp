#include "minigames/brinkwell/maze/game_camera.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCamera, Engine::Behaviour, Fields(followOffset),
             Watched(originFollowOffset))
LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCameraFollowMotionPathsState,
             Brinkwell::MazeNavigation::GameCameraState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCameraFollowTargetState,
             Brinkwell::MazeNavigation::GameCameraState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCameraLookAtTargetState,
             Brinkwell::MazeNavigation::GameCameraFollowTargetState)
LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCameraZoomInState,
             Brinkwell::MazeNavigation::GameCameraState, Watched(isComplete))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CameraMoveFollowOffset, Engine::Behaviour)

namespace Brinkwell::MazeNavigation {

void GameCamera::OnCreate() {
    originFollowOffset = followOffset;
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
}

void GameCamera::ResetToStart() {
    RemoveState();
    GetObject()->SetPosition(originPosition);
    GetObject()->SetRotation(originRotation);
    followOffset = originFollowOffset;
    for (const Ref<CameraMoveFollowOffset>& move : GetComponents<CameraMoveFollowOffset>())
        Destroy(move);
}

void GameCamera::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
}

void GameCamera::FollowTarget(Ref<SceneObject> target) {
    SetState<GameCameraFollowTargetState>(
        [target](GameCameraFollowTargetState& state) { state.target = target; });
}

void GameCamera::LookAtTarget(Ref<SceneObject> target, Vector3 lookOffset) {
    SetState<GameCameraLookAtTargetState>([target, lookOffset](GameCameraLookAtTargetState& state) {
        state.target = target;
        state.lookOffset = lookOffset;
    });
}

void GameCamera::ZoomIn(float offsetDistance, float duration, Action<> onComplete) {
    SetState<GameCameraZoomInState>([&](GameCameraZoomInState& state) {
        state.offsetDistance = offsetDistance;
        state.duration = duration;
        state.onComplete = std::move(onComplete);
    });
}

void GameCamera::MoveCameraOffset(Vector3 targetOffset, float duration) {
    const Ref<CameraMoveFollowOffset> move = AddComponent<CameraMoveFollowOffset>();
    move->targetOffset = targetOffset;
    move->duration = duration;
}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

void GameCameraFollowMotionPathsState::OnCreate() {
    GameCameraState::OnCreate();
    drift.FindPaths();
}

void GameCameraFollowMotionPathsState::Startup() {
    if (!drift.Start(GetObject(), gameCamera->followOffset))
        Log::Error("[GameCamera] The maze has no flight path for the camera");
}

void GameCameraFollowMotionPathsState::OnFrame() {
    drift.Update(GetObject(), gameCamera->followOffset, Time::Delta());
}

Vector3 GameCameraFollowTargetState::Offset() const {
    return gameCamera->followOffset;
}

void GameCameraFollowTargetState::Place() {
    if (target)
        GetObject()->SetPosition(target->GetPosition() + Offset());
}

void GameCameraZoomInState::Startup() {
    endPosition = GetObject()->GetPosition();
    startPosition = endPosition - GetObject()->GetForward() * offsetDistance;
    GetObject()->SetPosition(startPosition);
}

void GameCameraZoomInState::OnFrame() {
    if (isComplete)
        return;
    passedTime = std::min(passedTime + Time::Delta(), duration);
    const float t = duration > 0 ? Math::Clamp01(passedTime / duration) : 1;
    GetObject()->SetPosition(Vector3::Lerp(startPosition, endPosition, t));
    if (passedTime == duration) {
        isComplete = true;
        if (onComplete)
            onComplete();
    }
}

void CameraMoveFollowOffset::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
    startOffset = gameCamera->followOffset;
}

void CameraMoveFollowOffset::OnFrame() {
    passedTime = std::min(passedTime + Time::Delta(), duration);
    gameCamera->followOffset =
        Vector3::Lerp(startOffset, targetOffset, duration > 0 ? passedTime / duration : 1);
    if (passedTime == duration)
        Destroy(Ref<CameraMoveFollowOffset>(this));
}

}
