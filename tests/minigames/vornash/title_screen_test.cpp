/*
 * Tests the title screen, its hanging sign and its start button, first on a small sign written out
 * below and then on the race's real title. Taps are aimed by turning the sign's world position
 * into a screen point through the "UI Camera", so that camera has to exist in every test. Enough
 * hits tear the sign's wires, a broken sign makes the screen bring in another, and start closes
 * the screen. Where a test is not about physics or animation, it invokes the callbacks and
 * animation events itself.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/spline_shape.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/vornash/base/title_buttons.h"
#include "minigames/vornash/base/title_screen.h"
#include "minigames/vornash/base/title_sign.h"
#include "support/pointer_test.h"

namespace Vornash {
namespace {

/// A sign of one board hanging from two wires of two links each, seen by the "UI Camera".
constexpr char SignTemplate[] = R"(
name: Sign
components:
  Vornash.VornashTitleSign: {currentCollider: ./Board, currentRigidBody: ./Board, wireLeft: ./Left, wireRight: ./Right, signTransform: ./Board, startButton: ./Start, startButtonTranform: ./Start, startButtonTargetTranform: ./Board/Button Spot}
children:
  - name: Board
    components:
      Body2D: {mass: 4, bodyType: Kinematic}
      BoxCollider2D: {size: [4, 2]}
      HingeJoint2D: {connectedBody: ../Left/Link 2, anchor: [-1.5, 1], connectedAnchor: [0, 0]}
      HingeJoint2D#2: {connectedBody: ../Right/Link 2, anchor: [1.5, 1], connectedAnchor: [0, 0]}
    children: [{name: Button Spot, position: [0, -0.5, 0]}]
  - {name: Start, components: {Vornash.VornashStartButton: {startLabelObject: ./Label, swirlTransform: ./Swirl, contentTransform: ./Swirl}}, children: [{name: Label}, {name: Swirl}]}
  - &wire
    name: Left
    components:
      Vornash.VornashWire: {joints: [./Link 1, ./Link 2], anchorBody: ./Anchor, connectedCollider: ../Board, spriteShapeController: ./Line, sparksEndEffectObject: ./Sparks}
    position: [-1.5, 1, 0]
    children:
      - {name: Line, components: {SplineShape: {closed: false}}}
      - {name: Sparks, active: false}
      - {name: Anchor, position: [0, 2, 0], components: {Body2D: {bodyType: Static}}}
      - name: Link 1
        position: [0, 1.5, 0]
        components:
          Body2D: {mass: 0.2, bodyType: Kinematic}
          CircleCollider2D: {radius: 0.1}
          HingeJoint2D: {connectedBody: ../Anchor, anchor: [0, 0.5], connectedAnchor: [0, 0]}
      - name: Link 2
        position: [0, 0.5, 0]
        components:
          Body2D: {mass: 0.2, bodyType: Kinematic}
          CircleCollider2D: {radius: 0.1}
          HingeJoint2D: {connectedBody: ../Link 1, anchor: [0, 0.5], connectedAnchor: [0, -0.5]}
  - <<: *wire
    name: Right
    position: [1.5, 1, 0]
)";

// Registers the small sign and a mask as content, so that tests load them by path like real
// templates.
class TitleScreenTest : public PointerTest {
protected:
    void SetUp() override {
        AddContent("tests/title/sign.template.yaml", SignTemplate);
        AddContent("tests/title/mask.template.yaml", R"(
name: Mask
rect: fill
components: {Dudu.MaskTransition: {maskObject: ./Hole, backgroundObject: ./Cover}, Dudu.MotionManager: {}}
children: [{name: Cover, rect: fill}, {name: Hole, rect: {size: [100, 100]}}]
)");
        // ScreenPointOf looks this camera up by name, so renaming it breaks every tap in these
        // tests.
        Spawn(R"(
name: UI Camera
position: [0, 0, -10]
components: {Camera: {orthographic: true, size: 5}}
)");
    }

    // The bodies in the template are kinematic, so the sign stays put until a test calls
    // WakeupAndActivateBodies.
    static Ref<VornashTitleSign> SpawnSign() {
        const auto sign = Instantiate<VornashTitleSign>(Assets::Load<Template>("tests/title/sign"),
                                                        Spawn("{name: Signs}"));
        RunFrames();
        return sign;
    }

    // Worked out at the moment of the tap, because a sign that is awake swings and falls between
    // hits.
    static Vector2 ScreenPointOf(const Ref<SceneObject>& object) {
        const auto camera = FindObject("UI Camera")->GetComponent<Camera>();
        return camera->WorldToScreenPoint(object->GetPosition()).XY();
    }

    /// A tap, then long enough for the sign to take the next.
    static void Hit(const Ref<VornashTitleSign>& sign) {
        Tap(ScreenPointOf(sign->signTransform));
        RunFor(0.45);
    }
};

// Each wire takes three hits. The third one tears it and reports a tear in place of a hit, and the
// count starts again for the other wire.
TEST_F(TitleScreenTest, EveryThirdHitTearsAWireAndTheSecondTearBreaksTheSign) {
    const auto sign = SpawnSign();
    sign->WakeupAndActivateBodies();
    int hits = 0;
    int tears = 0;
    int breaks = 0;
    sign->onHit = {sign, [&] { ++hits; }};
    sign->onWireBreak = {sign, [&] { ++tears; }};
    sign->onBroken = {sign, [&] { ++breaks; }};

    // Three taps in a row with no pause between them: only the first may count, since the sign
    // ignores taps for a short while after a hit.
    for (int tap = 0; tap < 3; ++tap)
        Tap(ScreenPointOf(sign->signTransform));
    EXPECT_EQ(sign->hitCount, 1) << "taps inside the wait count once";
    RunFor(0.45);
    Hit(sign);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(tears, 0);
    Hit(sign);
    EXPECT_EQ(tears, 1);
    EXPECT_EQ(sign->hitCount, 0);
    ASSERT_EQ(sign->GetConnectedWires().size(), 1u);
    // Either wire may be the one to tear, so the torn one is found as the one no longer connected.
    const Ref<VornashWire> torn =
        sign->GetConnectedWires().front() == sign->wireLeft ? sign->wireRight : sign->wireLeft;
    // Tearing lets go of the anchor and takes one of the two links away; the link that remains
    // drops from a mass of 0.2 to 0.04, a fifth.
    EXPECT_FALSE(torn->anchorBody);
    EXPECT_EQ(torn->joints.size(), 1u);
    EXPECT_TRUE(torn->sparksEndEffectObject->IsActive());
    EXPECT_NEAR(torn->joints.front()->GetObject()->GetComponent<Body2D>()->GetMass(), 0.04f, 1e-4f);

    for (int hit = 0; hit < 3 && !sign->isBroken; ++hit)
        Hit(sign);
    EXPECT_TRUE(sign->isBroken);
    EXPECT_EQ(tears, 2);
    EXPECT_EQ(breaks, 1);
    // Six hits in all, two of which tore a wire, leave four plain ones.
    EXPECT_EQ(hits, 4) << "a tearing hit is not also a plain hit";
    EXPECT_FALSE(sign->isInteractionEnabled);

    // The last hit already ran 0.45 s, so the sign is looked at about 9.45 s and then 10.95 s
    // after it broke, on either side of the ten seconds.
    RunFor(9);
    EXPECT_TRUE(sign);
    RunFor(1.5);
    EXPECT_FALSE(sign) << "gone ten seconds after it broke";
}

TEST_F(TitleScreenTest, TapsBesideTheSignOrUnderTheOptionsMenuCountNothing) {
    const auto sign = SpawnSign();
    sign->WakeupAndActivateBodies();
    Tap(ScreenPointOf(sign->signTransform) + Vector2(0, 400));
    RunFor(0.45);
    EXPECT_EQ(sign->hitCount, 0);
    // The same tap that would count on a free sign must do nothing while the menu is up, and count
    // again once it is hidden.
    sign->OnOptionsMenuShown();
    Hit(sign);
    EXPECT_EQ(sign->hitCount, 0);
    sign->OnOptionsMenuHidden();
    Tap(ScreenPointOf(sign->signTransform) + Vector2(0, -10));
    RunFrames(2);
    EXPECT_EQ(sign->hitCount, 1);
    EXPECT_GT(sign->currentRigidBody->GetVelocity().y, 0) << "a hit lifts the sign";
}

TEST_F(TitleScreenTest, TheWireIsDrawnThroughItsJointsButTheFirst) {
    const auto sign = SpawnSign();
    // A reference to the live spline, so the redraw further down is visible through it.
    const Spline& line = sign->wireLeft->spriteShapeController->GetSpline();
    // Two joints give one point, as the first is left out. With the links at heights 1.5 and 0.5,
    // that point lies at 1, and its tangent runs down towards the board.
    ASSERT_EQ(line.points.size(), 1u);
    EXPECT_NEAR(line.points[0].position.y, 1, 1e-4f);
    EXPECT_NEAR(line.points[0].rightTangent.y, -0.25f, 1e-4f);
    EXPECT_EQ(line.points[0].tangentMode, TangentMode::Continuous);

    // A link that sits on its predecessor's anchor is left out of the line.
    sign->wireLeft->joints.back()->GetObject()->SetLocalPosition({0, 1.45f, 0});
    sign->wireLeft->Redraw();
    EXPECT_TRUE(line.points.empty());
}

TEST_F(TitleScreenTest, StartWorksOnceTheIrisIsOpenAndOnlyOnceAndANewSignsButtonStartsToo) {
    const Ref<SceneObject> root = Spawn(R"(
name: Title
rect: fill
components:
  Canvas: {}
  Vornash.VornashTitleScreen: {MaskTransitionTemplate: tests/title/mask, TitleScreenSignTemplate: tests/title/sign, titleSign: ./Signs/Sign, titleContainerTransform: ./Signs, contentTransform: ./Signs}
children:
  - name: Signs
    children: [{name: Sign, from: tests/title/sign}]
)");
    const auto screen = root->GetComponent<VornashTitleScreen>();
    int closed = 0;
    int started = 0;
    screen->onClosed = {screen, [&] { ++closed; }};
    screen->onAmimateOutStarted = {screen, [&] { ++started; }};
    screen->AnimateIn(0);
    RunFrames(2);
    // Pressed while the iris is still opening, when it must be ignored; otherwise the screen would
    // start to close before it was fully shown.
    Strike(Key::Space);
    EXPECT_FALSE(screen->isAnimatingOut) << "the iris is still opening";
    RunFor(1.3);
    EXPECT_TRUE(screen->isInteractionEnabled);
    EXPECT_FALSE(root->GetComponentInChildren<Dudu::MaskTransition>(Search::WithInactive));

    const Ref<VornashTitleSign> first = screen->titleSign;
    // Invoked by hand, which spares this test the six hits. The broken sign moves from the
    // container to the root, and the replacement takes its place.
    first->onBroken();
    EXPECT_EQ(first->GetObject()->GetParent(), root);
    const Ref<VornashTitleSign> second = screen->titleSign;
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetObject()->GetName(), "title");
    // The replacement is made at once but stays hidden for about two seconds, so the test looks
    // before and after that wait.
    EXPECT_FALSE(second->GetObject()->IsActive());
    RunFor(2.1);
    EXPECT_TRUE(second->GetObject()->IsActive());

    // Pressed on the replacement's button, so this also shows that the screen listens to signs it
    // made later.
    second->startButton->onPressed();
    EXPECT_TRUE(screen->isAnimatingOut);
    Strike(Key::Return);
    EXPECT_EQ(started, 1);
    // Adds 10 where the first callback adds 1, so the total tells which of them ran: exactly 1
    // means the second request was dropped.
    screen->AnimateOut(0, {screen, [&] { closed += 10; }});
    screen->OnAnimEventDoorsOpenComplete();
    EXPECT_EQ(closed, 1) << "the first closing stands";

    // A sign that breaks after start was pressed is not replaced.
    screen->titleSign->onBroken();
    const Ref<VornashTitleSign> third = screen->titleSign;
    // Longer than the 2.1 s that brought the second sign in, so a sign still due to appear would
    // be active by now.
    RunFor(2.5);
    EXPECT_FALSE(third->GetObject()->IsActive());
    screen->OnAnimEventTransitionOutComplete();
    RunFrames();
    EXPECT_FALSE(screen);
}

TEST_F(TitleScreenTest, TheRacesSignHangsFallsAwayAfterSixHitsAndStartOpensTheDoors) {
    // Four times the fixture's view, to take in the real sign and its wires.
    FindObject("UI Camera")->GetComponent<Camera>()->SetSize(20);
    const auto screen = Instantiate<VornashTitleScreen>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/title/title_screen"));
    EXPECT_NEAR(Physics2D::Settings().gravity.y, -35, 1e-4f);
    screen->AnimateIn(0);
    RunFor(2);
    ASSERT_TRUE(screen->isInteractionEnabled);
    const Ref<VornashTitleSign> first = screen->titleSign;
    // Kept by itself, because the screen's `titleSign` changes to the replacement while this board
    // is still falling.
    const Ref<SceneObject> board = first->signTransform;
    RunFor(2);
    // Taken after the sign has had time to settle. It is the mark that the second sign's height is
    // compared with.
    const Vector2 hanging = ScreenPointOf(board);
    EXPECT_GT(hanging.y, 0);
    EXPECT_LT(hanging.y, Screen::GetHeight()) << "the wires hold the board up";

    // Aims anew at the moving board for each hit, and stops early if the sign breaks.
    for (int hit = 0; hit < 6 && !first->isBroken; ++hit) {
        Tap(ScreenPointOf(board));
        RunFor(0.5);
    }
    ASSERT_TRUE(first->isBroken);
    RunFor(1.6);
    EXPECT_LT(ScreenPointOf(board).y, 0) << "the broken sign has fallen away";
    const Ref<VornashTitleSign> second = screen->titleSign;
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->GetObject()->IsActive());
    RunFor(2);
    // The sign may still sway a little, so a tenth of the screen's height is allowed.
    EXPECT_NEAR(ScreenPointOf(second->signTransform).y, hanging.y, Screen::GetHeight() * 0.1f);
    EXPECT_TRUE(second->isInteractionEnabled);

    int closed = 0;
    screen->onClosed = {screen, [&] { ++closed; }};
    Strike(Key::Space);
    // Here the real animation fires the events that the previous test called by hand, so the doors
    // have to open and the screen go without help.
    RunFor(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen);
}

TEST_F(TitleScreenTest, TheButtonPulsesByItsWavesAndRestsAtZeroStrength) {
    const auto button = SpawnSign()->startButton;
    // With both speeds at zero, UpdatePulse leaves the wave positions where each case puts them.
    button->scaleSpeeds = {0, 0};
    struct Case {
        std::array<float, 2> positions;
        float strength;
        Vector2 scale;
    };
    // The strength scales how far the size strays from 1: by 0.1 at full strength, 0.05 at half
    // and nothing at zero. The axes answer in opposite ways, position 0 making x widest and y
    // narrowest, so equal positions stretch the button and the first two cases grow or shrink it
    // evenly.
    const Case cases[] = {
        {{0, Math::Pi / 2}, 1, {1.1f, 1.1f}},
        {{Math::Pi / 2, 0}, 1, {0.9f, 0.9f}},
        {{0, 0}, 0.5f, {1.05f, 0.95f}},
        {{0, 0}, 0, {1, 1}},
    };
    for (const auto& each : cases) {
        button->scalePositions = each.positions;
        button->scaleFactor = each.strength;
        button->UpdatePulse();
        const Vector3 scale = button->contentTransform->GetLocalScale();
        EXPECT_NEAR(scale.x, each.scale.x, 1e-4f);
        EXPECT_NEAR(scale.y, each.scale.y, 1e-4f);
    }
    button->ResetToStart();
    EXPECT_FALSE(button->isInteractionEnabled);
    EXPECT_EQ(button->scaleFactor, 0);
}

}
}
