/*
 * Checks the track's platforms: trapdoors, belts, spinning, moving and tilting ones. Each is
 * spawned from inline data, run for a set time and compared with positions, angles or flags worked
 * out by hand. Restarts come in two steps: InitialiseReset notes the starting state, and a later
 * ResetToStart goes back to it. Pausing has to leave a platform as it found it.
 */
#include "minigames/escape_ride/platforms.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class PlatformsTest : public EngineTest {
protected:
    // The component sits on the parent, while the body, the collider and the joint belong to the
    // leaf. The joint's motor starts switched on, and the door opens by switching it off.
    static Ref<TrapdoorSurface> SpawnTrapdoor() {
        return Spawn(R"(
name: Trapdoor
components: {Dudu.Gorvane.EscapeQuelmont.TrapdoorSurface: {hingeJoint: ./Leaf}}
children:
  - name: Leaf
    position: [1, 0, 0]
    components:
      Body2D: {sleepMode: StartAsleep}
      BoxCollider2D: {size: [2, 0.2]}
      HingeJoint2D: {useMotor: true}
)")
            ->GetComponent<TrapdoorSurface>();
    }

    // Contacts are handed straight to the listener interface, so a test sets the landing speed and
    // the touching time exactly, with no falling body.
    static void Touch(const Ref<TrapdoorSurface>& door, float speed) {
        Contact2D contact;
        contact.relativeVelocity = {0, -speed};
        static_cast<ContactListener2D&>(*door).OnContactBegin(contact);
    }
    static void Leave(const Ref<TrapdoorSurface>& door) {
        static_cast<ContactListener2D&>(*door).OnContactEnd({});
    }
};

TEST_F(PlatformsTest, ATrapdoorGivesWayToTouchesThatAddUpOrToAHardLanding) {
    const auto door = SpawnTrapdoor();
    door->InitialiseReset();
    Touch(door, 10);
    EXPECT_FALSE(door->isOpened) << "a landing no faster than the limit holds";
    // Touching time adds up across separate touches: 0.3 + 0.3 = 0.6 s opens the door. The second
    // spent untouched in between must not count, or it would be open at the next check.
    RunFor(0.3);
    Leave(door);
    RunFor(1);
    EXPECT_FALSE(door->isOpened);
    Touch(door, 2);
    RunFor(0.3);
    EXPECT_TRUE(door->isOpened) << "two touches of 0.3 s";
    EXPECT_FALSE(door->hingeJoint->UsesMotor());

    const Ref<SceneObject> leaf = door->hingeJoint->GetObject();
    leaf->SetLocalPosition({1, -2, 0});
    door->ResetToStart();
    EXPECT_FALSE(door->isOpened);
    EXPECT_EQ(door->contactCount, 0);
    EXPECT_EQ(leaf->GetLocalPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(door->hingeJoint->UsesMotor());
    EXPECT_EQ(door->hingeJoint->GetMotorSpeed(), 0);
    // A landing at 10 held and one at 10.01 opens at once, so the limit of 10 is itself still
    // allowed.
    Touch(door, 10.01f);
    EXPECT_TRUE(door->isOpened);

    // What lay on it through a new start leaves after it, and the count starts from none.
    door->ResetToStart();
    // These two departures have no arrival to match. If the count fell to -2, the next touch would
    // bring it only to -1 and would not register as one.
    Leave(door);
    Leave(door);
    Touch(door, 2);
    RunFor(0.6);
    EXPECT_TRUE(door->isOpened) << "a touch after the new start still adds up";
}

TEST_F(PlatformsTest, ABeltScrollsItsPictureWithinOneLengthAndTurnsItsCogs) {
    const auto belt = Spawn(R"(
name: Belt
components:
  SurfaceEffector2D: {speed: -3}
  Dudu.Gorvane.EscapeQuelmont.ConveyorBeltPlatform:
    {surfaceEffector: ., trackTransform: ./Track, trackRepeatWidth: 1, cogTransforms: [./Cog]}
children: [{name: Track}, {name: Cog}]
)")
                          ->GetComponent<ConveyorBeltPlatform>();
    // At a speed of -3 the step is -0.6, a fifth of it, with the sign kept so that the picture
    // runs the way the belt carries.
    EXPECT_FLOAT_EQ(belt->TrackStep(), -0.6f);
    const Ref<SceneObject> track = belt->trackTransform;
    for (int frame = 0; frame < 7; ++frame) {
        RunFrames();
        // The picture repeats after a width of 1, so its position has to wrap within -1 to 0 and
        // not drift away.
        EXPECT_LE(track->GetLocalPosition().x, 0);
        EXPECT_GE(track->GetLocalPosition().x, -1);
    }
    EXPECT_NE(belt->cogTransforms[0]->GetLocalRotation(), Quaternion());
    belt->Pause();
    EXPECT_FALSE(belt->surfaceEffector->IsEnabled());
    belt->Resume();
    EXPECT_TRUE(belt->surfaceEffector->IsEnabled()) << "a belt that starts again carries again";
}

TEST_F(PlatformsTest, PlatformsStopOnceForAPauseAndReturnToWhatTheyWere) {
    const auto spinner = Spawn(R"(
name: Wheel
components:
  Body2D: {}
  CircleCollider2D: {radius: 2}
  Dudu.Gorvane.EscapeQuelmont.SpinningPlatform: {velocity: 50}
)")
                             ->GetComponent<SpinningPlatform>();
    spinner->InitialiseReset();
    RunFor(1);
    EXPECT_GT(spinner->GetComponent<Body2D>()->GetAngularVelocity(), 0);
    spinner->ResetToStart();
    EXPECT_NEAR(spinner->GetObject()->GetEulerAngles().z, 0, 1e-3f);

    const auto door = SpawnTrapdoor();
    // Switched off before the pause, so resuming must restore the earlier state and not just
    // enable the door.
    door->SetEnabled(false);
    door->Pause();
    door->Pause();
    door->Resume();
    EXPECT_FALSE(door->IsEnabled()) << "switched off by the track, it stays off";
    spinner->Resume();
    EXPECT_TRUE(spinner->IsEnabled()) << "a resume with no pause changes nothing";
    // The second pause finds the platform already off. If it noted that as the state to return to,
    // the resume would leave the platform off for good.
    spinner->Pause();
    spinner->Pause();
    spinner->Resume();
    EXPECT_TRUE(spinner->IsEnabled());
}

TEST_F(PlatformsTest, AMovingPlatformTravelsItsLegsThereAndBackAndStartsOnItsOffset) {
    struct Case {
        bool isReversed;
        std::vector<Vector3> corners; // after each 1 s leg
    };
    // Forward, the legs are walked as +2 in x, +1 in y, then undone in turn. Reversed, they are
    // taken last to first with their signs turned, so the first corner is (0, -1).
    for (const Case& each :
         std::vector<Case>{{false, {{2, 0, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}}},
                           {true, {{0, -1, 0}, {-2, -1, 0}, {0, -1, 0}, {0, 0, 0}, {0, -1, 0}}}}) {
        const auto platform = Spawn(fmt::format(R"(
name: MovingPlatform
components:
  Dudu.Gorvane.EscapeQuelmont.MovingPlatform:
    isPingPong: true
    isReversed: {}
    pathNodes: [{{duration: 1, direction: [1, 0, 0], distance: 2}}, {{duration: 1, direction: [0, 1, 0], distance: 1}}]
)",
                                                each.isReversed))
                                  ->GetComponent<MovingPlatform>();
        for (const Vector3& corner : each.corners) {
            RunFor(1);
            EXPECT_NEAR((platform->GetObject()->GetLocalPosition() - corner).Length(), 0, 0.05f)
                << each.isReversed << " " << corner.x << "," << corner.y;
        }
        Destroy(platform->GetObject());
    }

    // A reset puts it where the track noted it, and the first leg again runs on from there.
    for (const auto& [speed, along, afterReset] :
         std::vector<std::tuple<float, float, float>>{{1, 1, 1.5f}, {0.5f, 0.5f, 0.875f}}) {
        // One second of offset on a two-second leg is half of it at speed 1 and a quarter at speed
        // 0.5, so the lift starts at x = 1 or 0.5. After a reset the same share is taken of what
        // remains from the noted place to x = 2: 1 + 0.5 x 1 = 1.5, and 0.5 + 0.25 x 1.5 = 0.875.
        const auto offset = Spawn(fmt::format(R"(
name: Lift
components:
  Dudu.Gorvane.EscapeQuelmont.MovingPlatform:
    {{moveSpeed: {}, startTimeOffset: 1, pathNodes: [{{duration: 2, direction: [1, 0, 0], distance: 2}}]}}
)",
                                              speed))
                                ->GetComponent<MovingPlatform>();
        EXPECT_NEAR(offset->GetObject()->GetLocalPosition().x, along, 1e-3f) << speed;
        offset->InitialiseReset();
        RunFor(0.5);
        offset->ResetToStart();
        EXPECT_NEAR(offset->GetObject()->GetLocalPosition().x, afterReset, 1e-3f) << speed;
        // Spawned as Lift, the object has been given this name by the component.
        EXPECT_EQ(offset->GetObject()->GetName(), "MovingPlatform");
        Destroy(offset->GetObject());
    }
}

TEST_F(PlatformsTest, ATiltPlatformRocksAboutItsPivotAndARestartPutsItBack) {
    const auto tilt = Spawn(R"(
name: Seesaw
position: [4, 0, 0]
components:
  Body2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [6, 0.4]}
  Dudu.Gorvane.EscapeQuelmont.TiltPlatform:
    isPingPong: true
    anchor: .
    pathNodes: [{duration: 1, angle: 20}, {duration: 1, angle: -40}]
)")
                          ->GetComponent<TiltPlatform>();
    tilt->InitialiseReset();
    // Leg angles are relative turns: +20, then -40 down to -20, then both undone back to 0 before
    // the swing starts over.
    for (const float angle : {20.0f, -20.0f, 20.0f, 0.0f, 20.0f}) {
        RunFor(1);
        // The difference is taken as an angle, so a reading of 340 degrees matches -20.
        EXPECT_NEAR(Math::DeltaAngle(tilt->GetObject()->GetEulerAngles().z, angle), 0, 1) << angle;
    }
    EXPECT_NEAR((tilt->GetObject()->GetPosition() - Vector3(4, 0, 0)).Length(), 0, 1e-3f)
        << "it turns about itself";
    // Stops in the middle of a leg, so that the reset has a real tilt to take back.
    RunFor(0.5);
    tilt->ResetToStart();
    EXPECT_NEAR(Math::DeltaAngle(tilt->GetObject()->GetEulerAngles().z, 0), 0, 1e-3f);
}

}
}
