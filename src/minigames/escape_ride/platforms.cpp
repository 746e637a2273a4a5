#include "minigames/escape_ride/platforms.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::SpinningPlatform, Dudu::RestoredAfterPause,
             Fields(velocity), Methods(InitialiseReset, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ConveyorBeltPlatform, Dudu::RestoredAfterPause,
             Fields(surfaceEffector, trackTransform, trackRepeatWidth, trackMoveFactor,
                    trackMoveRatio, cogTurnFactor, cogTransforms))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::TrapdoorSurface, Dudu::RestoredAfterPause,
             Fields(hingeJoint, breakTime, breakForce, isResettable),
             Watched(passedTime, contactCount, isOpened),
             Methods(InitialiseReset, ResetToStart, OpenDoor))

namespace Dudu::Gorvane::EscapeQuelmont {

void SpinningPlatform::OnCreate() {
    hasAwoken = true;
    currentRigidBody = GetComponent<Body2D>();
    startRotation = GetObject()->GetLocalRotation();
}

void SpinningPlatform::InitialiseReset() {
    startRotation = GetObject()->GetLocalRotation();
}

void SpinningPlatform::ResetToStart() {
    if (!hasAwoken)
        return;
    GetObject()->SetLocalRotation(startRotation);
    if (currentRigidBody)
        currentRigidBody->SetRotation(GetObject()->GetEulerAngles().z);
}

void SpinningPlatform::OnPhysicsStep() {
    if (currentRigidBody)
        currentRigidBody->AddTorque(velocity);
}

float ConveyorBeltPlatform::TrackStep() const {
    return surfaceEffector->GetSpeed() * trackMoveFactor / trackMoveRatio;
}

void ConveyorBeltPlatform::OnEnable() {
    // A belt that starts again carries again.
    if (surfaceEffector)
        surfaceEffector->SetEnabled(true);
}

void ConveyorBeltPlatform::OnDisable() {
    if (surfaceEffector)
        surfaceEffector->SetEnabled(false);
}

void ConveyorBeltPlatform::OnFrame() {
    if (!surfaceEffector || !surfaceEffector->IsEnabled())
        return;
    const float speed = surfaceEffector->GetSpeed();
    if (trackTransform) {
        Vector3 position = trackTransform->GetLocalPosition();
        position.x += TrackStep();
        if (position.x > 0)
            position.x -= trackRepeatWidth;
        else if (position.x < -trackRepeatWidth)
            position.x += trackRepeatWidth;
        trackTransform->SetLocalPosition(position);
    }
    for (const Ref<SceneObject>& cog : cogTransforms) {
        if (cog)
            cog->SetLocalRotation(cog->GetLocalRotation() *
                                  Quaternion::Euler(0, 0, speed * cogTurnFactor));
    }
}

void TrapdoorSurface::InitialiseReset() {
    rigidBodyOriginInfos.clear();
    for (const Ref<Body2D>& body :
         GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive))
        rigidBodyOriginInfos[body] = {body->GetObject()->GetLocalPosition(),
                                      body->GetObject()->GetLocalRotation(), body->GetSleepMode()};
}

void TrapdoorSurface::ResetToStart() {
    if (!hasAwoken || !isResettable)
        return;
    passedTime = 0;
    contactCount = 0;
    isOpened = false;
    for (const auto& [body, info] : rigidBodyOriginInfos) {
        if (!body)
            continue;
        const Ref<SceneObject> object = body->GetObject();
        object->SetLocalPosition(info.position);
        object->SetLocalRotation(info.rotation);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetPosition(object->GetPosition().XY());
        body->SetRotation(object->GetEulerAngles().z);
        if (info.sleepMode == SleepMode::StartAsleep)
            body->Sleep();
    }
    if (hingeJoint) {
        hingeJoint->SetUseMotor(true);
        hingeJoint->SetMotorSpeed(0);
    }
}

void TrapdoorSurface::OpenDoor() {
    if (isOpened)
        return;
    isOpened = true;
    if (hingeJoint)
        hingeJoint->SetUseMotor(false);
}

void TrapdoorSurface::OnFrame() {
    if (isOpened || contactCount < 1)
        return;
    // Short touches add up: the time is kept when a contact ends.
    passedTime += Time::Delta();
    if (passedTime > breakTime)
        OpenDoor();
}

void TrapdoorSurface::OnContactBegin(const Contact2D& contact) {
    ++contactCount;
    if (contact.relativeVelocity.Length() > breakForce)
        OpenDoor();
}

void TrapdoorSurface::OnContactEnd(const Contact2D&) {
    --contactCount;
}

}
