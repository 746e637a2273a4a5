/*
 * Builds mesh colliders and checks them from three sides: ray, sweep and overlap queries, rolling
 * and falling bodies, and a navigation surface with an agent walking over it. The terrain helper
 * turns a height function into a grid mesh and hands it to the renderer alone, so the collider has
 * to find its shape there. Expected numbers follow from the height functions and the object's
 * scale.
 */
#include "engine/physics3d/mesh_collider.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "support/physics_witness.h"

using testing::IsEmpty;
using testing::SizeIs;

class MeshCollider3D : public EngineTest {
protected:
    /// A square of 40 m, in cells of 1 m, that only a renderer knows the mesh of.
    static Ref<MeshCollider> AddTerrain(float (*height)(float x, float z)) {
        // Each step of x adds 41 vertices, one for each z from -20 to 20. So at + 1 is the
        // neighbour in z, at + 41 the neighbour in x and at + 42 the one diagonally across. The
        // order of the corners decides which side is solid, and here that is the upper one.
        MeshData data;
        data.subMeshes.emplace_back();
        for (int x = -20; x <= 20; ++x) {
            for (int z = -20; z <= 20; ++z) {
                const auto at = static_cast<uint32_t>(data.positions.size());
                data.positions.emplace_back(x, height(x, z), z);
                // The last row and column close the cells before them and start none of their own.
                if (x < 20 && z < 20)
                    data.subMeshes[0].insert(data.subMeshes[0].end(),
                                             {at, at + 1, at + 42, at, at + 42, at + 41});
            }
        }
        const auto collider = Spawn<MeshCollider>();
        collider->AddComponent<MeshRenderer>()->SetMesh(Mesh::Create(data, collider));
        return collider;
    }
};

TEST_F(MeshCollider3D, IsAOneSidedSurfaceUnlessConvex) {
    const auto valley = AddTerrain([](float x, float) { return std::abs(x) / 2; });
    const Ray down({2, 30, 3}, Vector3::Down);
    // The height at x = 2 is 2 / 2 = 1, doubled by the y scale to 2. A scale of -1 turns the
    // winding of the triangles round, yet the top must stay the solid side; the valley is
    // symmetric, so the expected point is the same.
    for (const float mirror : {1, -1}) {
        valley->GetObject()->SetLocalScale({mirror, 2, 1});
        EXPECT_THAT(Physics3D::Raycast(down).value().point, IsNear(Vector3(2, 2, 3), 1e-3f));
        // From below the ray meets the back of the triangles and passes through.
        EXPECT_FALSE(Physics3D::Raycast({{2, -5, 3}, Vector3::Up}));
    }
    // With the y scale of 2 the walls rise at 45 degrees. A ball of radius 1 touches both when its
    // centre is √2 above the bottom, so from height 9 it travels about 7.59.
    const Probe ball = Probe::Sphere({0, 9, 0}, 1);
    EXPECT_NEAR(Physics3D::Sweep(ball, Vector3::Down).value().distance, 9 - std::sqrt(2), 0.01f);
    EXPECT_THAT(Physics3D::Overlap(ball), IsEmpty());

    // The convex hull fills the valley up to its rim, at 20 / 2 * 2 = 20. The ray now stops on
    // that lid, and the ball that hung free between the walls is inside a solid.
    valley->SetConvex(true);
    EXPECT_THAT(Physics3D::Raycast(down).value().point, IsNear(Vector3(2, 20, 3), 0.01f));
    EXPECT_THAT(Physics3D::Overlap(ball), SizeIs(1));
}

TEST_F(MeshCollider3D, MakesAnIslandOfARecipe) {
    // The collider's value is a YAML null, so its shape comes from the renderer beside it. The
    // cylinder is 4 high about its origin, which puts the top at y = 2.
    Spawn(
        R"(components: {NavSurface: {}, MeshCollider: ~, MeshRenderer: {mesh: {cylinder: [9, 4]}}})");
    EXPECT_THAT(Physics3D::Raycast({{1, 9, 1}, Vector3::Down}).value().point,
                IsNear(Vector3(1, 2, 1), 1e-3f));
    // The search starts at the underside, y = -2, and still has to answer with the top, where one
    // can stand.
    EXPECT_THAT(Navigation::FindNearest({1, -2, 1}, 9).value(), IsNear(Vector3(1, 2, 1), 1e-3f));
}

TEST_F(MeshCollider3D, BodiesRollAndRestOnIt) {
    AddTerrain([](float, float) { return 0.0f; });
    const auto ball =
        Spawn("{position: [-15, 0.5, 0.3], components: {SphereCollider: {}, Body3D: {}}}");
    const auto block =
        Spawn("{position: [0, 2, 9], components: {MeshCollider: {mesh: {box: 1}}, Body3D: {}}}");
    ball->GetComponent<Body3D>()->SetVelocity({4, 0, 0});
    // The height is checked in each frame, because a bump on an edge between two triangles would
    // be over by the end. The z check below catches a sideways push from such an edge.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        ASSERT_NEAR(ball->GetPosition().y, 0.5f, 0.03f);
    }
    EXPECT_GT(ball->GetPosition().x, -4);
    EXPECT_NEAR(ball->GetPosition().z, 0.3f, 0.1f);
    EXPECT_THAT(block->GetPosition(), IsNear(Vector3(0, 0.5f, 9), 0.1f));
}

TEST_F(MeshCollider3D, AgentsCrossItsHillsAndAvoidItsCliffs) {
    const auto terrain = AddTerrain([](float x, float z) {
        // A ridge 6 m wide and 5 m high bars the straight way along z = -15 and ends at z = 10, so
        // the agent has to go round that end.
        const bool isCliff = std::abs(x) < 3 && z < 10;
        return std::sin(x / 3) * std::cos(z / 4) * 2 + (isCliff ? 5 : 0);
    });
    terrain->AddComponent<NavSurface>();
    const auto agent =
        Spawn("{position: [-15, 0, -15], components: {NavAgent: {}}}")->GetComponent<NavAgent>();
    ASSERT_TRUE(agent->SetDestination({15, 0, -15}));
    float farthest = 0;
    const auto start = Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] {
        const Vector3 at = agent->GetObject()->GetPosition();
        farthest = std::max(farthest, at.z);
        // The agent is spawned at y = 0 while the ground there lies at about -1.57, so the heights
        // are compared once a frame has passed.
        if (Time::FrameCount() > start)
            EXPECT_NEAR(Physics3D::Raycast({at.WithY(20), Vector3::Down}).value().point.y, at.y,
                        0.01f);
        return !agent->HasPath();
    }));
    EXPECT_GT(farthest, 10);
    EXPECT_THAT(agent->GetObject()->GetPosition().XZ(), IsNear(Vector2(15, -15), 0.01f));
}
