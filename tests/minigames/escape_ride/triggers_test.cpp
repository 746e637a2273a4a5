/*
 * Feeds overlaps by hand to the ride's triggers and checks whom they react to, how often, and what
 * a reset restores. A rider with two Character colliders and one Vehicle collider is built for
 * each test, and its listener records the messages it receives in order. Triggers that announce
 * something are judged by that record or a call count, the toggling ones by the state of the
 * objects they switch. No physics step is run, so each test alone decides the order of entries and
 * exits.
 */
#include "minigames/escape_ride/triggers.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/pauseable.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// A rider that notes what the track tells it.
class ListeningRider : public Behaviour, public ISceneRider {
public:
    // Cleared by a test to play a rider who has been thrown off.
    bool isAvailable = true;
    // Kept in order of arrival with repeats, so an exact match also shows that nothing was sent
    // twice.
    std::vector<std::string> heard;

    bool IsRiderAvailable() const override { return isAvailable; }
    void OnEventCheckpointReached(Ref<Component>) { heard.emplace_back("checkpoint"); }
    void OnGameStartReached(Ref<Component>) { heard.emplace_back("start"); }
    void OnEventReachedEndGoal(Ref<Component>) { heard.emplace_back("end"); }

    LUM_TYPE(ListeningRider)
};

}

// Registers the type so that scene text can create it by name, and lists the three handlers with
// it. It stands at global scope and therefore spells out the full name.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ListeningRider, Engine::Behaviour,
             Methods(OnEventCheckpointReached, OnGameStartReached, OnEventReachedEndGoal))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class TriggersTest : public EngineTest {
protected:
    // The rider waits at x = -100, away from triggers spawned at the origin, so an overlap comes
    // only from Enter and Leave. Spine and Head count as the rider, Wheel as the bike.
    TriggersTest() {
        const Ref<SceneObject> rider = Spawn(R"(
name: Rider
position: [-100, 0, 0]
components: {Dudu.Gorvane.EscapeQuelmont.ListeningRider: {}}
children:
  - {name: Spine, tag: Character, components: {BoxCollider2D: {size: [1, 1], isTrigger: true}}}
  - {name: Head, tag: Character, components: {BoxCollider2D: {size: [1, 1], isTrigger: true}}}
  - {name: Wheel, tag: Vehicle, components: {BoxCollider2D: {size: [1, 1], isTrigger: true}}}
)");
        m_Rider = rider->GetComponent<ListeningRider>();
        m_Spine = rider->FindChild("Spine")->GetComponent<Collider2D>();
        m_Head = rider->FindChild("Head")->GetComponent<Collider2D>();
        m_Wheel = rider->FindChild("Wheel")->GetComponent<Collider2D>();
    }

    /// A trigger of the ride, by the name of its type and its fields.
    template <class Trigger>
    static Ref<Trigger> SpawnTrigger(std::string_view type, std::string_view fields = "{}") {
        // Doubled braces come out of fmt as single ones. GameStartTrigger with the default fields
        // gives {name: Trigger, components: {Dudu.Gorvane.EscapeQuelmont.GameStartTrigger: {}}}.
        // There is no collider in it, so overlaps have to be reported through Enter.
        return Spawn(fmt::format("{{name: Trigger, components: "
                                 "{{Dudu.Gorvane.EscapeQuelmont.{}: {}}}}}",
                                 type, fields))
            ->template GetComponent<Trigger>();
    }

    // Calls the handler through its interface at once, so the effect can be checked on the next
    // line without running a frame.
    template <class Listener>
    static void Enter(const Ref<Listener>& listener, const Ref<Collider2D>& other) {
        static_cast<TriggerListener2D&>(*listener).OnOverlapBegin(other);
    }
    template <class Listener>
    static void Leave(const Ref<Listener>& listener, const Ref<Collider2D>& other) {
        static_cast<TriggerListener2D&>(*listener).OnOverlapEnd(other);
    }

    Ref<ListeningRider> m_Rider;
    Ref<Collider2D> m_Spine;
    Ref<Collider2D> m_Head;
    Ref<Collider2D> m_Wheel;
};

TEST_F(TriggersTest, ACheckpointIsCollectedOnceAndOnlyByARiderStillRiding) {
    Spawn("from: minigames/framework/audio_manager");
    const auto checkpoint =
        Spawn("from: minigames/escape_ride/tracks/checkpoint")->GetComponent<CheckpointTrigger>();
    // Counts afresh on each call. A chime shows up as an audio channel below the checkpoint, so
    // the number of channels is the number of chimes.
    const auto chimes = [&] {
        return checkpoint->GetObject()->GetComponentsInChildren<AudioChannel>().size();
    };
    // Two entries that must not collect: the bike's wheel, and then the spine of an unavailable
    // rider. The checks after them cover both.
    Enter(checkpoint, m_Wheel);
    m_Rider->isAvailable = false;
    Enter(checkpoint, m_Spine);
    EXPECT_FALSE(checkpoint->isCollected) << "a thrown rider leaves it for the next ride past";
    EXPECT_THAT(m_Rider->heard, testing::IsEmpty());
    EXPECT_EQ(chimes(), 0u);
    m_Rider->isAvailable = true;
    Enter(checkpoint, m_Spine);
    // The head follows the spine through the same checkpoint and must cause neither a second
    // message nor a second chime.
    Enter(checkpoint, m_Head);
    EXPECT_TRUE(checkpoint->isCollected);
    EXPECT_THAT(m_Rider->heard, testing::ElementsAre("checkpoint"));
    EXPECT_EQ(chimes(), 1u) << "one chime as the flag is reached";
}

TEST_F(TriggersTest, TheExitEndsTheRideOnceTheWholeRiderHasPassedToTheFarSide) {
    // The doors are described the wrong way round, Open inactive and Closed active, so finding
    // Open active shows that the exit sets them itself.
    const auto exit = Spawn(R"(
name: Exit
components:
  Dudu.Gorvane.EscapeQuelmont.EndGoalTrigger: {doorOpenObject: ./Open, doorClosedObject: ./Closed}
children: [{name: Open, active: false}, {name: Closed}]
)")
                          ->GetComponent<EndGoalTrigger>();
    const Ref<SceneObject> open = exit->GetObject()->FindChild("Open");
    EXPECT_TRUE(open->IsActiveSelf()) << "a new exit stands open";
    const Ref<SceneObject> rider = m_Rider->GetObject();
    // The exit is at x = 0, so -1 is the near side and 1 the far side. Leaving counts only on the
    // far side.
    rider->SetPosition({-1, 0, 0});
    Enter(exit, m_Spine);
    Leave(exit, m_Spine);
    EXPECT_FALSE(exit->isTriggered) << "backing out the way it came";
    rider->SetPosition({1, 0, 0});
    Enter(exit, m_Spine);
    Enter(exit, m_Head);
    // The head is reported entering twice and, further down, leaving twice. The ride must still
    // end with a single message.
    Enter(exit, m_Head);
    Leave(exit, m_Spine);
    EXPECT_FALSE(exit->isTriggered) << "the head is still in the door";
    Leave(exit, m_Head);
    Leave(exit, m_Head);
    EXPECT_TRUE(exit->isTriggered);
    EXPECT_THAT(m_Rider->heard, testing::ElementsAre("end"));
    EXPECT_FALSE(open->IsActiveSelf());
    exit->ResetToStart();
    EXPECT_TRUE(open->IsActiveSelf());
    EXPECT_FALSE(exit->isTriggered);
    // A collider left over here would count as still standing in the door on the next ride.
    EXPECT_TRUE(exit->hitColliders.empty());
}

TEST_F(TriggersTest, OnceOnlyTriggersFireForTheRiderAlone) {
    const auto start = SpawnTrigger<GameStartTrigger>("GameStartTrigger");
    // The wheel must not use up the single shot, or the spine after it would start nothing.
    Enter(start, m_Wheel);
    EXPECT_FALSE(start->isTriggered);
    Enter(start, m_Spine);
    Enter(start, m_Head);
    EXPECT_THAT(m_Rider->heard, testing::ElementsAre("start"));

    const auto jump = SpawnTrigger<SceneEventTrigger>("SceneEventTrigger", "{id: tutorialJump}");
    int calls = 0;
    jump->onCollided = {jump, [&calls] { ++calls; }};
    // Looked up by id from an object in the scene; an id that no trigger carries gives an empty
    // reference.
    EXPECT_EQ(SceneEventTrigger::Find(jump->GetObject(), "tutorialJump"), jump);
    EXPECT_FALSE(SceneEventTrigger::Find(jump->GetObject(), "tutorialLasers"));
    Enter(jump, m_Spine);
    Enter(jump, m_Spine);
    EXPECT_EQ(calls, 1);
}

TEST_F(TriggersTest, ToggleTriggersSwapOnEntryAndAResetPutsBackWhatTheyFound) {
    // Starting states are mixed on purpose: Fan on, Lamp off, Crates hidden, Bridge static. A
    // reset that simply switched everything on or off would fail.
    const Ref<SceneObject> track = Spawn(R"(
name: Track
children:
  - name: Toggle
    components:
      Dudu.Gorvane.EscapeQuelmont.ActivateBehaviourTrigger: {activateBehaviours: [../Fan, ../Lamp]}
  - {name: Fan, components: {Dudu.RestoredAfterPause: {}}}
  - {name: Lamp, components: {Dudu.RestoredAfterPause: {enabled: false}}}
  - name: Reveal
    components:
      Dudu.Gorvane.EscapeQuelmont.EnableSceneObjectTrigger:
        {targetObject: ../Crates, randomEnableChildren: true, childEnableChance: 1}
  - name: Crates
    active: false
    children: [{name: A}, {name: B}, {name: C}]
  - name: Drop
    components:
      Dudu.Gorvane.EscapeQuelmont.SwitchRigidBodyTypeTrigger:
        {targetBody: ../Bridge, resetBodyOnStart: true, resetBodyType: Static}
  - {name: Bridge, components: {Body2D: {bodyType: Static}}}
)");
    const auto toggle = track->FindChild("Toggle")->GetComponent<ActivateBehaviourTrigger>();
    const auto reveal = track->FindChild("Reveal")->GetComponent<EnableSceneObjectTrigger>();
    const auto drop = track->FindChild("Drop")->GetComponent<SwitchRigidBodyTypeTrigger>();
    const auto fan = track->FindChild("Fan")->GetComponent<RestoredAfterPause>();
    const auto lamp = track->FindChild("Lamp")->GetComponent<RestoredAfterPause>();
    const Ref<SceneObject> crates = track->FindChild("Crates");
    const auto bridge = track->FindChild("Bridge")->GetComponent<Body2D>();
    // Must come before the first entry, as it records the states to return to. The list type is
    // written out because the three pointers have different types and none could be deduced.
    for (ISceneResettable* each :
         std::initializer_list<ISceneResettable*>{toggle.Get(), reveal.Get(), drop.Get()})
        each->InitialiseReset();

    // The second round shows that a reset also arms the triggers again, and that the recorded
    // states survive the first ride.
    for (int ride = 0; ride < 2; ++ride) {
        Enter(toggle, m_Spine);
        // A second swap would undo the first and leave Fan on, so the repeated entry has to be
        // ignored.
        Enter(toggle, m_Spine);
        Enter(reveal, m_Spine);
        Enter(drop, m_Spine);
        EXPECT_FALSE(fan->IsEnabled());
        EXPECT_TRUE(lamp->IsEnabled());
        EXPECT_TRUE(crates->IsActiveSelf());
        // One of the three crates stays active at this chance. Which one is not checked, only the
        // number.
        int shown = 0;
        for (const Ref<SceneObject>& crate : crates->GetChildren())
            shown += crate->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "a chance of 1 hides all but the first few";
        EXPECT_EQ(bridge->GetBodyType(), BodyType::Dynamic);

        toggle->ResetToStart();
        reveal->ResetToStart();
        drop->ResetToStart();
        EXPECT_TRUE(fan->IsEnabled());
        EXPECT_FALSE(lamp->IsEnabled());
        EXPECT_FALSE(crates->IsActiveSelf());
        EXPECT_EQ(bridge->GetBodyType(), BodyType::Static);
    }
}

}
}
