/*
 * Fires bullets in a small room and checks their directions, the timing of charges and sequences,
 * the behaviours that drive a spawner, and what stops or clears them. FireBullet shoots a volley
 * at once, while FireSequence first goes through a charge of fireWaitTime, 0.2 seconds in the
 * fixture. Bullets end up under the room, so the tests count them by searching its children. One
 * parameter asset is shared by the spawner's steps, and each test changes it before firing.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/carpet_ride/bullet_spawner.h"
#include "minigames/carpet_ride/bullets.h"
#include "minigames/carpet_ride/game_data.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/spawner_behaviours.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

using testing::ElementsAre;

// The bullet flies straight at 2 units a second with no gravity; the times in the wall test are
// worked out from this speed and the radius of 0.1.
constexpr std::string_view BulletYaml = R"(
name: Red Bullet
layer: AvatarCustomiser
components:
  Body2D: {gravityScale: 0}
  CircleCollider2D: {radius: 0.1}
  Tellmoor.MagicCarpetRide.Bullet: {linearSpeed: 2}
  Tellmoor.MagicCarpetRide.BulletLinearMoveBehaviour: {}
)";

class CarpetSpawnerTest : public EngineTest {
protected:
    CarpetSpawnerTest() {
        // World gravity is off, so a body moves only by its own speed or by being placed.
        Physics2D::Settings().gravity = {};
        // As the game sets it up: bullets pass through one another.
        const int bullets = Layers::FromName(GameLayerName::BULLET);
        Physics2D::Settings().layers.SetIgnored(bullets, bullets);
        m_Room = Spawn(R"(
name: Environment
components: {Tellmoor.MagicCarpetRide.SceneEnvironment: {}}
children:
  - {name: Spawner, components: {Tellmoor.MagicCarpetRide.BulletSpawner: {fireWaitTime: 0.2}}}
)");
        m_Spawner = m_Room->FindChild("Spawner")->GetComponent<BulletSpawner>();
        m_Params = CreateAsset<BulletSpawnerParamDataAsset>(m_Spawner);
        m_Params->id = "volley";
        m_Params->emitOptions.Item.Template = Template::Parse(BulletYaml);
    }

    /// The directions of the bullets of one volley, in degrees in -180..180.
    std::vector<float> Volley() {
        // Bullets of the last volley go at once; left in the room, they would be picked up again
        // by the search after firing.
        for (const Ref<Bullet>& old : m_Room->GetComponentsInChildren<Bullet>())
            DestroyNow(old->GetObject());
        m_Spawner->FireBullet(*m_Params);
        std::vector<float> angles;
        // Rounding to a hundredth of a degree removes float noise, so the results can be compared
        // exactly. The angles stay in the order in which the room lists its bullets.
        for (const Ref<Bullet>& bullet : m_Room->GetComponentsInChildren<Bullet>())
            angles.push_back(std::round(bullet->DirectionAngle() * Math::RadToDeg * 100) / 100);
        return angles;
    }

    Ref<SceneObject> m_Room;
    Ref<BulletSpawner> m_Spawner;
    Ref<BulletSpawnerParamDataAsset> m_Params;
};

TEST_F(CarpetSpawnerTest, ALoopedFanLeavesOutItsLastBulletAndAnOpenOneAddsOne) {
    EmitOptionsModule& emit = m_Params->emitOptions;
    emit.distributionType = DistributionType::EVEN;
    emit.spawnCount = 8;
    emit.angleRange = {0, 360};
    // While looped, a count of 8 yields 7 bullets.
    EXPECT_EQ(Volley().size(), 7u);
    emit.isSpawnLooped = false;
    emit.spawnCount = 4;
    emit.angleRange = {0, 90};
    // An open fan puts a bullet on both ends: 90 / 4 gives steps of 22.5 and so five bullets for a
    // count of 4.
    EXPECT_THAT(Volley(), ElementsAre(0, 22.5f, 45, 67.5f, 90));
    emit.limitOption = EmitLimitOption::ANGLE_RANGE;
    m_Spawner->emitLimitAngleRange = {0, 60};
    // Of the five, 67.5 and 90 lie beyond the limit of 60. The bullet at 0 goes as well, so an
    // angle right on the edge of the limit counts as outside.
    EXPECT_THAT(Volley(), ElementsAre(22.5f, 45));
}

TEST_F(CarpetSpawnerTest, ScatteredBulletsBounceOffOrWrapRoundTheirLimits) {
    EmitOptionsModule& emit = m_Params->emitOptions;
    emit.spawnCount = 4;
    // Both ends are 25, which fixes the first bullet and leaves only the way of the steps open.
    emit.angleRange = {25, 25};
    emit.angleStepSize = 10;
    emit.angleLimitsRange = {-30, 30};
    emit.scatterDistributionOption = ScatterDistributionOption::PING_PONG;
    const std::vector<float> bounced = Volley();
    // The first step may go up or down, so two results are right. Going up, 25 + 10 = 35 is 5 over
    // the limit and is thrown back to 25, and the steps then run down to 15 and 5. Going down, no
    // limit is met.
    EXPECT_TRUE(bounced == std::vector<float>({25, 25, 15, 5}) ||
                bounced == std::vector<float>({25, 15, 5, -5}));
    emit.scatterDistributionOption = ScatterDistributionOption::LOOP;
    const std::vector<float> wrapped = Volley();
    // Going up, 35 is carried round the 60 degrees between the limits to -25, and the steps keep
    // rising to -15 and -5.
    EXPECT_TRUE(wrapped == std::vector<float>({25, -25, -15, -5}) ||
                wrapped == std::vector<float>({25, 15, 5, -5}));
}

TEST_F(CarpetSpawnerTest, AListThatMayNotRepeatFiresEachStepOnceAndStops) {
    m_Spawner->canRepeat = false;
    // Both steps use the same asset, so two volleys mean that each step fired once.
    m_Spawner->sequenceItems = {{.paramObject = m_Params}, {.paramObject = m_Params}};
    m_Params->emitOptions.spawnCount = 1;
    const auto driver = m_Spawner->AddComponent<BulletSpawnerConstantFireBehaviour>();
    driver->SetIsActive(true);
    int repeats = 0;
    m_Spawner->onSequenceRepeat.Add(Forever, [&repeats] { ++repeats; });
    int volleys = 0;
    m_Spawner->onFireUpdated.Add(Forever, [&volleys] { ++volleys; });
    RunFor(2);
    EXPECT_EQ(volleys, 2);
    // The repeat event is raised at the end of the list even though the list does not start again.
    EXPECT_EQ(repeats, 1);
    // With the list over, no timer is left behind that could fire later.
    EXPECT_FALSE(m_Spawner->GetSequenceTimer());
}

TEST_F(CarpetSpawnerTest, AChargeIgnoresASecondAndFreezesWhileTheSpawnerIsOff) {
    m_Params->emitOptions.spawnCount = 1;
    m_Spawner->sequenceItems = {{.paramObject = m_Params}};
    int volleys = 0;
    m_Spawner->onFireUpdated.Add(Forever, [&volleys] { ++volleys; });
    m_Spawner->FireSequence(0);
    // The charge of the first call is still running, so this call does nothing; the single volley
    // at the end shows it.
    m_Spawner->FireSequence(0);
    EXPECT_TRUE(m_Spawner->IsStatusFiring());
    m_Spawner->SetIsActive(false);
    // Half a second is longer than the charge of 0.2, so a charge that ran on while the spawner
    // was off would have fired by now.
    RunFor(0.5);
    EXPECT_EQ(volleys, 0);
    m_Spawner->SetIsActive(true);
    // The charge takes up where it stopped, and at most 0.2 seconds of it are left.
    RunFor(0.3);
    EXPECT_EQ(volleys, 1);
    EXPECT_TRUE(m_Spawner->IsStatusIdle());
}

TEST_F(CarpetSpawnerTest, BulletsPassEachOtherButBurstOnAWall) {
    // The wall is 1 wide around x = 3, so its near face is at 2.5. A bullet from 0 with a radius
    // of 0.1 touches it after 2.4 / 2 = 1.2 seconds.
    Spawn("{name: Ground Wall, position: [3, 0, 0], components: {BoxCollider2D: {size: [1, 6]}}}");
    m_Params->emitOptions.spawnCount = 1;
    m_Spawner->FireBullet(*m_Params);
    // This one starts at x = 1 and flies left, so the two meet near 0.5 after a quarter of a
    // second. At 0.6 seconds they are past each other and the wall is not yet reached.
    const Ref<Bullet> second = MakeBullet(m_Params->emitOptions.Item.Template, m_Room, {1, 0, 0},
                                          180, Color::Red, Color::Red);
    RunFor(0.6);
    EXPECT_EQ(m_Room->GetComponentsInChildren<Bullet>().size(), 2u) << "they have passed";
    RunFor(1.2);
    // The survivor is the bullet flying away from the wall.
    EXPECT_TRUE(second);
    EXPECT_EQ(m_Room->GetComponentsInChildren<Bullet>().size(), 1u) << "one burst on the wall";
}

TEST_F(CarpetSpawnerTest, ABombBurstsIntoAnEvenRing) {
    const Ref<SceneObject> bomb = Spawn("{name: Bomb, components: "
                                        "{Tellmoor.MagicCarpetRide.BulletExplodeTrigger: {}}}",
                                        m_Room);
    const auto trigger = bomb->GetComponent<BulletExplodeTrigger>();
    trigger->BulletTemplate = m_Params->emitOptions.Item.Template;
    trigger->count = 6;
    trigger->Explode();
    RunFrames();
    std::vector<float> angles;
    for (const Ref<Bullet>& bullet : m_Room->GetComponentsInChildren<Bullet>())
        angles.push_back(std::round(bullet->DirectionAngle() * Math::RadToDeg));
    // Sorting makes the check independent of the order in which the ring is built. Six bullets
    // stand 360 / 6 = 60 degrees apart, and the one flying straight left reads as -180.
    std::ranges::sort(angles);
    EXPECT_THAT(angles, ElementsAre(-180, -120, -60, 0, 60, 120));
    // The reference turns false once its object is destroyed: the bomb does not outlive its burst.
    EXPECT_FALSE(bomb);
}

TEST_F(CarpetSpawnerTest, TheEndOfAPlayPutsTheSpawnersToSleepAndClearsTheBullets) {
    const auto environment = m_Room->GetComponent<SceneEnvironment>();
    m_Params->emitOptions.spawnCount = 3;
    m_Spawner->FireBullet(*m_Params);
    m_Spawner->sequenceItems = {{.paramObject = m_Params}};
    // A charge is now under way besides the three bullets in flight, so the end of the play has
    // both to deal with.
    m_Spawner->FireSequence(0);
    environment->EndPlay();
    RunFrames();
    EXPECT_TRUE(m_Room->GetComponentsInChildren<Bullet>().empty());
    EXPECT_FALSE(m_Spawner->isAwake);
    EXPECT_FALSE(m_Spawner->isActive);
    EXPECT_TRUE(m_Spawner->IsStatusIdle());
}

TEST_F(CarpetSpawnerTest, TwoDriversAdvanceASpawnersSequenceTwiceAsFast) {
    m_Params->emitOptions.spawnCount = 1;
    // One driver needs the delay of 1 second and then the charge of 0.2, more than the 0.9 run
    // below. With two drivers the delay is over in 0.5 seconds, and even a charge at normal pace
    // ends at 0.7.
    m_Params->startDelay = {.isEnabled = true, .time = 1};
    m_Spawner->sequenceItems = {{.paramObject = m_Params}};
    int volleys = 0;
    m_Spawner->onFireUpdated.Add(Forever, [&volleys] { ++volleys; });
    const auto fire = m_Spawner->AddComponent<BulletSpawnerConstantFireBehaviour>();
    fire->SetIsActive(true);
    RunFor(0.9f);
    EXPECT_EQ(volleys, 0) << "one driver: a second's wait, then the charge";
    // Without the reset, the 0.9 seconds already waited would count and one driver alone would
    // fire in the second run.
    m_Spawner->ResetToStart();
    // A moving spawner that fires all the while drives the sequence too.
    m_Spawner->AddComponent<BulletSpawnerMoveBehaviour>()->SetIsActive(true);
    RunFor(0.9f);
    EXPECT_EQ(volleys, 1);
}

TEST_F(CarpetSpawnerTest, AWatcherFiresAtARiderAndHoldsOnThroughItsLockAfterTheRiderLeaves) {
    const int bullets = Layers::FromName(GameLayerName::BULLET);
    // Bullets and the rider ignore each other, so a shot cannot push the rider away from where the
    // test puts it.
    Physics2D::Settings().layers.SetIgnored(bullets, Layers::FromName(GameLayerName::CHARACTER));
    const Ref<SceneObject> watcher = Spawn(R"(
name: Watcher
components:
  Body2D: {bodyType: Kinematic}
  Tellmoor.MagicCarpetRide.BulletSpawner: {fireWaitTime: 0.2, currentRigidBody: .}
  Tellmoor.MagicCarpetRide.BulletSpawnerCharacterDistanceFireBehaviour: {isActive: true, fireLockCoolDownTime: 1}
children:
  - {name: Watch, components: {CircleCollider2D: {radius: 2, isTrigger: true}}}
)",
                                           m_Room);
    const auto spawner = watcher->GetComponent<BulletSpawner>();
    spawner->sequenceItems = {{.paramObject = m_Params}};
    m_Params->emitOptions.spawnCount = 1;
    // The rider starts at x = 10, well outside the watched circle of radius 2.
    const Ref<SceneObject> rider = Spawn(R"(
name: Rider
tag: Character
layer: Character
position: [10, 0, 0]
components: {Body2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.3}}
)");
    int volleys = 0;
    spawner->onFireUpdated.Add(Forever, [&volleys] { ++volleys; });
    RunFor(1);
    EXPECT_EQ(volleys, 0) << "no rider near";
    rider->GetComponent<Body2D>()->SetPosition({1, 0});
    RunFor(0.5f);
    EXPECT_GE(volleys, 1);
    // 45 is a marker: the reset puts the angle back to 0, so reading it tells whether a reset has
    // taken place.
    spawner->fireAngle = 45;
    rider->GetComponent<Body2D>()->SetPosition({10, 0});
    RunFor(0.1f);
    EXPECT_EQ(spawner->fireAngle, 0) << "the rider's leaving reset the spawner";
    // Its balls leaving the watched area are no rider leaving: they reset nothing.
    spawner->fireAngle = 45;
    const int atLeaving = volleys;
    // 0.8 seconds have now passed since the rider was moved away, less than the lock of 1 second.
    RunFor(0.7f);
    EXPECT_GT(volleys, atLeaving) << "still locked, it goes on firing";
    EXPECT_EQ(spawner->fireAngle, 45);
    // This runs past the end of the lock, so the count taken next is final and must not grow in
    // the second after it.
    RunFor(1);
    const int afterLock = volleys;
    RunFor(1);
    EXPECT_EQ(volleys, afterLock) << "once the lock is over it waits for a rider";
}

TEST_F(CarpetSpawnerTest, ASpawnerThatFiresWhenStoppedWaitsTillItHasSlowedRight) {
    const Ref<Body2D> body = m_Room->FindChild("Spawner")->AddComponent<Body2D>();
    body->SetGravityScale(0);
    m_Spawner->currentRigidBody = body;
    m_Params->emitOptions.spawnCount = 1;
    m_Spawner->sequenceItems = {{.paramObject = m_Params}};
    const auto move = m_Spawner->AddComponent<BulletSpawnerMoveBehaviour>();
    move->firingOption = BulletSpawnerMoveBehaviour::FiringOption::WHEN_STOPPED;
    move->waitAction = BulletSpawnerMoveBehaviour::WaitActionOption::TIME;
    move->isMoving = true;
    move->moveTime = 1;
    // A wait of 5 seconds is longer than the 3.5 the whole test runs, so the spawner cannot set
    // off again before it is checked.
    move->waitTime = 5;
    move->SetIsActive(true);
    // -1 means no volley yet; only the first volley sets it, as a real speed is not negative.
    float speedAtCharge = -1;
    m_Spawner->onFireUpdated.Add(Forever, [&] {
        if (speedAtCharge < 0)
            speedAtCharge = move->speed;
    });
    // It brakes at 2 a second from a speed of 2: over a second to come down to 0.2.
    RunFor(2);
    EXPECT_LT(speedAtCharge, 0) << "not yet slow enough to fire";
    RunFor(1.5f);
    EXPECT_GE(speedAtCharge, 0);
    EXPECT_LE(speedAtCharge, 0.2f);
}

TEST_F(CarpetSpawnerTest, AnAttackSequenceThatMayNotRepeatWakesEachSpawnerInTurnAndStops) {
    std::vector<Ref<BulletSpawner>> spawners;
    const Ref<SceneObject> sequence = Spawn(
        "{name: Attacks, components: {Tellmoor.MagicCarpetRide.BulletSpawnersAttackSequenceBehaviour: "
        "{canRepeat: false, setAsSleepOnStart: false}}}",
        m_Room);
    const auto attacks = sequence->GetComponent<BulletSpawnersAttackSequenceBehaviour>();
    // The spawners start asleep, and each step lasts 0.5 seconds with no delay around it. The
    // wakings are therefore due at about 0, 0.5 and 1 second, and the checks at 0.2, 0.7 and 1.2
    // fall between them.
    for (int each = 0; each < 3; ++each) {
        const Ref<SceneObject> object = Spawn(
            "{components: {Tellmoor.MagicCarpetRide.BulletSpawner: {isAwake: false}}}", m_Room);
        spawners.push_back(object->GetComponent<BulletSpawner>());
        attacks->actions.push_back(
            {.startDelay = 0, .duration = 0.5f, .endDelay = 0, .spawner = spawners.back()});
    }
    const auto awake = [&spawners] {
        std::vector<bool> flags;
        for (const Ref<BulletSpawner>& spawner : spawners)
            flags.push_back(spawner->isAwake);
        return flags;
    };
    RunFor(0.2f);
    EXPECT_THAT(awake(), ElementsAre(true, false, false));
    RunFor(0.5f);
    // A spawner stays awake when its step is over; the sequence only moves on to the next.
    EXPECT_THAT(awake(), ElementsAre(true, true, false));
    RunFor(0.5f);
    EXPECT_THAT(awake(), ElementsAre(true, true, true));
    RunFor(2);
    EXPECT_EQ(attacks->index, 2) << "it stopped at its last step";
    EXPECT_THAT(awake(), ElementsAre(true, true, true));
}

TEST_F(CarpetSpawnerTest, PatternControllersAreFoundInTheRoomAndKeepTheirPaceWhenTimeSlows) {
    Spawn(
        "{name: Orbit, components: {Tellmoor.MagicCarpetRide.BulletSpawnerOrbitPatternController: "
        "{id: circle, speed: 2}}}",
        m_Room);
    Spawn("{name: Wave, components: {Tellmoor.MagicCarpetRide.BulletSpawnerWavePatternController: "
          "{id: weave, speed: 3}}}",
          m_Room);
    // One outside the room is not the room's.
    Spawn(
        "{name: Stray, components: {Tellmoor.MagicCarpetRide.BulletSpawnerOrbitPatternController: "
        "{id: stray}}}");
    RunFrames();
    const auto orbit = BulletSpawnerOrbitPatternController::Find("circle");
    const auto wave = BulletSpawnerWavePatternController::Find("weave");
    ASSERT_TRUE(orbit && wave);
    EXPECT_FALSE(BulletSpawnerOrbitPatternController::Find("stray"));
    m_Room->GetComponent<SceneEnvironment>()->timeInfo.factor = 0.25f;
    const float angle = orbit->angle;
    const float position = wave->position;
    RunFor(1);
    // At a quarter of the pace the angle would grow by 0.5 and the wave by 0.75; the full 2 and 3
    // show that the slowed time is made up for.
    EXPECT_NEAR(orbit->angle - angle, 2, 0.05f);
    EXPECT_NEAR(wave->position - position, 3, 0.05f);
}
TEST_F(CarpetSpawnerTest, AWigglingBallSwaysAcrossItsWayWhileItFliesStraight) {
    const Ref<Bullet> bullet = MakeBullet(Template::Parse(R"(
name: Wiggle Bullet
layer: AvatarCustomiser
components:
  Body2D: {gravityScale: 0}
  CircleCollider2D: {radius: 0.1}
  Tellmoor.MagicCarpetRide.Bullet: {linearSpeed: 2}
  Tellmoor.MagicCarpetRide.BulletLinearMoveBehaviour: {}
  Tellmoor.MagicCarpetRide.BulletWaveAffector: {contentTransform: ./Content, height: 0.2, speed: 10}
children: [{name: Content}]
)"),
                                          m_Room, {0, 0, 0}, 90, Color::Red, Color::Red);
    // The sway moves this child alone. The collider sits on the bullet itself and so keeps to the
    // straight path.
    const Ref<SceneObject> content = bullet->GetObject()->FindChild("Content");
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // The bullet flies up, so across its way is x, and any movement in y would be along it.
        EXPECT_NEAR(content->GetLocalPosition().y, 0, 1e-4f) << "only across its way";
        widest = std::max(widest, std::abs(content->GetLocalPosition().x));
    }
    // The height of 0.2 is the reach to one side, so it is compared with the largest distance from
    // the middle and not with the full width.
    EXPECT_NEAR(widest, 0.2f, 0.02f);
    EXPECT_NEAR(bullet->GetObject()->GetPosition().x, 0, 1e-3f)
        << "the ball itself flies straight up";
}

}
}
