/*
 * Drives one part with simulated mouse, keys, wheel and fingers, and checks how it is picked up,
 * carried, turned and sent back to its slot. The fixture builds what a drag needs: a main camera
 * to turn world points into screen points, a player that allows interaction, and a part inside a
 * slot in its draggable state. Input changes take effect when frames run, so a test feeds input,
 * runs frames and then reads the state. The state's target angle changes at once while the object
 * eases towards it, which is why positions and angles are read after a longer run.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/player.h"
#include "support/pointer_test.h"

namespace Vornash::How2Make {
namespace {

constexpr char PartYaml[] = R"(
name: Hat
position: [-2, -1, 0]
components:
  SortingGroup: {}
  PolygonCollider2D: {paths: [[[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]]}
  Vornash.How2Make.Part: {characterType: LIL_NUBBIN, id: hat, borderObject: ./Border, PreviewTemplate: test/ghost}
children:
  - {name: Border, components: {SpriteRenderer: {}}}
)";

class PartDragTest : public PointerTest {
protected:
    void SetUp() override {
        AddContent("test/ghost.template.yaml",
                   "name: Ghost\ncomponents: {Vornash.How2Make.PartPreview: {}}\n");
        m_Camera = Spawn("{name: Main Camera, tag: MainCamera, position: [0, 0, -10], "
                         "components: {Camera: {}}}")
                       ->GetComponent<Camera>();
        m_Player = Spawn<Player>();
        m_Player->SetInteractionEnabled(true);
        // The part is spawned into the slot, and the tests later read that slot back from the
        // part's currentSlot.
        const Ref<SceneObject> slot =
            Spawn("{name: Slot, components: {Vornash.How2Make.PartSlot: {}}}");
        m_Part = Spawn(PartYaml, slot)->GetComponent<Part>();
        m_State = m_Part->SetState<PartDraggableState>();
        RunFrames();
    }

    // Turns a world point into the pointer position that lies over it, dropping the depth.
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = m_Camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    Vector3 Position() const { return m_Part->GetObject()->GetPosition(); }
    float Angle() const { return m_Part->GetObject()->GetEulerAngles().z; }

    Ref<Camera> m_Camera;
    Ref<Player> m_Player;
    Ref<Part> m_Part;
    Ref<PartDraggableState> m_State;
};

TEST_F(PartDragTest, APartIsCarriedLiftedAndFliesHomeWithItsGhost) {
    Press(ScreenOf({-2, -1, 0}) + Vector2(0, 80));
    EXPECT_FALSE(m_Part->isDragging) << "farther than the reach of its outline";
    Release();

    Press(ScreenOf({-1.8f, -1, 0}));
    EXPECT_TRUE(m_Part->isDragging);
    const Ref<PartSlot> slot = m_Part->currentSlot;
    EXPECT_TRUE(slot->HasPreview());
    EXPECT_FALSE(m_Part->borderObject->IsActiveSelf());
    // The part was taken hold of 0.2 right of its centre, but it ends with its centre at the
    // pointer's x: the offset of the grip is not kept. Its outline is 1 high, so the lift is 0.5.
    MoveTo(ScreenOf({1, 0, 0}));
    RunFor(0.5);
    EXPECT_NEAR(Position().x, 1, 0.01);
    EXPECT_NEAR(Position().y, 0.5, 0.01) << "lifted by half its height above the pointer";

    MoveTo(ScreenOf({1, 40, 0}));
    RunFor(0.5);
    EXPECT_NEAR(Position().y, m_State->limitTop, 0.01) << "it stays inside the view";

    Release();
    EXPECT_FALSE(m_Part->isDragging);
    EXPECT_TRUE(m_Part->borderObject->IsActiveSelf());
    RunFor(0.5);
    EXPECT_NEAR(Vector3::Distance(Position(), {-2, -1, 0}), 0, 0.01);
    EXPECT_FALSE(slot->HasPreview()) << "home again";
}

TEST_F(PartDragTest, APartTooBigForItsSlotRestsThereShrunkToFitAndIsCarriedFullSize) {
    const Ref<PartSlot> slot = m_Part->currentSlot;
    slot->currentPart = m_Part;
    slot->room = {2, 1};
    m_Part->borderObject->GetComponent<SpriteRenderer>()->SetSize({2, 1});
    // Rests the part in the slot at the given turn and returns the scale that makes its turned
    // border fit the room of 2 by 1. At 45 degrees the 2 by 1 border spans (2 + 1) / sqrt(2),
    // about 2.12 each way, so the height of 1 allows about 0.47. At 90 it stands 2 high, which
    // gives 0.5.
    const auto restsAt = [&](float turn) {
        m_Part->startAngle = turn;
        slot->FitCurrentPart();
        EXPECT_EQ(m_Part->GetObject()->GetLocalScale(),
                  Vector3(m_Part->slotScale, m_Part->slotScale, 1))
            << "its shape is kept";
        return m_Part->slotScale;
    };
    EXPECT_FLOAT_EQ(restsAt(0), 1) << "a part that fits stays full size";
    EXPECT_FLOAT_EQ(restsAt(-45), 1 / (1.5f * std::sqrt(2.0f))) << "turned, it takes more room";
    EXPECT_FLOAT_EQ(restsAt(90), 0.5f);

    // The last call left the part at a turn of 90 and a scale of 0.5, which the ghost and the
    // return home are checked against.
    Press(ScreenOf({-2, -1, 0}));
    ASSERT_TRUE(m_Part->isDragging);
    RunFor(0.5);
    EXPECT_EQ(m_Part->GetObject()->GetLocalScale(), Vector3::One) << "held, it is full size";
    EXPECT_EQ(slot->previewObject->GetLocalScale(), Vector3(0.5f, 0.5f, 1))
        << "its ghost fits the slot";
    Release();
    RunFor(0.5);
    EXPECT_EQ(m_Part->GetObject()->GetLocalScale(), Vector3(0.5f, 0.5f, 1)) << "home again";
}

TEST_F(PartDragTest, TurnKeysEaseUpAndTheRightHandTurnsClockwise) {
    Press(ScreenOf({-2, -1, 0}));
    InputFeed::PressKey(Key::Space);
    RunFrames();
    const float first = m_State->targetAngle;
    EXPECT_LT(first, 0);
    EXPECT_GT(first, -0.2f) << "it starts slowly";
    RunFor(1);
    const float faster = m_State->keyPressTurnSpeed;
    EXPECT_GT(faster, 1);
    InputFeed::ReleaseKey(Key::Space);
    // A frame has to see the key up, so that the next press counts as a new one and its speed
    // starts over.
    RunFrames();

    const float before = m_State->targetAngle;
    InputFeed::PressKey(Key::L);
    RunFrames();
    EXPECT_GT(m_State->targetAngle, before) << "L turns the other way";
    EXPECT_LT(m_State->keyPressTurnSpeed, 0.2f) << "a new press starts slowly again";
    InputFeed::PressKey(Key::D);
    // L is still down from before. The angle is read before the frame runs, so the change measured
    // next is that of a frame with both keys held.
    const float both = m_State->targetAngle;
    RunFrames();
    EXPECT_LT(m_State->targetAngle, both) << "with both hands, clockwise";
    InputFeed::ReleaseKey(Key::L);
    InputFeed::ReleaseKey(Key::D);

    // Both keys are up by now, so the frame's whole change comes from the wheel: 2 steps at 5
    // degrees each make 10.
    InputFeed::TurnWheel({0, 2});
    const float wheeled = m_State->targetAngle;
    RunFrames();
    EXPECT_FLOAT_EQ(m_State->targetAngle, wheeled + 10);
    RunFor(0.5);
    // DeltaAngle compares the two around the circle, since the target may lie outside the range of
    // the object's own angle.
    EXPECT_NEAR(Math::DeltaAngle(Angle(), m_State->targetAngle), 0, 0.01);
}

TEST_F(PartDragTest, ATwoFingerTwistTurnsAndLiftingTheSecondHoldsThePartStill) {
    InputFeed::SetTouchSupported(true);
    InputFeed::PressFinger(1, ScreenOf({-2, -1, 0}));
    RunFrames();
    EXPECT_TRUE(m_Part->isDragging);
    const Vector2 first = ScreenOf({-2, -1, 0});
    InputFeed::PressFinger(2, first + Vector2(100, 0));
    RunFrames();
    // Seen from the first finger, the second goes from straight right to straight up, a turn of 90
    // degrees, and 3 * 90 = 270.
    InputFeed::MoveFinger(2, first + Vector2(0, 100));
    RunFrames();
    EXPECT_NEAR(m_State->targetAngle, 270, 0.5) << "a quarter turn, three times over";

    InputFeed::ReleaseFinger(2);
    RunFrames(2);
    EXPECT_TRUE(m_State->isLocked);
    // Lets the part finish easing before its position is kept for comparison.
    RunFor(0.3);
    const Vector3 held = Position();
    InputFeed::MoveFinger(1, first + Vector2(1, 0));
    RunFrames();
    EXPECT_TRUE(m_State->isLocked) << "a small slip does not move it";
    // The hold ends once the remaining finger has gone far enough: 1 pixel is too little and 60 is
    // plenty.
    InputFeed::MoveFinger(1, first + Vector2(60, 0));
    RunFrames();
    EXPECT_FALSE(m_State->isLocked);
    RunFor(0.3);
    EXPECT_GT(Position().x, held.x);
}

TEST_F(PartDragTest, NoPartMovesWhileThePlayerMayNotTouch) {
    m_Player->SetInteractionEnabled(false);
    // The same press starts a drag in the tests above, so here only the player's switch can stop
    // it.
    Press(ScreenOf({-2, -1, 0}));
    EXPECT_FALSE(m_Part->isDragging);
}

}
}
