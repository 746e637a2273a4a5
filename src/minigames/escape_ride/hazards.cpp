#include "minigames/escape_ride/hazards.h"

#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MovingSawObstacle, Dudu::RestoredAfterPause,
             Fields(moveSpeed, spinSpeed, spinSpeedFactor, spinMovingSpeed, spinIdleSpeed,
                    startTimeOffset, isPingPong, isReversed, exitOffsetPosition, pathNodes),
             Watched(isMoving, isActivated),
             Methods(InitialiseReset, ResetToStart, ShutdownActionStart, ShutdownActionEnd))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr char ShutdownMotionId[] = "shutdown";
constexpr float RetractTime = 0.3f;
constexpr float ReturnTime = 0.2f;
/// A leg with less than this left counts as stopping, and the blade slows.
constexpr float SlowingTime = 0.5f;
constexpr float MovingSpinRate = 20;
constexpr float IdleSpinRate = 5;

}

void MovingSawObstacle::OnCreate() {
    hasAwoken = true;
    currentRigidBody = GetComponent<Body2D>();
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
    if (pathNodes.empty())
        return;
    sequenceMotion = BuildMovementPath(GetObject(), pathNodes, moveSpeed, isPingPong, isReversed,
                                       {this, &MovingSawObstacle::OnLegStarted},
                                       {this, &MovingSawObstacle::OnLegCompleted});
    sequenceMotion->Update(startTimeOffset);
}

void MovingSawObstacle::OnFrame() {
    const MotionPtr leg = sequenceMotion ? sequenceMotion->GetCurrentMotion() : MotionPtr();
    const bool isTravelling = isMoving && leg && leg->GetRemainingTime() > SlowingTime;
    const float target = isTravelling ? spinMovingSpeed : spinIdleSpeed;
    const float rate = isTravelling ? MovingSpinRate : IdleSpinRate;
    spinSpeed = Math::Lerp(spinSpeed, -target, std::clamp(Time::Delta() * rate, 0.0f, 1.0f));
    const Ref<SceneObject> object = GetObject();
    object->SetLocalRotation(object->GetLocalRotation() *
                             Quaternion::Euler(0, 0, spinSpeed * spinSpeedFactor * Time::Delta()));
}

void MovingSawObstacle::OnPhysicsStep() {
    if (!isActivated || !sequenceMotion)
        return;
    sequenceMotion->Update(Time::Delta());
    MoveBody();
}

void MovingSawObstacle::MoveBody() {
    if (!currentRigidBody)
        return;
    currentRigidBody->MoveTo(GetObject()->GetPosition().XY());
    currentRigidBody->TurnTo(GetObject()->GetEulerAngles().z);
}

void MovingSawObstacle::InitialiseReset() {
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
}

void MovingSawObstacle::ResetToStart() {
    if (!hasAwoken || !isActivated)
        return;
    GetObject()->SetLocalPosition(startPosition);
    GetObject()->SetLocalRotation(startRotation);
    if (sequenceMotion) {
        sequenceMotion->Reset();
        GetObject()->SetLocalPosition(startPosition);
        sequenceMotion->Update(startTimeOffset);
    }
}

void MovingSawObstacle::ShutdownActionStart() {
    isActivated = false;
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->RemoveById(ShutdownMotionId);
    GetObject()->SetLocalPosition(startPosition);
    auto retract = MakeMotion<PositionMotion>({RetractTime}, startPosition + exitOffsetPosition,
                                              GetObject(), true);
    retract->id = ShutdownMotionId;
    motions->Add(retract);
}

void MovingSawObstacle::ShutdownActionEnd() {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->RemoveById(ShutdownMotionId);
    auto back = MakeMotion<PositionMotion>({ReturnTime}, startPosition, GetObject(), true);
    back->id = ShutdownMotionId;
    back->onComplete = {this, &MovingSawObstacle::OnReturned};
    motions->Add(back);
}

}
