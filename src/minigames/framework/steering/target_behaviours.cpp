/*
 * Works out the push that a steering rule adds to an agent. Most rules take the way from the agent
 * to a point, compare its length with a distance, and hand it to the base class's AccelerateAlong
 * or add to appliedForce themselves. The incoming force is part of what is returned, so one rule's
 * result can be fed to the next. Rules for moving targets first carry the target on in a straight
 * line.
 */
#include "minigames/framework/steering/target_behaviours.h"

// The entity references of Evade and Interpose are not in these lists, so code that goes by the
// lists does not see them.
LUM_DESCRIBE_RECORD(Dudu::Steering::SeekSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(targetPosition, withinDistance))
LUM_DESCRIBE_RECORD(Dudu::Steering::FleeSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(targetPosition, withinDistance, currentDistance, useWithinDistance))
LUM_DESCRIBE_RECORD(Dudu::Steering::ArriveSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(targetPosition, arrivalTolerance, decelerationDistance, timeToTarget,
                           maxSpeed))
LUM_DESCRIBE_RECORD(Dudu::Steering::PursueSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(targetPosition, targetVelocity, withinDistance, maxPredictionTime))
LUM_DESCRIBE_RECORD(Dudu::Steering::EvadeSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(withinDistance, maxPredictionTime))
LUM_DESCRIBE_RECORD(Dudu::Steering::InterposeSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(targetAVelocity, targetBVelocity, interceptRatio, withinDistance,
                           maxSpeed))
LUM_DESCRIBE_RECORD(Dudu::Steering::WanderSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(jitter, direction, distance, radius))
LUM_DESCRIBE_RECORD(Dudu::Steering::FaceSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(targetDirection, facingDirection, withinAngle))

namespace Dudu::Steering {

namespace {

/// How long the agent needs to get there at its present speed, up to a limit.
float PredictionTime(const SteeringEntity& agent, Vector3 target, float limit) {
    const float speed = agent.velocity.Length();
    // A standing agent would divide by zero, so it gets the whole limit. At speed 5 a target 10
    // away takes 2 seconds, which a limit of 1.5 cuts to 1.5.
    return speed > 0 ? std::min(Vector3::Distance(target, agent.position) / speed, limit) : limit;
}

}

Vector3 SeekSteeringBehaviour::GetSteering(Vector3 force) {
    if (const Vector3 way = targetPosition - Agent().position; way.Length() > withinDistance)
        AccelerateAlong(way);
    return force + appliedForce;
}

Vector3 FleeSteeringBehaviour::GetSteering(Vector3 force) {
    const Vector3 way = targetPosition - Agent().position;
    // Stored before the test, so it is up to date even when the agent does not run.
    currentDistance = way.Length();
    if (!useWithinDistance || currentDistance < withinDistance)
        AccelerateAlong(-way);
    return force + appliedForce;
}

Vector3 ArriveSteeringBehaviour::GetSteering(Vector3 force) {
    const Vector3 way = targetPosition - Agent().position;
    const float left = way.Length();
    if (left <= arrivalTolerance)
        return force;
    // Within decelerationDistance the wanted speed falls in proportion: with maxSpeed 10 and
    // decelerationDistance 4, an agent 2 away aims for 5. A decelerationDistance of 0 takes the
    // full speed branch and is not divided by.
    const float speed =
        left > decelerationDistance ? maxSpeed : maxSpeed * left / decelerationDistance;
    const Vector3 change = way * (speed / left) - Agent().velocity;
    // Spreads the velocity change over timeToTarget, which must not be 0. A change of 1 over 0.1
    // seconds asks for 10, before the clamp.
    appliedForce += Vector3::ClampLength(change / timeToTarget, maxAcceleration);
    return force + appliedForce;
}

Vector3 PursueSteeringBehaviour::GetSteering(Vector3 force) {
    const float time = PredictionTime(Agent(), targetPosition, maxPredictionTime);
    const Vector3 way = targetPosition + targetVelocity * time - Agent().position;
    if (way.Length() > withinDistance)
        AccelerateAlong(way);
    return force + appliedForce;
}

Vector3 EvadeSteeringBehaviour::GetSteering(Vector3 force) {
    const SteeringEntity& target = Require(targetEntity);
    const float time = PredictionTime(Agent(), target.position, maxPredictionTime);
    const Vector3 way = target.position + target.velocity * time - Agent().position;
    // Tests the distance to the predicted place, not to where the target is now.
    if (way.Length() < withinDistance)
        AccelerateAlong(-way);
    return force + appliedForce;
}

Vector3 InterposeSteeringBehaviour::GetSteering(Vector3 force) {
    const auto wayAfter = [this](float time) {
        return Vector3::LerpUnclamped(Require(targetA).position + targetAVelocity * time,
                                      Require(targetB).position + targetBVelocity * time,
                                      interceptRatio) -
               Agent().position;
    };
    // The first call measures the way to the present point between the two, and its travel time at
    // maxSpeed, which must be above 0, feeds the second. If that way is 10 and maxSpeed 5, both
    // targets are moved on by 2 seconds.
    if (const Vector3 way = wayAfter(wayAfter(0).Length() / maxSpeed);
        way.Length() > withinDistance)
        AccelerateAlong(way);
    return force + appliedForce;
}

Vector3 WanderSteeringBehaviour::GetSteering(Vector3 force) {
    for (int axis = 0; axis < 3; ++axis) {
        // Drawn in a statement of its own to fix the order of the two draws. Their difference is
        // centred on zero, so the drift favours no side.
        const float first = Random::Value();
        direction[axis] += (Random::Value() - first) * jitter[axis];
    }
    // The direction is kept between calls, so the drift adds up; normalizing holds the point at
    // radius from the centre ahead.
    direction = direction.Normalized();
    AccelerateAlong(Agent().forward * distance + direction * radius);
    return force + appliedForce * maxAcceleration;
}

Vector3 FaceSteeringBehaviour::GetSteering(Vector3 force) {
    const float side = float(facingDirection);
    const float excess = Vector3::Angle(Agent().forward * side, targetDirection) - withinAngle;
    // The excess angle also caps the push, which therefore fades as the agent comes round. At 30
    // off with a withinAngle of 10, its length is at most 20.
    if (excess > 0)
        appliedForce += Vector3::ClampLength(targetDirection * side * maxAcceleration, excess);
    return force + appliedForce;
}

}
