/*
 * Moves the race camera through interchangeable states, one following a target and one easing to a
 * fixed point, with a shake effect as a separate component. The follow state works out its goal in
 * the physics step and closes in on it in the late frame. Track triggers and slow motion never
 * move the camera themselves: they ease the follow state's speed or screen offset through the
 * camera's motion manager. Those changes are tagged by name, so opposite changes to one value can
 * replace each other.
 */
#include "minigames/vornash/vehicle_chase/game_camera.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/vehicle.h"

LUM_DESCRIBE(Vornash::ZoboRacers::GameCameraState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Vornash::ZoboRacers::GameCameraFollowTargetState, Vornash::ZoboRacers::GameCameraState,
             Fields(targetTransform, groundDistanceZRatio, minZ, maxZ, followSpeed, frustumWidth,
                    groundTargetFactor),
             Watched(targetPosition, screenOffset))
LUM_DESCRIBE(Vornash::ZoboRacers::GameCameraMoveToPositionState,
             Vornash::ZoboRacers::GameCameraState, Fields(target, followSpeed))
LUM_DESCRIBE(Vornash::ZoboRacers::GameCamera::CameraShakeEffect, Dudu::DisabledWhilePaused,
             Fields(offsetMinX, offsetMaxX, offsetMinY, offsetMaxY, duration,
                    applyAtCurrentPosition, resetPositionOnDone))
LUM_DESCRIBE(Vornash::ZoboRacers::GameCamera, Engine::Behaviour,
             Fields(screenOffset, followOffset, motionManager))
LUM_DESCRIBE(Vornash::ZoboRacers::CameraTrigger, Engine::Behaviour,
             Fields(isTriggered, isAvailable))
LUM_DESCRIBE(Vornash::ZoboRacers::CameraDownhillStartTrigger, Vornash::ZoboRacers::CameraTrigger)
LUM_DESCRIBE(Vornash::ZoboRacers::CameraDownhillEndTrigger, Vornash::ZoboRacers::CameraTrigger)
LUM_DESCRIBE(Vornash::ZoboRacers::CameraPauseFollowTrigger, Vornash::ZoboRacers::CameraTrigger)
LUM_DESCRIBE(Vornash::ZoboRacers::CameraResumeFollowTrigger, Vornash::ZoboRacers::CameraTrigger)

namespace Vornash::ZoboRacers {

namespace {

/// A downhill shows the racer this many reference pixels higher.
constexpr float DownhillLift = 200;
/// Where slow motion shows the racer across the reference screen, and how long the camera takes
/// to get there, in real seconds.
constexpr float SlowMotionScreenX = 820;
constexpr float SlowMotionFraming = 0.6f;

/// Eases one number of the follow state in real time, so that slow motion does not slow it. A
/// newer motion of the same tag replaces an older one.
void Retune(GameCamera& camera, const char* tag, float from, float to, float duration,
            float startDelay, bool removeOverlaps, Ref<GameCameraFollowTargetState> follow,
            float Vector3::* axis, Vector3 GameCameraFollowTargetState::* value) {
    // Starts from the value the caller has just read, so a change that interrupts another goes on
    // without a jump.
    auto motion = Dudu::MakeMotion<Dudu::NumberMotion>(
        {.duration = duration, .ease = Dudu::Linear::easeNone, .startDelay = startDelay}, from, to);
    motion->useUnscaledTime = true;
    motion->targetObject = Dudu::MotionTarget::At(tag);
    motion->onApply.Add(
        follow, [follow, axis, value](float current) { ((*follow).*value).*axis = current; });
    camera.motionManager->Add(motion, removeOverlaps);
}

}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

// Each follow state works on its own copy, so triggers can shift the framing while the camera's
// screenOffset stays as the value to return to.
void GameCameraFollowTargetState::Startup() {
    screenOffset = gameCamera->screenOffset;
}

// Finds where the camera must stand to show the target at screenOffset. The camera is put on the
// followed point for a moment, asked for the world point at that screen offset, and then put back.
// The caller receives the goal; nothing has moved, though screenOffset.z is updated.
Vector3 GameCameraFollowTargetState::CalculateTargetPosition(Ref<SceneObject> target) {
    SceneObject& self = *GetObject();
    const Vector3 remembered = self.GetPosition();
    const Vector3 at = target->GetPosition();
    std::optional<float> ground;
    // Of all the floors below the target the highest one counts, so a lower floor underneath it
    // doesn't pull the view down.
    for (const RayHit2D& hit : Physics2D::RaycastAll(at.XY(), {0, -1}))
        if (HasTag(hit.collider, GameTagName::FLOOR))
            ground = std::max(ground.value_or(hit.point.y), hit.point.y);
    Vector3 place = at;
    if (ground) {
        // Blends between a fixed height over the ground and the target's own height. With ground
        // 2, followOffset.y 3, target height 9 and factor 0.25, the result goes a quarter of the
        // way from 5 to 9, which is 6. Over no floor the target's own position is used unchanged.
        place.y = Math::Lerp(*ground + gameCamera->followOffset.y, at.y, groundTargetFactor);
        place.z = (*ground - at.y) * groundDistanceZRatio;
    }
    self.SetPosition(place);
    const Ref<Camera> camera = GetComponent<Camera>();
    const float distance = Dudu::CameraUtil::GetCameraZToFitWidth(camera, frustumWidth);
    screenOffset.z = -distance;
    const Vector2 screen = Dudu::GameUtil::GetScreenSize();
    const Vector2 reference = Dudu::GameUtil::GetScreenDims();
    // The offset is given in reference pixels and scaled to the real screen: 300 on a 960-wide
    // reference becomes 600 on a 1920-wide screen.
    const Vector3 goal =
        camera->ScreenToWorldPoint({screen.x / reference.x * screenOffset.x,
                                    screen.y / reference.y * screenOffset.y, -distance});
    self.SetPosition(remembered);
    return goal;
}

void GameCameraFollowTargetState::OnPhysicsStep() {
    if (!targetTransform)
        return;
    targetPosition = CalculateTargetPosition(targetTransform);
    // maxZ is the lower bound here and minZ the upper, so maxZ must not be greater than minZ. With
    // maxZ -20 and minZ -10, a goal of -25 becomes -20.
    targetPosition.z = std::clamp(targetPosition.z, maxZ, minZ);
}

void GameCameraFollowTargetState::OnLateFrame() {
    SceneObject& self = *GetObject();
    Vector3 position = self.GetPosition();
    const float delta = Time::Delta();
    // Each axis closes its own share of the gap. Speed 20 with a frame of 0.016 s covers 32
    // percent; speed 60 with 0.02 s would give 1.2, and the cap at 1 makes the camera land on the
    // goal, not pass it.
    for (float Vector3::* axis : {&Vector3::x, &Vector3::y, &Vector3::z})
        position.*axis = Math::Lerp(position.*axis, targetPosition.*axis,
                                    std::min(1.0f, followSpeed.*axis * delta));
    self.SetPosition(position);
}

void GameCameraMoveToPositionState::Step() {
    SceneObject& self = *GetObject();
    Vector3 position = self.GetPosition();
    const float step = Time::GetStepLength();
    for (float Vector3::* axis : {&Vector3::x, &Vector3::y, &Vector3::z})
        position.*axis =
            Math::Lerp(position.*axis, target.*axis, std::min(1.0f, followSpeed.*axis * step));
    self.SetPosition(position);
}

void GameCamera::CameraShakeEffect::OnLateFrame() {
    passedTime += Time::Delta();
    SceneObject& camera = *GetObject();
    // The end is tested before a new jolt is added, so the last frame can leave the camera at
    // startPosition when a reset is wanted.
    if (passedTime >= duration) {
        if (resetPositionOnDone)
            camera.SetPosition(startPosition);
        Destroy(this);
        return;
    }
    const Vector3 jolt{Dudu::RandomUtil::GetRangeDirection(offsetMinX, offsetMaxX),
                       Dudu::RandomUtil::GetRangeDirection(offsetMinY, offsetMaxY), 0};
    // Using the current position lets the shake ride on a camera that is being moved; using
    // startPosition holds the camera around one point.
    camera.SetPosition((applyAtCurrentPosition ? camera.GetPosition() : startPosition) + jolt);
}

// The pose the camera has at creation is the one ResetToStart returns to.
void GameCamera::OnCreate() {
    m_OriginPosition = GetObject()->GetPosition();
    m_OriginRotation = GetObject()->GetRotation();
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
}

Ref<GameCameraFollowTargetState> GameCamera::FollowTarget(Ref<SceneObject> target) {
    return SetState<GameCameraFollowTargetState>(
        [&](GameCameraFollowTargetState& state) { state.targetTransform = target; });
}

Ref<GameCameraMoveToPositionState> GameCamera::MoveToPosition(Vector3 target) {
    return SetState<GameCameraMoveToPositionState>(
        [&](GameCameraMoveToPositionState& state) { state.target = target; });
}

// A new shake replaces the running one, so shakes don't add up. The component is returned so that
// the caller can adjust it further.
Ref<GameCamera::CameraShakeEffect> GameCamera::AddShake(float shakeAmount, float duration) {
    if (const Ref<CameraShakeEffect> running = GetComponent<CameraShakeEffect>())
        Destroy(running);
    const Ref<CameraShakeEffect> shake = GetObject()->AddComponent<CameraShakeEffect>();
    shake->duration = duration;
    shake->offsetMinX = 0.1f * shakeAmount;
    shake->offsetMinY = 0.05f * shakeAmount;
    shake->offsetMaxY = 0.1f * shakeAmount;
    return shake;
}

// Has an effect only while a target is followed. Leaving slow motion eases back to the camera's
// own screenOffset.x, and the shared tag lets it interrupt an entry still under way.
void GameCamera::FrameSlowMotion(bool isSlow) {
    const Ref<GameCameraFollowTargetState> follow =
        GetCurrentState().As<GameCameraFollowTargetState>();
    if (!follow)
        return;
    Retune(*this, CameraMotionNames::SCREEN_OFFSET_X, follow->screenOffset.x,
           isSlow ? SlowMotionScreenX : screenOffset.x, SlowMotionFraming, 0, true, follow,
           &Vector3::x, &GameCameraFollowTargetState::screenOffset);
}

// The state and the shake go first, as either could move the camera away from the restored pose.
// The shake is destroyed immediately, so it gets no further late frame.
void GameCamera::ResetToStart() {
    RemoveState();
    if (const Ref<CameraShakeEffect> running = GetComponent<CameraShakeEffect>())
        DestroyNow(running);
    GetObject()->SetPosition(m_OriginPosition);
    GetObject()->SetRotation(m_OriginRotation);
    motionManager->Clear();
}

// Retune's motions run in unscaled time, so stopping the game's clock would not hold them; their
// manager has to be paused.
void GameCamera::Pause() {
    motionManager->Pause();
}

void GameCamera::Resume() {
    motionManager->Resume();
}

// Works once per trigger, for the first vehicle that enters while it is available. It counts as
// used even if the camera is not following a target at that moment.
void CameraTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !isAvailable || !HasTag(other, GameTagName::VEHICLE))
        return;
    isTriggered = true;
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    if (!camera)
        return;
    if (const auto follow = camera->GetCurrentState().As<GameCameraFollowTargetState>())
        Retune(*follow, *camera);
}

void CameraDownhillStartTrigger::Retune(GameCameraFollowTargetState& follow, GameCamera& camera) {
    const Ref<GameCameraFollowTargetState> state = &follow;
    // The namespace is spelled out because this class's own Retune hides the free function. A
    // faster vertical follow keeps up with the falling racer.
    ZoboRacers::Retune(camera, CameraMotionNames::FOLLOW_SPEED_Y, follow.followSpeed.y, 60, 0.5f, 0,
                       true, state, &Vector3::y, &GameCameraFollowTargetState::followSpeed);
    // The lift is added to the camera's base offset, not to the current one, so two downhill
    // starts in a row don't lift twice: a base of 300 gives 500 both times.
    ZoboRacers::Retune(camera, CameraMotionNames::SCREEN_OFFSET, follow.screenOffset.y,
                       camera.screenOffset.y + DownhillLift, 0.5f, 0, true, state, &Vector3::y,
                       &GameCameraFollowTargetState::screenOffset);
}

// Uses the same tags as the start trigger, so a short downhill cuts off its unfinished changes.
// The framing returns in 0.5 s, while the vertical speed takes 2 s to fall to 20.
void CameraDownhillEndTrigger::Retune(GameCameraFollowTargetState& follow, GameCamera& camera) {
    const Ref<GameCameraFollowTargetState> state = &follow;
    ZoboRacers::Retune(camera, CameraMotionNames::SCREEN_OFFSET, follow.screenOffset.y,
                       camera.screenOffset.y, 0.5f, 0, true, state, &Vector3::y,
                       &GameCameraFollowTargetState::screenOffset);
    ZoboRacers::Retune(camera, CameraMotionNames::FOLLOW_SPEED_Y, follow.followSpeed.y, 20, 2, 0,
                       true, state, &Vector3::y, &GameCameraFollowTargetState::followSpeed);
}

// The horizontal follow is slowed, not stopped: at speed 2 a frame of 0.02 s closes 4 percent of
// the gap, so the racer pulls ahead of the camera.
void CameraPauseFollowTrigger::Retune(GameCameraFollowTargetState& follow, GameCamera& camera) {
    ZoboRacers::Retune(camera, CameraMotionNames::FOLLOW_SPEED_X, follow.followSpeed.x, 2, 0.05f, 0,
                       true, &follow, &Vector3::x, &GameCameraFollowTargetState::followSpeed);
}

void CameraResumeFollowTrigger::Retune(GameCameraFollowTargetState& follow, GameCamera& camera) {
    // Drops all motions on the camera's manager, whatever their tag, so nothing is left to overlap
    // the one added next.
    camera.motionManager->Clear();
    // Waits 0.5 s and then takes 2 s to reach full speed, so the camera catches up gradually.
    ZoboRacers::Retune(camera, CameraMotionNames::FOLLOW_SPEED_X, follow.followSpeed.x, 60, 2, 0.5f,
                       false, &follow, &Vector3::x, &GameCameraFollowTargetState::followSpeed);
}

}
