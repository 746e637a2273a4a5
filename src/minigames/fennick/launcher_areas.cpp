/*
 * Turns drags on three kinds of handle into settings for a cannon, a claw and a car launcher. The
 * base areas track the drag and call OnContentMoved, which passes the new angle or position on to
 * the launcher, has it renew its reset state and reports the power as a share from 0 to 1.
 * InitialiseReset takes the drag values from the scene, and ResetToStart ends the drag and settles
 * the handle. Shakes turn a separate container, so they do not disturb the handle's own angle or
 * position.
 */
#include "minigames/fennick/launcher_areas.h"

#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/machines.h"
#include "minigames/fennick/setting_launchers.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Fennick::CannonBallLauncherInteractionArea, Fennick::FaceDirectionInteractionArea,
             Fields(guideLength, ballLauncher, handleContainerTransform), Methods(PlayShake))
LUM_DESCRIBE(Fennick::ClawBallLauncherInteractionArea, Fennick::SlideInteractionArea,
             Fields(dragForce, ballLauncher, handleContainerTransform), Methods(PlayShake))
LUM_DESCRIBE(Fennick::CarLauncherInteractionArea, Fennick::SlideInteractionArea,
             Fields(plunger, car, handleContainerTransform), Methods(StopShake))

namespace Fennick {
namespace {

using namespace Dudu;

constexpr float ShakeAngle = 4;
constexpr float ShortShakeTime = 0.3f;
constexpr int ShortShakeCount = 3;
constexpr float CarShakeTime = 1;
constexpr float ShakeSettleTime = 0.5f;
/// The most a single drag step spins a cog, in degrees a frame.
constexpr float CogSpinLimit = 10;
constexpr float CogSpinFactor = -7;

// Does nothing when there is no game manager, so the areas also work in a scene without one.
void ReportPower(BallLauncherType type, float value) {
    if (SuperColliderGameManager::IsAvailable())
        SuperColliderGameManager::Instance()->onLauncherPowerChanged(type, value);
}

void ClearRotation(const Ref<SceneObject>& object) {
    if (object)
        object->SetLocalRotation(Quaternion::Identity);
}

// The container is set upright first, so a shake begun during another does not start from a
// leftover tilt. Without a container the result is an empty motion, which StopShake tests for.
MotionPtr StartShake(Behaviour& area, const Ref<SceneObject>& container, float time, int count,
                     float startDelay) {
    if (!container)
        return {};
    ClearRotation(container);
    const auto shake = MotionUtil::Shake(ShakeAngle, time, count, container);
    shake->startDelay = startDelay;
    area.GetOrAddComponent<MotionManager>()->Add(shake);
    return shake;
}

// Works on the world position and leaves y and z as they were.
void SetX(const Ref<SceneObject>& object, float x) {
    if (!object)
        return;
    Vector3 position = object->GetPosition();
    position.x = x;
    object->SetPosition(position);
}

}

void CannonBallLauncherInteractionArea::OnCreate() {
    InteractionArea::OnCreate();
    InitialiseReset();
}

void CannonBallLauncherInteractionArea::TurnHandle(float angle) {
    if (!handleTransform)
        return;
    Vector3 angles = handleTransform->GetEulerAngles();
    angles.z = angle;
    handleTransform->SetEulerAngles(angles);
}

// Takes the angle from the launcher, so handle and barrel agree before the first drag. Setting the
// target along with the angle leaves no gap for the drag to close.
void CannonBallLauncherInteractionArea::InitialiseReset() {
    if (!ballLauncher)
        return;
    dragTargetAngle = dragAngle = ballLauncher->FiringAngle();
    TurnHandle(dragAngle);
}

// Jumps straight to the target angle, dropping any part of the turn the handle had still to make.
void CannonBallLauncherInteractionArea::ResetToStart() {
    isDragging = false;
    dragAngle = dragTargetAngle;
    TurnHandle(dragAngle);
    ClearRotation(handleContainerTransform);
}

void CannonBallLauncherInteractionArea::OnContentMoved() {
    TurnHandle(dragAngle);
    const float range = angleLimits.max - angleLimits.min;
    // Limits of 10 and 70 with the handle at 40 report 0.5. Equal limits would divide by zero, so
    // they report 0.
    ReportPower(BallLauncherType::CANNON,
                range != 0 ? Math::Clamp01((dragAngle - angleLimits.min) / range) : 0);
    if (!ballLauncher)
        return;
    ballLauncher->SetAngle(dragAngle);
    // Comes after SetAngle so that the launcher's reset state is taken with the new angle in
    // place.
    ballLauncher->InitialiseReset();
}

void CannonBallLauncherInteractionArea::PlayShake(float startDelay) {
    StartShake(*this, handleContainerTransform, ShortShakeTime, ShortShakeCount, startDelay);
}

// The handle's x is copied from the claw, not from the drag value, so the two stay in line even
// when the claw lags behind the press. OnUpdate repeats this every frame.
void ClawBallLauncherInteractionArea::FollowClaw() {
    if (ballLauncher && ballLauncher->contentContainerTransform)
        SetX(handleTransform, ballLauncher->contentContainerTransform->GetPosition().x);
}

void ClawBallLauncherInteractionArea::ResetToStart() {
    isDragging = false;
    dragValue = dragTargetValue;
    FollowClaw();
    ClearRotation(handleContainerTransform);
}

void ClawBallLauncherInteractionArea::OnUpdate() {
    FollowClaw();
}

void ClawBallLauncherInteractionArea::OnContentMoved(float dragDelta) {
    if (!ballLauncher)
        return;
    // The impulse grows with the length of the drag step and takes its sign, so a faster pull
    // swings the arms harder.
    if (ballLauncher->clawArms)
        ballLauncher->clawArms->AddForce(Vector2::Right * dragForce * dragDelta,
                                         ForceMode::Impulse);
    const float span = EndLimitX() - StartLimitX();
    // With marks at -4 and 4, a drag value of 2 gives 0.75. The sum also works when the start mark
    // lies to the right of the end, since both differences change sign.
    const float share = span != 0 ? Math::Clamp01((dragValue - StartLimitX()) / span) : 0;
    ballLauncher->SetPosition(share);
    ballLauncher->InitialiseReset();
    // The clamp limits what one step adds, not the total, so steps in the same direction build up.
    // A step of 0.5 adds -3.5, while a step of 2 would add -14 and is held at -10.
    for (const Ref<ClawBallLauncherCog>& cog : ballLauncher->cogs)
        if (cog)
            cog->spinVelocity += std::clamp(dragDelta * CogSpinFactor, -CogSpinLimit, CogSpinLimit);
    ReportPower(BallLauncherType::CLAW, share);
}

void ClawBallLauncherInteractionArea::PlayShake(float startDelay) {
    StartShake(*this, handleContainerTransform, ShortShakeTime, ShortShakeCount, startDelay);
}

void CarLauncherInteractionArea::OnCreate() {
    InteractionArea::OnCreate();
    InitialiseReset();
}

// The handle's place in the scene is the starting value; without a handle the area's own x stands
// in for it.
void CarLauncherInteractionArea::InitialiseReset() {
    dragValue = dragTargetValue =
        handleTransform ? handleTransform->GetPosition().x : GetObject()->GetPosition().x;
}

void CarLauncherInteractionArea::ResetToStart() {
    isDragging = false;
    dragValue = dragTargetValue;
    SetX(handleTransform, dragValue);
    ClearRotation(handleContainerTransform);
    // Clears both the running shake and a settling turn left by StopShake, then forgets the shake
    // so that a later StopShake does nothing.
    GetOrAddComponent<MotionManager>()->Clear();
    shakeMotion = {};
}

// Moves the handle along the straight line between the marks, so a sloping track works though only
// x is dragged. From (0, 0) to (4, 2), a drag value of 1 gives a share of 0.25 and puts the handle
// at (1, 0.5).
void CarLauncherInteractionArea::OnContentMoved(float dragDelta) {
    const float span = EndLimitX() - StartLimitX();
    const float share = span != 0 ? Math::Clamp01((dragValue - StartLimitX()) / span) : 0;
    const Vector3 start = StartLimit();
    const Vector3 end = EndLimit();
    Vector3 offset;
    if (handleTransform) {
        const Vector3 before = handleTransform->GetPosition();
        const Vector3 placed{Math::Lerp(start.x, end.x, share), Math::Lerp(start.y, end.y, share),
                             before.z};
        handleTransform->SetPosition(placed);
        // The distance the handle really moved, after clamping. The car is shifted by the same
        // amount and so keeps its gap to the handle, and stops when the handle reaches a mark.
        offset = placed - before;
    }
    if (car && car->chassis) {
        const Ref<SceneObject> chassis = car->chassis->GetObject();
        car->SetPosition(chassis->GetPosition() + Vector3{offset.x, offset.y, 0},
                         chassis->GetRotation());
        car->InitialiseReset();
    }
    // The spring runs the opposite way to the drag: a share of 0.25 sets it to 0.75, and a full
    // drag sets it to 0.
    if (plunger)
        plunger->SetSpringPosition(1 - share);
    ReportPower(BallLauncherType::CAR, share);
    if (plunger)
        plunger->InitialiseReset();
}

void CarLauncherInteractionArea::PlayShake(float startDelay, int repeatCount) {
    shakeMotion =
        StartShake(*this, handleContainerTransform, CarShakeTime, repeatCount, startDelay);
}

// Removing the shake leaves the container at whatever tilt it had, so a short motion turns it
// upright again. Emptying shakeMotion makes a second call harmless.
void CarLauncherInteractionArea::StopShake() {
    if (!shakeMotion)
        return;
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->Remove(shakeMotion);
    shakeMotion = {};
    if (handleContainerTransform)
        motions->Add(MakeMotion<RotationMotion>({ShakeSettleTime}, Quaternion::Identity,
                                                handleContainerTransform, true));
}

}
