/*
 * Spawns saws, boxes, obstacles and blasts from scene text and checks their timing, movement and
 * forces against worked values. The tests run game time forward and then read the hazards' public
 * state. Some call a method or the contact listener directly, so that a limit can be met exactly
 * without a real collision. Where types share a rule, a table of cases takes each through the same
 * steps.
 */
#include "minigames/escape_ride/hazards.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using HazardsTest = EngineTest;

TEST_F(HazardsTest, ASawSpinsFastOnTheMoveAndHidesThroughAShutdown) {
    const auto saw = Spawn(R"(
name: SawObstacle
position: [0, 2, 0]
components:
  Body2D: {bodyType: Kinematic}
  CircleCollider2D: {radius: 1}
  Dudu.Gorvane.EscapeQuelmont.MovingSawObstacle:
    pathNodes: [{duration: 3, direction: [1, 0, 0], distance: 6}, {startDelay: 2, duration: 3, direction: [-1, 0, 0], distance: 6}]
)")
                         ->GetComponent<MovingSawObstacle>();
    saw->InitialiseReset();
    // Half-way through the first leg, which takes 3 seconds.
    RunFor(1.5);
    EXPECT_TRUE(saw->isMoving);
    EXPECT_NEAR(saw->spinSpeed, -360, 5) << "clockwise at full speed on the move";
    // Now 4 seconds in: the first leg ended at 3 and the second waits until 5, so the saw is
    // standing still.
    RunFor(2.5);
    EXPECT_FALSE(saw->isMoving);
    EXPECT_GT(saw->spinSpeed, -300) << "slowing while it waits";

    saw->ShutdownActionStart();
    RunFor(0.5);
    EXPECT_FALSE(saw->isActivated);
    // Hidden means one unit below the starting height of 2 and back at x 0, although the saw had
    // travelled 6 to the right.
    EXPECT_NEAR((saw->GetObject()->GetLocalPosition() - Vector3(0, 1, 0)).Length(), 0, 1e-3f);
    saw->ResetToStart();
    EXPECT_NEAR(saw->GetObject()->GetLocalPosition().y, 1, 1e-3f) << "a hidden saw stays hidden";
    RunFor(2);
    EXPECT_NEAR(saw->GetObject()->GetLocalPosition().y, 1, 1e-3f) << "and does not travel";
    saw->ShutdownActionEnd();
    RunFor(0.3);
    EXPECT_TRUE(saw->isActivated);
    EXPECT_NEAR(saw->GetObject()->GetLocalPosition().y, 2, 1e-3f);
}

TEST_F(HazardsTest, ABoxKnockedHardTicksShakesAndBlowsAndAResetMendsIt) {
    const auto box = Spawn(R"(
name: Box Obstacle
components:
  Body2D: {}
  BoxCollider2D: {size: [1, 1]}
  Dudu.Gorvane.EscapeQuelmont.ExplodingBox:
    boxTransform: ./Picture
    ExplosionTemplate: {name: Boom, components: {Dudu.Gorvane.EscapeQuelmont.Explosion: {maxForce: 10}}}
children: [{name: Picture}]
)")
                         ->GetComponent<ExplodingBox>();
    box->InitialiseReset();
    Contact2D knock;
    // The limit is 2 and must be exceeded: a knock of exactly 2 does nothing, and 2.1 starts the
    // countdown.
    knock.relativeVelocity = {2, 0};
    static_cast<ContactListener2D&>(*box).OnContactBegin(knock);
    EXPECT_FALSE(box->isCountingDown) << "a knock no harder than the limit";
    knock.relativeVelocity = {2.1f, 0};
    static_cast<ContactListener2D&>(*box).OnContactBegin(knock);
    EXPECT_TRUE(box->isCountingDown);
    RunFor(1);
    // A second of the countdown has run. The reset must give back the full 3 seconds, which the
    // 3.2 seconds run below then outlast.
    box->ResetToStart();
    EXPECT_FALSE(box->isCountingDown);
    EXPECT_FLOAT_EQ(box->explodeTime, 3);
    box->StartExplosion();
    RunFor(3.2);
    EXPECT_TRUE(box->isExploded);
    EXPECT_TRUE(FindObject("Boom"));
    box->ResetToStart();
    EXPECT_FALSE(box->isExploded);
}

TEST_F(HazardsTest, SnappedToTheGroundABoxSitsUprightOnItsSlopeAndAnObstacleSeesThroughTriggers) {
    Spawn("{name: Slope, rotation: [0, 0, 20], components: {BoxCollider2D: {size: [40, 1]}}}");
    Spawn("{name: Laser, position: [3, 3, 0], components: {BoxCollider2D: {size: [2, 1], "
          "isTrigger: true}}}");
    struct Case {
        std::string_view type;
        float x;
        bool landsOnTheSlope;
    };
    for (const Case& each : std::vector<Case>{{"ExplodingBox", 0, true},
                                              {"ExplodingBox", 3, false},
                                              {"ExplodingObstacle", 3, true}}) {
        const Ref<SceneObject> box = Spawn(
            fmt::format("{{position: [{}, 8, 0], components: {{BoxCollider2D: {{size: [1, 1]}}, "
                        "Dudu.Gorvane.EscapeQuelmont.{}: {{}}}}}}",
                        each.x, each.type));
        // Asking for an ExplodingBox finds the ExplodingObstacle too, so one call serves both
        // types.
        box->GetComponent<ExplodingBox>()->SnapToGround();
        const Vector3 at = box->GetPosition();
        if (each.landsOnTheSlope) {
            EXPECT_NEAR(box->GetEulerAngles().z, 20, 0.1f) << each.type;
            // Half its height along the slope's normal from the slope's top face.
            const float surface =
                std::tan(20 * Math::DegToRad) * at.x + 0.5f / std::cos(20 * Math::DegToRad);
            // The slope's middle line rises by tan 20° per unit, and its half thickness measured
            // straight up is 0.5 / cos 20°, about 0.53. Multiplying the vertical gap by cos 20°
            // turns it back into a distance along the normal.
            EXPECT_NEAR((at.y - surface) * std::cos(20 * Math::DegToRad), 0.5f, 0.02f) << each.type;
        } else {
            // The laser's top lies at 3 + 0.5, and half the box's height brings its centre to 4.
            EXPECT_NEAR(at.y, 4, 1e-3f) << "a box stops on the laser's trigger";
            EXPECT_NEAR(box->GetEulerAngles().z, 0, 1e-3f);
        }
        EXPECT_EQ(at.z, 0);
        // The old box must be gone before the next one is snapped down, or it could be in the way.
        Destroy(box);
        RunFrames();
    }
}

TEST_F(HazardsTest, AThrownInObstacleSetsOffWithItsBodiesPushedAndTurnedOnce) {
    struct Case {
        std::string_view type;
        std::string_view factors;
    };
    for (const Case& each :
         std::vector<Case>{{"Obstacle", "forceFactor: 2, torqueFactor: 3"},
                           {"ExplodingObstacle", "startForceFactor: 2, startTorqueFactor: 3"}}) {
        const Ref<SceneObject> thrown = Spawn(fmt::format(
            "{{position: [0, 20, 0], components: {{Body2D: {{gravityScale: 0}}, "
            "Dudu.Gorvane.EscapeQuelmont.{}: {{hasStartVelocity: true, startForce: [1, 0], "
            "startForceMode: VelocityChange, startTorque: 10, startTorqueMode: VelocityChange, {}}}}}, "
            "children: [{{name: Part, position: [3, 0, 0], components: {{Body2D: {{gravityScale: 0}}}}}}]}}",
            each.type, each.factors));
        RunFrames(2);
        for (const Ref<Body2D>& body : thrown->GetComponentsInChildren<Body2D>()) {
            // VelocityChange ignores mass, so both bodies reach 1 * 2 = 2 in speed and 10 * 3 = 30
            // in spin. Two frames have run, and a push repeated on the second would give 4 and 60.
            // Gravity is off so that nothing else adds to it.
            EXPECT_NEAR(body->GetVelocity().x, 2, 0.05f)
                << each.type << " " << body->GetObject()->GetName();
            EXPECT_NEAR(body->GetAngularVelocity(), 30, 0.5f) << each.type;
        }
        Destroy(thrown);
        RunFrames();
    }
}

TEST_F(HazardsTest, ABlastPushesHarderNearAndLessTheLighterTheBody) {
    const auto blast = Spawn("{components: {Dudu.Gorvane.EscapeQuelmont.Explosion: {radiusMin: 3, "
                             "radiusMax: 3, minForce: 1, maxForce: 9}}}")
                           ->GetComponent<Explosion>();
    // With both radii at 3 the force has no slope between them: it jumps from the most to the
    // least at that distance.
    EXPECT_EQ(blast->ForceAt(2.9f), 9);
    EXPECT_EQ(blast->ForceAt(3.1f), 1);
    EXPECT_FLOAT_EQ(blast->DamageAt(2.9f), 0.5f);
    EXPECT_FLOAT_EQ(blast->DamageAt(3.1f), 0.1f);
    // The shares fit mass / 90 held between 0.1 and 1: 45 gives 0.5, 200 is capped at 1, and 5,
    // about 0.06, is raised to 0.1.
    EXPECT_FLOAT_EQ(Explosion::MassShare(45), 0.5f);
    EXPECT_FLOAT_EQ(Explosion::MassShare(200), 1);
    EXPECT_FLOAT_EQ(Explosion::MassShare(5), 0.1f);
    // With the radii at 1 and 3, a distance of 2 is half-way, so the force is half-way from 9 to
    // 1, which is 5.
    blast->radiusMin = 1;
    EXPECT_FLOAT_EQ(blast->ForceAt(2), 5);
}

}
}
