#pragma once

#include "engine/physics/physics_settings.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {

/// A shape to sweep through the plane or to hold against it, in world space.
struct Probe2D {
    static Probe2D Circle(Vector2 center, float radius) {
        return {center, Vector2::One * radius * 2, 0, true};
    }
    static Probe2D Box(Vector2 center, Vector2 size, float degrees = 0) {
        return {center, size, degrees, false};
    }

    Vector2 center;
    Vector2 size;
    float angle = 0;
    bool isRound = false;
};

/// The 2D physics. Queries see every object where it is at this moment. Lists of hits come nearest
/// first, one for each collider; what a ray or a probe starts in is hit at distance 0, with a
/// normal against its direction. Lists of colliders come by depth, the lowest z first.
namespace Physics2D {

PhysicsSettings& Settings();
/// Advances the simulation and runs the listeners; see `PhysicsSettings::steppedByScript`.
void Step(float seconds);
/// Makes the solver anew, as the program first had it, so that what is made next is numbered,
/// paired and solved as in a program that has just started, not after the bodies gone before:
/// a game calls it between levels, once the last one's bodies and colliders are all destroyed.
/// A body only switched off, holding no collider or joint, moves over with its pose, speeds and
/// mass. While anything else is left, it logs an error naming them, changes nothing and gives
/// false. It throws if called from inside the solver's step.
bool StartAfresh();

std::optional<RayHit2D> Raycast(Vector2 origin, Vector2 direction, float length = Math::Infinity,
                                const QueryFilter& filter = {});
std::vector<RayHit2D> RaycastAll(Vector2 origin, Vector2 direction, float length = Math::Infinity,
                                 const QueryFilter& filter = {});
/// The colliders that a ray in space, such as a camera's, pierces at their own depths.
std::vector<HitOf<Collider2D, Vector3>> Pierce(const Ray& ray, const QueryFilter& filter = {});

std::optional<RayHit2D> Sweep(const Probe2D& probe, Vector2 direction,
                              float length = Math::Infinity, const QueryFilter& filter = {});
std::vector<RayHit2D> SweepAll(const Probe2D& probe, Vector2 direction,
                               float length = Math::Infinity, const QueryFilter& filter = {});

std::vector<Ref<Collider2D>> Overlap(const Probe2D& probe, const QueryFilter& filter = {});
std::vector<Ref<Collider2D>> OverlapPoint(Vector2 point, const QueryFilter& filter = {});

}

}
