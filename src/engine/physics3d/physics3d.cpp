/*
 * Answers the 3D queries by first syncing the world, then letting it visit the colliders near a
 * ray or a region, and testing each exactly in its own shape. Gather() joins filter and test into
 * one visitor for rays and sweeps. The single-hit queries take the first hit from the full lists.
 * Probes become temporary shapes that live for one query.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/physics3d/world3d.h"

namespace Engine {

namespace {

std::unique_ptr<Shape> ShapeOf(const Probe& probe) {
    // The capsule's height counts its round ends, just as `size.y` does.
    return probe.isRound ? Shape::Capsule(probe.size.x / 2, probe.size.y) : Shape::Box(probe.size);
}

World3D& SyncedWorld() {
    World3D::Get().Sync();
    return World3D::Get();
}

/// A visitor that gathers what `test` hits among the colliders that pass the filter.
template <class Test>
World3D::Visitor Gather(std::vector<RayHit>& hits, const QueryFilter& filter, Test test) {
    // Holds the hits and the filter by reference, so the visitor must not outlive the query that
    // made it.
    return [&hits, &filter, test](Collider& collider, const ColliderState& state) {
        if (!World3D::Get().Finds(filter, collider))
            return;
        if (const std::optional<SurfaceHit> hit = test(state))
            hits.push_back({&collider, hit->point, hit->normal, hit->distance});
    };
}

}

Probe Probe::Sphere(Vector3 center, float radius) {
    return Capsule(center, center, radius);
}

Probe Probe::Capsule(Vector3 from, Vector3 to, float radius) {
    // Equal ends give no direction to turn towards, so a sphere keeps the default rotation.
    const Quaternion rotation =
        from == to ? Quaternion() : Quaternion::FromToRotation(Vector3::Up, to - from);
    // From (0, 0, 0) to (0, 2, 0) with radius 0.5 this is (1, 3, 1): the distance plus a radius at
    // each end.
    const Vector3 size = Vector3::One * radius * 2 + Vector3::Up * Vector3::Distance(from, to);
    return {(from + to) / 2, rotation, size, true};
}

Probe Probe::Box(Vector3 center, Vector3 size, Quaternion rotation) {
    return {center, rotation, size, false};
}

PhysicsSettings& Physics3D::Settings() {
    return World3D::Get().GetSettings();
}

void Physics3D::Step(float seconds) {
    World3D::Get().Step(seconds);
}

std::optional<RayHit> Physics3D::Raycast(const Ray& ray, float length, const QueryFilter& filter) {
    return FirstOf(RaycastAll(ray, length, filter));
}

std::vector<RayHit> Physics3D::RaycastAll(const Ray& ray, float length, const QueryFilter& filter) {
    length = std::min(length, LongestQuery);
    // Written as a negation so that a length that is not a number is turned away along with a
    // negative one.
    if (ray.direction == Vector3::Zero || !(length >= 0))
        return {};
    std::vector<RayHit> hits;
    SyncedWorld().VisitAlong(ray, length, Gather(hits, filter, [&](const ColliderState& state) {
                                 return state.GetPlaced().Raycast(ray, length);
                             }));
    return NearestFirst(std::move(hits));
}

std::optional<RayHit> Physics3D::Sweep(const Probe& probe, Vector3 direction, float length,
                                       const QueryFilter& filter) {
    std::vector<RayHit> hits = SweepAll(probe, direction, length, filter);
    // The exact comparison works because a sweep gives 0 only for an overlap from the start; a
    // later touch has a small positive distance at least.
    std::erase_if(hits, [](const RayHit& hit) { return hit.distance == 0; });
    return FirstOf(hits);
}

std::vector<RayHit> Physics3D::SweepAll(const Probe& probe, Vector3 direction, float length,
                                        const QueryFilter& filter) {
    // A negative length becomes 0, which still reports what the probe overlaps where it stands.
    // The default infinite length is cut to LongestQuery.
    length = std::clamp(length, 0.0f, LongestQuery);
    // At unit length, distances along the sweep are world distances.
    direction = direction.Normalized();
    const std::unique_ptr<Shape> shape = ShapeOf(probe);
    // Holds a bare pointer, so `shape` has to live until the visit is over.
    const PlacedShape mover{shape.get(), ToBullet(probe.center, probe.rotation)};
    std::vector<RayHit> hits;
    SyncedWorld().VisitIn(SweptBounds(mover.GetBounds(), direction * length),
                          Gather(hits, filter, [&](const ColliderState& state) {
                              return state.GetPlaced().Sweep(mover, direction, length);
                          }));
    return NearestFirst(std::move(hits));
}

std::vector<Ref<Collider>> Physics3D::Overlap(const Probe& probe, const QueryFilter& filter) {
    const std::unique_ptr<Shape> shape = ShapeOf(probe);
    const PlacedShape placed{shape.get(), ToBullet(probe.center, probe.rotation)};
    std::vector<Ref<Collider>> found;
    SyncedWorld().VisitIn(placed.GetBounds(), [&](Collider& collider, const ColliderState& state) {
        // The filter goes first and spares the exact test for colliders it rejects.
        if (World3D::Get().Finds(filter, collider) && state.GetPlaced().Overlaps(placed))
            found.push_back(&collider);
    });
    return found;
}

}
