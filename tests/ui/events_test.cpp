/*
 * Checks events that are described as data: a trigger or a direct call fires a vyxEvent, which
 * runs its methods, further events and listeners. Most tests use methods that write a warning, so
 * the log gives both the number of firings and their order. The others look at what the event
 * leaves in the world, such as the active scene or the audio sources.
 */
#include "engine/audio/audio_source.h"
#include "support/pointer_test.h"
#include "support/sound_draws.h"
#include "ui/events/audio_events.h"
#include "ui/events/general_actions.h"
#include "ui/events/triggers.h"

using testing::ElementsAre;

namespace {

class EventsTest : public PointerTest {
protected:
    // Content for a method that warns with the given word. The doubled braces are format escapes
    // and come out as single ones.
    static std::string Logs(std::string_view word) {
        return fmt::format(
            "{{class: Ui.vyxDebugLogMethod, m_logMessage: {}, m_messageType: WARNING}}", word);
    }

    // Content for an event named e with one such method. Its warnings read "e Event: word", which
    // tells them from those of "bell".
    static std::string EventOf(std::string_view word) {
        return fmt::format("{{class: Ui.vyxEvent, name: e, m_methods: [{}]}}", Logs(word));
    }
};

TEST_F(EventsTest, AnEventRunsEachOfItsListsBackwards) {
    // The empty entry between A and B must be skipped without ending the run. The expected order
    // is methods (B, A), then further events (E2, E1), then listeners (L2, L1), each list from its
    // end.
    AddContent("bell.asset.yaml", fmt::format("class: Ui.vyxEvent\nm_methods: [{}, ~, {}]\n"
                                              "m_otherEventsToFire: [{}, {}]",
                                              Logs("A"), Logs("B"), EventOf("E1"), EventOf("E2")));
    for (const std::string name : {"L1", "L2", "Off"}) {
        const auto listener =
            Spawn("components: {Ui.vyxEvent_EngineEvents_EventListener: {m_event: bell}}")
                ->GetComponent<vyxEvent_EngineEvents_EventListener>();
        listener->m_events.Add(Forever, [name] { Log::Warning(name); });
        listener->RegisterListener();
        // "Off" is disabled after it has been registered and must stay silent all the same.
        listener->SetEnabled(name != "Off");
    }
    Assets::Load<vyxEvent>("bell")->FireEvent({});
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre("bell Event: B", "bell Event: A", "e Event: E2",
                                                  "e Event: E1", "L2", "L1"));
}

TEST_F(EventsTest, ButtonsAndKeysFireTheirEvents) {
    SpawnScreen(fmt::format(
        "- {{name: Go, from: ui/button, components: {{Ui.vyxEvent_ButtonTrigger: {{m_eventObject: "
        "{}}}}}}}",
        EventOf("click")));
    Tap("Go");
    // The second tap meets a disabled trigger, so "click" is expected once and not twice.
    FindComponent<vyxEvent_ButtonTrigger>()->SetEnabled(false);
    Tap("Go");
    Spawn(fmt::format("components: {{Ui.vyxEvent_AnyKeyTrigger: {{m_eventObject: {}}}}}",
                      EventOf("key")));
    Strike(Key::Space);
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre("e Event: click", "e Event: key"));
}

TEST_F(EventsTest, OnlyTaggedObjectsFireAnOverlapProfile) {
    Spawn(fmt::format(R"(
components:
  BoxCollider: {{}}
  Ui.vyxEvent_CollisionTrigger:
    m_eventObject: {}
    m_collisionProfile: {{class: Ui.OverlapWithTag_CollisionProfile, m_tagToTrigger: Player, m_triggerSettings: ON_ENTER_EXIT}})",
                      EventOf("overlap")));
    // Each visitor appears inside the box and is then moved 50 away. For "Player" that is an entry
    // and an exit, so two warnings; "Pet" gives none. The visitor is destroyed so that the next
    // round starts with the box empty.
    for (const std::string tag : {"Player", "Pet"}) {
        const auto visitor = Spawn("components: {SphereCollider: {}, Body3D: {}}");
        visitor->SetTag(tag);
        RunFor(0.1);
        visitor->SetPosition({50, 0, 0});
        RunFor(0.1);
        EXPECT_EQ(m_Log.TakeWarnings().size(), tag == "Player" ? 2u : 0u);
        Destroy(visitor);
    }
}

TEST_F(EventsTest, ASceneWaitsBehindItsScreenForTheLeastTime) {
    AddContent("park.scene.yaml", "name: Park\nobjects: []");
    AddContent("leave.asset.yaml", R"(class: Ui.vyxLoadSceneMethod
m_sceneToLoadName: Park
m_minimumWaitDuration: 2
m_loadingScreen: {m_UIScreen: ui/screens/hud})");
    Assets::Load<vyxLoadSceneMethod>("leave")->Run({}, Spawn<vyxEvent_DelayedCallback>());
    // The scene itself loads quickly, so the screen is held by the minimum of 2: still open at
    // 1.9, with Park active by 2.1.
    RunFor(1.9);
    EXPECT_TRUE(FindObject("HUD (OPEN)"));
    RunFor(0.2);
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Park");
}

TEST_F(EventsTest, SoundsAreChosenByWeightAndLeaveNothingBehind) {
    AddContent("chime.asset.yaml", R"(class: Ui.CompositeAudioEvent
m_Entries:
  - {Weight: 1, Event: {class: Ui.SimpleAudioEvent, m_clips: sounds/pop, m_dontDestroyUntilFinished: true}}
  - {Weight: 3, Event: {class: Ui.SimpleAudioEvent, m_clips: sounds/coin}})");
    const Ref<AudioEvent> chime = Assets::Load<AudioEvent>("chime");
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            // Weights of 1 and 3 give the coin three shots in four, so 300 of 400. The allowed 50
            // is nearly six times the standard deviation of about 8.7, so a fair draw practically
            // never falls outside it.
            for (int i = 0; i < 400; ++i)
                chime->FireEvent({});
        },
        {.soundsChance = &chime->Chance(), .sounds = 400}));
    // Counts sources that are playing the coin at this moment, so it has to be used before time
    // runs on and the sounds end.
    const auto playsCoin = [](Ref<AudioSource> source) {
        return source->IsPlaying() && source->GetClip()->GetName() == "coin";
    };
    EXPECT_NEAR(std::ranges::count_if(FindComponents<AudioSource>(), playsCoin), 300, 50);
    // By now the sounds are over, and the objects made to play them must have gone as well,
    // including those told to last until their sound finished.
    RunFor(3);
    EXPECT_FALSE(FindObject("HiddenAudioSource"));
}

}
