/*
 * Plays small platformer scenes frame by frame and checks what the characters, pickups, weapons,
 * level and help pages do in them. The fixtures spawn scene objects from YAML text, keep
 * references to the components under test, and let frames pass so that forces, input, triggers and
 * timers take effect before anything is read back. Player input comes in through on-screen axis
 * shares and buttons registered under the fixture's own pointer, so a held direction lasts across
 * frames until it is set back. CharacterTest is the base for the level and pickup fixtures, which
 * add their objects to its walking hero. Expected positions follow from box sizes: a character's
 * position is the centre of its box, so half a width or height separates it from whatever it
 * touches.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/input/on_screen_input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/platformer/abilities.h"
#include "minigames/framework/platformer/ai.h"
#include "minigames/framework/platformer/elements.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/instructions.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/pickups.h"
#include "minigames/framework/platformer/platformer_camera.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/platformer_input.h"
#include "minigames/framework/platformer/points_keeper.h"
#include "minigames/framework/platformer/sound_service.h"
#include "minigames/framework/platformer/weapons.h"
#include "support/engine_test.h"

namespace Dudu::Platformer {
namespace {

/// A one-by-two character above a floor whose top is at y = 0, a wall at x = 3, a one-way ledge
/// whose top is at y = 3, and a ceiling at y = 8.
class PlatformerTest : public EngineTest {
protected:
    // The hero's bottom starts at 1.5 - 1 = 0.5, above the floor, so tests begin in the air and
    // need some time to pass before they may assume it is grounded. Its own box is a trigger on a
    // layer in neither mask, while the floor, wall and ceiling use the default layer.
    PlatformerTest() {
        // The floor is kept because one test moves it. Its top is -0.5 + 0.5 = 0, the level
        // against which landings are measured.
        m_Floor = Spawn(
            "{name: Floor, position: [0, -0.5, 0], components: {BoxCollider2D: {size: [40, 1]}}}");
        Spawn("{name: Wall, position: [3.5, 2, 0], components: {BoxCollider2D: {size: [1, 3]}}}");
        Spawn(
            "{name: Ceiling, position: [0, 8.5, 0], components: {BoxCollider2D: {size: [40, 1]}}}");
        // The ledge's layer is what makes it one-way, since the controller lists Water in its
        // one-way mask. It spans x = -6 to -2, so a hero at x = -4 is wholly beneath or above it.
        // The friction of 0.25 is read by the surface test.
        Spawn("{name: Ledge, layer: Water, position: [-4, 2.9, 0], components: {BoxCollider2D: "
              "{size: [4, 0.2]}, Dudu.Platformer.PlatformerSurface: {m_Friction: 0.25}}}");
        m_Object = Spawn(R"(
name: Hero
layer: Ignore Raycast
position: [0, 1.5, 0]
components:
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default], m_OneWayPlatformMask: [Water]}
)");
        m_Controller = m_Object->GetComponent<PlatformerController>();
    }

    // The box is two units high and centred on the position, so the feet are one unit below it.
    // Changing the box height in the YAML means changing this too.
    float Bottom() const { return m_Object->GetPosition().y - 1; }

    Ref<SceneObject> m_Floor;
    Ref<SceneObject> m_Object;
    Ref<PlatformerController> m_Controller;
};

// One frame isn't enough to fall half a unit, so the first check sees the hero still in the air.
// Summing the flag over 90 frames counts the frames in which it is up: a total of one means it is
// raised for a single frame and the hero doesn't bounce or flicker between grounded and airborne.
TEST_F(PlatformerTest, ItFallsOntoTheGroundAndStandsThere) {
    RunFrames();
    EXPECT_FALSE(m_Controller->GetState().IsGrounded());
    int landings = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        landings += m_Controller->GetState().JustGotGrounded;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(m_Controller->GetState().IsGrounded());
    EXPECT_NEAR(Bottom(), 0, 0.05f);
    // An exact zero shows that gravity doesn't pile up in the force while the hero stands;
    // otherwise it would drop at speed on leaving an edge.
    EXPECT_EQ(m_Controller->GetForce().y, 0);
}

TEST_F(PlatformerTest, AWallStopsItAndTheSpeedIntoIt) {
    RunFor(1);
    // As a running ability does, it asks for its speed every step.
    for (int frame = 0; frame < 60; ++frame) {
        m_Controller->SetHorizontalForce(6);
        RunFrames();
    }
    // The wall's left face is at x = 3.5 - 0.5 = 3, and half the hero's width is 0.5, so its
    // centre stops at 2.5.
    EXPECT_NEAR(m_Object->GetPosition().x, 2.5f, 0.05f);
    EXPECT_TRUE(m_Controller->GetState().IsCollidingRight);
    // The force was set to 6 before the last frame too, so the zero shows that the controller
    // clears it within the very frame in which it meets the wall.
    EXPECT_EQ(m_Controller->GetForce().x, 0);
}

// Starts on the floor under the ledge, so the way up leads through the ledge's box. The same
// surface must let the hero pass upwards and then hold it on the way down.
TEST_F(PlatformerTest, ItJumpsUpThroughAOneWayLedgeLandsOnItAndHitsTheCeilingAbove) {
    m_Object->SetPosition({-4, 1, 0});
    RunFor(1);
    ASSERT_NEAR(Bottom(), 0, 0.05f);
    m_Controller->SetVerticalForce(15);
    // The peak has to be tracked during the flight, because by the end of the loop the hero has
    // come down again. A peak above 3.2 proves that its feet cleared the ledge's top at 3 before
    // it landed there.
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        highest = std::max(highest, Bottom());
    }
    EXPECT_GT(highest, 3.2f);
    EXPECT_TRUE(m_Controller->GetState().IsGrounded());
    EXPECT_NEAR(Bottom(), 3, 0.05f);
    EXPECT_EQ(m_Controller->GetStandingOn()->GetObject()->GetName(), "Ledge");

    // The ceiling is solid from below.
    m_Controller->SetVerticalForce(40);
    // Waiting for the contact stops the run at the frame of the hit, before the fall separates the
    // hero from the ceiling. Its top, y + 1, must then be at 8, and the upward force gone, or it
    // would hang there.
    EXPECT_TRUE(RunUntil([this] { return m_Controller->GetState().IsCollidingAbove; }, 2));
    EXPECT_NEAR(m_Object->GetPosition().y + 1, 8, 0.05f);
    EXPECT_LE(m_Controller->GetForce().y, 0);
}

// A plain floor hands the wanted speed back unchanged, 4 for 4. On the ledge the surface's
// friction scales it: 4 * 0.25 = 1.
TEST_F(PlatformerTest, TheSurfaceItStandsOnSetsHowFastItsSpeedFollows) {
    RunFor(1);
    EXPECT_EQ(m_Controller->ApplyFriction(4), 4);
    // This puts the feet at 3.2, just above the ledge's top, so the hero drops onto it rather than
    // having to jump through.
    m_Object->SetPosition({-4, 4.2f, 0});
    RunFor(1);
    ASSERT_EQ(m_Controller->GetStandingOn()->GetObject()->GetName(), "Ledge");
    EXPECT_EQ(m_Controller->ApplyFriction(4), 1);
}

// The floor is moved by setting its position, with no force on the hero, so whatever distance the
// hero covers was carried over from what it stands on.
TEST_F(PlatformerTest, ItRidesAPlatformThatMovesUnderIt) {
    RunFor(1);
    for (int frame = 0; frame < 30; ++frame) {
        m_Floor->SetPosition(m_Floor->GetPosition() + Vector3(0.05f, 0, 0));
        RunFrames();
    }
    // Thirty moves of 0.05 add up to 1.5, and 29 of them to 1.45. The tolerance accepts a ride
    // that starts or ends a step behind the floor.
    EXPECT_NEAR(m_Object->GetPosition().x, 1.45f, 0.1f);
    EXPECT_TRUE(m_Controller->GetState().IsGrounded());
}

TEST_F(PlatformerTest, ItKeepsWithinItsLimitsAndNeedsABox) {
    m_Controller->GetParameters().MaxVelocity = {5, 5};
    m_Controller->SetForce({50, 50});
    RunFor(0.1);
    EXPECT_EQ(m_Controller->GetForce().x, 5);
    EXPECT_LE(m_Controller->GetForce().y, 5);
    EXPECT_NEAR(m_Object->GetPosition().x, 0.5f, 0.05f);

    // Without a box the controller can only report the trouble. ElementsAre asks for exactly one
    // message, so logging it again in a later frame of the same test would fail here.
    Spawn("{name: Ghost, components: {Dudu.Platformer.PlatformerController: {}}}");
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("'Ghost' has no box collider")));
}

/// A player's character that walks and jumps twice, on a floor whose top is at y = 0.
class CharacterTest : public EngineTest {
protected:
    // The feet start at 1.01 - 1 = 0.01, a hair above the floor, so the box doesn't begin inside
    // it. The short run at the end lets the hero settle, and test bodies may count on it being
    // grounded and idle.
    CharacterTest() {
        Spawn("{position: [0, -0.5, 0], components: {BoxCollider2D: {size: [60, 1]}}}");
        m_Object = Spawn(R"(
name: Hero
layer: Ignore Raycast
position: [0, 1.01, 0]
components:
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default]}
  Dudu.Platformer.Character: {}
  Dudu.Platformer.CharacterHorizontalMovement: {MovementSpeed: 5}
  Dudu.Platformer.CharacterJump: {JumpHeight: 2, NumberOfJumps: 2}
)");
        m_Character = m_Object->GetComponent<Character>();
        m_Jump = m_Object->GetComponent<CharacterJump>();
        RunFor(0.2);
    }

    // The axis shares and buttons are held in OnScreenInput under this fixture's pointer, not in
    // the fixture, and several tests end with a direction still held. Letting go here keeps that
    // input from reaching the next test. A test that holds a further axis or button has to release
    // it here or by itself.
    ~CharacterTest() override {
        OnScreenInput::SetAxisShare(this, "Horizontal", 0);
        OnScreenInput::SetAxisShare(this, "Vertical", 0);
        OnScreenInput::ReleaseButton(this, "Jump");
        OnScreenInput::ReleaseButton(this, "Jetpack");
    }

    MovementState State() { return m_Character->Movement().GetCurrentState(); }
    float Bottom() const { return m_Object->GetPosition().y - 1; }
    // The button is down for one frame and up for the next, so a following call is a fresh press
    // and not a continued hold. Two frames have passed when this returns, and the checks after it
    // see the jump already under way.
    void PressJump() {
        OnScreenInput::PressButton(this, "Jump");
        RunFrames();
        OnScreenInput::ReleaseButton(this, "Jump");
        RunFrames();
    }

    Ref<SceneObject> m_Object;
    Ref<Character> m_Character;
    Ref<CharacterJump> m_Jump;
};

TEST_F(CharacterTest, ItWalksTheWayItIsAskedAndTurnsToFaceIt) {
    ASSERT_TRUE(m_Character->GetController()->GetState().IsGrounded());
    EXPECT_EQ(State(), MovementState::Idle);
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    RunFor(1);
    EXPECT_EQ(State(), MovementState::Walking);
    // At 5 units a second a full second would give 5 units; the lower bound of 3.5 leaves room for
    // the time it takes to get up to speed.
    EXPECT_GT(m_Object->GetPosition().x, 3.5f);
    EXPECT_NEAR(m_Character->GetController()->GetForce().x, 5, 0.1f);
    EXPECT_TRUE(m_Character->IsFacingRight());

    // A tenth of the axis asks for nothing.
    OnScreenInput::SetAxisShare(this, "Horizontal", -0.1f);
    RunFor(1);
    EXPECT_EQ(State(), MovementState::Idle);
    EXPECT_NEAR(m_Character->GetController()->GetForce().x, 0, 0.05f);
    OnScreenInput::SetAxisShare(this, "Horizontal", -1);
    RunFor(0.2);
    EXPECT_FALSE(m_Character->IsFacingRight());
    // Turning left mirrors the whole object through a negative x scale, so children and anything
    // read from the scale are flipped as well.
    EXPECT_LT(m_Object->GetLocalScale().x, 0);

    // The axis is still fully to the left, so standing idle here is the work of the input block
    // alone.
    m_Character->GetInput()->SetDoNotMove(true);
    RunFor(1);
    EXPECT_EQ(State(), MovementState::Idle);
    const float x = m_Object->GetPosition().x;
    // The condition is set to Dead before the input is freed, so that no frame sees a living hero
    // with the axis held. From then on, death is what keeps it in place.
    m_Character->Condition().ChangeState(ConditionState::Dead);
    m_Character->GetInput()->SetDoNotMove(false);
    RunFor(1);
    EXPECT_NEAR(m_Object->GetPosition().x, x, 0.1f);
}

// Two jumps are allowed, and the count goes 2, 1, 0. The third press happens in the air with none
// left and must neither lift the hero nor take the count below zero; landing brings it back to 2.
TEST_F(CharacterTest, ItJumpsTwiceBeforeItLandsAndIsJumpingUntilThen) {
    PressJump();
    EXPECT_EQ(State(), MovementState::Jumping);
    EXPECT_EQ(m_Jump->GetJumpsLeft(), 1);
    EXPECT_FALSE(m_Jump->IsDoubleJumping());
    RunFor(0.3);
    PressJump();
    EXPECT_TRUE(m_Jump->IsDoubleJumping());
    EXPECT_EQ(m_Jump->GetJumpsLeft(), 0);
    float highest = 0;
    PressJump();
    EXPECT_EQ(m_Jump->GetJumpsLeft(), 0);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        highest = std::max(highest, Bottom());
    }
    // One jump reaches 2 units, so a peak above 3 can only come from the second jump adding its
    // own height in mid-air.
    EXPECT_GT(highest, 3);
    EXPECT_TRUE(RunUntil([this] { return State() == MovementState::Idle; }, 3));
    EXPECT_NEAR(Bottom(), 0, 0.05f);
    EXPECT_EQ(m_Jump->GetJumpsLeft(), 2);

    // The keyboard's space bar jumps too.
    InputFeed::PressKey(Key::Space);
    RunFrames(2);
    // The key is released by hand because the fixture's destructor lets go of the on-screen input
    // only.
    InputFeed::ReleaseKey(Key::Space);
    EXPECT_EQ(State(), MovementState::Jumping);
}

TEST_F(CharacterTest, ALongMinimumAirTimeKeepsItAloft) {
    // The jump's own height stays at 2, but the hero must still be above 1.5 after 2.5 seconds and
    // come down some time later. The state has to stay Jumping for the whole stretch, not just on
    // the way up.
    m_Jump->MinimumAirTime = 4;
    PressJump();
    RunFor(2.5);
    EXPECT_GT(Bottom(), 1.5f);
    EXPECT_EQ(State(), MovementState::Jumping);
    EXPECT_TRUE(RunUntil([this] { return State() == MovementState::Idle; }, 4));
}

TEST_F(CharacterTest, ACharacterNeedsAController) {
    Spawn("{name: Nobody, components: {Dudu.Platformer.Character: {}}}");
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("'Nobody' has no controller")));
}

// An empty scene: its tests spawn what they need, with no character or floor in the way.
class PlatformerPoints : public EngineTest {};

// Adding sums up while setting replaces, so the listeners see 3, 7, 20, and then 0 from the reset.
// Pausing puts the time scale to zero and keeps the pace it found, which the second call gives
// back: 0.5, not 1.
TEST_F(PlatformerPoints, ThePointsKeeperCountsPausesAndChangesThePaceOfTime) {
    const Ref<PointsKeeper> keeper =
        Spawn("components: {Dudu.Platformer.PointsKeeper: {}}")->GetComponent<PointsKeeper>();
    std::vector<int> shown;
    keeper->OnPointsChanged.Add(Forever, [&shown](int points) { shown.push_back(points); });
    std::vector<bool> paused;
    keeper->OnPauseChanged.Add(Forever, [&paused](bool on) { paused.push_back(on); });
    keeper->AddPoints(3);
    keeper->AddPoints(4);
    keeper->SetPoints(20);
    EXPECT_EQ(keeper->GetPoints(), 20);

    keeper->SetTimeScale(0.5f);
    keeper->Pause();
    EXPECT_EQ(Time::GetScale(), 0);
    // A second pause is the way back.
    keeper->Pause();
    EXPECT_EQ(Time::GetScale(), 0.5f);
    keeper->ResetTimeScale();
    EXPECT_EQ(Time::GetScale(), 1);

    // The reset is made while paused and slowed at once. It has to clear the points, lift the
    // pause and return the pace to 1, and tell both sets of listeners, which is where the last
    // false and the last 0 in the lists come from.
    keeper->SetTimeScale(0.25f);
    keeper->Pause();
    keeper->ResetPoints();
    EXPECT_EQ(keeper->GetPoints(), 0);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(keeper->IsPaused());
    EXPECT_THAT(shown, testing::ElementsAre(3, 7, 20, 0));
    EXPECT_THAT(paused, testing::ElementsAre(true, false, true, false));

    // A later scene's copy goes, and the points stay with the first.
    const Ref<SceneObject> later = Spawn("components: {Dudu.Platformer.PointsKeeper: {}}");
    // The second keeper is given a frame to give way before its object is asked for the component.
    RunFrames();
    EXPECT_FALSE(later->GetComponent<PointsKeeper>());
    EXPECT_EQ(PointsKeeper::Instance(), keeper);
}

// Damage's last argument is how many seconds of invulnerability follow the hit. With 1, the second
// hit is ignored and health stays at 10 - 4 = 6; with 0, hits land one straight after another.
TEST_F(CharacterTest, HitsHurtWithAWhileOfInvulnerabilityUntilItDiesAndARevivalRestoresIt) {
    const Ref<Health> health = m_Object->AddComponent<Health>();
    RunFrames();
    std::vector<std::array<int, 3>> hits;
    health->OnDamageTaken.Add(Forever, [&hits](Ref<SceneObject>, int now, int damage, int before) {
        hits.push_back({now, damage, before});
    });
    int deaths = 0;
    health->OnDeath.Add(Forever, [&deaths] { ++deaths; });
    // Two identical hits in the same frame: the first starts the invulnerability and the second
    // falls into it. Waiting 1.1 seconds afterwards outlasts it.
    health->Damage(4, nullptr, 0, 1);
    health->Damage(4, nullptr, 0, 1);
    EXPECT_EQ(health->GetCurrentHealth(), 6);
    RunFor(1.1);
    health->Damage(4, nullptr, 0, 0);
    health->Damage(4, nullptr, 0, 0);
    // The hero is dead by now, so this hit must change nothing: no fourth entry in the list and no
    // second death.
    health->Damage(4, nullptr, 0, 0);
    EXPECT_EQ(health->GetCurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(m_Character->Condition().GetCurrentState(), ConditionState::Dead);
    // Entries are health after, damage, and health before. Listeners are given the raw result 2 -
    // 4 = -2, whereas the health that is read back stops at 0.
    EXPECT_EQ(hits, (std::vector<std::array<int, 3>>{{6, 4, 10}, {2, 4, 6}, {-2, 4, 2}}));

    health->Revive();
    EXPECT_EQ(health->GetCurrentHealth(), 10);
    EXPECT_EQ(m_Character->Condition().GetCurrentState(), ConditionState::Normal);
    // Despite its name this call gives health. The hero is already at its maximum of 10, so the 5
    // on offer are cut off.
    health->GetHealth(5);
    EXPECT_EQ(health->GetCurrentHealth(), 10);
}

TEST_F(CharacterTest, ATrapHurtsWhoWalksIntoIt) {
    const Ref<Health> health = m_Object->AddComponent<Health>();
    RunFrames();
    Spawn(R"(
position: [3, 1, 0]
components:
  BoxCollider2D: {size: [0.5, 2], isTrigger: true}
  Body2D: {bodyType: Kinematic}
  Dudu.Platformer.DamageOnTouch: {m_DamageCaused: 3}
)");
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    EXPECT_TRUE(RunUntil([&health] { return health->GetCurrentHealth() < 10; }, 3));
    EXPECT_EQ(health->GetCurrentHealth(), 7);

    // One who stays in it is hurt again each time the while of invulnerability is over.
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);
    // Placing the hero in the middle of the trap keeps the contact unbroken, however far it was
    // still sliding. The second hit must therefore come from staying inside, not from entering
    // again.
    m_Object->SetPosition({3, 1, 0});
    // The invulnerability left by the first hit is still running after 0.4 seconds and over after
    // 0.7, with time for one more hit but not two: 10, 7, 4.
    RunFor(0.4);
    EXPECT_EQ(health->GetCurrentHealth(), 7);
    RunFor(0.3);
    EXPECT_EQ(health->GetCurrentHealth(), 4);
}

/// The walking character in a level with a checkpoint three units to its right.
class LevelTest : public CharacterTest {
protected:
    // The health and the level bounds are added before the level manager is spawned, and one frame
    // passes with everything in place before a test body runs. Nothing hands the hero to the
    // manager; it picks up the character already in the scene.
    LevelTest() {
        m_Health = m_Object->AddComponent<Health>();
        m_Object->AddComponent<CharacterLevelBounds>();
        Spawn(R"(
name: Flag
position: [3, 1, 0]
components:
  BoxCollider2D: {size: [0.5, 2], isTrigger: true}
  Body2D: {bodyType: Kinematic}
  Dudu.Platformer.Checkpoint: {}
)");
        m_Level = Spawn("components: {Dudu.Platformer.LevelManager: {m_BoundsSize: [20, 20]}}")
                      ->GetComponent<LevelManager>();
        // Counting in a member lets the tests tell one death from two, which the Dead condition
        // alone can't show.
        m_Level->OnPlayerKilled.Add(Forever, [this](Ref<Character>) { ++m_Deaths; });
        RunFrames();
    }

    Ref<Health> m_Health;
    Ref<LevelManager> m_Level;
    int m_Deaths = 0;
};

TEST_F(LevelTest, ADeadPlayerComesBackAtTheLastCheckpointItPassedOnce) {
    ASSERT_THAT(m_Level->GetPlayers(), testing::ElementsAre(m_Character));
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    ASSERT_TRUE(RunUntil([this] { return bool(m_Level->GetCurrentCheckpoint()); }, 3));
    // Walking on past the flag matters: the hero has to be well away from x = 3 when it dies, or
    // ending up near 3 would prove nothing about the return.
    RunFor(0.5);
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);

    // The damage alone is deadly, and the player is then killed outright on top of it. The two
    // must count as one death with one return, so the counter is read again after the revival.
    m_Health->Damage(30, nullptr, 0, 0);
    m_Level->KillPlayer(m_Character);
    EXPECT_EQ(m_Deaths, 1);
    EXPECT_EQ(m_Character->Condition().GetCurrentState(), ConditionState::Dead);
    RunFor(2.2);
    EXPECT_EQ(m_Character->Condition().GetCurrentState(), ConditionState::Normal);
    EXPECT_EQ(m_Health->GetCurrentHealth(), 10);
    EXPECT_NEAR(m_Object->GetPosition().x, 3, 0.3f);
    EXPECT_EQ(m_Deaths, 1);
}

TEST_F(LevelTest, TheLevelsBoxHoldsTheSidesAndItsBottomKills) {
    // The box's left side is at x = -2, and with half a width of 0.5 the hero is held at -1.5.
    // Walking at 5 for 1.5 seconds would otherwise take it far beyond. Its bottom at -5 is below
    // the floor, so nobody dies yet.
    m_Level->SetLevelBounds(Rect(-2, -5, 10, 20));
    OnScreenInput::SetAxisShare(this, "Horizontal", -1);
    RunFor(1.5);
    EXPECT_NEAR(m_Object->GetPosition().x, -1.5f, 0.05f);
    EXPECT_EQ(m_Deaths, 0);

    // Below the box's bottom, the player is killed.
    m_Level->SetLevelBounds(Rect(-2, 2.5f, 10, 20));
    RunFor(0.1);
    EXPECT_EQ(m_Deaths, 1);
    EXPECT_EQ(m_Character->Condition().GetCurrentState(), ConditionState::Dead);
}

// Equal zoom limits pin the half height of the view at 5, so the edge of the view can be worked
// out from the camera's position. With the level's bottom at -2, the camera may not go below y =
// 3, though it starts at 1 and the hero walks at about that height.
TEST_F(LevelTest, TheCameraFollowsLooksAheadAndKeepsInsideTheLevel) {
    m_Level->SetLevelBounds(Rect(-10, -2, 60, 20));
    const Ref<SceneObject> camera = Spawn(R"(
position: [0, 1, -10]
components:
  Camera: {orthographic: true, size: 5}
  Dudu.Platformer.PlatformerCamera: {m_MinimumZoom: 5, m_MaximumZoom: 5}
)");
    RunFrames();
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    RunFor(3);
    const Ref<PlatformerCamera> follow = camera->GetComponent<PlatformerCamera>();
    EXPECT_EQ(follow->GetLookAhead().x, 3);
    // Ahead of the character, the way it goes, and as far from it as it was.
    EXPECT_GT(camera->GetPosition().x, m_Object->GetPosition().x + 1.5f);
    EXPECT_NEAR(camera->GetPosition().z, -10, 0.01f);

    // Standing still, the look-ahead comes back at half a unit a second.
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);
    RunFor(2);
    // Two seconds at 0.5 bring 3 down to 2. The accepted range of 2.0 to 2.4 allows for a return
    // that starts a little late, as the hero needs a moment to stop.
    EXPECT_NEAR(follow->GetLookAhead().x, 2.2f, 0.2f);

    // The view's bottom edge keeps to the level's.
    EXPECT_GE(camera->GetPosition().y - 5, -2 - 0.01f);
}

// Runs 30 draws from each of 12 fixed seeds, so a failure can be repeated exactly. No draw may
// match the one before it, including the very first pair.
TEST_F(PlatformerPoints, TheDrawerNeverMakesOneTemplateTwiceInARow) {
    for (const char* name : {"a", "b", "c"})
        AddContent(fmt::format("kit/{}.template.yaml", name), fmt::format("name: {}", name));
    const auto load = [](const char* name) { return Assets::Load<Template>(name); };
    const Ref<SceneObject> pool = Spawn("name: Pool");
    std::set<std::string> firsts;
    for (int seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        ElementDrawer drawer({load("kit/a"), load("kit/b"), load("kit/c")}, pool);
        std::string previous = drawer.Draw()->GetName();
        firsts.insert(previous);
        for (int draw = 0; draw < 30; ++draw) {
            const Ref<SceneObject> made = drawer.Draw();
            EXPECT_NE(made->GetName(), previous);
            previous = made->GetName();
        }
    }
    // The first draw has no predecessor, so each template must be able to come first. Leaving one
    // out at the start, as if it had just been drawn, would show up here as a missing name.
    EXPECT_EQ(firsts, (std::set<std::string>{"a", "b", "c"}));

    // With one template there is nothing else to choose, so the rule against repeats gives way and
    // the same one is made again. Copies hang under the given parent at the drawer's spawn point,
    // measured from that parent.
    ElementDrawer single({load("kit/a")}, pool);
    for (int draw = 0; draw < 3; ++draw) {
        const Ref<SceneObject> made = single.Draw();
        EXPECT_EQ(made->GetName(), "a");
        EXPECT_EQ(made->GetParent(), pool);
        EXPECT_EQ(made->GetLocalPosition(), ElementDrawer::SpawnPoint);
    }
    // An empty list yields a null reference and a logged error instead of a failure further on.
    EXPECT_FALSE(ElementDrawer({}, pool).Draw());
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no templates")));
}

TEST_F(PlatformerPoints, AnElementKnowsItsEdgesAndWhetherItIsInTheLastBlock) {
    const Ref<ElementData> element = Spawn("components: {Dudu.Platformer.ElementData: {m_Size: 4}}")
                                         ->GetComponent<ElementData>();
    // The position is the middle of the element, so a size of 4 puts its edges 2 to either side: 8
    // and 12.
    element->SetX(10);
    EXPECT_EQ(element->GetXmin(), 8);
    EXPECT_EQ(element->GetXmax(), 12);
    // Blocks are counted from one: number 500 of 500 is the last, 499 of 500 is not.
    element->SetBlock(499, 500);
    EXPECT_FALSE(element->IsLastObstacleBlock());
    element->SetBlock(500, 500);
    EXPECT_TRUE(element->IsLastObstacleBlock());
}

/// The walking character with its health, the points keeper and a HUD, and pickups in its way.
class PickupTest : public CharacterTest {
protected:
    // The score template must be in the content before a pickup that names it is spawned. The
    // HUD's splash starts inactive, so seeing it active later shows that a pickup turned it on.
    PickupTest() {
        // The look of a pickup's floating points.
        AddContent("pt/score.template.yaml", R"(
name: Score
components:
  CanvasGroup: {}
  Dudu.Platformer.FloatingScore: {m_Text: ./Label, m_Group: ., m_Rise: 1, m_Duration: 0.8}
children:
  - {name: Label, components: {Text: {}}}
)");
        m_Health = m_Object->AddComponent<Health>();
        m_Keeper =
            Spawn("components: {Dudu.Platformer.PointsKeeper: {}}")->GetComponent<PointsKeeper>();
        m_Hud = Spawn(R"(
name: HUD
from: ui/canvas
components: {Dudu.Platformer.PlatformerHud: {m_PointsText: ./Points, m_Splash: ./Splash}}
children:
  - {name: Points, from: ui/label, text: ""}
  - {name: Splash, active: false, rect: fill}
)");
        RunFrames();
    }

    // Builds a pickup as tall as the hero and standing on the floor, so it can't be walked past.
    // The given text goes into the component map as a single line at a fixed indent, so it has to
    // be one entry written in flow style. Doubled braces are how fmt prints a literal brace.
    Ref<SceneObject> Place(float x, std::string_view components) {
        return Spawn(fmt::format(R"(
position: [{}, 1, 0]
components:
  BoxCollider2D: {{size: [0.5, 2], isTrigger: true}}
  Body2D: {{bodyType: Kinematic}}
  {}
)",
                                 x, components));
    }

    Ref<Health> m_Health;
    Ref<PointsKeeper> m_Keeper;
    Ref<SceneObject> m_Hud;
};

TEST_F(PickupTest, PointsAndHealthAreTakenOnceByWalkingIntoThem) {
    const Ref<SceneObject> coin = Place(2, "Dudu.Platformer.PointsPickup: {m_PointsToAdd: 5}");
    const Ref<SceneObject> heart = Place(4, "Dudu.Platformer.HealthPickup: {m_HealthToGive: 3}");
    // Hurting the hero first makes room for the healing: 10 - 6 = 4, and 4 + 3 = 7. At full health
    // the pickup's effect would be lost in the maximum.
    m_Health->Damage(6, nullptr, 0, 0);
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    // Two seconds of walking lead past both pickups. The references still answer afterwards
    // because a taken pickup is switched off, not destroyed.
    RunFor(2);
    EXPECT_EQ(m_Keeper->GetPoints(), 5);
    EXPECT_EQ(m_Hud->FindChild("Points")->GetComponent<Text>()->GetText(), "5");
    EXPECT_FALSE(coin->IsActiveSelf());
    EXPECT_EQ(m_Health->GetCurrentHealth(), 7);
    EXPECT_FALSE(heart->IsActiveSelf());
}

TEST_F(PickupTest, APickupsPointsFloatUpFromItAndFade) {
    Place(2, "Dudu.Platformer.PointsPickup: {m_PointsToAdd: 5, m_FloatingScore: pt/score}");
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    ASSERT_TRUE(RunUntil([] { return bool(FindComponent<FloatingScore>()); }, 2));
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);
    const Ref<FloatingScore> score = FindComponent<FloatingScore>();
    EXPECT_EQ(score->GetObject()->FindChild("Label")->GetComponent<Text>()->GetText(), "+5");
    // The score appears where the pickup is, not where the hero touched it from.
    EXPECT_NEAR(score->GetObject()->GetPosition().x, 2, 1e-4f);
    // Half of the 0.8 seconds is over, so of a rise of 1 from y = 1 more than 0.3 must be done and
    // the fading begun. Another 0.5 seconds go past the end, when the object is destroyed and the
    // reference reads as null.
    RunFor(0.4);
    EXPECT_GT(score->GetObject()->GetPosition().y, 1.3f);
    EXPECT_LT(score->GetComponent<CanvasGroup>()->GetAlpha(), 1);
    RunFor(0.5);
    EXPECT_FALSE(score);
}

// A slow-down measured in game time would last two real seconds at half pace. The checks allow its
// end only between 0.8 and 1.3 seconds, which tells the two clocks apart.
TEST_F(PickupTest, TheSlowTimePickupHalvesTheGamesPaceForASecondOfRealTime) {
    const Ref<SceneObject> hourglass = Place(1.2f, "Dudu.Platformer.TimeModifier: {}");
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    ASSERT_TRUE(RunUntil([] { return Time::GetScale() < 1; }, 2));
    EXPECT_EQ(Time::GetScale(), 0.5f);
    EXPECT_TRUE(m_Hud->FindChild("Splash")->IsActiveSelf());
    // The collider goes off at once so the pickup can't be taken again, but its object stays
    // active until the slow-down ends and is switched off then.
    EXPECT_FALSE(hourglass->GetComponent<BoxCollider2D>()->IsEnabled());
    RunFor(0.8);
    EXPECT_EQ(Time::GetScale(), 0.5f);
    EXPECT_TRUE(RunUntil([] { return Time::GetScale() == 1; }, 0.5));
    EXPECT_FALSE(m_Hud->FindChild("Splash")->IsActiveSelf());
    EXPECT_FALSE(hourglass->IsActiveSelf());
}

TEST_F(PickupTest, APauseHoldsTheSlowDownStill) {
    Place(1.2f, "Dudu.Platformer.TimeModifier: {}");
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    ASSERT_TRUE(RunUntil([] { return Time::GetScale() < 1; }, 2));
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);
    m_Keeper->Pause();
    // The pause is longer than the whole slow-down. If the countdown ran on during it, the pace
    // would already be back to 1 when play resumes, and the splash gone.
    RunFor(2);
    m_Keeper->Unpause();
    EXPECT_EQ(Time::GetScale(), 0.5f);
    EXPECT_TRUE(m_Hud->FindChild("Splash")->IsActiveSelf());
    EXPECT_TRUE(RunUntil([] { return Time::GetScale() == 1; }, 1.5));
}

// At half pace the hero covers the 1.2 units between the pickups in about half a second, so it
// takes the second while the first is still running. A pickup that gave back the pace it had found
// would leave the game at 0.5 for good.
TEST_F(PickupTest, TwoSlowDownsThatOverlapGiveTheUsualPaceBackWhenTheLastEnds) {
    Place(1.2f, "Dudu.Platformer.TimeModifier: {}");
    Place(2.4f, "Dudu.Platformer.TimeModifier: {}");
    OnScreenInput::SetAxisShare(this, "Horizontal", 1);
    ASSERT_TRUE(RunUntil([] { return Time::GetScale() < 1; }, 2));
    RunFor(1.5);
    OnScreenInput::SetAxisShare(this, "Horizontal", 0);
    EXPECT_TRUE(RunUntil([] { return Time::GetScale() == 1; }, 2));
    // Waits on after the pace is back, in case the other slow-down has yet to end and would change
    // it again.
    RunFor(1);
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_F(PickupTest, AHealthBarShowsWhatIsLeftOfTheMaximum) {
    const Ref<SceneObject> root = Spawn(R"(
children:
  - name: Bar
    from: ui/progress_bar
    components: {Dudu.Platformer.HealthBar: {m_Fill: ./Fill, m_Label: ./Label}}
  - name: Shown
    components: {Dudu.Platformer.Health: {m_InitialHealth: 8, m_MaximumHealth: 10, m_HealthBar: ../Bar}}
)");
    RunFrames();
    const auto fill = root->FindDescendant("Fill")->GetComponent<Image>();
    const auto label = root->FindDescendant("Label")->GetComponent<Text>();
    const auto shown = root->FindChild("Shown")->GetComponent<Health>();
    // The fill is current health over maximum, 8 / 10, and the label is the bare number. Both must
    // be right before the first hit, so the bar is filled in from the start and not just on
    // changes.
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.8f);
    EXPECT_EQ(label->GetText(), "8");
    shown->Damage(3, {}, 0, 0);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
    shown->GetHealth(10);
    EXPECT_EQ(label->GetText(), "10");
    // Twenty points of damage on a health of 10 must show an empty bar and "0", not a negative
    // number.
    shown->Damage(20, {}, 0, 0);
    EXPECT_EQ(fill->GetFillAmount(), 0);
    EXPECT_EQ(label->GetText(), "0");
    // Revival goes back to the initial health of 8, not to the maximum of 10.
    shown->Revive();
    EXPECT_EQ(label->GetText(), "8");
}

TEST_F(PlatformerPoints, TheSoundServiceSwapsTheMusicAndPlaysSoundsThatGo) {
    const Ref<SoundService> sounds =
        Spawn("components: {Dudu.Platformer.SoundService: {m_MusicVolume: 0.4}}")
            ->GetComponent<SoundService>();
    // Both sources play the same short clip, so the music is told apart by its source alone. The
    // doubled braces come out as single ones in the YAML.
    const auto source = [](std::string_view name) {
        return Spawn(fmt::format("{{name: {}, components: {{AudioSource: {{clip: sounds/pop}}}}}}",
                                 name))
            ->GetComponent<AudioSource>();
    };
    const Ref<AudioSource> first = source("First");
    const Ref<AudioSource> second = source("Second");
    sounds->PlayBackgroundMusic(first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->GetVolume(), 0.4f);
    // Starting new music has to stop the old, and it sets the source to loop, which the YAML
    // didn't ask for.
    sounds->PlayBackgroundMusic(second);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_TRUE(second->IsLooping());
    sounds->SetMusicOn(false);
    EXPECT_FALSE(second->IsPlaying());
    // Switching the music back on resumes the second source, so the service has to remember which
    // one is current while nothing plays.
    sounds->SetMusicOn(true);
    EXPECT_TRUE(second->IsPlaying());

    const Ref<SceneObject> pop =
        sounds->PlaySound(Assets::Load<AudioClip>("sounds/pop"), {2, 3, 0});
    EXPECT_EQ(pop->GetPosition(), Vector3(2, 3, 0));
    // The object made for a single sound removes itself when it is done; the caller has nothing to
    // clean up.
    RunFor(2);
    EXPECT_FALSE(pop);
}

/// A level whose player stands at the left end of a floor from x = -3 to 9, with a wall at its
/// right end, and a character of the game's on it.
class AITest : public EngineTest {
protected:
    // Characters are on a layer outside the controllers' platform mask, so the player and the
    // enemies walk through one another and only the floor and walls stop them.
    AITest() {
        Spawn("{position: [3, -0.5, 0], components: {BoxCollider2D: {size: [12, 1]}}}");
        Spawn("{position: [9.5, 2, 0], components: {BoxCollider2D: {size: [1, 4]}}}");
        m_Player = Spawn(R"(
layer: Ignore Raycast
position: [-2, 1.01, 0]
components:
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default]}
  Dudu.Platformer.Character: {}
)");
        Spawn("components: {Dudu.Platformer.LevelManager: {}}");
    }

    // The box is one unit high, so the enemy's feet start at 0.01. The brain is put in as one line
    // of the component map, as with any other component, and its x is the centre of the box.
    Ref<SceneObject> Enemy(std::string_view brain, float x) {
        return Spawn(fmt::format(R"(
layer: Ignore Raycast
position: [{}, 0.51, 0]
components:
  BoxCollider2D: {{size: [1, 1], isTrigger: true}}
  Dudu.Platformer.PlatformerController: {{m_PlatformMask: [Default]}}
  Dudu.Platformer.Character: {{m_CharacterType: AI}}
  Dudu.Platformer.CharacterHorizontalMovement: {{MovementSpeed: 3}}
  Dudu.Platformer.CharacterJump: {{JumpHeight: 5}}
  {}
)",
                                 x, brain));
    }

    Ref<SceneObject> m_Player;
};

TEST_F(AITest, APatrolTurnsAtTheWallAndBeforeTheEdge) {
    const Ref<SceneObject> rat =
        Enemy("Dudu.Platformer.AIWalk: {m_AvoidFalling: true, m_HoleDetectionRaylength: 0.5}", 6);
    float rightmost = 6;
    float leftmost = 6;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        rightmost = std::max(rightmost, rat->GetPosition().x);
        leftmost = std::min(leftmost, rat->GetPosition().x);
    }
    // The wall's face at 9 less half a width gives a turning point of 8.5. On the left the floor
    // ends at -3, so the patrol must get past -1.5 yet turn before its centre is much beyond the
    // edge.
    EXPECT_NEAR(rightmost, 8.5f, 0.1f);
    EXPECT_LT(leftmost, -1.5f);
    EXPECT_GT(leftmost, -3.3f);
    EXPECT_TRUE(rat->GetComponent<PlatformerController>()->GetState().IsGrounded());
}

// At first the player is 10 units away, outside the view of 6, and the watcher stays put. Moved to
// x = 3 it is 5 units away, and the watcher stops 1.5 short of it, at 4.5.
TEST_F(AITest, AWatcherWalksUpToThePlayerItSeesAndStopsShort) {
    const Ref<SceneObject> rat = Enemy(
        "Dudu.Platformer.AIWalk: {m_WalkBehaviour: MoveOnSight, m_ViewDistance: 6, m_StopDistance: 1.5}",
        8);
    RunFor(2);
    EXPECT_NEAR(rat->GetPosition().x, 8, 0.05f);
    m_Player->SetPosition({3, 1.01f, 0});
    RunFor(4);
    EXPECT_NEAR(rat->GetPosition().x, 4.5f, 0.3f);
}

// The block covers x = 1.8 to 2.2 and is 0.8 high, between the follower at 7 and the player at -2.
// Getting below x = 1 is possible only by jumping over it. The start, 9 units off, is within the
// larger distance but outside the smaller.
TEST_F(AITest, AFollowerComesNearAndJumpsAWallInItsWay) {
    Spawn("{position: [2, 0.4, 0], components: {BoxCollider2D: {size: [0.4, 0.8]}}}");
    const Ref<SceneObject> talon = Enemy(
        "Dudu.Platformer.AIFollow: {m_RunDistance: 12, m_WalkDistance: 5, m_StopDistance: 1}", 7);
    RunFor(6);
    EXPECT_LT(talon->GetPosition().x, 1);
    EXPECT_GT(talon->GetPosition().x, -1.2f);
    EXPECT_NEAR(talon->GetComponent<AIFollow>()->GetDistance(), 2, 1.2f);
}

TEST_F(AITest, AStatueShootsAlongItsFacingWhileThePlayerIsInSightAndTheShotsHurt) {
    AddContent("kit/shot.template.yaml", R"(
name: Shot
components:
  Dudu.Platformer.PoolableObject: {m_LifeTime: 3}
  Dudu.Platformer.Projectile: {Speed: 40}
  BoxCollider2D: {size: [0.3, 0.3], isTrigger: true}
  Body2D: {bodyType: Kinematic}
  Dudu.Platformer.DamageOnTouch: {m_DamageCaused: 2, m_InvincibilityDuration: 0}
)");
    // Health is given to both sides: the player's must drop, and the statue's must not, although
    // its shots start from within its own box. Shots carry no invulnerability, so each that hits
    // counts.
    const Ref<Health> health = m_Player->AddComponent<Health>();
    const Ref<SceneObject> statue = Spawn(R"(
layer: Ignore Raycast
position: [6, 0.51, 0]
components:
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  Dudu.Platformer.PlatformerController: {m_PlatformMask: [Default]}
  Dudu.Platformer.Character: {m_CharacterType: AI, m_IsFacingRight: false}
  Dudu.Platformer.CharacterHandleWeapon: {}
  Dudu.Platformer.AIShootOnSight: {m_ShootDistance: 12, m_TargetLayerMask: [Ignore Raycast]}
children:
  - name: Gun
    components:
      Dudu.Platformer.ObjectPooler: {m_GameObjectToPool: kit/shot, m_PoolSize: 3}
      Dudu.Platformer.ProjectileWeapon: {TimeBetweenUses: 1}
)");
    const Ref<Health> own = statue->AddComponent<Health>();
    RunFor(2.5);
    EXPECT_LT(health->GetCurrentHealth(), 10);
    EXPECT_EQ(own->GetCurrentHealth(), 10);
    // Inactive copies are included because a pooled shot that isn't flying is switched off, and at
    // this moment all of them may be.
    const std::vector<Ref<Projectile>> shots =
        statue->GetComponentsInChildren<Projectile>(Search::WithInactive);
    ASSERT_FALSE(shots.empty());
    EXPECT_LT(shots.front()->Direction.x, 0);

    // Out of sight, it stops.
    m_Player->SetPosition({-2, 30, 0});
    RunFor(0.5);
    EXPECT_FALSE(statue->GetComponentInChildren<ProjectileWeapon>()->IsShooting());
}

// Two copies that can't be added to make two shots; the third finds none free and returns false.
// The template has no poolable part, which is reported but doesn't keep the shot from being made.
TEST_F(AITest, APoolLendsItsFreeCopiesAndAShotWithoutAPoolPartSaysSo) {
    AddContent("kit/plain.template.yaml", "name: Plain");
    const Ref<SceneObject> gun = Spawn(R"(
name: Gun
components:
  Dudu.Platformer.ObjectPooler: {m_GameObjectToPool: kit/plain, m_PoolSize: 2, m_PoolCanExpand: false}
  Dudu.Platformer.ProjectileWeapon: {}
)");
    RunFrames();
    const Ref<ProjectileWeapon> weapon = gun->GetComponent<ProjectileWeapon>();
    EXPECT_TRUE(weapon->Shoot());
    EXPECT_TRUE(weapon->Shoot());
    EXPECT_FALSE(weapon->Shoot());
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::Each(testing::HasSubstr(
                    "Gun is trying to spawn objects that don't have a PoolableObject component.")));
}

// The ladder covers x = 0.1 to 0.7 and y = 0 to 6, and the hero at x = 0 already overlaps it.
// Grabbing it moves the hero to the ladder's middle at 0.4, and a second of climbing takes it up 2
// units.
TEST_F(CharacterTest, ItClimbsALadderWithoutFallingAndJumpsOff) {
    m_Object->AddComponent<CharacterLadder>();
    Spawn(R"(
position: [0.4, 3, 0]
components:
  BoxCollider2D: {size: [0.6, 6], isTrigger: true}
  Body2D: {bodyType: Kinematic}
  Dudu.Platformer.Ladder: {}
)");
    RunFrames(2);
    OnScreenInput::SetAxisShare(this, "Vertical", 1);
    RunFor(1);
    EXPECT_EQ(State(), MovementState::LadderClimbing);
    EXPECT_NEAR(m_Object->GetPosition().x, 0.4f, 0.01f);
    EXPECT_NEAR(Bottom(), 2, 0.2f);
    // Holding still on the ladder, it stays.
    OnScreenInput::SetAxisShare(this, "Vertical", 0);
    RunFor(1);
    EXPECT_NEAR(Bottom(), 2, 0.2f);

    // Down to the ground, and it lets go.
    OnScreenInput::SetAxisShare(this, "Vertical", -1);
    EXPECT_TRUE(RunUntil([this] { return State() == MovementState::Idle; }, 3));
    OnScreenInput::SetAxisShare(this, "Vertical", 1);
    RunFor(0.5);
    // The axis is let go before the jump, so nothing asks for climbing while the hero falls back
    // through the ladder's box to the ground.
    OnScreenInput::SetAxisShare(this, "Vertical", 0);
    ASSERT_EQ(State(), MovementState::LadderClimbing);
    PressJump();
    EXPECT_EQ(State(), MovementState::Jumping);
    EXPECT_TRUE(RunUntil([this] { return State() == MovementState::Idle; }, 3));
    EXPECT_NEAR(Bottom(), 0, 0.05f);
    OnScreenInput::SetAxisShare(this, "Vertical", 0);
}

TEST_F(CharacterTest, AJetpackLiftsItWhileItHasFuelWhichComesBackAfterARest) {
    const Ref<CharacterJetpack> jetpack = m_Object->AddComponent<CharacterJetpack>();
    // One second of fuel keeps the test short. The button stays pressed through the flight, the
    // fall and the landing, so fuel still at or below zero on the ground shows that holding it
    // prevents the refill.
    jetpack->JetpackFuelDuration = 1;
    RunFrames();
    OnScreenInput::PressButton(this, "Jetpack");
    RunFor(0.5);
    EXPECT_EQ(State(), MovementState::Jetpacking);
    EXPECT_GT(Bottom(), 2);
    // Out of fuel it falls, however long the button is held.
    EXPECT_TRUE(RunUntil([this] { return State() == MovementState::Idle; }, 4));
    EXPECT_LE(jetpack->GetFuelLeft(), 0);
    OnScreenInput::ReleaseButton(this, "Jetpack");
    RunFor(1.2);
    // The refill stops exactly at the full duration, even though the rest lasts longer than it
    // needs. The next press then has to lift the hero again.
    EXPECT_EQ(jetpack->GetFuelLeft(), 1);
    OnScreenInput::PressButton(this, "Jetpack");
    RunFor(0.3);
    EXPECT_EQ(State(), MovementState::Jetpacking);
    OnScreenInput::ReleaseButton(this, "Jetpack");
}

TEST_F(PlatformerPoints, HelpPagesStepWithinTheirListAndShowTheWayBackAndOn) {
    // Builds a help screen with any number of pages, closed at first so that a test decides when
    // it opens. The page paths in the controller's list and the children made further down have to
    // use the same names.
    const auto help = [](int pages) {
        std::string yaml = R"(
name: Help
active: false
components:
  Dudu.Platformer.InstructionsController:
    instructionPanelsMobile: [)";
        for (int page = 1; page <= pages; ++page)
            yaml += fmt::format("{}./Page {}", page > 1 ? ", " : "", page);
        yaml +=
            "]\n    previousButton: ./Back\n    nextButton: ./Next\n    thingsToHide: [./Hud]\n";
        yaml += "children:\n  - {name: Back}\n  - {name: Next}\n  - {name: Hud}\n";
        for (int page = 1; page <= pages; ++page)
            yaml += fmt::format("  - {{name: Page {}}}\n", page);
        return Spawn(yaml);
    };
    const Ref<SceneObject> three = help(3);
    const Ref<SceneObject> hud = three->FindChild("Hud");
    const Ref<InstructionsController> pages = three->GetComponent<InstructionsController>();
    // Gives five digits for Back, Next and the three pages, 1 where active. "01100" is the first
    // page with a way on but none back, and "10001" the last with the reverse.
    const auto shown = [&three] {
        std::string seen;
        for (const char* name : {"Back", "Next", "Page 1", "Page 2", "Page 3"})
            seen += three->FindChild(name)->IsActiveSelf() ? "1" : "0";
        return seen;
    };
    three->SetActive(true);
    EXPECT_FALSE(hud->IsActiveSelf());
    EXPECT_EQ(shown(), "01100");
    // Stepping back from the first page must leave the index at 0, and further on, two steps from
    // the middle page must stop at the last, index 2.
    pages->IncrementStep(-1);
    EXPECT_EQ(pages->GetCurrentPanel(), 0);
    pages->IncrementStep(1);
    EXPECT_EQ(shown(), "11010");
    pages->IncrementStep(1);
    pages->IncrementStep(1);
    EXPECT_EQ(pages->GetCurrentPanel(), 2);
    EXPECT_EQ(shown(), "10001");
    // Closing the screen brings back what opening it had hidden.
    three->SetActive(false);
    EXPECT_TRUE(hud->IsActiveSelf());

    // Closed on the last page and opened again, the first page has its way on.
    three->SetActive(true);
    EXPECT_EQ(shown(), "01100");

    // From the first of two pages straight to the last, the way back shows, and back on the
    // first the way on shows again.
    const Ref<SceneObject> two = help(2);
    two->SetActive(true);
    two->GetComponent<InstructionsController>()->IncrementStep(1);
    EXPECT_TRUE(two->FindChild("Back")->IsActiveSelf());
    EXPECT_FALSE(two->FindChild("Next")->IsActiveSelf());
    two->GetComponent<InstructionsController>()->IncrementStep(-1);
    EXPECT_FALSE(two->FindChild("Back")->IsActiveSelf());
    EXPECT_TRUE(two->FindChild("Next")->IsActiveSelf());
}

}
}
