/*
 * Runs a laser trap in a small physics scene: the rider's collider sets off the trigger, which
 * spawns a turret that drops, aims, fires, withdraws and is removed. The fixture places ground,
 * trap, bike and rider under one environment object, whose calls for a reset or for a deactivated
 * player reach the trap. Tests call the trigger's overlap handler by hand and then run time until
 * the turret is in the wanted state, or set a state directly to look at one handover. A small
 * listener plays the part of the player and records crashes.
 */
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/lasers.h"
#include "minigames/escape_ride/scene_environment.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// A player controller that counts the rider's crashes.
class LaserCrashListener : public Behaviour, public IPlayerController {
public:
    // Filled in the order of the calls, so the first entry is the cause of the first crash even if
    // the beam reports more of them in later frames.
    std::vector<CrashOption> crashes;

    void SetCrashedState(CrashOption option) override { crashes.push_back(option); }
    void SetDestroyedState(DestroyOption) override {}
    void SetGameStarted() override {}
    void SetLevelGoalReached() override {}
    void CheckpointCollected(int, Vector3, Quaternion, float) override {}

    LUM_TYPE(LaserCrashListener)
};

}

// Stands outside the namespaces and so gives the type's full path; the namespaces are closed
// before it and opened again after it.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserCrashListener, Engine::Behaviour)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// A stretch of track with ground, a laser trap 5 above it and a bike with its rider parked
/// under the trap, watched by a camera that sees the whole of it.
class LasersTest : public EngineTest {
protected:
    LasersTest() {
        m_Player = Spawn<LaserCrashListener>();
        Spawn("{name: Camera, tag: MainCamera, position: [0, 2, -20], components: {Camera: "
              "{fieldOfView: 40}}}");
        m_Environment = Spawn("{name: Environment, components: "
                              "{Dudu.Gorvane.EscapeQuelmont.SceneEnvironment: {}}}");
        // The box is 1 high with its centre 0.5 below the object, which puts the surface at y = 0.
        // The heights expected of the beam's end are measured from there.
        Spawn("{name: Track Ground, components: {BoxCollider2D: {size: [400, 1], offset: [0, "
              "-0.5]}}}",
              m_Environment);
        m_Trap =
            Spawn("{from: minigames/escape_ride/lasers/trap, position: [0, 5, 0]}", m_Environment);
        m_Trigger = m_Trap->GetComponentInChildren<LaserActivationTrigger>();
        m_Box = m_Trap->GetComponentInChildren<LaserBox>();
        m_Bike = Spawn("{from: minigames/escape_ride/bike/motorbike, position: [0, 0.7, 0]}",
                       m_Environment)
                     ->GetComponent<Motorbike>();
        m_Rider = Spawn("{from: minigames/escape_ride/riders/vello}", m_Environment)
                      ->GetComponent<Character>();
        // Bike and rider are under the environment and joined to each other before
        // InitialiseReset, which works on the environment as it stands at that call.
        m_Rider->AttachToVehicle(m_Bike);
        m_Environment->GetComponent<SceneEnvironment>()->InitialiseReset();
        RunFrames();
    }

    Ref<Collider2D> RiderCollider() const {
        // A rider has several colliders; the first whose object bears the character tag is taken,
        // as that is the kind the trigger answers to. Without one the result is an empty
        // reference.
        for (const Ref<Collider2D>& collider : m_Rider->colliders)
            if (collider->GetObject()->GetTag() == GameTagName::CHARACTER)
                return collider;
        return {};
    }

    /// The rider's collider enters the trigger; the turret it spawned.
    Ref<Laser> Enter(const Ref<Collider2D>& collider) {
        // The handler is called through its listener interface, so nothing has to move and no
        // physics step is needed. It also works while the rider is switched off.
        static_cast<TriggerListener2D&>(*m_Trigger).OnOverlapBegin(collider);
        // Null when the trigger declined. With several turrets under the trap this gives the first
        // one found, which need not be the newest, so tests that use the result clear away the
        // earlier turret.
        return m_Trap->GetComponentInChildren<Laser>();
    }

    Ref<LaserCrashListener> m_Player;
    Ref<SceneObject> m_Environment;
    Ref<SceneObject> m_Trap;
    Ref<LaserActivationTrigger> m_Trigger;
    Ref<LaserBox> m_Box;
    Ref<Motorbike> m_Bike;
    Ref<Character> m_Rider;
};

TEST_F(LasersTest, ATurretDropsLocksOnFiresAtTheRiderAndTheBikeAndWithdraws) {
    const Ref<Laser> laser = Enter(RiderCollider());
    ASSERT_TRUE(laser);
    EXPECT_TRUE(m_Trigger->isTriggered) << "once a try by default";
    EXPECT_EQ(laser->containerBox, m_Box);
    EXPECT_EQ(laser->followTarget, RiderCollider()->GetObject());
    RunFrames();
    EXPECT_TRUE(laser->IsInState<LaserActiveState>());
    // The trap hangs at y = 5, so the turret's body begins more than 3 above it and is lowered
    // from there.
    EXPECT_GT(laser->bodyTransform->GetPosition().y, 8) << "it starts up in the ceiling";
    EXPECT_TRUE(m_Box->doorLeftRigidBody->IsDynamic()) << "the flaps swing open";

    ASSERT_TRUE(RunUntil([&] { return laser->IsInState<LaserAimingState>(); }, 1.2));
    // Aiming starts when the drop is over: the body is back at its own origin and the turret has
    // its full size.
    EXPECT_NEAR((laser->bodyTransform->GetPosition() - laser->bodyOriginPosition).Length(), 0,
                1e-3f);
    EXPECT_NEAR(laser->GetObject()->GetLocalScale().x, 1, 1e-3f);

    // Charging, the base glow pulses ever faster; the beam comes four seconds after the lock.
    RunFor(2.5);
    ASSERT_TRUE(laser->IsInState<LaserAimingState>());
    EXPECT_TRUE(laser->GetComponent<LaserAimingState>()->hasLockedOnTarget);
    EXPECT_GT(laser->baseChargeEffect->speedFactor, 1.2f);
    // Together with the 2.5 s above, this allows up to 4.5 s for a beam that is due after about
    // four.
    ASSERT_TRUE(RunUntil([&] { return laser->IsInState<LaserFireState>(); }, 2));
    RunFrames();
    EXPECT_EQ(laser->effectObjects.size(), 3u) << "the beam and its two effects";
    EXPECT_EQ(laser->baseChargeEffect->speedFactor, 3);
    EXPECT_EQ(laser->turretChargeEffect->speedFactor, 3);

    // The beam rests on both: the rider crashes, the bike takes damage every frame, and the drawn
    // beam ends at the bike, which lies below the rider.
    const float damage = m_Bike->damageAmount;
    RunFrames(3);
    EXPECT_FALSE(m_Player->crashes.empty());
    EXPECT_EQ(m_Player->crashes.front(), CrashOption::LASER);
    EXPECT_GT(m_Bike->damageAmount, damage);
    EXPECT_EQ(m_Bike->damageAttackSender, Motorbike::AttackSender::LASER);
    const auto fire = laser->GetComponent<LaserFireState>();
    // The bike was placed at y = 0.7 and the ground's surface is y = 0. An end between 0.05 and
    // 1.2 is therefore on the bike, neither on the ground nor up at the rider.
    EXPECT_LT(fire->endPosition.y, 1.2f);
    EXPECT_GT(fire->endPosition.y, 0.05f) << "on the bike, above the ground";

    ASSERT_TRUE(RunUntil([&] { return laser->IsInState<LaserDeactiveState>(); }, 2));
    // The turret lets go of its effects on entering this state, while the ray objects may take
    // some frames more to disappear; that is why they are looked for later.
    EXPECT_TRUE(laser->effectObjects.empty());
    RunFor(0.5);
    ASSERT_TRUE(laser->bodyTransform) << "the beam's sounds stop, and the turret stays whole";
    EXPECT_TRUE(laser->headTransform);
    RunFrames();
    EXPECT_TRUE(m_Trap->GetComponentsInChildren<LaserRay>().empty()) << "the beam is gone";
    // The reference turns false when its object is destroyed, which is how the removal is noticed.
    ASSERT_TRUE(RunUntil([&] { return !laser; }, 2)) << "removed once withdrawn";
    EXPECT_TRUE(m_Box->doorLeftRigidBody->IsKinematic()) << "the flaps were shut";
}

TEST_F(LasersTest, TheCrashThatABeamCausesLeavesTheBeamBurning) {
    const Ref<Laser> laser = Enter(RiderCollider());
    ASSERT_TRUE(RunUntil([&] { return laser->IsInState<LaserAimingState>(); }, 2));
    // The aiming state hands over to the beam and lingers to the frame's end, when the beam's
    // first hit crashes the rider and the track tells everything on it.
    laser->SetState<LaserFireState>();
    // No frame has run since the change of state, so the aiming state can still hear this call. It
    // must not pull the turret out of the fire state that has replaced it.
    m_Environment->GetComponent<SceneEnvironment>()->SetPlayerDeactivated();
    EXPECT_TRUE(laser->IsInState<LaserFireState>());
    RunFrames();
    EXPECT_EQ(laser->effectObjects.size(), 3u);
    // Puts the turret back to aiming to show the other half: the same call makes it withdraw when
    // no beam is burning.
    laser->SetState<LaserAimingState>();
    RunFrames();
    m_Environment->GetComponent<SceneEnvironment>()->SetPlayerDeactivated();
    EXPECT_TRUE(laser->IsInState<LaserDeactiveState>()) << "an aiming turret gives up";
}

TEST_F(LasersTest, ATurretLetsGoOfARiderOutOfReachOrOffTheLeftOfTheView) {
    struct Case {
        const char* what;
        Vector3 riderAt;
        Vector3 cameraAt;
    };
    // One case moves the target, the other the camera. A target at y = -5 is 10 below the trap; a
    // camera at x = 11 leaves the turret at x = 0 towards the left edge of the picture.
    for (const Case& each : {Case{"far below", {0, -5, 0}, {0, 2, -20}},
                             Case{"muzzle at the view's left", {0, 1, 0}, {11, 2, -20}}}) {
        const Ref<SceneObject> target =
            Spawn(fmt::format("{{name: Target, tag: Character, position: [{}, {}, 0]}}",
                              each.riderAt.x, each.riderAt.y));
        const Ref<Laser> laser = Enter(RiderCollider());
        ASSERT_TRUE(laser) << each.what;
        laser->followTarget = target;
        FindObject("Camera")->SetPosition(each.cameraAt);
        // The state is still empty right after the spawn. Without the first half of the condition
        // the wait would end at once, before the turret had entered its active state.
        ASSERT_TRUE(RunUntil(
            [&] { return laser->currentState && !laser->IsInState<LaserActiveState>(); }, 1.2));
        RunFrames();
        EXPECT_TRUE(laser->IsInState<LaserDeactiveState>()) << each.what;
        // States are components of the turret. The absence of this one shows that it gave up
        // without firing.
        EXPECT_FALSE(laser->GetComponent<LaserFireState>()) << each.what;
        ASSERT_TRUE(RunUntil([&] { return !laser; }, 2));
        Destroy(target);
        // The trigger is spent after one turret and has to be armed again for the next case; the
        // camera goes back as well, since the cases share one scene.
        m_Trigger->ResetToStart();
        FindObject("Camera")->SetPosition({0, 2, -20});
        RunFrames();
    }
}

TEST_F(LasersTest, TheBeamStopsAtTheNearestGroundOutsideItsIgnoreList) {
    // Centre at 1.6 and height 0.4 put the top of the ledge at 1.6 + 0.2 = 1.8, the end expected
    // in the first case.
    const Ref<SceneObject> ledge =
        Spawn("{name: Ledge Ground, position: [0, 1.6, 0], components: {BoxCollider2D: {size: [6, "
              "0.4]}}}",
              m_Environment);
    const Ref<Collider2D> track = FindObject("Track Ground")->GetComponent<Collider2D>();
    // The bike and the rider would stop or take the beam before it reached the ground, so they are
    // switched off.
    m_Bike->GetObject()->SetActive(false);
    m_Rider->GetObject()->SetActive(false);
    // Lies under the ledge and over the track, so a beam aimed at it has to cross the ledge.
    const Ref<SceneObject> target =
        Spawn("{name: Target, tag: Character, position: [0, 0.8, 0]}", m_Environment);
    struct Case {
        const char* what;
        std::vector<Ref<Collider2D>> ignored;
        /// Where the beam ends; none where it meets no ground.
        std::optional<float> endY;
    };
    const Ref<Collider2D> ledgeCollider = ledge->GetComponent<Collider2D>();
    for (const Case& each : {Case{"on the ledge's top", {}, 1.8f},
                             Case{"through the ledge to the track", {ledgeCollider}, 0.0f},
                             Case{"past all ground", {ledgeCollider, track}, std::nullopt}}) {
        // Set before the overlap, so the turret that comes out of it works with this list from the
        // start.
        m_Trigger->ignoreColliders = each.ignored;
        const Ref<Laser> laser = Enter(RiderCollider());
        laser->followTarget = target;
        ASSERT_TRUE(RunUntil([&] { return laser->IsInState<LaserFireState>(); }, 6)) << each.what;
        RunFrames();
        const auto fire = laser->GetComponent<LaserFireState>();
        const float length = (fire->endPosition - fire->startPosition).Length();
        if (each.endY) {
            EXPECT_NEAR(fire->endPosition.y, *each.endY, 0.02f) << each.what;
        } else {
            // Twenty units downwards from a trap at y = 5 end near y = -15. The bound of -10
            // leaves room for the muzzle's exact place and a slight tilt.
            EXPECT_NEAR(length, 20, 0.02f) << each.what << ": a fixed length on";
            EXPECT_LT(fire->endPosition.y, -10) << each.what << ": along the beam, downwards";
        }
        // The turret is taken away first and the trigger armed after it, so that the next Enter
        // finds the new turret and not this one.
        laser->ResetToStart();
        m_Trigger->ResetToStart();
        RunFrames();
    }
}

TEST_F(LasersTest, TheTriggerCountsItsTotalAndSleepsThroughAShutdown) {
    const Ref<SceneObject> stranger =
        Spawn("{name: Crate, components: {BoxCollider2D: {size: [1, 1], isTrigger: true}}}");
    EXPECT_FALSE(Enter(stranger->GetComponent<Collider2D>())) << "only the rider sets it off";

    int fired = 0;
    m_Trigger->onTriggered.Add(Forever, [&fired] { ++fired; });
    m_Trigger->ShutdownActionStart();
    EXPECT_FALSE(Enter(RiderCollider())) << "the systems are down";
    EXPECT_FALSE(m_Trigger->isTriggered) << "and it stays armed for later";
    m_Trigger->ShutdownActionEnd();

    m_Trigger->triggerTotal = 2;
    ASSERT_TRUE(Enter(RiderCollider()));
    // One of two uses is spent, so the trigger is still armed. The second overlap sets the flag,
    // and the third spawns nothing.
    EXPECT_FALSE(m_Trigger->isTriggered);
    Enter(RiderCollider());
    EXPECT_EQ(m_Trap->GetComponentsInChildren<Laser>().size(), 2u);
    EXPECT_TRUE(m_Trigger->isTriggered);
    Enter(RiderCollider());
    EXPECT_EQ(m_Trap->GetComponentsInChildren<Laser>().size(), 2u);
    // Four overlaps came after the listener was added: one during the shutdown, two that spawned a
    // turret and one too many. The two refused ones are not announced.
    EXPECT_EQ(fired, 2);

    // A new start of the track takes the turrets away and arms the trigger again; one that is
    // not resettable stays spent.
    m_Environment->GetComponent<SceneEnvironment>()->ResetToStart();
    RunFrames();
    EXPECT_TRUE(m_Trap->GetComponentsInChildren<Laser>().empty());
    EXPECT_FALSE(m_Trigger->isTriggered);
    EXPECT_EQ(m_Trigger->triggerCount, 0);
    m_Trigger->triggerTotal = 1;
    m_Trigger->isResettable = false;
    Enter(RiderCollider());
    m_Trigger->ResetToStart();
    EXPECT_TRUE(m_Trigger->isTriggered);
}

TEST_F(LasersTest, TheBoxFlapsSwingOpenBounceShutAndGoBackAtAReset) {
    const Ref<SceneObject> left = m_Box->doorLeftRigidBody->GetObject();
    const Quaternion closed = left->GetLocalRotation();
    EXPECT_TRUE(m_Box->doorLeftRigidBody->IsKinematic());

    m_Box->OpenDoors();
    RunFor(1);
    // A flap hanging 90 degrees clockwise from zero reads as 270, not -90. The two bounds thus
    // accept a swing of 30 to 160 degrees.
    EXPECT_LT(left->GetEulerAngles().z, 330) << "swung down under its weight";
    EXPECT_GT(left->GetEulerAngles().z, 200);

    m_Box->Pause();
    // A pause stops the simulation of the flaps and leaves them dynamic, so that they can swing on
    // afterwards.
    EXPECT_FALSE(m_Box->doorLeftRigidBody->IsSimulated());
    m_Box->Resume();
    EXPECT_TRUE(m_Box->doorLeftRigidBody->IsSimulated());

    m_Box->CloseDoors();
    // Physics lets go of the flap at once, and an animation brings it back. The tolerance of half
    // a degree is for the end of that bounce.
    EXPECT_FALSE(m_Box->doorLeftRigidBody->IsSimulated());
    RunFor(0.4);
    EXPECT_NEAR(Quaternion::Angle(left->GetLocalRotation(), closed), 0, 0.5f) << "shut again";

    m_Box->OpenDoors();
    RunFor(0.5);
    m_Box->ResetToStart();
    // A reset puts the flap back within the call, with no time run, hence the much tighter
    // tolerance.
    EXPECT_NEAR(Quaternion::Angle(left->GetLocalRotation(), closed), 0, 1e-3f);
    EXPECT_TRUE(m_Box->doorLeftRigidBody->IsKinematic());
}

TEST_F(LasersTest, TheGlowsPulseBetweenTheirColoursAndTheOrbsReachAlongTheBeam) {
    const Ref<Laser> laser = Enter(RiderCollider());
    RunFrames();
    const Ref<LaserWeaponChargeEffect> glow = laser->baseChargeEffect;
    glow->PlayPulse();
    RunFor(1);
    const Color shown = glow->GetCurrentColor();
    // Adds up the differences of red, green and blue and leaves alpha out; less than 0.05 in total
    // counts as the same colour.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
    };
    EXPECT_FALSE(near(shown, glow->defaultColor)) << "pulsing between base and highlight";
    // The highlight has less green than the base, so it is the lower bound here, with 0.05 to
    // spare on either side.
    EXPECT_GE(shown.g, glow->highlightColor.g - 0.05f);
    EXPECT_LE(shown.g, glow->baseColor.g + 0.05f);
    glow->AnimateToDefault(0, 0.3f);
    RunFor(0.4);
    EXPECT_TRUE(near(glow->GetCurrentColor(), glow->defaultColor)) << "the pulse ended";

    const Ref<LaserStartParticleEffect> orbs =
        Instantiate<LaserStartParticleEffect>(laser->LaserStartEfectTemplate);
    orbs->SetLength(6);
    // For a length of 6 the shortest life of the near orbs is 1.6, and the longest life of the far
    // orbs equals the length itself.
    EXPECT_FLOAT_EQ(orbs->particleOrbNearSytem->life.least, 1.6f);
    EXPECT_FLOAT_EQ(orbs->particleOrbFarSytem->life.most, 6);
}

}
}
