/*
 * Presses widgets on the screen with fingers or the pointer and checks what OnScreenInput reports
 * for the axes and buttons they name. Each widget adds to a shared state while it is held, so the
 * checks depend on which presses are still down.
 */
#include "engine/ui/widgets/on_screen_controls.h"

#include "engine/input/on_screen_input.h"
#include "support/pointer_test.h"

namespace {

class OnScreenControls : public PointerTest {
protected:
    void SetUp() override {
        SpawnScreen(R"(
- {name: Left, rect: {at: [-300, 0], size: [160, 160]},
   components: {Graphic: {}, OnScreenAxisButton: {axis: Horizontal, value: -1}}}
- {name: Right, rect: {at: [300, 0], size: [160, 160]},
   components: {Graphic: {}, OnScreenAxisButton: {axis: Horizontal, value: 1}}}
- {name: Jump, rect: {at: [0, -200], size: [160, 160]},
   components: {Graphic: {}, OnScreenButton: {button: Jump}}})");
    }
};

TEST_F(OnScreenControls, FingersOnTheArrowsFeedTheirAxisAndCancelOut) {
    InputFeed::PressFinger(1, At("Left"));
    RunFrames();
    EXPECT_EQ(OnScreenInput::GetAxis("Horizontal"), -1);
    // What the widgets feed is kept in OnScreenInput and does not show up in the axis of Input.
    EXPECT_EQ(Input::GetAxis(Axis::Horizontal), 0);

    InputFeed::PressFinger(2, At("Right"));
    RunFrames();
    EXPECT_EQ(OnScreenInput::GetAxis("Horizontal"), 0);
    InputFeed::ReleaseFinger(1);
    RunFrames();
    EXPECT_EQ(OnScreenInput::GetAxis("Horizontal"), 1);

    FindObject("Right")->SetActive(false);
    // The second finger is still down, so the axis must drop its value when the widget is
    // deactivated, with no frame in between.
    EXPECT_EQ(OnScreenInput::GetAxis("Horizontal"), 0);
    EXPECT_EQ(OnScreenInput::GetAxis("Vertical"), 0);
}

TEST_F(OnScreenControls, AButtonIsPressedForOneFrameHeldAndReleasedForOne) {
    Press(At("Jump"));
    // Pressed and released are each true for one frame, while held lasts from the one to the
    // other.
    EXPECT_TRUE(OnScreenInput::WasButtonPressed("Jump"));
    EXPECT_TRUE(OnScreenInput::IsButtonHeld("Jump"));
    RunFrames();
    EXPECT_FALSE(OnScreenInput::WasButtonPressed("Jump"));
    EXPECT_TRUE(OnScreenInput::IsButtonHeld("Jump"));

    Release();
    EXPECT_TRUE(OnScreenInput::WasButtonReleased("Jump"));
    EXPECT_FALSE(OnScreenInput::IsButtonHeld("Jump"));
    RunFrames();
    EXPECT_FALSE(OnScreenInput::WasButtonReleased("Jump"));
    EXPECT_FALSE(OnScreenInput::IsButtonHeld("Fire"));
}

}
