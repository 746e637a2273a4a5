/*
 * Runs Animator on graphs written as text, then reads back its state, the transforms it moves and
 * the notes on the ClipProbe. Clip events call Note, while StateProbe adds a plus on entering and
 * a minus on leaving, so a single string shows the order of it all. Advance steps a graph by an
 * exact time, where RunFrames leaves the stepping to the engine's frames. A graph begins in the
 * state listed first.
 */
#include "animation_test_support.h"

/// Notes the entering and leaving of its state on the probe.
class StateProbe : public StateBehaviour {
    void OnEnter(Animator& animator, const StateInfo& state) override {
        animator.GetComponent<ClipProbe>()->Note(fmt::format("+{}:{}", state.name, state.length));
    }
    void OnExit(Animator& animator, const StateInfo& state) override {
        animator.GetComponent<ClipProbe>()->Note("-" + state.name);
    }

    LUM_TYPE(StateProbe)
};

LUM_DESCRIBE(StateProbe, Engine::StateBehaviour)

namespace {

using AnimatorTest = AnimationTest;

TEST_F(AnimatorTest, ATriggerLatchesUntilItIsUsedOrReset) {
    const auto animator = SpawnGraph(
        "{states: {A: {to: {B: Ready and Kind == 2}}, B: {to: {C: Go On}}, C: {to: {A: Go On}}}}");
    animator->SetTrigger("Go On");
    animator->SetTrigger("Unknown");
    animator->SetBool("Ready", true);
    RunFrames(3);
    EXPECT_EQ(animator->GetState().name, "A");
    animator->SetInt("Kind", 2);
    // Go On has waited since before A could leave. The step from B to C uses it up; if it stayed
    // set, C would go on to A and the graph would circle.
    RunFrames(5);
    EXPECT_EQ(animator->GetState().name, "C");
    // Unlike a trigger, a flag survives the transition it allowed.
    EXPECT_TRUE(animator->GetBool("Ready"));

    animator->SetTrigger("Go On");
    animator->ResetTrigger("Go On");
    RunFrames();
    EXPECT_EQ(animator->GetState().name, "C");
}

TEST_F(AnimatorTest, TwoTriggersSetTogetherFireOnFollowingUpdatesAndAreUsedUp) {
    const auto animator = SpawnGraph(R"({states: {
        Idle: {loop: true},
        Wave: {on: Wave, length: 1, then: Idle, events: {0: {Note: wave}}},
        Nod: {on: Nod, length: 1, then: Idle, events: {0: {Note: nod}}}}})");
    // Nod is set first, yet Wave is entered first because the graph lists it first. An update
    // takes one of the two, and the other stays latched for the next.
    animator->SetTrigger("Nod");
    animator->SetTrigger("Wave");
    animator->Advance(0.1f);
    EXPECT_EQ(TakeNotes(), "wave");
    animator->Advance(0.1f);
    EXPECT_EQ(TakeNotes(), "nod");
    EXPECT_EQ(animator->GetState().name, "Nod");
    animator->Advance(1);
    animator->Advance(1);
    // Silence here shows that neither trigger is left to start its state again.
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(animator->GetState().name, "Idle");
}

TEST_F(AnimatorTest, FromAnyStateATriggerRestartsAndAFlagDoesNot) {
    const auto animator = SpawnGraph(
        "{states: {Idle: , Wave: {on: Wave or Waving, length: 9, events: {0: {Note: go}}}}}");
    // The flag stays true for all four frames, but Wave is not entered anew while it is already
    // playing. The trigger below does restart it, so the event at 0 is heard again.
    animator->SetBool("Waving", true);
    RunFrames(4);
    EXPECT_EQ(TakeNotes(), "go");
    animator->SetTrigger("Wave");
    RunFrames(4);
    EXPECT_EQ(TakeNotes(), "go");
}

TEST_F(AnimatorTest, OneLongFrameMeetsEveryStateAndEventOfAChain) {
    const auto animator = SpawnGraph(R"({states: {
        In: {length: 1, speed: 2, then: Stay, events: {end: {Note: in}}, behaviours: {StateProbe: }},
        Stay: {length: 1, loop: true, to: {Out: {after: 2.5}}, events: {0.25: {Note: beat}}},
        Out: {length: 4, tag: Last, behaviours: {StateProbe: }}}})");
    EXPECT_EQ(animator->GetBehaviours<StateProbe>().size(), 2u);
    // In lasts 1 / 2 = 0.5 seconds, which leaves 3.5. Stay is left after 2.5 laps, with beats at
    // 0.25, 1.25 and 2.25. The last second falls to Out, a quarter of its length of 4.
    animator->Advance(4);
    EXPECT_EQ(TakeNotes(), "+In:0.5 in -In beat beat beat +Out:4");
    EXPECT_EQ(animator->GetState().tag, "Last");
    EXPECT_NEAR(animator->GetState().normalizedTime, 0.25f, 0.0001f);
}

TEST_F(AnimatorTest, ALoopWaitsForItsNextLapToLeave) {
    const auto animator = SpawnGraph(
        "{states: {Run: {length: 1, loop: true, to: {Rest: {after: 0.5, when: Tired}}}, Rest: }}");
    // At 1.7 the second lap is already past its half, so the trigger waits. At 2.4 the third lap
    // has not reached its half; at 2.6 it has passed 2.5, and Run is left.
    animator->Advance(1.7f);
    animator->SetTrigger("Tired");
    animator->Advance(0.7f);
    EXPECT_EQ(animator->GetState().name, "Run");
    animator->Advance(0.2f);
    EXPECT_EQ(animator->GetState().name, "Rest");
}

TEST_F(AnimatorTest, FadesTakeTheShortWayAndReleaseWhatIsNoLongerMoved) {
    const auto animator = SpawnGraph(R"({fade: 1, states: {
        A: {tracks: {Arm.rotation.z: 350, Body.position.y: 6, ClipProbe.label: a}},
        B: {on: B, tracks: {Arm.rotation.z: 30}}}})");
    animator->Advance(0);
    animator->SetTrigger("B");
    // A quarter of the fade is done. From 350 to 30 the short way is 40 degrees, so 10 of them
    // bring the arm to 360, which is no turn. The body goes from 6 towards its rest of 2 and
    // stands at 5. Text cannot be mixed, so the label is still A's.
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->IsFading());
    EXPECT_TRUE(m_Arm->GetLocalRotation() == Quaternion::Identity);
    EXPECT_FLOAT_EQ(m_Body->GetLocalPosition().y, 5);
    EXPECT_EQ(m_Probe->label, "a");

    animator->Advance(1);
    EXPECT_FLOAT_EQ(m_Body->GetLocalPosition().y, 2);
    EXPECT_EQ(m_Probe->label, "rest");
    // B has no track for the body, so once the fade is over a position set from outside must stay.
    m_Body->SetLocalPosition({0, 9, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(m_Body->GetLocalPosition().y, 9);
}

TEST_F(AnimatorTest, BlendsAndLayersMixByWeight) {
    AddContent("walk.clip.yaml", "{length: 3, tracks: {position.x: 8, position.y: 8}}");
    const auto animator = SpawnGraph(R"({
        states: {Move: {blend: Speed, clips: {0: {length: 1, tracks: {position.x: 4}}, 2: walk}}},
        layers: {Carry: {weight: 0, states: {Hold: {tracks: {position.x: 0, +position.y: 10}}}}}})");
    // Speed 1 lies halfway between the clips at 0 and 2: x is (4 + 8) / 2 = 6, and y is (0 + 8) /
    // 2 = 4, since the first clip leaves y at rest. The lengths 1 and 3 mix to 2.
    animator->SetFloat("Speed", 1);
    RunFrames();
    EXPECT_TRUE(m_Root->GetLocalPosition() == Vector3(6, 4, 0));
    EXPECT_FLOAT_EQ(animator->GetState().length, 2);

    // A speed beyond the last clip gives walk alone, (8, 8). Half of Carry then pulls x halfway to
    // 0, and its added y contributes 10 * 0.5 = 5.
    animator->SetFloat("Speed", 99);
    animator->SetLayerWeight(animator->FindLayer("Carry"), 0.5f);
    RunFrames();
    EXPECT_TRUE(m_Root->GetLocalPosition() == Vector3(4, 13, 0));
}

TEST_F(AnimatorTest, PlayingFromAPointSkipsTheEventsBeforeIt) {
    const auto animator = SpawnGraph(
        R"({states: {Idle: , Throw: {speed: -1, ease: Linear, tracks: {position.x: [0, 10]},
        events: {0.9: {Note: skipped}, 0.4: {Note: heard}}}}})");
    // Time runs backward from 0.5 to 0.25, so it meets the event at 0.4 but not the one at 0.9.
    // Play on the state already playing must not restart it, or x would leave 2.5.
    animator->PlayFrom("Throw", 0.5f);
    animator->Advance(0.25f);
    animator->Play("Throw");
    animator->Advance(0);
    EXPECT_FLOAT_EQ(m_Root->GetLocalPosition().x, 2.5f);
    EXPECT_EQ(TakeNotes(), "heard");
}

TEST_F(AnimatorTest, DisablingHoldsItAndDeactivatingRestartsIt) {
    const auto animator =
        SpawnGraph("{states: {Shut: , Open: {on: Open, length: 9, tracks: {Body.position.y: 5}}}}");
    animator->SetBool("Open", true);
    RunFrames();
    const float reached = animator->GetState().normalizedTime;
    animator->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(animator->GetState().normalizedTime, reached);

    animator->SetEnabled(true);
    // Deactivating forgets the flag as well; if Open were still true, the next frame would enter
    // that state again.
    m_Root->SetActive(false);
    m_Root->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->GetState().name, "Shut");
    EXPECT_FLOAT_EQ(m_Body->GetLocalPosition().y, 2);
}

TEST_F(AnimatorTest, RebindingFindsBonesThatCameLater) {
    const auto animator = SpawnGraph("{states: {Idle: {tracks: {Tail.scale: 2}}}}");
    RunFrames();
    const Ref<SceneObject> tail = SceneObject::Create("Tail", m_Body);
    // Tail did not exist when the tracks were first bound, so the names have to be looked up
    // again.
    animator->Rebind();
    RunFrames();
    EXPECT_FLOAT_EQ(tail->GetLocalScale().x, 2);
}

TEST_F(AnimatorTest, FaultyGraphsAreRefusedWithTheirReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"{A: {then: B}}", "no state 'B'"},
        {"{A: {to: {A: Kind = 2}}}", "a condition reads like"},
        {"{A: nowhere}", "no AnimationClip 'nowhere'"},
        {"{A: {behaviours: {ClipProbe: }}}", "not a StateBehaviour"},
        {"{A: {length: 1, events: {2: Note}}}", "beyond the end"},
    };
    for (const auto& [states, reason] : cases) {
        SpawnGraph(fmt::format("{{states: {}}}", states))->SetTrigger("Harmless");
        // The fault is reported once, however many frames follow, and setting a trigger on the
        // refused graph adds no second error.
        RunFrames();
        EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(reason)));
    }
}

}
