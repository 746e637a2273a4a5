/*
 * Steers an agent by what sphere sweeps meet around it. The neighbour behaviours share one path: a
 * sweep along the agent's forward gives hits, these are narrowed to bodies, and the registry turns
 * bodies into agents. Collision avoidance stops at the bodies and reads their motion directly,
 * while obstacle avoidance sends up to three probes of its own. Each `GetSteering` adds its push
 * to `appliedForce` and returns that on top of the force passed in, so whatever decay has left
 * over is returned as well.
 */
#include "minigames/framework/steering/sweeping_behaviours.h"

LUM_DESCRIBE_RECORD(Dudu::Steering::SweepingSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(radius, maxDistance, layerMask, tagName))
LUM_DESCRIBE_RECORD(Dudu::Steering::CohesionSteeringBehaviour,
                    Base(Dudu::Steering::SweepingSteeringBehaviour),
                    Fields(nearDistance, withinDistance))
LUM_DESCRIBE_RECORD(Dudu::Steering::SeperationSteeringBehaviour,
                    Base(Dudu::Steering::SweepingSteeringBehaviour),
                    Fields(nearDistance, withinDistance, neighbourCount, ignoreColliders))
LUM_DESCRIBE_RECORD(Dudu::Steering::AlignmentSteeringBehaviour,
                    Base(Dudu::Steering::SweepingSteeringBehaviour), Fields(orientationLimit))
LUM_DESCRIBE_RECORD(Dudu::Steering::CollisionAvoidSteeringBehaviour,
                    Base(Dudu::Steering::SweepingSteeringBehaviour),
                    Fields(nearDistance, withinDistance, seperationDistance, groundOffset,
                           ignoreColliders, neighbourCount))
LUM_DESCRIBE_RECORD(Dudu::Steering::ObstacleAvoidanceSteeringBehaviour,
                    Base(Dudu::Steering::AgentSteeringBehaviour),
                    Fields(forwardNearDistance, forwardOffset, sideNearDistance, sideOffset,
                           sideNearAngle, withinDistance, groundOffset, layerMask, hitRadius,
                           raycastOption, ignoreColliders))

namespace Dudu::Steering {

namespace {

std::vector<RayHit> SweepSphere(Vector3 start, float radius, Vector3 direction, float length,
                                LayerMask layers) {
    // Trigger colliders are left out, so they neither push an agent nor use up the hit limit.
    return Physics3D::SweepAll(Probe::Sphere(start, radius), direction, length,
                               {layers, Triggers::Skip});
}

// Gives null for a missing registry, a missing body and a body that isn't registered, so callers
// need only one check.
EntityPtr FindEntity(const std::shared_ptr<const EntityRegistry>& registry, Ref<Body3D> body) {
    if (!registry || !body)
        return {};
    const auto found = registry->find(body);
    return found == registry->end() ? nullptr : found->second;
}

bool IsAmong(const RayHit& hit, std::span<const Ref<Collider>> colliders) {
    return std::ranges::find(colliders, hit.collider) != colliders.end();
}

}

std::vector<Ref<Body3D>>
SweepingSteeringBehaviour::FindBodies(Vector3 start, size_t hitLimit,
                                      std::span<const Ref<Collider>> ignored) {
    std::vector<RayHit> hits = SweepSphere(start, radius, Agent().forward, maxDistance, layerMask);
    // The limit applies before the filters, so ignored colliders and other tags use up places. Of
    // 14 hits with a limit of 10, `hitCount` is 10, and 3 ignored ones among them leave at most 7
    // bodies.
    hits.resize(std::min(hits.size(), hitLimit));
    hitCount = int(hits.size());

    std::vector<Ref<Body3D>> bodies;
    for (const RayHit& hit : hits) {
        const Ref<Body3D> body = hit.collider->GetBody();
        if (body && !IsAmong(hit, ignored) &&
            (tagName.empty() || body->GetObject()->GetTag() == tagName))
            bodies.push_back(body);
    }
    return bodies;
}

std::vector<SteeringEntity>
SweepingSteeringBehaviour::FindNeighbours(size_t hitLimit, std::span<const Ref<Collider>> ignored) {
    std::vector<SteeringEntity> neighbours;
    for (const Ref<Body3D>& body : FindBodies(Agent().position, hitLimit, ignored)) {
        // The sweep starts at the agent itself and may meet its own body. That is told apart by
        // pointer, so the registry must hold the very entity that `steeringEntity` points to.
        if (const EntityPtr entity = FindEntity(entities, body); entity && entity != steeringEntity)
            neighbours.push_back(*entity);
    }
    return neighbours;
}

Vector3 CohesionSteeringBehaviour::GetSteering(Vector3 force) {
    Vector3 sum;
    int count = 0;
    for (const SteeringEntity& neighbour : FindNeighbours(UsualHitLimit)) {
        if (const Vector3 way = neighbour.position - Agent().position;
            way.Length() < nearDistance) {
            sum += way;
            ++count;
        }
    }
    // The count is tested first, so an empty set is never divided by. Neighbours at offsets (2, 0,
    // 0) and (0, 0, 2) have their middle at (1, 0, 1), about 1.41 away; a `withinDistance` of 2
    // lets the pull through. Its strength is `maxAcceleration`, however far the middle is.
    if (count > 0 && (sum / float(count)).Length() < withinDistance)
        AccelerateAlong(sum / float(count));
    return force + appliedForce;
}

Vector3 SeperationSteeringBehaviour::GetSteering(Vector3 force) {
    const std::vector<SteeringEntity> neighbours = FindNeighbours(UsualHitLimit, ignoreColliders);
    // Without hits the count keeps its last value, but the sum is then zero, and a zero mean
    // doesn't exceed a `withinDistance` of 0 or more.
    if (hitCount > 0)
        neighbourCount = 0;
    Vector3 sum;
    for (const SteeringEntity& neighbour : neighbours) {
        if (const Vector3 away = Agent().position - neighbour.position;
            away.Length() < nearDistance) {
            sum += away.Normalized();
            ++neighbourCount;
        }
    }
    if (neighbourCount > 0) {
        // This is the mean of unit vectors, so its length lies between 0 and 1, and
        // `withinDistance` is a threshold on that scale. Neighbours on opposite sides cancel out;
        // two at right angles give about 0.71, and the push is that share of `maxAcceleration`.
        if (const Vector3 mean = sum / float(neighbourCount); mean.Length() > withinDistance)
            appliedForce += mean * maxAcceleration;
    }
    return force + appliedForce;
}

Vector3 AlignmentSteeringBehaviour::GetSteering(Vector3 force) {
    constexpr size_t HitLimit = 100;
    const std::vector<SteeringEntity> neighbours = FindNeighbours(HitLimit);
    Vector3 mean;
    for (const SteeringEntity& neighbour : neighbours) {
        // Dividing inside the loop means that no neighbours leave the mean at zero, and adding it
        // then changes nothing.
        mean += neighbour.velocity / float(neighbours.size());
    }
    // The angle is taken from the world's forward axis, not the agent's, and the mean is added
    // without scaling by `maxAcceleration`.
    if (Vector3::Angle(Vector3::Forward, mean) >= orientationLimit)
        appliedForce += mean;
    return force + appliedForce;
}

Vector3 CollisionAvoidSteeringBehaviour::GetSteering(Vector3 force) {
    const SteeringEntity& agent = Agent();
    // The sphere starts one radius back, so that its front, rather than its middle, begins level
    // with the agent.
    const Vector3 start = agent.position + Vector3::Up * groundOffset - agent.forward * radius;
    neighbourCount = 0;
    float shortestTime = Math::Infinity;
    Vector3 threat;
    for (const Ref<Body3D>& body : FindBodies(start, UsualHitLimit, ignoreColliders)) {
        const Vector3 way = body->GetPosition() - agent.position;
        const Vector3 drift = body->GetVelocity() - agent.velocity;
        const float distance = way.Length();
        // Without relative motion the division below would be by zero.
        if (!(distance < nearDistance) || drift.SquaredLength() == 0)
            continue;
        // The sign tells whether the two are closing in: a way of (0, 0, 4) with a drift of (0, 0,
        // -2) gives 8 / 4 = 2 times the step length, while a body moving off gives a negative time
        // and is passed over.
        const float time =
            Time::GetStepLength() * -Vector3::Dot(way, drift) / drift.SquaredLength();
        const float closest = distance - time * drift.Length();
        if (time <= 0 || time >= shortestTime || closest > seperationDistance)
            continue;
        shortestTime = time;
        // Counts how often a sooner threat was found, not how many bodies are near. Above zero it
        // means that `threat` has been set.
        ++neighbourCount;
        const bool isTooCloseNow = closest <= 0 || distance < seperationDistance;
        // A body that is already too close is avoided where it stands now, any other where it will
        // be at that time.
        threat = isTooCloseNow ? way : way + drift * time;
    }
    if (neighbourCount > 0 && threat.Length() < withinDistance)
        AccelerateAlong(-threat);
    return force + appliedForce;
}

Vector3 ObstacleAvoidanceSteeringBehaviour::GetSteering(Vector3 force) {
    using namespace SteeringRaycastOption;
    rayCastHits.clear();
    Vector3 sum;
    const auto feelAside = [&](float degrees) {
        return Feel(Quaternion::AngleAxis(degrees, Vector3::Up) * Agent().forward, sideOffset,
                    sideNearDistance, sum);
    };
    // A probe whose flag is off is not sent, and its result becomes false.
    isForwardHit =
        (raycastOption & FORWARD) && Feel(Agent().forward, forwardOffset, forwardNearDistance, sum);
    isLeftHit = (raycastOption & LEFT) && feelAside(-sideNearAngle);
    isRightHit = (raycastOption & RIGHT) && feelAside(sideNearAngle);
    // The push is the mean over the probes that met something, so two of them don't push harder
    // than one, and pushes from opposite sides can cancel out.
    if (!rayCastHits.empty())
        appliedForce += sum / float(rayCastHits.size()) * maxAcceleration;
    return force + appliedForce;
}

bool ObstacleAvoidanceSteeringBehaviour::Feel(Vector3 direction, float offset, float length,
                                              Vector3& sum) {
    const Vector3 start = Agent().position + Agent().up * groundOffset + direction * offset;
    for (const RayHit& hit : SweepSphere(start, hitRadius, direction, length, layerMask)) {
        // An obstacle without an entity gives null here. That never equals the agent's entity,
        // because `Agent()` above has already thrown if it was unset, so plain walls still count.
        if (FindEntity(entities, hit.collider->GetBody()) == steeringEntity ||
            IsAmong(hit, ignoreColliders))
            continue;
        const float distance = Vector3::Distance(hit.point, start);
        // The first hit that isn't skipped decides the probe; if it is too far away, the later
        // ones are not looked at.
        if (!(distance < withinDistance))
            return false;
        rayCastHits.push_back(hit);
        // Dropping the height keeps the push level on slanted surfaces. It grows as the obstacle
        // nears: at distance 1 on a probe of length 4 it is 0.75.
        sum += hit.normal.WithY(0).Normalized() * (1 - distance / length);
        return true;
    }
    return false;
}

}
