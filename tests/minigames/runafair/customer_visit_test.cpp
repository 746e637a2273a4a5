/*
 * Plays whole customer visits in a small shop with physics and navigation: coming in, collecting
 * books, queueing, being served or giving up, and leaving. The fixture builds the shop, stocks the
 * stand and sends one customer on its way; each test then changes the order, the books or the
 * clock and polls until the customer reaches a state. No animations play here, so the steps that
 * wait for a clip go on only when a test sends the clip's event as a message. The customer's
 * states drive the flow, while the tests with a player also follow how the player's state, the
 * till and the customer hand over to one another.
 */
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/cash_register.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/player_input_state.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

// This text is joined on after "components:", so its first entries must keep their two-space
// indent, while "children" at the margin belongs to the character itself. It names test/bag and
// test/bubble, which the fixture has to register.
constexpr char Walker[] = R"(
  CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
  Body3D: {gravityScale: 0}
  NavCut: {radius: 0.4}
  NavMarker: {use: Ignored}
  RunAFair.CustomerCharacter:
    currentRigidBody: ./
    currentCollider: ./
    navMeshCut: ./
    bookStack: ./Stack
    bookStackTargetTransform: ./Hands
    ShoppingBagTemplate: test/bag
    accelSpeed: 4
    brakeSpeed: 8
    moveSpeed: 0
    maxSpeed: 8
    minSpeed: 0
    turnSpeed: 0.5
    turnLimit: 10
    moveWithinAngle: 60
    speedDecay: 10
    ReactionMessageTemplates:
      - {messageType: ORDER_COMPLETED, Template: test/bubble}
      - {messageType: ANGRY, Template: test/bubble}
      - {messageType: WAITING_FOR_ORDER, Template: test/bubble}
    seekSteering: {isEnabled: true, maxAcceleration: 1}
children:
  - {name: Hands, position: [0, 1, 0.6]}
  - name: Stack
    position: [0, 1, 0.8]
    components:
      BoxCollider: {size: [0.4, 0.4, 0.4]}
      RunAFair.CharacterPropBookStack: {currentCollider: ./}
)";

/// A shop of 20 by 20 m entered by a door at its south side, with a stand of three Vornash
/// books to the east, a till with a queue of two places to the west, and a spot to stand on.
class FairCustomerVisitTest : public EngineTest {
protected:
    // The order matters: first the templates the customer refers to, then the shop, the books on
    // their slots, and last the customer, who starts arriving at once.
    FairCustomerVisitTest() {
        AddContent("test/customer_body.template.yaml",
                   std::string("name: CustomerCharacter\ntag: Character\ncomponents:") + Walker);
        AddContent("test/bag.template.yaml", "name: Bag");
        AddContent("test/bubble.template.yaml", R"(
name: Bubble
components: {RunAFair.CustomerCharacterReactionMessage: {}})");
        // The floor's top lies at y = 0. The door's path runs from z = -9 outside to z = -6
        // inside. The stand is turned by -90 degrees, so its front point, 1.2 m ahead of it, lies
        // at x = 3.8, towards the middle of the room. The queue places are at (-5, 0, 3) and (-5,
        // 0, 1.5).
        m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}, NavSurface: {}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
  - name: Door
    position: [0, 0, -8]
    components: {RunAFair.RoomDoor: {startPathTarget: ./Outside, endPathTarget: ./Inside}}
    children: [{name: Outside, position: [0, 0, -1]}, {name: Inside, position: [0, 0, 2]}]
  - name: Stand
    position: [5, 0, 0]
    rotation: [0, -90, 0]
    components: {RunAFair.BookStand: {slotsTransform: ./Slots, pathTarget: ./Front}}
    children:
      - {name: Front, position: [0, 0, 1.2]}
      - name: Slots
        children:
          - {name: A, position: [-0.5, 1, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: B, position: [0, 1, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: C, position: [0.5, 1, 0], components: {RunAFair.BookStandSlot: {}}}
  - name: Till
    position: [-5, 0, 3]
    components: {RunAFair.PaymentArea: {customerQueue: ./Queue, cashRegister: ./Register}}
    children:
      - {name: Register, components: {RunAFair.CashRegister: {}}}
      - name: Queue
        components: {RunAFair.PaymentAreaCustomerQueue: {paymentArea: .., queueLocations: [./First, ./Second]}}
        children:
          - {name: First, components: {RunAFair.PaymentAreaCustomerQueueLocation: {paymentArea: ../..}}}
          - {name: Second, position: [0, 0, -1.5], components: {RunAFair.PaymentAreaCustomerQueueLocation: {paymentArea: ../..}}}
  - {name: Spot, position: [0, 0, 5], components: {RunAFair.CustomerLocation: {}}}
)");
        m_Door = m_Shop->FindChild("Door")->GetComponent<RoomDoor>();
        m_Stand = m_Shop->FindChild("Stand")->GetComponent<BookStand>();
        m_Till = m_Shop->FindChild("Till")->GetComponent<PaymentArea>();
        // The books are stored in slot order, so m_Books[0] lies on the first slot; the tests rely
        // on this. isUsed means that somebody has claimed the book, so it is cleared to let the
        // customer choose it.
        for (const Ref<BookStandSlot>& slot : m_Stand->slots) {
            const auto book = Spawn(R"(
name: Vornash Book
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                                    m_Shop)
                                  ->GetComponent<Book>();
            book->GetObject()->SetPosition(slot->Position());
            slot->SetBook(book);
            book->isUsed = false;
            m_Books.push_back(book);
        }
        m_Customer = Spawn(R"(
name: Customer
components:
  RunAFair.CustomerPlayer: {CharacterTemplate: test/customer_body, arriveTotalTime: 0}
)",
                           m_Shop)
                         ->GetComponent<CustomerPlayer>();
        // The body must exist before the arriving state is set. The order is written only after
        // some frames have run, so it holds whatever the arrival itself may have set.
        m_Customer->CreateCharacter();
        m_Customer->SetArrivingStoreState();
        RunFrames();
        // Two Vornash books, and all the time in the world.
        m_Customer->requiredBookTypes = {BookType::VORNASH, BookType::VORNASH};
        m_Customer->orderTotalTime = 600;
        // With the clock off, orderPassedTime changes only through what a test does. The patience
        // test turns the clock on again.
        m_Customer->isTimerEnabled = false;
    }

    /// Runs until `done`, opening the door whenever it is asked to open, as its clip would.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        // The door is looked after inside the polled condition, before the test's own question.
        // Tests that wait for the customer to come in or go out should therefore wait through
        // here.
        return RunUntil(
            [&] {
                if (m_Door && m_Door->IsOpening())
                    m_Door->GetObject()->SendMessage("OnAnimEventDoorOpened");
                return done();
            },
            seconds);
    }

    /// The player with its body, not yet placed.
    Ref<LocalPlayer> MakePlayer() {
        // The player is returned with no state set and no interaction enabled; a test that needs
        // them sets them after placing the player.
        const auto player = Spawn("{name: Player, components: {RunAFair.LocalPlayer: {}}}")
                                ->GetComponent<LocalPlayer>();
        player->CharacterTemplate = Template::Parse(R"(
name: PlayerCharacter
tag: Character
components:
  CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
  Body3D: {gravityScale: 0, bodyType: Kinematic}
  RunAFair.PlayerCharacter: {currentRigidBody: ./, currentCollider: ./})");
        player->CreateCharacter();
        return player;
    }

    template <class State>
    bool IsIn() const {
        // The reference turns empty once the customer has left the scene, so this also answers
        // false for a customer who is gone.
        return m_Customer && bool(m_Customer->GetCurrentState().As<State>());
    }

    Ref<SceneObject> m_Shop;
    Ref<RoomDoor> m_Door;
    Ref<BookStand> m_Stand;
    Ref<PaymentArea> m_Till;
    // In slot order: m_Books[i] starts on slot i of the stand.
    std::vector<Ref<Book>> m_Books;
    // Becomes empty when the customer has walked out and been removed.
    Ref<CustomerPlayer> m_Customer;
};

TEST_F(FairCustomerVisitTest, ACustomerComesInTakesItsBooksQueuesIsServedAndLeaves) {
    int entered = 0;
    int collected = 0;
    int exited = 0;
    m_Customer->onStoreEntered.Add(Forever, [&] { ++entered; });
    m_Customer->onBookCollected.Add(Forever, [&](Ref<Book>) { ++collected; });
    m_Customer->onStoreExited.Add(Forever, [&] { ++exited; });
    ASSERT_TRUE(PlayUntil([&] { return entered > 0; }, 3)) << "no wait for the first customer";
    EXPECT_FALSE(m_Door->IsAvailable()) << "the door is held while it comes through";

    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerCollectBooksState>(); }, 15));
    EXPECT_TRUE(m_Door->IsAvailable());
    // Holding on to the state lets the test watch its choice of books, which need not be made in
    // the frame the state begins.
    const auto collect = m_Customer->GetCurrentState().As<CustomerCollectBooksState>();
    ASSERT_TRUE(PlayUntil([&] { return !collect->selectedBooks.empty(); }, 5));
    EXPECT_EQ(collect->selectedBooks, (std::vector{m_Books[0], m_Books[1]}))
        << "the first free ones in slot order";
    EXPECT_TRUE(m_Books[0]->isUsed) << "claimed, so that nobody else takes it";

    ASSERT_TRUE(PlayUntil([&] { return collected == 2; }, 20));
    EXPECT_TRUE(m_Customer->HasAllBooks());
    EXPECT_TRUE(m_Stand->slots[2]->HasAvailableBook()) << "the third is left";

    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerWaitingAtRegisterState>(); }, 20));
    EXPECT_EQ(m_Customer->actionState, CustomerPlayer::ActionState::BUYING_BOOKS);
    // With nobody else in the shop, the customer gets the front place and is the next to be
    // served.
    EXPECT_EQ(m_Till->customerQueue->NextCustomerCharacter(), m_Customer->character);
    EXPECT_TRUE(m_Till->HasAvailableCustomer());

    // No player takes part in this test, so these two calls stand for the serve: the first puts
    // the customer in the served state, the second closes the order and sends it off.
    m_Customer->SetOrderProcessedState();
    m_Customer->CompletedOrder();
    EXPECT_TRUE(m_Customer->IsOrderCompleted());
    EXPECT_EQ(m_Customer->actionState, CustomerPlayer::ActionState::LEAVING_STORE);
    ASSERT_TRUE(PlayUntil([&] { return exited > 0; }, 30));
    // The exit event may come before the customer is taken out of the scene, so some frames run
    // before the reference is expected to be empty.
    RunFrames();
    EXPECT_FALSE(m_Customer) << "gone once it has walked out";
    EXPECT_FALSE(m_Till->customerQueue->First()->IsUsed());
}

TEST_F(FairCustomerVisitTest, ACustomerWaitingWithItsBackToTheStandTurnsRoundForItsBooks) {
    // With each book claimed, the customer finds nothing to collect and goes to stand on the spot
    // instead.
    for (const Ref<Book>& book : m_Books)
        book->isUsed = true;
    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerMoveToLocationState>(); }, 15))
        << "nothing on the stand yet";
    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerActiveState>(); }, 15));
    // Facing the way the stand faces, with the stand behind it.
    const Ref<CustomerCharacter> body = m_Customer->character;
    // A yaw of 270 degrees is the stand's own -90, so the customer has its back to the stand at x
    // = 5. It keeps this for a second before the books become free.
    body->SetPosition(body->Position(), Quaternion::Euler({0, 270, 0}));
    RunFor(1);
    for (const Ref<Book>& book : m_Books)
        book->isUsed = false;
    int collected = 0;
    m_Customer->onBookCollected.Add(Forever, [&](Ref<Book>) { ++collected; });
    EXPECT_TRUE(PlayUntil([&] { return collected == 2; }, 20));
}

TEST_F(FairCustomerVisitTest, ThePlayerRingsUpTheSaleAndBothSlapHandsBeforeTheCustomerLeaves) {
    const auto player = MakePlayer();
    // The till is at z = 3, so the player stands 2 m behind it, and the half turn makes it face
    // the till.
    player->SetOriginPosition({-5, 0, 5}, Quaternion::Euler({0, 180, 0}));
    player->SetActiveState();
    player->SetInteractionEnabled(true);
    // The long limit covers the whole way: through the door, to the stand for two books, and
    // across to the queue.
    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerWaitingAtRegisterState>(); }, 40));

    // The player carries nothing, so there is no unloading step, and the customer and the till
    // change state within this call.
    player->SetOrderProcessingState(m_Till, m_Customer);
    EXPECT_FALSE(player->isInteractionEnabled);
    EXPECT_TRUE(IsIn<CustomerOrderProcessedState>()) << "no books to unload: straight to the till";
    EXPECT_EQ(m_Till->statusType, PaymentArea::StatusType::PROCESSING_ORDER);
    // The start of the sale is what sets off the high five on both sides; each body gets its own
    // behaviour.
    m_Till->cashRegister->GetObject()->SendMessage("OnAnimEventSaleStarted");
    RunFrames();
    const Ref<PlayerCharacter> body = player->character;
    ASSERT_TRUE(body->emotionBehaviour.As<PlayerHighFiveEmotionBehaviour>());
    ASSERT_TRUE(m_Customer->character->emotionBehaviour.As<HighFiveEmotionBehaviour>());
    // The till is ready again as soon as the sale ends, without waiting for the hands.
    m_Till->cashRegister->GetObject()->SendMessage("OnAnimEventSaleCompleted");
    EXPECT_EQ(m_Till->statusType, PaymentArea::StatusType::READY);

    // Each side finishes on the event sent to its own body. The player's brings back its active
    // state and interaction; the order is completed only by the customer's.
    body->GetObject()->SendMessage("OnAnimEventHighFivePlayCompleted");
    EXPECT_TRUE(player->GetCurrentState().As<LocalPlayerActiveState>());
    EXPECT_TRUE(player->isInteractionEnabled);
    EXPECT_FALSE(m_Customer->IsOrderCompleted()) << "it waits for its own hand";
    m_Customer->character->GetObject()->SendMessage("OnAnimEventHighFivePlayCompleted");
    EXPECT_TRUE(m_Customer->IsOrderCompleted());
    EXPECT_TRUE(IsIn<CustomerLeaveStoreState>());
}

TEST_F(FairCustomerVisitTest, ACustomerWhoseServeIsCutOffDecidesAgain) {
    const auto player = MakePlayer();
    player->SetOriginPosition({-5, 0, 5}, Quaternion::Identity);
    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerWaitingAtRegisterState>(); }, 40));
    player->SetOrderProcessingState(m_Till, m_Customer);
    // Going back to the active state breaks off the serve before the sale has started. The
    // customer must drop out of the served state within the same call, with its order still open.
    player->SetActiveState();
    EXPECT_FALSE(IsIn<CustomerOrderProcessedState>())
        << "a player felled before the sale leaves the customer free";
    EXPECT_TRUE(m_Customer->IsOrderInCompleted());
}

TEST_F(FairCustomerVisitTest, ACustomerWhoGivesUpWhileTheBooksAreUnloadedIsNotServed) {
    // The drop area under the till gives the player a place to unload, which the other serving
    // tests do without.
    Spawn("{name: Desk, components: {RunAFair.BookDropArea: {}}}", m_Till->GetObject());
    const auto player = MakePlayer();
    player->SetOriginPosition({-5, 0, 5}, Quaternion::Euler({0, 180, 0}));
    player->SetActiveState();
    player->SetInteractionEnabled(true);
    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerWaitingAtRegisterState>(); }, 40));
    // The book is put on the player's pile by hand. A pile that isn't empty is what puts the
    // unloading step before the sale.
    const Ref<Book> carried = m_Books.front();
    carried->isCollected = true;
    player->character->books.push_back(carried);

    player->SetOrderProcessingState(m_Till, m_Customer);
    EXPECT_FALSE(IsIn<CustomerOrderProcessedState>()) << "the books go onto the desk first";
    // The customer gives up in the middle of the unloading. Two seconds let the unloading run on,
    // and its end must not start a sale for a customer whose order has failed; the player has to
    // be free to act again.
    m_Customer->FailedOrder();
    RunFor(2);
    EXPECT_FALSE(IsIn<CustomerOrderProcessedState>());
    EXPECT_NE(m_Till->statusType, PaymentArea::StatusType::PROCESSING_ORDER);
    EXPECT_TRUE(player->GetCurrentState().As<LocalPlayerActiveState>());
    EXPECT_TRUE(player->isInteractionEnabled);
}

TEST_F(FairCustomerVisitTest, APatientCustomerLosesPatienceThenTimeAndGivesUp) {
    m_Customer->isTimerEnabled = true;
    m_Customer->orderTotalTime = 12;
    // The stand holds only Vornash books, so this order can't be met, and the customer waits until
    // its time is up.
    m_Customer->requiredBookTypes = {BookType::GORVANE};
    int low = 0;
    int failed = 0;
    m_Customer->onTimeLow.Add(Forever, [&] { ++low; });
    m_Customer->onOrderFailed.Add(Forever, [&] { ++failed; });
    // Either state will do: the customer may be on its way to the spot or already standing there.
    ASSERT_TRUE(PlayUntil(
        [&] { return IsIn<CustomerMoveToLocationState>() || IsIn<CustomerActiveState>(); }, 15))
        << "no stand has its brand: it stands about";
    // Patience runs out before the 12 seconds of the order do, so frustration comes first and
    // anger later.
    ASSERT_TRUE(PlayUntil(
        [&] {
            return m_Customer->character->emotionType == CustomerCharacter::EmotionType::FRUSTRATED;
        },
        30));
    EXPECT_GE(m_Customer->interactionWaitTime, CustomerPlayer::PatienceTime);
    EXPECT_TRUE(IsIn<CustomerEmotionReactionState>());
    EXPECT_FALSE(m_Customer->isInteractable);
    // The event ends the frustrated reaction, and the order's clock then runs on to the angry one.
    // Time stays low for a while, yet onTimeLow may be raised only once.
    m_Customer->character->GetObject()->SendMessage("OnAnimEventFrustratedPlayCompleted");
    ASSERT_TRUE(PlayUntil(
        [&] { return m_Customer->character->emotionType == CustomerCharacter::EmotionType::ANGRY; },
        20));
    EXPECT_EQ(low, 1);
    // The order fails when the angry clip ends, not when the anger begins; the customer then
    // leaves.
    m_Customer->character->GetObject()->SendMessage("OnAnimEventAngryPlayCompleted");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(m_Customer->orderState, CustomerPlayer::OrderState::FAILED);
    EXPECT_TRUE(IsIn<CustomerLeaveStoreState>());
}

// Needed books are matched one for one. Of Vornash, Gorvane, Vornash, a carried Vornash strikes
// out one, leaving Gorvane and Vornash; a second leaves Gorvane alone, a count of 1.
TEST_F(FairCustomerVisitTest, TheBooksStillNeededCountEachBrandAsOftenAsItIsWanted) {
    m_Customer->requiredBookTypes = {BookType::VORNASH, BookType::GORVANE, BookType::VORNASH};
    const Ref<CustomerCharacter> body = m_Customer->character;
    body->books.push_back(m_Books[0]);
    EXPECT_EQ(m_Customer->BookTypesNeeded(), (std::vector{BookType::GORVANE, BookType::VORNASH}));
    body->books.push_back(m_Books[1]);
    EXPECT_EQ(m_Customer->CollectBooksCount(), 1);
    m_Customer->requiredBookTypes = {};
    EXPECT_TRUE(m_Customer->HasAllBooks()) << "an order of no books is complete at once";
}

TEST_F(FairCustomerVisitTest, AKnockCostsOrderTimeAndTheThirdUsesItAllUp) {
    m_Customer->isAttackable = true;
    ASSERT_TRUE(PlayUntil([&] { return IsIn<CustomerCollectBooksState>(); }, 15));
    for (int knock = 1; knock <= 3; ++knock) {
        // A knock leaves the customer invulnerable for a time. Clearing that and making it
        // attackable again lets each pass land its own knock, and means that the two refused hits
        // below aren't turned away by the timer.
        m_Customer->RemoveInvulnerableTimer();
        m_Customer->isAttackable = true;
        const float before = m_Customer->orderPassedTime;
        m_Customer->GetObject()->SendMessage("AttemptHitByShock", Argument(Ref<VacuumRobot>()));
        EXPECT_EQ(m_Customer->orderPassedTime, before) << "no robot, no knock";
        ContactListener::ContactType bump;
        // The customer's own collider serves here as an example of a collider that belongs to a
        // character.
        bump.other = m_Customer->character->currentCollider;
        m_Customer->OnCharacterCollision(bump);
        EXPECT_EQ(m_Customer->orderPassedTime, before) << "not another character";
        // A shock by hand: the record's own knock, as the robot's would be.
        m_Customer->character->hitCount = knock - 1;
        // The callback fills in the direction and force of the fall for the new state. With
        // hitCount set to 0, 1 and 2 on the three passes, the last fall comes after two recorded
        // knocks.
        m_Customer->SetState<CustomerFallOverState>([](CustomerFallOverState& fall) {
            fall.direction = Vector3::Forward;
            fall.forceAmount = 30;
        });
        // The first two knocks add 4 seconds each. That leaves most of the 600 seconds, so the
        // third can empty the clock only by using up all that remains.
        if (knock < 3)
            EXPECT_EQ(m_Customer->orderPassedTime, before + 4) << knock;
        else
            EXPECT_TRUE(m_Customer->CheckWaitingTimeEmpty());
    }
}

}
}
