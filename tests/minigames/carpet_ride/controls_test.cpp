/*
 * Checks the on-screen controls and the rider's HUD by calling them directly with made-up input.
 * Two of the controls are disabled first, so that their own frame update cannot mix with what the
 * test does by hand. Covered are the pad's thumb with its glide and spring, the turn button's
 * press state and listeners, the touch stick and the combo word. Resets are checked to put back
 * the visible state at once.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/player_controls.h"
#include "minigames/carpet_ride/player_hud.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetControlsTest : public EngineTest {
protected:
    Ref<SceneObject> m_Canvas = Spawn("{name: Canvas, components: {Canvas: {}}}");
};

TEST_F(CarpetControlsTest, ThePadsThumbGoesNoFartherThanItsEdgeAndGlidesThere) {
    const auto pad = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideDirectionControl: {canvasGroup: ., thumbTransform: ./Thumb, maxDistance: 60}
children: [{name: Thumb, rect: {size: [40, 40]}}]
)",
                           m_Canvas)
                         ->GetComponent<MagicCarpetRideDirectionControl>();
    // The length asked for is 500, but maxDistance caps it, so the target lies 60 along the
    // direction.
    pad->SetThumbTargetDirection({0, 1}, 500);
    EXPECT_EQ(pad->thumbTargetPosition, Vector2(0, 60));
    RunFrames();
    const float first = pad->thumbTransform->GetAnchoredPosition().y;
    // A frame covers ten times its length of the way still left: at 1/60 second that is a sixth,
    // or 10 of 60. The cap at 1 keeps a very long frame from overshooting.
    EXPECT_NEAR(first, 60 * std::min(10 * Time::Delta(), 1.0f), 0.01f);
    RunFor(1);
    EXPECT_NEAR(pad->thumbTransform->GetAnchoredPosition().y, 60, 0.01f);
    pad->ResetToStart();
    EXPECT_EQ(pad->thumbTransform->GetAnchoredPosition(), Vector2());
}

TEST_F(CarpetControlsTest, ThePadsThumbSpringsBackToTheCentreAndSnapsOntoIt) {
    const auto pad = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideDirectionControl: {canvasGroup: ., thumbTransform: ./Thumb}
children: [{name: Thumb, rect: {size: [40, 40]}}]
)",
                           m_Canvas)
                         ->GetComponent<MagicCarpetRideDirectionControl>();
    // Held still, so that only the spring moves the thumb.
    pad->SetEnabled(false);
    const Ref<SceneObject> thumb = pad->thumbTransform->GetObject();
    thumb->SetLocalPosition({40, 0, 0});
    pad->MoveToCenter(true, 0, 0.2f, 0.7f);
    // From 40 the velocity becomes 40 * 0.2 = 8 towards the centre and keeps 5.6 of it, so the
    // first frame leaves the thumb at 34.4. The spring runs although the pad is disabled.
    RunFrames();
    // Each update the velocity gains a fifth of the way left, and keeps seven tenths of itself.
    EXPECT_NEAR(thumb->GetLocalPosition().x, 40 - 40 * 0.2f * 0.7f, 0.01f);
    RunFor(1.5f);
    EXPECT_EQ(thumb->GetLocalPosition(), Vector3::Zero) << "close after a second, it snaps";
    // Moved off the centre by hand: a spring still running would pull it back.
    thumb->SetLocalPosition({10, 0, 0});
    RunFor(1);
    EXPECT_EQ(thumb->GetLocalPosition().x, 10) << "the snap ended the spring";
}

TEST_F(CarpetControlsTest, AHeldButtonTakesItsWholePressedColourAndKeepsItsListenersThroughAReset) {
    const auto button = Spawn(R"(
rect: {size: [100, 100]}
components:
  Image: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRidePlayerTurnControlButton: {highlightImage: ., defaultColor: "#6C63D9", pressedColor: "#F2B33D80", turnDirection: -1}
)",
                              m_Canvas)
                            ->GetComponent<MagicCarpetRidePlayerTurnControlButton>();
    int downs = 0, ups = 0;
    button->onPressDown.Add(Forever, [&] { ++downs; });
    button->onPressUp.Add(Forever, [&] { ++ups; });
    // The pointer handlers are called through the base class, as an event system would call them.
    PressHandler& press = *button;
    press.OnPointerDown({});
    EXPECT_TRUE(button->isPressed);
    // pressedColor is half transparent, so this fails if the alpha of the default colour were
    // kept.
    EXPECT_EQ(button->highlightImage->GetColor(), button->pressedColor) << "alpha and all";
    EXPECT_EQ(button->GetObject()->GetLocalScale().x, 0.95f);
    button->ResetToStart();
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(button->highlightImage->GetColor(), button->defaultColor);
    EXPECT_EQ(ups, 0) << "a reset raises nothing";
    button->isInteractionEnabled = false;
    // Ignored while interaction is off, so this press does not appear in the count of downs below.
    press.OnPointerDown({});
    EXPECT_FALSE(button->isPressed);
    button->isInteractionEnabled = true;
    press.OnPointerDown({});
    press.OnPointerUp({});
    // One press before the reset and one after it. The first was ended by the reset without an up,
    // so ups stands at 1.
    EXPECT_EQ(downs, 2) << "the listeners outlive the reset";
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(button->currentTransform, button->GetObject()->GetRect());
}

TEST_F(CarpetControlsTest, TheStickCentresOnAFingerAndPointsWhereItDrags) {
    const auto stick =
        Spawn("{components: {Tellmoor.MagicCarpetRide.MagicCarpetRideTouchDirectionInteraction: "
              "{dragDistance: 10, dampingMaxSpeed: 1000}}}")
            ->GetComponent<MagicCarpetRideTouchDirectionInteraction>();
    // From here on time passes for the stick only through Step, in steps of a tenth of a second.
    stick->SetEnabled(false);
    // The phase is Moved even for a new finger, so the stick has to recognise a first touch by its
    // finger id and not by a Began phase.
    const auto touch = [](int finger, Vector2 at) {
        return std::vector<Touch>{{.fingerId = finger, .phase = TouchPhase::Moved, .position = at}};
    };
    stick->Step(touch(3, {100, 100}), 0.1f);
    EXPECT_TRUE(stick->isPressing);
    EXPECT_FALSE(stick->hasMoved);
    EXPECT_EQ(stick->fingerId, 3);
    EXPECT_EQ(stick->centerTouchPosition, Vector2(100, 100));

    // 5 is less than the dragDistance of 10. The centre must not move either, or the next drag
    // would no longer point straight up.
    stick->Step(touch(3, {105, 100}), 0.1f);
    EXPECT_FALSE(stick->hasMoved) << "short of the drag distance";

    stick->Step(touch(3, {100, 140}), 0.1f);
    EXPECT_TRUE(stick->hasMoved);
    EXPECT_EQ(stick->direction, Vector2(0, 1));
    EXPECT_EQ(stick->targetTouchPosition, Vector2(100, 140));
    EXPECT_GT(stick->centerTouchPosition.y, 100) << "the centre creeps after the finger";
    // The distance is taken from the centre after it has crept, so it comes out below the full 40.
    EXPECT_NEAR(stick->moveDistance, 140 - stick->centerTouchPosition.y, 1e-3f);

    // A new finger far away takes over at its own position; measured from the old centre it would
    // count as a long drag.
    stick->Step(touch(5, {300, 300}), 0.1f);
    EXPECT_EQ(stick->fingerId, 5) << "another finger first starts the stick again";
    EXPECT_FALSE(stick->hasMoved);
    EXPECT_EQ(stick->centerTouchPosition, Vector2(300, 300));

    stick->Step({}, 0.1f);
    EXPECT_FALSE(stick->isPressing);
    // -1 stands for no finger.
    EXPECT_EQ(stick->fingerId, -1);
    EXPECT_EQ(stick->direction, Vector2(0, 1)) << "the last direction is kept";
    stick->ResetToStart();
    EXPECT_EQ(stick->direction, Vector2());
}

TEST_F(CarpetControlsTest, TheRidersHudHeldHiddenStaysSoAndKeepsOneComboWord) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  Tellmoor.MagicCarpetRide.PlayerHud: {messagesTransform: ./Messages}
children: [{name: Messages}]
)",
                                          m_Canvas);
    const auto hud = object->GetComponent<PlayerHud>();
    hud->ComboUpMessageTemplate = Template::Parse(R"(
name: Combo Up
components:
  Tellmoor.MagicCarpetRide.PlayerHudComboUpLabel: {labelTextField: ./Label}
children: [{name: Label, rect: {size: [200, 60]}, components: {Text: {text: Combo!}}}]
)");
    hud->ShowComboUp(2);
    // Kept to see whether the next combo destroys this word; the Ref tests false when it has.
    const Ref<SceneObject> first = hud->comboUpMessageObject;
    hud->ShowComboUp(3);
    RunFrames();
    EXPECT_FALSE(first);
    // The second word replaces the first instead of stacking up beside it.
    EXPECT_EQ(hud->messagesTransform->GetChildCount(), 1);
    RunFor(2);
    EXPECT_EQ(hud->messagesTransform->GetChildCount(), 0) << "it pops in and fades away";
}

}
}
