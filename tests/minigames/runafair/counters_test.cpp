/*
 * Tests the shop's counters, which hand out books on order, and the stand that stores them in
 * slots. A small shop built in the fixture serves most tests, with door events sent by hand;
 * others use the real counter asset or a whole shop scene, where the clips and signs run by
 * themselves. An order raises a counter's pressure, time lowers it, and too much of it puts the
 * counter out of service for a while. Books carry an isUsed claim that has to be released before
 * the stand offers them.
 */
#include "engine/physics3d/body3d.h"
#include "engine/render/camera.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/developer_menu.h"
#include "minigames/runafair/game_data.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// A shop with a Vornash counter and a stand of three slots.
class FairCountersTest : public EngineTest {
protected:
    // The book template is added first because the shop spawned next names it by path. The
    // counter's trigger is a 2 m cube around (0, 1, 0), so it spans -1 to 1 in x and z; the player
    // test relies on that.
    FairCountersTest() {
        AddContent("test/vornash_book.template.yaml", R"(
name: Vornash Book
tag: Collectable
components:
  BoxCollider: {size: [0.3, 0.1, 0.4]}
  MeshRenderer: {mesh: {box: [0.3, 0.1, 0.4]}}
  RunAFair.Book: {currentCollider: ./})");
        m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {}}
children:
  - name: Templates
    components:
      RunAFair.RunAFairTemplateManager:
        SceneBookTemplates: [{type: VORNASH, Template: test/vornash_book}]
  - name: Counter
    position: [0, 1, 0]
    components:
      BoxCollider: {size: [2, 2, 2], isTrigger: true}
      RunAFair.BookPickupArea: {containerTransform: ./Inside, pressureAccel: 3}
    children: [{name: Inside, position: [0, 0.5, 0]}]
  - name: Stand
    position: [5, 0, 0]
    components: {RunAFair.BookStand: {slotsTransform: ./Slots}}
    children:
      - name: Slots
        children:
          - {name: A, components: {RunAFair.BookStandSlot: {}}}
          - {name: B, position: [0.4, 0, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: C, position: [0.8, 0, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: Spare, active: false, components: {RunAFair.BookStandSlot: {}}})");
        m_Counter = m_Shop->FindChild("Counter")->GetComponent<BookPickupArea>();
        m_Stand = m_Shop->FindChild("Stand")->GetComponent<BookStand>();
    }

    /// An order as the counter's clips play it: the doors open, stand open a moment, and shut.
    Ref<Book> Order(int& completions) {
        // The callback holds a reference to the caller's counter, so that variable must outlive
        // the request.
        m_Counter->RequestBook({Forever, [&completions] { ++completions; }});
        m_Counter->GetObject()->SendMessage("OnAnimEventDoorsOpened");
        // The book is fetched while the request state is still current; once the doors have shut,
        // the counter goes on to waiting or out of service and this cast would no longer fit.
        const auto state = m_Counter->GetCurrentState().As<PickupAreaRequestBookState>();
        const Ref<Book> book = state->currentBook;
        EXPECT_TRUE(book->isUsed);
        EXPECT_FALSE(book->isVisible) << "made unseen behind the doors";
        RunFor(0.1);
        EXPECT_TRUE(book->isVisible);
        // Until the doors shut, the book stays claimed and kinematic. Callers check that closing
        // them lifts both.
        EXPECT_TRUE(book->currentRigidBody->IsKinematic());
        m_Counter->GetObject()->SendMessage("OnAnimEventDoorsClosed");
        return book;
    }

    // Puts a book straight into the shop without an order, so no counter pressure builds up.
    Ref<Book> MakeBook() {
        return Instantiate(Assets::Load<Template>("test/vornash_book"), m_Shop)
            ->GetComponent<Book>();
    }

    Ref<SceneObject> m_Shop;
    Ref<BookPickupArea> m_Counter;
    Ref<BookStand> m_Stand;
};

TEST_F(FairCountersTest, AnOrderDeliversABookAndTooManyInARowSendTheCounterOutOfService) {
    int completions = 0;
    const Ref<Book> first = Order(completions);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first->isUsed);
    EXPECT_FALSE(first->currentRigidBody->IsKinematic());
    EXPECT_EQ(first->GetObject()->GetParent(), m_Shop) << "dropped onto the counter's parent";
    EXPECT_EQ(m_Counter->statusType, BookPickupArea::StatusType::WAITING);
    EXPECT_EQ(m_Shop->GetComponent<SceneEnvironment>()->books, std::vector{first});

    // Just 0.1 s passes inside each order, and at about 61% kept a second some 95% of the first
    // order's pressure is left when the second adds its own.
    const Ref<Book> second = Order(completions);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(second->isUsed) << "the book of the overheating order still comes";
    EXPECT_TRUE(m_Counter->IsInactive());
    // The two waits bracket a closure of about 4 s: still shut at 3.9 s, open again by 4.1 s.
    RunFor(3.9);
    EXPECT_TRUE(m_Counter->IsInactive());
    RunFor(0.2);
    EXPECT_EQ(m_Counter->statusType, BookPickupArea::StatusType::WAITING);
    // Decay at that rate would still leave about 14% after 4 s, so an exact zero means the
    // pressure is cleared on reopening.
    EXPECT_EQ(m_Counter->pressureAmount, 0);
}

TEST_F(FairCountersTest, TheDeveloperMenusWaitSignsStandOverEveryCounterFacingTheCameraAndGo) {
    Scenes::LoadNow("FAIR_BOOK_Shop_Morning");
    RunFrames(2);
    const auto counters = FindComponents<BookPickupArea>();
    ASSERT_FALSE(counters.empty());
    // The camera looks down at 52 degrees, so a sign that merely stood upright would fail the
    // facing check below: its dot product would be at most cos 52, about 0.62.
    Spawn("{name: Main Camera, tag: MainCamera, position: [0, 12.5, -11], rotation: [52, 0, 0], "
          "components: {Camera: {}}}");
    Spawn("from: minigames/runafair/developer/config_menu")
        ->GetComponent<RunAFairConfigMenu>()
        ->OnEventTryWaitSignsPress();
    RunFor(1);
    const auto signs = FindComponents<BookPickupAreaWaitMessage>();
    ASSERT_EQ(signs.size(), counters.size());
    const Ref<SceneObject> eye = Camera::Main()->GetObject();
    for (const Ref<BookPickupAreaWaitMessage>& sign : signs) {
        // A dot product of 1 between the forward vectors means the sign is parallel to the view,
        // not turned towards the camera's position.
        EXPECT_NEAR(Vector3::Dot(sign->GetObject()->GetForward(), eye->GetForward()), 1, 1e-3f);
        EXPECT_GT(sign->GetObject()->FindChild("Board")->GetLocalScale().x, 0.9f) << "shown";
    }
    // A second has already gone by, so this wait ends about a second past the signs' time and
    // leaves room for them to hide.
    RunFor(RunAFairConfigMenu::TriedWaitSignSeconds);
    EXPECT_TRUE(FindComponents<BookPickupAreaWaitMessage>().empty()) << "hidden and gone";
}

TEST_F(FairCountersTest, PressureKeepsAboutSixtyOnePercentASecond) {
    m_Counter->pressureAmount = 1;
    RunFor(1);
    EXPECT_NEAR(m_Counter->pressureAmount, 0.61f, 0.01f);
    // Pausing must freeze the decay; otherwise another second would bring 0.61 down to about 0.37.
    m_Counter->Pause();
    RunFor(1);
    EXPECT_NEAR(m_Counter->pressureAmount, 0.61f, 0.01f) << "a pause holds it";
}

/// The shop's own counter, its doors opening and shutting by their clips: a child who orders again
/// as soon as they shut is made to wait, one who fetches a book every 2 s never is.
TEST_F(FairCountersTest, TheShopsCountersShutInARushOfOrdersButNotAtABookEveryTwoSeconds) {
    const Ref<BookPickupArea> counter =
        Spawn("{from: minigames/runafair/shop/counter, brand: VORNASH, position: [-4, 0, 0]}",
              m_Shop)
            ->GetComponent<BookPickupArea>();
    // Seconds from one order to the next (0: as soon as the doors have shut), and the order by
    // which the counter must have shut, or 0 where it must stay open.
    for (const auto& [every, shutBy] : {std::pair{0.f, 6}, std::pair{1.f, 6}, std::pair{2.f, 0}}) {
        SCOPED_TRACE(testing::Message() << "an order every " << every << " s");
        // The same counter serves all three paces, so each one starts without the pressure of the
        // last.
        counter->pressureAmount = 0;
        int shutAt = 0;
        // Stops at the first closure. Twelve orders are twice the six by which the fast paces must
        // have shut it, which gives the slow pace a fair chance to fail.
        for (int order = 1; order <= 12 && !shutAt; ++order) {
            const double start = Time::Now();
            counter->RequestBook({});
            RunUntil([&] { return !counter->IsRequestingBook(); }, 5);
            ASSERT_FALSE(counter->IsRequestingBook()) << "the doors shut";
            // Waits only for what is left of the interval. With doors that take 0.8 s, a pace of 2
            // s leaves 1.2 s; where the doors take longer than the pace, the next order follows at
            // once.
            if (counter->IsInactive())
                shutAt = order;
            else if (const double left = every - (Time::Now() - start); left > 0)
                RunFor(left);
        }
        if (shutBy)
            EXPECT_TRUE(shutAt > 0 && shutAt <= shutBy) << "shut at order " << shutAt;
        else
            EXPECT_EQ(shutAt, 0) << "a child fetching books at an easy pace is never made to wait";
        // Lets a closed counter reopen before the next pace; one that never shut passes straight
        // through.
        RunUntil([&] { return !counter->IsInactive(); }, 5);
    }
}

// Both marks are needed: the customer has the tag but not the name, the prop the name but not the
// tag. The "(Clone)" suffix shows that the name need not match exactly.
TEST_F(FairCountersTest, ThePlayerIsKnownByTagAndName) {
    const auto player =
        Spawn("{name: PlayerCharacter(Clone), tag: Character, position: [0, 1, 10], components: "
              "{CapsuleCollider: {}, Body3D: {bodyType: Kinematic}}}");
    const auto customer =
        Spawn("{name: CustomerCharacter, tag: Character, position: [0, 1, 10], components: "
              "{CapsuleCollider: {}, Body3D: {bodyType: Kinematic}}}");
    const auto prop = Spawn("{name: PlayerCharacter, components: {CapsuleCollider: {}}}");
    EXPECT_TRUE(IsPlayerCharacter(player->GetComponent<Collider>()));
    EXPECT_FALSE(IsPlayerCharacter(customer->GetComponent<Collider>()));
    EXPECT_FALSE(IsPlayerCharacter(prop->GetComponent<Collider>()));

    customer->SetPosition({0, 1, 0});
    RunFor(0.1);
    EXPECT_FALSE(m_Counter->hasPlayer);
    // The customer still stands in the trigger, so hasPlayer has to follow the player alone, both
    // in and out.
    player->SetPosition({0, 1, 0});
    RunFor(0.1);
    EXPECT_TRUE(m_Counter->hasPlayer);
    player->SetPosition({0, 1, 10});
    RunFor(0.1);
    EXPECT_FALSE(m_Counter->hasPlayer);
}

TEST_F(FairCountersTest, StandSlotsFillInOrderAndOfferOnlyReleasedBooks) {
    ASSERT_EQ(m_Stand->slots.size(), 3u) << "a hidden slot is no slot";
    const std::vector<Ref<Book>> books = {MakeBook(), MakeBook(), MakeBook()};
    for (const Ref<Book>& book : books) {
        const Ref<BookStandSlot> slot = m_Stand->GetNextAvailableSlot();
        // Claiming the slot before its book arrives is what makes the next search move on to the
        // following slot.
        slot->isUsed = true;
        EXPECT_FALSE(slot->HasAvailableBook()) << "a slot with a book on its way";
        slot->SetBook(book);
    }
    EXPECT_TRUE(m_Stand->AllSlotsUsed());
    EXPECT_TRUE(m_Stand->AvailableBooks().empty()) << "books are claimed until released";
    books[1]->isUsed = false;
    books[2]->isUsed = false;
    // The first book stays claimed, so it is left out, and the others come in slot order.
    EXPECT_EQ(m_Stand->AvailableBooks(), (std::vector{books[1], books[2]}));

    m_Stand->RemoveBook(books[1]);
    EXPECT_EQ(books[1]->GetObject()->GetParent(), m_Shop) << "a book taken stays in the shop";
    // A and C are still full, so the freed B is the next open slot; C keeps its book, as nothing
    // moves up.
    EXPECT_EQ(m_Stand->GetNextAvailableSlot()->GetObject()->GetName(), "B");
    EXPECT_EQ(m_Stand->AvailableSlotCount(), 1);
    m_Stand->RemoveBook(books[1]);
    EXPECT_EQ(m_Stand->AvailableSlotCount(), 1) << "a book not on the stand changes nothing";
    EXPECT_TRUE(m_Stand->IsWithinSlots(books[2]));
    EXPECT_EQ(m_Stand->GetBookSlot(books[2])->GetObject()->GetName(), "C");
}

}
}
