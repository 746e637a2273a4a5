/*
 * Flies a Character through a small physics scene and checks how it meets walls, gems, damage, its
 * special wish and its eyes. The fixture supplies one environment and one rider already in its
 * active state. The state decides whether the rider is available, while behaviours such as
 * invulnerability are laid over it for a time. Hits and gems come back through the rider's
 * callbacks, and a wish acts on the environment's time factor. Because flight takes real simulated
 * time, distances and run lengths in these tests belong together.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/carpet_ride/character.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/special_behaviours.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetCharacterTest : public EngineTest {
protected:
    CarpetCharacterTest() {
        // Without gravity the rider's movement comes from its own flight and from what it hits;
        // otherwise it would also fall past the walls.
        Physics2D::Settings().gravity = {};
        m_Environment = Spawn("{name: Environment, components: "
                              "{Tellmoor.MagicCarpetRide.SceneEnvironment: {}}}")
                            ->GetComponent<SceneEnvironment>();
        m_Rider = Spawn(R"(
name: Rider
tag: Character
layer: Character
components:
  Body2D: {drag: 3}
  CircleCollider2D: {radius: 0.5}
  Tellmoor.MagicCarpetRide.CharacterBodyDamage: {}
  Tellmoor.MagicCarpetRide.Character: {currentRigidBody: ., moveSpeed: 0.2, maxSpeed: 0.6, dashTime: 2,
                                       moveTowardsAngleMaxSpeed: 720}
)")
                      ->GetComponent<Character>();
        m_Rider->onObstacleCollision = {
            Forever, [this](const CollisionEventArgs& args) { m_Hits.push_back(args); }};
        // Set last, so that the hit callback is in place before the rider starts flying.
        m_Rider->SetState<CharacterActiveState>();
    }

    // The wall is one unit wide and centred on the given point, so one at x = 4 has its near face
    // at 3.5. In the format string a doubled brace stands for a single one.
    void Wall(Vector3 at, std::string_view name, std::string_view tag) {
        Spawn(fmt::format("{{name: {}, tag: {}, position: [{}, {}, 0], components: "
                          "{{BoxCollider2D: {{size: [1, 8]}}}}}}",
                          name, tag, at.x, at.y));
    }

    Ref<SceneEnvironment> m_Environment;
    Ref<Character> m_Rider;
    std::vector<CollisionEventArgs> m_Hits;
};

TEST_F(CarpetCharacterTest, TheRiderFliesAlongItsAngleAndTellsOfAWallOnlyOnce) {
    Wall({4, 0, 0}, "Ground Right", "Obstacle");
    Wall({-6, 0, 0}, "Moss", "Untagged");
    RunFor(3);
    // The rider goes on pressing against the wall for the rest of the three seconds, yet just the
    // first contact is reported.
    ASSERT_EQ(m_Hits.size(), 1u);
    // The surface follows from the object's name: "Rock" in a later test has the same tag but
    // counts as OBSTACLE.
    EXPECT_EQ(m_Hits[0].surfaceType, CollisionSurfaceType::GROUND);
    EXPECT_NEAR(m_Hits[0].contactPoint.x, 3.5f, 0.1f);
    EXPECT_EQ(m_Rider->GetObject()->GetRotation(), Quaternion());

    // Turned round, it passes through what is no obstacle without a word.
    m_Rider->moveAngle = 180;
    // The ground hit is still in the list and would spoil the check for silence.
    m_Hits.clear();
    RunFor(4);
    EXPECT_TRUE(m_Hits.empty());
}

TEST_F(CarpetCharacterTest, GemsAreTakenOnceByAnAvailableRiderAndCountedByTheirGroup) {
    std::vector<Ref<Collectable>> taken;
    m_Rider->onGemCollected = {Forever, [&taken](Ref<Collectable> gem) { taken.push_back(gem); }};
    const Ref<SceneObject> group = Spawn(R"(
components: {Tellmoor.MagicCarpetRide.CollectableGroup: {id: gems1}}
children:
  - {name: Near, position: [2, 0, 0], components: {Body2D: {bodyType: Kinematic}, CircleCollider2D: {radius: 0.4, isTrigger: true}, Tellmoor.MagicCarpetRide.Collectable: {}}}
  - {name: Far, position: [30, 0, 0], components: {Body2D: {bodyType: Kinematic}, CircleCollider2D: {radius: 0.4, isTrigger: true}, Tellmoor.MagicCarpetRide.Collectable: {}}}
)");
    const auto gems = group->GetComponent<CollectableGroup>();
    int all = 0;
    gems->onAllGemsCollected.Add(Forever, [&all] { ++all; });
    // Two seconds are enough to reach the gem at 2 but not the one at 30, so the group stays
    // incomplete.
    RunFor(2);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->GetObject()->GetName(), "Near");
    EXPECT_TRUE(taken[0]->isCollected);
    EXPECT_EQ(gems->collectCount, 1);
    EXPECT_EQ(all, 0);

    // A rider that is not available passes through a gem and leaves it.
    m_Rider->SetState<CharacterInActiveState>();
    const Ref<Collectable> far = group->FindChild("Far")->GetComponent<Collectable>();
    // Done by hand so that the gem is left because the rider is unavailable, and not because its
    // body takes no part in the physics.
    m_Rider->SetRigidBodyAsDynamic();
    m_Rider->SetPosition({30, 0, 0});
    RunFor(0.2);
    EXPECT_FALSE(far->isCollected);
    m_Rider->SetState<CharacterActiveState>();
    // Set down two units short of the gem, so that the rider flies into it afresh instead of
    // already overlapping it.
    m_Rider->SetPosition({28, 0, 0});
    RunFor(1);
    EXPECT_TRUE(far->isCollected);
    // The second of two gems completes the group, and the event is raised once.
    EXPECT_EQ(all, 1);
}

TEST_F(CarpetCharacterTest, AGemsChimeDrawsNothingOfTheRide) {
    Spawn("from: minigames/framework/audio_manager");
    const auto gem =
        Spawn("from: minigames/carpet_ride/room/gems/gem")->GetComponent<Collectable>();
    RunFrames();
    // A sound may draw its own random numbers, but they must not advance the sequence the ride
    // uses, or a chime would change the ride that follows.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] { gem->SetState<CollectedState>(); }));
    EXPECT_TRUE(gem->isCollected);
}

TEST_F(CarpetCharacterTest, TheAngleTurnsTheShortWayRound) {
    m_Rider->moveAngle = 350;
    for (int frame = 0; frame < 60; ++frame) {
        // One call turns the rider only part of the way, so it is repeated every frame.
        m_Rider->MoveTargetTowardsAngle(10, 1, 1);
        RunFrames();
    }
    // From 350 to 10 the short way is 20 degrees up. The angle is not wrapped and ends near 370,
    // so it is compared through DeltaAngle, and being above 350 proves the direction.
    EXPECT_NEAR(Math::DeltaAngle(m_Rider->moveAngle, 10), 0, 1);
    EXPECT_GT(m_Rider->moveAngle, 350);
}

TEST_F(CarpetCharacterTest, AWallPushesTheDamagedRiderBackForASecond) {
    bool done = false;
    // The lambda fills in the state's fields as it is entered: what was hit, the push and the
    // callback for its end.
    m_Rider->SetState<CharacterDamageState>([&](CharacterDamageState& state) {
        state.surfaceType = CollisionSurfaceType::GROUND;
        state.relativeVelocity = {-2, 0};
        state.onComplete = {Forever, [&done] { done = true; }};
    });
    EXPECT_FALSE(m_Rider->isAvailable);
    RunFor(0.5);
    // The push of -2 is slowed by the body's drag, so half a second later just a part of it is
    // required.
    EXPECT_LT(m_Rider->currentRigidBody->GetVelocity().x, -0.5f);
    EXPECT_FALSE(done);
    RunFor(0.6);
    EXPECT_TRUE(done);
}

TEST_F(CarpetCharacterTest, SafetyIgnoresHitsForThreeSecondsAndThenGoes) {
    Wall({4, 0, 0}, "Rock", "Obstacle");
    m_Rider->AddBehaviour<InvulnerableBehaviour>();
    RunFor(2);
    EXPECT_TRUE(m_Hits.empty());
    // 3.1 seconds in total, just past the end of the safety.
    RunFor(1.1);
    EXPECT_FALSE(m_Rider->HasBehaviour<InvulnerableBehaviour>());
    EXPECT_EQ(m_Rider->invulnerableOption, 0);
    // The rider has been touching the rock since its safe time, and a hit is told when contact
    // begins. It has to fly off and come back to be hit.
    m_Rider->moveAngle = 180;
    RunFor(2);
    m_Rider->moveAngle = 0;
    RunFor(3);
    ASSERT_FALSE(m_Hits.empty());
    EXPECT_EQ(m_Hits[0].surfaceType, CollisionSurfaceType::OBSTACLE);
}

TEST_F(CarpetCharacterTest, AWishSlowsTheRoomUntilItIsReleasedOrRunsOut) {
    m_Rider->StartSpecial();
    EXPECT_TRUE(m_Rider->isSpecialEnabled);
    EXPECT_FALSE(m_Rider->isSpecialAvailable);
    EXPECT_EQ(m_Rider->specialCooldownTime, 4);
    // The room slows down gradually, and 0.6 seconds is enough for it to arrive at a quarter
    // speed.
    RunFor(0.6);
    EXPECT_EQ(m_Environment->timeInfo.factor, 0.25f);
    EXPECT_NEAR(m_Rider->duckTarget, 1, 0);
    // This makes 2.1 seconds, just past the dashTime of 2 given in the fixture.
    RunFor(1.5);
    EXPECT_FALSE(m_Rider->isSpecialEnabled) << "it ends after the rider's dash time";
    RunFor(0.2);
    EXPECT_EQ(m_Environment->timeInfo.factor, 1);

    m_Rider->StartSpecial();
    RunFor(0.2);
    // Released after 0.2 seconds, long before the dash time, so the return to full speed comes
    // from StopSpecial.
    m_Rider->StopSpecial();
    RunFor(0.3);
    EXPECT_EQ(m_Environment->timeInfo.factor, 1);
    EXPECT_EQ(m_Rider->duckTarget, 0);
}

TEST_F(CarpetCharacterTest, ARiderStoppedMidWishBringsTheRoomBackToFullSpeed) {
    m_Rider->StartSpecial();
    RunFor(0.6);
    EXPECT_EQ(m_Environment->timeInfo.factor, 0.25f);
    // Nobody calls StopSpecial here. Leaving the active state must end the wish itself, or the
    // room would stay slow with no one left to restore it.
    m_Rider->SetState<CharacterInActiveState>();
    EXPECT_FALSE(m_Rider->isSpecialEnabled);
    EXPECT_FALSE(m_Rider->HasBehaviour<SpecialBehaviour>());
    RunFor(0.2);
    EXPECT_EQ(m_Environment->timeInfo.factor, 1);
}

TEST_F(CarpetCharacterTest, EyesBlinkShutForAMomentAndAnAnimationHoldsThemShut) {
    const auto eyes = Spawn(R"(
name: Eyes
components: {Tellmoor.MagicCarpetRide.CharacterEyes: {blinkEyeObject: ./Shut, eyesObject: ./Open}}
children:
  - {name: Shut, active: false}
  - {name: Open}
)")
                          ->GetComponent<CharacterEyes>();
    const Ref<SceneObject> shut = eyes->blinkEyeObject;
    const Ref<SceneObject> open = eyes->eyesObject;
    ASSERT_TRUE(RunUntil([&] { return !eyes->isEyesOpen; }, 4.1));
    // The two objects are swapped, never shown together: one is the shut lids, the other the open
    // eyes.
    EXPECT_TRUE(shut->IsActiveSelf());
    EXPECT_FALSE(open->IsActiveSelf());
    EXPECT_GE(eyes->blinkWaitTime, 0.25f);
    EXPECT_LE(eyes->blinkWaitTime, 0.4f);
    // The longest blink is 0.4 seconds, so 0.45 leaves a little slack.
    ASSERT_TRUE(RunUntil([&] { return eyes->isEyesOpen; }, 0.45));
    EXPECT_FALSE(shut->IsActiveSelf());
    EXPECT_TRUE(open->IsActiveSelf());

    // An animation that shuts the eyes keeps them shut until it opens them again.
    m_Rider->eyes = eyes;
    // The event arrives at the rider, which hands it on to its eyes; that is why eyes is set
    // first.
    m_Rider->OnAnimEventOnEyesClosed();
    RunFor(5);
    EXPECT_FALSE(eyes->isEyesOpen);
    EXPECT_TRUE(shut->IsActiveSelf());
    m_Rider->OnAnimEventOnEyesOpened();
    EXPECT_TRUE(open->IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !eyes->isEyesOpen; }, 4.1));
}

}
}
