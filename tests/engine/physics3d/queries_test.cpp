/*
 * Checks rays, sweeps, overlaps and closest points against box, sphere and capsule colliders.
 * Objects are spawned from short recipes and queried straight away, with no frame or physics step
 * between, so a query has to see new, moved, relayered and disabled colliders by itself. Positions
 * and sizes are chosen so that the expected distances can be worked out by hand.
 */
#include "engine/physics3d/physics3d.h"
#include "support/physics_witness.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Queries3D = EngineTest;

TEST_F(Queries3D, RaysMeetEachShapeFromOutsideOnly) {
    // The turned box has its 4 m side along x, so its face is at -2. The sphere takes the largest
    // scale: radius 0.5 * 2 = 1, and 0.6² + 0.8² = 1 gives the point. The straight part of the
    // upright capsule ends at y = 1.5; at 1.8 the ray is 0.3 up the cap and meets it at x = √(0.25
    // - 0.09) = 0.4.
    const struct {
        const char* object;
        Ray ray;
        Vector3 point, normal;
    } cases[] = {
        {"{scale: [2, 4, 2], rotation: [0, 0, 90], components: {BoxCollider: {}}}",
         {{-900, 0.5f, 0}, Vector3::Right},
         {-2, 0.5f, 0},
         Vector3::Left},
        {"{scale: [1, 2, 1], components: {SphereCollider: {center: [0, 0, 0.2]}}}",
         {{0.6f, 50, 0.2f}, Vector3::Down},
         {0.6f, 0.8f, 0.2f},
         {0.6f, 0.8f, 0}},
        {"{components: {CapsuleCollider: {height: 4}}}",
         {{5, 1, 0}, Vector3::Left},
         {0.5f, 1, 0},
         Vector3::Right},
        {"{components: {CapsuleCollider: {height: 4, axis: Z}}}",
         {{0, 0, -9}, Vector3::Forward},
         {0, 0, -2},
         Vector3::Back},
        {"{components: {CapsuleCollider: {height: 4}}}",
         {{5, 1.8f, 0}, Vector3::Left},
         {0.4f, 1.8f, 0},
         {0.8f, 0.6f, 0}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.object);
        const Ref<SceneObject> object = Spawn(example.object);
        const std::optional<RayHit> hit = Physics3D::Raycast(example.ray);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(example.point, 1e-3f));
        EXPECT_THAT(hit->normal, IsNear(example.normal, 1e-3f));
        EXPECT_NEAR(hit->distance, Vector3::Distance(example.ray.origin, example.point), 1e-3f);
        // A range that ends 0.01 short of the surface finds nothing, and a ray that starts just
        // inside the shape reports neither this collider nor its far side.
        EXPECT_FALSE(Physics3D::Raycast(example.ray, hit->distance - 0.01f));
        EXPECT_FALSE(Physics3D::Raycast(
            {example.ray.GetPoint(hit->distance + 0.05f), example.ray.direction}));
        // The shapes all stand at the origin, so each must go before the next is tried.
        Destroy(object);
    }
}

TEST_F(Queries3D, HitsAreFilteredAndSortedAndSeeChangesAtOnce) {
    // Spawned out of order of distance, so that the sorted result can't come from the order of
    // creation.
    const auto far = Spawn("{name: Far, position: [0, 0, 9], components: {BoxCollider: {}}}");
    Spawn("{name: Zone, position: [0, 0, 3], components: {SphereCollider: {isTrigger: true}}}");
    const auto near = Spawn("{name: Near, position: [0, 0, 6], components: {BoxCollider: {}}}");
    const auto along = [](QueryFilter filter = {}) {
        return NamesOf(Physics3D::RaycastAll({{}, Vector3::Forward}, Math::Infinity, filter));
    };
    EXPECT_THAT(along(), ElementsAre("Zone", "Near", "Far"));
    EXPECT_THAT(along({LayerMask::All, Triggers::Skip}), ElementsAre("Near", "Far"));

    // The filter's default follows this setting, so the trigger drops out without being named in
    // the call.
    Physics3D::Settings().queriesHitTriggers = false;
    far->SetPosition({0, 0, 1});
    EXPECT_THAT(along(), ElementsAre("Far", "Near"));
    near->SetLayer(4);
    EXPECT_THAT(along(LayerMask::Of(4)), ElementsAre("Near"));
    // Both leave the ray in different ways: Near keeps its position but its box moves 3 m aside,
    // and Far keeps its local position under the new parent, which lifts it to y = 5.
    near->GetComponent<BoxCollider>()->SetCenter({3, 0, 0});
    far->SetParent(Spawn("{position: [0, 5, 0]}"), false);
    EXPECT_THAT(along(), IsEmpty());
}

TEST_F(Queries3D, SweepsStopAtFirstTouchAndTellWhatTheyStartIn) {
    // The probes start inside Self, and slide along the top of Floor at y = -0.5, which they just
    // touch. Neither may count as the first hit.
    Spawn("{name: Self, components: {SphereCollider: {}}}");
    Spawn("{name: Floor, position: [0, -1, 0], components: {BoxCollider: {size: [200, 1, 200]}}}");
    // The near face is at 10 - 1 = 9 and each probe reaches 0.5 ahead of its centre, which leaves
    // 8.5 to travel.
    Spawn("{name: Wall, position: [10, 0, 0], components: {BoxCollider: {size: [2, 8, 8]}}}");

    for (const Probe& probe : {Probe::Sphere({}, 0.5f), Probe::Capsule({}, {0, 2, 0}, 0.5f),
                               Probe::Box({}, Vector3::One)}) {
        const std::optional<RayHit> hit = Physics3D::Sweep(probe, Vector3::Right);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->GetName(), "Wall");
        EXPECT_NEAR(hit->distance, 8.5f, 0.01f);
        EXPECT_THAT(hit->normal, IsNear(Vector3::Left, 0.02f));
        // A range of 8 ends before the wall, so what remains is the collider the probe started in.
        EXPECT_THAT(NamesOf(Physics3D::SweepAll(probe, Vector3::Right, 8)), ElementsAre("Self"));
    }
}

TEST_F(Queries3D, OverlapsAndClosestPointsFollowTheShapeNotItsBounds) {
    // Turned by 45 degrees, the box of side 2 reaches √2 along x and z, but its faces stay 1 m
    // from the centre. The point (1.2, 0, 1.2) is 1.70 from the centre and so 0.70 from the face:
    // a radius of 0.6 misses though it enters the bounds, and 0.8 touches.
    const auto diamond =
        Spawn("{name: Diamond, rotation: [0, 45, 0], scale: 2, components: {BoxCollider: {}}}")
            ->GetComponent<Collider>();
    EXPECT_THAT(diamond->GetBounds().extents, IsNear(Vector3(1.414f, 1, 1.414f), 0.01f));
    EXPECT_THAT(Physics3D::Overlap(Probe::Sphere({1.2f, 0, 1.2f}, 0.6f)), IsEmpty());
    EXPECT_THAT(NamesOf(Physics3D::Overlap(Probe::Sphere({1.2f, 0, 1.2f}, 0.8f))),
                ElementsAre("Diamond"));
    // A probe wholly inside the solid overlaps it too, without touching a face.
    EXPECT_THAT(NamesOf(Physics3D::Overlap(Probe::Sphere({}, 0.1f))), ElementsAre("Diamond"));

    // A disabled collider is left out of overlaps, but its closest point still answers, and from
    // the place it has since moved to.
    diamond->SetEnabled(false);
    diamond->GetObject()->MoveBy(Vector3::Up);
    EXPECT_THAT(Physics3D::Overlap(Probe::Sphere({}, 5)), IsEmpty());
    EXPECT_THAT(diamond->ClosestPoint({3, 1, 3}), IsNear(Vector3(0.707f, 1, 0.707f), 0.01f));
    // A point inside the shape is its own closest point, hence the exact comparison.
    EXPECT_EQ(diamond->ClosestPoint({0.2f, 1, 0}), Vector3(0.2f, 1, 0));
}
