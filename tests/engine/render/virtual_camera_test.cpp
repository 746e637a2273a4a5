/*
 * Puts a camera with a CameraDirector through simulated frames and checks where it stands as
 * viewpoints come, go, move and shake. The tests read the camera's own position, and the numbers
 * they expect rest on the Linear ease and a blend of one second.
 */
#include "engine/animation/clip/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "support/engine_test.h"

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    static Ref<Viewpoint> SpawnViewpoint(float x, std::string_view fields = "") {
        return Spawn(fmt::format("{{position: [{}, 0, 0], components: {{Viewpoint: {{{}}}}}}}", x,
                                 fields))
            ->GetComponent<Viewpoint>();
    }
    float X() const { return m_Camera->GetPosition().x; }

    Ref<SceneObject> m_Camera =
        Spawn("components: {Camera: {fieldOfView: 60}, CameraDirector: {blendEase: Linear}}");
    Ref<CameraDirector> m_Director = m_Camera->GetComponent<CameraDirector>();
};

TEST_F(VirtualCameraTest, PriorityDecidesAndThenTheLastEnabled) {
    m_Director->SetCutting(true);
    const auto first = SpawnViewpoint(1);
    SpawnViewpoint(2);
    SpawnViewpoint(3, "priority: 9");
    RunFrames();
    EXPECT_EQ(X(), 2);
    // Enabling it anew makes it the last enabled of the two with equal priority, so it takes over
    // from the one at 2.
    first->SetEnabled(false);
    first->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(X(), 1);
}

TEST_F(VirtualCameraTest, BlendsOnFromWhereItIsWhenItsViewpointIsDestroyed) {
    SpawnViewpoint(10);
    RunFrames();
    EXPECT_FALSE(m_Director->IsBlending());
    const auto close = SpawnViewpoint(20, "fieldOfView: 20");
    RunFor(0.5);
    EXPECT_NEAR(X(), 15, 0.01f);
    EXPECT_NEAR(m_Director->GetCamera()->GetFieldOfView(), 40, 0.01f);

    // The camera stands at 15 here, so the next blend runs from 15 back to 10 and is at 12.5
    // halfway.
    DestroyNow(close->GetObject());
    RunFor(0.5);
    EXPECT_NEAR(X(), 12.5f, 0.01f);
    RunFor(0.6);
    EXPECT_FALSE(m_Director->IsBlending());
    EXPECT_EQ(m_Director->GetCamera()->GetFieldOfView(), 60);
}

TEST_F(VirtualCameraTest, FollowsWithDampingForEachAxisAndLooksAtItsTarget) {
    const auto hero = SceneObject::Create("Hero");
    const auto viewpoint = SpawnViewpoint(99, "followOffset: [0, 5, -5], damping: [2, 0, 0]");
    viewpoint->SetFollow(hero);
    viewpoint->SetLookAt(hero);
    RunFrames();
    EXPECT_TRUE(m_Camera->GetPosition() == Vector3(0, 5, -5));
    EXPECT_NEAR(m_Camera->GetEulerAngles().x, 45, 0.01f);

    hero->SetPosition({10, 0, 10});
    RunFor(1);
    // Damping on x still leaves a tenth of the 10 units after one second, while z has none and
    // stands at 10 - 5.
    EXPECT_NEAR(X(), 9, 0.01f);
    EXPECT_EQ(m_Camera->GetPosition().z, 5);
}

TEST_F(VirtualCameraTest, NoiseShakesTheCameraAndLeavesNoDrift) {
    const auto viewpoint = SpawnViewpoint(4);
    viewpoint->SetNoise(1, 1);
    EXPECT_TRUE(RunUntil([&] { return X() > 4.02f && X() < 4.3f; }, 2));
    viewpoint->SetNoise(0, 0);
    RunFrames();
    // Compared exactly, as noise that piled up in the position would leave a remainder.
    EXPECT_EQ(X(), 4);
}

TEST_F(VirtualCameraTest, AClipOnTheCameraEndsTheBlendAndHandsOverWhereItEnds) {
    SpawnViewpoint(10);
    RunFrames();
    SpawnViewpoint(20);
    RunFor(0.3);
    ASSERT_TRUE(m_Director->IsBlending());

    m_Camera->AddComponent<ClipPlayer>();
    const auto clip = m_Camera->GetComponent<ClipPlayer>();
    clip->SetClip(Spawn("components: {ClipPlayer: {autoPlay: false, clip: {length: 1, ease: "
                        "Linear, tracks: {position.x: [20, 0]}}}}")
                      ->GetComponent<ClipPlayer>()
                      ->GetClip());
    // Played backwards, the track goes from 0 up to 20, where the live viewpoint stands, so the
    // handover makes no jump.
    clip->SetSpeed(-1);
    clip->Play();
    RunFor(0.5);
    // The blend alone would be at 18 after 0.8 s, so 10 shows that the clip decides.
    EXPECT_NEAR(X(), 10, 0.1f);
    EXPECT_TRUE(m_Director->IsBlending());
    RunFor(0.6);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_FALSE(m_Director->IsBlending());
    EXPECT_EQ(X(), 20);
    RunFrames();
    EXPECT_EQ(X(), 20);
}

}
