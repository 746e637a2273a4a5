#pragma once

#include "engine/physics/physics_settings.h"
#include "engine/physics3d/collider.h"

namespace Engine {

/// A shape to sweep through the world or to hold against it, in world space.
struct Probe {
    static Probe Sphere(Vector3 center, float radius);
    /// Between the centres of its round ends.
    static Probe Capsule(Vector3 from, Vector3 to, float radius);
    static Probe Box(Vector3 center, Vector3 size, Quaternion rotation = {});

    Vector3 center;
    Quaternion rotation;
    /// A round probe is as wide as `size.x` and as long as `size.y`.
    Vector3 size;
    bool isRound = false;
};

/// The 3D physics. Queries see every object where it is at this moment, and lists of hits come
/// nearest first.
namespace Physics3D {

PhysicsSettings& Settings();
/// Advances the simulation and runs the listeners; see `PhysicsSettings::steppedByScript`.
void Step(float seconds);

/// A ray passes out of a collider that it starts in unseen, and through the back of a mesh.
std::optional<RayHit> Raycast(const Ray& ray, float length = Math::Infinity,
                              const QueryFilter& filter = {});
/// One hit for each collider.
std::vector<RayHit> RaycastAll(const Ray& ray, float length = Math::Infinity,
                               const QueryFilter& filter = {});

/// Skips what the probe overlaps from the start.
std::optional<RayHit> Sweep(const Probe& probe, Vector3 direction, float length = Math::Infinity,
                            const QueryFilter& filter = {});
/// What the probe overlaps from the start is hit at distance 0, with a normal against `direction`.
std::vector<RayHit> SweepAll(const Probe& probe, Vector3 direction, float length = Math::Infinity,
                             const QueryFilter& filter = {});

std::vector<Ref<Collider>> Overlap(const Probe& probe, const QueryFilter& filter = {});

}

}
