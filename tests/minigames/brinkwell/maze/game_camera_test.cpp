#include "engine/animation/timeline/timeline_player.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/game_camera.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/paths/camera_movement_path.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

class GameCameraTest : public EngineTest {
protected:
    GameCameraTest() {
        m_Camera = Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/game_camera"))
                       ->GetComponent<GameCamera>();
    }

    Ref<GameCamera> m_Camera;
};

TEST_F(GameCameraTest, ItGlidesInThenFollowsAtThePhysicsRateAndResetsToWhereItBegan) {
    const Vector3 start = m_Camera->GetObject()->GetPosition();
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({4, 0, 2});
    m_Camera->SetFollowOffset({0, 9, -5});
    m_Camera->SetPosition(target->GetPosition() + Vector3(0, 9, -5), m_Camera->originRotation);
    bool zoomed = false;
    m_Camera->ZoomIn(3, 1, {m_Camera, [&] { zoomed = true; }});
    EXPECT_NEAR(Vector3::Distance(m_Camera->GetObject()->GetPosition(), {4, 9, -3}), 3, 1e-3f)
        << "three units back along the view";
    RunFor(0.5);
    EXPECT_FALSE(zoomed);
    RunFor(0.6);
    EXPECT_TRUE(zoomed);
    EXPECT_NEAR(Vector3::Distance(m_Camera->GetObject()->GetPosition(), {4, 9, -3}), 0, 1e-3f);

    m_Camera->FollowTarget(target);
    target->SetPosition({-2, 0, 6});
    m_Camera->MoveCameraOffset(m_Camera->originFollowOffset, 5);
    RunFor(0.1);
    EXPECT_GT(m_Camera->followOffset.y, m_Camera->originFollowOffset.y) << "still easing down";
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().x, -2, 1e-3f);
    EXPECT_EQ(m_Camera->GetObject()->GetRotation(), m_Camera->originRotation) << "never turns";

    m_Camera->ResetToStart();
    EXPECT_FALSE(m_Camera->GetState());
    EXPECT_EQ(m_Camera->GetObject()->GetPosition(), start);
    RunFor(0.2);
    EXPECT_EQ(m_Camera->followOffset, m_Camera->originFollowOffset) << "the ease was dropped";
}

TEST_F(GameCameraTest, AShakeRattlesItBackToItsPlaceAndASlowMotionTakenAwayLeavesFullSpeed) {
    const Vector3 start = m_Camera->GetObject()->GetPosition();
    m_Camera->AddShake(2);
    RunFrames(1);
    EXPECT_EQ(m_Camera->GetObject()->GetComponents<Dudu::CameraShakeEffect>().size(), 1u);
    EXPECT_NE(m_Camera->GetObject()->GetPosition(), start);
    RunFor(0.3);
    EXPECT_EQ(m_Camera->GetObject()->GetPosition(), start);
    EXPECT_FALSE(m_Camera->GetObject()->GetComponent<Dudu::CameraShakeEffect>());

    m_Camera->AddSlowMo();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::GetScale(), 0.5f);
    ASSERT_TRUE(RunUntil([] { return Time::GetScale() == 1; }, 3));
    EXPECT_FALSE(m_Camera->GetObject()->GetComponent<Dudu::CameraSlowmo>());

    m_Camera->AddSlowMo();
    RunFrames(1);
    m_Camera->ResetToStart();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(m_Camera->GetObject()->GetComponent<Dudu::CameraSlowmo>());
}

TEST_F(GameCameraTest, BehindTheMenusItDriftsAlongTheMazesFlightPathsNeverTheSameTwice) {
    const Ref<SceneObject> container = SceneObject::Create("Level");
    const auto result = std::make_shared<Dudu::LevelSceneLoad>();
    container->AddComponent<ExitGate>()->StartRoutine(
        Dudu::LoadLevelRoot("minigames/brinkwell/maze/levels/BK_Maze_01", "Environment", container,
                            "The maze", result));
    ASSERT_TRUE(RunUntil([&result] { return bool(result->root); }));
    const Ref<GameCameraFollowMotionPathsState> drift =
        m_Camera->SetState<GameCameraFollowMotionPathsState>();
    ASSERT_EQ(drift->drift.cameraMovementPaths.size(), 2u);
    const Ref<Dudu::Paths::CameraMovementPath> first = drift->drift.cameraMovementPath;
    const Vector3 before = m_Camera->GetObject()->GetPosition();
    RunFor(1);
    EXPECT_GT(Vector3::Distance(m_Camera->GetObject()->GetPosition(), before), 1);
    EXPECT_TRUE(RunUntil([&] { return drift->drift.cameraMovementPath != first; }, 60));
    EXPECT_EQ(drift->drift.cameraMovementPath->distance, 0) << "a cut to the other path's start";
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(GameCameraTest, TheEndingHidesItsCameraAndWrenUntilItPlaysAndThenEndsOnce) {
    const Ref<ExitCutsceneDirector> ending =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/ending"))
            ->GetComponent<ExitCutsceneDirector>();
    RunFrames();
    EXPECT_TRUE(ending->cutsceneDirector->IsPlaying()) << "a maze plays its ending as it loads";
    ending->Stop();
    RunFor(1);
    EXPECT_FALSE(ending->cameraObject->IsActive());
    EXPECT_FALSE(ending->characterObject->IsActive());
    int ended = 0;
    ending->onComplete = {ending, [&ended] { ++ended; }};
    ending->Play();
    EXPECT_TRUE(ending->cameraObject->IsActive());
    RunFor(2);
    ending->Pause();
    RunFor(5);
    EXPECT_EQ(ended, 0) << "held back while paused";
    ending->Resume();
    RunFor(3);
    EXPECT_EQ(ended, 1);
}

}
}
