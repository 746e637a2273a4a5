/*
 * Checks the pieces that point a player at something: drag and press animations, a pulsing
 * highlight, a dashed ring, and the pause walk of a brand manager. Small components defined here
 * count pauses and lock groups, while the pointers come from the game's own templates with a few
 * settings changed. Most tests start an animation, let time pass and look at positions, scales and
 * callbacks, so the durations passed to RunFor and RunUntil are tied to the speeds chosen in the
 * scene text. The dash pattern is checked on its own, without an engine.
 */
#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/shapes/draw_utils.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/tutorial/job_slot_status_highlight.h"
#include "minigames/framework/tutorial/tutorial_pointers.h"
#include "support/engine_test.h"

namespace Dudu {

/// A brand's manager with nothing of its own, to walk the pause.
class PlainBrandManager : public BrandMiniGameBaseManager {
public:
    // These overrides do nothing; they let the class be spawned, while Pause, Resume and the play
    // lock come from the base.
    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}

    LUM_TYPE(PlainBrandManager)
};

/// Counts what the pause walk tells it.
class PauseCounter : public Behaviour, public IPauseable {
public:
    // Counters rather than a flag, so that a call made twice shows up as well as one that was left
    // out.
    int pauses = 0;
    int resumes = 0;

    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }

    LUM_TYPE(PauseCounter)
};

/// A group that a test locks and unlocks.
class LockableGroup : public Behaviour, public IPauseableGroup {
public:
    bool isLocked = false;

    bool IsPauseGroupLocked() const override { return isLocked; }
    void SetPauseGroupLocked(bool locked) override { isLocked = locked; }

    LUM_TYPE(LockableGroup)
};

namespace {

class TutorialPointersTest : public EngineTest {
protected:
    /// The game's own drag pointer between two spots 600 apart on a canvas.
    static Ref<SceneObject> SpawnDrag(std::string_view settings) {
        // Doubled braces come out of fmt as single ones. The settings follow the two transforms in
        // the component's map, so they must be pairs without braces of their own. The paths start
        // at the Drag object, whose siblings From and To stand at x -300 and 300.
        return Spawn(fmt::format(
            "{{name: Board, rect: {{size: [1000, 1000]}}, components: {{Canvas: {{}}}},"
            " children: [{{name: From, rect: {{at: [-300, 0], size: [10, 10]}}}},"
            " {{name: To, rect: {{at: [300, 0], size: [10, 10]}}}},"
            " {{name: Drag, from: minigames/framework/tutorial/pointer_drag, components:"
            " {{Dudu.PointerDragAnimation: {{fromTransform: ../From, toTransform: ../To, {}}}}}}}]}}",
            settings));
    }

    static int Pauses(Ref<SceneObject> object) {
        return object->GetComponent<PauseCounter>()->pauses;
    }
    static int Resumes(Ref<SceneObject> object) {
        return object->GetComponent<PauseCounter>()->resumes;
    }
};

TEST_F(TutorialPointersTest, ThePauseSparesLockedGroupsAndStandsStillWhilePlayIsLocked) {
    const auto manager = Spawn<PlainBrandManager>();
    const auto loose = Spawn("{name: Loose, components: {Dudu.PauseCounter: {}}}");
    const auto outer =
        Spawn("{name: Outer, components: {Dudu.LockableGroup: {}, Dudu.PauseCounter: {}},"
              " children: [{name: Inner, components: {Dudu.LockableGroup: {}},"
              " children: [{name: Deep, components: {Dudu.PauseCounter: {}}}]}]}");
    const auto inner = outer->FindChild("Inner");
    const auto deep = outer->FindChild("Inner/Deep");

    // The innermost group claims what lies under it, so only the outer group's own counter is
    // spared while the outer group is locked.
    outer->GetComponent<LockableGroup>()->isLocked = true;
    manager->Pause();
    EXPECT_EQ(Pauses(loose), 1);
    EXPECT_EQ(Pauses(outer), 0);
    EXPECT_EQ(Pauses(deep), 1);
    // Asks for the group directly as well: of the two groups above Deep, the nearer one is its
    // owner.
    EXPECT_EQ(manager->GetPauseableGroup(deep->GetComponent<PauseCounter>()),
              Ref<IPauseableGroup>(inner->GetComponent<LockableGroup>().Get()));

    // The locks change places between Pause and Resume. Outer is resumed although it was spared
    // the pause, and Deep, which was paused, is not: what counts is the lock at the moment of the
    // call, not what happened earlier.
    outer->GetComponent<LockableGroup>()->isLocked = false;
    inner->GetComponent<LockableGroup>()->isLocked = true;
    manager->Resume();
    EXPECT_EQ(Resumes(loose), 1);
    EXPECT_EQ(Resumes(outer), 1);
    EXPECT_EQ(Resumes(deep), 0);

    // With play locked neither call reaches a counter, so even the loose one keeps its earlier
    // numbers.
    manager->SetPlayLocked(true);
    manager->Pause();
    manager->Resume();
    EXPECT_EQ(Pauses(loose), 1);
    EXPECT_EQ(Resumes(loose), 1);
}

TEST_F(TutorialPointersTest, AJobSlotHighlightGrowsAndFadesOverAndOver) {
    const auto object =
        Spawn("{rect: {size: [200, 100]}, components: {CanvasGroup: {}, "
              "Dudu.JobSlotStatusHighlight: {borderTransform: ., borderCanvasGroup: .}}}");
    const auto rect = object->GetRect();
    const auto group = object->GetComponent<CanvasGroup>();
    // The border is caught on its way from 200 to 250, before the fade has begun. The bounds are
    // loose because the exact width depends on the length of the frames.
    RunFor(0.05);
    EXPECT_GT(rect->GetSizeDelta().x, 200);
    EXPECT_LT(rect->GetSizeDelta().x, 250);
    EXPECT_EQ(group->GetAlpha(), 1);
    RunFor(0.1);
    EXPECT_LE(group->GetAlpha(), 0.4f);
    EXPECT_GT(group->GetAlpha(), 0.2f);
    // About 0.35 seconds in, the border has its full growth of 50 in each direction: 250 by 150.
    RunFor(0.2);
    EXPECT_NEAR(rect->GetSizeDelta().x, 250, 0.5);
    EXPECT_NEAR(rect->GetSizeDelta().y, 150, 0.5);
    // A new round starts from the stored size again.
    RunFor(0.1);
    EXPECT_LT(rect->GetSizeDelta().x, 240);
    // The highlight is removed in the middle of a round, and the frames that follow give a running
    // animation the chance to trip over the missing object.
    Destroy(object);
    RunFrames(2);
}

TEST_F(TutorialPointersTest, TheDragLineSpansTheCurveBetweenItsFreeEnds) {
    // The offsets leave the ends free: the line runs from -300 + 60 = -240 to 300 - 40 = 260.
    // Those 500 units are cut into 20 steps of 25, which makes 21 points. The path itself keeps
    // its full length of 600.
    const auto board = SpawnDrag("fromPathOffset: 60, toPathOffset: 40");
    RunFrames();
    const auto drag = board->FindChild("Drag")->GetComponent<PointerDragAnimation>();
    const auto& points =
        board->FindChild("Drag/Path Line")->GetComponent<DragPathLine>()->GetPoints();
    EXPECT_NEAR(drag->pathDistance, 600, 1);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_NEAR(points.front().position.x, -240, 1);
    EXPECT_NEAR(points.back().position.x, 260, 1);
    EXPECT_NEAR(points[1].position.x - points[0].position.x, 25, 0.5);
    EXPECT_TRUE(points.front().isBroken);
    EXPECT_FALSE(points[1].isBroken);

    // Moving an end builds the curve anew; standing still does not.
    board->FindChild("To")->GetRect()->SetAnchoredPosition({300, 200});
    RunFrames();
    // The ends are now sqrt(600² + 200²), about 632, apart, so 610 tells the new curve from the
    // old one.
    EXPECT_GT(drag->pathDistance, 610);
    const float before = drag->pathDistance;
    RunFrames(3);
    // Exact equality is meant here, as a curve that is left alone keeps its length to the last
    // digit.
    EXPECT_EQ(drag->pathDistance, before);
}

TEST_F(TutorialPointersTest, TheHandDragsOnceWhenItIsNotLoopedAndRestsAtTheEnd) {
    const auto board = SpawnDrag("moveSpeed: 1200, pointerOffset: 0, isLooped: false");
    RunFrames();
    const auto drag = board->FindChild("Drag")->GetComponent<PointerDragAnimation>();
    const auto hand = board->FindChild("Drag/Hand")->GetRect();
    int played = 0;
    drag->onPlayedComplete = {drag, [&played] { ++played; }};
    drag->Play();
    // The second Play must not start a second run beside the first; one callback and a loop count
    // of 1 confirm it below.
    drag->Play();
    // No frame has run since Play, so the hand is put at the start by the call itself.
    EXPECT_NEAR(hand->GetAnchoredPosition().x, -300, 1);
    // The press animation, its wait, then half a second of travel.
    ASSERT_TRUE(RunUntil([&] { return drag->isMoving; }, 1));
    // The travel takes 600 / 1200 = 0.5 seconds. Comparing for equality works because the distance
    // has to end exactly on the path's length instead of running past it.
    ASSERT_TRUE(RunUntil([&] { return drag->moveDistance == drag->pathDistance; }, 1));
    EXPECT_FALSE(drag->isMoving);
    EXPECT_NEAR(hand->GetAnchoredPosition().x, 300, 1);
    // The callback may come some time after the hand has arrived, so it is awaited separately. The
    // two further seconds would be enough for an unwanted second run to show.
    ASSERT_TRUE(RunUntil([&] { return played == 1; }, 2));
    RunFor(2);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(drag->loopCount, 1);
    EXPECT_NEAR(hand->GetAnchoredPosition().x, 300, 1);

    drag->Stop();
    EXPECT_FALSE(drag->isPlaying);
    // Stop on an animation that is already at rest has to be accepted.
    drag->Stop();
}

TEST_F(TutorialPointersTest, ALoopedHandStartsOverAndALockedHandKeepsQuiet) {
    const auto board = SpawnDrag("moveSpeed: 2400, isLooped: true");
    RunFrames();
    const auto drag = board->FindChild("Drag")->GetComponent<PointerDragAnimation>();
    int played = 0;
    drag->onPlayedComplete = {drag, [&played] { ++played; }};
    drag->Play();
    ASSERT_TRUE(RunUntil([&] { return played == 2; }, 6));
    EXPECT_TRUE(drag->isPlaying);

    const auto icon = board->FindChild("Drag/Hand")->GetComponent<PointerIcon>();
    // Locking the icon does not undo a round that is under way, so one more callback may still
    // arrive. Two rounds fitted into 6 seconds before, so a hand that kept looping for as long
    // again would be likely to go past 3.
    icon->isLocked = true;
    drag->pointerOffset = 0;
    RunFor(6);
    EXPECT_LE(played, 3);
    EXPECT_FALSE(drag->isMoving);
}

TEST_F(TutorialPointersTest, APressAnimationCountsItsPressesAndBouncesQuietly) {
    const auto hand = Spawn("{from: minigames/framework/tutorial/pointer_press, components: "
                            "{Dudu.PointerPressAnimation: {isLooped: false, loopTotal: 2}}}");
    const auto press = hand->GetComponent<PointerPressAnimation>();
    int played = 0;
    press->onPlayedComplete = {press, [&played] { ++played; }};
    press->Play();
    RunFor(4);
    // The callback comes once for each press, not once for the whole series, so a total of 2 gives
    // two calls.
    EXPECT_EQ(played, 2);

    bool bounced = false;
    press->PlayBounce(0, {press, [&bounced] { bounced = true; }});
    // PlayBounce locks the icon and sets the squashed scale at once, before a frame has run. When
    // the bounce is over, the lock is released, the callback has run and the scale is back near 1.
    EXPECT_TRUE(hand->FindChild("Hand")->GetComponent<PointerIcon>()->isLocked);
    EXPECT_EQ(hand->GetLocalScale(), Vector3(1.3f, 0.9f, 1));
    RunFor(0.5);
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(hand->FindChild("Hand")->GetComponent<PointerIcon>()->isLocked);
    EXPECT_NEAR(hand->GetLocalScale().x, 1, 0.01);

    press->SetVisible(false);
    EXPECT_EQ(hand->GetComponent<CanvasGroup>()->GetAlpha(), 0);
}

TEST_F(TutorialPointersTest, AHighlightRingHasItsPointsRoundACircleAndItsDashesRunRoundIt) {
    const Ref<HighlightCircleLine> ring =
        Spawn("{name: Board, components: {Canvas: {}},"
              " children: [{from: minigames/framework/tutorial/highlight_circle}]}")
            ->GetComponentInChildren<HighlightCircleLine>();
    // The settings are changed after spawning, and the frame that follows rebuilds the points from
    // them. Reading the points before RunFrames would show the template's values.
    ring->radius = 100;
    ring->tangentLength = 40;
    ring->pointCount = 10;
    RunFrames();
    const auto& points = ring->GetPoints();
    ASSERT_EQ(points.size(), 10u) << "36 degrees apart";
    EXPECT_NEAR(points[0].position.x, 100, 1e-3);
    // The first point lies at angle 0, so a handle along the circle goes straight up or down; the
    // handles are measured from their point.
    EXPECT_NEAR(points[0].rightTangent.y, 40, 1e-3) << "the handles lie along the circle";
    EXPECT_NEAR(points[0].leftTangent.y, -40, 1e-3);
    EXPECT_NEAR(points[1].position.x, 100 * std::cos(36 * Math::DegToRad), 1e-3);
    // For arcs of 36 degrees, handles of about 21 would follow the circle closely. At 40 the
    // middle of a curve lies about 104 from the centre, within the tolerance of 6.
    for (const Vector2& point : ring->line->points)
        EXPECT_NEAR(point.Length(), 100, 6) << "long handles bow the curves out a little";

    const float before = ring->line->dashOffset;
    RunFor(0.5);
    EXPECT_GT(ring->line->dashOffset, before);
    ring->Pause();
    const float paused = ring->line->dashOffset;
    RunFor(0.5);
    // The offset grows with time, so an exact match after half a second shows that pausing stops
    // it completely.
    EXPECT_EQ(ring->line->dashOffset, paused);
}

// The pattern repeats every 20 + 10 = 30 units along the whole line, paying no heed to the point
// at 50, and the last dash is cut short at the line's end.
TEST(DashedLinesTest, DashesCoverTheLineInTurnWithTheirGapsAndMoveWithTheOffset) {
    const std::vector<Vector2> line = {{0, 0}, {50, 0}, {100, 0}};
    const auto dashes = DrawUtils::GetDashes(line, {.dash = 20, .gap = 10, .offset = 0});
    // 0-20, 30-50, 60-80, 90-100.
    ASSERT_EQ(dashes.size(), 4u);
    EXPECT_EQ(dashes[1].front(), Vector2(30, 0));
    EXPECT_EQ(dashes[1].back(), Vector2(50, 0));
    EXPECT_EQ(dashes[3].back(), Vector2(100, 0));
    // An offset moves the pattern towards the start: the first dash loses 5 and ends at 15, and
    // the next begins at 30 - 5 = 25.
    const auto moved = DrawUtils::GetDashes(line, {.dash = 20, .gap = 10, .offset = 5});
    EXPECT_EQ(moved[0].back(), Vector2(15, 0)) << "the first dash has run 5 along";
    EXPECT_EQ(moved[1].front(), Vector2(25, 0));
    // A dash of no length draws nothing, even though the gap alone would still move the pattern
    // on.
    EXPECT_TRUE(DrawUtils::GetDashes(line, {.dash = 0, .gap = 10}).empty());
}

}

}

// Each line pairs a test component with its base class; the pause interfaces are not listed here.
LUM_DESCRIBE(Dudu::PlainBrandManager, Dudu::BrandMiniGameBaseManager)
LUM_DESCRIBE(Dudu::PauseCounter, Engine::Behaviour)
LUM_DESCRIBE(Dudu::LockableGroup, Engine::Behaviour)
