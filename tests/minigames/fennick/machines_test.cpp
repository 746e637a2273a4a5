/*
 * Spawns small scenes from YAML, runs simulated time on them and reads back what the minigame's
 * machines did to two balls or a car. The ball launcher tests share one path: a ball put into the
 * container turns kinematic, Fire starts a run with a completion callback, and the ball turns
 * dynamic when it is let go. Several tests break into a run with ResetToStart, then keep time or
 * clip events going to show that nothing left over moves the ball or calls back. Where a launcher
 * waits for its clip, the test calls the clip's event by hand.
 */
#include "engine/physics2d/body2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/fennick/ball_launchers.h"
#include "minigames/fennick/launcher_areas.h"
#include "minigames/fennick/machines.h"
#include "minigames/fennick/setting_launchers.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

/// A level root with a red ball resting on the ground and a blue one above it.
class MachinesTest : public EngineTest {
protected:
    // The ground's top lies at y -0.5, so a ball resting on it has its centre at -0.5 + 0.2075 =
    // -0.2925. Blue starts 3 to the side of Red, so the two do not meet until a test moves one of
    // them.
    MachinesTest() {
        m_Environment = Spawn(R"(
name: Environment
children:
  - name: Ground
    position: [0, -1, 0]
    components:
      BoxCollider2D: {size: [20, 1]}
  - name: Red
    tag: Character
    position: [0, 0, 0]
    components:
      Body2D: {}
      CircleCollider2D: {radius: 0.2075}
      Fennick.Character: {characterType: 0}
  - name: Blue
    tag: Character
    position: [3, 2, 0]
    components:
      Body2D: {}
      CircleCollider2D: {radius: 0.2075}
      Fennick.Character: {characterType: 1}
)");
        m_Red = m_Environment->FindChild("Red")->GetComponent<Character>();
        m_Blue = m_Environment->FindChild("Blue")->GetComponent<Character>();
    }

    /// A plunger turned to 90 degrees, so it kicks straight up.
    static Ref<BallPlunger> SpawnPlunger(Ref<SceneObject> parent, std::string_view curve) {
        // The curve text is pasted into a YAML flow mapping whose closing brace is added after it,
        // so it must itself be a valid flow list such as [[0, 0], [1, 1]].
        return Spawn(std::string(R"(
name: Plunger
rotation: [0, 0, 90]
components:
  Fennick.BallPlunger: {launchForce: 5, launchDuration: 0.2, springAnimationCurve: )") +
                         std::string(curve) + "}",
                     parent)
            ->GetComponent<BallPlunger>();
    }
    // Parent of both balls at the start. The cannon and claw tests expect a released ball to be
    // back under it, and the car test expects the same of the car.
    Ref<SceneObject> m_Environment;

    Ref<Character> m_Red;
    Ref<Character> m_Blue;
};

TEST_F(MachinesTest, AStoppedRunNeverDropsTheBallOfAnActivationLauncherLater) {
    const Ref<BallActivationLauncher> launcher =
        Spawn("{name: Hook, components: {Fennick.BallActivationLauncher: {delayTime: 0.5}}}",
              m_Environment)
            ->GetComponent<BallActivationLauncher>();
    launcher->AddBallToContainer(m_Blue);
    ASSERT_TRUE(m_Blue->currentRigidBody->IsKinematic());

    int released = 0;
    // The callback is passed together with its owner, here the launcher. Counting the calls, where
    // a flag would do for one, also exposes a release that happens twice.
    launcher->Fire({launcher, [&released] { ++released; }});
    RunFor(0.3);
    // The run is stopped 0.3 into its 0.5 delay. The full second that follows goes well past the
    // moment when the ball would have dropped.
    launcher->ResetToStart();
    RunFor(1);
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(m_Blue->currentRigidBody->IsKinematic()) << "still hanging";

    // A new run waits the whole delay again: 0.7 covers 0.5 of hanging and about 0.2 of falling,
    // which takes the ball below y 2.
    launcher->Fire({launcher, [&released] { ++released; }});
    RunFor(0.7);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(m_Blue->currentRigidBody->IsDynamic());
    EXPECT_LT(m_Blue->Position().y, 2) << "it falls from where it hung";
}

TEST_F(MachinesTest, APlungerKicksAlongItsAngleOnlyWhenItsCurveReachesTheEnd) {
    struct Case {
        const char* curve;
        bool kicks;
    };
    // The last value of the curve decides: ending at 1 frees the ball, ending at 0.8 leaves it
    // kinematic. Both firings still finish and report.
    for (const Case& c : {Case{"[[0, 0], [1, 1]]", true}, Case{"[[0, 0], [1, 0.8]]", false}}) {
        SCOPED_TRACE(c.curve);
        const Ref<BallPlunger> plunger = SpawnPlunger(m_Environment, c.curve);
        // The kick of the first round sends the ball away, so it goes back to its place before it
        // is loaded again.
        m_Blue->SetPosition({3, 2, 0}, Quaternion::Identity);
        plunger->AddBallToContainer(m_Blue);
        bool finished = false;
        plunger->Fire({plunger, [&finished] { finished = true; }});
        EXPECT_TRUE(plunger->GetCurrentState());
        // 0.3 covers the launch of 0.2 and about 0.1 of free flight, short enough for the ball
        // still to be rising when its speed is checked.
        RunFor(0.3);
        EXPECT_TRUE(finished) << "the firing ends after its duration";
        EXPECT_FALSE(plunger->GetCurrentState());
        EXPECT_EQ(m_Blue->currentRigidBody->IsDynamic(), c.kicks);
        if (c.kicks) {
            EXPECT_GT(m_Blue->BodyVelocity().y, 1);
            EXPECT_NEAR(m_Blue->BodyVelocity().x, 0, 0.05);
        }
        // The plunger has to be gone before the next round spawns another at the same spot; the
        // frame lets the destruction take effect.
        Destroy(plunger->GetObject());
        RunFrames();
    }
}

TEST_F(MachinesTest, AResetCallsOffAPlungerThatIsStillFiring) {
    const Ref<BallPlunger> plunger = SpawnPlunger(m_Environment, "[[0, 0], [1, 1]]");
    plunger->AddBallToContainer(m_Blue);
    bool finished = false;
    plunger->Fire({plunger, [&finished] { finished = true; }});
    // One frame puts the plunger inside its 0.2 launch, so the reset meets a firing in progress
    // and not one that is over.
    RunFrames();
    plunger->ResetToStart();
    // Longer than the whole launch, so a firing that survived the reset would have kicked the ball
    // and called back by now.
    RunFor(0.5);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(plunger->GetCurrentState());
    EXPECT_TRUE(m_Blue->currentRigidBody->IsKinematic()) << "the reset ball is not kicked";
}

TEST_F(MachinesTest, WindIsWeakerHigherUpAndStillWithNoForce) {
    struct Case {
        float height;
        float factor;
    };
    // The factor falls in a straight line from 1 at height 0 to 0.05 at 1.6 and is clamped outside
    // that range. Halfway up, at 0.8, it is 1 - 0.5 * 0.95 = 0.525.
    for (const Case& c :
         {Case{-1, 1}, Case{0, 1}, Case{0.8f, 0.525f}, Case{1.6f, 0.05f}, Case{5, 0.05f}})
        EXPECT_NEAR(WindArea::HeightFactor(c.height), c.factor, 1e-4) << c.height;

    // The trigger box is centred on Blue, so the ball is inside the wind from the start and needs
    // no move to enter it.
    const Ref<WindArea> wind = Spawn(R"(
name: Wind
position: [3, 2, 0]
components:
  BoxCollider2D: {size: [2, 4], isTrigger: true}
  Fennick.WindArea: {forceAmount: 0}
)",
                                     m_Environment)
                                   ->GetComponent<WindArea>();
    // Without gravity, any vertical speed the ball gains comes from the wind.
    m_Blue->currentRigidBody->SetGravityScale(0);
    RunFor(0.5);
    EXPECT_NEAR(m_Blue->BodyVelocity().y, 0, 1e-3) << "no force, no push";
    // The ball is already inside the area, so the new force must take effect without a fresh entry
    // into the trigger.
    wind->forceAmount = 1;
    RunFor(0.1);
    EXPECT_GT(m_Blue->BodyVelocity().y, 1);
}

TEST_F(MachinesTest, AFanThatIsResetStopsBlowingAndCanBeSwitchedOnAgain) {
    const Ref<SceneObject> fanObject = Spawn(R"(
name: Fan
components:
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  Fennick.BalloonFan: {windArea: ./Wind}
children:
  - name: Wind
    components:
      Fennick.WindArea: {}
)",
                                             m_Environment);
    const Ref<BalloonFan> fan = fanObject->GetComponent<BalloonFan>();
    fan->SetTriggered();
    EXPECT_EQ(fan->windArea->forceAmount, 1);
    // The release lowers the force over time and not at once, which is why the value is read
    // partway, with a tolerance of 0.05.
    fan->OnAnimEventReleaseAirStarted();
    RunFor(0.6);
    EXPECT_NEAR(fan->windArea->forceAmount, 0.6f, 0.05f) << "halfway through the release";
    // Switching on during the release must not lift the force back to 1, or the fan would start
    // afresh in mid-release.
    fan->SetTriggered();
    EXPECT_LT(fan->windArea->forceAmount, 1) << "a second switch changes nothing";

    fan->ResetToStart();
    EXPECT_EQ(fan->windArea->forceAmount, 0);
    // A release that outlived the reset would go on writing the force during this time.
    RunFor(0.5);
    EXPECT_EQ(fan->windArea->forceAmount, 0) << "no release goes on after the reset";
    // The earlier repeat was ignored, but after a reset the same call works again: the reset
    // clears the switched-on state as well as the force.
    fan->SetTriggered();
    EXPECT_EQ(fan->windArea->forceAmount, 1);

    fan->SetAnimationPaused();
    fan->OnAnimEventReleaseAirEnded();
    EXPECT_EQ(fan->windArea->forceAmount, 1) << "a frozen fan ignores its clip's events";
}

TEST_F(MachinesTest, BallsReportMeetingEachOtherButNothingElse) {
    int redReports = 0;
    int blueReports = 0;
    // Each ball raises its own event, so one meeting has to show up once in both counters.
    m_Red->onCharacterCollided.Add(m_Red, [&redReports](const Contact2D&) { ++redReports; });
    m_Blue->onCharacterCollided.Add(m_Blue, [&blueReports](const Contact2D&) { ++blueReports; });
    RunFor(0.5);
    EXPECT_EQ(redReports, 0) << "resting on the ground reports nothing";
    // Placed straight above Red, Blue falls onto it. The ground contacts that follow must not add
    // to the counts.
    m_Blue->SetPosition({0, 1, 0}, Quaternion::Identity);
    RunFor(1);
    EXPECT_EQ(redReports, 1);
    EXPECT_EQ(blueReports, 1);
}

TEST_F(MachinesTest, ABallLeavesThePlayAreaOnceAndComesBackAtTheReset) {
    m_Blue->SetIsOutOfBounds();
    EXPECT_FALSE(m_Blue->isWithinBounds);
    EXPECT_TRUE(m_Blue->currentRigidBody->IsKinematic());
    EXPECT_FALSE(m_Blue->currentCollider->IsEnabled());
    // The call is repeated on a ball that is already out. One reset must still undo it, so leaving
    // the area cannot be something that adds up.
    m_Blue->SetIsOutOfBounds();
    m_Blue->ResetToStart();
    EXPECT_TRUE(m_Blue->isWithinBounds);
    EXPECT_TRUE(m_Blue->currentCollider->IsEnabled());
}

TEST_F(MachinesTest, ASpringWithoutSegmentsBuildsThemAndStretchesItsPadOut) {
    // The spring names this template by its path without the .template.yaml ending. It must be
    // registered before the spawn, because the segments are built from it.
    AddContent("test/segment.template.yaml", "name: Segment\n");
    const Ref<Spring> spring = Spawn(R"(
name: Spring
components:
  Fennick.Spring:
    SegmentTemplate: test/segment
    springsTransform: ./Segments
    padTransform: ./Pad
    segments: 4
    springLength: 0.25
    angleOffset: 30
    springAmount: 20
children:
  - name: Segments
  - name: Pad
)")
                                   ->GetComponent<Spring>();
    // No segments are listed in the scene, so all 4 must have been made from the template by the
    // time Spawn returns.
    ASSERT_EQ(spring->springTransforms.size(), 4u);
    ASSERT_TRUE(spring->springEndTransform);
    // The rest position is measured, not written down, so the test does not depend on how angle,
    // length and amount combine. Returning to 0 must give the same x, which rules out drift from
    // earlier moves.
    spring->SetPosition(0);
    const float restX = spring->padTransform->GetLocalPosition().x;
    spring->SetPosition(1);
    EXPECT_NE(spring->padTransform->GetLocalPosition().x, restX);
    spring->SetPosition(0);
    EXPECT_NEAR(spring->padTransform->GetLocalPosition().x, restX, 1e-4) << "back as built";
}

TEST_F(MachinesTest, TakingAwayTheSlowMotionGivesNormalTimeBack) {
    const Ref<SlowMoCollisionBehaviour> slowMo = Spawn<SlowMoCollisionBehaviour>();
    slowMo->startTimescale = 0.3f;
    slowMo->targetTimeScale = 0.05f;
    slowMo->duration = 0.1f;
    // 30 frames must outlast the 0.1 ramp, so the scale has settled on its target and no longer
    // lies between 0.3 and 0.05.
    RunFrames(30);
    EXPECT_NEAR(Time::GetScale(), 0.05f, 1e-4);
    // Time scale and step length are global and would outlive the component, so its removal has to
    // put both back.
    Destroy(slowMo);
    RunFrames();
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_NEAR(Time::GetStepLength(), GameConstants::fixedDeltaTime, 1e-6);
}

TEST_F(MachinesTest, AResetCallsOffACannonShotThatWaitsForItsClip) {
    const Ref<CannonBallLauncher> cannon = Spawn(R"(
name: Cannon
position: [3, 2, 0]
components:
  Fennick.CannonBallLauncher:
    turretTransform: ./Turret
    contentContainerTransform: ./Turret/Muzzle
    launchForce: 3
children:
  - name: Turret
    rotation: [0, 0, 90]
    components:
      Fennick.CannonTurret: {}
    children:
      - name: Muzzle
)",
                                                 m_Environment)
                                               ->GetComponent<CannonBallLauncher>();
    // Loading also makes the ball a child of the muzzle, so it follows the turret until the shot.
    cannon->AddBallToContainer(m_Blue);
    EXPECT_EQ(m_Blue->GetObject()->GetParent(), cannon->contentContainerTransform);
    cannon->InitialiseReset();
    cannon->Fire({});
    RunFrames();
    cannon->ResetToStart();
    RunFrames();
    // Plays a clip that reaches its firing frame after the run was called off. Without a running
    // shot the event must leave the ball in the muzzle.
    cannon->turret->OnAnimEventBallFired();
    EXPECT_TRUE(m_Blue->currentRigidBody->IsKinematic()) << "the clip's late event fires nothing";
    EXPECT_EQ(m_Blue->GetObject()->GetParent(), cannon->contentContainerTransform);

    bool finished = false;
    cannon->Fire({cannon, [&finished] { finished = true; }});
    RunFrames();
    // The same event now belongs to a live run: it frees the ball and moves it from the muzzle
    // back to the level root.
    cannon->turret->OnAnimEventBallFired();
    EXPECT_TRUE(m_Blue->currentRigidBody->IsDynamic());
    EXPECT_EQ(m_Blue->GetObject()->GetParent(), m_Environment);
    RunFor(0.1);
    EXPECT_GT(m_Blue->BodyVelocity().y, 1) << "shot along the barrel";
    // Firing the ball does not finish the run; the callback waits for this second event.
    cannon->turret->OnAnimEventBallFireComplete();
    EXPECT_TRUE(finished);
    // No frame has run since the completion event, so a firing behaviour that is only marked for
    // removal has to be left out of the search.
    EXPECT_FALSE(cannon->GetComponent<CannonBallLauncher::FiringBehaviour>(Search::SkipDoomed));
}

TEST_F(MachinesTest, AClawSlidesAlongItsRailAndARunStoppedBeforeTheThrowKeepsTheBall) {
    const Ref<ClawBallLauncher> claw = Spawn(R"(
name: Claw
components:
  Fennick.ClawBallLauncher:
    startTransform: ./Start
    endTransform: ./End
    pinTransform: ./Pin
    clawArmTransform: ./Arm
    contentContainerTransform: ./Arm/Mouth
    clawArms: ./Arm
children:
  - {name: Start, position: [-2, 0, 0]}
  - {name: End, position: [2, 0, 0]}
  - {name: Pin, position: [0, 0, 0]}
  - name: Arm
    position: [0, -1, 0]
    components:
      Fennick.ClawArms: {}
    children:
      - {name: Mouth, position: [0, -0.3, 0]}
)",
                                             m_Environment)
                                           ->GetComponent<ClawBallLauncher>();
    struct Case {
        float position;
        float armX;
    };
    // The arm's x is -2 + 4 * position, with the position clamped to 0 to 1: 0.75 gives -2 + 3 =
    // 1, while 1.5 stops at the end, 2, and -1 at the start, -2.
    for (const Case& c : {Case{0, -2}, Case{0.75f, 1}, Case{1.5f, 2}, Case{-1, -2}}) {
        claw->SetPosition(c.position);
        EXPECT_NEAR(claw->clawArmTransform->GetPosition().x, c.armX, 1e-4) << c.position;
        EXPECT_EQ(claw->clawArmTransform->GetParent(), claw->GetObject());
    }

    claw->AddBallToContainer(m_Red);
    claw->Fire({});
    RunFrames();
    claw->ResetToStart();
    RunFrames();
    // The release event arrives after the reset and finds no run to serve, so Red stays in the
    // mouth.
    claw->clawArms->OnAnimEventBallRelease();
    EXPECT_TRUE(m_Red->currentRigidBody->IsKinematic());
    EXPECT_EQ(m_Red->GetObject()->GetParent(), claw->contentContainerTransform);

    bool finished = false;
    claw->Fire({claw, [&finished] { finished = true; }});
    RunFrames();
    claw->clawArms->OnAnimEventBallRelease();
    EXPECT_TRUE(m_Red->currentRigidBody->IsDynamic());
    EXPECT_EQ(m_Red->GetObject()->GetParent(), m_Environment);
    // Unlike the cannon, the claw needs no second clip event to finish; after the throw it reports
    // once its own wait is over.
    RunFor(0.5);
    EXPECT_TRUE(finished) << "the claw closes and reports after its short wait";
}

TEST_F(MachinesTest, ACarStoppedMidLaunchComesOffTheSpringAndAZeroPullLeavesItStill) {
    const Ref<CarPlunger> plunger = Spawn(R"(
name: Plunger
position: [-4, 0, 0]
components:
  Fennick.CarPlunger:
    spring: ./Spring
    endTransform: ./Spring/End
    springAnimationCurve: [[0, 0], [1, 1]]
    launchForce: 4
    launchMotorSpeed: 0
children:
  - name: Spring
    components:
      Fennick.Spring: {}
    children:
      - {name: End, position: [1, 0, 0]}
)",
                                          m_Environment)
                                        ->GetComponent<CarPlunger>();
    const Ref<Car> car = Spawn(R"(
name: Car
position: [-3, -0.2, 0]
components:
  Fennick.Car: {chassis: ./Chassis}
children:
  - name: Chassis
    tag: Vehicle
    components:
      Body2D: {}
      BoxCollider2D: {size: [1, 0.4]}
      Fennick.CarChassis: {}
)",
                               m_Environment)
                             ->GetComponent<Car>();
    plunger->car = car;
    RunFrames();
    // Set before InitialiseReset, because the reset is expected to return the spring to this 0.5
    // and not to its built position.
    plunger->spring->position = 0.5f;
    plunger->InitialiseReset();
    car->InitialiseReset();

    plunger->Fire({});
    // No frame has run since Fire, so the car is attached to the spring's end within the call
    // itself.
    EXPECT_EQ(car->GetObject()->GetParent(), plunger->endTransform) << "riding the spring";
    plunger->ResetToStart();
    EXPECT_EQ(car->GetObject()->GetParent(), m_Environment);
    RunFor(0.6);
    EXPECT_FALSE(plunger->GetComponent<CarPlunger::FiringBehaviour>(Search::SkipDoomed));
    EXPECT_NEAR(plunger->spring->position, 0.5f, 1e-4) << "the spring as the player left it";

    // On this scale 1 is an unpulled spring and 0 a full pull. At 1 the launch has no distance to
    // cover, yet it must still end and call back.
    plunger->spring->position = 1;
    bool finished = false;
    plunger->Fire({plunger, [&finished] { finished = true; }});
    RunFor(0.7);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(car->chassis->currentRigidBody->GetVelocity().x, 0, 0.05) << "no pull, no push";

    plunger->spring->position = 0;
    plunger->Fire({});
    RunFor(0.5);
    EXPECT_GT(car->chassis->currentRigidBody->GetVelocity().x, 1) << "a full pull kicks it off";
    EXPECT_EQ(car->GetObject()->GetParent(), m_Environment);
}

TEST_F(MachinesTest, PullingTheCarBackWindsTheSpringAndCarriesTheCar) {
    const Ref<CarLauncherInteractionArea> area = Spawn(R"(
name: Pull
components:
  Fennick.CarLauncherInteractionArea:
    handleTransform: ./Handle
    startTransform: ./Start
    endTransform: ./End
    plunger: ./Plunger
children:
  - {name: Handle, position: [2, 0, 0]}
  - {name: Start, position: [2, 0, 0]}
  - {name: End, position: [0, 0, 0]}
  - name: Plunger
    components:
      Fennick.CarPlunger: {spring: ./Spring}
    children:
      - {name: Spring, components: {Fennick.Spring: {}}}
)",
                                                       m_Environment)
                                                     ->GetComponent<CarLauncherInteractionArea>();
    struct Case {
        float handleX;
        float spring;
    };
    // The handle travels from x 2 at the start to 0 at the end, so the spring position is x / 2: 1
    // gives 0.5. Dragging on to -3 leaves the handle and the spring at 0.
    for (const Case& c : {Case{2, 1}, Case{1, 0.5f}, Case{0, 0}, Case{-3, 0}}) {
        area->dragValue = c.handleX;
        area->OnContentMoved(0);
        EXPECT_NEAR(area->plunger->spring->position, c.spring, 1e-4) << c.handleX;
        EXPECT_NEAR(area->handleTransform->GetPosition().x, std::max(c.handleX, 0.0f), 1e-4);
        // The reset value moves along with the drag, so stopping a run later returns to the
        // player's latest pull.
        EXPECT_NEAR(area->plunger->startSpringPosition, c.spring, 1e-4)
            << "a reset keeps the player's pull";
    }
}

TEST_F(MachinesTest, APadHoldsTheBallItCatchesUntilItsKickSendsItAlongThePad) {
    const Ref<BouncyPad> pad =
        Instantiate(Assets::Load<Template>("minigames/fennick/machines/bouncy_pad"), m_Environment)
            ->GetComponent<BouncyPad>();
    pad->GetObject()->SetPose({3, 0, 0}, Quaternion::Euler(0, 0, 90));
    m_Blue->SetPosition({3, 1, 0}, Quaternion::Identity);
    // The wait ends on the frame of the catch, since the times below count from there; 60 frames
    // is the limit if no catch happens.
    for (int frame = 0; frame < 60 && !pad->contactedBall; ++frame)
        RunFrames();
    ASSERT_EQ(pad->contactedBall, m_Blue) << "caught as it falls onto the pad";
    RunFor(0.1);
    // A ball that slipped through would go on towards the ground and rest at about y -0.29, well
    // below this bound.
    EXPECT_GT(m_Blue->Position().y, 0.2f) << "it does not fall on through the pad";
    EXPECT_FALSE(m_Blue->currentRigidBody->IsDynamic());
    // About 0.35 after the catch the hold must be over and the ball dynamic again.
    RunFor(0.25);
    EXPECT_TRUE(m_Blue->currentRigidBody->IsDynamic()) << "kicked at the bounce's limit";
    EXPECT_GT(m_Blue->BodyVelocity().y, 1) << "along the pad's right axis, straight up";
}

TEST_F(MachinesTest, TheGamesBallsAreRoundAndDressedInTheirOwnColours) {
    const Ref<Character> blue =
        Instantiate(Assets::Load<Template>("minigames/fennick/balls/blue_ball"), m_Environment)
            ->GetComponent<Character>();
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->characterType, CharacterBallType::BLUE);
    EXPECT_EQ(blue->GetObject()->GetTag(), GameTagName::CHARACTER);
    EXPECT_NEAR(blue->currentCollider->GetRadius(), GameConstants::ballRadius, 1e-6);
    // Red comes from the fixture's YAML and Blue from the game's own template, so the colours are
    // compared across two differently built balls.
    EXPECT_NE(blue->fillColor, m_Red->fillColor);
    ASSERT_TRUE(blue->highlightEffect);
    blue->PlayHighlight(0, 0.4f);
    // Runs a little longer than the 0.4 given to the highlight, so the fade has time to finish.
    RunFor(0.5);
    EXPECT_LT(blue->highlightEffect->spriteRenderer->GetColor().a, 0.05f) << "the glow fades";
}

}
}
