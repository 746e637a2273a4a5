#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/loading/level_scene.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

using Query = MovementRaycastQueryInfo;

class MazesTest : public EngineTest {
protected:
    static const MazeNavigationDataAsset& Data() {
        return *Assets::Load<MazeNavigationDataAsset>("minigames/brinkwell/maze/game_data");
    }

    static Ref<SceneEnvironment> Load(const MazeNavigationLevelData& level) {
        const Ref<SceneObject> container = SceneObject::Create("Level");
        const auto result = std::make_shared<Dudu::LevelSceneLoad>();
        container->AddComponent<ExitGate>()->StartRoutine(
            Dudu::LoadLevelRoot(Data().GetScenePath(level), SceneObjectName::ENVIRONMENT, container,
                                "The maze", result));
        EXPECT_TRUE(RunUntil([&result] { return bool(result->root); }));
        return result->root ? result->root->GetComponent<SceneEnvironment>() : nullptr;
    }

    /// Where a player standing at `from` ends up after choosing `direction`, as the player walks.
    static MovementRaycastPathInfo Walk(Vector3 from, Vector3 direction) {
        MovementRaycastPathInfo path;
        MovementRaycastQueryDirectionInfo first;
        if (!MazePathfindingUtil::GetRaycastHitPoint(from, direction, LayerMask::All, first))
            return path;
        path.points.push_back(first.hitPoint);
        path.endType = first.hitType;
        path.lastCollidedObject = first.hitObject;
        if (!first.isEnd)
            MazePathfindingUtil::CalculateMovementPath(
                first.hitPoint, LayerMask::All, MazePathfindingUtil::OnwardDirections(direction),
                path);
        return path;
    }

    static std::pair<int, int> Key(Vector3 point) {
        return {int(std::lround(point.x * 10)), int(std::lround(point.z * 10))};
    }
};

TEST_F(MazesTest, EverySwitchAndTheExitCanBeWalkedToFromEveryJunction) {
    for (const MazeNavigationLevelData& level : Data().levels) {
        SCOPED_TRACE(level.sceneName);
        const Ref<SceneEnvironment> environment = Load(level);
        ASSERT_TRUE(environment);
        const std::vector<Ref<WaypointSwitch>> switches = environment->ActiveWaypointSwitches();
        EXPECT_GT(int(switches.size()),
                  Data().GetDifficulty(DifficultyOption(level.id)).switchesMax)
            << "more switches than are ever in play, so that runs differ";
        std::set<int> ids;
        for (const Ref<WaypointSwitch>& each : switches)
            ids.insert(each->id);
        EXPECT_EQ(ids.size(), switches.size());
        EXPECT_EQ(*ids.rbegin(), int(switches.size()) - 1);

        const std::vector<Ref<IntersectionPointTrigger>> junctions =
            environment->IntersectionLocations();
        ASSERT_GE(junctions.size(), 3u);
        std::set<std::pair<int, int>> seen;
        std::vector<Vector3> stops = {junctions[0]->GetObject()->GetPosition()};
        std::set<Ref<SceneObject>> reached;
        bool gateReached = false;
        for (size_t next = 0; next < stops.size(); ++next) {
            if (!seen.insert(Key(stops[next])).second)
                continue;
            for (const Vector3 direction : Query::Directions) {
                const MovementRaycastPathInfo path = Walk(stops[next], direction);
                if (path.points.empty())
                    continue;
                if (path.endType == MovementRaycastHitType::WAYPOINT_SWITCH)
                    reached.insert(path.lastCollidedObject);
                else if (path.endType == MovementRaycastHitType::EXIT_GATE)
                    gateReached = true;
                else
                    stops.push_back(path.points.back());
            }
        }
        EXPECT_EQ(reached.size(), switches.size());
        EXPECT_TRUE(gateReached);
        for (const Ref<IntersectionPointTrigger>& junction : junctions)
            EXPECT_TRUE(seen.contains(Key(junction->GetObject()->GetPosition())))
                << junction->GetObject()->GetName() << " is never a stop";
        EXPECT_EQ(environment->BoundsSize().x, level.id * 4 + 14.6f);
        Destroy(environment->GetObject()->GetParent());
        RunFor(0.1);
    }
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(MazesTest, ASwitchPutBackInPlayIsWalkedToAgainPastItsPlug) {
    const Ref<SceneEnvironment> environment = Load(Data().GetLevel(0));
    ASSERT_TRUE(environment);
    for (int round = 0; round < 3; ++round) {
        for (const Ref<WaypointSwitch>& each : environment->ActiveWaypointSwitches())
            each->SetIsAvailable(false);
        RunFrames();
        const std::map<int, Ref<WaypointSwitch>> none = environment->GetActiveWaypointSwitches();
        EXPECT_TRUE(none.empty());
        for (const Ref<WaypointSwitch>& each :
             environment->GetComponentsInChildren<WaypointSwitch>(Search::WithInactive))
            each->SetIsAvailable(true);
        RunFrames();
        for (const Ref<WaypointSwitch>& each : environment->ActiveWaypointSwitches()) {
            const Vector3 at = each->GetObject()->GetPosition();
            const Vector3 facing = each->GetObject()->GetRotation() * Vector3(0, 0, -1);
            MovementRaycastQueryDirectionInfo hit;
            // From two cells out in front, toward the switch.
            const Vector3 from = at + facing * 2.45f;
            ASSERT_TRUE(MazePathfindingUtil::GetRaycastHitPoint(from, -facing, LayerMask::All, hit))
                << each->GetObject()->GetName();
            EXPECT_EQ(hit.hitType, MovementRaycastHitType::WAYPOINT_SWITCH)
                << each->GetObject()->GetName() << " in round " << round << ", hit "
                << hit.hitObject->GetName();
        }
    }
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(MazesTest, AMazeLoadedAgainKnowsNothingOfTheOneBefore) {
    Ref<SceneEnvironment> environment = Load(Data().GetLevel(0));
    ASSERT_TRUE(environment);
    for (const Ref<WaypointSwitch>& each : environment->ActiveWaypointSwitches())
        each->SetIsAvailable(false);
    RunFrames();
    Destroy(environment->GetObject()->GetParent());
    RunFrames();
    environment = Load(Data().GetLevel(0));
    RunFrames();
    for (const Ref<WaypointSwitch>& each : environment->ActiveWaypointSwitches()) {
        const Vector3 at = each->GetObject()->GetPosition();
        const Vector3 facing = each->GetObject()->GetRotation() * Vector3(0, 0, -1);
        MovementRaycastQueryDirectionInfo hit;
        ASSERT_TRUE(MazePathfindingUtil::GetRaycastHitPoint(at + facing * 2.45f, -facing,
                                                            LayerMask::All, hit));
        EXPECT_EQ(hit.hitType, MovementRaycastHitType::WAYPOINT_SWITCH)
            << each->GetObject()->GetName() << " hit " << hit.hitObject->GetName() << " of "
            << hit.hitObject->GetParent()->GetParent()->GetParent()->GetName();
    }
}

}
}
