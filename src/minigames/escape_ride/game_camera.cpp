/*
 * Moves the ride's camera through states that sit as components on the camera's own object, one at
 * a time. The follow state steers by the ground under the bike, and the look-at state glides to a
 * fixed offset; both move the camera in the physics step. Track triggers find the camera in the
 * scene and either change a setting of the follow state or switch to the look-at state. Shakes are
 * separate components, so changing state does not remove them, but ResetToStart does. The
 * developer's test camera is independent of the states and moves in the late frame.
 */
#include "minigames/escape_ride/game_camera.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/motorbike.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::GameCameraFollowTargetState,
             Dudu::Gorvane::EscapeQuelmont::GameCameraState,
             Fields(target, followSpeed, zRatioOffset, yRatioOffset, vehicleToGroundHeight, zOffset,
                    minZ, maxZ, lookAheadOffset, screenOffset, screenOffsetFactor, positionToGround,
                    positionOffset),
             Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::GameCameraLookAtTargetState,
             Dudu::Gorvane::EscapeQuelmont::GameCameraState,
             Fields(offset, target, followZSpeed, followXYSpeed), Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::GameCamera, Engine::Behaviour,
             Methods(RemoveState, AddShake, AddSlowMo, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CameraFollowCharacterTrigger, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CameraLookAtTargetTrigger, Engine::Behaviour,
             Fields(lookOffset))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::TestGameCamera, Engine::Behaviour,
             Fields(target, followSpeed, offset))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The screen that `screenOffset` is measured on.
constexpr Vector2 ReferenceScreen{2048, 1536};
constexpr float ShakeMinTime = 0.1f;
constexpr float ShakeMaxTime = 0.2f;
/// The developer camera draws back as the target rises within this of the ground, and by this
/// much for each unit.
constexpr float TestCameraGroundReach = 2;
constexpr float TestCameraDrawBack = 3;

}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

void GameCameraFollowTargetState::OnCreate() {
    // This override replaces the base's OnCreate, so the base must be called for `gameCamera` to
    // be found.
    GameCameraState::OnCreate();
    mainCamera = GetComponent<Camera>();
}

// Casts straight down from the target, shifted by `lookAheadOffset`, and ignores colliders not
// named as ground or camera floor. Of hits at heights 3 and -1 it returns the one at 3, whatever
// order they come in. With no hit, DesiredPosition falls back to the target's own position.
std::optional<Vector2> GameCameraFollowTargetState::FindGround(Vector3 from) const {
    std::optional<Vector2> highest;
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(Vector2(from.x, from.y) + lookAheadOffset, {0, -1})) {
        const Ref<SceneObject> object = hit.collider->GetObject();
        if (!TrackObjectName::IsNamed(object, TrackObjectName::GROUND) &&
            !TrackObjectName::IsNamed(object, TrackObjectName::CAMERA_FLOOR))
            continue;
        if (!highest || hit.point.y > highest->y)
            highest = hit.point;
    }
    return highest;
}

Vector3 GameCameraFollowTargetState::DesiredPosition(Vector3 at,
                                                     std::optional<Vector2> ground) const {
    if (!positionToGround || !ground)
        return at;
    // Height counts from where the bike rests, never below zero. With the defaults, a bike at y
    // 3.07 over ground at 0 has height 2, so the camera heads for y 1.07 - 8 = -6.93 and z -30 - 4
    // = -34.
    const float height = std::max(0.0f, at.y - ground->y - vehicleToGroundHeight);
    return {ground->x, ground->y + vehicleToGroundHeight + height * yRatioOffset,
            zOffset + height * zRatioOffset};
}

void GameCameraFollowTargetState::Invalidate() {
    if (!target)
        return;
    const Ref<SceneObject> camera = GetObject();
    const Vector3 current = camera->GetPosition();
    const Vector3 at = target->GetPosition();
    const Vector3 desired = DesiredPosition(at, positionToGround ? FindGround(at) : std::nullopt);
    // `velocity` is carried from step to step by the smoothing, so it must not be shared with
    // another movement.
    const Vector3 smoothed = Vector3::SmoothDamp(current, desired + positionOffset, velocity,
                                                 followSpeed, Math::Infinity, Time::Delta());
    // Without a camera component the smoothed position stands in for the held point, and the pull
    // below is then toward the bike itself.
    Vector3 held = smoothed;
    if (mainCamera) {
        const Vector2 screen = Screen::GetSize();
        // Scales the screen point to the real screen: at 1024 x 768, the default (275, 800)
        // becomes (137.5, 400).
        const Vector2 point{screenOffset.x * screen.x / ReferenceScreen.x,
                            screenOffset.y * screen.y / ReferenceScreen.y};
        // The third value is the distance from the camera to the target's plane: a target at z 0
        // and a camera at -30 give 30.
        held = mainCamera->ScreenToWorldPoint({point.x, point.y, at.z - smoothed.z});
    }
    // Shifts the camera by the gap between the bike and the held point. With the default factors,
    // a gap of 4 moves it the full 4 across but only 2 up. Depth is clamped last, so no height or
    // smoothing can take it outside `minZ` to `maxZ`.
    camera->SetPosition({smoothed.x + screenOffsetFactor.x * (at.x - held.x),
                         smoothed.y + screenOffsetFactor.y * (at.y - held.y),
                         std::clamp(smoothed.z, minZ, maxZ)});
}

void GameCameraLookAtTargetState::Invalidate() {
    if (!target)
        return;
    const Ref<SceneObject> camera = GetObject();
    const Vector3 current = camera->GetPosition();
    const Vector3 goal = target->GetPosition() + offset;
    const float step = Time::Delta();
    // Each axis is smoothed by itself, because depth has its own smoothing time.
    camera->SetPosition(
        {Math::SmoothDamp(current.x, goal.x, velocity.x, followXYSpeed, Math::Infinity, step),
         Math::SmoothDamp(current.y, goal.y, velocity.y, followXYSpeed, Math::Infinity, step),
         Math::SmoothDamp(current.z, goal.z, velocity.z, followZSpeed, Math::Infinity, step)});
}

void GameCamera::OnCreate() {
    // Taken before any state has moved the camera; ResetToStart returns to this place.
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
}

Ref<GameCameraFollowTargetState> GameCamera::FollowTarget(Ref<SceneObject> target) {
    return SetState<GameCameraFollowTargetState>(
        [&](GameCameraFollowTargetState& state) { state.target = target; });
}

Ref<GameCameraLookAtTargetState> GameCamera::LookAtTargetState(Ref<SceneObject> target,
                                                               Vector3 offset) {
    // Target and offset are filled in before Startup, which calls Invalidate at once. Set any
    // later, that first call would find no target and do nothing.
    return SetState<GameCameraLookAtTargetState>([&](GameCameraLookAtTargetState& state) {
        state.target = target;
        state.offset = offset;
    });
}

void GameCamera::AddShake(float shakeAmount) {
    // Earlier shakes are removed so that a new one replaces them instead of adding to them.
    for (const Ref<CameraShakeEffect>& shake : GetObject()->GetComponents<CameraShakeEffect>())
        Destroy(shake);
    CameraShakeEffect::AddTo(GetObject(), shakeAmount,
                             RandomUtil::GetRange(ShakeMinTime, ShakeMaxTime));
}

void GameCamera::AddSlowMo() {
    GetObject()->AddComponent<CameraSlowmo>();
}

void GameCamera::ResetToStart() {
    // The state goes first and the place is restored last, so nothing removed here can move the
    // camera off its origin again.
    RemoveState();
    // A crash's shake waits out the crash's pause, and would take up the last ride's place again.
    for (const Ref<CameraShakeEffect>& shake : GetObject()->GetComponents<CameraShakeEffect>())
        DestroyNow(shake);
    GetObject()->SetPosition(originPosition);
    GetObject()->SetRotation(originRotation);
}

void CameraFollowCharacterTrigger::SetPositionToGround(const Ref<Collider2D>& other, bool value) {
    if (!RiderContact::IsRider(other))
        return;
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    if (!camera)
        return;
    // Only a follow state has this setting; under the look-at state, or none, the trigger changes
    // nothing.
    if (const auto follow = camera->GetCurrentState().As<GameCameraFollowTargetState>())
        follow->positionToGround = value;
}

void CameraFollowCharacterTrigger::OnOverlapStay(Ref<Collider2D> other) {
    // Repeated for as long as the overlap lasts, so a follow state begun inside the stretch also
    // gets it. If one rider collider leaves while another is still inside, the next stay sets it
    // back to false.
    SetPositionToGround(other, false);
}

void CameraFollowCharacterTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    SetPositionToGround(other, true);
}

void CameraLookAtTargetTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!RiderContact::IsRider(other))
        return;
    const Ref<Character> rider = other->GetObject()->GetComponentInParent<Character>();
    // A rider already thrown off, or a bike without a camera target, leaves the camera in its
    // present state.
    if (!rider || !rider->isAttachedToVehicle || !rider->vehicle || !rider->vehicle->cameraTarget)
        return;
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>())
        camera->LookAtTargetState(rider->vehicle->cameraTarget, lookOffset);
}

void TestGameCamera::OnLateFrame() {
    if (!target)
        return;
    const Vector3 at = target->GetPosition();
    std::optional<Vector2> ground;
    for (const RayHit2D& hit : Physics2D::RaycastAll(at.XY(), {0, -1})) {
        // Takes the first hit named as ground and, unlike the follow state, ignores camera floors.
        if (hit.collider->GetObject()->GetName() == TrackObjectName::GROUND) {
            ground = hit.point;
            break;
        }
    }
    // Over ground, the camera's height hangs on the ground and not on the target. Up to 2 units
    // above the ground there is no draw-back; at 5 units the term is 3 * (0 - 5 + 2) = -9, so an
    // offset of -18 puts the camera 27 behind.
    const Vector3 desired =
        ground ? Vector3(ground->x + offset.x, ground->y + offset.y,
                         at.z + offset.z +
                             TestCameraDrawBack *
                                 std::min(0.0f, ground->y - at.y + TestCameraGroundReach))
               : at + offset;
    const Ref<SceneObject> camera = GetObject();
    // The smoothing time is counted in frames: 50 frames of 0.02 s make one second.
    camera->SetPosition(Vector3::SmoothDamp(camera->GetPosition(), desired, m_Velocity,
                                            followSpeed * Time::Delta(), Math::Infinity,
                                            Time::Delta()));
}

}
