/*
 * Loads the game's real shop scenes and checks that their layout works for those who walk in them.
 * One fixture takes the scene name as its parameter: it compares the points of interest with the
 * fittings found in the scene, asks for ways between the places customers and the robot use, and
 * walks a customer to a stand. The other fixture puts a customer in the tutorial shop and checks
 * that it stays down when made inactive while lying. Where characters move, physics is stepped by
 * script, so the tests spawn the component that does the stepping.
 */
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_path_request.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/vacuum_robot.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

/// Each of the game's shops as it loads, its ways asked for as its customers ask for them.
class FairShopsTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // Gives an empty reference when the scene has no environment object, so callers assert on the
    // result before using it. The two frames let the loaded objects start up first.
    Ref<SceneEnvironment> LoadShop() {
        Scenes::LoadNow(GetParam());
        RunFrames(2);
        const Ref<SceneObject> root = FindObject(SceneObjectName::ENVIRONMENT);
        return root ? root->GetComponent<SceneEnvironment>() : Ref<SceneEnvironment>();
    }

    /// The length of the way, or a failure that names both ends.
    static testing::AssertionResult Reaches(Vector3 from, Vector3 to) {
        const auto path = NavPathRequest::Create(from, to);
        path->Wait();
        // Anything but Complete is a failure, so a way that ends short of its target does not
        // pass. Wait makes the answer available at once, without running frames.
        if (path->GetStatus() != NavPathRequest::Status::Complete)
            return testing::AssertionFailure()
                   << fmt::format("no whole way from ({}, {}) to ({}, {}), status {}", from.x,
                                  from.z, to.x, to.z, int(path->GetStatus()));
        return testing::AssertionSuccess();
    }
};

TEST_P(FairShopsTest, TheShopsPointsOfInterestAreEachOfItsCountersStandsAndTills) {
    const Ref<SceneEnvironment> shop = LoadShop();
    ASSERT_TRUE(shop);
    const Ref<CharacterLookAtLocation> sights = FindComponent<CharacterLookAtLocation>();
    ASSERT_TRUE(sights);
    // Sets of objects are compared, so the order in which the scene lists its sights does not
    // matter, and a missing or an extra sight both fail.
    std::set<SceneObject*> expected;
    for (const Ref<BookPickupArea>& counter : FindComponents<BookPickupArea>())
        expected.insert(counter->GetObject().Get());
    for (const Ref<BookStand>& stand : shop->bookStands)
        expected.insert(stand->GetObject().Get());
    for (const Ref<PaymentArea>& till : shop->paymentAreas)
        expected.insert(till->GetObject().Get());
    std::set<SceneObject*> listed;
    for (const Ref<SceneObject>& sight : sights->lookAtTransforms) {
        // An empty entry ends the test here, before its null pointer could go into the set.
        ASSERT_TRUE(sight) << "every point stands in the shop";
        listed.insert(sight.Get());
    }
    EXPECT_EQ(listed, expected);
}

TEST_P(FairShopsTest, EveryPlaceACustomerGoesIsOnOneWalkableFloor) {
    const Ref<SceneEnvironment> shop = LoadShop();
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->roomDoors.empty());
    ASSERT_FALSE(shop->bookStands.empty());
    ASSERT_FALSE(shop->paymentAreas.empty());
    ASSERT_FALSE(shop->playerStartLocations.empty());
    ASSERT_FALSE(shop->customerLocations.empty());
    EXPECT_TRUE(shop->floorCollider);
    EXPECT_FALSE(shop->wallColliders.empty());
    // Doors are opened before ways are asked for, so no answer depends on how a closed door is
    // treated. The event is called by hand to finish the opening without waiting for the
    // animation.
    for (const Ref<RoomDoor>& door : shop->roomDoors) {
        door->OpenDoor(0);
        door->OnAnimEventDoorOpened();
    }
    const Ref<RoomDoor> door = shop->roomDoors.front();
    const Vector3 outside = door->startPathTarget->GetPosition();
    const Vector3 inside = door->endPathTarget->GetPosition();
    // Ties the street side to the shop side. The ways below start from the same inside point, so
    // together they show that the places lie on one connected floor.
    EXPECT_TRUE(Reaches(outside, inside));
    std::vector<Vector3> places;
    for (const Ref<BookStand>& stand : shop->bookStands)
        places.push_back(stand->pathTarget->GetPosition());
    for (const Ref<PaymentArea>& till : shop->paymentAreas) {
        for (const Ref<PaymentAreaCustomerQueueLocation>& place :
             till->customerQueue->queueLocations)
            places.push_back(place->GetObject()->GetPosition());
    }
    for (const Ref<CustomerLocation>& spot : shop->customerLocations)
        places.push_back(spot->GetObject()->GetPosition());
    // Takes in the outer side of the remaining doors as well; the check above covered the first
    // door alone.
    for (const Ref<RoomDoor>& each : shop->roomDoors)
        places.push_back(each->startPathTarget->GetPosition());
    for (const Vector3& place : places)
        EXPECT_TRUE(Reaches(inside, place));
    // The robot's way home runs through its flap while it is open, and only then.
    for (const Ref<VacuumRobotDoor>& flap : shop->robotDoors) {
        const Vector3 home = flap->startPathTarget->GetPosition();
        const Vector3 shopSide = flap->endPathTarget->GetPosition();
        // Asked before the flap is opened, as the order matters: the same way must fail while it
        // is shut and succeed once it is open.
        EXPECT_FALSE(Reaches(shopSide, home)) << "shut";
        flap->OpenDoor(0);
        flap->OnAnimEventDoorOpened();
        EXPECT_TRUE(Reaches(shopSide, home));
        EXPECT_TRUE(Reaches(home, shopSide));
    }
}

TEST_P(FairShopsTest, ACustomerWalksFromASpotToAStand) {
    const Ref<SceneEnvironment> shop = LoadShop();
    ASSERT_TRUE(shop);
    // Turns off the engine's own stepping; without the component spawned on the next line to take
    // it over, bodies would not be simulated.
    Physics3D::Settings().steppedByScript = true;
    Spawn("{components: {Dudu.PhysicsManualSimulation: {}}}");
    const auto body = Instantiate(Assets::Load<Template>("minigames/runafair/customers/body_1"),
                                  shop->GetObject())
                          ->GetComponent<CustomerCharacter>();
    const Vector3 spot = shop->customerLocations.front()->GetObject()->GetPosition();
    // Starts about 0.32 m off the spot and turned by 287 degrees, so the walk does not begin from
    // a neat position.
    body->SetPosition(spot + Vector3(-0.3f, 0, 0.1f), Quaternion::Euler({0, 287, 0}));
    body->SetIdleState();
    RunFor(5);
    const Vector3 goal = shop->bookStands.front()->pathTarget->GetPosition();
    const auto keeper =
        Instantiate(Assets::Load<Template>("minigames/runafair/player/body"), shop->GetObject());
    // Stands the player's body 0.1 m from the goal, so the customer sets out for a place that is
    // taken. It is moved away after two seconds, and the customer then has 15 s to arrive.
    keeper->SetPosition(goal + Vector3(0, 0, 0.1f));
    RunFrames(3);
    bool arrived = false;
    body->SetMoveToState(goal, Vector3::Forward, {Forever, [&] { arrived = true; }});
    RunFrames(2);
    // As gives an empty reference for another kind of state, so the assertion also proves that the
    // customer is walking and has not dropped back to idle.
    const auto walking = body->GetCurrentState().As<CustomerCharacterMoveToTargetState>();
    ASSERT_TRUE(walking);
    EXPECT_GT(walking->walk.pathDistance, 0);
    RunFor(2);
    keeper->SetPosition({-3.5f, 0, -1.5f});
    EXPECT_TRUE(RunUntil([&] { return arrived; }, 15))
        << "at " << body->Position().x << ", " << body->Position().z;
}

// Four shops and three parameterised tests make twelve runs, each loading its scene anew. A new
// shop needs just its scene name added here.
INSTANTIATE_TEST_SUITE_P(Shops, FairShopsTest,
                         testing::Values("FAIR_BOOK_Shop_Tutorial", "FAIR_BOOK_Shop_Morning",
                                         "FAIR_BOOK_Shop_Afternoon", "FAIR_BOOK_Shop_Festival"));

/// A customer's real body in the tutorial shop.
class FairCustomerFallTest : public EngineTest {
protected:
    // Loads the scene before turning to script-stepped physics, then gives the body half a second
    // of idling to settle, so a fall begins from a standing customer.
    Ref<CustomerCharacter> PlaceCustomer() {
        Scenes::LoadNow("FAIR_BOOK_Shop_Tutorial");
        RunFrames(2);
        Physics3D::Settings().steppedByScript = true;
        Spawn("{components: {Dudu.PhysicsManualSimulation: {}}}");
        const auto body = Instantiate(Assets::Load<Template>("minigames/runafair/customers/body_1"),
                                      FindObject(SceneObjectName::ENVIRONMENT))
                              ->GetComponent<CustomerCharacter>();
        body->SetPosition({0, 0, -1}, Quaternion::Identity);
        body->SetIdleState();
        RunFor(0.5);
        return body;
    }
};

TEST_F(FairCustomerFallTest, ACustomerHeldStillWhereItLiesStaysLyingAndStandsToWalkOn) {
    const Ref<CustomerCharacter> body = PlaceCustomer();
    body->SetFallOverState(Vector3::Up, Vector3::Up, {0, 0, 0.5f}, 1, {});
    // The wait is for the animator's Lying state, since making the customer inactive any earlier
    // would stop it in the middle of its fall.
    ASSERT_TRUE(RunUntil([&] { return body->poseAnimator->GetState().name == "Lying"; }, 5));
    body->SetInActiveState();
    // Taken after the state change, so the 1 mm limit below measures drift while inactive and not
    // the fall itself.
    const Vector3 lying = body->Position();
    RunFor(2);
    EXPECT_EQ(body->poseAnimator->GetState().name, "Lying") << "it does not get up";
    EXPECT_TRUE(body->isAnimatorPaused);
    EXPECT_TRUE(body->currentRigidBody->IsKinematic());
    EXPECT_LT(Vector3::Distance(body->Position(), lying), 1e-3f);
    body->SetMoveToState({3, 0, -1}, Vector3::Back, {});
    RunFor(1);
    // Compares the tag and not the name, so it fails for any state tagged Down, be it lying or
    // another. The name is printed to show which one it was.
    EXPECT_NE(body->poseAnimator->GetState().tag, "Down") << body->poseAnimator->GetState().name;
}
}
}
