/*
 * Answers rays, sweeps and overlaps against the colliders of the 2D world. Queries bring the world
 * up to date, gather candidates by bounding box or by the solver's ray cast, and keep those that
 * pass the filter and the exact test. A collider may own several fixtures, so Add and FindIn
 * reduce the results to one for each collider. Ray and sweep hits go through NearestFirst, while
 * overlaps are ordered by z.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/physics2d/world2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

namespace {

const b2Transform Unmoved({0, 0}, b2Rot(0));

World2D& SyncedWorld() {
    World2D::Get().Sync();
    return World2D::Get();
}

/// A probe of no size still finds what it lies on.
std::unique_ptr<b2Shape> ShapeOf(const Probe2D& probe) {
    // Drops the sign of the size, so (-2, 4) gives half sizes 1 and 2. A round probe takes its
    // radius from x alone.
    const Vector2 half = Vector2::Max(probe.size, -probe.size) / 2;
    if (probe.isRound) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = ToBox2D(probe.center);
        circle->m_radius = half.x;
        return circle;
    }
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(half.x, half.y, ToBox2D(probe.center), probe.angle * Math::DegToRad);
    return box;
}

b2AABB BoundsOf(const b2Shape& shape, Vector2 way = {}) {
    b2AABB bounds;
    shape.ComputeAABB(&bounds, Unmoved, 0);
    // Covers the whole path, not just its start: a shape from 0 to 1 moved by 3 gives 0 to 4. With
    // no way to go the bounds stay as they are.
    bounds.Combine({bounds.lowerBound + ToBox2D(way), bounds.upperBound + ToBox2D(way)});
    return bounds;
}

bool Overlaps(const b2Shape& shape, const b2Fixture& fixture) {
    return b2TestOverlap(&shape, 0, fixture.GetShape(), 0, Unmoved,
                         fixture.GetBody()->GetTransform());
}

/// Keeps the nearest hit of each collider.
void Add(std::vector<RayHit2D>& hits, const RayHit2D& hit) {
    const auto known = std::ranges::find(hits, hit.collider, &RayHit2D::collider);
    if (known == hits.end())
        hits.push_back(hit);
    else if (hit.distance < known->distance)
        *known = hit;
}

template <class Test>
std::vector<Ref<Collider2D>> FindIn(const b2AABB& region, const QueryFilter& filter, Test test) {
    std::vector<Ref<Collider2D>> found;
    SyncedWorld().VisitIn(region, [&](Collider2D& collider, const b2Fixture& fixture) {
        // The exact test comes last, for colliders that are not yet found and pass the filter. A
        // collider that fails with one fixture can still be found by another.
        if (std::find(found.begin(), found.end(), &collider) == found.end() &&
            World2D::Get().Finds(filter, collider) && test(fixture))
            found.push_back(&collider);
    });
    std::ranges::stable_sort(found, {}, [](const Ref<Collider2D>& collider) {
        return collider->GetObject()->GetPosition().z;
    });
    return found;
}

struct RayGatherer : b2RayCastCallback {
    RayGatherer(std::vector<RayHit2D>& hits, const QueryFilter& filter, float length)
        : hits(hits), filter(filter), length(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D& collider = World2D::ColliderOf(*fixture);
        if (World2D::Get().Finds(filter, collider))
            Add(hits, {&collider, FromBox2D(point), FromBox2D(normal), fraction * length});
        // Keeps the ray at full length, so that farther colliders are reported too. Returning the
        // fraction would cut the ray at this hit.
        return 1;
    }

    std::vector<RayHit2D>& hits;
    const QueryFilter& filter;
    float length;
};

}

PhysicsSettings& Physics2D::Settings() {
    return World2D::Get().GetSettings();
}

void Physics2D::Step(float seconds) {
    World2D::Get().Step(seconds);
}

bool Physics2D::StartAfresh() {
    return World2D::Get().StartAfresh();
}

std::optional<RayHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float length,
                                           const QueryFilter& filter) {
    return FirstOf(RaycastAll(origin, direction, length, filter));
}

std::vector<RayHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float length,
                                            const QueryFilter& filter) {
    length = std::clamp(length, 0.0f, LongestQuery);
    direction = direction.Normalized();
    std::vector<RayHit2D> hits;
    // The solver's ray does not report a shape it starts inside, so those colliders are added here
    // at distance 0, and Add then keeps them ahead of any later hit on the same collider.
    // OverlapPoint also syncs the world, which the ray cast below relies on.
    for (const Ref<Collider2D>& collider : OverlapPoint(origin, filter))
        hits.push_back({collider, origin, -direction, 0});

    const Vector2 end = origin + direction * length;
    // The solver cannot cast a ray of no length. With a length or direction of zero, only the
    // colliders at the origin are returned.
    if (Vector2::Distance(origin, end) > VectorTolerance) {
        RayGatherer gatherer(hits, filter, length);
        World2D::Get().GetSolver().RayCast(&gatherer, ToBox2D(origin), ToBox2D(end));
    }
    return NearestFirst(std::move(hits));
}

std::vector<HitOf<Collider2D, Vector3>> Physics2D::Pierce(const Ray& ray,
                                                          const QueryFilter& filter) {
    const b2Vec2 from = ToBox2D(ray.origin.XY());
    const b2Vec2 to = ToBox2D(ray.GetPoint(LongestQuery).XY());
    std::vector<HitOf<Collider2D, Vector3>> hits;
    // The region is the ray's shadow on the plane and only narrows the choice. Each collider is
    // then tested where the ray meets its own depth: from (0, 0, -10) along (1, 0, 1), a collider
    // at z = 0 is tested at (10, 0).
    for (const Ref<Collider2D>& collider : FindIn({b2Min(from, to), b2Max(from, to)}, filter,
                                                  [](const b2Fixture&) { return true; })) {
        const Plane plane(Vector3::Back, collider->GetObject()->GetPosition());
        const std::optional<float> distance = plane.Raycast(ray);
        if (distance && collider->Contains(ray.GetPoint(*distance).XY()))
            hits.push_back({collider, ray.GetPoint(*distance), plane.normal, *distance});
    }
    return NearestFirst(std::move(hits));
}

std::optional<RayHit2D> Physics2D::Sweep(const Probe2D& probe, Vector2 direction, float length,
                                         const QueryFilter& filter) {
    return FirstOf(SweepAll(probe, direction, length, filter));
}

std::vector<RayHit2D> Physics2D::SweepAll(const Probe2D& probe, Vector2 direction, float length,
                                          const QueryFilter& filter) {
    length = std::clamp(length, 0.0f, LongestQuery);
    direction = direction.Normalized();
    const std::unique_ptr<b2Shape> shape = ShapeOf(probe);
    b2ShapeCastInput input;
    // The proxy points into the shape, which must therefore live as long as the input is used.
    input.proxyB.Set(shape.get(), 0);
    input.transformB = Unmoved;
    input.translationB = ToBox2D(direction * length);

    std::vector<RayHit2D> hits;
    const auto test = [&](Collider2D& collider, const b2Fixture& fixture) {
        if (!World2D::Get().Finds(filter, collider))
            return;
        input.proxyA.Set(fixture.GetShape(), 0);
        input.transformA = fixture.GetBody()->GetTransform();
        // The shape cast reports nothing for shapes that overlap from the start, so these are
        // caught first and count as hits at distance 0, with the normal against the motion.
        if (Overlaps(*shape, fixture))
            Add(hits, {&collider, collider.ClosestPoint(probe.center), -direction, 0});
        else if (b2ShapeCastOutput hit; b2ShapeCast(&hit, &input))
            Add(hits,
                {&collider, FromBox2D(hit.point), FromBox2D(hit.normal), hit.lambda * length});
    };
    SyncedWorld().VisitIn(BoundsOf(*shape, direction * length), test);
    return NearestFirst(std::move(hits));
}

std::vector<Ref<Collider2D>> Physics2D::Overlap(const Probe2D& probe, const QueryFilter& filter) {
    const std::unique_ptr<b2Shape> shape = ShapeOf(probe);
    return FindIn(BoundsOf(*shape), filter,
                  [&](const b2Fixture& fixture) { return Overlaps(*shape, fixture); });
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPoint(Vector2 point, const QueryFilter& filter) {
    // The region has no size, so it selects just the fixtures whose bounds hold the point. Lines
    // are not found this way, because the solver's edges contain no points.
    return FindIn({ToBox2D(point), ToBox2D(point)}, filter,
                  [&](const b2Fixture& fixture) { return fixture.TestPoint(ToBox2D(point)); });
}

}
