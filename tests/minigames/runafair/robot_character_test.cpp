/*
 * Runs the vacuum robot in a small shop with a wall to go round, and checks one drive and one
 * swallowed book. The robot's `player` is an object that counts the books it is told of, so
 * swallowing can be seen from outside the robot. Driving works through states: a target starts the
 * move state, and arrival calls back and returns the robot to idle. The mouth is a child object
 * with a trigger, which takes a book near it if its name fits.
 */
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/robot_character.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// Notes the books that the robot tells it of.
class SwallowProbe : public Behaviour {
public:
    int books = 0;

    void OnEventCollectedBook(Ref<Book>) { ++books; }

    LUM_TYPE(SwallowProbe)
};

}
}

// Stands outside the namespaces, which are closed for it and opened again below. Listing the
// method here makes it known to the engine by name.
LUM_DESCRIBE(RunAFair::SwallowProbe, Engine::Behaviour, Methods(OnEventCollectedBook))

namespace RunAFair {
namespace {

/// A shop of 20 by 20 m with a wall across it at x = 0 that leaves a gap at z from 6 to 10, and the
/// robot at its west side.
class FairRobotBodyTest : public EngineTest {
protected:
    Ref<SceneObject> m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}, NavSurface: {}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
  - {name: Wall, position: [0, 1, -2], components: {BoxCollider: {size: [4, 3, 16]}, NavMarker: {use: Obstacle}}}
  - {name: Brain, components: {RunAFair.SwallowProbe: {}}}
  - name: Robot
    position: [-6, 0, 0]
    components:
      SphereCollider: {radius: 0.4, center: [0, 0.4, 0]}
      Body3D: {gravityScale: 0}
      NavCut: {radius: 0.4}
      NavMarker: {use: Ignored}
      RunAFair.VacuumRobotCharacter:
        currentRigidBody: ./
        currentCollider: ./
        navMeshCut: ./
        player: ../Brain
        seekSteering: {isEnabled: true, maxAcceleration: 1}
    children:
      - name: Mouth
        position: [0, 0.2, 0.45]
        components:
          SphereCollider: {radius: 0.3, isTrigger: true}
          RunAFair.VacuumRobotSuctionArea: {nearBookDistance: 0.5})");
    Ref<VacuumRobotCharacter> m_Robot =
        m_Shop->FindChild("Robot")->GetComponent<VacuumRobotCharacter>();
};

TEST_F(FairRobotBodyTest, TheRobotDrivesRoundTheWallToItsGoalAndStandsThere) {
    int arrived = 0;
    m_Robot->MoveToState({6, 0, 0}, Vector3::Back, {Forever, [&] { ++arrived; }});
    const auto move = m_Robot->GetCurrentState().As<RobotCharacterMoveToTargetState>();
    ASSERT_TRUE(move);
    // The straight line is 12 m but runs into the wall; the way through the gap is about 18 m, so
    // more than 15 means that the detour has been found.
    EXPECT_GT(move->walk.pathDistance, 15) << "its first way is there before its first step";
    EXPECT_FALSE(m_Robot->navMeshCut->IsEnabled()) << "its own footprint is no obstacle";
    float farthestNorth = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Noted at each check of the condition, because the robot is back near z = 0 when it
            // arrives.
            farthestNorth = std::max(farthestNorth, m_Robot->Position().z);
            return arrived > 0;
        },
        30));
    EXPECT_GT(farthestNorth, 5) << "through the gap";
    EXPECT_LE(Vector3::Distance(m_Robot->Position(), {6, 0, 0}), m_Robot->nearGoalDistance + 0.1f);
    EXPECT_TRUE(m_Robot->GetCurrentState().As<RobotCharacterIdleState>());
    // The cut is off for the drive and on again at rest, when the robot is an obstacle to others.
    EXPECT_TRUE(m_Robot->navMeshCut->IsEnabled());
    EXPECT_FALSE(m_Robot->isMoving);
}

TEST_F(FairRobotBodyTest, ABookAtTheMouthIsSwallowedAndLeavesTheShop) {
    m_Robot->SetIdleState();
    const auto book = Spawn(R"(
name: Vornash Book
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                            m_Shop);
    // The mouth's centre is at z = 0.45, so this book and the impostor at 0.4 both lie 0.05 m from
    // it, and distance cannot decide between them.
    book->SetPosition({-6, 0.2f, 0.5f});
    book->GetComponent<Book>()->SetBodyAsKinematic(true);
    const auto impostor = Spawn(R"(
name: Crate
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                                m_Shop);
    impostor->SetPosition({-6, 0.2f, 0.4f});
    impostor->GetComponent<Book>()->SetBodyAsKinematic(true);
    RunFor(0.1);
    // Swallowing takes two stages: the book is first hung on the mouth and made inactive, and it
    // is destroyed a moment later.
    EXPECT_EQ(book->GetParent(), m_Shop->FindDescendant("Mouth"));
    EXPECT_FALSE(book->GetComponent<Book>()->isActive);
    EXPECT_EQ(m_Shop->FindChild("Brain")->GetComponent<SwallowProbe>()->books, 1);
    RunFor(0.3);
    EXPECT_FALSE(book);
    EXPECT_TRUE(impostor) << "only what is named a book is eaten";
    // The shop's list has dropped the eaten book and still holds the impostor, which has a Book
    // component too.
    EXPECT_EQ(m_Shop->GetComponent<SceneEnvironment>()->books.size(), 1u);
}

}
}
