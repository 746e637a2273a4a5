/*
 * Exercises the minigame's navigation helpers in a small yard, where the effect of an obstacle is
 * judged by what path and nearest-point queries answer. A crate spawned from text sends its box
 * when its update option says so, and the tests read the box last sent and the flags once frames
 * have run. The other tests add their own objects to the yard and check cut centres, a batch of
 * path requests and free directions.
 */
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/collider.h"
#include "minigames/runafair/navigation_support.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// A yard of 20 by 20 m with a wall across it at x = 0 that leaves a gap of 4 m at z from 6 to 10.
class FairNavigationTest : public EngineTest {
protected:
    static bool ReachesAcross() {
        const std::optional<NavPath> path = Navigation::FindPath({-6, 0, 0}, {6, 0, 0});
        // A path may come back that stops short of the goal, so having one is not enough.
        return path && path->reachesGoal;
    }

    /// A crate that blocks the ground under it, sending its box as `option` says.
    static Ref<AStarGraphNavObstacle> AddCrate(Vector3 position, std::string_view option,
                                               std::string_view more = "") {
        // `more` lands inside the obstacle's braces straight after the option, so it has to begin
        // with a comma. The collider's centre is at half its height, which stands the crate on the
        // ground.
        const auto crate = Spawn(fmt::format(R"(
position: [{}, {}, {}]
components:
  BoxCollider: {{size: [2, 1, 4], center: [0, 0.5, 0]}}
  NavMarker: {{use: Ignored}}
  RunAFair.AStarGraphNavObstacle: {{targetCollider: ./, updateOption: {}{}}})",
                                             position.x, position.y, position.z, option, more));
        return crate->GetComponent<AStarGraphNavObstacle>();
    }

    /// Runs `frames` frames, moving the object by `step` in each, and counts the sends that
    /// moved its box.
    static int CountSends(const Ref<AStarGraphNavObstacle>& obstacle, int frames,
                          Vector3 step = {}) {
        int sends = 0;
        // Taken before the first frame, so a send in that frame counts too. A send that leaves the
        // box as it was stays uncounted.
        Bounds last = obstacle->prevBounds;
        for (int frame = 0; frame < frames; ++frame) {
            obstacle->GetObject()->MoveBy(step);
            RunFrames();
            if (obstacle->prevBounds != last)
                ++sends;
            last = obstacle->prevBounds;
        }
        return sends;
    }

    // The floor's top lies at y = 0, where the paths begin and end. The gap is as long as a crate,
    // so one at z = 8 covers 6 to 10 and closes it.
    Ref<SceneObject> m_Yard = Spawn(R"(
components: {NavSurface: {}, BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}}
children:
  - {name: Wall, position: [0, 1, -2],
     components: {BoxCollider: {size: [4, 3, 16]}, NavMarker: {use: Obstacle}}})");
};

TEST_F(FairNavigationTest, AnObstacleBlocksWhereItIsAndFreesWhereItWasAndWhenDisabled) {
    const auto crate = AddCrate({0, 0, 8}, "STATIONARY");
    RunFrames(2);
    EXPECT_FALSE(ReachesAcross()) << "at rest from the start, it is sent in its first frame";
    EXPECT_THAT(crate->prevBounds.center, IsNear(Vector3(0, 0.5f, 8), 1e-4f));
    EXPECT_FALSE(crate->isWalkable);

    crate->GetObject()->SetPosition({-6, 0, 8});
    RunFrames(3);
    EXPECT_TRUE(ReachesAcross()) << "the gap is free once the crate has come to rest elsewhere";
    // The box ends 1 m from its centre, so finding nothing within 1.2 m shows that the blocked
    // ground reaches past the box.
    EXPECT_FALSE(Navigation::FindNearest({-6, 0, 8}, 1.2f));

    crate->SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(Navigation::FindNearest({-6, 0, 8}, 0.1f));
}

TEST_F(FairNavigationTest, AMovingObstacleIsSentEveryHalfMetreAndWhenItStops) {
    struct Case {
        Vector3 step;
        int movingFrames;
        int sends;
    };
    // Four steps make 0.4 m, short of the half metre, so only the stop sends. Thirteen make 1.3 m,
    // which gives two sends on the way and one at the stop.
    for (const Case& test : {Case{{0.1f, 0, 0}, 4, 1}, Case{{0.1f, 0, 0}, 13, 3}}) {
        const auto crate = AddCrate({-6, 0, 0}, "MOVING");
        EXPECT_EQ(CountSends(crate, 2), 1) << "its start";
        EXPECT_EQ(CountSends(crate, test.movingFrames, test.step) + CountSends(crate, 3),
                  test.sends)
            << test.movingFrames;
        Destroy(crate->GetObject());
        RunFrames();
    }
}

TEST_F(FairNavigationTest, AHeldSendComesItsWaitAfterTheFirstMark) {
    const double start = Time::Now();
    const auto crate = AddCrate({-6, 0, 0}, "ALWAYS", ", waitForUpdate: true, maxWaitTime: 0.5");
    RunFrames();
    EXPECT_TRUE(crate->isInvalid);
    double sentAt = 0;
    ASSERT_TRUE(RunUntil([&] {
        sentAt = Time::Now();
        // An obstacle set to ALWAYS can be marked again in the frame of its send, so `isInvalid`
        // alone could miss it; a wait back at zero shows the send as well.
        return !crate->isInvalid || crate->passedTime == 0;
    }));
    EXPECT_NEAR(sentAt - start, 0.5, 0.05) << "marks every frame do not restart the hold";
}

TEST_F(FairNavigationTest, CutUpdatersCentreTheCutOnTheirShape) {
    const auto body = Spawn(R"(
position: [3, 0, 3]
rotation: [0, 90, 0]
components:
  CapsuleCollider: {center: [0, 1, 0.5]}
  NavCut: {}
  RunAFair.NavMeshCutColliderUpdate: {}
children:
  - name: Robot
    components:
      NavCut: {}
      RunAFair.NavMeshTransformUpdate: {boundsMin: [-1, 0, 0], boundsMax: [1, 1, 2]})");
    RunFor(0.1);
    // The centre is turned with the object but not shifted by its position: 90 degrees about y
    // takes (0, 1, 0.5) to (0.5, 1, 0). The child's bounds have their middle at (0, 0.5, 1), which
    // its parent's turn brings to (1, 0.5, 0).
    EXPECT_THAT(body->GetComponent<NavCut>()->GetCenter(), IsNear(Vector3(0.5f, 1, 0), 1e-3f));
    EXPECT_THAT(body->FindChild("Robot")->GetComponent<NavCut>()->GetCenter(),
                IsNear(Vector3(1, 0.5f, 0), 1e-3f));
}

/// Notes the order in which it saw the answers, and stretches each way by a metre.
class Stretch final : public IPathModifier {
public:
    explicit Stretch(std::vector<std::string>& seen, std::string name)
        : m_Seen(seen), m_Name(std::move(name)) {}
    void PreProcess(NavPathRequest&) override { m_Seen.push_back("pre " + m_Name); }
    void Apply(NavPathRequest& path) override {
        std::vector<Vector3> corners = path.GetCorners();
        corners.push_back(corners.back() + Vector3::Up);
        path.SetCorners(corners);
        m_Seen.push_back(m_Name);
    }

private:
    std::vector<std::string>& m_Seen;
    std::string m_Name;
};

TEST_F(FairNavigationTest, ABatchCompletesOnceAfterItsLastAnswerHasBeenModified) {
    std::vector<std::string> seen;
    const auto handler = Spawn<NavPathRequestHandler>();
    for (const float z : {-6, 0, 6})
        handler->paths.push_back(NavPathRequest::Create({-6, 0, z}, {-3, 0, z}));
    handler->pathModifiers = {std::make_shared<Stretch>(seen, "first"),
                              std::make_shared<Stretch>(seen, "second")};
    handler->onComplete = {Forever, [&] { seen.push_back("done"); }};
    // Copied because the handler is gone by the time the lengths are checked.
    const std::vector<std::shared_ptr<NavPathRequest>> paths = handler->paths;
    RunFrames(3);
    // No "pre" entry is expected, so the batch runs only `Apply`, with the modifiers in their
    // order for each path.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "first", "second", "first",
                                              "second", "done"}));
    EXPECT_FALSE(handler);
    // 3 m straight along x, plus 1 m from each of the two modifiers.
    for (const auto& path : paths)
        EXPECT_NEAR(path->GetLength(), 5, 0.01f);
}

TEST_F(FairNavigationTest, FreeDirectionsAreGatheredIntoRunsAcrossTheStart) {
    const auto looker = Spawn(R"(
position: [-6, 1, 0]
components: {RunAFair.SphereOverlapAvoidance: {distance: 2, precision: 8}})");
    const auto avoidance = looker->GetComponent<SphereOverlapAvoidance>();
    const std::vector<RaycastQueryResult> open = avoidance->FindFreeSectors();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].angleOffset, 360);
    // Eight steps of 45 degrees have nine ends, the start counted twice.
    EXPECT_EQ(open[0].positions.size(), 9u);

    const auto post =
        Spawn("{position: [-4.5, 1, 0], components: {BoxCollider: {size: [1, 1, 1]}}}");
    const std::vector<RaycastQueryResult> beside = avoidance->FindFreeSectors();
    ASSERT_EQ(beside.size(), 1u) << "the runs on both sides of the start are one";
    // The post lies towards +x, at 90 degrees. The free run goes from 135 through the start to 45,
    // and its beginning is given one turn lower, as -225, so that adding 270 ends at 45.
    EXPECT_EQ(beside[0].startAngle, 135 - 360);
    EXPECT_EQ(beside[0].angleOffset, 270);
    EXPECT_EQ(avoidance->optionsCount, 1);

    avoidance->ignoreColliders = {post->GetComponent<Collider>()};
    EXPECT_EQ(avoidance->FindFreeSectors().size(), 1u);
    EXPECT_EQ(avoidance->FindFreeSectors()[0].angleOffset, 360);

    // Four walls with their near faces 1 m away; a diagonal meets them at about 1.41 m, still
    // within the distance of 2.
    Spawn(R"(
position: [-6, 1, 0]
children:
  - {position: [1.5, 0, 0], components: {BoxCollider: {size: [1, 1, 6]}}}
  - {position: [-1.5, 0, 0], components: {BoxCollider: {size: [1, 1, 6]}}}
  - {position: [0, 0, 1.5], components: {BoxCollider: {size: [6, 1, 1]}}}
  - {position: [0, 0, -1.5], components: {BoxCollider: {size: [6, 1, 1]}}})");
    EXPECT_TRUE(avoidance->FindFreeSectors().empty());
    EXPECT_EQ(avoidance->optionsCount, 0);
}

}
}
