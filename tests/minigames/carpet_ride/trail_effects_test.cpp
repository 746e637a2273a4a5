#include "minigames/carpet_ride/gem_particle.h"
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
    particle->onComplete = {Forever, [&done] { ++done; }};
    RunFrames();
    particle->Pause();
    RunFor(1);
    EXPECT_EQ(done, 0);
    particle->Resume();
    RunFor(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(object);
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
    RunFor(0.7);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(Vector3::Distance(object->GetPosition(), {3, 3, 0}), 0, 1e-3f);
    RunFor(0.6);
    EXPECT_FALSE(object);
}

TEST_F(CarpetTrailEffectsTest, RoomDotsChangeTheirLookOnlyWhenAskedForAnother) {
    const Ref<SceneObject> object = Spawn(R"(
components: {Tellmoor.MagicCarpetRide.MagicCarpetRideRoomLocationDot: {activeObject: ./Next, nextObject: ./Next, completedObject: ./Done, currentObject: ./Here}}
children: [{name: Next}, {name: Done, active: false}, {name: Here, active: false}]
)");
    const auto dot = object->GetComponent<MagicCarpetRideRoomLocationDot>();
    dot->SetCurrent();
    EXPECT_TRUE(object->FindChild("Here")->IsActiveSelf());
    EXPECT_FALSE(object->FindChild("Next")->IsActiveSelf());
    dot->SetCurrent();
    EXPECT_TRUE(object->FindChild("Here")->IsActiveSelf());
    dot->SetCompleted();
    EXPECT_FALSE(object->FindChild("Here")->IsActiveSelf());
    EXPECT_TRUE(object->FindChild("Done")->IsActiveSelf());
}

}
}
