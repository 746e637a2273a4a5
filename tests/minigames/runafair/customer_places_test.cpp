/*
 * Checks how customers hold and give up places in the shop, and how the till reacts to whoever
 * stands in its zones. One fixture spawns a floor spot and a till with a queue; the other adds a
 * player. The bodies are kinematic and are placed by hand, so a test moves one and then runs
 * frames or a little time before it looks at the result. A held place is not given up when release
 * is requested: a later frame has to find the customer gone from it.
 */
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/cash_register.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

// Without gravity and with a kinematic body, a customer stays where a test puts it. The capsule's
// centre at half its height puts the feet at the origin, so a body placed at y = 0 stands inside
// the zones, which reach from y = 0 to 2.
constexpr char CustomerBody[] = R"(
name: CustomerCharacter
tag: Character
components:
  CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
  Body3D: {gravityScale: 0, bodyType: Kinematic}
  RunAFair.CustomerCharacter: {currentRigidBody: ./, currentCollider: ./}
)";

/// A spot on the floor, and a till whose queue has three places, front first, with its two
/// zones: the player's at x = 4 and the customers' at x = -4.
class FairPlacesTest : public EngineTest {
protected:
    // The customer is spawned as a child of the shop, so a test may drop the returned reference
    // and the customer still stands there.
    Ref<CustomerCharacter> MakeCustomer(Vector3 at) {
        const auto body = Spawn(CustomerBody, m_Shop)->GetComponent<CustomerCharacter>();
        body->SetPosition(at, Quaternion::Identity);
        return body;
    }

    // The till stands at z = 10, so its zones are centred on (4, 0, 10) and (-4, 0, 10) and reach
    // 1 m to each side. The queue places lie at z = 10, 9 and 8, front to back.
    Ref<SceneObject> m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {}}
children:
  - name: Spot
    components: {RunAFair.CustomerLocation: {}}
  - name: Till
    position: [0, 0, 10]
    components:
      RunAFair.PaymentArea: {cashRegister: ./Register, customerQueue: ./Queue}
    children:
      - {name: Register, components: {RunAFair.CashRegister: {}}}
      - name: PlayerTrigger
        position: [4, 0, 0]
        components: {BoxCollider: {size: [2, 2, 2], center: [0, 1, 0], isTrigger: true}, RunAFair.PaymentAreaCharacterTrigger: {}}
      - name: CustomerTrigger
        position: [-4, 0, 0]
        components: {BoxCollider: {size: [2, 2, 2], center: [0, 1, 0], isTrigger: true}, RunAFair.PaymentAreaCharacterTrigger: {}}
      - name: Queue
        components: {RunAFair.PaymentAreaCustomerQueue: {queueLocations: [./A, ./B, ./C]}}
        children:
          - {name: A, components: {RunAFair.PaymentAreaCustomerQueueLocation: {}}}
          - {name: B, position: [0, 0, -1], components: {RunAFair.PaymentAreaCustomerQueueLocation: {}}}
          - {name: C, position: [0, 0, -2], components: {RunAFair.PaymentAreaCustomerQueueLocation: {}}}
)");
    // These members are initialised in the order of their declaration, so m_Shop must stay above
    // them and m_Till above m_Queue.
    Ref<CustomerLocation> m_Spot = m_Shop->FindChild("Spot")->GetComponent<CustomerLocation>();
    Ref<PaymentArea> m_Till = m_Shop->FindChild("Till")->GetComponent<PaymentArea>();
    Ref<PaymentAreaCustomerQueue> m_Queue = m_Till->customerQueue;
};

TEST_F(FairPlacesTest, ASpotIsFreedOnlyOnceItsCustomerHasWalkedOffIt) {
    const Ref<CustomerCharacter> customer = MakeCustomer({});
    m_Spot->usedCharacter = customer;
    // Asking twice must still leave a single watcher component on the spot, which the count below
    // checks.
    m_Spot->CheckForRemoveCharacter();
    m_Spot->CheckForRemoveCharacter();
    EXPECT_EQ(m_Spot->GetObject()->GetComponents<RemoveCharacterFromCustomerLocation>().size(), 1u);
    RunFrames(3);
    EXPECT_TRUE(m_Spot->IsUsed()) << "still standing on it";
    // Half a metre from the spot at the origin already counts as having left it. The watcher then
    // frees the spot and takes itself off the object.
    customer->SetPosition({0.5f, 0, 0}, Quaternion::Identity);
    RunFrames();
    EXPECT_FALSE(m_Spot->IsUsed());
    EXPECT_FALSE(m_Spot->GetObject()->GetComponent<RemoveCharacterFromCustomerLocation>());

    const Ref<CustomerCharacter> leaving = MakeCustomer({});
    m_Spot->usedCharacter = leaving;
    m_Spot->CheckForRemoveCharacter();
    // This customer never walks off; it leaves the scene while the spot still refers to it. The
    // watcher has to cope with that and also end, for which the test allows a second run of
    // frames.
    leaving->RemoveFromScene();
    RunFrames();
    EXPECT_FALSE(m_Spot->IsUsed()) << "a customer who has gone holds nothing";
    RunFrames();
    EXPECT_FALSE(m_Spot->GetObject()->GetComponent<RemoveCharacterFromCustomerLocation>());
}

// Place 0 is the front, and NextLocation leads towards it, so place 2 moves up to place 1.
TEST_F(FairPlacesTest, TheQueueCountsItsHeldPlacesAndCustomersMoveUpOneAtATime) {
    const auto& places = m_Queue->queueLocations;
    EXPECT_TRUE(places[0]->IsFirst());
    EXPECT_EQ(places[2]->NextLocation(), places[1]);
    const Ref<CustomerCharacter> last = MakeCustomer(places[2]->Position());
    last->SetQueueLocation(places[2]);
    EXPECT_EQ(m_Queue->QueueCount(), 1);
    EXPECT_FALSE(m_Queue->IsQueueFull());
    // The caller passes the condition as a member function. With only the back place held, the
    // search from the front returns place 0.
    EXPECT_EQ(
        m_Queue->GetNextAvailableQueueLocation(&PaymentAreaCustomerQueueLocation::IsAvailable),
        places[0]);

    // Release is requested while the customer's queueLocation still names the back place. From the
    // next line on the customer holds two places, until its body has left the old one.
    last->CheckForRemoveFromQueueLocation();
    last->SetQueueLocation(places[1]);
    RunFrames();
    EXPECT_TRUE(places[2]->IsUsed()) << "kept until it has left the place";
    last->SetPosition(places[1]->Position(), Quaternion::Identity);
    RunFrames();
    EXPECT_FALSE(places[2]->IsUsed());
    EXPECT_EQ(last->queueLocation, places[1]) << "the new place is not forgotten";

    // The first customer holds the middle place, so these two make it three of three.
    for (const auto& place : {places[0], places[2]})
        MakeCustomer(place->Position())->SetQueueLocation(place);
    EXPECT_TRUE(m_Queue->IsQueueFull());
    EXPECT_EQ(m_Queue->NextCustomerCharacter(), places[0]->usedCharacter);
}

/// The till with the player about.
class FairTillTest : public FairPlacesTest {
protected:
    // The template must be set before CreateCharacter, which builds the body from it. The player's
    // origin is then put 20 m from the till, well clear of both zones.
    FairTillTest() {
        m_Player = Spawn("{name: Player, components: {RunAFair.LocalPlayer: {}}}")
                       ->GetComponent<LocalPlayer>();
        m_Player->CharacterTemplate = Template::Parse(R"(
name: PlayerCharacter
tag: Character
components:
  CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
  Body3D: {gravityScale: 0, bodyType: Kinematic}
  RunAFair.PlayerCharacter: {currentRigidBody: ./, currentCollider: ./})");
        m_Body = m_Player->CreateCharacter();
        m_Player->SetOriginPosition({0, 0, -10}, Quaternion::Identity);
    }

    // The pause gives physics the steps it needs to report that the body has entered or left a
    // zone.
    void MoveBody(Vector3 at) {
        m_Body->SetPosition(at, Quaternion::Identity);
        RunFor(0.1);
    }

    Ref<LocalPlayer> m_Player;
    Ref<PlayerCharacter> m_Body;
};

TEST_F(FairTillTest, TheTillOffersToServeWhileThePlayerStandsInItsOwnZone) {
    MoveBody({-4, 0, 10});
    EXPECT_FALSE(m_Till->hasPlayer) << "the customers' zone is not the player's";
    EXPECT_FALSE(m_Player->HasAction(m_Till));
    MoveBody({4, 0, 10});
    EXPECT_TRUE(m_Till->hasPlayer);
    EXPECT_TRUE(m_Player->HasAction(m_Till));
    MoveBody({0, 0, -10});
    EXPECT_FALSE(m_Player->HasAction(m_Till));

    // The same check the other way round: a customer in the player's zone is not counted, and is
    // counted once it stands in its own.
    const Ref<CustomerCharacter> customer = MakeCustomer({4, 0, 10});
    RunFor(0.1);
    EXPECT_TRUE(m_Till->currentCustomers.empty()) << "a customer in the player's zone";
    customer->SetPosition({-4, 0, 10}, Quaternion::Identity);
    RunFor(0.1);
    EXPECT_EQ(m_Till->currentCustomers, (std::vector{customer}));
}

TEST_F(FairTillTest, ASaleRingsUpAndTheTillOffersTheNextServeToAPlayerStillThere) {
    MakeCustomer({-4, 0, 10});
    MoveBody({4, 0, 10});
    int started = 0;
    int completed = 0;
    m_Till->onSaleStarted.Add(Forever, [&] { ++started; });
    m_Till->onSaleCompleted.Add(Forever, [&] { ++completed; });
    m_Till->ProcessOrder();
    EXPECT_EQ(m_Till->statusType, PaymentArea::StatusType::PROCESSING_ORDER);
    // The offer is taken away by hand, so that the last check can pass only if the end of the sale
    // makes a new one.
    m_Player->RemoveAction(m_Till);
    const Ref<SceneObject> till = m_Till->cashRegister->GetObject();
    // The register has no animation here, so the test sends the events a clip would send. The
    // repeated start must not raise onSaleStarted again.
    till->SendMessage("OnAnimEventSaleStarted");
    till->SendMessage("OnAnimEventSaleStarted");
    EXPECT_EQ(started, 1) << "once a sale";
    till->SendMessage("OnAnimEventSaleCompleted");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m_Till->statusType, PaymentArea::StatusType::READY);
    EXPECT_TRUE(m_Player->HasAction(m_Till)) << "offered again without leaving the zone";
}

}
}
