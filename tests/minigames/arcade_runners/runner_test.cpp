/*
 * Drives the runner game in a small scene built from text templates, from the start of a run to
 * its end. RunnerTest registers the templates, and Begin spawns the scene without starting a run,
 * so tests call StartGame themselves and then advance time with RunFor. Crashes are mostly sent
 * straight to the runner as OnObstacleCollide messages. RunnerContacts builds on that fixture with
 * a run already under way, and places objects in the runner's path so that real colliders do the
 * work. Timings matter throughout: the waits are chosen against the start flight, the protection
 * after a hit and the length of a power-up.
 */
#include "core/addressable_asset_api.h"
#include "engine/input/input_feed.h"
#include "engine/render/material/shader_values.h"
#include "hub/audio/audio_manager.h"
#include "minigames/arcade_runners/runner/pickup.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/pursuer.h"
#include "minigames/arcade_runners/runner/runner_manager.h"
#include "minigames/arcade_runners/runner/sound_receivers.h"
#include "minigames/arcade_runners/runner/track_generator.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace ArcadeRunners::KRVRunner {

namespace {

/// A segment of track: its floor, and the marker that the placement rays find above it.
std::string SegmentTemplate(std::string_view fields, int length) {
    // Doubled braces come out of fmt as single ones, while {0} and {1} take the fields and the
    // length. The floor's top lies at -0.1 and the marker spans 0.2 to 0.4, so the two don't
    // touch.
    return fmt::format(R"(
name: Segment
components:
  ArcadeRunners.KRVRunner.TrackSegment: {{SegmentLength: {1}, m_FloorCollider: ./Floor, {0}}}
children:
  - {{name: Floor, layer: TrackSegment, components: {{BoxCollider: {{size: [12, 1, {1}], center: [0, -0.6, 0]}}}}}}
  - {{name: Marker, layer: TrackSegment, components: {{BoxCollider: {{size: [12, 0.2, {1}], center: [0, 0.3, 0], isTrigger: true}}}}}}
)",
                       fields, length);
}

/// The runner on a track of plain outdoor pieces, with an indoor run now and then.
class RunnerTest : public EngineTest {
protected:
    // The templates are registered here because Begin refers to them by address.
    RunnerTest() {
        AddContent("runner/middle.template.yaml", SegmentTemplate("m_Layout: Center", 12));
        // The odd length serves the test of rounded halves. This piece is left out of AllPieces,
        // so ordinary runs are built from pieces of length 12.
        AddContent("runner/long.template.yaml", SegmentTemplate("m_Layout: Center", 13));
        AddContent("runner/start.template.yaml",
                   SegmentTemplate("m_Layout: Center, m_Plot: Start", 12));
        AddContent("runner/end.template.yaml",
                   SegmentTemplate("m_Layout: Center, m_Plot: End", 12));
        AddContent("runner/indoor_start.template.yaml",
                   SegmentTemplate("m_Layout: Center, m_Plot: Start, m_Environment: Indoor", 12));
        AddContent("runner/indoor_middle.template.yaml",
                   SegmentTemplate("m_Layout: Center, m_Environment: Indoor", 12));
        AddContent("runner/indoor_end.template.yaml",
                   SegmentTemplate("m_Layout: Center, m_Plot: End, m_Environment: Indoor", 12));
        AddContent("runner/checkpoint.template.yaml",
                   SegmentTemplate("m_Layout: Center, isCheckpoint: true", 12));
        // The box spans heights 2 to 4, which covers the runner's body capsule at 2.3 to 3.7.
        AddContent("runner/crate.template.yaml", R"(
name: Crate
components: {ArcadeRunners.KRVRunner.Obstacle: {}}
children:
  - {name: Box, layer: Obstacle, position: [0, 3, 0], components: {BoxCollider: {size: [2, 2, 1.5]}}}
)");
        AddContent("runner/shield.template.yaml", R"(
name: Shield
layer: Pickup
components:
  ArcadeRunners.KRVRunner.KRVPickup: {type: Shield}
  SphereCollider: {radius: 0.5, isTrigger: true}
)");
        // Begin hands this template to the track generator as its coin, and tests also place
        // copies by hand.
        AddContent("runner/egg.template.yaml", R"(
name: Egg
layer: Pickup
components:
  ArcadeRunners.KRVRunner.KRVPickup: {type: Coin}
  SphereCollider: {radius: 0.5, isTrigger: true}
)");
    }

    static constexpr std::string_view AllPieces =
        "runner/middle, runner/start, runner/end, runner/indoor_start, runner/indoor_middle, "
        "runner/indoor_end, runner/checkpoint";

    static constexpr std::string_view BothEnvironments =
        "{Environment: Outdoor, MinLength: 3, MaxLength: 4}, "
        "{Environment: Indoor, MinLength: 2, MaxLength: 3}";

    /// Builds the game, with crates on the track or none.
    void Begin(bool withCrates = false, std::string_view pieces = AllPieces,
               std::string_view environments = BothEnvironments) {
        // The placeholders are numbered because the text uses them in another order than the
        // arguments: {0} is the obstacle list, {1} the pieces and {2} the environments. The start
        // flight is cut to 0.5 seconds, which the waits in the tests rely on. Magnet starts
        // inactive, and its radius of 6 reaches far beyond the body's 0.5.
        m_Root = Spawn(fmt::format(R"(
name: Game
components:
  ArcadeRunners.KRVRunnerManager: {{m_PlayerController: $Runner, m_TrackGenerator: $Track, m_Pursuer: $Pursuer, m_CurveController: /}}
  ArcadeRunners.KRVRunner.CurvedController: {{player: $Runner, m_Manager: /, rotationChance: 1, m_MinAngleX: 4, m_MaxAngleX: 5}}
children:
  - name: Pursuer
    components: {{ArcadeRunners.KRVRunner.PursuitController: {{m_PlayerController: $Runner, m_StartAnimDuration: 0.5}}}}
  - name: Track
    components:
      ArcadeRunners.KRVRunner.TrackGenerator:
        m_Manager: /
        m_PlayerController: $Runner
        m_EnvironmentInfo: [{2}]
        m_TrackTemplates: [{1}]
        m_ObstacleTemplates: {0}
        m_CoinTemplate: runner/egg
  - name: Runner
    components:
      ArcadeRunners.KRVRunner.KRVPlayerController: {{player: ./Holder, m_Manager: /, m_Collider: $Body, m_MagnetCollider: $Magnet, m_StartAnimDuration: 0.5, m_AnimationLength_Dive: 0.9}}
    children:
      - name: Holder
        children:
          - name: Body
            position: [0, 3, 0]
            components:
              CapsuleCollider: {{radius: 0.5, height: 1.4, isTrigger: true}}
              Body3D: {{bodyType: Kinematic}}
              ArcadeRunners.KRVRunner.PlayerCollider: {{}}
          - name: Magnet
            position: [0, 3, 0]
            active: false
            components:
              SphereCollider: {{radius: 6, isTrigger: true}}
              Body3D: {{bodyType: Kinematic}}
              ArcadeRunners.KRVRunner.PlayerCollider: {{}}
)",
                                   withCrates ? "[runner/crate]" : "[]", pieces, environments));
        // The scene gets its first frames before a test touches it. No run is started here.
        RunFrames();
        m_Manager = m_Root->GetComponent<KRVRunnerManager>();
        m_Runner = FindComponent<KRVPlayerController>();
        m_Track = FindComponent<TrackGenerator>();
    }

    /// Without a hub nobody is signed in to count trophies, and there is no save to end a run in.
    ~RunnerTest() override {
        // This runs after each test body, so an unexpected error in the log fails a test whose own
        // checks passed. Only the two messages below are tolerated.
        std::vector<std::string> errors = m_Log.TakeErrors();
        std::erase_if(errors, [](const std::string& line) {
            return line.find("no player is logged in") != std::string::npos ||
                   line.find("There is no current save") != std::string::npos;
        });
        // GoogleTest's fatal ASSERT macros can't be used in a destructor, hence EXPECT.
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    float RunnerZ() const { return m_Runner->GetObject()->GetPosition().z; }

    // These stay empty until Begin has run, so a test that skips Begin must not use them.
    Ref<SceneObject> m_Root;
    Ref<KRVRunnerManager> m_Manager;
    Ref<KRVPlayerController> m_Runner;
    Ref<TrackGenerator> m_Track;
};

// MedalFor is static and needs no scene, so this is a plain TEST without the fixture.
TEST(RunnerRules, MedalsFollowTheScoreThresholds) {
    using enum Minigames::MinigameMedal;
    // Each threshold is paired with the score just below it, such as 300 for gold and 299 for
    // silver. The first entry names std::pair so that the type of the braced ones after it can be
    // deduced.
    for (const auto [score, medal] : {std::pair{300, GOLD},
                                      {299, SILVER},
                                      {100, SILVER},
                                      {99, BRONZE},
                                      {50, BRONZE},
                                      {49, NONE},
                                      {0, NONE}})
        EXPECT_EQ(KRVPlayerController::MedalFor(score), medal) << score;
}

// A piece is placed half the previous length plus half its own length further on, each half in
// whole numbers. For 12 followed by 13 that is 6 + 6 = 12, where exact halves would give 12.5.
TEST_F(RunnerTest, SegmentsJoinAtHalfTheirLengthsRoundedDown) {
    const auto piece = [](std::string_view address) {
        return Assets::Load<Template>(address)->GetComponent<TrackSegment>();
    };
    Begin();
    // Resetting lays the opening track, which gives the new pieces something to join on to.
    m_Track->ResetInstance();
    const float last = m_Track->GetTrack().back()->GetObject()->GetPosition().z;
    m_Track->InstantiateCheckpoint({piece("runner/long")});
    EXPECT_EQ(m_Track->GetTrack().back()->GetObject()->GetPosition().z, last + 12);
    // The long piece now comes first, and its half of 13 again counts as 6, so the total offset is
    // 24.
    m_Track->InstantiateCheckpoint({piece("runner/middle")});
    EXPECT_EQ(m_Track->GetTrack().back()->GetObject()->GetPosition().z, last + 24);
    // When a checkpoint is the only candidate, the call for ordinary pieces finds nothing to lay.
    EXPECT_FALSE(m_Track->InstantiateTrackSegment({piece("runner/checkpoint")}, Layout::None,
                                                  Plot::None, false));
}

TEST_F(RunnerTest, ARunWaitsForItsStartFlightThenLaysTrackAheadAndScoresItsDistance) {
    Begin();
    m_Manager->StartGame();
    // At 0.4 seconds the start flight of 0.5 is still going, so the runner hasn't moved and the
    // track is still the opening one, made of plain middle pieces.
    RunFor(0.4);
    EXPECT_EQ(RunnerZ(), 0);
    for (const Ref<TrackSegment>& segment : m_Track->GetTrack()) {
        EXPECT_EQ(segment->m_Plot, Plot::Middle);
        EXPECT_EQ(segment->m_Layout, Layout::Center);
    }

    RunFor(10);
    EXPECT_GT(RunnerZ(), 150);
    // Track must reach at least 90 units ahead, while pieces already passed are kept for no more
    // than 20 units behind.
    EXPECT_GE(m_Track->GetTrack().back()->GetObject()->GetPosition().z, RunnerZ() + 90);
    EXPECT_LT(m_Track->GetTrack().front()->GetObject()->GetPosition().z, RunnerZ());
    EXPECT_GE(m_Track->GetTrack().front()->GetObject()->GetPosition().z, RunnerZ() - 20);
    // A tenth of the distance, rounded up, is added to the points: 151 units would give 16.
    EXPECT_EQ(m_Manager->GetScore(), m_Manager->GetPointsCollected() +
                                         int(std::ceil(m_Runner->GetDistanceTraveled() * 0.1f)));
    EXPECT_GT(m_Runner->GetBaseSpeed(), 16);

    // Each run goes Start, Middle..., End before the environment changes.
    Plot previous = Plot::End;
    for (const Ref<TrackSegment>& segment : m_Track->GetTrack()) {
        // Only a Start piece is checked, and it must follow an End. The initial value of End lets
        // the track open with a Start.
        if (segment->m_Plot == Plot::Start)
            EXPECT_EQ(previous, Plot::End);
        // A checkpoint may lie between two runs, so it isn't remembered: End, checkpoint, Start
        // still passes.
        if (!segment->isCheckpoint)
            previous = segment->m_Plot;
    }
}

TEST_F(RunnerTest, ALongIndoorRunLeavesTheGuessAtTheNextFlagAtLeastTheTrackLaid) {
    // Indoors no flag is laid, and the count of pieces until the next one runs below zero.
    Begin(false, AllPieces,
          "{Environment: Outdoor, MinLength: 1, MaxLength: 2}, "
          "{Environment: Indoor, MinLength: 60, MaxLength: 61}");
    m_Manager->StartGame();
    // The loop stops as soon as the count is low enough, and gives up after 80 steps, or 40
    // seconds of play.
    for (int step = 0; step < 80 && m_Track->GetSegmentsUntilNextCheckpoint() > -12; ++step)
        RunFor(0.5);
    // Makes sure the loop ended by reaching the count and not by running out of steps.
    ASSERT_LE(m_Track->GetSegmentsUntilNextCheckpoint(), -12);
    ASSERT_FALSE(m_Manager->GetNextCheckpoint());
    // With no checkpoint laid, the distance has to be estimated. A count of -12 must not pull that
    // estimate below the length of track already there.
    EXPECT_GE(m_Manager->EstimateNextCheckpointDistance(), m_Track->GetLengthOfSpawnedSegments());
}

TEST_F(RunnerTest, RunsWithoutMusicAreReportedAndPlayOn) {
    Hub::AudioManager::Initiailize();
    AddressableAssetAPI::SetRemoteDownloadURL("http://bundles/");
    RunFrames(2);
    // The warnings counted below depend on an audio manager being present, so the test stops here
    // without one.
    ASSERT_TRUE(Hub::AudioManager::Instance());
    Begin();
    m_Manager->StartGame();
    m_Manager->StartGame();
    RunFor(1);
    std::vector<std::string> warnings = m_Log.TakeWarnings();
    // Other warnings are dropped, since only the ones about missing music are counted.
    std::erase_if(warnings, [](const std::string& line) {
        return line.find("null Music Definition") == std::string::npos;
    });
    // Once as the scene starts, once as the second run starts.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_GT(RunnerZ(), 0);
}

// Begin isn't called, so there is no run in the scene and the receiver is the only runner
// component spawned.
TEST_F(RunnerTest, TheDinosaursSoundsMoveNoneOfTheRunsDraws) {
    Hub::AudioManager::Initiailize();
    AddressableAssetAPI::SetRemoteDownloadURL("http://bundles/");
    RunFrames(2);
    // The dinosaur's own growl and stomp, on a receiver with no chase to wait for.
    const Ref<TRexSoundReceiver> dinosaur =
        Spawn("components: {ArcadeRunners.KRVRunner.TRexSoundReceiver: "
              "{m_GrowlSFX: [minigames/arcade_runners/runner/sounds/growl], "
              "m_FootstepSFX: [minigames/arcade_runners/runner/sounds/stomp]}}")
            ->GetComponent<TRexSoundReceiver>();
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            // Four rounds of one growl and one footstep make the 8 sounds expected below.
            for (int i = 0; i < 4; ++i) {
                dinosaur->PlayGrowl();
                dinosaur->PlayFootstep();
            }
        },
        {.sounds = 8}))
        << "four growls and four steps";
}

// Crates are switched on so that an empty obstacle list shows that placing has stopped, not that
// there was nothing to place.
TEST_F(RunnerTest, WhileNoPieceFitsTheTrackNothingIsPlacedOrClearedAway) {
    // A long indoor run without a single indoor piece: from the first frame of the run the next
    // piece never fits.
    Begin(true, "runner/middle, runner/start, runner/end, runner/checkpoint",
          "{Environment: Outdoor, MinLength: 3, MaxLength: 4}, "
          "{Environment: Indoor, MinLength: 5000, MaxLength: 5001}");
    m_Manager->StartGame();
    RunFor(10);
    ASSERT_FALSE(m_Track->GetTrack().empty());
    // In a normal run the oldest piece is at most 20 units behind the runner. Here it is left more
    // than 100 behind, because clearing has stopped along with laying.
    EXPECT_LT(m_Track->GetTrack().front()->GetObject()->GetPosition().z, RunnerZ() - 100);
    EXPECT_TRUE(m_Track->GetObstacles().empty());
    EXPECT_TRUE(FindComponents<KRVPickup>().empty());
}

TEST_F(RunnerTest, TwoCrashesEndTheRunAndTakeTheObstaclesAway) {
    Begin(true);
    m_Manager->StartGame();
    RunFor(1);
    EXPECT_FALSE(m_Track->GetObstacles().empty());
    // The message goes straight to the runner, so the result doesn't depend on where the generator
    // put its crates.
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    EXPECT_EQ(m_Runner->GetCurrentLives(), 1);
    EXPECT_TRUE(m_Runner->IsGodMode());
    // This hit falls in the protected time after the first and costs nothing.
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    EXPECT_EQ(m_Runner->GetCurrentLives(), 1);
    // Long enough for the protection to end, so the next hit takes the last life.
    RunFor(3.2);
    EXPECT_FALSE(m_Runner->IsGodMode());
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    EXPECT_TRUE(m_Runner->IsDead());
    EXPECT_TRUE(m_Track->GetObstacles().empty());
    const float distance = m_Runner->GetDistanceTraveled();
    RunFor(2);
    // An exact comparison is right here, since a dead runner must not move at all.
    EXPECT_EQ(m_Runner->GetDistanceTraveled(), distance);
}

TEST_F(RunnerTest, AShieldTakesAHitAndASprintRestoresTheLives) {
    Begin();
    m_Manager->StartGame();
    RunFor(1);
    m_Runner->EnableShield(true);
    // The shield is used up in place of a life, so the count stays at 2.
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    EXPECT_EQ(m_Runner->GetCurrentLives(), 2);
    EXPECT_FALSE(m_Runner->IsShieldActive());
    // After a shielded hit, 1.1 seconds are enough for the next one to count, much less than the
    // 3.2 allowed after a lost life in the crash test.
    RunFor(1.1);
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    EXPECT_EQ(m_Runner->GetCurrentLives(), 1);
    RunFor(0.5);
    // Read just before the sprint, because the base speed changes during a run. A base of 20 would
    // give a sprint of 30.
    const float base = m_Runner->GetBaseSpeed();
    m_Runner->EnableSprint(true);
    EXPECT_EQ(m_Runner->GetCurrentLives(), 2);
    EXPECT_NEAR(m_Runner->GetCurrentSpeed(), base * 1.5f, 0.01f);
    // The sprint is over after 5.1 seconds, but its protection lasts a little longer.
    RunFor(5.1);
    EXPECT_FALSE(m_Runner->IsSprinting());
    EXPECT_TRUE(m_Runner->IsGodMode());
    // No crates are on this track, so nothing can take a life while the time passes.
    RunFor(20);
    EXPECT_EQ(m_Runner->GetCurrentLives(), 2);
}

TEST_F(RunnerTest, ARestartDuringASprintLeavesTheNewRunUnprotected) {
    Begin();
    m_Manager->StartGame();
    RunFor(1);
    m_Runner->EnableSprint(true);
    // The restart comes in the middle of the sprint, and both sprint and protection must be gone
    // at once, before another frame runs.
    m_Manager->StartGame();
    EXPECT_FALSE(m_Runner->IsGodMode());
    EXPECT_FALSE(m_Runner->IsSprinting());
    // Lets the new run get past its start flight before the hit that must cost a life.
    RunFor(2);
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    EXPECT_EQ(m_Runner->GetCurrentLives(), 1);
}

TEST_F(RunnerTest, ArrowKeysChangeLaneOncePerLockAndStopAtTheEdge) {
    Begin();
    m_Manager->StartGame();
    RunFor(0.6);
    // Lanes move the holder inside the runner, so its local x is read and not the position of the
    // runner itself.
    const auto holderX = [this] { return m_Runner->GetPlayerTransform()->GetLocalPosition().x; };
    InputFeed::PressKey(Key::Left);
    RunFrames();
    InputFeed::ReleaseKey(Key::Left);
    // Right comes while the move to the left is still going and is ignored. Had it counted, the
    // holder would be back at 0 instead of -4.
    InputFeed::PressKey(Key::Right);
    RunFrames();
    InputFeed::ReleaseKey(Key::Right);
    RunFor(0.6);
    EXPECT_EQ(holderX(), -4);
    // The runner is already in the leftmost lane, so a second Left changes nothing.
    InputFeed::PressKey(Key::Left);
    RunFrames();
    InputFeed::ReleaseKey(Key::Left);
    RunFor(0.6);
    EXPECT_EQ(holderX(), -4);
    InputFeed::PressKey(Key::Right);
    RunFrames();
    InputFeed::ReleaseKey(Key::Right);
    RunFor(0.6);
    EXPECT_EQ(holderX(), 0);
    EXPECT_FALSE(m_Runner->IsStrafing());
}

}

namespace {

/// The body sensor against pieces of track and obstacles placed by hand.
class RunnerContacts : public RunnerTest {
protected:
    // The new templates are added first, then the game is begun without crates and run for 0.6
    // seconds, just past the start flight. Each test therefore starts with the runner flying in
    // the middle lane.
    RunnerContacts() {
        AddContent("runner/vines.template.yaml", R"(
name: Vines
components: {ArcadeRunners.KRVRunner.Obstacle: {slideToEvade: true}}
children:
  - {name: Curtain, layer: Obstacle, position: [0, 3, 0], components: {BoxCollider: {size: [2, 2, 1]}}}
)");
        // The boxes span 2.1 to 3.1 and 2.9 to 3.9, so the body meets both, yet they belong to one
        // obstacle.
        AddContent("runner/two_crates.template.yaml", R"(
name: Two Crates
components: {ArcadeRunners.KRVRunner.Obstacle: {}}
children:
  - {name: Low, layer: Obstacle, position: [0, 2.6, 0], components: {BoxCollider: {size: [2, 1, 1]}}}
  - {name: High, layer: Obstacle, position: [0, 3.4, 0], components: {BoxCollider: {size: [2, 1, 1]}}}
)");
        // The posts are appended as further children, which works only while the segment text ends
        // with its list of children.
        AddContent("runner/gate.template.yaml", SegmentTemplate("isCheckpoint: true", 12) + R"(
  - {name: Left Post, layer: TrackSegment, position: [-1, 3, 0], components: {BoxCollider: {size: [1, 2, 0.5], isTrigger: true}}}
  - {name: Right Post, layer: TrackSegment, position: [1, 3, 0], components: {BoxCollider: {size: [1, 2, 0.5], isTrigger: true}}}
)");
        Begin();
        m_Manager->StartGame();
        RunFor(0.6);
    }

    /// Puts a copy of the template in the runner's way, and lets it fly through.
    void FlyThrough(std::string_view address) {
        // The spot is measured from the runner's own object and not its body, because these
        // templates already raise their colliders to the body's height of 3.
        Instantiate(Assets::Load<Template>(address),
                    m_Runner->GetObject()->GetPosition() + Vector3(0, 0, 6), Quaternion());
        RunFor(1);
    }
};

TEST_F(RunnerContacts, AnObstacleTouchedTwiceCountsOnceAndADiverPassesUnderVines) {
    FlyThrough("runner/two_crates");
    EXPECT_EQ(m_Runner->GetObstaclesCollidedWith(), 1);
    EXPECT_EQ(m_Runner->GetCurrentLives(), 1);

    // Waits out the protection from the crates, so that touching the vines would count.
    RunFor(3);
    InputFeed::PressKey(Key::Down);
    RunFrames();
    InputFeed::ReleaseKey(Key::Down);
    // The vines are met during the dive, which has to last until the runner is past them.
    FlyThrough("runner/vines");
    EXPECT_EQ(m_Runner->GetObstaclesCollidedWith(), 1);
    // The body's last contact must not be the vines, which shows more than an unchanged count
    // would.
    EXPECT_NE(FindComponent<PlayerCollider>()->GetLastCollision()->GetName(), "Vines");
}

TEST_F(RunnerContacts, EachPostOfACheckpointPaysAndEggsAreCollected) {
    const int before = m_Manager->GetPointsCollected();
    FlyThrough("runner/gate");
    // Two posts add 50 together, so each is worth 25.
    EXPECT_EQ(m_Manager->GetPointsCollected(), before + 50);
    EXPECT_EQ(m_Runner->GetObstaclesCollidedWith(), 0);

    const Ref<SceneObject> egg = Instantiate(
        Assets::Load<Template>("runner/egg"),
        m_Runner->GetColliderTransform()->GetPosition() + Vector3(0, 0, 5), Quaternion());
    RunFor(1);
    // A collected egg is switched off but still exists, so the Ref can be read.
    EXPECT_FALSE(egg->IsActive());
    EXPECT_EQ(m_Runner->GetCoinsCollected(), 1);
    // The 50 from the gate plus 1 for the egg.
    EXPECT_EQ(m_Manager->GetPointsCollected(), before + 51);
}

TEST_F(RunnerContacts, TheCheckpointGuessNeverRisesUntilOneIsPassed) {
    const float first = m_Manager->EstimateNextCheckpointDistance();
    EXPECT_GT(first, 0);
    RunFor(1);
    EXPECT_LE(m_Manager->EstimateNextCheckpointDistance(), first);
    // Called directly, so the test needn't wait for the runner to reach a checkpoint. Until
    // another one is known, the estimate must still not be negative.
    m_Manager->PassCheckpoint();
    EXPECT_FALSE(m_Manager->GetNextCheckpoint());
    EXPECT_GE(m_Manager->EstimateNextCheckpointDistance(), 0);
}

}

namespace {

TEST_F(RunnerContacts, TheMagnetDrawsInEggsAndLeavesPowerUpsWhereTheyAre) {
    m_Runner->EnableMagnet(true);
    // Four across and four ahead is about 5.7 away, inside the magnet's radius of 6 but a whole
    // lane outside the body's reach.
    const Vector3 beside = m_Runner->GetColliderTransform()->GetPosition() + Vector3(4, 0, 4);
    const Ref<SceneObject> egg =
        Instantiate(Assets::Load<Template>("runner/egg"), beside, Quaternion());
    // Mirrored to the other side at the same distance, so only the type of pickup differs.
    const Ref<SceneObject> shield = Instantiate(Assets::Load<Template>("runner/shield"),
                                                beside + Vector3(-8, 0, 0), Quaternion());
    RunFor(0.5);
    EXPECT_EQ(m_Runner->GetCoinsCollected(), 1);
    EXPECT_FALSE(egg->IsActive());
    EXPECT_EQ(shield->GetPosition().x, beside.x - 8);
    EXPECT_FALSE(m_Runner->IsShieldActive());
    // The magnet runs out in this time and its sensor is switched off again.
    RunFor(8);
    EXPECT_FALSE(m_Runner->GetPlayerTransform()->FindChild("Magnet")->IsActiveSelf());
}

TEST_F(RunnerContacts, RumbleClosesInAfterALostLifeAndBendsNoMoreAtTheEnd) {
    const auto behind = [this] {
        return m_Runner->GetObject()->GetPosition().z - FindObject("Pursuer")->GetPosition().z;
    };
    // Without a crash the pursuer settles about 10 units behind. A lost life brings it to about 5.
    RunFor(7);
    EXPECT_NEAR(behind(), 10, 1);
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    RunFor(5);
    EXPECT_NEAR(behind(), 5, 1);
    EXPECT_TRUE(FindComponent<PursuitController>()->IsCloseToPlayer());

    // Begin sets the chance of a bend to 1 and the smallest angle to 4, so some bend must be
    // present by now.
    const Vector4 bend = ShaderGlobals().GetVector("_HorizonOffset");
    EXPECT_NE(bend, Vector4());
    // Five seconds after the first crash the protection is over, so this one ends the run.
    m_Runner->GetObject()->SendMessage("OnObstacleCollide");
    RunFor(4);
    EXPECT_TRUE(m_Runner->IsDead());
    const Vector4 frozen = ShaderGlobals().GetVector("_HorizonOffset");
    RunFor(1);
    // The bend stays as it was at the end of the run, and only the restart below sets it back to
    // zero.
    EXPECT_EQ(ShaderGlobals().GetVector("_HorizonOffset"), frozen);
    m_Manager->StartGame();
    RunFrames();
    EXPECT_EQ(ShaderGlobals().GetVector("_HorizonOffset"), Vector4());
}

}

}
