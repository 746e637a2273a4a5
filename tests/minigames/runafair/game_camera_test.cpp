/*
 * Checks how the camera rig glides after a target, stays within its limits, pauses, resets and
 * frames the view for touch screens. Each test spawns a rig and a plain object to follow, lets
 * time run until the glide has settled, and compares positions with a small tolerance.
 */
#include "minigames/runafair/game_camera.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

using FairCameraTest = EngineTest;

TEST_F(FairCameraTest, TheCameraGlidesAfterItsTargetWithinTheShopAndHoldsInAPause) {
    const auto rig = Spawn(R"(
position: [0, 12.5, -9.8]
rotation: [50, 0, 0]
components: {RunAFair.GameCamera: {offsetMin: [-4, 0, -3], offsetMax: [4, 0, 3]}})");
    const auto camera = rig->GetComponent<GameCamera>();
    const auto player = Spawn("{position: [10, 2, 2]}");
    RunFrames();
    camera->FollowTarget(player);
    EXPECT_LT(rig->GetPosition().x, 1) << "its first step glides, it does not jump";
    RunFor(6);
    // The target is 10 m across, but the limit holds the rig at x = 4. Its z of 2 is within the
    // limit of 3 and moves the rig from -9.8 to -7.8.
    EXPECT_THAT(rig->GetPosition(), IsNear(Vector3(4, 12.5f, -7.8f), 1e-3f))
        << "held at the edge across, following along; the target's height counts for nothing";
    EXPECT_THAT(rig->GetEulerAngles(), IsNear(Vector3(50, 0, 0), 1e-3f));

    player->SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_GT(rig->GetPosition().x, 3.5f) << "a jump of the target is not snapped to";
    const auto follow = camera->GetCurrentState().As<GameCameraFollowTargetState>();
    follow->Pause();
    // Read after the pause, so the exact comparison below allows no movement at all.
    const Vector3 held = rig->GetPosition();
    RunFor(1);
    EXPECT_EQ(rig->GetPosition(), held);
    follow->Resume();
    RunFor(0.5);
    EXPECT_LT(rig->GetPosition().x, held.x);

    // The reset puts the rig back, and removing the state ends the following.
    camera->ResetToStart();
    camera->RemoveState();
    RunFrames();
    EXPECT_THAT(rig->GetPosition(), IsNear(Vector3(0, 12.5f, -9.8f), 1e-4f));
    EXPECT_FALSE(camera->GetCurrentState());
}

TEST_F(FairCameraTest, AFollowStateSetDirectlyFindsItsCameraOnTheRig) {
    const auto rig = Spawn("{position: [0, 12.5, -9.8], components: {RunAFair.GameCamera: {}}}");
    const auto player = Spawn("{position: [3, 0, 0]}");
    // The state is set without FollowTarget and given only a target, so it has to find the camera
    // itself.
    rig->GetComponent<GameCamera>()->SetState<GameCameraFollowTargetState>(
        [&](GameCameraFollowTargetState& follow) { follow.target = player; });
    RunFor(6);
    EXPECT_THAT(rig->GetPosition(), IsNear(Vector3(3, 12.5f, -9.8f), 1e-3f));
}

TEST_F(FairCameraTest, OnATouchScreenTheCameraFollowsFromItsOffsetShiftedAndElsewhereFromItsOwn) {
    const auto rig = Spawn(R"(
position: [0, 12.5, -9.8]
components: {RunAFair.GameCamera: {followOffset: [0, 12, -10], touchFollowShift: [0, 2, -3]}})");
    const auto camera = rig->GetComponent<GameCamera>();
    const auto player = Spawn("{position: [1, 0, 2]}");
    // Touch comes twice, with the other framing between. The offset must be (0, 14, -13) both
    // times; a shift added up would give (0, 16, -16) at the end.
    for (const auto& [touch, offset] :
         {std::pair(true, Vector3(0, 14, -13)), std::pair(false, Vector3(0, 12, -10)),
          std::pair(true, Vector3(0, 14, -13))}) {
        camera->FrameFor(touch);
        camera->FollowTarget(player);
        RunFor(6);
        EXPECT_THAT(rig->GetPosition(), IsNear(player->GetPosition() + offset, 1e-3f))
            << (touch ? "on a touch screen" : "elsewhere") << ", the shift counted once";
    }
}

}
}
