/*
 * Spawns a small shop in code and checks how its door, props and books react as characters and
 * objects move through it. The door tests share one door: they move kinematic characters in and
 * out of its trigger, let time run and read the door's state. No animation plays the door's part
 * here, so the tests call its opened and closed events themselves, and a door stays in its opening
 * or closing state until they do. Extra objects are spawned under the shop, beside the door and
 * the walls.
 */
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// A shop with one entrance door at the origin, whose doorway is a trigger 2 m wide.
class FairShopTest : public EngineTest {
protected:
    // The body is kinematic, so a character stays where SetPosition puts it and moves between
    // doorway and shop at the test's word. Time must run after a move before the trigger notices
    // it.
    Ref<SceneObject> AddCharacter(Vector3 position) {
        const auto character = Spawn(R"(
tag: Character
components: {CapsuleCollider: {}, Body3D: {bodyType: Kinematic}})",
                                     m_Shop);
        character->SetPosition(position);
        return character;
    }

    // The doorway's box reaches from -1 to 1 on x and z. The wall frame stands at x = 3, from 2.5
    // to 3.5, so it does not touch the doorway.
    Ref<SceneObject> m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {}}
children:
  - name: Door
    components:
      BoxCollider: {size: [2, 2, 2], isTrigger: true}
      NavBox: {isWalkable: true}
      RunAFair.RoomDoor: {enterGraphSceneUpdate: ./, wallCollider: ../walls/Frame}
  - name: walls
    children: [{name: Frame, position: [3, 1, 0], components: {BoxCollider: {size: [1, 2, 1]}}}])");
    Ref<RoomDoor> m_Door = m_Shop->FindChild("Door")->GetComponent<RoomDoor>();
    Ref<NavBox> m_Doorway = m_Shop->FindChild("Door")->GetComponent<NavBox>();
};

TEST_F(FairShopTest, TheShopFindsItsDoorsAndWalls) {
    const auto environment = m_Shop->GetComponent<SceneEnvironment>();
    EXPECT_EQ(environment->roomDoors, std::vector{m_Door});
    // The door has a box collider too, but the list holds just the one found under walls.
    ASSERT_EQ(environment->wallColliders.size(), 1u);
    EXPECT_EQ(environment->wallColliders[0]->GetObject()->GetName(), "Frame");
}

TEST_F(FairShopTest, ADoorOpensForACharacterAndClosesASecondAfterTheDoorwayEmpties) {
    EXPECT_TRUE(m_Door->OpenDoor(0.2f));
    EXPECT_TRUE(m_Door->IsOpening());
    EXPECT_EQ(m_Doorway->GetArea(), AStarPathNavTag::DOOR_OPEN);
    m_Door->OnAnimEventDoorOpened();

    const auto customer = AddCharacter({0, 0, 0});
    RunFor(2);
    EXPECT_TRUE(m_Door->IsOpened()) << "somebody stands in the doorway";
    EXPECT_EQ(m_Door->characterObjects, std::vector{customer});
    // The refusal is not the end of the request: it is kept, and the door starts to close once the
    // customer has left.
    EXPECT_FALSE(m_Door->CloseDoor(0)) << "a close waits for the doorway to empty";
    EXPECT_TRUE(m_Door->IsOpened());

    customer->SetPosition({0, 0, 6});
    RunFor(0.1);
    EXPECT_TRUE(m_Door->IsClosing()) << "the waiting close goes as the doorway empties";
    customer->SetPosition({0, 0, 0});
    RunFor(0.1);
    EXPECT_TRUE(m_Door->IsOpening()) << "stepping into a closing doorway opens it again";
    m_Door->OnAnimEventDoorOpened();

    // The claim holds the door apart from the trigger. The customer then stands 6 m away for 2 s,
    // twice the usual delay, and the door is still open.
    m_Door->IsUsedByCharacter(customer, true);
    customer->SetPosition({0, 0, 6});
    RunFor(2);
    EXPECT_TRUE(m_Door->IsOpened()) << "a customer passing through holds it";
    const auto other = AddCharacter({0, 0, 9});
    m_Door->IsUsedByCharacter(other, true);
    m_Door->IsUsedByCharacter(other, false);
    EXPECT_EQ(m_Door->usedByCharacter, customer) << "only the claimant lets go";
    m_Door->IsUsedByCharacter(customer, false);
    // The two runs straddle the one-second delay counted from the release: at 0.9 s the door is
    // still open, at 1.1 s it is closing.
    RunFor(0.9);
    EXPECT_TRUE(m_Door->IsOpened());
    RunFor(0.2);
    EXPECT_TRUE(m_Door->IsClosing());
    m_Door->OnAnimEventDoorClosed();
    EXPECT_TRUE(m_Door->IsClosed());
    EXPECT_EQ(m_Doorway->GetArea(), AStarPathNavTag::DOOR_CLOSED);
    EXPECT_TRUE(m_Doorway->IsWalkable()) << "area names never block";
}

TEST_F(FairShopTest, OpeningCancelsACloseThatWasStillWaitingForItsDelay) {
    m_Door->OpenDoor(0);
    m_Door->OnAnimEventDoorOpened();
    // Due at 0.5 s. The door is opened again at 0.2 s and the test looks at 0.7 s, when an
    // uncancelled close would already have run.
    EXPECT_TRUE(m_Door->CloseDoor(0.5f));
    RunFor(0.2);
    m_Door->OpenDoor(0);
    RunFor(0.5);
    EXPECT_TRUE(m_Door->IsOpening());
    EXPECT_FALSE(m_Door->HasPendingAction());
}

TEST_F(FairShopTest, PropsTurnAboutTheirMarkAndLetTheirDecorationsFall) {
    const auto table = Spawn(R"(
name: Table
position: [5, 0, 5]
components:
  BoxCollider: {size: [1, 1, 1]}
  Body3D: {}
  RunAFair.SmallTable: {currentRigidBody: ./, cofm: ./Cofm, decorationObjects: [./Cup]}
children:
  - {name: Cofm, position: [0, 0.2, 0]}
  - {name: Cup, position: [0, 0.6, 0], components: {SphereCollider: {radius: 0.1}}})",
                             m_Shop);
    // The centre of mass is the Cofm child's local position, 0.2 above the table's origin, and not
    // the middle of the box collider.
    EXPECT_THAT(table->GetComponent<Body3D>()->GetCenterOfMass(),
                IsNear(Vector3(0, 0.2f, 0), 1e-4f));
    // The cup is handed from the table to the shop, so it is free of the table, and it keeps layer
    // 0 while the table goes to Obstacle.
    EXPECT_FALSE(table->FindChild("Cup"));
    EXPECT_TRUE(m_Shop->FindChild("Cup"));
    EXPECT_EQ(table->GetLayer(), Layers::FromName("Obstacle"));
    EXPECT_EQ(m_Shop->FindChild("Cup")->GetLayer(), 0);
    RunFrames();
    const auto frame = m_Shop->GetComponent<SceneEnvironment>()->wallColliders[0];
    EXPECT_TRUE(table->GetComponent<Collider>()->Ignores(*frame));
}

TEST_F(FairShopTest, ABookInTheDestroyZoneLeavesTheShopTwoSecondsLater) {
    Spawn(R"(
position: [0, -5, 0]
components: {BoxCollider: {size: [20, 2, 20], isTrigger: true}, RunAFair.ObjectDestroyTrigger: {}})",
          m_Shop);
    // The zone fills y from -6 to -4. The book's underside starts at -3.55, so it begins 0.45
    // above the zone and has to come down into it.
    const auto book = Spawn(R"(
name: Book
tag: Collectable
position: [8, -3.5, 8]
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                            m_Shop);
    const auto environment = m_Shop->GetComponent<SceneEnvironment>();
    EXPECT_EQ(environment->books.size(), 1u);
    // By now the book carries an ObjectDestroyer but still exists. The further 1.5 s allowed below
    // make 3 s in all, enough for the way down and the two-second wait.
    RunFor(1.5);
    EXPECT_TRUE(book);
    ASSERT_TRUE(book->GetComponent<ObjectDestroyer>());
    EXPECT_TRUE(RunUntil([&] { return !book; }, 1.5));
    EXPECT_TRUE(environment->books.empty());
}

TEST_F(FairShopTest, ACharacterRemovedOrNoLongerCollidingInTheDoorwayNoLongerHoldsTheDoor) {
    m_Door->OpenDoor(0);
    m_Door->OnAnimEventDoorOpened();
    // Its centre is 0.2 outside the trigger's edge at z = -1, so just the rim of its capsule
    // reaches into the doorway.
    const auto leaving = AddCharacter({0, 0, -1.2f});
    const auto frozen = AddCharacter({0.3f, 0, 0});
    RunFor(0.2);
    ASSERT_EQ(m_Door->characterObjects.size(), 2u);
    EXPECT_FALSE(m_Door->CloseDoor(0));

    // Walked out and removed while its body still reached into the doorway.
    Destroy(leaving);
    RunFor(0.2);
    EXPECT_EQ(m_Door->characterObjects, std::vector{frozen});
    EXPECT_TRUE(m_Door->IsOpened()) << "the other still stands there";
    // The object stays in place and loses its collider alone, which must count as leaving the
    // doorway just as removal does.
    frozen->GetComponent<Collider>()->SetEnabled(false);
    RunFor(0.1);
    EXPECT_TRUE(m_Door->characterObjects.empty());
    EXPECT_TRUE(m_Door->IsClosing()) << "the close that waited goes";

    m_Door->OnAnimEventDoorClosed();
    m_Door->OpenDoor(0);
    m_Door->OnAnimEventDoorOpened();
    const auto next = AddCharacter({0, 0, 0});
    RunFor(0.2);
    // No close has been asked for this time, so the door goes by its own one-second delay: open
    // after 0.5 s, closing after 1.2 s.
    Destroy(next);
    RunFor(0.5);
    EXPECT_TRUE(m_Door->IsOpened());
    RunFor(0.7);
    EXPECT_TRUE(m_Door->IsClosing()) << "a second after the doorway emptied";
}

}
}
