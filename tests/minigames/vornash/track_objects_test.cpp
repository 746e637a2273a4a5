/*
 * Puts the objects along the chase track into a small scene and checks how they answer a touch, a
 * hit or the passing of time. The fixture makes a camera, the audio manager and three trigger
 * colliders, which the tests pass by hand to an object's overlap callbacks, so no physics contact
 * is needed. A test usually spawns its objects, runs a frame so that they can start, and then
 * touches them or lets time run. Objects that remove themselves are watched through their
 * references, which turn false once the object is gone.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/vornash/base/confetti_cannon.h"
#include "minigames/vornash/vehicle_chase/aircraft.h"
#include "minigames/vornash/vehicle_chase/break_through.h"
#include "minigames/vornash/vehicle_chase/burst_messages.h"
#include "minigames/vornash/vehicle_chase/pickups.h"
#include "minigames/vornash/vehicle_chase/player.h"
#include "minigames/vornash/vehicle_chase/result_messages.h"
#include "minigames/vornash/vehicle_chase/town.h"
#include "support/engine_test.h"
#include "support/sound_draws.h"

/// Counts the pickups that reach the racer.
class PickupCounter : public Behaviour {
public:
    // Goes up once per event received, so a pickup that reported itself twice would show here as
    // 2.
    int count = 0;
    // Listed under Methods in the description below. No test calls it directly, so the count moves
    // only when a pickup sends the event.
    void OnEventAddZoboPowCollectable() { ++count; }

    LUM_TYPE(PickupCounter)
};

LUM_DESCRIBE(PickupCounter, Engine::Behaviour, Methods(OnEventAddZoboPowCollectable))

/// Moves its object one unit along x in each frame step, as an animation would.
class FrameMover : public Behaviour {
    // The step ignores the frame's length, so the distance covered depends on the number of frames
    // alone.
    void OnFrame() override {
        GetObject()->SetPosition(GetObject()->GetPosition() + Vector3(1, 0, 0));
    }

    LUM_TYPE(FrameMover)
};

LUM_DESCRIBE(FrameMover, Engine::Behaviour)

namespace Vornash::ZoboRacers {
namespace {

/// The track's objects under a main camera, with the buggy's and the rider's colliders to touch
/// them with.
class TrackObjectsTest : public EngineTest {
protected:
    // The audio manager is in place before a test spawns houses, props or shops that play sounds.
    void SetUp() override {
        Spawn(R"(
name: Main Camera
tag: MainCamera
position: [0, 0, -10]
components: {Camera: {fieldOfView: 40}}
)");
        Spawn("from: minigames/framework/audio_manager");
        m_Vehicle = Racer("Vehicle");
        m_Rider = Racer("Character");
        m_Stone = Racer("Untagged");
    }

    // The tag is used as the name as well. The doubled braces are fmt's escape for literal ones,
    // so only {0} is filled in. At x -100 the collider is far from what the tests spawn near the
    // origin, which keeps real overlaps from mixing with the calls made by hand.
    static Ref<Collider2D> Racer(std::string_view tag) {
        return Spawn(fmt::format("{{name: {0}, tag: {0}, position: [-100, 1, 0], components: "
                                 "{{BoxCollider2D: {{size: [1, 1], isTrigger: true}}}}}}",
                                 tag))
            ->GetComponent<Collider2D>();
    }

    // Going through the base class reaches the callback even where the listener declares its
    // override private. The call is direct, so its effects can be checked on the next line without
    // running a physics step.
    template <class Listener>
    static void Enter(const Ref<Listener>& listener, const Ref<Collider2D>& other) {
        static_cast<TriggerListener2D&>(*listener).OnOverlapBegin(other);
    }

    // The counterpart of Enter. The test itself must pair the two, because these overlaps exist
    // only as calls.
    template <class Listener>
    static void Leave(const Ref<Listener>& listener, const Ref<Collider2D>& other) {
        static_cast<TriggerListener2D&>(*listener).OnOverlapEnd(other);
    }

    Ref<Collider2D> m_Vehicle;
    Ref<Collider2D> m_Rider;
    // Has neither the buggy's nor the rider's tag, so a listener that reacts to it is not looking
    // at who touched it.
    Ref<Collider2D> m_Stone;
};

// Create is given a start and an end across the view: x 1 to x 0 flies left, x 0 to x 1 flies
// right. Both directions are flown, with the spawner's rest between them.
TEST_F(TrackObjectsTest, OneFlightAtATimeCrossesTheViewMirroredAndThenRests) {
    // The template is written inline, and its labelObject points to its own child, so the flight
    // has a label whose mirroring can be checked.
    const auto spawner = Spawn(R"(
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
    spawner->Create({1, 0.8f, 0}, {0, 0.8f, 0}, 20, 6);
    const Ref<FlyingObject> first = spawner->current;
    // Asserted rather than expected, since the lines below dereference the flight.
    ASSERT_TRUE(first);
    spawner->Create({1, 0.8f, 0}, {0, 0.8f, 0}, 20, 6);
    EXPECT_EQ(spawner->current, first) << "one at a time";
    RunFrames();
    EXPECT_LT(first->direction.x, 0);
    EXPECT_EQ(first->GetObject()->GetLocalScale().x, first->direction.x) << "mirrored to fly left";
    // The label is a child of the mirrored helicopter. A negative scale inside a negative one
    // comes out positive, so the label still reads the right way round.
    EXPECT_EQ(first.As<Helicopter>()->labelObject->GetLocalScale().x, first->direction.x);
    const float startX = first->GetObject()->GetPosition().x;
    RunFor(1);
    EXPECT_LT(first->GetObject()->GetPosition().x, startX);
    // The reference turns false when the helicopter is removed, so the wait ends at that moment,
    // or fails after 20 seconds.
    EXPECT_TRUE(RunUntil([&] { return !first; }, 20)) << "gone past the view's far side";
    EXPECT_FALSE(spawner->isAvailable) << "resting";
    // A call made during the rest is dropped, not kept for later: the flight checked at the end
    // goes right, as the last call asks, and not left as this one does.
    spawner->Create({1, 0.8f, 0}, {0, 0.8f, 0}, 20, 6);
    EXPECT_FALSE(spawner->current);
    EXPECT_TRUE(RunUntil([&] { return spawner->isAvailable; }, 7.5));
    spawner->Create({0, 0.8f, 0}, {1, 0.8f, 0}, 20, 6);
    ASSERT_TRUE(spawner->current);
    RunFrames();
    EXPECT_GT(spawner->current->direction.x, 0) << "and from the left, unmirrored";
}

// Which helper is shown is left to chance, so the test counts the active ones instead of naming
// one. The three must be found by name even when inactive, or the two hidden helpers would give a
// null reference here.
TEST_F(TrackObjectsTest, AStationHelperIsPickedAndTheSirenFlashesBetweenItsColours) {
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
    int shown = 0;
    for (const char* name : {"A", "B", "C"})
        shown += station->FindChild(name)->IsActive();
    EXPECT_EQ(shown, 1);
    const auto light = station->FindChild("Light")->GetComponent<SpriteRenderer>();
    // Each wait of 0.1 seconds has to land in the other half of the flash. Comparing blue with
    // red, instead of testing for an exact colour, leaves room for a blend between the two.
    RunFor(0.1);
    EXPECT_GT(light->GetColor().b, light->GetColor().r) << "to the second colour";
    RunFor(0.1);
    EXPECT_GT(light->GetColor().r, light->GetColor().b) << "and back";
}

// Follows the door through its states in order: closed, open, waiting and closed again. The time
// limits on each wait also bound how long a state may last.
TEST_F(TrackObjectsTest, AHousesDoorOpensOnSomeoneShutsAndRestsBeforeItOpensAgain) {
    const auto house =
        Instantiate<Building>(Assets::Load<Template>("minigames/vornash/vehicle_chase/town/house"));
    RunFrames();
    EXPECT_TRUE(house->GetCurrentState().As<BuildingClosedDoorState>());
    // The state is set by hand, so the test need not wait for the house to open by itself.
    house->SetState<BuildingOpenDoorState>();
    RunFor(0.45);
    ASSERT_EQ(house->characterContainerTransform->GetChildCount(), 1);
    EXPECT_EQ(house->characterContainerTransform->GetChild(0)->GetName(), "character");
    EXPECT_TRUE(
        RunUntil([&] { return bool(house->GetCurrentState().As<BuildingWaitState>()); }, 1.1));
    EXPECT_TRUE(RunUntil(
        [&] { return bool(house->GetCurrentState().As<BuildingClosedDoorState>()); }, 3.1));
    // Picks a person again for a house that has already shown one. The count after the next frame
    // must still be 1, so the new figure takes the place of the old one instead of joining it.
    house->RandomiseCharacter();
    RunFrames();
    EXPECT_EQ(house->characterContainerTransform->GetChildCount(), 1) << "one person at a time";
}

// Before the hit the pieces are not simulated, so gravity and contacts leave them where the
// template put them. The hit turns the simulation on and gives each piece its push.
TEST_F(TrackObjectsTest, AHitPropSendsItsPiecesFlyingOnce) {
    const auto bin = Instantiate<Collideable>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/town/bin"));
    RunFrames();
    for (const Ref<Body2D>& piece : bin->currentRigidBodies)
        EXPECT_FALSE(piece->IsSimulated()) << "it stands still until hit";
    bin->OnColliderHit();
    // The velocity is read two frames after the hit, so the upward kick has to be strong enough to
    // outlast gravity for that long.
    RunFrames(2);
    EXPECT_TRUE(bin->isHit);
    for (const Ref<Body2D>& piece : bin->currentRigidBodies) {
        EXPECT_TRUE(piece->IsSimulated());
        EXPECT_GT(piece->GetVelocity().y, 0) << "kicked up and forward";
        EXPECT_GT(piece->GetVelocity().x, 0);
    }
}

TEST_F(TrackObjectsTest, APickupTouchedByBuggyAndRiderInOneStepCountsOnceAndNotWhileUnavailable) {
    // The counter sits on the same object as the Player, where the event for a collected pickup
    // arrives.
    const auto counter =
        Spawn("{name: Player, components: {Vornash.ZoboRacers.Player: {}, PickupCounter: {}}}")
            ->GetComponent<PickupCounter>();
    const auto row =
        Instantiate(Assets::Load<Template>("minigames/vornash/vehicle_chase/pickups/row"));
    RunFrames();
    const auto pickups = row->GetComponentsInChildren<ZoboPowCollectable>();
    ASSERT_EQ(pickups.size(), 5u);
    // The touch goes to the pickup's active state, which is the trigger listener, while
    // isCollected is read from the pickup itself.
    const auto first = pickups[0]->GetComponent<ZoboPowCollectableActiveState>();
    Enter(first, m_Stone);
    EXPECT_FALSE(pickups[0]->isCollected) << "only the racer collects";
    // No frame runs between the two touches, so the pickup's object is still there for the second
    // one. It must mark itself collected during the first call, or the count would reach 2.
    Enter(first, m_Vehicle);
    Enter(first, m_Rider);
    EXPECT_EQ(counter->count, 1);

    // While a wreck is cleared away the pickups stay where they are, for the next buggy.
    for (const auto& pickup : pickups)
        pickup->SetIsAvailable(false);
    const auto second = pickups[1]->GetComponent<ZoboPowCollectableActiveState>();
    Enter(second, m_Vehicle);
    EXPECT_FALSE(pickups[1]->isCollected);
    // The touch while unavailable must not have used the pickup up. Once it is available again the
    // rider collects it, and the count goes from 1 to 2, so the refused touch added nothing.
    pickups[1]->SetIsAvailable(true);
    Enter(second, m_Rider);
    EXPECT_EQ(counter->count, 2);
    RunFrames(2);
    EXPECT_FALSE(pickups[0]) << "a collected pickup goes, here with no bar to fly to";
    // This one was never touched and is still unavailable, which by itself must not remove it.
    EXPECT_TRUE(pickups[2]);
}

// The offset depends on the place in the group: pickup 9 gets 0.9, pickup 10 would get 1.0 and
// wraps to 0, and pickup 11 gets 0.1. Twelve pickups are enough to pass the wrap.
TEST_F(TrackObjectsTest, AGroupStaggersItsPickupsByATenthWrappingAtOne) {
    // Each entry ends in a comma, the last one too, which a YAML flow list accepts. Pickup 3 is
    // inactive, to show that it still takes up its place in the stagger.
    std::string children;
    for (int index = 0; index < 12; ++index)
        children += fmt::format("{{name: P{}, active: {}, components: "
                                "{{Vornash.ZoboRacers.ZoboPowCollectable: {{}}}}}},",
                                index, index == 3 ? "false" : "true");
    const auto group = Spawn(fmt::format(
        "{{name: Group, components: {{Vornash.ZoboRacers.ZoboPowCollectableGroup: {{}}}}, "
        "children: [{}]}}",
        children));
    RunFrames();
    // Without the inactive ones only 11 would be found, and the indices after pickup 2 would no
    // longer match the expected offsets.
    const auto pickups = group->GetComponentsInChildren<ZoboPowCollectable>(Search::WithInactive);
    ASSERT_EQ(pickups.size(), 12u);
    const std::array expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                 0.6f, 0.7f, 0.8f, 0.9f, 0.0f, 0.1f};
    for (size_t index = 0; index < pickups.size(); ++index)
        EXPECT_NEAR(pickups[index]->offsetTime, expected[index], 1e-4) << index;
}

// The building's sound alternates a random loop with a bridge while the buggy is inside. The test
// records which clips play, in order, and then checks that leaving silences both the current piece
// and the chain of later ones.
TEST_F(TrackObjectsTest, TheSmashDinPlaysLoopThenBridgeNoLoopTwiceInARoundAndStopsOnTheWayOut) {
    const auto shop =
        Instantiate(Assets::Load<Template>("minigames/vornash/vehicle_chase/town/smash_building"));
    RunFrames();
    const auto building = shop->GetComponent<BreakThroughBuilding>();
    const auto inside = shop->FindChild("Inside")->GetComponent<BreakThroughBuildingSoundTrigger>();
    Enter(inside, m_Rider);
    EXPECT_FALSE(building->isCollided) << "the buggy's own colliders start it";
    Enter(inside, m_Vehicle);
    // A buggy with two colliders enters twice. The building has to count the entries, since the
    // first of the two exits further down must not end the collision.
    Enter(inside, m_Vehicle);
    ASSERT_TRUE(building->isCollided);

    // The pieces are recognised by comparing clips, which works because loading the same path
    // again gives an equal reference.
    const auto clip = [](std::string_view name) {
        return Assets::Load<AudioClip>(
            fmt::format("minigames/vornash/vehicle_chase/sounds/{}", name));
    };
    std::vector<std::string> pieces;
    // The channel seen most recently. A different channel means that a new piece has begun, so a
    // piece lasting many frames is recorded once. It is used again after the exit, to see that the
    // piece was stopped.
    Ref<Dudu::AudioChannel> last;
    RunUntil(
        [&] {
            if (building->loopAudioChannel && building->loopAudioChannel != last) {
                last = building->loopAudioChannel;
                for (const char* name : {"loop_1", "loop_2", "loop_3", "bridge_1", "bridge_2"})
                    if (last->audioClip == clip(name))
                        pieces.emplace_back(name);
            }
            // Eight pieces are four pairs of loop and bridge: one full round of the three loops
            // and the start of the next.
            return pieces.size() == 8;
        },
        10);
    ASSERT_EQ(pieces.size(), 8u);
    std::vector<std::string> loops;
    for (size_t index = 0; index < pieces.size(); ++index) {
        // Loops stand at the even places and bridges at the odd ones, so both sides of the
        // comparison must be true or both false.
        EXPECT_EQ(pieces[index].starts_with("loop"), index % 2 == 0) << pieces[index];
        // Places 0, 2 and 4 form the first round. The loop at place 6 opens a new round and may
        // repeat any of them, so it is left out. The order within a round is free, hence the sort
        // before comparing.
        if (index % 2 == 0 && index < 6)
            loops.push_back(pieces[index]);
    }
    std::ranges::sort(loops);
    EXPECT_EQ(loops, (std::vector<std::string>{"loop_1", "loop_2", "loop_3"}))
        << "each loop once before any again";

    Leave(inside, m_Vehicle);
    EXPECT_TRUE(building->isCollided) << "the buggy entered twice";
    Leave(inside, m_Vehicle);
    EXPECT_FALSE(building->isCollided);
    RunFrames();
    EXPECT_FALSE(last) << "the piece playing is stopped at once";
    EXPECT_FALSE(building->loopAudioChannel);
    // Taken after the exit, so that a piece started during the next two seconds would show as a
    // change in size.
    const size_t played = building->playedTracks.size();
    RunFor(2);
    EXPECT_EQ(building->playedTracks.size(), played) << "and the next one never comes";
}

// Sounds may pick their clips by chance, but must not use up numbers from the random sequence that
// drives play. Otherwise the same seed would give a different race with a sound added or left out.
TEST_F(TrackObjectsTest, TheTownsSoundsMoveNoneOfTheRacesDraws) {
    const auto load = [](std::string_view name) {
        return Assets::Load<Template>(fmt::format("minigames/vornash/vehicle_chase/town/{}", name));
    };
    const auto house = Instantiate<Building>(load("house"));
    const auto building = Instantiate(load("smash_building"))->GetComponent<BreakThroughBuilding>();
    // There is a bin for each of the three hits below, so no check depends on what a second hit on
    // the same bin does.
    const auto heard = Instantiate<Collideable>(load("bin"));
    const auto unheard = Instantiate<Collideable>(load("bin"));
    const auto another = Instantiate<Collideable>(load("bin"));
    // This bin is the silent twin: its hit shows which draws belong to play alone. The frame run
    // next lets the removal take effect, which the assertion confirms.
    Destroy(unheard->GetComponent<Dudu::AudioPlayer>());
    RunFrames();
    ASSERT_FALSE(unheard->GetComponent<Dudu::AudioPlayer>());

    // The six sounds are one reaction, one door and four pieces of the smash din.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            house->OnAnimEventCharacterReaction();
            house->OnAnimEventDoorClosed();
            for (int piece = 0; piece < 4; ++piece)
                building->PlayNextRandomLoop();
        },
        {.sounds = 6}))
        << "a vocal, a door and the smash din draw nothing of play";

    // A hit prop's pieces fly by the race's chance whether or not its crash is heard.
    EXPECT_TRUE(
        SoundsDrawOnlyTheirOwnChance([&] { heard->OnColliderHit(); },
                                     {.gamesOwn = [&] { unheard->OnColliderHit(); }, .sounds = 1}));
    // The same seed gives the same sequence, so without a draw in between the next value would
    // equal the first one. A different value proves that the hit took at least one number.
    Random::Seed(21);
    const float first = Random::Value();
    Random::Seed(21);
    another->OnColliderHit();
    EXPECT_NE(Random::Value(), first) << "the pieces do draw";
}

TEST_F(TrackObjectsTest, AWallBurstsOnceForTheBuggyAndAgainAfterACrashReset) {
    const auto shop =
        Instantiate(Assets::Load<Template>("minigames/vornash/vehicle_chase/town/smash_building"));
    RunFrames();
    const auto wall = shop->FindChild("Left Wall")->GetComponent<BreakThroughBuildingWall>();
    // Searches the shop afresh on each call, so it counts the bursts present at that moment. No
    // frame runs after the first touch, so the first burst is still there when the second is
    // counted.
    const auto bursts = [&] { return shop->GetComponentsInChildren<WallSmashMessage>().size(); };
    Enter(wall, m_Rider);
    EXPECT_EQ(bursts(), 0u);
    Enter(wall, m_Vehicle);
    ASSERT_EQ(bursts(), 1u);
    const auto message = shop->GetComponentsInChildren<WallSmashMessage>()[0]->GetObject();
    EXPECT_NEAR(message->GetPosition().x, wall->GetObject()->GetPosition().x, 1e-4);
    EXPECT_NEAR(message->GetPosition().y, m_Vehicle->GetObject()->GetPosition().y, 1e-4)
        << "where the buggy went through";
    // The message may lean to either side. An angle above 180 is read as a turn the other way: 356
    // becomes -4, and its size of 4 lies within the allowed 3 to 5 degrees.
    const float turn = message->GetLocalRotation().ToEuler().z;
    const float degrees = std::abs(turn > 180 ? turn - 360 : turn);
    EXPECT_GE(degrees, 3 - 1e-3);
    EXPECT_LE(degrees, 5 + 1e-3);
    Enter(wall, m_Vehicle);
    EXPECT_EQ(bursts(), 1u);
    // Without this reset the third touch by the buggy would be ignored like the second, and the
    // count would stay at 1.
    wall->ResetToStart();
    Enter(wall, m_Vehicle);
    EXPECT_EQ(bursts(), 2u);
}

TEST_F(TrackObjectsTest, AHitPropsPiecesGoOnceBehindTheCameraAndStayAhead) {
    const auto bin = Instantiate<Collideable>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/town/bin"));
    for (const auto& piece : bin->GetObject()->GetComponentsInChildren<CollideableBody>())
        piece->SetIsReady();
    RunFrames(2);
    Enter(bin, m_Vehicle);
    EXPECT_TRUE(bin->isHit);
    const Ref<SceneObject> behind = bin->GetObject()->FindChild("Can");
    const Ref<SceneObject> ahead = bin->GetObject()->FindChild("Lid");
    // Both places lie far outside the view of the camera at x 0, one on each side. Being out of
    // view is therefore not enough to remove a piece; it has to be behind.
    behind->SetPosition({-40, 0, 0});
    ahead->SetPosition({40, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(behind);
    EXPECT_TRUE(ahead);
    // The prop is disabled although its lid still exists.
    EXPECT_FALSE(bin->IsEnabled()) << "a prop whose pieces leave the view is done with";
}

// A trigger is spent by the buggy's touch even when no plane can start. The second trigger is
// tried during a flight, during the rest, after the rest and after a reset, and only the last
// touch launches.
TEST_F(TrackObjectsTest, AnAircraftTriggerInTheRestLaunchesNothingAndStaysSpentUntilAReset) {
    const auto spawner =
        Spawn("{name: Planes, components: {Vornash.ZoboRacers.AirPlaneSpawner: "
              "{AirPlaneTemplate: minigames/vornash/vehicle_chase/aircraft/airplane}}}")
            ->GetComponent<AirPlaneSpawner>();
    // The lowest and the highest speed are equal, so chance has no say in how long the flight
    // takes. The depth of 12 is looked for again in the plane's position.
    const auto trigger = [](float x) {
        return Spawn(fmt::format("{{name: Trigger, position: [{}, 0, 12], components: "
                                 "{{Vornash.ZoboRacers.AirPlaneTrigger: {{moveSpeedMin: 30, "
                                 "moveSpeedMax: 30}}}}}}",
                                 x))
            ->GetComponent<AirPlaneTrigger>();
    };
    const auto first = trigger(0);
    const auto second = trigger(5);
    RunFrames();
    Enter(first, m_Rider);
    EXPECT_FALSE(spawner->current) << "only the buggy launches";
    Enter(first, m_Vehicle);
    const Ref<FlyingObject> plane = spawner->current;
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->GetObject()->GetPosition().z, 12, 1e-3) << "at the trigger's depth";
    Enter(second, m_Vehicle);
    EXPECT_TRUE(second->isTriggered);
    EXPECT_EQ(spawner->current, plane) << "one of a kind at a time";
    ASSERT_TRUE(RunUntil([&] { return !plane; }, 10));
    EXPECT_FALSE(spawner->isAvailable);
    Enter(second, m_Vehicle);
    EXPECT_FALSE(spawner->current) << "spent: nothing in the rest, and nothing after it";
    // During the rest, both the rest and the spent trigger could hold a launch back. Once the
    // spawner is available again, only the trigger's spent state explains why nothing flies.
    ASSERT_TRUE(RunUntil([&] { return spawner->isAvailable; }, 7.5));
    Enter(second, m_Vehicle);
    EXPECT_FALSE(spawner->current);
    second->ResetToStart();
    Enter(second, m_Vehicle);
    EXPECT_TRUE(spawner->current) << "re-armed by the reset";
}

TEST_F(TrackObjectsTest, AFollowerStandsOnItsTargetAfterTheTargetMovedInTheFrame) {
    // The follower comes first, so that a follower moving in the frame step would lag.
    const auto follower =
        Spawn("{name: Follower, components: {Vornash.ZoboRacers.AnimationFollowTarget: {}}}");
    const auto target =
        Spawn("{name: Target, position: [0, 2, 0], rotation: [0, 0, 30], components: "
              "{FrameMover: {}}}");
    // Set in code because the follower has to be spawned before the target exists.
    follower->GetComponent<AnimationFollowTarget>()->target = target;
    // The target moves a whole unit per frame, so a follower that copied its place before the move
    // would be 1 off, far outside the tolerance of 1e-4.
    RunFrames(3);
    EXPECT_NEAR(follower->GetPosition().x, target->GetPosition().x, 1e-4);
    EXPECT_NEAR(follower->GetPosition().y, 2, 1e-4);
    EXPECT_NEAR(follower->GetRotation().ToEuler().z, 30, 1e-3);
}

TEST_F(TrackObjectsTest, TheHelicoptersRestEndsOnceItsTimeIsUpAndHoldsInThePause) {
    const auto object = Spawn("{name: Rest}");
    // Left with its default values the rest counts as already over, so it removes itself within
    // one frame.
    object->AddComponent<HelicopterSpawnCooldown>();
    RunFrames();
    EXPECT_FALSE(object->GetComponent<HelicopterSpawnCooldown>()) << "as made, at once";
    const auto rest = object->AddComponent<HelicopterSpawnCooldown>();
    // Both fields are set before a frame runs; otherwise this rest would end as quickly as the
    // first.
    rest->passedTime = 0;
    rest->waitTime = 1;
    RunFor(0.5);
    // Half of the one second has passed here. If the pause counted, the time would reach 1.5 and
    // the rest would be gone. After Resume about 0.5 seconds remain, just within the limit of 0.6.
    rest->Pause();
    RunFor(1);
    EXPECT_TRUE(rest);
    rest->Resume();
    EXPECT_TRUE(RunUntil([&] { return !rest; }, 0.6));
}

TEST_F(TrackObjectsTest, AHelicoptersRestOnItsSpawnerHoldsItsFlightBackUntilTheRestEnds) {
    const auto spawner =
        Spawn("{name: Helicopters, components: {Vornash.ZoboRacers.HelicopterSpawner: "
              "{HelicopterTemplate: minigames/vornash/vehicle_chase/aircraft/helicopter}}}")
            ->GetComponent<HelicopterSpawner>();
    // The rest is found on the spawner's own object. Its waitTime keeps the default, which has to
    // end within the 5.5 seconds allowed below.
    const auto rest = spawner->GetObject()->AddComponent<HelicopterSpawnCooldown>();
    rest->passedTime = 0;
    spawner->Create({0, 0.5f, 0}, {1, 0.5f, 0}, 12, 30);
    EXPECT_FALSE(spawner->current);
    ASSERT_TRUE(RunUntil([&] { return !rest; }, 5.5));
    // The same call with the same values now succeeds, so it was the rest that held the first one
    // back.
    spawner->Create({0, 0.5f, 0}, {1, 0.5f, 0}, 12, 30);
    EXPECT_TRUE(spawner->current);
}

TEST_F(TrackObjectsTest, ConfettiCannonsStandAtTheirEdgesFireOnceAndGo) {
    const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
    std::vector<Ref<ConfettiCannon>> cannons;
    for (const auto side : {ConfettiCannon::AlignType::LEFT, ConfettiCannon::AlignType::RIGHT}) {
        cannons.push_back(Instantiate<ConfettiCannon>(
            Assets::Load<Template>("minigames/vornash/base/confetti_cannon"), canvas));
        // The side is set after the cannon is made but before its first frame, so it is known when
        // the cannon lines itself up.
        cannons.back()->alignType = side;
    }
    RunFrames();
    EXPECT_EQ(cannons[0]->containerTransform->GetLocalScale().x, 1);
    RunFor(0.6);
    EXPECT_EQ(cannons[1]->containerTransform->GetLocalScale().x, -1) << "the right one faces left";
    // The container is flipped with a scale of -1, so the label inside must be flipped back for
    // its world scale to be positive.
    EXPECT_GT(cannons[1]->kablamLabelTransform->GetWorldScale().x, 0)
        << "and its shout still reads";
    EXPECT_GT(cannons[0]->kablamLabelTransform->GetWorldScale().x, 0);
    // The two cannons are children of the canvas themselves, so four means at least two more
    // objects have been added beside them.
    EXPECT_GE(canvas->GetChildCount(), 4) << "each has fired its confetti";
    EXPECT_TRUE(RunUntil([&] { return !cannons[0] && !cannons[1]; }, 1.5)) << "gone once played";
}

TEST_F(TrackObjectsTest, EachVolleyOfConfettiStandsAtAHeightOfItsOwn) {
    const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
    const auto message = Instantiate<ZoboRacersResultPassedMessage>(
        Assets::Load<Template>("minigames/vornash/vehicle_chase/messages/result_passed"), canvas);
    // Each call adds a pair of cannons, so 0 and 1 belong to the first volley and 2 and 3 to the
    // second. No frame runs in between, and all four are still there to compare.
    message->ShowConfettiCannon();
    message->ShowConfettiCannon();
    const auto cannons = message->GetObject()->GetComponentsInChildren<ConfettiCannon>();
    ASSERT_EQ(cannons.size(), 4u);
    const auto height = [&](size_t index) {
        return cannons[index]->containerTransform->GetRect()->GetAnchoredPosition().y;
    };
    EXPECT_EQ(height(0), height(1)) << "a pair stands level";
    EXPECT_EQ(height(2), height(3));
    EXPECT_NE(height(0), height(2)) << "the next pair stands higher or lower";
}

}
}
