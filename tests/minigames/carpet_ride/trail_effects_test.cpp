/*
 * Runs the carpet ride's trail pieces in a bare engine scene: two flying particles, the room dots,
 * the path that lays templates along a spline, and the ghost trail behind the wish. Each test
 * spawns an object from an inline description, drives its component by calls or by moving a source
 * object, then steps time with RunFrames or RunFor. Results are read from the scene itself, by
 * child names, counts, positions and colours. A Ref turns false once its object is destroyed, so a
 * handle taken early serves later as the check that something has gone.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/carpet_ride/gem_particle.h"
#include "minigames/carpet_ride/room_path.h"
#include "minigames/carpet_ride/trail_effects.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetTrailEffectsTest : public EngineTest {};

TEST_F(CarpetTrailEffectsTest, AParticleFliesToItsTargetHoldsInAPauseAndLeavesItsSparkles) {
    const Ref<SceneObject> room = SceneObject::Create("Room");
    const Ref<SceneObject> object = Spawn(R"(
name: Spark
position: [0, 0, 0]
components: {Tellmoor.MagicCarpetRide.CharacterParticle: {targetPosition: [4, 2, 0], duration: 0.4, particleEffectsTransform: ./Effects}}
children: [{name: Effects, components: {Particles: {}}}]
)",
                                          room);
    const auto particle = object->GetComponent<CharacterParticle>();
    int done = 0;
    // The callback writes to a local counter, so a second completion would show as 2 and not pass
    // unseen.
    particle->onComplete = {Forever, [&done] { ++done; }};
    RunFrames();
    particle->Pause();
    // The flight lasts 0.4 s, so a full second would finish it if the pause did not hold.
    RunFor(1);
    EXPECT_EQ(done, 0);
    particle->Resume();
    RunFor(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(object);
    // The sparkles outlive the particle because they end up under the room with a name of their
    // own. The room was given as the parent so that both this object and a leftover motion path
    // can be looked for in one place.
    EXPECT_TRUE(room->FindChild("Spark Particle Effect"));
    EXPECT_FALSE(room->FindChild("Spark Motion Path"));
}

TEST_F(CarpetTrailEffectsTest, AGemSparkleWaitsFliesThenFadesAtItsTarget) {
    const Ref<SceneObject> object = Spawn(R"(
name: Gem Spark
components: {Tellmoor.MagicCarpetRide.CollectedGemParticle: {targetPosition: [3, 3, 0], startDelay: 0.2, duration: 0.5}}
)");
    const auto spark = object->GetComponent<CollectedGemParticle>();
    int arrived = 0;
    spark->onCompleted = {Forever, [&arrived] { ++arrived; }};
    RunFor(0.1);
    EXPECT_EQ(object->GetPosition(), Vector3()) << "it waits its delay";
    // Now at 0.8 s: the delay of 0.2 and the flight of 0.5 ended at 0.7, but the object is still
    // there to have its position read. The fade comes after the arrival and has removed it by 1.4
    // s.
    RunFor(0.7);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(Vector3::Distance(object->GetPosition(), {3, 3, 0}), 0, 1e-3f);
    RunFor(0.6);
    EXPECT_FALSE(object);
}

TEST_F(CarpetTrailEffectsTest, RoomDotsChangeTheirLookOnlyWhenAskedForAnother) {
    // activeObject starts as Next, the one child shown, so the first change has a look to switch
    // off.
    const Ref<SceneObject> object = Spawn(R"(
components: {Tellmoor.MagicCarpetRide.MagicCarpetRideRoomLocationDot: {activeObject: ./Next, nextObject: ./Next, completedObject: ./Done, currentObject: ./Here}}
children: [{name: Next}, {name: Done, active: false}, {name: Here, active: false}]
)");
    const auto dot = object->GetComponent<MagicCarpetRideRoomLocationDot>();
    dot->SetCurrent();
    EXPECT_TRUE(object->FindChild("Here")->IsActiveSelf());
    EXPECT_FALSE(object->FindChild("Next")->IsActiveSelf());
    // Asking for the look already shown must leave it on. A change that hid the old object after
    // showing the new one would switch Here off, as both are the same object.
    dot->SetCurrent();
    EXPECT_TRUE(object->FindChild("Here")->IsActiveSelf());
    dot->SetCompleted();
    EXPECT_FALSE(object->FindChild("Here")->IsActiveSelf());
    EXPECT_TRUE(object->FindChild("Done")->IsActiveSelf());
}

TEST_F(CarpetTrailEffectsTest, ARoomPathLaysItsTemplatesInTurnAtItsSpacingAndNoneAtTheEnd) {
    const Ref<SceneObject> object = Spawn(R"(
name: Room Path
components: {Tellmoor.MagicCarpetRide.MagicCarpetRideRoomPathDecorator: {pathSpline: ./Path, containerTransform: ./Dots, distanceBetween: 0.25, localScale: [2, 2, 1]}}
children:
  - {name: Path, position: [5, 0, 0], components: {Dudu.Paths.BezierSpline: {points: [[0, 0, 0], [0.25, 0, 0], [0.75, 0, 0], [1, 0, 0]]}}}
  - {name: Dots}
)");
    const auto decorator = object->GetComponent<MagicCarpetRideRoomPathDecorator>();
    decorator->Templates = {Template::Parse("{name: A}"), Template::Parse("{name: B}")};
    decorator->Build();
    std::vector<std::string> names;
    std::vector<float> places;
    for (const Ref<SceneObject>& item : decorator->itemObjects) {
        names.emplace_back(item->GetName());
        // Taking off the path's own x of 5 leaves the distance along it, and rounding to
        // hundredths absorbs the small error of measuring a curve, so the exact comparison below
        // can hold.
        places.push_back(std::round((item->GetPosition().x - 5) * 100) / 100);
        EXPECT_EQ(item->GetParent(), object->FindChild("Dots"));
        EXPECT_EQ(item->GetLocalScale(), Vector3(2, 2, 1));
    }
    EXPECT_THAT(names, testing::ElementsAre("A", "B", "A", "B"));
    // Four dots at a spacing of 0.25 fill a path of length 1; a fifth would fall on its end at 1
    // and is left out.
    EXPECT_THAT(places, testing::ElementsAre(0, 0.25f, 0.5f, 0.75f));
    // A copy of the handles, since the second build refills itemObjects.
    const std::vector<Ref<SceneObject>> first = decorator->itemObjects;
    decorator->Build();
    RunFrames();
    EXPECT_FALSE(first.front()) << "a new build clears the old items";
    EXPECT_EQ(object->FindChild("Dots")->GetChildCount(), 4);
}

TEST_F(CarpetTrailEffectsTest, TheWishLeavesFadingImagesAsItMovesAndTheTrailGoesAfterTheLast) {
    // One burst of three with no speed and a life of 10 s gives three particles that stay put and
    // outlast the test, so the vertex count and the place of an image are known.
    const Ref<SceneObject> ball = Spawn(R"(
name: Energy Ball
children: [{name: Sparks, components: {Particles: {rate: 0, burst: 3, speed: 0, life: 10}}}]
)");
    const Ref<SceneObject> trail = Spawn(R"(
name: Ghost Trails
position: [10, 0, 0]
components: {Tellmoor.MagicCarpetRide.CharacterParticleSystemGhostTrailEmitter: {minDistance: 1, fadeStartDelay: 0.2, fadeDuration: 0.4, tintColor: [1, 0, 1, 1]}}
)");
    const auto emitter = trail->GetComponent<CharacterParticleSystemGhostTrailEmitter>();
    emitter->sourceObject = ball;
    RunFrames(2);
    EXPECT_EQ(trail->GetChildCount(), 0) << "no image while the ball stands still";

    // A move of 1.5 passes minDistance of 1 and leaves one image. The trail itself stands at x =
    // 10, so an image placed without regard to its parent would show far from the particles.
    ball->SetPosition({1.5f, 0, 0});
    RunFrames();
    ASSERT_EQ(trail->GetChildCount(), 1);
    const Ref<SceneObject> image = trail->GetChild(0);
    const Ref<MeshRenderer> sparks = image->FindChild("Sparks")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->GetMesh()->GetVertexCount(), 12) << "a quad for each of the three";
    EXPECT_NEAR(
        sparks->GetObject()->TransformPoint(sparks->GetMesh()->GetData().ComputeBounds().center).x,
        0, 0.01f)
        << "shown where the particles stood, which was the old place";
    const Ref<Material> material = sparks->GetSharedMaterial();
    // The tint is fully opaque, yet an image starts at 0.7.
    EXPECT_FLOAT_EQ(material->GetColor().a, 0.7f);
    ball->SetPosition({2, 0, 0});
    RunFrames();
    EXPECT_EQ(trail->GetChildCount(), 1) << "half a unit is not far enough for another";

    // With emission off, the coming move of 3 units leaves no second image, so the trail's end
    // depends on this one alone.
    emitter->emissionEnabled = false;
    emitter->destroyWhenChildrenEmpty = true;
    ball->SetPosition({5, 0, 0});
    // At quarter speed, 0.4 s is 0.1 s of game time, still inside the fade's delay of 0.2. A lower
    // alpha after it shows that the fade does not follow the game's clock. After 0.7 s the delay
    // and the fade of 0.4 are both over.
    Time::SetScale(0.25f);
    RunFor(0.4);
    EXPECT_EQ(trail->GetChildCount(), 1);
    EXPECT_LT(material->GetColor().a, 0.7f) << "fading in real time, whatever the game's speed";
    RunFor(0.3);
    Time::SetScale(1);
    EXPECT_FALSE(image);
    EXPECT_FALSE(material) << "its material goes with it";
    // The trail looks for remaining children in a frame of its own, so it may outlast its last
    // image by a moment.
    RunFrames();
    EXPECT_FALSE(trail) << "and the trail with the last of its images";
}

}
}
