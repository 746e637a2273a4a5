/*
 * Spawns small screens from inline scene text, drives them with simulated presses and taps, and
 * reads the components' state back. One test covers the held ride buttons and the timed captions,
 * the other the tap area and the marks it leaves. Frames are run after an action wherever its
 * effect shows only once the engine has stepped, as when objects or callbacks are removed.
 */
#include "minigames/escape_ride/player_controls.h"
#include "minigames/framework/util/component_extensions.h"
#include "support/pointer_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using ControlsTest = PointerTest;

TEST_F(ControlsTest, HeldButtonsReadAsPressedAndAResetLetsGoAndCancelsTheCaptions) {
    const Ref<SceneObject> screen = SpawnScreen(R"(
- name: Controls
  rect: {anchor: fill}
  components: {Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontPlayerControls: {accelerateButton: ./Go, brakeButton: ./Stop}}
  children:
    - {name: Go, rect: {anchor: bottom-right, at: [-150, 150], size: [160, 160]}, components: {Image: {}, Dudu.PressButton: {backgroundGraphic: .}}}
    - {name: Stop, rect: {anchor: bottom-right, at: [-400, 150], size: [160, 160]}, components: {Image: {}, Dudu.PressButton: {backgroundGraphic: .}}}
)");
    const auto controls =
        screen->FindChild("Controls")->GetComponent<EscapeQuelmontPlayerControls>();
    Press(At("Controls/Go"));
    RunFrames();
    EXPECT_TRUE(controls->IsPressed(controls->accelerateButton));
    EXPECT_FALSE(controls->IsPressed(controls->brakeButton));
    controls->SetVisible(false);
    EXPECT_TRUE(controls->IsPressed(controls->accelerateButton)) << "hiding lets nothing go";
    controls->ReleasePressed();
    EXPECT_FALSE(controls->IsPressed(controls->accelerateButton));
    Release();

    controls->ShowInfoLabels();
    // The captions leave one delayed callback on the controls' own object. The reset has to take
    // it away, or it would still fire into the next ride.
    EXPECT_EQ(controls->GetObject()->GetComponents<DelayedCallbackBehaviour>().size(), 1u);
    controls->ResetToStart();
    RunFrames();
    EXPECT_TRUE(controls->GetObject()->GetComponents<DelayedCallbackBehaviour>().empty());
}

TEST_F(ControlsTest, TheTapAreaMarksTapsOnlyOnceItIsEnabled) {
    const Ref<SceneObject> screen = SpawnScreen(R"(
- name: Area
  rect: {anchor: fill}
  components:
    Image: {color: "#00000000"}
    Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontPlayerPressInteractionArea:
      PressMarkTemplate: {name: Mark, rect: {size: [20, 20]}, components: {Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontPlayerPressMark: {}}}
)");
    const auto area =
        screen->FindChild("Area")->GetComponent<EscapeQuelmontPlayerPressInteractionArea>();
    int taps = 0;
    area->onPressed.Add(area, [&taps] { ++taps; });
    // The same point is tapped before and after enabling, so only the enabled state can explain
    // the change from 0 to 1.
    Tap(Vector2(300, 200));
    EXPECT_EQ(taps, 0);
    area->SetInteractionEnabled(true);
    Tap(Vector2(300, 200));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(area->lastPressScreenPosition, Vector3(300, 200, 0));
    // The one child is the mark made from the template, and the reset has to remove it again.
    EXPECT_EQ(area->GetObject()->GetChildren().size(), 1u);
    area->ResetToStart();
    RunFrames();
    EXPECT_TRUE(area->GetObject()->GetChildren().empty());
}

}
}
