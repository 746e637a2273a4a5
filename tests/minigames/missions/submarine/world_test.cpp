/*
 * Drives the submarine world through its public calls, frame by frame, and checks what becomes of
 * objects spawned from inline descriptions. The world tests time a step from its request to its
 * callback, with steppers that stay busy for a set time. The section tests spawn a container below
 * the world, put a wall or a mine into it and then save, reset or hide. The scroll view has a
 * fixture of its own, whose camera supplies the corner from which the expected limits are worked
 * out.
 */
#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/missions/submarine/submarine_hazards.h"
#include "minigames/missions/submarine/submarine_world.h"
#include "support/engine_test.h"

namespace Dudu::Minedive {
namespace {

/// A thing of the world whose step takes a while: it is not ready until `stepSeconds` after it
/// was asked to step.
class SlowStepper : public Behaviour, public ISceneObject, public ISceneTimeStepUpdateable {
public:
    float stepSeconds = 0.3f;
    int steps = 0;
    // Seconds until it is ready again. It starts at zero, so a stepper that was never asked counts
    // as ready, and it keeps falling below zero afterwards, which is why readiness tests for `<=
    // 0`.
    float leftToRun = 0;
    // Log shared by several steppers, filled in the order they are asked. It is not owned, so the
    // vector must outlive the last step; null means no logging.
    std::vector<std::string>* order = nullptr;

    bool IsReady() const override { return leftToRun <= 0; }
    void PlayNextTimeStep() override {
        ++steps;
        leftToRun = stepSeconds;
        if (order)
            order->push_back(GetObject()->GetName());
    }

private:
    void OnFrame() override { leftToRun -= Time::Delta(); }

    LUM_TYPE(SlowStepper)
};

class SubmarineWorldTest : public EngineTest {
protected:
    Ref<MinediveSceneEnvironmentContainer> m_World =
        Spawn("components: {Dudu.Minedive.MinediveSceneEnvironmentContainer: {}}")
            ->GetComponent<MinediveSceneEnvironmentContainer>();

    // Without a parent the stepper goes directly below the world. Passing another stepper's object
    // nests it.
    Ref<SlowStepper> AddStepper(const std::string& name, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> object =
            SceneObject::Create(name, parent ? parent : m_World->GetObject());
        return object->AddComponent<SlowStepper>();
    }

    /// Seconds from the step's start to its end.
    double TimeAStep() {
        bool done = false;
        // Read before the request, since the waiting and the pause both belong to the result. The
        // end is noticed between frames, so callers compare with a tolerance.
        const double start = Time::Now();
        m_World->PlayNextTimeStep({m_World, [&done] { done = true; }});
        EXPECT_TRUE(RunUntil([&done] { return done; }, 10));
        return Time::Now() - start;
    }
};

// The steppers wait side by side, not one after another: the longest takes 0.8 s, so the step
// lasts 0.8 + 0.5 = 1.3 s. Waiting in turn would give 0.3 + 0.3 + 0.8 + 0.5 = 1.9 s, well outside
// the tolerance.
TEST_F(SubmarineWorldTest, AStepWaitsForEverythingInSceneOrderAndPausesHalfASecond) {
    std::vector<std::string> order;
    const auto first = AddStepper("First");
    // Nested below First, so the expected order is depth first; a walk level by level would give
    // First, Second, Inner.
    const auto inner = AddStepper("Inner", first->GetObject());
    const auto second = AddStepper("Second");
    second->stepSeconds = 0.8f;
    for (const auto& each : {first, inner, second})
        each->order = &order;
    // It gets no log, so its own count of steps is what shows that it was passed over.
    const auto hidden = AddStepper("Hidden");
    hidden->GetObject()->SetActive(false);
    int completed = 0;
    m_World->onPlayTimeUpdateCompleted.Add(m_World, [&completed] { ++completed; });

    const double seconds = TimeAStep();
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Inner", "Second"}));
    EXPECT_EQ(hidden->steps, 0) << "only what is shown steps";
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(seconds, 0.8 + 0.5, 0.15) << "the slowest, then the pause";
}

TEST_F(SubmarineWorldTest, AStepOfAnEmptyWorldStillLastsItsPause) {
    int completed = 0;
    m_World->onPlayTimeUpdateCompleted.Add(m_World, [&completed] { ++completed; });
    EXPECT_NEAR(TimeAStep(), 0.5, 0.1);
    EXPECT_EQ(completed, 1);
}

// The place of the save decides. In the first round the wall is saved standing, broken and reset,
// so it returns. In the second it is broken before the save, so the same reset leaves it hidden.
TEST_F(SubmarineWorldTest, ABrokenWallStandsAgainOnlyAfterAResetToAStateBeforeItBroke) {
    const Ref<SceneObject> section =
        Spawn("components: {Dudu.Minedive.MinediveSceneContainer: {}}", m_World->GetObject());
    const Ref<SceneObject> object = Spawn(
        "{name: BreakableWall, components: {BoxCollider2D: {}, Dudu.Minedive.BreakableWall: {}}}",
        section);
    const Ref<BreakableWall> wall = object->GetComponent<BreakableWall>();
    const Ref<MinediveSceneContainer> container = section->GetComponent<MinediveSceneContainer>();
    container->SaveCurrentState();
    wall->OnAttacked(AttackType::EXPLOSIVE, {});
    EXPECT_FALSE(object->IsActiveSelf());
    // A second hit on a wall already hidden must not disturb what was saved: the reset that
    // follows still has to bring it back.
    wall->OnAttacked(AttackType::EXPLOSIVE, {});
    container->ResetToLastState();
    EXPECT_TRUE(object->IsActiveSelf()) << "a failed attempt brings it back, hidden though it was";
    wall->OnAttacked(AttackType::ELECTRIC, {});
    container->SaveCurrentState();
    container->ResetToLastState();
    EXPECT_FALSE(object->IsActiveSelf()) << "broken in an attempt that was kept";
}

// A turn of 90 degrees about z takes the local x axis (1, 0, 0) to (0, 1, 0); the tolerance
// absorbs the rounding of the rotation.
TEST_F(SubmarineWorldTest, ACurrentCarriesAlongItsOwnXAxis) {
    const Ref<SceneObject> current = Spawn(
        "{name: WaterCurrent, rotation: [0, 0, 90], components: {Dudu.Minedive.WaterCurrent: {}}}");
    const Vector3 direction = current->GetComponent<WaterCurrent>()->MovementDirection();
    EXPECT_NEAR(direction.x, 0, 1e-5f);
    EXPECT_NEAR(direction.y, 1, 1e-5f) << "turned by a quarter, it carries up";
}

// The checks fall at 1.9, 2.1, 3.4 and 3.7 s in all. Covering ends at 2.0 s, and half a second of
// rest plus one second of clearing puts the end at 3.5 s, so each check keeps at least 0.1 s away
// from its event.
TEST_F(SubmarineWorldTest, TheScreenCoversInTwoSecondsThenClearsAndGoes) {
    const Ref<SceneObject> canvas =
        Instantiate(Assets::Load<Template>("minigames/framework/canvas"));
    bool covered = false;
    const Ref<SceneObject> effect = Spawn(
        "{rect: fill, components: {CanvasGroup: {}, Dudu.Minedive.MinediveScreenTransitionEffect: "
        "{canvasGroup: .}}}",
        canvas);
    effect->GetComponent<MinediveScreenTransitionEffect>()->onTransitionedIn = {
        canvas, [&covered] { covered = true; }};
    RunFor(1.9);
    EXPECT_FALSE(covered);
    RunFor(0.2);
    EXPECT_TRUE(covered);
    RunFor(1.3);
    EXPECT_TRUE(effect) << "it clears over a second after half a second";
    RunFor(0.3);
    // The reference turns false once its object is destroyed. Nothing in the test destroys it, so
    // the effect has to remove itself.
    EXPECT_FALSE(effect);
}

}
}

// The macro stands at global scope, so both namespaces are closed before it and opened again after
// it. The qualified name still finds the stepper, because members of an unnamed namespace are
// visible in the enclosing one within the same translation unit.
LUM_DESCRIBE(Dudu::Minedive::SlowStepper, Engine::Behaviour)

namespace Dudu::Minedive {
namespace {

TEST_F(SubmarineWorldTest, ASectionKnowsItsHiddenMinesAndHidesThemAtTheStart) {
    const Ref<SceneObject> section =
        Spawn("components: {Dudu.Minedive.MinediveSceneContainer: {}}", m_World->GetObject());
    const Ref<MinediveSceneContainer> container = section->GetComponent<MinediveSceneContainer>();
    // Asked once before the mine exists and again after, so the section must not settle its answer
    // when it is created.
    EXPECT_FALSE(container->HasHiddenMines());
    const Ref<SceneObject> mine = Spawn(
        "{components: {Animator: {graph: {states: {Hidden: {on: Hidden}, Revealed: {on: Revealed}, "
        "Reveal: {on: Reveal}}}}, Dudu.Minedive.HiddenMine: {}}}",
        section);
    RunFrames(1);
    EXPECT_TRUE(container->HasHiddenMines());
    EXPECT_TRUE(mine->GetComponent<HiddenMine>()->isRevealed) << "shown when it first appears";
    container->SetMinesHidden();
    // Gives the animator an update in which to change state before its state is read.
    RunFrames(1);
    EXPECT_EQ(mine->GetComponent<Animator>()->GetState().name, "Hidden");
}

}
}

namespace Dudu::Minedive {
namespace {

class ScrollableViewTest : public EngineTest {
protected:
    ScrollableViewTest() {
        // The camera must exist before `Camera::Main()` is asked for the corner below.
        Spawn("{name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: "
              "{fieldOfView: 60}}}");
        m_View =
            Spawn(
                "{name: View, components: {BoxCollider: {size: [20, 20, 1]}, "
                "Dudu.Minedive.MinediveSceneScrollableView: {contentTransform: ./Content, "
                "velocityDamping: 1000, scrollMinExtent: [-20, -20, 0], scrollMaxExtent: [40, 40, 0]}}, "
                "children: [{name: Content}]}")
                ->GetComponent<MinediveSceneScrollableView>();
        // Upper right corner of the view on the plane z = 0, 10 units ahead of the camera. It
        // varies with the window's shape, so the limits are computed from it and not written as
        // numbers.
        m_Corner = Camera::Main()->ViewportToWorldPoint({1, 1, 10});
    }

    Ref<MinediveSceneScrollableView> m_View;
    Vector3 m_Corner;
};

TEST_F(ScrollableViewTest, AFlungViewGlidesKeepingAtMostNineTenthsOfItsSpeedAndStaysInItsExtents) {
    // With the fixture's damping each frame leaves nine tenths: 0.5, 0.45, 0.405 and so on, about
    // 0.295 after five frames.
    m_View->velocity = {0.5f, 0, 0};
    float last = m_View->velocity.x;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_NEAR(m_View->velocity.x, last * 0.9f, 1e-6f) << "a strong damping keeps nine tenths";
        last = m_View->velocity.x;
    }
    const float content = m_View->contentTransform->GetPosition().x;
    EXPECT_GT(content, 0) << "it glided on";
    // The content may trail its target but must not run past it; the slack is for rounding.
    EXPECT_LE(content, m_View->targetPosition.x + 1e-4f);

    // Both axes lie far outside, so x is held at the upper extent and y at the lower one, each
    // less the same corner. With a corner y of 5, for instance, y would stop at -25.
    m_View->SetTargetPosition({1000, -1000, 5});
    EXPECT_NEAR(m_View->targetPosition.x, 40 - m_Corner.x, 1e-3f);
    EXPECT_NEAR(m_View->targetPosition.y, -20 - m_Corner.y, 1e-3f);
    RunFor(1);
    EXPECT_NEAR(m_View->contentTransform->GetPosition().x, 40 - m_Corner.x, 1e-2f);

    // No frame runs before the check, so the content has to jump back within the call and not
    // glide.
    m_View->ResetValues();
    EXPECT_NEAR(m_View->contentTransform->GetPosition().x, 0, 1e-5f) << "back where it began";
    m_View->SetInteractionEnabled(false);
    EXPECT_FALSE(m_View->GetComponent<Collider>()->IsEnabled()) << "drags no longer arrive";
}

}
}
