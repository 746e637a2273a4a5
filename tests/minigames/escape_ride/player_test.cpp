/*
 * Plays a spawned bike and rider on a flat floor through keys, direct state changes and sent
 * messages, then reads back states, session tallies and body positions. The fixture builds the
 * manager with its track, the HUD and a player at a starting checkpoint, so each test has only to
 * choose its state and act. State changes are checked at once where they take effect within the
 * call, and after simulated time where a delay or the physics decides. The tests share the
 * manager's session with the player's states, which is where flips, air time and the running clock
 * are read.
 */
#include "engine/animation/animator/animator.h"
#include "engine/input/input_feed.h"
#include "minigames/escape_ride/character_pose.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/motorbike_states.h"
#include "minigames/escape_ride/player_crash.h"
#include "minigames/escape_ride/scene_environment.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// Bike, rider, HUD and manager on a bare track. The track holds nothing but a floor, so whatever
// gates, exits or hazards would cause has to be called or sent by hand.
class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        AddContent("escape_ride_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/game_data
levels: [{id: 0, sceneNames: [Ride]}]
)");
        // The floor's box is 1 high and centred at -0.5, which puts its top at y = 0; heights in
        // the tests are therefore heights above the ground. It reaches from x = -200 to 200, room
        // enough for the long rides.
        const Ref<SceneObject> game = Spawn(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager: {gameData: escape_ride_test/game_data, environmentTransform: ./Environment}
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontTemplateManager:
    PlayerTemplate: minigames/escape_ride/player
    characterTemplateItems:
      - {characterType: AGENT_VELLO, Template: minigames/escape_ride/riders/vello}
      - {characterType: MR_TORVIN, Template: minigames/escape_ride/riders/torvin}
children:
  - name: Environment
    components: {Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}
    children:
      - {name: Track Ground, components: {BoxCollider2D: {size: [400, 1], offset: [0, -0.5]}}}
)");
        Spawn(
            "{name: Screen, components: {Canvas: {}}, children: [{from: minigames/escape_ride/hud/hud}]}");
        m_Manager = game->GetComponent<EscapeQuelmontGameManager>();
        // The manager's own description names no HUD, so it is joined here, before any state puts
        // up a message that the tests look for under it.
        m_Manager->hud = FindComponent<EscapeQuelmontHud>();
        m_Player = Spawn("{from: minigames/escape_ride/player}")->GetComponent<Player>();
        // The checkpoint comes first, as the rider and bike are then created at the last one
        // collected. Its place is 1.2 above the floor, and the second that follows lets the bike
        // drop and come to rest.
        m_Player->CheckpointCollected(-1, {0, 1.2f, 0}, {}, 0);
        m_Player->CreateCharacterAtLastCheckpoint();
        RunFor(1);
    }

    // Runs on after the release too, so the game has seen the key go up before the caller checks
    // anything or presses another.
    void Hold(Key key, double seconds) {
        InputFeed::PressKey(key);
        RunFor(seconds);
        InputFeed::ReleaseKey(key);
        RunFrames();
    }

    /// High over the floor, rising and turning back, as off a big kicker.
    static void ThrowIntoABackFlip(const Ref<Motorbike>& bike) {
        // With the bodies under the chassis, one SetPosition carries the wheels along with it.
        // They go back to the vehicle before any speed is given, so the physics again moves each
        // by itself.
        bike->SetParentRigidBodiesToChassis();
        bike->SetPosition({0, 12, 0}, {});
        bike->SetParentRigidBodiesToVehicle();
        bike->SetVelocity({0, 8}, 0);
        // Each body gets the same spin, so the bike turns as one piece. A positive spin is a back
        // flip: at 400 degrees a second a full turn takes 0.9 s, inside the two seconds the tests
        // allow for it.
        for (const Ref<Body2D>& body : bike->rigidBodies)
            body->SetAngularVelocity(400);
    }

    Ref<EscapeQuelmontGameManager> m_Manager;
    Ref<Player> m_Player;
};

TEST_F(PlayerTest, TheKeysDriveBrakeAndSpinTheBikeAndLeanTheRider) {
    m_Player->SetState<PlayerActiveState>();
    int throttles = 0, brakes = 0;
    m_Player->onThrottleApplied.Add(m_Player, [&] { ++throttles; });
    m_Player->onBrakeApplied.Add(m_Player, [&] { ++brakes; });
    InputFeed::PressKey(Key::Up);
    InputFeed::PressKey(Key::Down);
    RunFor(0.5);
    // A negative motor speed drives the bike forward, towards greater x.
    EXPECT_LT(m_Player->vehicle->BackWheelMotorSpeed(), -200);
    // The event repeats for as long as the key is held; more than 20 calls in half a second could
    // not come from one call a press.
    EXPECT_GT(throttles, 20);
    EXPECT_EQ(brakes, 0) << "the throttle wins";
    // Down has been held all along, so letting go of Up hands over to the brake without a new
    // press.
    InputFeed::ReleaseKey(Key::Up);
    RunFor(0.3);
    EXPECT_GT(brakes, 10);
    EXPECT_EQ(m_Player->vehicle->BackWheelMotorSpeed(), 0);
    InputFeed::ReleaseKey(Key::Down);

    Hold(Key::A, 0.3);
    // Hold has already released the key and run on, so the lean must still be well back at this
    // point. Negative is back, the same way that A spins the bike.
    const float lean =
        m_Player->character->poseAnimation->animatorBlender->currentAnimator->GetFloat(
            CharacterAnimatorNames::LEAN_AMOUNT);
    EXPECT_LT(lean, -0.5f) << "leaning back with the spin";
    Hold(Key::Space, 0.1);
}

TEST_F(PlayerTest, ATutorialStartsTheBikeAtOnceAndItDrivesItselfToTheGate) {
    // Set before the state is entered, because hasStarted is checked straight after SetState with
    // no frame run between.
    m_Manager->levelData.isTutorial = true;
    const auto starting = m_Player->SetState<PlayerGameStartingState>();
    EXPECT_TRUE(starting->hasStarted);
    // No key is down here: the wheel's speed comes from the starting state alone.
    RunFor(0.5);
    EXPECT_LT(m_Player->vehicle->BackWheelMotorSpeed(), -200);

    m_Manager->levelData.isTutorial = false;
    const auto level = m_Player->SetState<PlayerGameStartingState>();
    EXPECT_FALSE(level->hasStarted) << "first the how-to-play panel";
    RunFor(1);
    Hold(Key::Space, 0.1);
    EXPECT_TRUE(RunUntil([&] { return level->hasStarted; }, 8)) << "the banner's leaving starts it";
    // With no start gate on this track, its message is sent to the rider's object by hand.
    m_Player->character->GetObject()->SendMessage("OnGameStartReached", Ref<Component>());
    EXPECT_TRUE(m_Player->IsInState<PlayerActiveState>());
}

TEST_F(PlayerTest, ACrashRestartsAtTheCheckpointWithAShelteredBike) {
    // At x = 6, away from the fixture's checkpoint at x = 0, so the later position check shows
    // which of the two was used.
    m_Player->CheckpointCollected(2, {6, 1.2f, 0}, {}, 3);
    m_Player->SetState<PlayerActiveState>();
    int crashes = 0, restarts = 0;
    m_Player->onCrashed.Add(m_Player, [&] { ++crashes; });
    m_Player->onRestartDone.Add(m_Player, [&] { ++restarts; });
    // Kept to follow the old rider through the restart. A Ref reads as false once its object is
    // destroyed, which is how the new rider is told from the old one below.
    const Ref<Character> thrown = m_Player->character;
    m_Player->SetCrashedState(CrashOption::IMPACT);
    // No frame has run since the crash: the event, both ragdoll and wreck states and the stopped
    // clock all come within the one call.
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(thrown->IsInState<CharacterRagdollState>());
    EXPECT_TRUE(m_Player->vehicle->IsInState<MotorbikeCrashedState>());
    EXPECT_FALSE(m_Manager->sessionData.isPlayerActive) << "the clock stops";
    RunFor(3.1);
    EXPECT_TRUE(m_Manager->hud->contentsTransform
                    ->GetComponentInChildren<EscapeQuelmontCharacterRecoveryMessage>());
    EXPECT_TRUE(RunUntil([&] { return m_Player->IsInState<PlayerRestartingState>(); }, 4));
    EXPECT_FALSE(thrown) << "a new rider";
    EXPECT_NEAR(m_Player->vehicle->ChassisPosition().x, 6, 0.01f);
    // A kinematic body is not moved by gravity or contacts, so the bike stays at the checkpoint
    // until the countdown ends.
    EXPECT_TRUE(m_Player->vehicle->ChassisRigidBody()->IsKinematic()) << "held through the 3-2-1";
    EXPECT_FALSE(m_Manager->sessionData.isPlayerActive);
    EXPECT_TRUE(RunUntil([&] { return restarts == 1; }, 3));
    EXPECT_TRUE(m_Player->IsInState<PlayerActiveState>());
    EXPECT_TRUE(m_Manager->sessionData.isPlayerActive);
    EXPECT_TRUE(m_Player->vehicle->HasWheelOnGround()) << "active only once a wheel is down";
    // Rider and bike carry the same option while sheltered, and both must drop back to 0 when the
    // behaviour removes itself, within 10.1 s.
    EXPECT_EQ(m_Player->character->invulnerableOption, 7);
    EXPECT_EQ(m_Player->vehicle->invulnerableOption, 7);
    RunFor(10.1);
    EXPECT_EQ(m_Player->character->invulnerableOption, 0);
    EXPECT_EQ(m_Player->vehicle->invulnerableOption, 0);
    EXPECT_FALSE(m_Player->GetComponent<PlayerInvulnerableBehaviour>());
}

TEST_F(PlayerTest, AWreckNamesItsCauseAndTheThirdTapLearnsTheHint) {
    // The tap count is kept in one player record and the hint's shown flag in the other. Both are
    // emptied, or taps left from elsewhere would make the hint known too early.
    EscapeQuelmontUtils::ClearPlayer();
    GorvaneUtil::ClearPlayer();
    for (const auto& [option, text] :
         {std::pair{DestroyOption::VORPUFF, "VORPUFFS BROKE YOUR RIDE!"},
          std::pair{DestroyOption::LIMITS_EXCEEDED, "YOUR RIDE IS BUSTED!"},
          std::pair{DestroyOption::LASER, ""}}) {
        EXPECT_EQ(PlayerDestroyedState::InfoText(option), text);
        m_Player->SetState<PlayerActiveState>();
        m_Player->SetDestroyedState(option);
        const auto catcher = m_Manager->hud->messagesTransform
                                 ->GetComponentInChildren<EcapeQuelmontDeathRestartMessage>();
        ASSERT_TRUE(catcher);
        // Holds in all three rounds: the third opens with two taps counted, and only the tap made
        // during it brings the count to 3 and marks the hint as learned.
        EXPECT_TRUE(catcher->contentTransform->IsActive()) << "the hint is not yet known";
        RunFor(1.2);
        Hold(Key::Space, 0.05);
        // Each round has to end in the active state again, since the next one wrecks the bike from
        // there.
        EXPECT_TRUE(RunUntil([&] { return m_Player->IsInState<PlayerActiveState>(); }, 10));
    }
    EXPECT_EQ(EscapeQuelmontUtils::GetPlayer().tapToReplayInteractionCount, 3);
    EXPECT_TRUE(GorvaneUtil::GetPlayer().HasMessageShown(
        PlayerMessageNames::ESCAPE_QUELMONT_TAP_TO_RESTART_SHOWN));
}

TEST_F(PlayerTest, AFlipInTheAirCountsAndItsLandingBoosts) {
    const auto active = m_Player->SetState<PlayerActiveState>();
    const Ref<Motorbike> bike = m_Player->vehicle;
    ThrowIntoABackFlip(bike);
    // The flip is counted in flight, as soon as the turn is complete, and one flip leaves a boost
    // of 2 waiting. The boost itself is switched on only later, at the landing.
    EXPECT_TRUE(RunUntil([&] { return m_Manager->sessionData.tricks.backFlips == 1; }, 2));
    EXPECT_FLOAT_EQ(active->jumpSpeedBoost, 2);
    EXPECT_TRUE(active->isInAir);
    EXPECT_TRUE(RunUntil([&] { return bike->isBoostEnabled; }, 8)) << "the landing boosts";
    EXPECT_EQ(PlayerActiveState::ToFeet(39), 99);
}

TEST_F(PlayerTest, AShelteredBikeWhirlingOnItsRiderScoresNothingUntilItIsBackOnItsWheels) {
    const auto active = m_Player->SetState<PlayerActiveState>();
    m_Player->AddBehaviour<PlayerInvulnerableBehaviour>();
    const Ref<Motorbike> bike = m_Player->vehicle;
    // The body's rotation is not wrapped at 360, so the difference from this reading gives whole
    // turns: more than 720 is over two of them.
    const float before = bike->ChassisRigidBody()->GetRotation();
    // Throttle and a lean back tip the bike over; the shelter bounces the rider off the ground.
    InputFeed::PressKey(Key::Up);
    InputFeed::PressKey(Key::A);
    RunFor(8);
    InputFeed::ReleaseKey(Key::A);
    InputFeed::ReleaseKey(Key::Up);
    RunFrames();
    // An assertion that stops the test, since a thrown rider would also score nothing and the
    // checks below would then pass for the wrong reason.
    ASSERT_TRUE(m_Player->IsInState<PlayerActiveState>()) << "the shelter keeps the rider on";
    EXPECT_GT(bike->ChassisRigidBody()->GetRotation() - before, 720) << "the bike whirled over";
    EXPECT_TRUE(active->isTumbling);
    EXPECT_EQ(m_Manager->sessionData.tricks.backFlips, 0);
    EXPECT_EQ(m_Manager->sessionData.tricks.frontFlips, 0);
    EXPECT_EQ(m_Manager->sessionData.TrickScore(), 0) << "nor air time";

    // Sets the bike upright and at rest just above the floor, keeping its x, so that its wheels
    // come down and end the tumble.
    bike->SetParentRigidBodiesToChassis();
    bike->SetPosition({bike->ChassisPosition().x, 0.7f, 0}, {});
    bike->SetParentRigidBodiesToVehicle();
    bike->SetVelocity({}, 0);
    EXPECT_TRUE(RunUntil([&] { return !active->isTumbling; }, 2)) << "back on its wheels";
    // The same throw as ThrowIntoABackFlip, but from where the bike now stands instead of from x =
    // 0.
    bike->SetParentRigidBodiesToChassis();
    bike->SetPosition(bike->ChassisPosition() + Vector3(0, 12, 0), {});
    bike->SetParentRigidBodiesToVehicle();
    bike->SetVelocity({0, 8}, 0);
    for (const Ref<Body2D>& body : bike->rigidBodies)
        body->SetAngularVelocity(400);
    EXPECT_TRUE(RunUntil([&] { return m_Manager->sessionData.tricks.backFlips == 1; }, 2))
        << "a flip off the wheels counts again";
}

TEST_F(PlayerTest, ARiderGrazingTheGroundKeepsTheFlipWhileOneLyingThereEndsTheJump) {
    m_Player->AddBehaviour<PlayerInvulnerableBehaviour>();
    // Seconds the sheltered rider's body touches the ground early in a back flip.
    for (const auto& [touch, counts] : {std::pair{0.1, true}, std::pair{0.4, false}}) {
        const auto active = m_Player->SetState<PlayerActiveState>();
        ThrowIntoABackFlip(m_Player->vehicle);
        // The touch has to fall inside the turn. At 400 degrees a second, 45 degrees are passed
        // after about 0.11 s, long before the flip is complete.
        ASSERT_TRUE(RunUntil([&] { return active->jumpDeltaAngle > 45; }, 1));
        // The session's tally runs on from round to round, so the second round compares with its
        // own start and not with 0.
        const int before = m_Manager->sessionData.tricks.backFlips;
        // Reports the contact once a frame until the frames add up to the wanted time; with a
        // delta of 0.025 s, 0.4 s is about 16 reports in a row.
        for (double touched = 0; touched < touch; touched += Time::Delta()) {
            m_Player->character->onBodyGrounded();
            RunFrames();
        }
        // RunUntil tells whether the condition came true in time, so the round that must not count
        // waits out its full two seconds.
        EXPECT_EQ(RunUntil([&] { return m_Manager->sessionData.tricks.backFlips > before; }, 2),
                  counts)
            << touch;
        EXPECT_EQ(active->isTumbling, !counts) << touch;
        EXPECT_EQ(active->isJumping, counts) << touch;
    }
}

TEST_F(PlayerTest, AtTheExitTheRiderCheersAndTheLevelCompletes) {
    m_Player->SetState<PlayerActiveState>();
    int reached = 0;
    m_Player->onReachedEndGoal.Add(m_Player, [&] { ++reached; });
    m_Player->character->GetObject()->SendMessage("OnEventReachedEndGoal", Ref<Component>());
    EXPECT_TRUE(m_Player->IsInState<PlayerLevelGoalReachedState>());
    EXPECT_TRUE(m_Player->character->IsInState<CharacterPassedLevelState>());
    EXPECT_FALSE(m_Manager->sessionData.isTimerActive);
    EXPECT_TRUE(RunUntil([&] { return m_Player->IsInState<PlayerLevelCompleteState>(); }, 2.5));
    // Read only after the level is complete, so a second call on the way there would show up as
    // well.
    EXPECT_EQ(reached, 1);
}

}
}

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

TEST_F(PlayerTest, TheBikeRidesAlongTheGroundUprightAndSpinsInTheAir) {
    m_Player->SetState<PlayerActiveState>();
    const Ref<Motorbike> bike = m_Player->vehicle;
    const float startX = bike->ChassisPosition().x;
    Hold(Key::Up, 3);
    EXPECT_GT(bike->ChassisPosition().x - startX, 6) << "the back wheel drives it on";
    EXPECT_LT(std::abs(bike->AngleBetweenGround()), 30) << "and it stays on its wheels";
    EXPECT_TRUE(m_Player->IsInState<PlayerActiveState>()) << "the rider is still on";

    bike->SetParentRigidBodiesToChassis();
    // Lifts the bike 10 units with the rotation it rode in on, so the turn measured next comes
    // from the held key and not from the move.
    bike->SetPosition(bike->ChassisPosition() + Vector3(0, 10, 0), bike->ChassisRotation());
    bike->SetParentRigidBodiesToVehicle();
    bike->SetVelocity({4, 6}, 0);
    const float before = bike->ChassisRigidBody()->GetRotation();
    Hold(Key::A, 0.8);
    // 120 degrees in a hold of 0.8 s is about 150 a second on average, in the positive, backward
    // direction.
    EXPECT_GT(bike->ChassisRigidBody()->GetRotation() - before, 120)
        << "a held spin turns the bike back over in the air";
}

}
}
