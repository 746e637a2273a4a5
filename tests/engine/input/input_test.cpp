/*
 * Feeds raw key, finger, mouse and wheel events to InputFeed and checks what Input then reports.
 * The tests feed first, begin a frame, and only then ask, so the order of feeding and NextFrame
 * decides which frame an event belongs to. Physics steps are opened and closed separately, between
 * frames.
 */
#include "engine/input/input_feed.h"
#include "support/pointer_test.h"

namespace Engine {
namespace {

// The default of 0.1 s matters to the axis test, whose expected values are worked out from it.
void NextFrame(float seconds = 0.1f) {
    InputFeed::BeginFrame(seconds);
}

// Keeps the order of GetTouches, so a comparison with ElementsAre checks the number and order of
// touches too.
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::GetTouches())
        phases.push_back(touch.phase);
    return phases;
}

using testing::ElementsAre;
using enum TouchPhase;

using InputFeeding = PointerTest;

TEST_F(InputFeeding, ARepeatedKeyIsPressedOnceButTypedEachTime) {
    InputFeed::PressKey(Key::Backspace);
    NextFrame();
    EXPECT_TRUE(Input::WasPressed(Key::Backspace));
    // A second press without a release between is how a held key repeats. It adds a keystroke but
    // no new press, and the list holds only the stroke of this frame, not both.
    InputFeed::PressKey(Key::Backspace);
    NextFrame();
    EXPECT_FALSE(Input::WasPressed(Key::Backspace));
    EXPECT_TRUE(Input::IsHeld(Key::Backspace));
    EXPECT_EQ(Input::GetKeystrokes().size(), 1u);
}

TEST_F(InputFeeding, ExactlyOnePhysicsStepSeesAKeyGoDown) {
    InputFeed::PressKey(Key::Space);
    NextFrame();
    // The press is already a frame old when the first physics step runs, and that step must still
    // see it.
    NextFrame();
    std::vector<bool> seen;
    for (int step = 0; step < 2; ++step) {
        InputFeed::BeginPhysicsStep();
        seen.push_back(Input::WasPressed(Key::Space));
        InputFeed::EndPhysicsStep();
    }
    EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(InputFeeding, AnAxisEasesAndTurnsRoundAtOnce) {
    InputFeed::PressKey(Key::D);
    NextFrame();
    // After 0.1 s the axis is at 0.3, a rate of 3 per second, while the raw axis is at 1 straight
    // away.
    EXPECT_NEAR(Input::GetAxis(Axis::Horizontal), 0.3f, 1e-5f);
    EXPECT_EQ(Input::GetRawAxis(Axis::Horizontal), 1);
    NextFrame(1);
    InputFeed::ReleaseKey(Key::D);
    InputFeed::PressKey(Key::Left);
    NextFrame();
    // The turn starts again from zero: easing back from 1 at the same rate would give 0.7 here.
    EXPECT_NEAR(Input::GetAxis(Axis::Horizontal), -0.3f, 1e-5f);
}

TEST_F(InputFeeding, ATapWithinOneFrameIsSpreadOverTwoAndHoldsTheMouseButton) {
    InputFeed::PressFinger(77, {10, 20});
    InputFeed::MoveFinger(77, {15, 20});
    InputFeed::ReleaseFinger(77);
    NextFrame();
    EXPECT_THAT(Phases(), ElementsAre(Began));
    EXPECT_TRUE(Input::WasPressed(MouseButton::Primary));
    // The first frame shows where the finger went down, although the move to 15 was fed before it.
    // The second frame reports that move as 15 - 10 = 5.
    EXPECT_EQ(Input::GetMousePosition(), Vector2(10, 20));
    NextFrame();
    EXPECT_THAT(Phases(), ElementsAre(Ended));
    EXPECT_EQ(Input::GetTouches()[0].movement, Vector2(5, 0));
    EXPECT_TRUE(Input::WasReleased(MouseButton::Primary));
    NextFrame();
    EXPECT_THAT(Phases(), ElementsAre());
}

TEST_F(InputFeeding, FingersTakeTheLowestFreeIdAndMultiTouchCanBeTurnedOff) {
    InputFeed::PressFinger(5, {1, 1});
    InputFeed::PressFinger(6, {2, 2});
    NextFrame();
    InputFeed::ReleaseFinger(5);
    NextFrame();
    // The finger that is still down keeps the button held after the first one has left.
    EXPECT_TRUE(Input::IsHeld(MouseButton::Primary));
    InputFeed::PressFinger(7, {3, 3});
    NextFrame();
    // Fingers 5 and 6 had ids 0 and 1. Finger 7 takes the freed 0 but stands after the older
    // touch, so an id is no index into the list.
    EXPECT_EQ(Input::GetTouches()[0].fingerId, 1);
    EXPECT_EQ(Input::GetTouches()[1].fingerId, 0);

    Input::SetMultiTouchEnabled(false);
    InputFeed::PressFinger(8, {4, 4});
    NextFrame();
    // Finger 8 is ignored, while the two touches that were already down go on.
    EXPECT_THAT(Phases(), ElementsAre(Stationary, Stationary));
    InputFeed::ReleaseAll();
    NextFrame();
    EXPECT_THAT(Phases(), ElementsAre(Cancelled, Cancelled));
}

TEST_F(InputFeeding, TheMouseIsATouchOnlyWhileTheSwitchIsOn) {
    InputFeed::PressMouse();
    InputFeed::TurnWheel({0, 1});
    NextFrame();
    EXPECT_THAT(Phases(), ElementsAre(Began));
    EXPECT_GT(Input::GetWheelPinch(), 0);

    Input::SetMouseActsAsTouch(false);
    InputFeed::TurnWheel({0, 1});
    NextFrame();
    // The touch vanishes without an Ended phase, though the button stays held.
    EXPECT_THAT(Phases(), ElementsAre());
    EXPECT_TRUE(Input::IsHeld(MouseButton::Primary));
    EXPECT_EQ(Input::GetWheelPinch(), 0);
}

}
}
