/*
 * Seats a rider on a motorbike and checks what it reports, how its body is held and which pose it
 * takes. The fixture spawns a listener, a bike and a rider, and attaches the rider before a test's
 * body runs. Hits and track events go in as messages to the rider's object and come out as calls
 * on the listener, which notes them in order. Other tests set states directly or move the bike,
 * then let frames run. The limb constraint and the leg swing are tried apart from the rider.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/debug_lines.h"
#include "minigames/escape_ride/body_group.h"
#include "minigames/escape_ride/character_pose.h"
#include "minigames/escape_ride/ride_effects.h"
#include "minigames/escape_ride/track_props.h"
#include "minigames/escape_ride/triggers.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// A player controller that notes what the rider tells it.
class RiderListener : public Behaviour, public IPlayerController {
public:
    // Crashes are noted but not acted on, so the rider stays available after a hit and one test
    // can send several in a row.
    std::vector<CrashOption> crashes;
    std::vector<std::string> heard;
    Vector3 checkpointPosition;

    void SetCrashedState(CrashOption option) override { crashes.push_back(option); }
    void SetDestroyedState(DestroyOption) override { heard.emplace_back("destroyed"); }
    void SetGameStarted() override { heard.emplace_back("started"); }
    void SetLevelGoalReached() override { heard.emplace_back("goal"); }
    void CheckpointCollected(int id, Vector3 position, Quaternion, float startSpeed) override {
        heard.push_back(fmt::format("checkpoint {} at speed {}", id, startSpeed));
        checkpointPosition = position;
    }

    LUM_TYPE(RiderListener)
};

}

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::RiderListener, Engine::Behaviour)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class CharacterTest : public EngineTest {
protected:
    CharacterTest() {
        m_Player = Spawn<RiderListener>();
        // The bike starts at y 40 with nothing spawned under it, so ground contact doesn't disturb
        // the tests of a seated rider.
        m_Bike = Spawn("{from: minigames/escape_ride/bike/motorbike, position: [0, 40, 0]}")
                     ->GetComponent<Motorbike>();
        m_Rider = Spawn("{from: minigames/escape_ride/riders/vello}")->GetComponent<Character>();
        m_Rider->AttachToVehicle(m_Bike);
        RunFrames();
    }

    /// A bone one unit right of its parent "Upper", at rest there, held by `options`.
    static Ref<CharacterLimbConstraint> SpawnLimb(int options) {
        const Ref<SceneObject> parent = Spawn("{name: Upper}");
        // autoUpdate is off and the body is kinematic, so the bone moves just when a test places
        // it or calls ApplySolver. Doubled braces are fmt's way to write a single one.
        const Ref<CharacterLimbConstraint> limb =
            Spawn(fmt::format("{{name: Lower, position: [1, 0, 0], components: "
                              "{{Body2D: {{bodyType: Kinematic}}, "
                              "Dudu.Gorvane.EscapeQuelmont.CharacterLimbConstraint: "
                              "{{options: {}, autoUpdate: false}}}}}}",
                              options))
                ->GetComponent<CharacterLimbConstraint>();
        limb->relativeTransform = parent;
        limb->currentRigidBody = limb->GetComponent<Body2D>();
        limb->GetObject()->SetParent(parent, true);
        // Comes after the reference, the body and the parent are set, since the rest pose the
        // tests expect, (1, 0, 0) at angle 0, belongs to that finished setup.
        limb->Invalidate();
        return limb;
    }

    // Hands the rider a made-up collision as a message, so a test picks the normal and speed
    // exactly. No frame runs, so the answer can be read at once.
    void Touch(const Ref<SceneObject>& other, Vector2 normal = {0, 1}, Vector2 speed = {}) {
        DamageCollision collision;
        collision.other = other;
        collision.normal = normal;
        collision.relativeVelocity = speed;
        m_Rider->GetObject()->SendMessage("OnEventDamageCollision", Argument::Of(collision));
    }

    // Needs the rider's animatorBlender, which is there while seated but gone once a crash has run
    // its course.
    float LeanAmount() const {
        return m_Rider->poseAnimation->animatorBlender->currentAnimator->GetFloat(
            CharacterAnimatorNames::LEAN_AMOUNT);
    }

    Ref<RiderListener> m_Player;
    Ref<Motorbike> m_Bike;
    Ref<Character> m_Rider;
};

// While seated, the bike carries the rider: its bodies are kinematic, its joints are off and
// inverse kinematics places the limbs at full weight. The colliders checked here overlap, so they
// have to ignore one another, or rider, bike and outline would push each other apart.
TEST_F(CharacterTest, ASeatedRiderRidesStiffOnTheBikeWithItsOutline) {
    EXPECT_TRUE(m_Rider->isAttachedToVehicle);
    EXPECT_EQ(m_Rider->GetObject()->GetParent(), m_Bike->chassis->GetObject());
    EXPECT_TRUE(m_Rider->IsInState<CharacterActiveState>());
    EXPECT_TRUE(m_Rider->poseAnimation->IsInState<CharacterIdlePoseState>());
    for (const Ref<Body2D>& body : m_Rider->rigidBodies)
        EXPECT_TRUE(body->IsKinematic()) << body->GetObject()->GetName();
    for (const CharacterLimbJointInfo& limb : m_Rider->limbJoints)
        EXPECT_FALSE(limb.joint2D->IsEnabled()) << limb.name;
    EXPECT_FLOAT_EQ(m_Rider->ikManager->GetWeight(), 1);
    EXPECT_TRUE(m_Rider->colliders.front()->Ignores(*m_Bike->chassis->bodyCollider));

    const Ref<MotorbikeCharacterCollider> outline = m_Bike->characterCollider;
    ASSERT_EQ(outline->colliders.size(), 2u);
    EXPECT_TRUE(m_Bike->chassis->bodyCollider->Ignores(*outline->colliders.front()));
    EXPECT_TRUE(m_Rider->colliders.front()->Ignores(*outline->colliders.back()));
    const Ref<SceneObject> head = m_Rider->GetLimbTransform(CharacterBoneNames::HEAD);
    m_Bike->SetVelocity({3, 0}, 0);
    RunFor(0.2);
    EXPECT_NEAR(Vector3::Distance(outline->colliders.front()->GetObject()->GetPosition(),
                                  head->GetPosition()),
                0, 1e-3f)
        << "the outline follows the head";

    const Vector3 hand =
        m_Rider->GetLimbIKSolver(CharacterLimbSolverName::ARM_R).target->GetPosition();
    EXPECT_NEAR(Vector3::Distance(hand, m_Bike->handJointTargetTransform->TransformPoint(
                                            m_Rider->rightHandTargetOffset)),
                0, 1e-3f)
        << "the hand holds the handlebar";
}

TEST_F(CharacterTest, ACrashThrowsALimpRiderOffTheBike) {
    m_Bike->SetVelocity({6, 0}, 0);
    // The checks down to the highlight read the result with no frame in between, so entering the
    // state must do all of this at once.
    m_Rider->SetState<CharacterRagdollState>();
    EXPECT_FALSE(m_Rider->isAvailable);
    EXPECT_FALSE(m_Rider->isAttachedToVehicle);
    EXPECT_FALSE(m_Bike->HasCharacterAttached());
    EXPECT_FALSE(m_Bike->characterCollider->hasColliders);
    EXPECT_FLOAT_EQ(m_Rider->ikManager->GetWeight(), 0);
    for (const Ref<Body2D>& body : m_Rider->rigidBodies) {
        EXPECT_TRUE(body->IsDynamic()) << body->GetObject()->GetName();
        EXPECT_EQ(body->GetObject()->GetParent(), m_Rider->GetObject());
    }
    for (const CharacterLimbJointInfo& limb : m_Rider->limbJoints)
        EXPECT_TRUE(limb.joint2D->IsEnabled()) << limb.name;
    std::vector<std::string> solvers;
    for (const CharacterLimbIKSolverInfo& info : m_Rider->limbSolvers)
        solvers.push_back(info.name);
    EXPECT_EQ(solvers, (std::vector<std::string>{"tail", "jacket", "hair"}));
    // The spine gets 70% of the bike's speed, 6 * 0.7 = 4.2, and the head a tenth of that, 0.42.
    EXPECT_NEAR(m_Rider->spineRigidBody->GetVelocity().x, 6 * 0.7f, 0.3f) << "flung on";
    EXPECT_NEAR(m_Rider->GetLimbRigidBody("head")->GetVelocity().x, 6 * 0.7f * 0.1f, 0.1f);
    EXPECT_TRUE(m_Rider->GetComponent<CharacterHighlightEffect>());
    RunFor(0.7);
    EXPECT_FALSE(m_Rider->GetComponent<CharacterHighlightEffect>()) << "two short red pulses";
    EXPECT_FALSE(m_Rider->poseAnimation->animatorBlender) << "the hidden skeleton is gone";
}

TEST_F(CharacterTest, WhatTheRiderMeetsDecidesTheCrash) {
    const Ref<SceneObject> saw = Spawn("{name: SawObstacle}");
    const Ref<SceneObject> crate =
        Spawn("{name: Crate Obstacle, components: {Dudu.Gorvane.EscapeQuelmont.ObjectDamage: {}}}");
    const Ref<SceneObject> ground = Spawn("{name: Track Ground}");
    const Ref<SceneObject> sign = Spawn("{name: Sign}");
    // Four touches, but three crashes: the sign counts for nothing, while the saw has its own kind
    // and the crate and ground are both impacts.
    Touch(saw);
    Touch(crate);
    Touch(ground);
    Touch(sign);
    m_Rider->GetObject()->SendMessage("OnEventHitByLaser", Ref<Component>());
    m_Rider->GetObject()->SendMessage("OnEventVatHit", Ref<Component>());
    EXPECT_EQ(m_Player->crashes,
              (std::vector{CrashOption::SAW, CrashOption::IMPACT, CrashOption::IMPACT,
                           CrashOption::LASER, CrashOption::DEATH_AREA}));
    EXPECT_FALSE(crate->GetComponent<ObjectDamage>()->isBroken) << "a crash leaves the crate be";

    m_Player->crashes.clear();
    m_Rider->invulnerableOption = 7;
    Touch(saw);
    Touch(crate);
    EXPECT_TRUE(crate->GetComponent<ObjectDamage>()->isBroken) << "a sheltered rider smashes it";
    m_Rider->GetObject()->SendMessage("OnEventHitByLaser", Ref<Component>());
    EXPECT_TRUE(m_Player->crashes.empty());
    // Zeroed so the spine's speed afterwards is the bounce alone. The limit lies between 0.2 and
    // 0.3: the softer hit adds nothing, the harder one gives 0.5 * (0, 1), so y is 0.5.
    m_Rider->SetVelocity({}, 0);
    Touch(ground, {0, 1}, {0, 0.2f});
    EXPECT_NEAR(m_Rider->spineRigidBody->GetVelocity().y, 0, 1e-4f) << "too soft to bounce";
    Touch(ground, {0, 1}, {0, 0.3f});
    EXPECT_NEAR(m_Rider->spineRigidBody->GetVelocity().y, 0.5f, 1e-4f) << "half the normal";

    m_Rider->isAvailable = false;
    m_Rider->invulnerableOption = 0;
    Touch(saw);
    EXPECT_TRUE(m_Player->crashes.empty()) << "a rider already out answers nothing";
}

TEST_F(CharacterTest, TheTrackTellsThePlayerThroughTheRider) {
    const Ref<CheckpointTrigger> checkpoint =
        Spawn("{name: Checkpoint, components: {Dudu.Gorvane.EscapeQuelmont.CheckpointTrigger: "
              "{id: 3, startSpeed: 7, spawnTransform: ./Spawn}}, children: [{name: Spawn, "
              "position: [12, 4, 0]}]}")
            ->GetComponent<CheckpointTrigger>();
    const Ref<SceneObject> rider = m_Rider->GetObject();
    // The checkpoint itself goes along, because the id, the speed and the spawn place are read
    // from it. The position reported is that of the Spawn child, (12, 4, 0), not of the trigger.
    rider->SendMessage("OnEventCheckpointReached", Ref<Component>(checkpoint));
    rider->SendMessage("OnGameStartReached", Ref<Component>());
    rider->SendMessage("OnEventReachedEndGoal", Ref<Component>());
    EXPECT_EQ(m_Player->heard,
              (std::vector<std::string>{"checkpoint 3 at speed 7", "started", "goal"}));
    EXPECT_EQ(m_Player->checkpointPosition, Vector3(12, 4, 0));
}

TEST_F(CharacterTest, TheSpinControlsLeanTheRiderAndReleasingLetsItBack) {
    RunFrames();
    // Each call moves the lean a share of the way to -1, namely Delta * 7. With a frame of 1/60 s
    // that is about 0.117, so the first call gives -0.117 and 61 calls leave about 0.0005 to go.
    m_Rider->LeanLeft();
    const float first = LeanAmount();
    EXPECT_NEAR(first, Math::Lerp(0, -1, Time::Delta() * 7), 1e-4f);
    for (int step = 0; step < 60; ++step)
        m_Rider->LeanLeft();
    EXPECT_LT(LeanAmount(), -0.99f);
    const float held = LeanAmount();
    m_Rider->LeanReset();
    EXPECT_NEAR(LeanAmount(), Math::Lerp(held, 0, Time::Delta() * 5), 1e-4f);
}

TEST_F(CharacterTest, PosesFollowTricksAndTheWheelieLetsTheArmsGo) {
    const Ref<CharacterPoseAnimation> pose = m_Rider->poseAnimation;
    pose->SetState<CharacterWheeliePoseState>();
    const auto weightOf = [&](const char* name) {
        return m_Rider->GetLimbIKSolver(name).solver->GetWeight();
    };
    EXPECT_EQ(weightOf(CharacterLimbSolverName::ARM_R), 0);
    EXPECT_EQ(weightOf(CharacterLimbSolverName::JACKET), 0);
    EXPECT_EQ(weightOf(CharacterLimbSolverName::LEG_R), 1);
    EXPECT_TRUE(RunUntil([&] { return pose->IsInState<CharacterIdlePoseState>(); }, 3))
        << "the wheelie's animation ends in idle";
    EXPECT_EQ(weightOf(CharacterLimbSolverName::ARM_R), 1);

    // The air trick ends on vertical speed, so the bike has to be rising before the pose starts.
    // An upward speed of 5 outlasts two frames of gravity; -2 then counts as falling.
    m_Bike->SetVelocity({0, 5}, 0);
    pose->SetState<CharacterAirTrickPoseState>();
    EXPECT_FLOAT_EQ(m_Rider->ikManager->GetWeight(), 0);
    RunFrames(2);
    EXPECT_TRUE(pose->IsInState<CharacterAirTrickPoseState>()) << "still rising";
    m_Bike->SetVelocity({0, -2}, 0);
    RunFrames(2);
    EXPECT_TRUE(pose->IsInState<CharacterLandingPoseState>()) << "no ground below, falling";
    EXPECT_TRUE(RunUntil([&] { return pose->IsInState<CharacterIdlePoseState>(); }, 2));
}

TEST_F(CharacterTest, ALimbConstraintDrawsItsLimitsOnlyWhenAskedInADevelopersRun) {
    const Ref<CharacterLimbConstraint> limb = SpawnLimb(CharacterLimbConstraint::ROTATION);
    ::setenv("LUMTREE_DEVELOPER", "1", 1);
    // Two switches have to be on, the variable and showGizmos. The variable changes partway
    // through the test, so it must be read at the time of the call and not kept from startup.
    limb->ApplySolver();
    EXPECT_EQ(DebugLines::GetCount(), 0u) << "not asked for";
    limb->showGizmos = true;
    limb->ApplySolver();
    EXPECT_EQ(DebugLines::GetCount(), 5u) << "the bone, two limits, its angle and its rest";
    // Lets the five lines lapse; otherwise they would still be counted below.
    RunFrames();
    ::setenv("LUMTREE_DEVELOPER", "0", 1);
    limb->ApplySolver();
    EXPECT_EQ(DebugLines::GetCount(), 0u) << "never in a player's run";
}

TEST_F(CharacterTest, ALimbConstraintKeepsABoneWithinItsAnglesAndOutOfTheGround) {
    const Ref<CharacterLimbConstraint> limb =
        SpawnLimb(CharacterLimbConstraint::POSITION | CharacterLimbConstraint::ROTATION);
    // The limits are 10 either way: 5 passes untouched, 15 comes back to 10 and -25 to -10.
    // isRotationFixed tells whether the last call had to correct the angle.
    for (const auto& [angle, fixed, kept] :
         {std::tuple{5.0f, false, 5.0f}, std::tuple{15.0f, true, 10.0f},
          std::tuple{-25.0f, true, -10.0f}}) {
        limb->GetObject()->SetEulerAngles({0, 0, angle});
        limb->ApplySolver();
        EXPECT_EQ(limb->isRotationFixed, fixed) << angle;
        // DeltaAngle brings the reading into a signed range, since -10 may be read back as 350.
        EXPECT_NEAR(Math::DeltaAngle(0, limb->GetObject()->GetEulerAngles().z), kept, 1e-3f);
    }
    EXPECT_FALSE(limb->isPositionFixed);
    Spawn(
        "{name: Track Ground, position: [1.5, 0, 0], components: {BoxCollider2D: {size: [0.2, 4]}}}");
    // The ground covers x 1.4 to 1.6, so it now stands between the parent at 0 and the bone at 2.
    // The bone goes back to its rest place (1, 0, 0) rather than to the near face at 1.4.
    limb->GetObject()->SetPosition({2, 0.5f, 0});
    RunFrames();
    limb->ApplySolver();
    EXPECT_TRUE(limb->isPositionFixed);
    EXPECT_NEAR(Vector3::Distance(limb->GetObject()->GetPosition(), {1, 0, 0}), 0, 1e-4f);

    // A seated rider's constraints are off; a menu that pauses twice leaves them off.
    limb->SetEnabled(false);
    limb->Pause();
    limb->Pause();
    limb->Resume();
    EXPECT_FALSE(limb->IsEnabled());
}

TEST_F(CharacterTest, SwingsWavesAndBlinksRunOnTheirOwnClocks) {
    const Ref<CharacterLegSwing> swing =
        Spawn("{name: Leg, components: {Dudu.Gorvane.EscapeQuelmont.CharacterLegSwing: {}}}")
            ->GetComponent<CharacterLegSwing>();
    for (const auto& [phase, target] : {std::pair{0.0f, 50.0f}, std::pair{Math::Pi, -150.0f}}) {
        swing->position = phase;
        EXPECT_NEAR(swing->TargetAngle(), target, 1e-3f);
    }

    const Ref<SceneObject> reference = Spawn("{name: Reference}");
    const Ref<CharacterLimbSolverVelocityEffect> wave =
        Spawn("{name: Target, position: [0, 1, 0], children: [{name: Rest, position: [0, 1, 0]}], "
              "components: {Dudu.Gorvane.EscapeQuelmont.CharacterLimbSolverVelocityEffect: "
              "{anchorTransform: ., resetTransform: ./Rest, offsetDistance: 0.5}}}")
            ->GetComponent<CharacterLimbSolverVelocityEffect>();
    wave->referenceTransform = reference;
    // Rest is taken out from under the target. As a child it would move along with the very object
    // that is trying to reach it.
    wave->resetTransform->SetParent({}, true);
    RunFor(1);
    EXPECT_LT(wave->blending, 0.01f) << "a still reference lets it settle";
    EXPECT_NEAR(wave->GetObject()->GetLocalPosition().y, wave->resetTransform->GetLocalPosition().y,
                0.01f)
        << "on its rest point";
    const float phase = wave->position;
    for (int frame = 0; frame < 5; ++frame) {
        // A step of 0.2 a frame is twice the 0.1 that counts as moving, so the blend rises and the
        // phase, saved while at rest, goes on.
        reference->SetPosition(reference->GetPosition() + Vector3(0.2f, 0, 0));
        RunFrames();
    }
    EXPECT_GT(wave->blending, 0.5f);
    EXPECT_GT(wave->position, phase) << "moving faster than 0.1 a frame swings it again";

    const Ref<CharacterEyes> eyes = m_Rider->eyes;
    EXPECT_GE(eyes->blinkWaitTime, 3);
    EXPECT_TRUE(RunUntil([&] { return !eyes->isEyesOpen; }, 4.5));
    EXPECT_TRUE(eyes->blinkEyeObject->IsActive());
    EXPECT_TRUE(RunUntil([&] { return eyes->isEyesOpen; }, 0.5)) << "a blink is short";
    // Blinking is stopped first, or the next blink would open the eyes again.
    eyes->StopBlinking();
    eyes->CloseEyes();
    RunFor(1);
    EXPECT_FALSE(eyes->isEyesOpen) << "shut until told";
}

TEST_F(CharacterTest, AHeadColliderComesBackAfterItsWait) {
    const Ref<SceneObject> head = m_Rider->GetLimbTransform(CharacterBoneNames::HEAD);
    const Ref<CharacterCollider2DActivator> activator =
        head->AddComponent<CharacterCollider2DActivator>();
    // Adding the component turns the collider off at once; the wait is set before a frame runs, so
    // it holds for the whole count. 0.1 s is short of 0.2, and 0.1 + 0.15 = 0.25 is past it.
    activator->waitTime = 0.2f;
    EXPECT_FALSE(head->GetComponent<Collider2D>()->IsEnabled());
    RunFor(0.1);
    EXPECT_FALSE(head->GetComponent<Collider2D>()->IsEnabled());
    RunFor(0.15);
    EXPECT_TRUE(head->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_FALSE(head->GetComponent<CharacterCollider2DActivator>());
}

}
}

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

TEST_F(CharacterTest, ASeatedRiderStaysOnTheBikeThroughAPause) {
    const Ref<SceneObject> head = m_Rider->GetLimbTransform(CharacterBoneNames::HEAD);
    const Vector3 seated = head->GetPosition() - m_Bike->ChassisPosition();
    // A new bike and its rider start with the checkpoint's speed, the seated bodies too.
    BodyGroup::SetVelocity(m_Bike->rigidBodies, {8, 0}, 0, true);
    // Kinematic bodies keep their velocity until told otherwise. If the pause held the bike but
    // not these, a second at 8 would carry the rider about 8 away, against the 0.2 allowed.
    BodyGroup::SetVelocity(m_Rider->rigidBodies, {8, 0}, 0, true);
    // As the game's pause walk does, twice over, as a menu that opens again would.
    for (int time = 0; time < 2; ++time) {
        m_Bike->Pause();
        m_Rider->Pause();
    }
    RunFor(1);
    EXPECT_NEAR((head->GetPosition() - m_Bike->ChassisPosition() - seated).Length(), 0, 0.2f)
        << "the rider's bodies glided on without the bike";
    m_Rider->Resume();
    m_Rider->Resume();
    m_Bike->Resume();
    // The second Pause finds the bodies already stopped and must not take that as the state to go
    // back to, or Resume would leave them out of the simulation.
    for (const Ref<Body2D>& body : m_Rider->rigidBodies)
        EXPECT_TRUE(body->IsSimulated()) << body->GetObject()->GetName();
}

}
}
