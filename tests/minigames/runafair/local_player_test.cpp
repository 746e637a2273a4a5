/*
 * Tests the local player in a small shop: how it rates the actions offered to it, carries them
 * out, falls when shocked and walks by keys or touch. Shop objects add their actions to the
 * player's list, ValidateCurrentAction picks the best candidate, and ExecuteCurrentAction runs it
 * if the wait since the last one is over. The player decides and its body, a separate object,
 * moves and holds the books, so many checks look at both. No animation clips play here, so tests
 * send the clip events themselves, in the order in which the clips would.
 */
#include "engine/input/input_feed.h"
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/game_data.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/player_input_state.h"
#include "minigames/runafair/robot_character.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/vacuum_robot.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

// The body without its model. The capsule is 1.6 high and centred at 0.8, so its foot is at the
// object's own position, and gravity is off.
constexpr char BodyTemplate[] = R"(
name: PlayerCharacter
tag: Character
components:
  CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
  Body3D: {gravityScale: 0}
  RunAFair.PlayerCharacter:
    {currentRigidBody: ./, currentCollider: ./, bookStack: ./Stack, bookStackTargetTransform: ./Hands,
     maxSpeed: 5, minSpeed: 0.2, minMoveSpeed: 2, collisionLayerMask: Obstacle}
children:
  - {name: Hands, position: [0, 1, 1.2]}
  - name: Stack
    components:
      BoxCollider: {size: [0.4, 1, 0.4]}
      RunAFair.CharacterPropBookStack: {currentCollider: ./})";

/// The player standing at the middle of a shop, facing +z, with two Vornash counters 2 m ahead
/// whose interaction targets lie on the floor, a stand of three slots and a desk; nothing of the
/// shop is offered until a test offers it.
class FairLocalPlayerTest : public EngineTest {
protected:
    FairLocalPlayerTest() {
        AddContent("test/vornash_book.template.yaml", R"(
name: Vornash Book
tag: Collectable
components:
  BoxCollider: {size: [0.3, 0.1, 0.4]}
  RunAFair.Book: {currentCollider: ./})");
        // The floor box is 1 thick and centred at -0.5, so its top is at 0. Both counters stand at
        // (0, 1, 3) with their fronts at (0, -1, -1) from there, which puts both targets at (0, 0,
        // 2). They rate exactly alike, and only the order of offering tells them apart.
        m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
  - name: Templates
    components:
      RunAFair.RunAFairTemplateManager:
        SceneBookTemplates: [{type: VORNASH, Template: test/vornash_book}]
  - name: First Counter
    position: [0, 1, 3]
    components: {RunAFair.BookPickupArea: {containerTransform: ./Inside, interactionTarget: ./Front}}
    children: [{name: Inside}, {name: Front, position: [0, -1, -1]}]
  - name: Second Counter
    position: [0, 1, 3]
    components: {RunAFair.BookPickupArea: {containerTransform: ./Inside, interactionTarget: ./Front}}
    children: [{name: Inside}, {name: Front, position: [0, -1, -1]}]
  - name: Stand
    position: [-6, 0, 0]
    components: {RunAFair.BookStand: {slotsTransform: ./Slots, interactionTarget: ./Front}}
    children:
      - {name: Front}
      - name: Slots
        children:
          - {name: A, position: [0, 1, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: B, position: [0.4, 1, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: C, position: [0.8, 1, 0], components: {RunAFair.BookStandSlot: {}}})");
        m_First = m_Shop->FindChild("First Counter")->GetComponent<BookPickupArea>();
        m_Second = m_Shop->FindChild("Second Counter")->GetComponent<BookPickupArea>();
        m_Stand = m_Shop->FindChild("Stand")->GetComponent<BookStand>();
        m_Player = Spawn("{name: Player, components: {RunAFair.LocalPlayer: {}}}")
                       ->GetComponent<LocalPlayer>();
        // The template has to be set before CreateCharacter, which builds the body from it and
        // puts it under the shop spawned above.
        m_Player->CharacterTemplate = Template::Parse(BodyTemplate);
        m_Body = m_Player->CreateCharacter();
        m_Player->SetOriginPosition({}, Quaternion::Identity);
    }

    // A book lying free in the shop. A height of 0.05 rests it on the floor, as it is 0.1 thick.
    Ref<Book> DropBook(Vector3 position) {
        const auto book =
            Instantiate(Assets::Load<Template>("test/vornash_book"), m_Shop)->GetComponent<Book>();
        book->GetObject()->SetPosition(position);
        book->isUsed = false;
        return book;
    }

    /// Books that the body already carries, picked up from beside it.
    std::vector<Ref<Book>> Carry(int count) {
        // The wait is for an exact count, so the body must be empty-handed when this is called,
        // and its carry limit must allow that many.
        std::vector<Ref<Book>> books;
        for (int i = 0; i < count; ++i)
            books.push_back(DropBook({0.5f, 0.05f, 0.2f * float(i)}));
        m_Body->SetCollectBooksActionBehaviour(books, {});
        EXPECT_TRUE(RunUntil([&] { return m_Body->BookCount() == count; }, 3));
        return books;
    }

    // Places the body at once, without walking. The heading is in degrees around the y axis: 0
    // faces +z and 90 faces +x.
    void Face(float heading, Vector3 position = {}) {
        m_Body->SetPosition(position, Quaternion::Euler({0, heading, 0}));
    }

    /// The counter's order as its clips play it.
    void FinishOrder(const Ref<BookPickupArea>& counter) {
        // An order ends in two steps, the doors opening and then closing, and the counter stays
        // busy until the second.
        counter->GetObject()->SendMessage("OnAnimEventDoorsOpened");
        RunFor(0.1);
        counter->GetObject()->SendMessage("OnAnimEventDoorsClosed");
    }

    /// The robot that shocks, standing at `at`.
    static Ref<VacuumRobot> MakeRobot(Vector3 at) {
        const auto robot = Spawn<VacuumRobot>();
        robot->character =
            Spawn("{name: Robot Body, components: {RunAFair.VacuumRobotCharacter: {}}}")
                ->GetComponent<VacuumRobotCharacter>();
        robot->character->GetObject()->SetPosition(at);
        return robot;
    }

    // Parent of the body, the books and the walls that tests add.
    Ref<SceneObject> m_Shop;
    Ref<BookPickupArea> m_First;
    Ref<BookPickupArea> m_Second;
    Ref<BookStand> m_Stand;
    Ref<LocalPlayer> m_Player;
    Ref<PlayerCharacter> m_Body;
};

TEST_F(FairLocalPlayerTest, TheBodyIsMadeInTheShopUnderItsTemplatesName) {
    EXPECT_EQ(m_Body->GetObject()->GetName(), "PlayerCharacter");
    EXPECT_EQ(m_Body->GetObject()->GetParent(), m_Shop);
    EXPECT_EQ(m_Body->player, m_Player);
    // The pickup action is there from the start and targets the player itself, so counts of this
    // list in other tests include it.
    ASSERT_EQ(m_Player->currentActions.size(), 1u);
    EXPECT_EQ(m_Player->currentActions[0]->ActionType(), PlayerActionType::PICKUP_BOOKS);
    EXPECT_EQ(m_Player->currentActions[0]->target, Ref<Component>(m_Player));
}

TEST_F(FairLocalPlayerTest, ACounterIsRatedByNearnessAndFacingAndAQuarterWithFullHands) {
    struct Case {
        float distance;
        float heading;
        bool full;
        float priority;
    };
    LocalPlayerRequestBookAction action(m_Player, m_First);
    // Facing the counter gives 100 from 2 m and 125 from 0.7 m. Full hands quarter that: 125 / 4 =
    // 31.25. Turning away lowers it, to 50 at 42.5 degrees, and at 61 degrees the rating is -100,
    // which rules the action out.
    for (const Case test :
         {Case{2, 0, false, 100}, Case{0.7f, 0, false, 125}, Case{0.7f, 0, true, 31.25f},
          Case{2, 42.5f, false, 50}, Case{2, 61, false, -100}}) {
        // The counter's target is at z = 2, so standing at 2 - distance leaves just that distance
        // to it.
        Face(test.heading, {0, 0, 2 - test.distance});
        // A limit of 0 makes empty hands count as full, with no books to pick up first.
        m_Body->bookCarryLimit = test.full ? 0 : 8;
        action.Invalidate();
        EXPECT_NEAR(action.priority, test.priority, 0.01f) << test.distance << " " << test.heading;
    }
    m_First->isAvailable = false;
    action.Invalidate();
    EXPECT_EQ(action.priority, -100);
}

TEST_F(FairLocalPlayerTest, TheFirstOfferedOfEqualActionsIsCurrentUntilItsObjectWithdrawsIt) {
    std::vector<PlayerActionType> removed;
    m_Player->onRemoveSelectedExecuteAction.Add(
        Forever, [&](PlayerActionPtr action) { removed.push_back(action->ActionType()); });
    // The second counter is offered first, so it wins the tie. The list then holds the pickup
    // action, the two counters and the stand, which makes 4.
    m_Second->StartPlayerBookRequest();
    m_First->StartPlayerBookRequest();
    m_Stand->AttemptPlayerRemoveBooks();
    m_Player->ValidateCurrentAction();
    ASSERT_TRUE(m_Player->HasExecuteAction());
    EXPECT_EQ(m_Player->executeAction->target, Ref<Component>(m_Second));
    EXPECT_EQ(m_Player->currentActions.size(), 4u);

    m_Second->StopPlayerBookRequest();
    EXPECT_EQ(m_Player->executeAction->target, Ref<Component>(m_Second))
        << "kept until the next validation";
    // Choosing happens only here: a withdrawn action can stay current until this call, so code
    // that holds one must not take it as still offered.
    m_Player->ValidateCurrentAction();
    EXPECT_EQ(m_Player->executeAction->target, Ref<Component>(m_First));
    m_First->StopPlayerBookRequest();
    m_Player->ValidateCurrentAction();
    EXPECT_FALSE(m_Player->HasExecuteAction()) << "a stand with no books to take is no candidate";
    // One removal for each counter that stopped being current; the stand was never chosen and adds
    // none.
    EXPECT_EQ(removed.size(), 2u);
}

TEST_F(FairLocalPlayerTest, AnOrderFiresOnceEveryWaitAndACoolingCounterRefuses) {
    m_First->StartPlayerBookRequest();
    m_Player->ValidateCurrentAction();
    int fired = 0;
    m_Player->onExecuteActionFired.Add(Forever, [&](PlayerActionPtr) { ++fired; });
    ASSERT_TRUE(m_Player->ExecuteCurrentAction());
    EXPECT_TRUE(m_First->IsRequestingBook());
    EXPECT_TRUE(m_Player->executeAction->isBusy);
    EXPECT_FALSE(m_Player->ExecuteCurrentAction()) << "within the wait";
    EXPECT_EQ(fired, 1);

    FinishOrder(m_First);
    EXPECT_FALSE(m_Player->executeAction->isBusy);
    // The counter is now cooling: it is still offered to the player but accepts no order.
    m_First->SetState<PickupAreaInActiveState>();
    // Fills the wait by hand so that the next attempt gets past the timer and reaches the
    // counter's refusal.
    m_Player->actionPassedTime = 1;
    // True means that the action was attempted, not that the counter took the order; the counter's
    // own state tells that.
    EXPECT_TRUE(m_Player->ExecuteCurrentAction()) << "a refusal still uses up the wait";
    EXPECT_EQ(m_Player->actionPassedTime, 0);
    EXPECT_TRUE(m_First->IsInactive());
    EXPECT_FALSE(m_Player->executeAction->isBusy);
}

TEST_F(FairLocalPlayerTest, BooksWithinReachArePickedUpTogetherAndTheirArrivalIsTold) {
    // Two books lie 0.6 m to the sides and one 1.8 m ahead. The fourth, at (5, 5), is about 7 m
    // off and must be left out.
    const std::vector<Ref<Book>> books = {DropBook({0.6f, 0.05f, 0}), DropBook({-0.6f, 0.05f, 0}),
                                          DropBook({0, 0.05f, 1.8f})};
    DropBook({5, 0.05f, 5});
    int told = 0;
    m_Player->onBookCollected.Add(Forever, [&](Ref<Book>) { ++told; });
    m_Player->ValidateCurrentAction();
    ASSERT_TRUE(m_Player->HasExecuteAction());
    // The cast is unchecked. It holds because nothing else has been offered, so the current action
    // can only be the pickup.
    const auto pickup =
        std::static_pointer_cast<LocalPlayerBooksPickupAction>(m_Player->executeAction);
    EXPECT_EQ(pickup->priority, 200);
    EXPECT_EQ(pickup->selectedBooks.size(), 3u) << "the one ahead is reached by the sweep";
    ASSERT_TRUE(m_Player->ExecuteCurrentAction());
    ASSERT_TRUE(RunUntil([&] { return m_Body->BookCount() == 3; }, 3));
    EXPECT_EQ(told, 3);
    // Equal to the number carried, so the hands now count as full.
    m_Body->bookCarryLimit = 3;
    DropBook({0.6f, 0.05f, 0.5f});
    m_Player->ValidateCurrentAction();
    // The same quarter as for a counter: 200 / 4 = 50.
    EXPECT_EQ(pickup->priority, 50) << "full hands rate it lower";
}

TEST_F(FairLocalPlayerTest, AStandTakesOnlyAsManyBooksAsItHasFreeSlots) {
    Carry(5);
    // One of three slots is taken, which leaves room for two of the five books.
    m_Stand->slots[0]->isUsed = true;
    // Moved only after the books are in hand, as they were dropped around the middle of the shop.
    // The body now stands 1 m before the stand and faces it.
    Face(0, {-6, 0, -1});
    m_Stand->AttemptPlayerRemoveBooks();
    m_Player->ValidateCurrentAction();
    ASSERT_TRUE(m_Player->HasExecuteAction());
    const auto fill =
        std::static_pointer_cast<LocalPlayerAddBooksToShelfAction>(m_Player->executeAction);
    EXPECT_EQ(fill->ActionType(), PlayerActionType::DROP_BOOKS_TO_SHELF);
    EXPECT_EQ(fill->priority, 100);
    ASSERT_TRUE(m_Player->ExecuteCurrentAction());
    // The number to place is fixed when the action starts: the smaller of books carried and slots
    // free, here 2 of 5.
    EXPECT_EQ(fill->currentBehaviour->selectedBooks.size(), 2u);
    RunFor(0.15);
    // Gets past the wait while the first two books are still in the air. Their slots must already
    // count as given, or the second press would send more.
    m_Player->actionPassedTime = 1;
    EXPECT_TRUE(m_Player->ExecuteCurrentAction()) << "pressed again while they fly";
    RunFor(1);
    // 5 - 2 = 3, so the second press gave nothing away.
    EXPECT_EQ(m_Body->BookCount(), 3) << "no slot was left to give";
    EXPECT_TRUE(m_Stand->AllSlotsUsed());
    fill->Invalidate();
    EXPECT_EQ(fill->priority, -100);
}

TEST_F(FairLocalPlayerTest, AShockFellsThePlayerAwayFromTheRobotOnceInFiveSeconds) {
    m_Player->SetActiveState();
    // Behind the player, which stands at the origin, so away from the robot is +z.
    const Ref<VacuumRobot> robot = MakeRobot({0, 0, -1});
    int falls = 0;
    m_Player->onFallingOver.Add(Forever, [&] { ++falls; });
    m_Player->GetObject()->SendMessage("AttemptHitByShock", Argument(robot));
    EXPECT_EQ(falls, 1);
    EXPECT_FALSE(m_Body->IsAttackable());
    ASSERT_TRUE(m_Player->GetCurrentState().As<LocalPlayerFallOverState>());
    const auto fall = m_Body->GetCurrentState().As<PlayerCharacterFallOverState>();
    ASSERT_TRUE(fall);
    // The fall goes 1.5 m along the line from the robot through the player.
    EXPECT_THAT(fall->target, IsNear(Vector3(0, 0, 1.5f), 1e-3f));

    ASSERT_TRUE(RunUntil([&] { return fall->currentAction == FallAction::FALLING; }, 2));
    m_Player->AttemptHitByShock(robot);
    EXPECT_EQ(falls, 1) << "not while it is invulnerable";
    // The fall ends through two clip events, landing and then getting up. Only after the second
    // are both the player and its body active again.
    m_Body->GetObject()->SendMessage("OnAnimEventFallLandedCompleted");
    RunFor(0.2);
    m_Body->GetObject()->SendMessage("OnAnimEventGetUpCompleted");
    EXPECT_TRUE(m_Player->GetCurrentState().As<LocalPlayerActiveState>());
    EXPECT_TRUE(m_Body->GetCurrentState().As<PlayerCharacterActiveState>());

    // Being back on its feet does not end the protection: the body can be shocked again only when
    // its time has run out.
    RunFor(5);
    EXPECT_TRUE(m_Body->IsAttackable());
    m_Player->AttemptHitByShock(robot);
    EXPECT_EQ(falls, 2);
}

TEST_F(FairLocalPlayerTest, AFallThatWouldHitAWallTurnsOffItAndStaysShort) {
    // The wall reaches from z = 1 to z = 2, so the usual fall to z = 1.5 would end inside it.
    Spawn("{name: Wall, layer: Obstacle, position: [0, 0.25, 1.5], components: {BoxCollider: "
          "{size: [6, 0.5, 1]}}}",
          m_Shop);
    m_Player->AttemptHitByShock(MakeRobot({0, 0, -1}));
    const auto fall = m_Body->GetCurrentState().As<PlayerCharacterFallOverState>();
    ASSERT_TRUE(fall);
    // The fall turns back towards the robot and is cut to 0.5 m.
    EXPECT_THAT(fall->target, IsNear(Vector3(0, 0, -0.5f), 1e-2f));
}

TEST_F(FairLocalPlayerTest, TheGameEndHoldsTheBodyWhateverThePlayerWasDoing) {
    // Starts from a fall, the state most likely to go on moving the body by itself. The end must
    // replace it on the body as well as on the player.
    m_Player->AttemptHitByShock(MakeRobot({0, 0, -1}));
    m_Player->SetInActiveState();
    EXPECT_TRUE(m_Body->GetCurrentState().As<PlayerCharacterInActiveState>());
    EXPECT_TRUE(m_Body->currentRigidBody->IsKinematic());
}

/// The player walking by keys and touches.
class FairPlayerInputTest : public FairLocalPlayerTest {
protected:
    // One frame for the press and one for the release, so that polling code sees both.
    static void Tap(Key key) {
        InputFeed::PressKey(key);
        RunFrames();
        InputFeed::ReleaseKey(key);
        RunFrames();
    }
};

TEST_F(FairPlayerInputTest, HeldKeysSteerInEightDirectionsLeftBeforeRightAndUpBeforeDown) {
    m_Player->SetActiveState();
    m_Player->SetInteractionEnabled(true);
    int moves = 0;
    m_Player->onMoved.Add(Forever, [&] { ++moves; });
    InputFeed::PressKey(Key::Up);
    InputFeed::PressKey(Key::A);
    RunFor(1.5);
    EXPECT_TRUE(m_Body->isMoving);
    // Up is 0 degrees and left is 270, so both together give 315. The difference is taken as an
    // angle, so values that wrap past 360 still compare correctly.
    EXPECT_NEAR(Math::DeltaAngle(m_Body->targetAngle, 315), 0, 1);
    EXPECT_EQ(m_Player->moveTargetSpeed, m_Body->maxSpeed);
    EXPECT_GT(m_Body->MovementVelocitySpeed(), 0.5f);

    InputFeed::ReleaseKey(Key::Up);
    // A is still held, so left and right are now down together and left wins, giving 270.
    InputFeed::PressKey(Key::Right);
    RunFor(1.5);
    EXPECT_NEAR(Math::DeltaAngle(m_Body->targetAngle, 270), 0, 1);
    // Starting to walk counts as one move and the change of direction as the second; holding a key
    // adds none.
    EXPECT_EQ(moves, 2);

    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_FALSE(m_Body->isMoving);
    EXPECT_FALSE(m_Player->isMovementKeyDown);
    EXPECT_EQ(m_Player->moveTargetSpeed, m_Body->minSpeed);
}

TEST_F(FairPlayerInputTest, SpaceRunsTheCurrentActionOnlyWhileInteractionIsOn) {
    m_Player->SetActiveState();
    m_First->StartPlayerBookRequest();
    // Held through the part where interaction is off, so it can be seen to take effect as soon as
    // interaction is switched on.
    InputFeed::PressKey(Key::Up);
    Tap(Key::Space);
    EXPECT_FALSE(m_Body->isMoving);
    EXPECT_FALSE(m_Player->HasExecuteAction()) << "nothing is chosen while it is off";
    EXPECT_FALSE(m_First->IsRequestingBook());

    m_Player->SetInteractionEnabled(true);
    EXPECT_TRUE(m_Body->isMoving) << "a key held meanwhile starts the walk";
    InputFeed::ReleaseKey(Key::Up);
    // The body has begun to walk, so it is put back 1 m in front of the counter's target, facing
    // it.
    Face(0, {0, 0, 1});
    Tap(Key::Space);
    EXPECT_TRUE(m_First->IsRequestingBook());
}

TEST_F(FairPlayerInputTest, ASwipeStartsTheBodyOnlyOnceItIsLongEnoughAndLiftingBrakes) {
    // Set before the active state is entered, so that the state begins with touch on.
    InputFeed::SetTouchSupported(true);
    m_Player->SetActiveState();
    m_Player->SetInteractionEnabled(true);
    const auto input = m_Player->GetCurrentState().As<LocalPlayerActiveState>();
    ASSERT_TRUE(input->isTouchEnabled);
    InputFeed::PressFinger(1, {400, 300});
    RunFrames();
    // 5 units to the side are too short for a swipe, while the 40 reached below are enough. The
    // finger must stay followed in between, as the distance builds up from where it went down.
    InputFeed::MoveFinger(1, {405, 300});
    RunFrames();
    EXPECT_FALSE(m_Body->isMoving);
    EXPECT_NE(input->lastTouchFingerId, -1) << "the finger is still followed";

    InputFeed::MoveFinger(1, {440, 300});
    RunFrames();
    EXPECT_TRUE(m_Body->isMoving);
    EXPECT_NEAR(m_Body->FacingAngle(), 90, 0.5f) << "turned at once to the swipe";
    // A fresh swipe starts at the lower walking speed of 2 and not at the full 5.
    EXPECT_EQ(m_Player->moveTargetSpeed, m_Body->minMoveSpeed);

    InputFeed::ReleaseFinger(1);
    RunFrames(3);
    EXPECT_FALSE(m_Body->isMoving);
    EXPECT_EQ(m_Player->moveTargetSpeed, m_Body->minSpeed);
    // Lifting the finger swaps the acceleration for the braking rate, so the body slows down to
    // its minimum speed.
    EXPECT_EQ(m_Player->moveTargetAccel, m_Player->moveBrakeSpeed);
    EXPECT_EQ(input->lastTouchFingerId, -1);
}

}
}
