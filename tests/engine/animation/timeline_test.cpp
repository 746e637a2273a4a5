/*
 * Plays a timeline of 4 seconds that shows the arm from 1 to 2, runs a CueProbe from 1 to 3 and
 * sends an event at its end. The cue, the event and OnStopped all write to the same probe, so the
 * notes give their order.
 */
#include "animation_test_support.h"
#include "engine/animation/timeline/timeline_player.h"

/// Notes its calls on a probe.
class CueProbe : public TimelineBehaviour {
    void OnBegin() override { probe->Note("begin"); }
    void OnProgress(float time, float duration) override {
        probe->Note(fmt::format("{}/{}", time, duration));
    }
    void OnEnd() override { probe->Note("end"); }

    Ref<ClipProbe> probe;

    LUM_TYPE(CueProbe)
};

LUM_DESCRIBE(CueProbe, Engine::TimelineBehaviour, Fields(probe))

namespace {

class TimelineTest : public AnimationTest {
protected:
    Ref<TimelinePlayer> Play(std::string_view extraKeys = "") {
        const auto player = SpawnWith<TimelinePlayer>(fmt::format(
            "{{timeline: {{length: 4, show: {{Arm: [1, 2]}}, events: {{end: {{Note: last}}}}, "
            "behaviours: [{{during: [1, 3], CueProbe: {{probe: .}}}}], {}}}}}",
            extraKeys));
        player->OnStopped.Add(Forever, [this] { m_Probe->Note("stopped"); });
        player->Play();
        return player;
    }
};

TEST_F(TimelineTest, ShowsObjectsAndRunsCuesDuringTheirSpans) {
    const auto player = Play();
    player->Advance(0.5f);
    EXPECT_FALSE(m_Arm->IsActiveSelf());
    player->Advance(1);
    EXPECT_TRUE(m_Arm->IsActiveSelf());
    player->Advance(1);
    EXPECT_FALSE(m_Arm->IsActiveSelf());
    // The cue is cut off at 2.5, so it ends and the stop is reported, but the end event is never
    // reached. The arm gets back the active state it had before playing.
    player->SetEnabled(false);
    EXPECT_TRUE(m_Arm->IsActiveSelf());
    EXPECT_EQ(TakeNotes(), "begin 0.5/2 1.5/2 end stopped");
}

TEST_F(TimelineTest, ALongFrameLosesNothingWhateverTheEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "begin 2/2 end last stopped"},
        {"hold: true", "begin 2/2 end last"},
        {"loop: true", "begin 2/2 end begin 0.5/2 last"},
    };
    for (const auto& [ending, notes] : cases) {
        // One step of 5.5 passes the end at 4. Held, the timeline does not stop; looped, it is 1.5
        // into the next lap, half a second into the cue, and the cues of both laps come before the
        // event.
        Play(ending)->Advance(5.5f);
        EXPECT_EQ(TakeNotes(), notes);
    }
}

TEST_F(TimelineTest, DestructionIsNotReportedAsAnEnding) {
    Play();
    Destroy(m_Root);
    EXPECT_EQ(TakeNotes(), "");
}

}
