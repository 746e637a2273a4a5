/*
 * Moves the maze camera through state components that place it: a drift along paths, following a
 * target, or a zoom. GameCamera keeps the shared followOffset, which the drift and follow states
 * read whenever they place the camera. CameraMoveFollowOffset runs beside the state and eases that
 * offset, so a move shows through whichever of those states is active. ResetToStart drops the
 * state and the effects and restores the pose and offset recorded at creation.
 */
#include "minigames/brinkwell/maze/game_camera.h"

#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::GameCamera, Engine::Behaviour, Fields(followOffset),
             Watched(originFollowOffset), Methods(AddShake, AddSlowMo))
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
namespace {

/// Seconds that a shake lasts, drawn between these.
constexpr float ShakeMinTime = 0.1f;
constexpr float ShakeMaxTime = 0.2f;

}

void GameCamera::OnCreate() {
    originFollowOffset = followOffset;
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
}

void GameCamera::ResetToStart() {
    // The state goes first, so that it does not place the camera again over the restored pose.
    RemoveState();
    GetObject()->SetPosition(originPosition);
    GetObject()->SetRotation(originRotation);
    followOffset = originFollowOffset;
    // A move left running would keep pulling followOffset toward its own target after the reset.
    for (const Ref<CameraMoveFollowOffset>& move : GetComponents<CameraMoveFollowOffset>())
        Destroy(move);
    for (const Ref<Dudu::CameraShakeEffect>& shake : GetComponents<Dudu::CameraShakeEffect>())
        Destroy(shake);
    // A slow motion taken away before its end would leave the game slow.
    for (const Ref<Dudu::CameraSlowmo>& slow : GetComponents<Dudu::CameraSlowmo>()) {
        Destroy(slow);
        // Runs only if a slow motion was found, so a time scale set by other code is otherwise
        // left alone.
        Time::SetScale(1);
    }
}

void GameCamera::AddShake(float shakeAmount) {
    // Clears earlier shakes before adding the new one, so shakes do not stack and the latest
    // amount counts. After AddTo, this loop would remove the new shake too.
    for (const Ref<Dudu::CameraShakeEffect>& shake : GetComponents<Dudu::CameraShakeEffect>())
        Destroy(shake);
    Dudu::CameraShakeEffect::AddTo(GetObject(), shakeAmount,
                                   Dudu::RandomUtil::GetRange(ShakeMinTime, ShakeMaxTime));
}

void GameCamera::AddSlowMo() {
    AddComponent<Dudu::CameraSlowmo>();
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
    // Captures by reference and moves onComplete out, so the callback has to run before ZoomIn
    // returns.
    SetState<GameCameraZoomInState>([&](GameCameraZoomInState& state) {
        state.offsetDistance = offsetDistance;
        state.duration = duration;
        state.onComplete = std::move(onComplete);
    });
}

void GameCamera::MoveCameraOffset(Vector3 targetOffset, float duration) {
    // `targetOffset` is the offset to end at, not a change added to the present one.
    const Ref<CameraMoveFollowOffset> move = AddComponent<CameraMoveFollowOffset>();
    move->targetOffset = targetOffset;
    move->duration = duration;
}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

void GameCameraFollowMotionPathsState::OnCreate() {
    // Sets gameCamera, which Startup and OnFrame use without a check.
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
    // Without a target the camera stays where it is. Only the position is set here; the rotation
    // is untouched.
    if (target)
        GetObject()->SetPosition(target->GetPosition() + Offset());
}

void GameCameraZoomInState::Startup() {
    // The zoom ends where the camera stands now and starts behind it. At (0, 0, 10) facing +z with
    // offsetDistance 4, it jumps back to (0, 0, 6) and moves forward to (0, 0, 10).
    endPosition = GetObject()->GetPosition();
    startPosition = endPosition - GetObject()->GetForward() * offsetDistance;
    GetObject()->SetPosition(startPosition);
}

void GameCameraZoomInState::OnFrame() {
    if (isComplete)
        return;
    passedTime = std::min(passedTime + Time::Delta(), duration);
    // A duration of 0 would divide 0 by 0; taking 1 puts the camera at its end, and the zoom
    // completes on its first frame.
    const float t = duration > 0 ? Math::Clamp01(passedTime / duration) : 1;
    GetObject()->SetPosition(Vector3::Lerp(startPosition, endPosition, t));
    // The exact comparison works because std::min returns `duration` itself once the time is up.
    if (passedTime == duration) {
        // Set before the callback so the end is reported once. The callback comes last, as it may
        // switch the camera to another state.
        isComplete = true;
        if (onComplete)
            onComplete();
    }
}

void CameraMoveFollowOffset::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
    // The move starts from the offset in force when it is added.
    startOffset = gameCamera->followOffset;
}

void CameraMoveFollowOffset::OnFrame() {
    passedTime = std::min(passedTime + Time::Delta(), duration);
    // Linear in time: 0.5 s into a 2 s move, the offset is a quarter of the way. The last frame
    // writes the target offset before the component removes itself.
    gameCamera->followOffset =
        Vector3::Lerp(startOffset, targetOffset, duration > 0 ? passedTime / duration : 1);
    if (passedTime == duration)
        Destroy(Ref<CameraMoveFollowOffset>(this));
}

}
