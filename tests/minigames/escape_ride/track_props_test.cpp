/*
 * Builds breakable crates, falling obstacles, a spawning belt and a turning cog from inline scene
 * text and checks how they behave over simulated time. Crate hits are fed straight to the contact
 * handler, while the other props are driven by stepping the scene. Reset, pause and shutdown calls
 * are made by hand, in the order a ride would need: the start state is recorded before anything
 * moves, and put back later. Results are read from the components' own fields and from what is
 * left in the scene.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/track_props.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class TrackPropsTest : public EngineTest {
protected:
    // Needs at least one stage, since the first sprite is shown at once. Passing a track gives the
    // crate a parent that outlives it, where the pop-up and the pieces can be looked for after the
    // smash.
    static Ref<ObjectDamage> SpawnCrate(int stages, Ref<SceneObject> track = {}) {
        const auto crate = Spawn(R"(
name: Crate
components:
  Body2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [1, 1]}
  SpriteRenderer: {}
  Dudu.Gorvane.EscapeQuelmont.ObjectDamage:
    spriteRenderer: .
    contentTransform: ./Content
    SmashImpactMessageTemplates: [minigames/escape_ride/tracks/smash_popup]
    SmashedParticlesTemplate:
      name: Pieces
      children:
        - {name: Left, position: [-0.3, 0, 0], components: {Body2D: {}, BoxCollider2D: {enabled: false, size: [0.2, 0.2]}, SpriteRenderer: {}}}
        - {name: Right, position: [0.3, 0, 0], components: {Body2D: {}, BoxCollider2D: {enabled: false, size: [0.2, 0.2]}, SpriteRenderer: {}}}
children: [{name: Content}]
)",
                                 track)
                               ->GetComponent<ObjectDamage>();
        // Each stage gets a sprite of its own, so comparing references tells the stages apart.
        for (int stage = 0; stage < stages; ++stage)
            crate->damageSprites.push_back(Sprite::Create(Texture::Create(Picture(4, 4))));
        crate->spriteRenderer->SetSprite(crate->damageSprites.front());
        return crate;
    }

    // Reports a contact without a physics step, so the impact speed is exact and the two colliders
    // need not meet.
    static void Ram(const Ref<ObjectDamage>& crate, const Ref<Collider2D>& by, float speed) {
        Contact2D contact;
        contact.other = by;
        contact.relativeVelocity = {speed, 0};
        static_cast<ContactListener2D&>(*crate).OnContactStay(contact);
    }
};

TEST_F(TrackPropsTest, ACrateCracksByTheSpeedOfTheBikeAndSmashesOnTheNextStep) {
    // Parked away from the crates at the origin, so that only the contacts reported by hand count.
    // The Vehicle tag is what sets it apart from the stone below.
    const auto bike = Spawn(R"(
name: Chassis
tag: Vehicle
position: [5, 5, 0]
components: {Body2D: {bodyType: Kinematic}, BoxCollider2D: {}}
)")
                          ->GetComponent<Collider2D>();
    const auto stone =
        Spawn("{name: Stone, components: {BoxCollider2D: {}}}")->GetComponent<Collider2D>();

    struct Case {
        float speed;
        float health;
    };
    // The rows fit a loss of 0.1 at speed 2, growing by 0.1 for each further unit and capped at
    // 0.5. Speed 4 costs 0.1 + 0.2 = 0.3 and leaves 0.7, while 6 and 12 both leave 0.5.
    for (const Case& hit :
         {Case{1.9f, 1}, Case{2, 0.9f}, Case{4, 0.7f}, Case{6, 0.5f}, Case{12, 0.5f}}) {
        // A new crate for each speed, because damage adds up.
        const auto crate = SpawnCrate(3);
        Ram(crate, bike, hit.speed);
        EXPECT_NEAR(crate->health, hit.health, 1e-5f) << "at " << hit.speed;
        Destroy(crate->GetObject());
    }

    const Ref<SceneObject> track = Spawn("{name: Track}");
    const auto crate = SpawnCrate(3, track);
    Ram(crate, stone, 20);
    EXPECT_FLOAT_EQ(crate->health, 1) << "only the bike cracks it";
    // A light hit, costing about 0.15, must already move the crate on to its second sprite.
    Ram(crate, bike, 2.5f);
    EXPECT_EQ(crate->spriteRenderer->GetSprite(), crate->damageSprites[1])
        << "cracked from the first hit on";
    const Ref<SceneObject> content = crate->contentTransform;
    EXPECT_GT(content->GetLocalPosition().x, 0.09f) << "jolted the way it was hit";
    EXPECT_NE(content->GetLocalScale(), Vector3::One);
    // Long enough for the jolt to die down, so that the next hits start from rest.
    RunFor(0.6);
    EXPECT_EQ(content->GetLocalPosition(), Vector3()) << "springs back to rest";
    EXPECT_NEAR((content->GetLocalScale() - Vector3::One).Length(), 0, 1e-3f);

    // Each of these hits costs the full 0.5. Health goes from about 0.85 to 0.35, which holds, and
    // the second hit uses up the rest.
    Ram(crate, bike, 10);
    EXPECT_FALSE(crate->isBroken);
    Ram(crate, bike, 10);
    EXPECT_EQ(crate->spriteRenderer->GetSprite(), crate->damageSprites[2]);
    EXPECT_TRUE(crate->isBroken);
    EXPECT_TRUE(crate->GetObject()) << "not taken away inside the contact report";
    // Breaking an already broken crate must add nothing; the pop-up count below would show a
    // second smash.
    crate->Break();
    RunFrames(2);
    EXPECT_FALSE(crate);
    ASSERT_EQ(track->GetComponentsInChildren<DamageImpact>().size(), 1u)
        << "one pop-up, however often it broke";
    const Ref<DamageImpact> popUp = track->GetComponentInChildren<DamageImpact>();
    EXPECT_TRUE(popUp->labelTextField->GetText() == "BANG!" ||
                popUp->labelTextField->GetText() == "SMASH!");
    // The Pieces holder is gone and its children hang directly on the track, so they outlast the
    // crate.
    EXPECT_FALSE(track->FindChild("Pieces"));
    const Ref<SceneObject> left = track->FindChild("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->GetParent(), track);
    // The template has this collider switched off; the smash switches it on.
    EXPECT_TRUE(left->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_LT(left->GetComponent<Body2D>()->GetVelocity().x, 0) << "flung outwards";
    RunFor(1.5);
    EXPECT_FALSE(track->FindChild("Left")) << "pieces shrink, fade and go";
    EXPECT_FALSE(track->FindChild("Right"));
    EXPECT_FALSE(popUp) << "the pop-up goes when its animation ends";
}

TEST_F(TrackPropsTest, AnObstacleClearedAwayComesBackAtTheNextStartAndFreezesInAPause) {
    const auto rock = Spawn(R"(
name: Rock Obstacle
position: [0, 3, 0]
components:
  Body2D: {}
  CircleCollider2D: {radius: 0.5}
  Dudu.Gorvane.EscapeQuelmont.Obstacle: {}
)")
                          ->GetComponent<Obstacle>();
    // The pit reaches up to y = 1, so the rock, with a radius of 0.5, touches it once its centre
    // has dropped from 3 to 1.5.
    const auto area = Spawn(R"(
name: Pit
components:
  BoxCollider2D: {isTrigger: true, size: [20, 2]}
  Dudu.Gorvane.EscapeQuelmont.ObjectDestroyArea: {}
)");
    // Has to run before the rock moves, since this is the state that the later reset returns to.
    rock->InitialiseReset();
    const auto body = rock->GetComponent<Body2D>();

    rock->Pause();
    // If the second pause saved the already frozen state over the first, resuming would leave the
    // body unsimulated.
    rock->Pause();
    RunFor(0.5);
    EXPECT_NEAR(rock->GetObject()->GetPosition().y, 3, 1e-4f) << "held where it was";
    rock->Resume();
    EXPECT_TRUE(body->IsSimulated()) << "a second pause kept the first one's flags";
    RunFor(1);
    EXPECT_LT(rock->GetObject()->GetPosition().y, 2);
    EXPECT_TRUE(rock->isDestroying) << "fell into the area";

    // It leaves the area again, and goes all the same.
    Destroy(area);
    // The removal is delayed: the rock is still active more than a second after it was marked, and
    // switched off two seconds later. It is only deactivated, so a reset can bring it back.
    RunFor(1.2);
    EXPECT_TRUE(rock->GetObject()->IsActiveSelf());
    RunFor(2);
    EXPECT_FALSE(rock->GetObject()->IsActiveSelf());

    rock->ResetToStart();
    EXPECT_TRUE(rock->GetObject()->IsActiveSelf());
    EXPECT_FALSE(rock->isDestroying);
    EXPECT_EQ(rock->GetObject()->GetPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(body->GetVelocity(), Vector2());

    rock->isResettable = false;
    // Marked by hand, as the pit no longer exists. Without a reset to wait for, the same delay
    // ends in destruction.
    rock->isDestroying = true;
    RunFor(3.1);
    EXPECT_FALSE(rock) << "one that does not come back is gone for good";
}

TEST_F(TrackPropsTest, AnObstacleThatStartsAsleepWaitsAgainAfterANewStart) {
    const auto boulder = Spawn(R"(
name: Boulder Obstacle
position: [0, 3, 0]
components:
  Body2D: {sleepMode: StartAsleep}
  CircleCollider2D: {radius: 0.5}
  Dudu.Gorvane.EscapeQuelmont.Obstacle: {}
)")
                             ->GetComponent<Obstacle>();
    boulder->InitialiseReset();
    const auto body = boulder->GetComponent<Body2D>();
    RunFor(0.5);
    EXPECT_NEAR(boulder->GetObject()->GetPosition().y, 3, 1e-4f) << "it waits to be knocked";

    // Nothing supports the boulder, so sleep alone holds it up and waking it is enough to make it
    // fall.
    body->WakeUp();
    RunFor(0.5);
    ASSERT_LT(boulder->GetObject()->GetPosition().y, 2.5f) << "knocked, it falls";

    // The reset must put the body back to sleep as well as move it; an awake one would fall again
    // within the half second that follows.
    boulder->ResetToStart();
    RunFor(0.5);
    EXPECT_TRUE(body->IsAsleep());
    EXPECT_NEAR(boulder->GetObject()->GetPosition().y, 3, 1e-4f) << "back, it waits again";
}

TEST_F(TrackPropsTest, ALimitedBeltSpawnsItsCountThenStopsAndStartsAfreshAtANewStart) {
    // Equal minimum and maximum values take the chance out of wait and force. Three spawns at 0.2
    // second intervals are done well within the first second, so the limit of 3 is what ends them.
    const auto belt = Spawn(R"(
name: Belt
components:
  Dudu.Gorvane.EscapeQuelmont.ObjectSpawner:
    SpawnTemplate: {name: Barrel Obstacle, components: {Body2D: {}, CircleCollider2D: {radius: 0.3}}}
    minWaitTime: 0.2
    maxWaitTime: 0.2
    forceMin: 2
    forceMax: 2
    isLimited: true
    spawnMax: 3
    trackTransform: ./Track
    spawnTransform: ./Mouth
children: [{name: Track}, {name: Mouth, position: [0, 2, 0]}]
)")
                          ->GetComponent<ObjectSpawner>();
    const Ref<SceneObject> track = belt->trackTransform;
    RunFor(1);
    EXPECT_EQ(belt->spawnCount, 3);
    ASSERT_EQ(belt->spawnedObjects.size(), 3u);
    EXPECT_LT(belt->spawnedObjects[0]->GetComponent<Body2D>()->GetVelocity().x, 0)
        << "launched to the mouth's left";
    const float stopped = track->GetLocalPosition().x;
    EXPECT_LE(stopped, 0);
    EXPECT_GE(stopped, -2);
    RunFrames(5);
    EXPECT_EQ(track->GetLocalPosition().x, stopped) << "the belt stops with the spawning";

    // Held separately because the reset empties the list, and the test still has to see the object
    // itself destroyed.
    const Ref<SceneObject> first = belt->spawnedObjects[0];
    belt->ResetToStart();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(belt->spawnedObjects.empty());
    belt->Pause();
    RunFor(1);
    EXPECT_EQ(belt->spawnCount, 0) << "nothing comes while the game is paused";
    belt->Resume();
    // Shutdown is tried only after resuming, so it has to hold the spawner back by itself. Each
    // one-second wait would otherwise have room for several spawns.
    belt->ShutdownActionStart();
    RunFor(1);
    EXPECT_EQ(belt->spawnCount, 0) << "nor while the systems are down";
    belt->ShutdownActionEnd();
    // Room for one wait of 0.2 seconds but not for two, so exactly one object is due.
    RunFor(0.3);
    EXPECT_EQ(belt->spawnCount, 1);
}

TEST_F(TrackPropsTest, ACogTurnsAShareOfItsPartsTurnEitherWay) {
    const auto part = Spawn(R"(
name: Lift
children:
  - {name: Wheel}
  - name: Cog
    components: {Dudu.Gorvane.EscapeQuelmont.RotatingGroundCog: {refTransform: ../Wheel, spinAmount: 0.5, spinFactor: 0.5}}
)");
    const Ref<SceneObject> wheel = part->FindChild("Wheel");
    const auto cog = part->FindChild("Cog")->GetComponent<RotatingGroundCog>();
    wheel->SetEulerAngles({0, 0, -20});
    RunFrames();
    // The cog turns by 0.5 * 0.5 = 0.25 of the wheel's angle, so -20 gives -5. Taking -20 as 340
    // would give 85 instead. DeltaAngle compares signed angles, so a reading of 355 also passes as
    // -5.
    EXPECT_NEAR(Math::DeltaAngle(0, cog->GetObject()->GetEulerAngles().z), -5, 1e-3f)
        << "a turn back stays a small turn back";
    wheel->SetEulerAngles({0, 0, 20});
    RunFrames();
    EXPECT_NEAR(Math::DeltaAngle(0, cog->GetObject()->GetEulerAngles().z), 5, 1e-3f);
}

}
}
