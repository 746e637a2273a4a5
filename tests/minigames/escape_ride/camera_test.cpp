/*
 * Checks where the ride's camera goes as it follows a target over the ground, looks at the bike
 * from a trigger area, shakes, slows time and returns to its start. The fixture spawns a camera
 * and a plain object to follow; tests move that object, let simulated time run, then read the
 * camera's position or state. The placing rule and the trigger area are asked directly instead,
 * with no frames run. The game camera follows nothing until FollowTarget gives it a state.
 */
#include "engine/render/camera.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/motorbike.h"
#include "minigames/framework/effects/scene_effects.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        // The position given here is the camera's start, which ResetToStart is later expected to
        // restore exactly.
        m_Camera = Spawn(R"(
name: Main Camera
tag: MainCamera
position: [0, 2, -30]
components: {Camera: {fieldOfView: 40}, Dudu.Gorvane.EscapeQuelmont.GameCamera: {}}
)")
                       ->GetComponent<GameCamera>();
        // A bare object with no body, so it stays where a test puts it. At 1.07 above ground at y
        // 0, the camera keeps 30 away.
        m_Bike = Spawn("{name: Bike Camera Target, position: [0, 1.07, 0]}");
    }

    Ref<GameCamera> m_Camera;
    Ref<SceneObject> m_Bike;
};

TEST_F(CameraTest, TheCameraDrawsBackAndDownAsTheBikeFliesHigh) {
    const auto follow = m_Camera->FollowTarget(m_Bike);
    EXPECT_EQ(follow->DesiredPosition({0, 1.07f, 0}, Vector2(0, 0)), Vector3(0, 1.07f, -30));
    // Two units higher over the same ground puts the camera 4 further back, -30 - 4 = -34, and 10
    // below the target, 3.07 - 10 = -6.93.
    const Vector3 high = follow->DesiredPosition({2, 3.07f, 0}, Vector2(2, 0));
    EXPECT_NEAR(high.y, -6.93f, 1e-4f);
    EXPECT_NEAR(high.z, -34, 1e-4f);
    // With no ground found, or with positionToGround off, the target's own position comes back
    // unchanged, z included.
    EXPECT_EQ(follow->DesiredPosition({2, 3, 0}, std::nullopt), Vector3(2, 3, 0));
    follow->positionToGround = false;
    EXPECT_EQ(follow->DesiredPosition({2, 3, 0}, Vector2(2, 0)), Vector3(2, 3, 0));
}

TEST_F(CameraTest, TheHigherOfGroundAndCameraFloorBelowIsFollowedAndAGapKeepsItsDistance) {
    Spawn("{name: Ground, position: [0, -5.5, 0], components: {BoxCollider2D: {size: [40, 1]}}}");
    // This floor's top is at y 0 and the ground's at -5. At x 10 the bike is 1.07 above the floor,
    // which gives -30; measured from the ground it would be 6.07, and the camera would sit at -40
    // as it does at x 0.
    Spawn("{name: Gap CameraFloor, position: [10, -0.5, 0], components: {BoxCollider2D: {size: "
          "[4, 1]}}}");
    m_Camera->FollowTarget(m_Bike);
    m_Bike->SetPosition({10, 1.07f, 0});
    RunFor(4);
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().z, -30, 0.1f) << "the camera floor is higher";
    m_Bike->SetPosition({0, 1.07f, 0});
    RunFor(4);
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().z, -40, 0.1f) << "5 above the ground";
    m_Bike->SetPosition({30, 60, 0});
    Destroy(FindObject("Ground"));
    RunFor(4);
    EXPECT_NEAR(m_Camera->GetObject()->GetPosition().z, -10, 1e-3f) << "over nothing";
}

TEST_F(CameraTest, ALookAtAreaGlidesToAViewOfTheBikeOnlyForARiderOnIt) {
    const auto bike = Spawn("{from: minigames/escape_ride/bike/motorbike, position: [0, 40, 0]}")
                          ->GetComponent<Motorbike>();
    const auto rider =
        Spawn("{from: minigames/escape_ride/riders/vello}")->GetComponent<Character>();
    rider->AttachToVehicle(bike);
    const auto area = Spawn("{components: {Dudu.Gorvane.EscapeQuelmont.CameraLookAtTargetTrigger: "
                            "{lookOffset: [4, 2, -18]}}}")
                          ->GetComponent<CameraLookAtTargetTrigger>();
    const auto enter = [&](const Ref<Collider2D>& collider) {
        // Calls the area's handler directly through the listener interface, so entering needs no
        // physics contact.
        static_cast<TriggerListener2D&>(*area).OnOverlapBegin(collider);
    };
    const Ref<Collider2D> riderCollider = rider->colliders.at(0);
    ASSERT_EQ(riderCollider->GetObject()->GetTag(), "Character");

    m_Camera->FollowTarget(m_Bike);
    enter(bike->GetComponentInChildren<Collider2D>());
    EXPECT_TRUE(m_Camera->GetCurrentState().As<GameCameraFollowTargetState>()) << "the bike alone";
    enter(riderCollider);
    const auto look = m_Camera->GetCurrentState().As<GameCameraLookAtTargetState>();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->target, bike->cameraTarget);
    EXPECT_EQ(look->offset, Vector3(4, 2, -18));

    // Back to following first, or the look state from the step above would still be set and fail
    // the last check.
    m_Camera->FollowTarget(m_Bike);
    rider->RemoveAttachedToVehicle();
    enter(riderCollider);
    EXPECT_TRUE(m_Camera->GetCurrentState().As<GameCameraFollowTargetState>())
        << "a rider thrown off the bike";
}

TEST_F(CameraTest, TheDevelopersCameraKeepsOverTheGroundAndDrawsBackAsItsTargetRises) {
    Spawn("{name: Ground, position: [0, -0.5, 0], components: {BoxCollider2D: {size: [40, 1]}}}");
    Spawn("{name: Ground Rock, position: [5, 0.5, 0], components: {BoxCollider2D: {size: [1, "
          "1]}}}");
    const Ref<SceneObject> camera =
        Spawn("{name: Test Camera, components: {Dudu.Gorvane.EscapeQuelmont.TestGameCamera: "
              "{offset: [0, 2, -20]}}}");
    camera->GetComponent<TestGameCamera>()->target = m_Bike;
    struct Case {
        Vector3 target, camera;
    };
    // The ground's top is at y 0 and ends at x 20. Over it the camera stays at the offset's height
    // of 2, even with the target at 10, and draws back from -20 to -44. At x 30 nothing lies
    // below, so the height comes from the target, 3 + 2 = 5.
    for (const Case& each : std::vector<Case>{
             {{5, 1.5f, 0}, {5, 2, -20}}, {{5, 10, 0}, {5, 2, -44}}, {{30, 3, 0}, {30, 5, -20}}}) {
        m_Bike->SetPosition(each.target);
        RunFor(12);
        EXPECT_LT(Vector3::Distance(camera->GetPosition(), each.camera), 0.05f)
            << each.target.y << " " << camera->GetPosition().z;
    }
}

TEST_F(CameraTest, ShakesAndSlowMotionEndWhereTheyShould) {
    m_Camera->AddShake(0.5f);
    RunFrames(2);
    const Vector3 shaken = m_Camera->GetObject()->GetPosition();
    m_Camera->AddShake(0.5f);
    RunFor(1);
    EXPECT_EQ(m_Camera->GetObject()->GetComponents<CameraShakeEffect>().size(), 0u);
    EXPECT_EQ(m_Camera->GetObject()->GetPosition(), shaken) << "back where the last one began";

    m_Camera->AddSlowMo();
    RunFrames(2);
    EXPECT_EQ(Time::GetScale(), 0.5f);
    RunFor(3);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(m_Camera->GetObject()->GetComponent<CameraSlowmo>());

    m_Camera->FollowTarget(m_Bike);
    m_Camera->GetObject()->SetPosition({5, 5, 5});
    m_Camera->ResetToStart();
    EXPECT_FALSE(m_Camera->GetCurrentState());
    EXPECT_EQ(m_Camera->GetObject()->GetPosition(), Vector3(0, 2, -30));

    // A crash's shake, still running as the next ride starts, goes with the ride before.
    m_Camera->GetObject()->SetPosition({5, 5, 5});
    m_Camera->AddShake(0.5f);
    RunFrames(1);
    // Moving the camera alone would not do: a shake still running ends by putting back the
    // position it began at, here (5, 5, 5).
    m_Camera->ResetToStart();
    RunFor(1);
    EXPECT_EQ(m_Camera->GetObject()->GetPosition(), Vector3(0, 2, -30)) << "not back at the crash";
}

}
}
