/*
 * Checks walking on baked ground: finding paths and nearest points, agents that follow them,
 * baking again, and storing a baked mesh as bytes. The tests share a yard whose wall leaves a
 * single gap, at z from 6 to 10, so the way from one side to the other is a known detour. Ground
 * ends a margin before edges and walls, which is why points near them are expected at 9.6 rather
 * than 10. Agents move only while frames run, so their tests give an order, run for a time and
 * then look at the object.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics3d/collider.h"
#include "support/physics_witness.h"

/// A yard of 20 by 20 m whose ground is at height 0, with a wall across most of it at x = 0.
class NavigationTest : public EngineTest {
protected:
    static Ref<NavAgent> AddAgent(Vector3 position) {
        const auto agent = Spawn("{components: {NavAgent: {speed: 4}, CapsuleCollider: {}}}");
        agent->SetPosition(position);
        return agent->GetComponent<NavAgent>();
    }
    // Having no path also holds before any destination is set, so this is of use only after
    // SetDestination. It tells that the walk is over, not where it ended.
    static bool Arrives(Ref<NavAgent> agent) {
        return RunUntil([&] { return !agent->HasPath(); });
    }

    Ref<SceneObject> m_Yard = Spawn(R"(
components: {NavSurface: {}, BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}}
children: [{name: Wall, position: [0, 1, -2], components: {BoxCollider: {size: [4, 3, 16]}}}])");
};

TEST_F(NavigationTest, PathsGoRoundObstaclesAndFailOffTheGround) {
    const std::optional<NavPath> path = Navigation::FindPath({-6, 0, 0}, {6, 0, 0});
    ASSERT_TRUE(path && path->reachesGoal);
    EXPECT_THAT(path->corners.back(), IsNear(Vector3(6, 0, 0), 1e-3f));
    // The wall ends at z = 6, so a corner beyond 6.2 shows that the path goes round it with some
    // room.
    EXPECT_GT(std::ranges::max(path->corners, {}, &Vector3::z).z, 6.2f);

    // 4 m beyond the yard's edge there is no ground to aim for, and no path comes back at all.
    EXPECT_FALSE(Navigation::FindPath({-6, 0, 0}, {14, 0, 0}));
    // The top of the wall is at 1 + 1.5 = 2.5 m. Here a path does come back, but it stays on the
    // ground below and does not reach the goal.
    const std::optional<NavPath> toRoof = Navigation::FindPath({-6, 0, 0}, {0, 2.5f, 0});
    ASSERT_TRUE(toRoof);
    EXPECT_FALSE(toRoof->reachesGoal);
    EXPECT_NEAR(toRoof->corners.back().y, 0, 1e-3f);
}

TEST_F(NavigationTest, OnlyOpenGroundIsWalkable) {
    // The three on the left, at x = -6, take ground away: a marked obstacle only 5 cm above the
    // floor, a volume and a solid sphere. The three on the right leave it: a trigger, a body that
    // can move, and a collider under an ignored parent.
    Spawn(R"(
children:
  - {position: [-6, 0, -7], components: {BoxCollider: {size: [3, 0.1, 3]}, NavMarker: {use: Obstacle}}}
  - {position: [-6, 0, -2], components: {NavVolume: {size: [3, 2, 3], isWalkable: false}}}
  - {position: [-6, 0, 3], components: {SphereCollider: {radius: 1.5}}}
  - {position: [6, 0, -7], components: {BoxCollider: {size: [3, 3, 3], isTrigger: true}}}
  - {position: [6, 0, -2], components: {BoxCollider: {size: [3, 3, 3]}, Body3D: {}}}
  - {position: [6, 0, 3], components: {NavMarker: {use: Ignored}},
     children: [{components: {BoxCollider: {size: [3, 3, 3]}}}]})");
    for (const float z : {-7, -2, 3}) {
        // The blocked patches reach about 1.5 m from their centres, so nothing is found within 1
        // m. On the right, 1 cm is enough only if the ground is right there.
        EXPECT_FALSE(Navigation::FindNearest({-6, 0, z}, 1)) << z;
        EXPECT_TRUE(Navigation::FindNearest({6, 0, z}, 0.01f)) << z;
    }
    EXPECT_FALSE(Navigation::FindNearest({0, 0, 0}, 1.5f)) << "inside the wall";
    EXPECT_THAT(*Navigation::FindNearest({12, 0, 0}, 3), IsNear(Vector3(9.6f, 0, 0), 0.2f));
    // The nearest ground is by the corner at (9.6, 9.6), which is 2.4 m off along both axes, or
    // about 3.4 m in all.
    EXPECT_FALSE(Navigation::FindNearest({12, 0, 12}, 3));
}

TEST_F(NavigationTest, AreasAreFoundByName) {
    Spawn("{position: [6, 0, 0], components: {NavVolume: {size: [4, 2, 4], area: GemHunt}}}");
    // The marker names an area without blocking it, and the rug is low enough to be walked on.
    Spawn(
        "{position: [-6, 0, 0], components: {BoxCollider: {size: [2, 0.1, 2]}, NavMarker: {area: Rug}}}");
    EXPECT_THAT(*Navigation::FindNearest({6, 0, 5}, 4, "GemHunt"), IsNear(Vector3(6, 0, 2), 0.2f));
    EXPECT_THAT(*Navigation::FindNearest({-6, 0, 5}, 5, "Rug"), IsNear(Vector3(-6, 0, 1), 0.2f));
    // The area begins at z = 2, so it is 3 m away and out of reach of a search within 2 m.
    EXPECT_FALSE(Navigation::FindNearest({6, 0, 5}, 2, "GemHunt"));
    // A name that no ground has finds nothing, even with plain ground right at the point.
    EXPECT_FALSE(Navigation::FindNearest({6, 0, 0}, 9, "Lava"));
    EXPECT_TRUE(Navigation::FindPath({6, 0, 0}, {-6, 0, 0})->reachesGoal);
}

TEST_F(NavigationTest, AnAgentWalksUpARampWithItsFeetOnTheGround) {
    // The ramp is tilted by 20 degrees about its middle, so it leaves the floor at z = 0 and is 5
    // * tan 20° = 1.82 m high at z = 5. Its lower half lies under the floor.
    Spawn(
        "{position: [6, 0, 0], rotation: [-20, 0, 0], components: {BoxCollider: {size: [3, 0.01, 12]}}}");
    const auto agent = AddAgent({6, 1, -8});
    const auto object = agent->GetObject();
    // Almost turned away from its goal, so that facing forward at the end shows that walking turns
    // the agent.
    object->SetEulerAngles({0, 170, 0});
    ASSERT_TRUE(agent->SetDestination({6, 1.8f, 5}));

    float fastest = 0;
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([&] {
        fastest = std::max(fastest, agent->GetVelocity().Length());
        const Vector3 at = object->GetPosition();
        // The agent starts 1 m above the floor, so its height is compared only once it has begun
        // to move. Before z = 0 the floor counts, hence the maximum with 0.
        if (fastest > 0)
            EXPECT_NEAR(at.y, std::max(at.z * std::tan(20 * Math::DegToRad), 0.0f), 0.02f);
        return !agent->HasPath();
    }));
    EXPECT_THAT(object->GetPosition(), IsNear(Vector3(6, 1.82f, 5), 0.02f));
    EXPECT_THAT(object->GetForward(), IsNear(Vector3::Forward, 0.05f));
    EXPECT_NEAR(fastest, 4, 1e-3f);
    EXPECT_EQ(agent->GetVelocity(), Vector3::Zero);
    // The way is 8 m of floor and 5 / cos 20° = 5.3 m of ramp, together 13.3 m, or 3.3 s at 4 m/s.
    // The rest is room for changes of speed.
    EXPECT_NEAR(Time::Now() - start, 3.5, 0.3);
}

TEST_F(NavigationTest, AnAgentCanBeStoppedMovedWarpedAndDisabled) {
    const auto agent = AddAgent({-6, 0, 0});
    const auto object = agent->GetObject();
    agent->SetDestination({6, 0, 0});
    RunFor(0.5);
    agent->SetStopped(true);
    // The first half second lets the agent come to rest, and over the second one the distance must
    // not change at all.
    RunFor(0.5);
    const float remaining = agent->GetRemainingDistance();
    RunFor(0.5);
    EXPECT_EQ(agent->GetRemainingDistance(), remaining);
    // The way round the wall is over 18 m and half a second covers 2 m at most, so a distance this
    // long shows that the path was kept.
    EXPECT_GT(remaining, 14);

    agent->SetStopped(false);
    // Moved by hand to the far side of the wall, the agent goes on to its old goal from there: 3
    // m, well within 1.5 s.
    object->SetPosition({6, 0.5f, -3});
    RunFor(1.5);
    EXPECT_THAT(object->GetPosition(), IsNear(Vector3(6, 0, 0), 0.01f));

    agent->SetDestination({15, 0, 0});
    // A goal off the ground is replaced by the nearest point on it.
    EXPECT_THAT(agent->GetDestination(), IsNear(Vector3(9.6f, 0, 0), 0.2f));
    EXPECT_TRUE(agent->Warp({-5, 2, 5}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_THAT(object->GetPosition(), IsNear(Vector3(-5, 0, 5), 0.01f));

    agent->SetVelocity({20, 0, 0});
    RunFor(2);
    // The wall's face is at x = -2 here, so an agent pushed at 20 m/s ends up in front of it.
    EXPECT_THAT(object->GetPosition(), IsNear(Vector3(-2.5f, 0, 5), 0.3f));

    agent->SetEnabled(false);
    object->SetPosition({-5, 1, 5});
    RunFrames();
    // While disabled, the agent does not pull its object down to the ground.
    EXPECT_EQ(object->GetPosition().y, 1);
    EXPECT_FALSE(agent->SetDestination({-5, 0, 0}));
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    EXPECT_FALSE(agent->IsOnMesh());
}

TEST_F(NavigationTest, BakingAgainSendsWalkersTheNewWay) {
    const auto agent = AddAgent({-6, 0, 0});
    agent->SetStoppingDistance(1);
    agent->SetDestination({6, 0, 0});
    Destroy(m_Yard->FindChild("Wall"));
    m_Yard->GetComponent<NavSurface>()->Bake();
    RunFrames();
    // With the wall gone, the rest of the way is the straight 12 m, though the destination was set
    // before the bake.
    EXPECT_NEAR(agent->GetRemainingDistance(), 12, 0.3f);
    ASSERT_TRUE(Arrives(agent));
    // It halts 1 m short of x = 6, at its stopping distance.
    EXPECT_THAT(agent->GetObject()->GetPosition(), IsNear(Vector3(5, 0, 0), 0.1f));

    // The only floor no longer counts, so this bake leaves nothing to stand on.
    m_Yard->GetComponent<Collider>()->SetEnabled(false);
    m_Yard->GetComponent<NavSurface>()->Bake();
    EXPECT_FALSE(agent->IsOnMesh());
}

TEST_F(NavigationTest, GroundReadBackFromItsBytesIsTheGroundBakedAndDamagedBytesReadAsNone) {
    const Ref<NavSurface> surface = m_Yard->GetComponent<NavSurface>();
    const NavGeometry geometry = surface->GatherGeometry();
    const std::unique_ptr<NavMesh> baked = NavMesh::Bake(geometry, surface->GetSettings());
    ASSERT_TRUE(baked);
    const std::string bytes = baked->Encode();
    const std::unique_ptr<NavMesh> read = NavMesh::Decode(bytes, geometry, surface->GetSettings());
    ASSERT_TRUE(read);
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes.
    EXPECT_TRUE(read->Encode() == bytes);
    // The same cut over the gap goes into both meshes: ground read from bytes has to take later
    // changes just as the baked one does.
    for (NavMesh* mesh : {baked.get(), read.get()})
        mesh->Reshape({.cuts = {{.corners = {{0, 0, 8}}, .radius = 2}}});
    EXPECT_FALSE(read->FindPath({-6, 0, 0}, {6, 0, 0})->reachesGoal);
    EXPECT_EQ(read->FindPath({-6, 0, 0}, {6, 0, 0})->corners,
              baked->FindPath({-6, 0, 0}, {6, 0, 0})->corners);
    // A reshaped mesh refuses to be encoded, so the bytes had to be taken before the cut.
    EXPECT_THROW((void)baked->Encode(), std::logic_error) << "only as baked";

    std::string flipped = bytes;
    flipped[bytes.size() / 2] ^= 1;
    // Ground baked by other code, as the build may have left it before the program was rebuilt.
    const std::string_view code = NavMesh::GetBakingCode();
    ASSERT_EQ(code.size(), 32u) << "the build names the code that bakes ground";
    // The name of the code stands in the bytes after the first eight, and the test below changes
    // it there.
    ASSERT_EQ(bytes.substr(8, code.size()), code);
    std::string fromOtherCode = bytes;
    // Picks a character that surely differs from the one it replaces.
    fromOtherCode[8] = code[0] == '0' ? '1' : '0';
    // One byte too few, one bit flipped in the middle, other baking code, a different beginning,
    // and nothing at all.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), flipped, fromOtherCode,
                                       std::string("LUMNAV00") + bytes.substr(8), std::string()})
        EXPECT_FALSE(NavMesh::Decode(damaged, geometry, surface->GetSettings()));

    NavGeometry moved = geometry;
    // Moving one corner by 1 cm is enough for a new key, and so is another agent radius with the
    // same geometry.
    moved.solids.front().corners.front().x += 0.01f;
    EXPECT_NE(NavMesh::KeyOf(moved, surface->GetSettings()),
              NavMesh::KeyOf(geometry, surface->GetSettings()));
    EXPECT_NE(NavMesh::KeyOf(geometry, {.agentRadius = 0.5f}),
              NavMesh::KeyOf(geometry, surface->GetSettings()));
}
