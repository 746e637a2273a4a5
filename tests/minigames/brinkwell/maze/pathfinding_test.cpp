#include "engine/ui/graphics/image.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/pathfinding.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

using Query = MovementRaycastQueryInfo;
using enum MovementRaycastHitType;

// A junction at the origin, shut behind and to the left; a corridor ahead that bends right at
// its end to a second junction; a crate in the way that no move heeds.
constexpr char Corner[] = R"(
name: Maze
children:
  - {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
  - {name: Intersection Location A, components: {BoxCollider: {size: [1, 0.2, 1], center: [0, 0.1, 0], isTrigger: true}}}
  - {name: Wall Back, position: [0, 0.5, -1.5], components: {BoxCollider: {size: [3, 1, 1]}}}
  - {name: Wall Left, position: [-1.5, 0.5, 0], components: {BoxCollider: {size: [1, 1, 3]}}}
  - {name: Crate, position: [0, 0.5, 3], components: {BoxCollider: {size: [0.5, 1, 0.5], isTrigger: true}}}
  - {name: Wall End, position: [0, 0.5, 8.5], components: {BoxCollider: {size: [3, 1, 1]}}}
  - {name: Wall Side, position: [-1.2, 0.5, 7.3], components: {BoxCollider: {size: [1, 1, 3]}}}
  - {name: Intersection Location C, position: [6, 0, 7.3], components: {BoxCollider: {size: [1, 0.2, 1], center: [0, 0.1, 0], isTrigger: true}}}
)";

class PathfindingTest : public EngineTest {
protected:
    static constexpr LayerMask Mask = LayerMask::All;
};

TEST_F(PathfindingTest, AJunctionOffersTheOpenWaysAndAWallAheadStopsAStepShortOfIt) {
    Spawn(Corner);
    const MovementRaycastQueryInfo info =
        MazePathfindingUtil::GetMovementRayCastInfo({}, Mask, Query::Directions);
    EXPECT_EQ(info.ValidMovesCount(), 1) << "a wall 1 unit away leaves no room";
    EXPECT_FALSE(info.BackResult().isHit);
    EXPECT_FALSE(info.LeftResult().isHit);
    EXPECT_FALSE(info.RightResult().isHit) << "nothing of the maze lies that way";
    const MovementRaycastQueryDirectionInfo& ahead = info.ForwardResult();
    EXPECT_TRUE(ahead.isHit);
    EXPECT_EQ(ahead.hitType, WALL) << "the crate is not a piece of the maze";
    EXPECT_EQ(ahead.hitObject->GetName(), "Wall End");
    EXPECT_NEAR(ahead.hitPoint.z, 7.3f, 1e-4f);
    EXPECT_NEAR(ahead.hitPoint.y, 0, 1e-4f);
    EXPECT_FALSE(ahead.isEnd);

    const Vector3 diagonal{1, 0, 1};
    EXPECT_THROW(MazePathfindingUtil::GetMovementRayCastInfo({}, Mask, std::span(&diagonal, 1)),
                 std::invalid_argument);
}

TEST_F(PathfindingTest, ACorridorIsFollowedThroughItsBendToTheNextJunction) {
    Spawn(Corner);
    MovementRaycastPathInfo path;
    MazePathfindingUtil::CalculateMovementPath(
        {}, Mask, MazePathfindingUtil::OnwardDirections(Query::Forward), path);
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(path.points[0], {0, 0, 7.3f}), 0, 1e-4f);
    EXPECT_EQ(path.points[1], Vector3(6, 0, 7.3f)) << "a marker's own place";
    EXPECT_EQ(path.endType, INTERSECTION);
    EXPECT_EQ(path.lastCollidedObject->GetName(), "Intersection Location C");
}

TEST_F(PathfindingTest, ASwitchOrALockedGateEndsTheWalkInFrontAndAnOpenGateLeadsThrough) {
    const Ref<SceneObject> maze = Spawn(R"(
name: Maze
children:
  - {name: Waypoint Switch 1, position: [5, 0.5, 0], components: {BoxCollider: {size: [0.4, 1, 1]}}}
  - {name: Waypoint Switch 2, position: [-1.1, 0.5, 0], components: {BoxCollider: {size: [0.4, 1, 1]}}}
  - name: Exit Gate
    position: [0, 0.5, 5]
    components: {BoxCollider: {size: [2, 1, 0.4]}, Brinkwell.MazeNavigation.ExitGate: {movementTarget: ./Beyond}}
    children: [{name: Beyond, position: [0, -0.5, 2]}]
)");
    MovementRaycastQueryInfo info =
        MazePathfindingUtil::GetMovementRayCastInfo({}, Mask, Query::Directions);
    EXPECT_EQ(info.RightResult().hitType, WAYPOINT_SWITCH);
    EXPECT_TRUE(info.RightResult().isEnd);
    EXPECT_NEAR(Vector3::Distance(info.RightResult().hitPoint, {4.6f, 0, 0}), 0, 1e-4f);
    EXPECT_FALSE(info.LeftResult().isHit) << "a switch within reach leaves no room";
    EXPECT_EQ(info.ForwardResult().hitType, EXIT_GATE);
    EXPECT_TRUE(info.ForwardResult().isEnd);
    EXPECT_NEAR(Vector3::Distance(info.ForwardResult().hitPoint, {0, 0, 4.3f}), 0, 1e-4f);

    maze->FindChild("Exit Gate")->GetComponent<ExitGate>()->SetIsUnlocked();
    info = MazePathfindingUtil::GetMovementRayCastInfo({}, Mask, Query::Directions);
    EXPECT_EQ(info.ForwardResult().hitPoint, Vector3(0, 0, 7));

    MovementRaycastPathInfo path;
    MazePathfindingUtil::CalculateMovementPath(
        {0, 0, 1}, Mask, MazePathfindingUtil::OnwardDirections(Query::Forward), path);
    ASSERT_EQ(path.points.size(), 1u) << "the gate ends the walk";
    EXPECT_EQ(path.endType, EXIT_GATE);
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(PathfindingTest, TheGateChecksItsFailSafesInTurnAndStopsRedAtTheFirstOneOff) {
    const Ref<ExitGate> gate =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/pieces/exit_gate"))
            ->GetComponent<ExitGate>();
    gate->statusPanel->SetSwitchTotal(3);
    gate->unlockedCount = 1;
    bool done = false;
    gate->PlayShowStatus({gate, [&done] { done = true; }});
    EXPECT_TRUE(RunUntil([&done] { return done; }, 5));
    const std::vector<Ref<ExitGateSwitchStatusIcon>>& icons = gate->statusPanel->statusIcons;
    EXPECT_EQ(icons[0]->currentStatusImage, icons[0]->successIconImage);
    EXPECT_EQ(icons[1]->currentStatusImage, icons[1]->errorIconImage);
    EXPECT_FALSE(icons[2]->currentStatusImage) << "not reached";
    EXPECT_FALSE(icons[2]->progressingImage->IsEnabled());

    done = false;
    gate->PlayShowStatus({gate, [&done] { done = true; }});
    EXPECT_TRUE(icons[0]->progressingImage->IsEnabled()) << "a new check starts at the first";
    EXPECT_TRUE(RunUntil([&done] { return done; }, 5));

    gate->SetIsUnlocked();
    for (const Ref<ExitGateSwitchStatusIcon>& icon : icons)
        EXPECT_TRUE(icon->unlockedIconImage->IsEnabled());
}

}
}
