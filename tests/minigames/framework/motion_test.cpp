/*
 * Checks the motions, their eases and the manager that runs them. Timing rules are tested by
 * calling Update on a motion directly with chosen seconds, while rules about replacing, pausing
 * and lost targets go through a MotionManager and real frames. Callbacks add single letters to one
 * string, so a comparison shows both which of them ran and in what order. Many expected values are
 * worked out from the ease or spring formula, so a change to a formula shows up as a wrong number.
 */
#include "engine/ui/graphics/image.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

using testing::ElementsAre;

// Gives each test a manager and the object it sits on, which also serves as the target of most
// motions.
class MotionTest : public EngineTest {
protected:
    // The action is owned by Forever, so it does not depend on any object staying alive. It writes
    // through this, and must not be run after the fixture is gone.
    Action<> Note(char call) {
        return {Forever, [this, call] { m_Calls += call; }};
    }

    // Moves a motion on without a manager, so neither frame length nor time scale plays a part.
    static void Step(Motion& motion, int times, float seconds) {
        for (int step = 0; step < times; ++step)
            motion.Update(seconds);
    }

    std::string m_Calls;
    // Must stay declared before m_Object, which is initialised from it.
    Ref<MotionManager> m_Manager = Spawn<MotionManager>();
    Ref<SceneObject> m_Object = m_Manager->GetObject();
};

// The delay is 1 s. Two steps of 0.4 reach 0.8 and call nothing; the next one reaches 1.2 and
// starts the motion.
TEST_F(MotionTest, CallsBackInOrderAcrossDelayAndRepeats) {
    Motion timer;
    timer.startDelay = 1;
    timer.repeatTotal = 1;
    timer.onStart = Note('s');
    timer.onUpdate = Note('u');
    timer.onRepeat = Note('r');
    timer.onComplete = Note('c');
    Step(timer, 2, 0.4f);
    // Negative time must be ignored. If it counted, the clock would fall to -4.2 and the next two
    // steps could not get past the delay.
    timer.Update(-5);
    EXPECT_EQ(m_Calls, "");
    Step(timer, 2, 0.4f);
    EXPECT_EQ(m_Calls, "suur");
    // The first large step plays the whole second round, which calls onStart again and ends in 'c'
    // instead of 'r'. The other step finds the motion complete and adds nothing.
    Step(timer, 2, 10);
    EXPECT_EQ(m_Calls, "suursuc");
}

// Each motion holds a callback that holds the motion, a cycle that shared pointers cannot free by
// themselves. The callback's owner decides: when a scene is unloaded, callbacks whose owner is
// gone are let go, and the cycle breaks with them.
TEST_F(MotionTest, AMotionHeldByItsOwnCallbackIsLetGoOnceTheCallbacksOwnerIsGone) {
    const Ref<MotionManager> owner = Spawn<MotionManager>();
    auto held = MakeDelay(0.1f);
    held->onComplete = {owner, [held] { held->id = "done"; }};
    auto kept = MakeDelay(0.1f);
    kept->onComplete = {m_Manager, [kept] { kept->id = "done"; }};
    // Empties the local pointer, so that the cycle is all that keeps the motion alive.
    const std::weak_ptr<Motion> heldAlone = std::exchange(held, nullptr);
    const std::weak_ptr<Motion> keptAlone = std::exchange(kept, nullptr);
    Destroy(owner->GetObject());
    RunFrames(1);
    ASSERT_FALSE(heldAlone.expired()) << "the motion holds itself";

    Scenes::OnUnloaded("Room");
    EXPECT_TRUE(heldAlone.expired()) << "a callback whose owner is gone is let go";
    EXPECT_FALSE(keptAlone.expired()) << "one whose owner lives is kept";
    // The owner is still alive here, so the cycle is broken by hand to keep the test from leaking
    // the motion.
    keptAlone.lock()->onComplete = nullptr;
}

// A new motion pushes out one of the same class on the same target. The second scale removes the
// first, the position motion stays as it is another class, and the two delays stay as they have no
// target to share.
TEST_F(MotionTest, ManagerReplacesOnlyTheSameClassOnTheSameTarget) {
    const MotionPtr first = MakeMotion<ScaleMotion>({1}, 2, m_Object);
    first->onComplete = Note('c');
    const MotionPtr move = MakeMotion<PositionMotion>({1}, Vector3::Up, m_Object);
    const MotionPtr second = MakeMotion<ScaleMotion>({1}, 3, m_Object);
    const MotionPtr waits[] = {MakeDelay(1), MakeDelay(1)};
    // The second scale is added twice on purpose; it must still be listed once.
    for (const MotionPtr& motion : {first, move, waits[0], waits[1], second, second})
        m_Manager->Add(motion);
    EXPECT_THAT(m_Manager->GetMotions(), ElementsAre(move, waits[0], waits[1], second));

    // With these flags the spin clears the target's other motions. If the position and scale
    // motions stayed, the count after the delays are removed would be 3, not 1.
    m_Manager->Add(MakeMotion<SpinMotion>({1}, Vector3::Up, m_Object, true), true, false);
    m_Manager->Remove<DelayMotion>();
    EXPECT_EQ(m_Manager->GetCount(), 1);
    RunFor(1.1);
    EXPECT_FALSE(m_Manager->IsAnimating());
    // The replaced scale had a completion callback, and being replaced must not count as
    // completing.
    EXPECT_EQ(m_Calls, "");
}

// A callback may remove and add motions while the manager is going through its list. The others
// must still be updated exactly once in that frame, neither skipped nor run twice.
TEST_F(MotionTest, CallbacksMayChangeTheManagerDuringItsWalk) {
    const MotionPtr removed = MakeDelay(1), kept = MakeDelay(1), added = MakeDelay(1);
    const MotionPtr meddler = MakeDelay(1);
    meddler->onStart = {Forever, [&] {
                            m_Manager->Remove(removed);
                            m_Manager->Add(added);
                        }};
    for (const MotionPtr& motion : {removed, kept, meddler})
        m_Manager->Add(motion);
    RunFrames();
    EXPECT_FLOAT_EQ(meddler->time, Time::Delta());
    EXPECT_FLOAT_EQ(kept->time, Time::Delta());
    // Motion times do not go below zero here, so a sum of 0 means that neither was updated: the
    // one removed in time, and the one added, which waits for the next frame.
    EXPECT_EQ(removed->time + added->time, 0);

    // The manager holds the sole reference to this delay, and Clear drops it while its callback is
    // still running. The letter written after Clear shows that the callback is kept alive until it
    // returns.
    m_Manager->Add(MakeDelay(0, {Forever, [this] {
                                     m_Manager->Clear();
                                     m_Calls += 'c';
                                 }}));
    RunFrames();
    EXPECT_EQ(m_Calls, "c");
    EXPECT_EQ(added->time, 0);
}

TEST_F(MotionTest, ManagerPausesScalesTimeAndDropsWhatLostItsTarget) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    const MotionPtr move =
        MakeMotion<PositionMotion>({2, Linear::easeNone}, Vector3(2, 0, 0), target);
    move->onComplete = Note('c');
    // At double speed 0.5 s of play is 1 s of the 2 s motion, which puts the target at x 1. The
    // paused half second must add nothing; otherwise x would be 2.
    m_Manager->timeSpeed = 2;
    m_Manager->Add(move);
    RunFor(0.5);
    m_Manager->Pause();
    RunFor(0.5);
    EXPECT_NEAR(target->GetPosition().x, 1, 0.05);

    m_Manager->Resume();
    // A motion whose target is gone is dropped at the next frame without calling onComplete.
    DestroyNow(target);
    RunFrames();
    EXPECT_FALSE(m_Manager->IsAnimating());
    EXPECT_EQ(m_Calls, "");
}

// The panel shares its object with the manager, so switching it off pauses the motions there. The
// target stands at 0.5 after the first half second, stays there while the panel is off, and
// reaches 1 after another half second.
TEST_F(MotionTest, APanelSwitchedOffWithItsMotionsHoldsThemUntilItIsBack) {
    const Ref<FlaggedWhilePaused> panel = m_Object->AddComponent<FlaggedWhilePaused>();
    const Ref<SceneObject> target = SceneObject::Create("Target");
    m_Manager->Add(MakeMotion<PositionMotion>({2, Linear::easeNone}, Vector3(2, 0, 0), target));
    RunFor(0.5);
    SetEnabledWithMotions(*panel, false);
    EXPECT_FALSE(panel->IsEnabled());
    RunFor(0.5);
    EXPECT_NEAR(target->GetPosition().x, 0.5, 0.05);

    SetEnabledWithMotions(*panel, true);
    EXPECT_TRUE(panel->IsEnabled());
    RunFor(0.5);
    EXPECT_NEAR(target->GetPosition().x, 1, 0.05);
    // This object has no manager, and the call has to cope with that.
    SetEnabledWithMotions(*Spawn<FlaggedWhilePaused>(), false);
}

// Time that one child does not use goes to the next within the same update: 0.996 s fills the
// first child and leaves 0.496 for the second.
TEST_F(MotionTest, SequenceHandsOnWhatIsLeftOfAStep) {
    const MotionPtr first = MakeDelay(0.5f), second = MakeDelay(0.5f), third = MakeDelay(0.5f);
    const auto sequence = MakeSequence({first, second, third});
    sequence->onPositionChanged = Note('p');
    sequence->Update(0.996f);
    EXPECT_NEAR(second->time, 0.496, 1e-5);
    sequence->Update(0.016f);
    // The second child lacks only 0.004 s, so an exact hand-over would give the third 0.012. The
    // expected 0.01 is the least share that a child with time left is given.
    EXPECT_NEAR(third->time, 0.01, 1e-5) << "no child with time left gets less";
    // The duration reads as one child's length, not as the 1.5 s of all three.
    EXPECT_EQ(sequence->duration, 0.5f);
    EXPECT_FALSE(sequence->isCompleted);

    sequence->Update(1);
    EXPECT_TRUE(sequence->isCompleted);
    EXPECT_EQ(sequence->GetCurrentMotion(), nullptr);
    EXPECT_EQ(m_Calls, "ppp");
}

TEST_F(MotionTest, GroupRepeatsItsChildrenAndRefusesBadOnes) {
    const MotionPtr brief = MakeDelay(0.5f, Note('a'));
    const auto group = MakeGroup({brief, MakeDelay(1, Note('b'))});
    group->repeatTotal = 1;
    // Eight steps of 0.25 make 2 s, which is two rounds of the longer child's 1 s. The shorter
    // child waits for the round to end before it plays again.
    Step(*group, 8, 0.25f);
    EXPECT_EQ(m_Calls, "abab");
    EXPECT_TRUE(group->isCompleted);

    // A child that is already in the group is refused quietly with null, whereas the group itself
    // or an empty pointer is a misuse and throws.
    EXPECT_EQ(group->Add(brief), nullptr);
    EXPECT_THROW(group->Add(group), std::invalid_argument);
    EXPECT_THROW(group->Add(MotionPtr()), std::invalid_argument);
    EXPECT_THROW(group->Remove({}, typeid(DelayMotion)), std::invalid_argument);
    // New work reopens a group that had already completed.
    group->Add(MakeDelay(1));
    EXPECT_FALSE(group->isCompleted);
}

TEST_F(MotionTest, EasesTakeTheirOwnUnits) {
    // The arguments are time, start, change and duration. Halfway through, a quadratic ease out
    // has covered 0.75 of the change: 10 + 4 * 0.75 = 13.
    EXPECT_FLOAT_EQ(Quadratic::easeOut.Update(1, 10, 4, 2), 13);
    // Back runs the wrong way first, so the value drops about a tenth of the change below its
    // start.
    EXPECT_NEAR(Back::easeIn.Update(0.42f, 0, 1, 1), -0.1, 1e-3);
    EXPECT_EQ(Elastic::easeOut.Update(2, 5, 10, 2), 15);
    // Half a period of 0.8 s in, with an amplitude of twice the change: 10 + 20 * 2^-2 * sin(150°).
    EXPECT_NEAR(Elastic::easeOut.Update(0.4f, 0, 10, 2, 20, 0.8f), 12.5, 1e-3);
    EXPECT_EQ(EaseEquationUtil::GetEquation(EaseEquationType::BACK_OUT), Back::easeOut);
    // A type without an equation gives an empty result instead of a default ease.
    EXPECT_FALSE(EaseEquationUtil::GetEquation(EaseEquationType(5)));
}

// The settings give 1 s of linear growth after a 1 s delay. The scale is set to 2 during the
// delay, so halfway between 2 and 4 is 3; a start taken too early, at 1, would give 2.5.
TEST_F(MotionTest, StartIsTakenAfterTheDelayAndPutBackOnRepeat) {
    const MotionPtr grow = MakeMotion<ScaleMotion>({1, Linear::easeNone, 1}, 4, m_Object);
    grow->repeatTotal = 1;
    grow->resetFromStart = true;
    grow->Reset();
    EXPECT_EQ(m_Object->GetLocalScale(), Vector3::One) << "there is no start to go back to yet";
    grow->Update(0.5f);
    m_Object->SetLocalScale(Vector3::One * 2);
    grow->Update(1);
    EXPECT_FLOAT_EQ(m_Object->GetLocalScale().x, 3);
    // Ends the first round, and resetFromStart puts the scale back to the 2 it started from, not
    // to 1.
    grow->Update(0.5f);
    EXPECT_FLOAT_EQ(m_Object->GetLocalScale().x, 2);
}

// At 0.58 this ease stands at 1.1 of the way. The scale follows it to 2.1, while the rotation is
// held at 90 instead of going on to 99.
TEST_F(MotionTest, ScaleOvershootsButRotationDoesNot) {
    MakeMotion<ScaleMotion>({1, Back::easeOut}, 2, m_Object)->ProcessFrame(0.58f, 1);
    MakeMotion<RotationMotion>({1, Back::easeOut}, Vector3(0, 0, 90), m_Object)->Update(0.58f);
    EXPECT_NEAR(m_Object->GetLocalScale().x, 2.1, 1e-3);
    EXPECT_NEAR(m_Object->GetEulerAngles().z, 90, 1e-2);
}

// Springs move by a fixed step per call, whatever the time given: 0.001 s and 5 s have the same
// weight. The first step is (0 + 1 * 0.9) * 0.8 = 0.72; the second keeps that speed and adds the
// pull of the 0.28 still to go.
TEST_F(MotionTest, SpringsAndShakesStepOncePerUpdate) {
    const MotionPtr spring =
        MakeMotion<SpringPositionMotion>({10}, Vector3(1, 0, 0), m_Object, true);
    spring->Update(0.001f);
    EXPECT_FLOAT_EQ(m_Object->GetPosition().x, 0.72f);
    spring->Update(5);
    EXPECT_NEAR(m_Object->GetPosition().x, 0.72 + (0.72 + 0.28 * 0.9) * 0.8, 1e-5);

    // Two steps of a quarter of pi reach the top of the sine, where the full amount of 1 is added
    // to the scale of 1.
    Step(*MakeMotion<BounceScaleMotion>({10}, Vector3::One, Math::Pi / 4, 0, m_Object), 2, 1);
    EXPECT_EQ(m_Object->GetLocalScale(), Vector3::One * 2);
}

// The tangents are offsets from their own ends, so the curve's inner points are (0, 4) and (4, 4)
// and its middle is (2, 3). Being local, the path is laid from the object's place at x 10, which
// gives (12, 3).
TEST_F(MotionTest, LocalPathStartsWhereTheObjectStands) {
    const auto path = Spawn("components: {Dudu.BezierPath: {endPosition: [4, 0, 0], isLocal: true, "
                            "tangentStart: [0, 4, 0], tangentEnd: [0, 4, 0]}}")
                          ->GetComponent<BezierPath>();
    m_Object->SetPosition({10, 0, 0});
    MakeMotion<BezierPathMotion>({1, Linear::easeNone}, m_Object, path, 0, 1)->Update(0.5f);
    EXPECT_EQ(m_Object->GetPosition(), Vector3(12, 3, 0));
}

TEST_F(MotionTest, ReadyMadeEffectsLeaveTheirTargetAsItWas) {
    // Scale and rotation differ from the defaults, so an effect that puts back one and zero
    // instead of the former values is caught.
    m_Object->SetLocalScale(Vector3::One * 3);
    m_Object->SetLocalEulerAngles({0, 0, 20});
    const std::function<MotionPtr()> effects[] = {
        [&] { return MotionUtil::ScalePulse(0.5f, 0.4f, 1, m_Object); },
        [&] { return MotionUtil::Shake(10, 0.2f, 2, m_Object); },
        [&] { return MotionUtil::ScaleBounce(1, 0.6f, 0.2f, m_Object); },
        [&] { return MotionUtil::ImpactIn(2, 30, 0.8f, m_Object); },
    };
    const auto isAtRest = [&] {
        return m_Object->GetLocalScale() == Vector3::One * 3 &&
               m_Object->GetLocalRotation() == Quaternion::Euler(0, 0, 20);
    };
    // The effects run one after another on the same object, each made only when its turn comes.
    // Whatever one leaves behind would spoil the next.
    for (const auto& make : effects) {
        m_Manager->Add(make());
        RunFor(0.68);
        EXPECT_FALSE(isAtRest());
        RunFor(0.3);
        EXPECT_TRUE(isAtRest());
        EXPECT_FALSE(m_Manager->IsAnimating());
    }
}

TEST_F(MotionTest, OneShotBehavioursPauseReplaceAndCancel) {
    using namespace ComponentExtensions;
    const auto first = AddMotionBehaviour(m_Manager, MakeMotion<ScaleMotion>({1}, 5, m_Object));
    // Same class and same target as the motion before, so it takes over, and the scale ends at 2
    // instead of 5.
    const auto second = MakeMotion<ScaleMotion>({0.1f}, 2, m_Object)->AddBehaviour(m_Manager);
    const auto held = DelayCallback(m_Manager, 0.1f, Note('h'));
    DelayCallback(SceneObject::Create("Child", m_Object)->AddComponent<MotionManager>(), "x", 0,
                  Note('x'));
    // The callback was registered on a child object, so stopping by id from the parent has to
    // reach down the hierarchy. An 'x' in the calls would mean that it did not.
    StopDelayCallback(m_Manager, "x");
    DelayAction(m_Manager, 0, Note('a'));
    second->Pause();
    held->Pause();
    // Even a delay of 0 waits for the next update instead of calling back at once.
    EXPECT_EQ(m_Calls, "");

    RunFor(0.5);
    EXPECT_FALSE(first || second);
    EXPECT_EQ(m_Object->GetLocalScale(), Vector3::One * 2);
    EXPECT_EQ(m_Calls, "a");
    // The paused delay has kept its time and fires only after this.
    held->Resume();
    RunFor(0.5);
    EXPECT_EQ(m_Calls, "ah");
}

}
}
