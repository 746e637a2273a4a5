#pragma once

#include "engine/physics3d/physics3d.h"
#include "minigames/framework/steering/steering_behaviour.h"

namespace Dudu::Steering {

/// The base of behaviours that feel ahead with a sphere.
class SweepingSteeringBehaviour : public AgentSteeringBehaviour {
public:
    float radius = 0;
    float maxDistance = 0;
    LayerMask layerMask;
    /// When set, only bodies with this tag count.
    std::string tagName;
    int hitCount = 0;
    std::shared_ptr<const EntityRegistry> entities;

protected:
    static constexpr size_t UsualHitLimit = 10;

    using AgentSteeringBehaviour::AgentSteeringBehaviour;

    /// The bodies ahead of `start` that carry the tag, one for each collider hit.
    std::vector<Ref<Body3D>> FindBodies(Vector3 start, size_t hitLimit,
                                        std::span<const Ref<Collider>> ignored);
    /// The other agents ahead.
    std::vector<SteeringEntity> FindNeighbours(size_t hitLimit,
                                               std::span<const Ref<Collider>> ignored = {});

    LUM_RECORD(SweepingSteeringBehaviour)
};

namespace SteeringRaycastOption {
enum : int { LEFT = 1, FORWARD = 2, RIGHT = 4 };
}

/// Draws toward the middle of the near neighbours.
class CohesionSteeringBehaviour : public SweepingSteeringBehaviour {
public:
    float nearDistance = 0;
    float withinDistance = 0;

    CohesionSteeringBehaviour() : SweepingSteeringBehaviour(1) {}
    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(CohesionSteeringBehaviour)
};

/// Keeps away from the near neighbours, all of which push alike.
class SeperationSteeringBehaviour : public SweepingSteeringBehaviour {
public:
    float nearDistance = 0;
    float withinDistance = 0;
    int neighbourCount = 0;
    std::vector<Ref<Collider>> ignoreColliders;

    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(SeperationSteeringBehaviour)
};

/// Takes up the neighbours' mean velocity, once it is `orientationLimit` degrees off the z axis.
class AlignmentSteeringBehaviour : public SweepingSteeringBehaviour {
public:
    float orientationLimit = 0;

    AlignmentSteeringBehaviour() : SweepingSteeringBehaviour(1) {}
    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(AlignmentSteeringBehaviour)
};

/// Steers away from the moving body that will come close soonest.
class CollisionAvoidSteeringBehaviour : public SweepingSteeringBehaviour {
public:
    float nearDistance = 0;
    float withinDistance = 0;
    float seperationDistance = 0;
    float groundOffset = 0;
    std::vector<Ref<Collider>> ignoreColliders;
    int neighbourCount = 0;

    CollisionAvoidSteeringBehaviour() : SweepingSteeringBehaviour(1) {}
    Vector3 GetSteering(Vector3 force) override;

    LUM_RECORD(CollisionAvoidSteeringBehaviour)
};

/// Feels ahead and to both sides, and pushes off what it meets, along the ground.
class ObstacleAvoidanceSteeringBehaviour : public AgentSteeringBehaviour {
public:
    float forwardNearDistance = 0;
    float forwardOffset = 0;
    float sideNearDistance = 0;
    float sideOffset = 0;
    float sideNearAngle = 0;
    /// Keep it at or below both near distances.
    float withinDistance = 0;
    float groundOffset = 0;
    LayerMask layerMask;
    float hitRadius = 0.2f;
    /// `SteeringRaycastOption` flags.
    int raycastOption = 0;
    std::vector<Ref<Collider>> ignoreColliders;
    std::shared_ptr<const EntityRegistry> entities;
    /// What the last call met, at most one hit for each probe.
    std::vector<RayHit> rayCastHits;
    bool isForwardHit = false;
    bool isLeftHit = false;
    bool isRightHit = false;

    ObstacleAvoidanceSteeringBehaviour() : AgentSteeringBehaviour(1) {}
    Vector3 GetSteering(Vector3 force) override;

private:
    /// Adds the push of what one probe meets to `sum`.
    bool Feel(Vector3 direction, float offset, float length, Vector3& sum);

    LUM_RECORD(ObstacleAvoidanceSteeringBehaviour)
};

}
