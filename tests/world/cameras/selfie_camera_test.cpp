/*
 * Checks selfie mode: the screens it swaps, its hold on the player, how a drag turns the view, and
 * the pictures it takes. The fixture opens one screen and spawns a lens under a rotator, and the
 * tests switch the mode on, let time pass and compare the state with that from before.
 */
#include "support/island_test.h"

#include "engine/input/input_feed.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/texture.h"
#include "ui/screens/event_ui_screen.h"
#include "world/cameras/selfie_camera.h"

namespace {

using Screen = Ref<vyxEventUI_ScreenObject>;

class SelfieCameraTest : public IslandTest {
protected:
    SelfieCameraTest() {
        m_Overlay = Assets::Load<vyxEventUI_ScreenObject>("hub/selfie/screen");
        m_Open = Assets::Load<vyxEventUI_ScreenObject>("hub/hud/main_screen");
        m_Closed = Assets::Load<vyxEventUI_ScreenObject>("hub/presentation/menu");
        if (!m_Open->IsOpen())
            m_Open->Open();
        Pass(1);
        // The lens refers to its parent as the rotator and to itself as the camera. The screens
        // are named by the same paths as those loaded above, and the tests below rely on the 64 by
        // 48 texture and the limit of 30 degrees.
        m_Camera = Spawn(R"(
name: Rotator
children:
  - name: Lens
    position: [0, 0.8, 2.6]
    rotation: [8, 180, 0]
    components:
      Viewpoint: {enabled: false, priority: 70}
      Camera: {enabled: false}
      World.SelfieCamera:
        m_OverlayCanvas: hub/selfie/screen
        m_DisableCanvases: [hub/hud/main_screen, hub/presentation/menu]
        m_rotator: ..
        m_Camera: .
        m_SelfieTexture: {class: RenderTexture, size: [64, 48]}
        maxSittingYAngle: 30
)")
                       ->FindChild("Lens")
                       ->GetComponent<SelfieCamera>();
        Pass();
    }

    /// A finger across the island, in ten steps.
    static void Drag(Vector2 from, Vector2 to) {
        InputFeed::PressFinger(1, from);
        RunFrames(1);
        // Counts from 1 so that the last step lands on the end point: from 600 to 700 the finger
        // goes to 610 first, then on by 10 pixels a frame.
        for (int step = 1; step <= 10; ++step) {
            InputFeed::MoveFinger(1, from + (to - from) * (float(step) / 10));
            RunFrames(1);
        }
        InputFeed::ReleaseFinger(1);
        RunFrames(1);
    }

    Screen m_Overlay, m_Open, m_Closed;
    Ref<SelfieCamera> m_Camera;
};

TEST_F(SelfieCameraTest, SelfieModeHoldsThePlayerAndPutsItsScreenInPlaceOfTheOthers) {
    ASSERT_EQ(SelfieCamera::Instance(), m_Camera);
    ASSERT_TRUE(m_Open->IsOpen());
    m_Camera->SetSwitchedOn(true);
    Pass(1);
    EXPECT_TRUE(Local()->IsUncontrollable().Get());
    EXPECT_TRUE(m_Overlay->IsOpen());
    EXPECT_FALSE(m_Open->IsOpen());

    m_Camera->SetSwitchedOn(false);
    Pass(1);
    EXPECT_FALSE(Local()->IsUncontrollable().Get());
    EXPECT_FALSE(m_Overlay->IsOpen());
    EXPECT_TRUE(m_Open->IsOpen());
    // It was closed before, and is left so.
    EXPECT_FALSE(m_Closed->IsOpen());
    // The lens's parent is the rotator, which must have no parent of its own once the mode is off.
    EXPECT_FALSE(m_Camera->GetObject()->GetParent()->GetParent());
}

TEST_F(SelfieCameraTest, ADragTurnsTheAvatarButASeatHoldsTheViewWithinItsLimit) {
    m_Camera->SetSwitchedOn(true);
    Pass(0.5);
    const Ref<SceneObject> body = Local()->GetNavAgent()->GetObject();
    const float facing = body->GetEulerAngles().y;
    Drag({600, 360}, {700, 360});
    Pass(0.2);
    // DeltaAngle takes the shorter way round, so a turn from 358 to 6 degrees counts as 8 and not
    // as 352.
    EXPECT_GT(std::abs(Math::DeltaAngle(facing, body->GetEulerAngles().y)), 5);

    Local()->OnSitAtPoint({Local()->GetPosition(), Vector3::Forward, Vector3::Forward});
    Pass(1);
    ASSERT_EQ(Local()->GetState(), IslandPlayer::PlayerState::Sitting);
    // Taken once the player is seated, as sitting down may turn the body. From here a drag has to
    // turn the rotator alone, and by no more than 30 degrees either way.
    const float seat = body->GetEulerAngles().y;
    const Ref<SceneObject> rotator = m_Camera->GetObject()->GetParent();
    Drag({300, 360}, {1200, 360});
    Pass(0.2);
    EXPECT_NEAR(body->GetEulerAngles().y, seat, 0.01f);
    EXPECT_LE(std::abs(Math::DeltaAngle(seat, rotator->GetEulerAngles().y)), 30.01f);
    Local()->UnseatInstant();
}

TEST_F(SelfieCameraTest, APictureIsANewTextureOfTheCamerasSize) {
    const Ref<Texture> picture = m_Camera->TakePicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 64);
    EXPECT_EQ(picture->GetHeight(), 48);
    // A second picture must not reuse the first one's texture, which a caller may still be
    // showing.
    EXPECT_NE(m_Camera->TakePicture(), picture);
}

}
