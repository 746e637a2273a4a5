#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "minigames/brinkwell/maze/body_ik.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/loading/level_scene.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

using Query = MovementRaycastQueryInfo;

class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        const Ref<SceneObject> container = SceneObject::Create("Level");
        const auto result = std::make_shared<Dudu::LevelSceneLoad>();
        container->AddComponent<ExitGate>()->StartRoutine(
            Dudu::LoadLevelRoot("minigames/brinkwell/maze/levels/BK_Maze_01",
                                SceneObjectName::ENVIRONMENT, container, "The maze", result));
        EXPECT_TRUE(RunUntil([&result] { return bool(result->root); }));
        m_Environment = result->root->GetComponent<SceneEnvironment>();
        m_Player = Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/player"),
                               m_Environment->GetObject())
                       ->GetComponent<Player>();
    }

    Ref<Character> Start(Vector3 at) {
        const Ref<Character> character =
            m_Player->CreateCharacter(at, Quaternion::Euler(0, 180, 0));
        RunFor(0.05);
        m_Player->SetState<PlayerActiveState>();
        return character;
    }

    static void Key(Engine::Key key) {
        InputFeed::PressKey(key);
        RunFrames();
        InputFeed::ReleaseKey(key);
        RunFrames();
    }

    static bool WaitToChoose(const Ref<Player>& player) {
        return RunUntil([&player] { return bool(player->GetState().As<PlayerActiveState>()); }, 30);
    }

    /// The arrow keys, in order, that walk from `from` to where `isGoal` holds, the way a player
    /// who knows the maze would go.
    static std::vector<Vector3>
    Route(Vector3 from, const std::function<bool(const MovementRaycastPathInfo&)>& isGoal) {
        struct Stop {
            Vector3 at;
            std::vector<Vector3> moves;
        };
        std::vector<Stop> stops = {{from, {}}};
        std::set<std::pair<int, int>> seen;
        for (size_t next = 0; next < stops.size(); ++next) {
            const Stop stop = stops[next];
            if (!seen.insert({int(std::lround(stop.at.x * 10)), int(std::lround(stop.at.z * 10))})
                     .second)
                continue;
            for (const Vector3 direction : Query::Directions) {
                MovementRaycastPathInfo path;
                MovementRaycastQueryDirectionInfo first;
                if (!MazePathfindingUtil::GetRaycastHitPoint(stop.at, direction, LayerMask::All,
                                                             first))
                    continue;
                path.points = {first.hitPoint};
                path.endType = first.hitType;
                path.lastCollidedObject = first.hitObject;
                if (!first.isEnd)
                    MazePathfindingUtil::CalculateMovementPath(
                        first.hitPoint, LayerMask::All,
                        MazePathfindingUtil::OnwardDirections(direction), path);
                std::vector<Vector3> moves = stop.moves;
                moves.push_back(direction);
                if (isGoal(path))
                    return moves;
                if (!first.isEnd)
                    stops.push_back({path.points.back(), moves});
            }
        }
        return {};
    }

    static Engine::Key KeyFor(Vector3 direction) {
        if (direction == Query::Forward)
            return Engine::Key::Up;
        if (direction == Query::Back)
            return Engine::Key::Down;
        return direction == Query::Left ? Engine::Key::Left : Engine::Key::Right;
    }

    Ref<SceneEnvironment> m_Environment;
    Ref<Player> m_Player;
};

TEST_F(PlayerTest, OnlyTheOpenWaysShowAndAKeyTowardAWallDoesNothing) {
    const Vector3 junction = m_Environment->IntersectionLocations()[0]->GetObject()->GetPosition();
    const Ref<Character> character = Start(junction);
    const MovementRaycastQueryInfo info =
        MazePathfindingUtil::GetMovementRayCastInfo(junction, LayerMask::All, Query::Directions);
    std::optional<Vector3> closed;
    for (const Ref<PlayerMoveDirectionButton>& button : m_Player->directionControls->Buttons()) {
        const bool open = info.Result(button->direction).isHit;
        EXPECT_EQ(button->isInteractionEnabled, open) << button->GetObject()->GetName();
        if (!open)
            closed = button->direction;
    }
    ASSERT_TRUE(closed) << "a junction has three ways at most here";
    EXPECT_TRUE(m_Player->isInteractionEnabled);
    Key(KeyFor(*closed));
    EXPECT_TRUE(m_Player->GetState().As<PlayerActiveState>());
    const Vector3 stood = character->Position();
    EXPECT_EQ(Vector3(stood.x, 0, stood.z), Vector3(junction.x, 0, junction.z)) << "not a step";
    // On the floor her feet stand on its ground and her body above the higher of them.
    const Ref<CharacterAnimatorBodyIK> bodyIK = character->GetComponent<CharacterAnimatorBodyIK>();
    ASSERT_TRUE(bodyIK->isOnGround);
    EXPECT_NEAR(bodyIK->leftFootIKTargetPosition.y, junction.y + bodyIK->footHeight, 1e-3f);
    EXPECT_NEAR(bodyIK->rightFootIKTargetPosition.y, junction.y + bodyIK->footHeight, 1e-3f);
    RunFor(1);
    EXPECT_NEAR(character->Position().y, junction.y + bodyIK->footHeight + bodyIK->pelvisOffset,
                1e-3f)
        << "the body settles 0.06 above the ground";

    m_Player->SetInteractionEnabled(false);
    m_Player->SetMapShown(true);
    m_Player->SetState<PlayerActiveState>();
    EXPECT_FALSE(m_Player->isInteractionEnabled) << "not while the map is up";
}

TEST_F(PlayerTest, ATapOnAnArrowWalksThatWayAndKeysAreIgnoredOnTheWay) {
    const Vector3 junction = m_Environment->IntersectionLocations()[0]->GetObject()->GetPosition();
    Start(junction);
    const Ref<SceneObject> camera = Spawn(R"(
name: Camera
position: [0, 12, -7]
rotation: [60, 0, 0]
components: {Camera: {fieldOfView: 45}}
)");
    camera->SetPosition(junction + Vector3(0, 9, -5));
    RunFrames();
    Ref<PlayerMoveDirectionButton> open;
    for (const Ref<PlayerMoveDirectionButton>& button : m_Player->directionControls->Buttons()) {
        if (button->isInteractionEnabled)
            open = button;
    }
    ASSERT_TRUE(open);
    int chosen = 0;
    m_Player->onDirectionSelected.Add(m_Player, [&chosen] { ++chosen; });
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(open->GetObject()->GetPosition());
    InputFeed::MoveMouse({screen.x, screen.y});
    InputFeed::PressMouse();
    RunFrames();
    InputFeed::ReleaseMouse();
    RunFrames();
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(m_Player->GetState().As<PlayerMovingCharacterState>());
    Key(Engine::Key::Up);
    Key(Engine::Key::Left);
    EXPECT_EQ(chosen, 1) << "a walk is not interrupted";
    EXPECT_TRUE(WaitToChoose(m_Player));
}

TEST_F(PlayerTest, WalkingToALeverPullsItOnceAndALockedGateSendsThePlayerBack) {
    const Vector3 junction = m_Environment->IntersectionLocations()[0]->GetObject()->GetPosition();
    const Ref<Character> character = Start(junction);
    int activated = 0;
    m_Player->onWaypointSwitchActivated.Add(m_Player, [&activated] { ++activated; });
    const Ref<WaypointSwitch> target = m_Environment->ActiveWaypointSwitches()[0];
    const auto atTarget = [&target](const MovementRaycastPathInfo& path) {
        return path.endType == MovementRaycastHitType::WAYPOINT_SWITCH &&
               path.lastCollidedObject == target->GetObject();
    };
    const std::vector<Vector3> route = Route(character->Position(), atTarget);
    ASSERT_FALSE(route.empty());
    for (const Vector3 direction : route) {
        ASSERT_TRUE(WaitToChoose(m_Player));
        Key(KeyFor(direction));
    }
    EXPECT_TRUE(RunUntil([&activated] { return activated == 1; }, 30));
    EXPECT_TRUE(target->isActivated);
    EXPECT_TRUE(m_Player->GetState().As<PlayerActiveState>()) << "choosing again at once";

    // Back and forth to the same lever: a shrug, and no second event.
    const std::vector<Vector3> away =
        Route(character->Position(), [](const MovementRaycastPathInfo& path) {
            return path.endType != MovementRaycastHitType::WAYPOINT_SWITCH;
        });
    ASSERT_FALSE(away.empty());
    Key(KeyFor(away[0]));
    ASSERT_TRUE(WaitToChoose(m_Player));
    for (const Vector3 direction : Route(character->Position(), atTarget)) {
        ASSERT_TRUE(WaitToChoose(m_Player));
        Key(KeyFor(direction));
    }
    RunFor(0.5);
    EXPECT_TRUE(RunUntil(
        [&character] { return bool(character->GetState().As<CharacterConfusedReactionState>()); },
        30));
    ASSERT_TRUE(WaitToChoose(m_Player));
    EXPECT_EQ(activated, 1);

    int exits = 0;
    m_Player->onExitReached.Add(m_Player, [&exits] { ++exits; });
    const auto atGate = [](const MovementRaycastPathInfo& path) {
        return path.endType == MovementRaycastHitType::EXIT_GATE;
    };
    for (const Vector3 direction : Route(character->Position(), atGate)) {
        ASSERT_TRUE(WaitToChoose(m_Player));
        Key(KeyFor(direction));
    }
    ASSERT_TRUE(WaitToChoose(m_Player)) << "the locked gate turns the player back";
    EXPECT_EQ(exits, 0);

    m_Environment->ActiveExitGate()->SetIsUnlocked();
    const std::vector<Vector3> out = Route(character->Position(), atGate);
    for (const Vector3 direction : out) {
        ASSERT_TRUE(WaitToChoose(m_Player));
        Key(KeyFor(direction));
    }
    EXPECT_TRUE(RunUntil([&exits] { return exits == 1; }, 30));
    EXPECT_TRUE(m_Player->GetState().As<PlayerLevelPassedState>());
}

}
}
