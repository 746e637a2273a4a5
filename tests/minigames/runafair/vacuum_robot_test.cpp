/*
 * Builds a walkable shop with a robot at home behind its own doorway and follows the robot through
 * its states. A book dropped on the floor starts the trip: the robot enters, collects, eats and
 * turns for home, and a second book calls it back. The door's animation events are called by the
 * test, at the points where the door would have finished moving. Time limits on each state keep a
 * stuck robot from hanging the run.
 */
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/vacuum_robot.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// A shop whose west wall at x = -8 has the robot's doorway at z from -1 to 1, with the robot's
/// home beyond it.
class FairRobotTest : public EngineTest {
protected:
    // Clears isUsed after placing the book, so that it lies there as a loose one. The position is
    // set once the book is already in the shop.
    Ref<Book> DropBook(Vector3 position) {
        const auto book = Spawn(R"(
name: Vornash Book
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                                m_Shop)
                              ->GetComponent<Book>();
        book->GetObject()->SetPosition(position);
        book->isUsed = false;
        return book;
    }

    // As converts to false while the robot is in another state, and RunUntil gives false when the
    // time runs out, so a state that is never reached fails the caller's assertion.
    template <class State>
    bool Reaches(double seconds) {
        return RunUntil([&] { return bool(m_Robot->GetCurrentState().As<State>()); }, seconds);
    }

    // The walls cover z from 1 to 10 and from -10 to -1, which leaves the gap between them. The
    // door stands at x = -8, so Home lies at x = -10 and Inside at x = -6, both over the floor,
    // which spans x from -12 to 12 with its top at y = 0.
    Ref<SceneObject> m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}, NavSurface: {}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [24, 1, 20]}}}
  - name: walls
    children:
      - {name: North, position: [-8, 1, 5.5], components: {BoxCollider: {size: [1, 2, 9]}, NavMarker: {use: Obstacle}}}
      - {name: South, position: [-8, 1, -5.5], components: {BoxCollider: {size: [1, 2, 9]}, NavMarker: {use: Obstacle}}}
  - name: Robot Door
    position: [-8, 0, 0]
    components:
      NavBox: {size: [1.2, 2, 2.2]}
      RunAFair.VacuumRobotDoor: {startPathTarget: ./Home, endPathTarget: ./Inside, enterGraphSceneUpdate: ./}
    children:
      - {name: Home, position: [-2, 0, 0], rotation: [0, 90, 0]}
      - {name: Inside, position: [2, 0, 0], rotation: [0, 90, 0]}
  - name: Robot
    components:
      RunAFair.VacuumRobot: {selectedDoor: ../Robot Door, character: ./Body, activeWaitTime: 1}
    children:
      - name: Body
        components:
          SphereCollider: {radius: 0.4, center: [0, 0.4, 0]}
          Body3D: {gravityScale: 0}
          NavCut: {radius: 0.4}
          NavMarker: {use: Ignored}
          RunAFair.VacuumRobotCharacter:
            {currentRigidBody: ./, currentCollider: ./, navMeshCut: ./, player: ../,
             frontTargetTransform: ./Mouth, seekSteering: {isEnabled: true, maxAcceleration: 1}}
        children:
          - name: Mouth
            position: [0, 0.2, 0.45]
            components:
              SphereCollider: {radius: 0.3, isTrigger: true}
              RunAFair.VacuumRobotSuctionArea: {nearBookDistance: 0.5})");
    Ref<VacuumRobot> m_Robot = m_Shop->FindChild("Robot")->GetComponent<VacuumRobot>();
    Ref<VacuumRobotDoor> m_Door = m_Shop->FindChild("Robot Door")->GetComponent<VacuumRobotDoor>();
};

TEST_F(FairRobotTest, TheRobotComesInForBooksOnTheFloorAndEatsThem) {
    RunFrames();
    ASSERT_TRUE(m_Robot->GetCurrentState().As<RobotWaitingAtHomeState>());
    const Ref<VacuumRobotCharacter> body = m_Robot->character;
    EXPECT_THAT(body->Position(), IsNear(Vector3(-10, 0, 0), 1e-3f));
    EXPECT_FALSE(body->currentCollider->IsEnabled()) << "hidden at home";

    // The book is 0.1 high, so y = 0.05 rests it on the floor.
    const Ref<Book> book = DropBook({2, 0.05f, 3});
    ASSERT_TRUE(Reaches<RobotEnterStoreState>(4)) << "once the book has lain a while";
    RunFrames();
    // Tells the robot that the door is open; a frame runs first so that the entering state has
    // begun.
    m_Door->OnAnimEventDoorOpened();
    ASSERT_TRUE(Reaches<RobotCollectBookState>(15));
    m_Door->OnAnimEventDoorClosed();
    // The wall's inner face is at x = -7.5, so beyond -7 the body's centre is clear of the
    // doorway.
    EXPECT_GT(body->Position().x, -7) << "in the shop";
    ASSERT_TRUE(RunUntil([&] { return !book; }, 20)) << "eaten";
    EXPECT_TRUE(m_Shop->GetComponent<SceneEnvironment>()->books.empty());

    ASSERT_TRUE(Reaches<RobotLeaveStoreState>(10)) << "with nothing left to eat";
    // Dropped only after the leaving state has begun, so what is tested is a change of mind and
    // not a longer first trip.
    const Ref<Book> late = DropBook({4, 0.05f, -3});
    ASSERT_TRUE(Reaches<RobotCollectBookState>(3)) << "a book dropped on its way out calls it back";
    EXPECT_TRUE(RunUntil([&] { return !late; }, 20));
}

}
}
