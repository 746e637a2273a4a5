#pragma once

#include "engine/engine.h"
#include "engine/physics3d/body3d.h"

// Steering for characters that move as bodies on a floor. A behaviour is a field of its character.
// Each frame the character refreshes its entity, sets the targets, and calls `UpdateForces` and
// `GetSteering` on the root.
namespace Dudu::Steering {

/// An agent as it stands this frame, in world space.
struct SteeringEntity {
    Vector3 velocity;
    Vector3 forward;
    Vector3 up;
    Vector3 position;
};

using EntityPtr = std::shared_ptr<SteeringEntity>;
/// The agents that recognise one another. The game owns it.
using EntityRegistry = std::unordered_map<Ref<Body3D>, EntityPtr>;

enum class SteeringForceUpdateOption { CLEAR = 0, DECAY = 1 };

class SteeringBehaviour {
public:
    float weight = 1;
    /// Grows with each `GetSteering`; only `UpdateForces` and `ClearForces` shrink it.
    Vector3 appliedForce;
    SteeringForceUpdateOption updateOption = SteeringForceUpdateOption::CLEAR;
    float decaySpeed = 0;
    bool isEnabled = false;

    virtual ~SteeringBehaviour() = default;

    virtual Vector3 GetSteering(Vector3 force) { return force; }
    virtual void ClearForces() { appliedForce = {}; }
    virtual void UpdateForces();

    LUM_RECORD(SteeringBehaviour)
};

/// The base of behaviours that steer one agent.
class AgentSteeringBehaviour : public SteeringBehaviour {
public:
    EntityPtr steeringEntity;
    float maxAcceleration = 0;

protected:
    explicit AgentSteeringBehaviour(float acceleration = 0) : maxAcceleration(acceleration) {}

    /// Throws when the entity was never set.
    static const SteeringEntity& Require(const EntityPtr& entity);
    const SteeringEntity& Agent() const { return Require(steeringEntity); }
    void AccelerateAlong(Vector3 direction) {
        appliedForce += direction.Normalized() * maxAcceleration;
    }

    LUM_RECORD(AgentSteeringBehaviour)
};

/// Combines other fields of the same character, which therefore outlive it.
class CompositeSteeringBehaviour : public SteeringBehaviour {
public:
    std::vector<SteeringBehaviour*> behaviours;

    void Add(SteeringBehaviour& behaviour) { behaviours.push_back(&behaviour); }
    void ClearForces() override;
    void UpdateForces() override;

    LUM_RECORD(CompositeSteeringBehaviour)
};

/// Follows the first child whose force matters.
class SteeringPriorityBehaviour : public CompositeSteeringBehaviour {
public:
    float epsilon = 0.001f;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(SteeringPriorityBehaviour)
};

/// Adds up its children's weighted forces, in order, until `totalWeight` is spent.
class SteeringWeightBehaviour : public CompositeSteeringBehaviour {
public:
    /// Those that had a share in the last force.
    std::vector<SteeringBehaviour*> appliedBehaviours;
    float totalWeight = 1;

    Vector3 GetSteering(Vector3 force) override;

    void Insert(int index, SteeringBehaviour& behaviour);
    bool Remove(const SteeringBehaviour& behaviour);
    void RemoveAll() { behaviours.clear(); }
    bool Contains(const SteeringBehaviour& behaviour) const;

    LUM_RECORD(SteeringWeightBehaviour)
};

}
