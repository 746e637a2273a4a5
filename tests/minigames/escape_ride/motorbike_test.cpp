/*
 * Drives the motorbike and its parts through engine frames and checks what they leave behind. Each
 * test spawns the bike from its asset, calls its methods or sends it a named message, lets time
 * run where physics or effects need it, then reads joints, bodies, materials and counters. Crashes
 * and wrecks are read from a recording player component, so tests that check them spawn that
 * player before the bike. Many tests overwrite public tuning fields first, so that the expected
 * figures follow from the test's own numbers.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/hazards.h"
#include "minigames/escape_ride/motorbike_states.h"
#include "minigames/escape_ride/platforms.h"
#include "minigames/escape_ride/ride_effects.h"
#include "minigames/escape_ride/track_props.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// A player controller that notes what the bike asks of it.
class ListeningPlayer : public Behaviour, public IPlayerController {
public:
    // Calls are kept in order and with repeats, so comparing the whole list also catches a report
    // made twice.
    std::vector<CrashOption> crashes;
    std::vector<DestroyOption> wrecks;

    void SetCrashedState(CrashOption option) override { crashes.push_back(option); }
    void SetDestroyedState(DestroyOption option) override { wrecks.push_back(option); }
    void SetGameStarted() override {}
    void SetLevelGoalReached() override {}
    void CheckpointCollected(int, Vector3, Quaternion, float) override {}

    LUM_TYPE(ListeningPlayer)
};

}

// The description stands at global scope with the full name, which is why the namespace closes
// above it and opens again below.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ListeningPlayer, Engine::Behaviour)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class MotorbikeTest : public EngineTest {
protected:
    /// The game's bike, high above everything unless told otherwise.
    static Ref<Motorbike> SpawnBike(Vector3 position = {0, 50, 0}) {
        // Doubled braces are literal braces to fmt. Only x and y are passed on; z is written as 0
        // whatever the argument holds.
        return Spawn(fmt::format(
                         "{{from: minigames/escape_ride/bike/motorbike, position: [{}, {}, 0]}}",
                         position.x, position.y))
            ->GetComponent<Motorbike>();
    }

    // The box is 1 high with its centre 0.5 below the object, so its top face passes through y. An
    // angle therefore tilts the surface about that point without lifting it there.
    static Ref<SceneObject> SpawnGround(float y = 0, float angle = 0) {
        return Spawn(
            fmt::format("{{name: Track Ground, position: [0, {}, 0], rotation: [0, 0, {}], "
                        "components: {{BoxCollider2D: {{size: [400, 1], offset: [0, -0.5]}}}}}}",
                        y, angle));
    }

    static Ref<ListeningPlayer> SpawnPlayer() { return Spawn<ListeningPlayer>(); }

    /// The active state's answer to a named hazard.
    static void Hit(const Ref<Motorbike>& bike, std::string_view message,
                    const Argument& argument) {
        bike->GetObject()->SendMessage(message, argument);
    }
};

// Drive speeds are negative here, so winding up means going further below zero, and the limit is a
// lower bound.
TEST_F(MotorbikeTest, TheMotorWindsUpToItsTopSpeedAndDownByItsRates) {
    const Ref<Motorbike> bike = SpawnBike();
    bike->maxMotorSpeed = 1000;
    bike->motorAccel = 10;
    RunFrames();
    for (int step = 0; step < 3; ++step)
        bike->ApplyThrottle();
    // Three calls at an acceleration of 10 give -30. Throttle puts the motor on the back wheel
    // alone.
    EXPECT_FLOAT_EQ(bike->BackWheelMotorSpeed(), -30);
    EXPECT_TRUE(bike->backWheelJoint->UsesMotor());
    EXPECT_FALSE(bike->frontWheelJoint->UsesMotor());

    // Starting from -25, which is no multiple of 10, makes the third release overshoot: -25, -15,
    // -5, then +5, which has to be cut to 0. Once stopped, the motor is off, so the wheel turns
    // freely.
    bike->backWheelJoint->SetMotorSpeed(-25);
    std::vector<float> released;
    for (int step = 0; step < 4; ++step) {
        bike->ReleaseThrottle();
        released.push_back(bike->BackWheelMotorSpeed());
    }
    EXPECT_EQ(released, (std::vector<float>{-15, -5, 0, 0}));
    EXPECT_FALSE(bike->backWheelJoint->UsesMotor());

    // The plain sum is +20, which would spin the wheel backwards, so the cap at 0 decides the
    // result. Unlike throttle, braking also switches on the front wheel's motor.
    bike->backWheelJoint->SetMotorSpeed(-100);
    bike->ApplyBrakes(4);
    EXPECT_FLOAT_EQ(bike->BackWheelMotorSpeed(), 0) << "min(-100 + 30 x 4, 0)";
    EXPECT_TRUE(bike->frontWheelJoint->UsesMotor());

    // Past the top speed the limiter draws it back, and a full boost doubles the limit.
    for (const auto& [boost, limit] : {std::pair{0.0f, -1000.0f}, std::pair{4.0f, -2000.0f}}) {
        bike->boostFactor = boost;
        // With no boost this starts at -1500 against a limit of -1000. The value read afterwards
        // has to lie strictly between the two: the limiter pulls gradually and does not snap to
        // the limit within 0.02 s.
        bike->backWheelJoint->SetMotorSpeed(limit - 500);
        RunFor(0.02);
        const float pulled = bike->BackWheelMotorSpeed();
        EXPECT_GT(pulled, limit - 500);
        EXPECT_LT(pulled, limit);
        // The bike's own field has to agree with the joint after the limiter has acted.
        EXPECT_FLOAT_EQ(bike->motorSpeed, pulled);
        // Ten short of the limit, for example -990 against -1000, nothing may be corrected.
        bike->backWheelJoint->SetMotorSpeed(limit + 10);
        RunFor(0.02);
        EXPECT_FLOAT_EQ(bike->BackWheelMotorSpeed(), limit + 10) << "under the limit it is left";
    }
}

TEST_F(MotorbikeTest, ABoostAddsUpToFourHoldsFiveSecondsAndFades) {
    const Ref<Motorbike> bike = SpawnBike();
    // Two calls with 3 leave the factor at 3, and the third brings it to 4. A plain capped sum
    // would already stand at 4 after the second call, so the number of calls matters here.
    bike->EnagageBoost(3);
    bike->EnagageBoost(3);
    EXPECT_FLOAT_EQ(bike->boostFactor, 3);
    bike->EnagageBoost(3);
    EXPECT_FLOAT_EQ(bike->boostFactor, 4);
    RunFor(4.9);
    EXPECT_FLOAT_EQ(bike->boostFactor, 4) << "held while time remains";
    // 6.9 s have now passed: the five-second hold is over, but the fade is still running, so the
    // factor is below 4 while the boost still counts as enabled.
    RunFor(2);
    EXPECT_LT(bike->boostFactor, 4);
    EXPECT_TRUE(bike->isBoostEnabled);
    RunFor(60);
    EXPECT_FALSE(bike->isBoostEnabled);
    // Compared exactly, because the fade has to end on 0 itself and not on a small remainder.
    EXPECT_EQ(bike->boostFactor, 0);
}

TEST_F(MotorbikeTest, TheGroundIsFoundBelowAndTheBikeStandsOnIt) {
    const Ref<Motorbike> bike = SpawnBike({0, 3, 0});
    // Without ground the distance is 0 and the normal points up, the same answers as for a bike
    // lying on flat ground. Code that must tell the two apart has to look at the ray hit's
    // collider.
    EXPECT_FALSE(bike->GroundRayHit().collider) << "nothing below yet";
    EXPECT_EQ(bike->GroundDistance(), 0);
    EXPECT_EQ(bike->GroundNormal(), Vector3::Up);
    SpawnGround();
    RunFrames();
    EXPECT_NEAR(bike->GroundDistance(), 3, 1e-3f);
    EXPECT_NEAR((bike->GroundDirection() - Vector3::Right).Length(), 0, 1e-4f);

    // Tilted back by 10 degrees, the ground's normal lies clockwise of the chassis' up.
    bike->SetParentRigidBodiesToChassis();
    // The turn sits between the two reparenting calls, here and in the upright test below. Keep
    // the three in this order.
    bike->SetAngle(10);
    bike->SetParentRigidBodiesToVehicle();
    EXPECT_NEAR(bike->AngleBetweenGround(), -10, 0.1f);
    // Snapping corrects height and tilt together: the chassis ends centerToGround above the
    // surface, which lies at 0, and the 10 degrees are gone.
    bike->SnapToGround();
    EXPECT_NEAR(bike->ChassisPosition().y, bike->centerToGround, 1e-3f);
    EXPECT_NEAR(bike->AngleBetweenGround(), 0, 0.1f);
    // Wheel contacts come from the physics steps and not from the snap, so both wheels get up to
    // two seconds to settle.
    EXPECT_TRUE(RunUntil([&] { return bike->WheelGroundContactCount() == 2; }, 2));
    EXPECT_TRUE(bike->HasWheelOnGround());
    EXPECT_EQ(bike->GroundContactedWheels().size(), 2u);
    EXPECT_NEAR(bike->backWheel->FirstGroundContactPoint().y, 0, 0.05f);
}

TEST_F(MotorbikeTest, KeepUpRightTurnsTowardTheGroundOnlyWhenNearlyThere) {
    const Ref<Motorbike> bike = SpawnBike({0, 2, 0});
    SpawnGround();
    // Without gravity the bike hangs where it is, and any spin measured below comes from the
    // righting call and not from a fall or a landing.
    for (const Ref<Body2D>& body : bike->rigidBodies)
        body->SetGravityScale(0);
    // The two tilts bracket the cut-off without fixing it: 7.5 degrees has to be helped and 20
    // must not be.
    for (const auto& [tilt, turns] : {std::pair{-20.0f, false}, std::pair{-7.5f, true}}) {
        bike->SetParentRigidBodiesToChassis();
        bike->SetAngle(tilt);
        bike->SetParentRigidBodiesToVehicle();
        // Clears the motion left over from the tilt before, which would otherwise be measured as
        // spin in this round.
        bike->SetVelocity({}, 0);
        RunFrames();
        bike->KeepUpRight(1);
        RunFor(0.02);
        // Positive spin is counter-clockwise. The tilt of -7.5 is clockwise, so righting the bike
        // has to show as a positive value.
        const float spin = bike->ChassisRigidBody()->GetAngularVelocity();
        if (turns)
            EXPECT_GT(spin, 0.1f) << "counter-clockwise, back toward the ground's normal";
        else
            EXPECT_NEAR(spin, 0, 0.1f) << "too far from the ground to help";
    }
}

TEST_F(MotorbikeTest, DamageBuildsAPulseHealsAndBreaksTheBikeByItsLastSource) {
    const Ref<ListeningPlayer> player = SpawnPlayer();
    const Ref<Motorbike> bike = SpawnBike();
    // With no waiting time healing begins at once, which makes the amounts below a matter of
    // seconds times five.
    bike->damageRecoverWaitTime = 0;
    RunFrames();
    // Each laser hit adds 5, so six make 30. The full meter is 50, its half is 25, and 30 is past
    // it.
    for (int hit = 0; hit < 6; ++hit)
        Hit(bike, "OnEventHitByLaser", Ref<Component>());
    EXPECT_FLOAT_EQ(bike->damageAmount, 30);
    EXPECT_TRUE(bike->isDamaged) << "past half the meter";
    EXPECT_TRUE(bike->damageEffect->isPulsing);
    // Two seconds heal 10, from 30 to 20. The next five could heal 25, so the amount has to stop
    // at 0, and both the damaged flag and the pulse end with it.
    RunFor(2);
    EXPECT_NEAR(bike->damageAmount, 20, 0.2f) << "five a second";
    RunFor(5);
    EXPECT_EQ(bike->damageAmount, 0);
    EXPECT_FALSE(bike->isDamaged);
    EXPECT_FALSE(bike->damageEffect->isPulsing);

    // A long wait keeps healing from lowering the amounts set by hand below.
    bike->damageRecoverWaitTime = 10;
    // A saw has no wreck reason of its own here and is reported as LASER, while a vorpuff keeps
    // its own.
    for (const auto& [sender, reason] :
         {std::pair{Motorbike::AttackSender::SAW, DestroyOption::LASER},
          std::pair{Motorbike::AttackSender::VORPUFF, DestroyOption::VORPUFF}}) {
        player->wrecks.clear();
        // 45 + 5 lands exactly on the total of 50, so reaching it is enough to wreck the bike.
        // Exceeding it is not required.
        bike->damageAmount = 45;
        bike->AddDamage(5, sender);
        RunFrames();
        EXPECT_EQ(player->wrecks, std::vector{reason});
    }
    bike->AddDamage(500, Motorbike::AttackSender::LASER);
    EXPECT_EQ(bike->damageAmount, 50) << "never past the total";
}

TEST_F(MotorbikeTest, InvulnerabilityDecidesWhatSawsObstaclesAndLasersDo) {
    SpawnPlayer();
    const Ref<Motorbike> bike = SpawnBike();
    // The saw carries nothing but its name, so it needs no component to be recognised, and the
    // name has to stay as it is.
    const Ref<SceneObject> saw = Spawn("{name: SawObstacle}");
    const Ref<SceneObject> obstacle = Spawn(R"(
name: Barrel Obstacle
components:
  Body2D: {}
  BoxCollider2D: {}
  Dudu.Gorvane.EscapeQuelmont.ExplodingObstacle: {}
)");
    const auto crate =
        Spawn("{name: Crate Obstacle, components: {Dudu.Gorvane.EscapeQuelmont.ObjectDamage: {}}}")
            ->GetComponent<ObjectDamage>();
    RunFrames();
    const auto touch = [&](const Ref<SceneObject>& other) {
        DamageCollision collision;
        collision.other = other;
        Hit(bike, "OnEventDamageCollision", Argument::Of(collision));
    };
    touch(saw);
    touch(obstacle);
    EXPECT_FLOAT_EQ(bike->damageAmount, 5) << "a saw cuts, a plain obstacle is the rider's";
    EXPECT_FALSE(obstacle->GetComponent<ExplodingObstacle>()->isExploded);

    // 15 is 7 with the bit worth 8 added. With 7 the saw and the laser do nothing, yet the barrel
    // and the crate stay whole; the added bit is what makes both give way.
    bike->invulnerableOption = 7;
    touch(saw);
    Hit(bike, "OnEventHitByLaser", Ref<Component>());
    touch(obstacle);
    // Had either the saw or the laser counted, the amount would be 10 or more.
    EXPECT_FLOAT_EQ(bike->damageAmount, 5);
    EXPECT_FALSE(obstacle->GetComponent<ExplodingObstacle>()->isExploded) << "only with IMPACT";
    touch(crate->GetObject());
    EXPECT_FALSE(crate->isBroken);
    bike->invulnerableOption = 15;
    touch(obstacle);
    EXPECT_TRUE(obstacle->GetComponent<ExplodingObstacle>()->isExploded);
    touch(crate->GetObject());
    EXPECT_TRUE(crate->isBroken) << "a bike that cannot be hurt smashes a crate";
}

TEST_F(MotorbikeTest, BothWheelsTornOutInOneStepWreckTheBikeOnce) {
    const Ref<ListeningPlayer> player = SpawnPlayer();
    const Ref<Motorbike> bike = SpawnBike();
    RunFrames();
    const auto pull = [&](const Ref<MotorbikeWheel>& wheel, const Ref<SceneObject>& origin,
                          float drop) {
        // The drop is measured from the wheel's origin on each call, so pulls replace one another:
        // 0.15 followed by 0.25 leaves the wheel 0.25 out, not 0.40.
        wheel->GetObject()->SetPosition(origin->GetPosition() + Vector3(0, -drop, 0));
    };
    pull(bike->backWheel, bike->backWheelOriginTransform, 0.15f);
    bike->UpdateWheelJointLimits();
    EXPECT_TRUE(player->wrecks.empty()) << "within the limit";
    // Both wheels go past the limit, which lies between 0.15 and 0.25, before the one check. No
    // frames run in between, so the joints get no chance to draw the wheels back.
    pull(bike->backWheel, bike->backWheelOriginTransform, 0.25f);
    pull(bike->frontWheel, bike->frontWheelOriginTransform, 0.25f);
    bike->UpdateWheelJointLimits();
    EXPECT_EQ(player->wrecks, std::vector{DestroyOption::LIMITS_EXCEEDED});
}

TEST_F(MotorbikeTest, VatsAndDeathAreasCrashAnAvailableBikeOnly) {
    const Ref<ListeningPlayer> player = SpawnPlayer();
    const Ref<Motorbike> bike = SpawnBike();
    RunFrames();
    Hit(bike, "OnEventVatHit", Ref<Component>());
    Hit(bike, "OnEventDeathAreaHit", Ref<Component>());
    // The player is told DEATH_AREA for a vat as well, so the two hazards cannot be told apart
    // from its side.
    EXPECT_EQ(player->crashes, (std::vector{CrashOption::DEATH_AREA, CrashOption::DEATH_AREA}));
    bike->SetState<MotorbikePassedLevelState>();
    EXPECT_FALSE(bike->isAvailable);
    Hit(bike, "OnEventVatHit", Ref<Component>());
    EXPECT_EQ(player->crashes.size(), 2u) << "the passed state answers nothing";
}

TEST_F(MotorbikeTest, AWreckedBikeFallsApartIntoLooseParts) {
    const Ref<Motorbike> bike = SpawnBike();
    RunFrames();
    // While the bike is whole, the shock is only a figure whose body takes no part in physics. The
    // wreck is what switches its body and collider on.
    EXPECT_FALSE(bike->frontWheelSuspensionShock->currentRigidBody->IsSimulated());
    bike->SetState<MotorbikeDestroyedState>();
    EXPECT_FALSE(bike->isAvailable);
    EXPECT_FALSE(bike->frontWheelJoint->IsEnabled());
    EXPECT_FALSE(bike->backWheelJoint->IsEnabled());
    EXPECT_FALSE(bike->hingeJoints.front()->IsEnabled());
    const Ref<MotorbikeWheelSuspensionShock> shock = bike->frontWheelSuspensionShock;
    EXPECT_TRUE(shock->currentRigidBody->IsSimulated());
    EXPECT_TRUE(shock->currentCollider->IsEnabled());
    EXPECT_EQ(shock->GetObject()->GetParent(), bike->GetObject());
    // A riding bike lets the back wheel meet the chassis. In the wreck both wheels ignore it,
    // though the joints no longer hold them.
    EXPECT_TRUE(bike->frontWheel->bodyCollider->Ignores(*bike->chassis->bodyCollider));
    EXPECT_TRUE(bike->backWheel->bodyCollider->Ignores(*bike->chassis->bodyCollider));
    RunFor(1.1);
    EXPECT_TRUE(bike->sortingGroup->IsEnabled());
    EXPECT_EQ(bike->sortingGroup->GetSortingOrder(), -1) << "drawn behind after a second";
}

TEST_F(MotorbikeTest, EveryColliderOfTheBikeIsTaggedAsTheVehicle) {
    const Ref<Motorbike> bike = SpawnBike();
    RunFrames();
    // Inactive objects are searched too, so a part that is switched off still has to carry the
    // tag. A collider added to the bike changes the count of six below.
    const auto colliders =
        bike->GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive);
    EXPECT_EQ(colliders.size(), 6u) << "the chassis, both wheels, the fender, the shock, the arm";
    for (const Ref<Collider2D>& collider : colliders)
        EXPECT_EQ(collider->GetObject()->GetTag(), GameTagName::VEHICLE)
            << collider->GetObject()->GetName();
}

TEST_F(MotorbikeTest, TheRidingBikeIgnoresItselfButTheBackWheelMeetsTheChassis) {
    const Ref<Motorbike> bike = SpawnBike();
    EXPECT_FALSE(bike->backWheel->bodyCollider->Ignores(*bike->chassis->bodyCollider));
    EXPECT_TRUE(bike->frontWheel->bodyCollider->Ignores(*bike->chassis->bodyCollider));
    EXPECT_TRUE(bike->frontWheel->bodyCollider->Ignores(*bike->backWheel->bodyCollider));
    // Resuming must not simply switch on the bike's whole set of bodies: the shock was off before
    // the pause and has to be off after it, while the chassis comes back.
    bike->Pause();
    bike->Resume();
    EXPECT_FALSE(bike->frontWheelSuspensionShock->currentRigidBody->IsSimulated())
        << "the figures stay figures after a pause";
    EXPECT_TRUE(bike->ChassisRigidBody()->IsSimulated());
}

TEST_F(MotorbikeTest, APlatformCarriesTheBikeAsGroundAndPushesItAgainstItsMove) {
    const Ref<Motorbike> bike = SpawnBike();
    const Ref<SceneObject> platformObject = Spawn(R"(
name: MovingPlatform
components:
  Body2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [3, 0.5]}
  Dudu.Gorvane.EscapeQuelmont.MovingPlatform: {}
)");
    const Ref<MovingPlatform> platform = platformObject->GetComponent<MovingPlatform>();
    RunFrames();
    bike->SetAttachedToPlatform(platform);
    EXPECT_FALSE(bike->IsAttachedToPlatform()) << "not touching it";
    // Attaching is refused unless the platform lists one of the bike's colliders as touching it.
    // The list is filled by hand because no physical contact takes place here.
    platform->contactedColliders.push_back(bike->backWheel->bodyCollider);
    bike->SetAttachedToPlatform(platform);
    EXPECT_TRUE(bike->IsAttachedToPlatform());
    // Attaching changes two things, the platform's name and the bike's parent, and removal has to
    // undo both.
    EXPECT_EQ(platformObject->GetName(), "MovingPlatformGround");
    EXPECT_EQ(bike->GetObject()->GetParent(), platformObject);

    // The clamp is switched off and the bike brought to rest, so that the velocities below are the
    // platform's share alone.
    bike->isVelocityClamped = false;
    bike->SetVelocity({}, 0);
    // The move is turned round and used as a velocity as it stands, with no division by time:
    // (0.1, -0.05) gives (-0.1, 0.05) on each of the bike's bodies.
    bike->MoveWithPlatform({0.1f, -0.05f, 0});
    for (const Ref<Body2D>& body : bike->rigidBodies)
        EXPECT_NEAR((body->GetVelocity() - Vector2(-0.1f, 0.05f)).Length(), 0, 1e-5f);

    bike->RemoveFromAttachedPlatform();
    EXPECT_EQ(platformObject->GetName(), "MovingPlatform");
    EXPECT_FALSE(bike->GetObject()->GetParent());
}

TEST_F(MotorbikeTest, VorpuffSlotsFillNearestFirstAndCountTheirRiders) {
    const Ref<Motorbike> bike = SpawnBike();
    for (const Ref<MotorbikeAttackLocation>& location : bike->attackLocations)
        location->VorpuffTemplate = Template::Parse("{name: Vorpuff}");
    // A point one unit to the right of the last slot makes that slot the nearest, so the slots
    // should be handed out from the last to the first.
    const Vector3 front = bike->attackLocations.back()->Position() + Vector3(1, 0, 0);
    std::vector<Ref<MotorbikeAttackLocation>> taken;
    // The search skips taken slots and returns null once none is free, which ends the loop. It
    // relies on AddVorpuff marking the slot as taken.
    while (const Ref<MotorbikeAttackLocation> location = bike->GetNearestAttackLocation(front)) {
        location->AddVorpuff();
        // Filling a slot and counting the rider are separate calls, one on the slot and one on the
        // bike, and have to be made together.
        bike->AddVorpuff();
        taken.push_back(location);
    }
    EXPECT_EQ(taken, (std::vector{bike->attackLocations[2], bike->attackLocations[1],
                                  bike->attackLocations[0]}));
    EXPECT_EQ(bike->attachedVorpuffsCount, 3);
    EXPECT_FALSE(bike->GetNearestAttackLocation(front)) << "every slot taken";
}

TEST_F(MotorbikeTest, AHighlightPulsesItsCountAndGivesTheSpritesBack) {
    const Ref<Motorbike> bike = SpawnBike();
    RunFrames();
    const Ref<SpriteRenderer> frame = bike->spriteRenderers.front();
    const Ref<Material> plain = frame->GetSharedMaterial();
    int completions = 0;
    bike->PlayHighlight(Color::White, 0.1f, 0.5f, 1, -1);
    RunFor(0.3);
    // A count of 1 means one repeat after the first pulse, so the highlight lasts 2 x 0.3 = 0.6 s.
    // The checks fall on either side of that, at 0.55 s and 0.65 s.
    bike->PlayHighlight(Color::Red, 0.1f, 0.25f, 0.3f, 1, {bike, [&] { ++completions; }});
    EXPECT_EQ(bike->GetComponents<MotorbikeHighlightEffect>(Search::SkipDoomed).size(), 1u)
        << "the endless one gave way";
    RunFor(0.1);
    EXPECT_NE(frame->GetSharedMaterial(), plain) << "a copy shows the tint";
    RunFor(0.45);
    EXPECT_EQ(completions, 0) << "two pulses of 0.3 s";
    RunFor(0.1);
    EXPECT_EQ(completions, 1);
    // The finished effect is removed a little later than its callback runs, so frames have to pass
    // before looking for it.
    RunFrames();
    EXPECT_FALSE(bike->GetComponent<MotorbikeHighlightEffect>());
    EXPECT_EQ(frame->GetSharedMaterial(), bike->defaultMaterial);
}

TEST_F(MotorbikeTest, TheDamagePulseRunsFourTimesAsFastOnceCritical) {
    const Ref<Motorbike> bike = SpawnBike();
    const Ref<MotorbikeDamageEffect> effect = bike->damageEffect;
    effect->pulseSpeed = 0.1f;
    RunFrames();
    effect->StartPulse();
    // The critical amount comes first, so the second round also shows that the pulse slows down
    // again once the amount drops to 0.7.
    for (const auto& [amount, speed] : {std::pair{0.8f, 0.4f}, std::pair{0.7f, 0.1f}}) {
        effect->amount = amount;
        // From 0, the position after one second equals the speed: 0.4 for the critical amount, 0.1
        // otherwise.
        effect->position = 0;
        RunFor(1);
        EXPECT_NEAR(effect->position, speed, 0.01f) << amount;
    }
}

TEST_F(MotorbikeTest, TheTrailAndTheFiguresFollowTheirSettings) {
    const Ref<Motorbike> bike = SpawnBike();
    RunFrames();
    bike->SetTrailRendererColor(Color::Yellow);
    const Gradient& colors = bike->trailRenderer->GetColors();
    EXPECT_EQ(colors.Evaluate(0), Color::Yellow);
    EXPECT_EQ(colors.Evaluate(1), Color::Yellow.WithAlpha(0));
    // This widening is still halfway when the plain call replaces it. The run goes on to 1.1 s in
    // total, past its planned end, so a widening left alive would have overwritten the 0.5.
    bike->SetTrailWidthMultiplier(1, true, 0, 1);
    RunFor(0.5);
    bike->SetTrailWidthMultiplier(0.5f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(bike->trailRenderer->GetWidth(), bike->trailWidth * 0.5f)
        << "the running widening was dropped";

    const Ref<MotorbikeWheelSuspensionShock> shock = bike->frontWheelSuspensionShock;
    shock->endTransform = Spawn("{name: End}");
    // Two units is farther than the shock may stretch, so its scale has to stop at the ratio for
    // maxDistance and not follow the whole gap.
    shock->endTransform->SetPosition(shock->GetObject()->GetPosition() + Vector3(0, -2, 0));
    RunFor(0.02);
    EXPECT_NEAR(shock->GetObject()->GetLocalScale().y,
                shock->maxDistance / shock->referenceDistance, 1e-4f);
}

}
}
