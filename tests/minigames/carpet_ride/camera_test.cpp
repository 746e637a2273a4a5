/*
 * Puts a GameCamera through following, timed moves, shakes and path flights, and compares its
 * world position with values worked out by hand. The spawn position (1, 2, -10) is the reference
 * that both a reset and a finished shake must return to. Most checks let simulated time pass
 * first, since the camera eases towards its goal.
 */
#include "minigames/carpet_ride/game_camera.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/paths/camera_movement_path.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetCameraTest : public EngineTest {
protected:
    Ref<GameCamera> m_Camera =
        Spawn("{name: Main Camera, position: [1, 2, -10], components: "
              "{Tellmoor.MagicCarpetRide.GameCamera: {followOffset: [0, 0, -10]}}}")
            ->GetComponent<GameCamera>();
};

TEST_F(CarpetCameraTest, TheFollowedRiderIsKeptWithinTheRoomAndALittleMore) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({50, 50, 0});
    m_Camera->FollowTarget(target, Bounds::FromSize({}, {20, 10, 0}));
    // The room reaches 10 to each side and 5 up and down, so a target at 50, 50 leaves the camera
    // at 7, 4.5. No frame has run, so following starts with a jump, not a glide.
    EXPECT_EQ(m_Camera->WorldPosition(), Vector3(7, 4.5f, -10));
    target->SetPosition({1, -1, 0});
    RunFor(0.5);
    EXPECT_NEAR(Vector3::Distance(m_Camera->WorldPosition(), {1, -1, -10}), 0, 0.01f);
    m_Camera->RemoveState();
    target->SetPosition({3, 3, 0});
    RunFor(0.5);
    EXPECT_NEAR(m_Camera->WorldPosition().x, 1, 0.01f) << "without a state it stays";
    m_Camera->ResetToStart();
    EXPECT_EQ(m_Camera->WorldPosition(), Vector3(1, 2, -10));
}

TEST_F(CarpetCameraTest, AMoveOfNoLengthEndsAtTheFirstStepAndCallsOnce) {
    int calls = 0;
    // The run goes on well past the first step, so a callback repeated in later frames would be
    // counted.
    m_Camera->MoveToPosition({4, 4, -10}, 0, 0, 0, {Forever, [&calls] { ++calls; }});
    RunFor(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_Camera->WorldPosition(), Vector3(4, 4, -10));
}

TEST_F(CarpetCameraTest, AShakeRattlesAboutWhereItBeganAndPutsTheCameraBack) {
    m_Camera->AddShake(1, 1);
    float most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        const Vector3 offset = m_Camera->WorldPosition() - Vector3(1, 2, -10);
        EXPECT_LE(std::abs(offset.x), 0.1f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.1f + 1e-5f);
        most = std::max(most, std::abs(offset.y));
    }
    // The limits above would also pass for a camera that never moved, so some frame must show a
    // real offset.
    EXPECT_GE(most, 0.05f);
    RunFor(1.3);
    EXPECT_FALSE(m_Camera->GetComponent<Dudu::CameraShakeEffect>());
    EXPECT_EQ(m_Camera->WorldPosition(), Vector3(1, 2, -10));
}

TEST_F(CarpetCameraTest, BehindTheMenusTheCameraRestartsItsOnlyPath) {
    Spawn(R"(
name: Path
components:
  Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]}
  Dudu.Paths.CameraMovementPath: {pathSpline: ., followTarget: ./Target, moveSpeed: 2}
children: [{name: Target}]
)");
    m_Camera->SetState<GameCameraFollowMotionPathsState>();
    // The path is found without being named, and the camera keeps its own depth of -10 on it.
    EXPECT_EQ(m_Camera->WorldPosition(), Vector3(0, 0, -10));
    RunFor(1);
    EXPECT_NEAR(m_Camera->WorldPosition().x, 2, 0.1f);
    // The path is 3 units long at speed 2, so it ends after 1.5 seconds; at 1.55 the camera is a
    // short way into the next round.
    RunFor(0.55);
    EXPECT_LT(m_Camera->WorldPosition().x, 1) << "back at the start after the end";
}

}
}
