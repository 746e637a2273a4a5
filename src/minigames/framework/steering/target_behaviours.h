#pragma once

#include "minigames/framework/steering/steering_behaviour.h"

namespace Dudu::Steering {

/// Heads for a point while it is farther than `withinDistance`.
class SeekSteeringBehaviour : public AgentSteeringBehaviour {
public:
    Vector3 targetPosition;
    float withinDistance = 0;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(SeekSteeringBehaviour)
};

/// Runs from a point.
class FleeSteeringBehaviour : public AgentSteeringBehaviour {
public:
    Vector3 targetPosition;
    float withinDistance = 0;
    float currentDistance = 0;
    bool useWithinDistance = true;

    FleeSteeringBehaviour() : AgentSteeringBehaviour(1) {}
    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(FleeSteeringBehaviour)
};

/// Heads for a point and slows down to stop on it.
class ArriveSteeringBehaviour : public AgentSteeringBehaviour {
public:
    Vector3 targetPosition;
    float arrivalTolerance = 0;
    float decelerationDistance = 0;
    float timeToTarget = 0.1f;
    float maxSpeed = 0;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(ArriveSteeringBehaviour)
};

/// Heads for where a moving target will be.
class PursueSteeringBehaviour : public AgentSteeringBehaviour {
public:
    Vector3 targetPosition;
    Vector3 targetVelocity;
    float withinDistance = 0;
    float maxPredictionTime = 0;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(PursueSteeringBehaviour)
};

/// Runs from where another agent will be.
class EvadeSteeringBehaviour : public AgentSteeringBehaviour {
public:
    EntityPtr targetEntity;
    float withinDistance = 0;
    float maxPredictionTime = 0;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(EvadeSteeringBehaviour)
};

/// Gets between two agents, at `interceptRatio` of the way from the first.
class InterposeSteeringBehaviour : public AgentSteeringBehaviour {
public:
    EntityPtr targetA;
    EntityPtr targetB;
    Vector3 targetAVelocity;
    Vector3 targetBVelocity;
    float interceptRatio = 0;
    float withinDistance = 0;
    float maxSpeed = 0;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(InterposeSteeringBehaviour)
};

/// Follows a point that drifts round a circle `distance` ahead.
class WanderSteeringBehaviour : public AgentSteeringBehaviour {
public:
    Vector3 jitter;
    Vector3 direction;
    float distance = 0;
    float radius = 0;

    WanderSteeringBehaviour() : AgentSteeringBehaviour(1) {}
    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(WanderSteeringBehaviour)
};

/// Turns the front, or with a `facingDirection` of -1 the back, toward a direction.
class FaceSteeringBehaviour : public AgentSteeringBehaviour {
public:
    Vector3 targetDirection;
    int facingDirection = 1;
    float withinAngle = 0;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(FaceSteeringBehaviour)
};

}
