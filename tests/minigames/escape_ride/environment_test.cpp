/*
 * Puts a SceneEnvironment at the root of small track scenes and checks how its calls reach the
 * objects below it. Pause and Resume act on particle effects and must bring back the state that
 * the pause found. The reset and player-state calls are passed on to the track objects, where
 * CountingTrackObject counts them. Resume touches only what an earlier Pause stopped, so the order
 * of the two matters.
 */
#include "engine/render/particles.h"
#include "minigames/escape_ride/scene_environment.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// Counts what the environment passes on to it.
class CountingTrackObject : public Behaviour,
                            public ISceneResettable,
                            public IScenePlayerStateUpdateable {
public:
    // One counter for each call, so that a call that is lost, doubled or sent to the wrong method
    // shows as a wrong number.
    int initialised = 0;
    int resets = 0;
    int activations = 0;
    int deactivations = 0;

    void InitialiseReset() override { ++initialised; }
    void ResetToStart() override { ++resets; }
    void SetPlayerActivated() override { ++activations; }
    void SetPlayerDeactivated() override { ++deactivations; }

    LUM_TYPE(CountingTrackObject)
};

}

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CountingTrackObject, Engine::Behaviour)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using EnvironmentTest = EngineTest;

TEST_F(EnvironmentTest, TheTracksEffectsResumeAfterAMenuThatPausedTwice) {
    const Ref<SceneObject> track = Spawn(R"(
components: {Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}
children: [{name: Sparks, components: {Particles: {}}}, {name: Steam, components: {Particles: {}}}]
)");
    const auto sparks = track->FindChild("Sparks")->GetComponent<Particles>();
    const auto steam = track->FindChild("Steam")->GetComponent<Particles>();
    const auto environment = track->GetComponent<SceneEnvironment>();
    // Steam is paused by hand before the environment does anything, so no later resume may start
    // it.
    steam->Pause();
    environment->Resume();
    EXPECT_TRUE(steam->IsPaused()) << "a resume without a pause plays nothing";
    environment->Pause();
    // The second pause finds Sparks already paused. If it noted the playing effects afresh, Sparks
    // would drop out of the note and stay paused for good.
    environment->Pause();
    EXPECT_TRUE(sparks->IsPaused());
    environment->Resume();
    EXPECT_FALSE(sparks->IsPaused());
    EXPECT_TRUE(steam->IsPaused()) << "what was paused before stays paused";
}

TEST_F(EnvironmentTest, AResumeLeavesEffectsThatWereNotPlayingUnplayed) {
    const Ref<SceneObject> track = Spawn(R"(
components: {Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}
children:
  - {name: Splash, components: {Particles: {rate: 0, burst: 12, loops: false, playsOnEnable: false}}}
  - {name: Puff, components: {Particles: {rate: 0, burst: 6, loops: false, life: 0.2}}}
)");
    const auto splash = track->FindChild("Splash")->GetComponent<Particles>();
    const auto puff = track->FindChild("Puff")->GetComponent<Particles>();
    const auto environment = track->GetComponent<SceneEnvironment>();
    // Two seconds outlast Puff's life of 0.2, and Splash never starts because playsOnEnable is
    // false. The pause thus meets one effect that is over and one that has not begun.
    RunFor(2);
    ASSERT_FALSE(splash->IsPlaying());
    ASSERT_FALSE(puff->IsPlaying());
    environment->Pause();
    environment->Resume();
    EXPECT_FALSE(splash->IsPlaying()) << "a splash still waiting for its fall stays unplayed";
    EXPECT_FALSE(puff->IsPlaying()) << "a puff that is over does not go off again";
}

TEST_F(EnvironmentTest, TrackObjectsHiddenOrNotHearTheEnvironmentsCalls) {
    const Ref<SceneObject> track = Spawn(R"(
components: {Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}
children:
  - {name: Shown, components: {Dudu.Gorvane.EscapeQuelmont.CountingTrackObject: {}}}
  - name: Part
    active: false
    children: [{name: Hidden, components: {Dudu.Gorvane.EscapeQuelmont.CountingTrackObject: {}}}]
)");
    const auto environment = track->GetComponent<SceneEnvironment>();
    environment->InitialiseReset();
    environment->ResetToStart();
    // Two resets against one initialisation keep the two calls apart in the counts.
    environment->ResetToStart();
    environment->SetPlayerActivated();
    environment->SetPlayerDeactivated();
    // Hidden sits below an inactive parent, so a search that skipped inactive objects would leave
    // its counts at 0.
    for (const char* name : {"Shown", "Part/Hidden"}) {
        const auto counter = track->FindChild(name)->GetComponent<CountingTrackObject>();
        EXPECT_EQ(counter->initialised, 1) << name;
        EXPECT_EQ(counter->resets, 2) << name;
        EXPECT_EQ(counter->activations, 1) << name;
        EXPECT_EQ(counter->deactivations, 1) << name;
    }
    // The start of a name is enough for a match: Show fits Shown.
    EXPECT_TRUE(TrackObjectName::IsNamed(track->FindChild("Shown"), "Show"));
    EXPECT_FALSE(TrackObjectName::IsNamed(track->FindChild("Shown"), "Ground"));
}

}
}
