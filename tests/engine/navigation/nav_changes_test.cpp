/*
 * Checks that cuts and boxes change ground that is already baked, and that path requests are
 * answered later through a callback. Most tests open or close the one gap in a wall and ask
 * ReachesAcross whether a walker still gets through. Changes take effect in the next frame or on
 * Navigation::ApplyChanges, so each check has to follow one of the two, or NavBox::Apply. Sizes
 * are chosen against the gap, which is 4 m wide around z = 8.
 */
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_path_request.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/collider.h"
#include "support/physics_witness.h"

/// A yard of 20 by 20 m with a wall across it at x = 0 that leaves a gap of 4 m at z from 6 to 10.
class NavChangesTest : public EngineTest {
protected:
    static bool ReachesAcross() {
        const std::optional<NavPath> path = Navigation::FindPath({-6, 0, 0}, {6, 0, 0});
        // A path may also stop short of its goal, so having one is not enough.
        return path && path->reachesGoal;
    }

    Ref<SceneObject> m_Yard = Spawn(R"(
components: {NavSurface: {}, BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}}
children:
  - {name: Wall, position: [0, 1, -2],
     components: {BoxCollider: {size: [4, 3, 16]}, NavMarker: {use: Obstacle}}})");
};

TEST_F(NavChangesTest, ACutClosesTheGapWhileItIsEnabledAndFollowsItsObject) {
    // A radius of 2 around z = 8 covers 6 to 10, the whole gap.
    const auto post = Spawn("{position: [0, 0, 8], components: {NavCut: {radius: 2}}}");
    const auto cut = post->GetComponent<NavCut>();
    EXPECT_TRUE(ReachesAcross()) << "changes wait for the next frame";
    Navigation::ApplyChanges();
    EXPECT_FALSE(ReachesAcross()) << "unless applied now";

    cut->SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(ReachesAcross());
    cut->SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(ReachesAcross());

    const uint32_t revision = NavSurface::GetRevision();
    // A move of 5 cm leaves the revision alone until UpdateNow asks for it.
    post->SetPosition({0, 0, 8.05f});
    RunFrames();
    EXPECT_EQ(NavSurface::GetRevision(), revision) << "a small move is let be";
    cut->UpdateNow();
    Navigation::ApplyChanges();
    EXPECT_NE(NavSurface::GetRevision(), revision);

    post->SetPosition({-6, 0, 8});
    RunFrames();
    EXPECT_TRUE(ReachesAcross());
    EXPECT_FALSE(Navigation::FindNearest({-6, 0, 8}, 2)) << "its radius and the walkers'";
    EXPECT_TRUE(Navigation::FindNearest({-6, 0, 8}, 3));

    post->GetComponent<NavCut>()->SetEnabled(false);
    // Turned by 90 degrees, the 6 m side lies along the way and the box is only 1 m wide across
    // it, from z = 7.5 to 8.5, which leaves 1.5 m on either side. Turned back, it covers z from 5
    // to 11 and shuts the gap.
    const auto crate = Spawn(
        "{position: [0, 0, 8], rotation: [0, 90, 0], components: {NavCut: {shape: Box, size: [1, 2, 6]}}}");
    Navigation::ApplyChanges();
    EXPECT_TRUE(ReachesAcross()) << "a box along the way leaves room at its sides";
    crate->SetEulerAngles({0, 0, 0});
    Navigation::ApplyChanges();
    EXPECT_FALSE(ReachesAcross());
}

TEST_F(NavChangesTest, BoxesBlockOrNameGroundButNeverMakeIt) {
    const auto door = Spawn("{position: [0, 0, 8], components: {NavBox: {size: [2, 2, 4]}}}");
    const auto box = door->GetComponent<NavBox>();
    box->Apply();
    EXPECT_FALSE(ReachesAcross());

    box->SetWalkable(true);
    box->SetArea("DoorOpen");
    box->Apply();
    EXPECT_TRUE(ReachesAcross());
    // The named ground nearest to the middle begins a walker's margin past the wall's end at z =
    // 6.
    EXPECT_THAT(*Navigation::FindNearest({0, 0, 0}, 9, "DoorOpen"),
                IsNear(Vector3(0, 0, 6.5f), 0.2f));

    // These bounds lie wholly inside the wall. The name must also be gone from the gap where the
    // box was before.
    box->SetWorldBounds(Bounds::FromSize({0, 1, -2}, {2, 2, 2}));
    box->Apply();
    EXPECT_FALSE(Navigation::FindNearest({0, 0, 0}, 9, "DoorOpen")) << "the wall has no ground";

    door->SetActive(false);
    box->Apply();
    EXPECT_FALSE(Navigation::FindNearest({0, 0, 8}, 9, "DoorOpen"));
    EXPECT_TRUE(ReachesAcross());
}

TEST_F(NavChangesTest, ChangesOutliveABakeAndLeaveOtherGroundAlone) {
    Spawn(R"(
name: Island
position: [100, 0, 0]
components: {NavSurface: {childrenOnly: true}}
children: [{components: {BoxCollider: {size: [10, 1, 10], center: [0, -0.5, 0]}}}])");
    Spawn("{position: [0, 0, 8], components: {NavCut: {radius: 2}}}");
    Navigation::ApplyChanges();
    // The island is a surface of its own, 95 to 105 along x, and the cut in the yard must not
    // touch it.
    const std::optional<NavPath> onIsland = Navigation::FindPath({97, 0, 0}, {103, 0, 0});
    ASSERT_TRUE(onIsland && onIsland->reachesGoal);

    m_Yard->GetComponent<NavSurface>()->Bake();
    // The bake puts back the plain ground at once, so the gap is open until the next frame applies
    // the cut again.
    EXPECT_TRUE(ReachesAcross());
    RunFrames();
    EXPECT_FALSE(ReachesAcross());
}

TEST_F(NavChangesTest, RequestsAreAnsweredInALaterFrameFromAndToTheNearestGround) {
    // This cut lies right on the start of the requests, which therefore has no ground under it.
    const auto post = Spawn("{position: [-6, 0, 0], components: {NavCut: {radius: 0.5}}}");
    Navigation::ApplyChanges();
    std::vector<NavPathRequest::Status> answers;
    const Action<const NavPathRequest&> note{
        Forever, [&](const NavPathRequest& request) { answers.push_back(request.GetStatus()); }};

    const auto around = NavPathRequest::Start({-6, 0, 0}, {6, 1, -2}, note);
    // The goal is inside the wall, and the request still completes, at the nearest ground beside
    // it.
    const auto toWall = NavPathRequest::Start({-6, 0, 0}, {0, 1, -2}, note);
    // The yard ends at x = 10, so this goal is 20 m away from any ground.
    const auto away = NavPathRequest::Start({-6, 0, 0}, {30, 0, 0}, note);
    const auto dropped = NavPathRequest::Start({-6, 0, 0}, {6, 0, 0}, note);
    dropped->Cancel();
    EXPECT_TRUE(around->IsPending());
    EXPECT_TRUE(answers.empty());

    RunFrames();
    using Status = NavPathRequest::Status;
    // Three answers for four requests, in the order they were started: the cancelled one does not
    // call back.
    EXPECT_EQ(answers, (std::vector{Status::Complete, Status::Complete, Status::Failed}));
    EXPECT_EQ(dropped->GetStatus(), Status::Cancelled);
    ASSERT_TRUE(around->HasPath());
    EXPECT_GT(Vector3::Distance(around->GetCorners().front(), {-6, 0, 0}), 0.8f)
        << "out of its own cut";
    EXPECT_THAT(around->GetCorners().back(), IsNear(Vector3(6, 0, -2), 0.01f));
    float length = 0;
    for (size_t i = 1; i < around->GetCorners().size(); ++i)
        length += Vector3::Distance(around->GetCorners()[i - 1], around->GetCorners()[i]);
    EXPECT_NEAR(around->GetLength(), length, 1e-4f);
    // The straight line is about 12.2 m. Past the wall's two corners at z = 6 it is about 7.2 + 4
    // + 8.9 = 20.1 m, and walkers keep some distance from the wall besides.
    EXPECT_GT(around->GetLength(), 20);
    EXPECT_NEAR(toWall->GetCorners().back().x, -2.4f, 0.2f) << "beside the wall";
    EXPECT_TRUE(away->GetCorners().empty());

    post->GetComponent<NavCut>()->SetEnabled(false);
    Spawn("{position: [0, 0, 8], components: {NavBox: {size: [2, 2, 4]}}}");
    Navigation::ApplyChanges();
    const auto blocked = NavPathRequest::Start({-6, 0, 0}, {6, 0, 0}, note);
    // Wait brings the answer within the call, with no frame run.
    blocked->Wait();
    EXPECT_EQ(answers.back(), Status::Partial);
    EXPECT_EQ(answers.size(), 4);
    RunFrames();
    EXPECT_EQ(answers.size(), 4) << "answered once";
}
