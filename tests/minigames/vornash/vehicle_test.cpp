/*
 * Drives a buggy made from its real template over a floor of spline points and checks its motor,
 * wheels, ground queries, rider and downward push. The fixture spawns the template manager first,
 * since swapping a rider needs it, and SpawnOnTrack then adds the floor and the buggy. Some tests
 * call the vehicle's methods directly, while others let the physics run and therefore compare with
 * tolerances and time limits.
 */
#include "engine/physics2d/physics2d.h"
#include "minigames/vornash/vehicle_chase/template_manager.h"
#include "minigames/vornash/vehicle_chase/vehicle_forces.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

class VehicleTest : public EngineTest {
protected:
    // Only TABBET and BRISTLECAP have a template here. Asking for any other rider throws, which
    // the test of the swapped rider relies on.
    void SetUp() override {
        Spawn(R"(
name: Templates
components:
  Vornash.ZoboRacers.ZoboRacersTemplateManager:
    vehicleCharacterTemplateItems:
      - {characterType: TABBET, Template: minigames/vornash/vehicle_chase/riders/tabbet}
      - {characterType: BRISTLECAP, Template: minigames/vornash/vehicle_chase/riders/bristlecap}
)");
    }

    /// A floor from x -10 along the points given, and a buggy standing on its start.
    Ref<Vehicle> SpawnOnTrack(std::string_view points = "[[-10, 0], [60, 0]]") {
        Spawn(fmt::format("{{name: Ground, tag: Floor, components: {{SplineShape: {{closed: false, "
                          "spline: {}}}, EdgeCollider2D: {{material: {{friction: 1}}}}}}}}",
                          points));
        const auto vehicle = Instantiate<Vehicle>(
            Assets::Load<Template>("minigames/vornash/vehicle_chase/vehicles/bristlecap"));
        // Both tracks used here pass through y 0 at x 0, so this height puts the wheels on the
        // floor instead of inside it.
        vehicle->SetPosition({0, vehicle->groundToChassisDistance, 0}, Quaternion::Identity);
        RunFrames();
        return vehicle;
    }

    /// Throttle as the race does, once a step, for a while of game time.
    static void Drive(const Ref<Vehicle>& vehicle, double seconds) {
        // Measured in game time, so the number of throttle calls follows from the length of a
        // frame.
        const double end = Time::Now() + seconds;
        while (Time::Now() < end) {
            vehicle->ApplyThrottle(1);
            vehicle->KeepUpRight(1);
            RunFrames();
        }
    }
};

TEST_F(VehicleTest, MotorClimbsToItsTopAndBrakesStopAtNothing) {
    const auto vehicle = SpawnOnTrack();
    // No frame runs between the calls, so the speed comes from the calls alone. It must stop at
    // 1000, and the wheel's joint gets the same speed with the opposite sign.
    for (int step = 0; step < 120; ++step)
        vehicle->ApplyThrottle(1);
    EXPECT_EQ(vehicle->motorSpeed, 1000);
    EXPECT_EQ(vehicle->frontWheel->joint->GetMotorSpeed(), -1000);
    vehicle->SetMotorSpeed(600);
    // Braking by 10 takes 300 off. In proportion, braking by 5 would take off 150, more than the
    // 100 left, so the speed must stop at 0 and not run backwards at -50.
    vehicle->ApplyBrakes(10);
    EXPECT_EQ(vehicle->motorSpeed, 300);
    vehicle->SetMotorSpeed(100);
    vehicle->ApplyBrakes(5);
    EXPECT_EQ(vehicle->motorSpeed, 0);
    // Tries a wheel at rest, a turning one and one spinning very fast, as friction has to stay
    // between 0.6 and 4 throughout.
    for (const float spin : {0.0f, 500.0f, 5000.0f}) {
        vehicle->frontWheel->angularVelocity = spin;
        vehicle->UpdateWheelFriction();
        EXPECT_GE(vehicle->frontWheel->friction, 0.6f);
        EXPECT_LE(vehicle->frontWheel->friction, 4);
    }
}

TEST_F(VehicleTest, BuggyDrivesItselfAlongTheGroundAndStaysUpright) {
    const auto vehicle = SpawnOnTrack();
    EXPECT_TRUE(RunUntil([&] { return vehicle->WheelGroundContactCount() == 2; }, 1));
    Drive(vehicle, 3);
    EXPECT_GT(vehicle->ChassisPosition().x, 8);
    EXPECT_NEAR(vehicle->AngleBetweenGround(), 0, 10);
    EXPECT_TRUE(vehicle->HasWheelOnGround());
    EXPECT_FALSE(vehicle->character->head->isCollided);
    EXPECT_NEAR(vehicle->chassis->GroundDistance(), vehicle->groundToChassisDistance, 0.2);
}

TEST_F(VehicleTest, GroundQueriesFollowTheSlopeAndSkipWhatIsNotFloor) {
    // The floor falls at 45 degrees through the origin, so its direction is (0.707, -0.707). The
    // roof at y 2 lies between the buggy and the floor; if it counted as ground, the distance
    // would be about 0.9 and not 3.
    const auto vehicle = SpawnOnTrack("[[-10, 10], [10, -10]]");
    vehicle->SetPosition({0, 3, 0}, Quaternion::Identity);
    Spawn("{name: Roof, position: [0, 2, 0], components: {BoxCollider2D: {size: [4, 0.2]}}}");
    RunFrames();
    const Vector3 down = vehicle->chassis->GroundDirection();
    EXPECT_NEAR(down.x, std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(down.y, -std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(vehicle->chassis->GroundDistance(), 3, 0.05);
    EXPECT_NEAR(vehicle->FacingAngleBetween(down), -45, 0.5);
}

TEST_F(VehicleTest, ASwappedRiderIsSeatedAndHangsOnTheChassis) {
    const auto vehicle = SpawnOnTrack();
    vehicle->SetCharacter(CharacterType::TABBET);
    // No frame has run since the swap, so the old rider must be gone from the vehicle at once.
    EXPECT_EQ(vehicle->GetObject()->GetComponentsInChildren<Character>().size(), 1u);
    EXPECT_EQ(vehicle->characterSpringJoint->GetConnectedBody(),
              vehicle->character->currentRigidBody);
    // The old rider's body must leave this list as the new one joins it, or the count would grow
    // with each swap.
    EXPECT_EQ(vehicle->rigidBodies.size(), 4u);
    RunFor(1);
    const Vector3 seat = vehicle->chassis->characterAttachTarget->GetPosition();
    EXPECT_LT(Vector3::Distance(vehicle->character->GetObject()->GetPosition(), seat), 0.2);
    EXPECT_THROW(vehicle->SetCharacter(CharacterType::QUENNA), std::runtime_error);
}

TEST_F(VehicleTest, UpsideDownTheRidersHeadCrashesOnTheFloor) {
    const auto vehicle = SpawnOnTrack();
    // Starts upside down above the floor and falls, so the head is what meets the ground. The
    // contact is then expected at the floor's height, y 0.
    vehicle->SetPosition({0, 1.5f, 0}, Quaternion::Euler({0, 0, 180}));
    EXPECT_TRUE(RunUntil([&] { return vehicle->character->head->isCollided; }, 3));
    EXPECT_NEAR(vehicle->character->head->contactPosition.y, 0, 0.1);
}

TEST_F(VehicleTest, DownwardsTriggerFiresOnceForAHighOrFastVehicle) {
    const auto vehicle = SpawnOnTrack();
    const auto trigger =
        Spawn("{name: Press, components: {Vornash.ZoboRacers.VehicleDownwardsForceTrigger: {}}}")
            ->GetComponent<VehicleDownwardsForceTrigger>();
    const Ref<Collider2D> chassis = vehicle->chassis->currentCollider;
    TriggerListener2D& listener = *trigger;
    // A touch by a vehicle that is low and slow must not spend the trigger, since the same trigger
    // has to fire further down.
    listener.OnOverlapBegin(chassis);
    EXPECT_FALSE(trigger->isTriggered) << "low and slow";
    // Raised to y 4 without any added speed, so height alone is enough to fire it.
    vehicle->SetPosition({0, 4, 0}, Quaternion::Identity);
    RunFrames();
    listener.OnOverlapBegin(chassis);
    EXPECT_TRUE(trigger->isTriggered);
    EXPECT_TRUE(vehicle->GetComponent<VehicleDownwardsForce>());
    EXPECT_TRUE(RunUntil([&] { return !vehicle->GetComponent<VehicleDownwardsForce>(); }, 3))
        << "it goes once the vehicle is down";
    listener.OnOverlapBegin(chassis);
    EXPECT_FALSE(vehicle->GetComponent<VehicleDownwardsForce>()) << "spent for the track";
}

}
}
