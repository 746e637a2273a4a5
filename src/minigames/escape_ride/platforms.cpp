/*
 * Moves the track's platforms and sets them back for a new start. Moving and tilting platforms
 * build a sequence of legs from their path nodes when created, advance it in the physics step and
 * pass the resulting pose to their body; a moving platform also carries its registered children
 * along. Spinning platforms are driven by torque, belts by a surface effector whose speed also
 * animates track and cogs, and trapdoors by a hinge motor that is released under load.
 * InitialiseReset notes the pose that ResetToStart later returns to.
 */
#include "minigames/escape_ride/platforms.h"

#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::MovementPathNode,
                    Fields(startDelay, duration, direction, distance))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MovingPlatform, Dudu::RestoredAfterPause,
             Fields(moveSpeed, startTimeOffset, isPingPong, isReversed, pathNodes),
             Methods(InitialiseReset, ResetToStart))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::TiltPathNode,
                    Fields(startDelay, duration, angle))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::TiltPlatform, Dudu::RestoredAfterPause,
             Fields(moveSpeed, startTimeOffset, isPingPong, isReversed, pathNodes, axis, anchor),
             Methods(InitialiseReset, ResetToStart))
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
namespace {

/// Its plain name: a platform that the bike rides is renamed so that ground tests count it.
constexpr char MovingPlatformTag[] = "MovingPlatform";

}

// Turns relative nodes into legs with absolute local targets, starting from where the object
// stands now. From (0,0), the nodes right 10 and up 5 give (10,0) and (10,5); ping-pong adds
// (10,0) and (0,0). Reversed, the last node comes first and directions flip, giving (0,-5) and
// (-10,-5). The caller's node list is itself reversed, so a path should be built only once from
// the same list.
std::shared_ptr<SequenceMotion> BuildMovementPath(const Ref<SceneObject>& object,
                                                  std::vector<MovementPathNode>& nodes,
                                                  float moveSpeed, bool isPingPong, bool isReversed,
                                                  const Action<>& onLegStart,
                                                  const Action<>& onLegComplete) {
    const auto sequence = MakeSequence();
    sequence->repeatTotal = -1;
    sequence->deltaSpeed = moveSpeed;
    if (isReversed)
        std::ranges::reverse(nodes);
    const auto addLeg = [&](Vector3 target, const MovementPathNode& node) {
        auto leg = MakeMotion<PositionMotion>({node.duration, Linear::easeNone, node.startDelay},
                                              target, object, true);
        leg->onStart = onLegStart;
        leg->onComplete = onLegComplete;
        sequence->Add(leg);
    };
    const float sign = isReversed ? -1.0f : 1.0f;
    Vector3 position = object->GetLocalPosition();
    for (const MovementPathNode& node : nodes) {
        position += node.direction * node.distance * sign;
        addLeg(position, node);
    }
    if (isPingPong) {
        // The way back undoes the nodes from last to first, each with its own duration and delay
        // again, so the round ends where it began.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            position -= node->direction * node->distance * sign;
            addLeg(position, *node);
        }
    }
    return sequence;
}

void MovingPlatform::OnCreate() {
    currentRigidBody = GetComponent<Body2D>();
    // Noted before the sequence runs, because the start offset below already moves the platform
    // along its path.
    startPosition = GetObject()->GetLocalPosition();
    if (pathNodes.empty())
        return;
    sequenceMotion = BuildMovementPath(GetObject(), pathNodes, moveSpeed, isPingPong, isReversed);
    // Starts the platform part of the way along, so that platforms with equal paths can run out of
    // step.
    sequenceMotion->Update(startTimeOffset);
}

void MovingPlatform::OnPhysicsStep() {
    if (!sequenceMotion)
        return;
    const Ref<SceneObject> object = GetObject();
    // The motion moves the scene object itself, so the world position has to be taken before the
    // update to know how far the children must travel.
    const Vector3 before = object->GetPosition();
    sequenceMotion->Update(Time::Delta());
    if (currentRigidBody) {
        currentRigidBody->MoveTo(object->GetPosition().XY());
        currentRigidBody->TurnTo(object->GetEulerAngles().z);
    }
    const Vector3 delta = object->GetPosition() - before;
    // Runs over a copy, so a child may register or unregister during its move without breaking the
    // loop.
    for (IScenePlatformMoveable* child : std::vector(attachedChildren))
        child->MoveWithPlatform(delta);
}

// A child listed twice would be moved twice in a step, so repeats are ignored. The list holds
// plain pointers and owns nothing: a child must unregister before it is destroyed.
void MovingPlatform::RegisterMoveableChild(IScenePlatformMoveable* child) {
    if (std::ranges::find(attachedChildren, child) == attachedChildren.end())
        attachedChildren.push_back(child);
}

void MovingPlatform::UnRegisterMoveableChild(IScenePlatformMoveable* child) {
    std::erase(attachedChildren, child);
}

bool MovingPlatform::ContainsContactCollider(const Ref<Collider2D>& collider) const {
    return std::ranges::find(contactedColliders, collider) != contactedColliders.end();
}

void MovingPlatform::InitialiseReset() {
    startPosition = GetObject()->GetLocalPosition();
}

// Undoes a ride: the plain name returns, so ground tests no longer count the platform, and
// children and contacts are dropped. Children must register again to be carried.
void MovingPlatform::ResetToStart() {
    const Ref<SceneObject> object = GetObject();
    object->SetName(MovingPlatformTag);
    object->SetLocalPosition(startPosition);
    if (sequenceMotion) {
        sequenceMotion->Reset();
        // Placed again after the sequence's reset, so that the start offset is applied from the
        // noted start whatever position the reset left.
        object->SetLocalPosition(startPosition);
        sequenceMotion->Update(startTimeOffset);
    }
    attachedChildren.clear();
    contactedColliders.clear();
    if (currentRigidBody) {
        // The body is set outright here, while the physics step uses MoveTo, since a reset is a
        // jump and not a movement.
        currentRigidBody->SetPosition(object->GetPosition().XY());
        currentRigidBody->SetRotation(object->GetEulerAngles().z);
    }
}

void MovingPlatform::OnContactBegin(const Contact2D& contact) {
    if (!ContainsContactCollider(contact.other))
        contactedColliders.push_back(contact.other);
}

void MovingPlatform::OnContactEnd(const Contact2D& contact) {
    std::erase(contactedColliders, contact.other);
}

// Node angles are relative and add up. From 0, the nodes 30 and -50 give the legs 0 to 30 and 30
// to -20; ping-pong adds -20 to 30 and 30 to 0. Without nodes there is no sequence, and the
// platform stays still.
void TiltPlatform::OnCreate() {
    hasAwoken = true;
    currentRigidBody = GetComponent<Body2D>();
    // Until the track notes its start, the platform tilts from how it was made.
    startRotation = GetObject()->GetLocalRotation();
    startPosition = GetObject()->GetLocalPosition();
    if (pathNodes.empty())
        return;
    sequenceMotion = MakeSequence();
    sequenceMotion->repeatTotal = -1;
    sequenceMotion->deltaSpeed = moveSpeed;
    if (isReversed)
        std::ranges::reverse(pathNodes);
    float angle = GetObject()->GetLocalEulerAngles().z;
    for (const TiltPathNode& node : pathNodes) {
        AddLeg(angle, angle + node.angle, node);
        angle += node.angle;
    }
    if (isPingPong) {
        for (auto node = pathNodes.rbegin(); node != pathNodes.rend(); ++node) {
            AddLeg(angle, angle - node->angle, *node);
            angle -= node->angle;
        }
    }
    sequenceMotion->Update(startTimeOffset);
}

void TiltPlatform::AddLeg(float from, float to, const TiltPathNode& node) {
    const auto leg =
        MakeMotion<NumberMotion>({node.duration, Linear::easeNone, node.startDelay}, from, to);
    leg->onApply.Add(this, &TiltPlatform::ApplyTilt);
    sequenceMotion->Add(leg);
}

void TiltPlatform::ApplyTilt(float degrees) {
    const Ref<SceneObject> object = GetObject();
    // The angle is the whole tilt and not a step, so the rotation goes back to its start first;
    // otherwise 10 followed by 12 would end at 22.
    object->SetLocalRotation(startRotation);
    object->RotateAround(anchor ? anchor->GetPosition() : object->GetPosition(), axis, degrees);
    MoveBody();
}

void TiltPlatform::MoveBody() {
    if (!currentRigidBody)
        return;
    currentRigidBody->MoveTo(GetObject()->GetPosition().XY());
    currentRigidBody->TurnTo(GetObject()->GetEulerAngles().z);
}

void TiltPlatform::OnPhysicsStep() {
    if (!sequenceMotion)
        return;
    sequenceMotion->Update(Time::Delta());
    // ApplyTilt moves the body too, but only when a leg applies a value; this call gives the body
    // its target in each step.
    MoveBody();
}

void TiltPlatform::InitialiseReset() {
    startRotation = GetObject()->GetLocalRotation();
    // The position is noted as well as the rotation, because turning about an anchor shifts the
    // platform.
    startPosition = GetObject()->GetLocalPosition();
}

void TiltPlatform::ResetToStart() {
    // Before OnCreate no starting pose has been noted, and a reset would move the platform to
    // default values.
    if (!hasAwoken)
        return;
    const Ref<SceneObject> object = GetObject();
    object->SetLocalPosition(startPosition);
    object->SetLocalRotation(startRotation);
    if (sequenceMotion) {
        sequenceMotion->Reset();
        sequenceMotion->Update(startTimeOffset);
    }
    if (currentRigidBody) {
        currentRigidBody->SetPosition(object->GetPosition().XY());
        currentRigidBody->SetRotation(object->GetEulerAngles().z);
    }
}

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

// The value is applied as a torque, not set as a speed, so spin builds up from step to step as far
// as the body's mass and damping allow.
void SpinningPlatform::OnPhysicsStep() {
    if (currentRigidBody)
        currentRigidBody->AddTorque(velocity);
}

// A speed of 2, a factor of 0.5 and a ratio of 10 give a step of 0.1. The ratio must not be zero,
// and the caller has to check that there is an effector.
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
    // Tests the effector itself, so track and cogs also stand still when something else has
    // switched it off.
    if (!surfaceEffector || !surfaceEffector->IsEnabled())
        return;
    const float speed = surfaceEffector->GetSpeed();
    if (trackTransform) {
        Vector3 position = trackTransform->GetLocalPosition();
        position.x += TrackStep();
        // Keeps the track between minus one repeat width and 0 by jumping a whole width: with a
        // width of 4, 0.1 becomes -3.9 and -4.1 becomes -0.1. Only one width is corrected per
        // frame, so a step must stay below it.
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
    rigidBodyOriginInfos = BodyGroup::RecordOrigins(GetObject());
}

// A door that is not resettable stays as the last ride left it, open or closed.
void TrapdoorSurface::ResetToStart() {
    if (!hasAwoken || !isResettable)
        return;
    passedTime = 0;
    contactCount = 0;
    isOpened = false;
    BodyGroup::ReturnToOrigins(rigidBodyOriginInfos);
    if (hingeJoint) {
        // A running motor with speed 0 holds the hinge still, which is what keeps the door shut;
        // OpenDoor switches it off and lets the door swing.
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

// Time counts once however many things lie on the door. With a break time of 1 second, touches of
// 0.6 and 0.5 seconds together open it.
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
    // The break force is compared with the speed of the impact, so one fast hit opens the door at
    // once, whatever the time gathered so far.
    if (contact.relativeVelocity.Length() > breakForce)
        OpenDoor();
}

void TrapdoorSurface::OnContactEnd(const Contact2D&) {
    // A new start counts from none while something may still lie on the door: its leaving must
    // not leave the count below none, where the next touch would not count.
    contactCount = std::max(contactCount - 1, 0);
}

}
