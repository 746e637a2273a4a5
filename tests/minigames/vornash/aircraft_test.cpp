/*
 * Checks the moving parts of the chase's town one at a time: a helicopter spawner, a fire of
 * random choice and siren light at a station, a house door and a prop that breaks up. Objects come
 * from inline descriptions or from the game's templates, and the tests call the components
 * directly, then run frames or time and read the result. All of them share one fixture, which sets
 * up a main camera and a spawner.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/vornash/vehicle_chase/aircraft.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

class AircraftTest : public EngineTest {
protected:
    void SetUp() override {
        Spawn(R"(
name: Main Camera
tag: MainCamera
position: [0, 0, -10]
components: {Camera: {fieldOfView: 40}}
)");
        m_Spawner = Spawn(R"(
name: Helicopter Spawner
components:
  Vornash.ZoboRacers.HelicopterSpawner:
    HelicopterTemplate:
      name: Helicopter
      components: {Vornash.ZoboRacers.Helicopter: {labelObject: ./Label}}
      children: [{name: Label}]
)")
                        ->GetComponent<HelicopterSpawner>();
        RunFrames();
    }

    Ref<HelicopterSpawner> m_Spawner;
};

TEST_F(AircraftTest, OneFlightAtATimeCrossesTheViewMirroredAndThenRests) {
    // The first point is the start and the second the goal: x from 1 to 0 flies left, and 0 to 1
    // flies right.
    m_Spawner->Create({1, 0.8f, 0}, {0, 0.8f, 0}, 20, 6);
    const Ref<FlyingObject> first = m_Spawner->current;
    ASSERT_TRUE(first);
    m_Spawner->Create({1, 0.8f, 0}, {0, 0.8f, 0}, 20, 6);
    EXPECT_EQ(m_Spawner->current, first) << "one at a time";
    RunFrames();
    EXPECT_LT(first->direction.x, 0);
    EXPECT_EQ(first->GetObject()->GetLocalScale().x, first->direction.x) << "mirrored to fly left";
    // The label is a child of the mirrored helicopter and takes the same scale. Two flips cancel
    // out, -1 * -1 = 1, so its text still reads the right way round.
    EXPECT_EQ(first.As<Helicopter>()->labelObject->GetLocalScale().x, first->direction.x);
    const float startX = first->GetObject()->GetPosition().x;
    RunFor(1);
    EXPECT_LT(first->GetObject()->GetPosition().x, startX);
    // The reference turns false once the helicopter is destroyed, which is how the end of the
    // flight is noticed.
    EXPECT_TRUE(RunUntil([&] { return !first; }, 20)) << "gone past the view's far side";
    EXPECT_FALSE(m_Spawner->isAvailable) << "resting";
    // A request during the rest is dropped, not queued: current stays empty until Create is called
    // again after isAvailable has returned.
    m_Spawner->Create({1, 0.8f, 0}, {0, 0.8f, 0}, 20, 6);
    EXPECT_FALSE(m_Spawner->current);
    EXPECT_TRUE(RunUntil([&] { return m_Spawner->isAvailable; }, 7.5));
    m_Spawner->Create({0, 0.8f, 0}, {1, 0.8f, 0}, 20, 6);
    ASSERT_TRUE(m_Spawner->current);
    RunFrames();
    EXPECT_GT(m_Spawner->current->direction.x, 0) << "and from the left, unmirrored";
}

TEST_F(AircraftTest, AStationHelperIsPickedAndTheSirenFlashesBetweenItsColours) {
    const Ref<SceneObject> station = Spawn(R"(
name: Station
components:
  Vornash.ZoboRacers.RandomObjectActivatedOnStart: {sceneObjects: [./A, ./B, ./C]}
  Vornash.ZoboRacers.CopCarPoliceSirenLight: {spriteRenderer: ./Light, color1: "#FF0000", color2: "#0000FF"}
children:
  - {name: A}
  - {name: B}
  - {name: C}
  - {name: Light, components: {SpriteRenderer: {color: "#FF0000"}}}
)");
    RunFrames();
    // Which helper is shown is left to chance, so the test counts the active ones instead of
    // naming one.
    int shown = 0;
    for (const char* name : {"A", "B", "C"})
        shown += station->FindChild(name)->IsActive();
    EXPECT_EQ(shown, 1);
    const auto light = station->FindChild("Light")->GetComponent<SpriteRenderer>();
    // The light starts on color1, red. Comparing the blue and red channels avoids depending on an
    // exact shade at the moment of the check.
    RunFor(0.1);
    EXPECT_GT(light->GetColor().b, light->GetColor().r) << "to the second colour";
    RunFor(0.1);
    EXPECT_GT(light->GetColor().r, light->GetColor().b) << "and back";
}

}
}

#include "engine/physics2d/body2d.h"
#include "minigames/vornash/vehicle_chase/town.h"

namespace Vornash::ZoboRacers {
namespace {

TEST_F(AircraftTest, AHousesDoorOpensOnSomeoneShutsAndRestsBeforeItOpensAgain) {
    const auto house =
        Instantiate<Building>(Assets::Load<Template>("minigames/vornash/vehicle_chase/town/house"));
    RunFrames();
    EXPECT_TRUE(house->GetCurrentState().As<BuildingClosedDoorState>());
    // The test opens the door itself; from there the house has to go on alone, from open to
    // waiting and from waiting to closed, within the limits given below.
    house->SetState<BuildingOpenDoorState>();
    RunFor(0.45);
    ASSERT_EQ(house->characterContainerTransform->GetChildCount(), 1);
    EXPECT_EQ(house->characterContainerTransform->GetChild(0)->GetName(), "character");
    EXPECT_TRUE(
        RunUntil([&] { return bool(house->GetCurrentState().As<BuildingWaitState>()); }, 1.1));
    EXPECT_TRUE(RunUntil(
        [&] { return bool(house->GetCurrentState().As<BuildingClosedDoorState>()); }, 3.1));
    // Someone was put in the container when the door opened, so a count of one after this call
    // means that the earlier character has been replaced.
    house->RandomiseCharacter();
    RunFrames();
    EXPECT_EQ(house->characterContainerTransform->GetChildCount(), 1) << "one person at a time";
}

TEST_F(AircraftTest, AHitPropSendsItsPiecesFlyingOnce) {
    const auto bin = Instantiate<Collideable>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/town/bin"));
    RunFrames();
    for (const Ref<Body2D>& piece : bin->currentRigidBodies)
        EXPECT_FALSE(piece->IsSimulated()) << "it stands still until hit";
    // Called directly, so no vehicle or real collision is needed. The pieces' bodies are not
    // simulated before the hit, which is why they get a velocity only from here on.
    bin->OnColliderHit();
    RunFrames(2);
    EXPECT_TRUE(bin->isHit);
    for (const Ref<Body2D>& piece : bin->currentRigidBodies) {
        EXPECT_TRUE(piece->IsSimulated());
        EXPECT_GT(piece->GetVelocity().y, 0) << "kicked up and forward";
        EXPECT_GT(piece->GetVelocity().x, 0);
    }
}

}
}
