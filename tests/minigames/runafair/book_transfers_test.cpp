/*
 * Moves books between the floor, the player's hands, a stand and a desk, and checks who holds them
 * at the end. Each move is an action started on the player's body, which claims its books and
 * sends them off in turn; parents, slots and claims show how far a book has come. The stand and
 * desk tests first load the body through a real pick-up, so they fail too if collecting breaks.
 * The last test cuts an action off halfway and checks what is undone.
 */
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// The player's body in a shop with a stand of three slots and a desk.
class FairTransfersTest : public EngineTest {
protected:
    // Callers pass y = 0.05, half the book's height of 0.1, so it lies on the floor's top at y =
    // 0.
    Ref<Book> DropBook(Vector3 position) {
        const auto book = Spawn(R"(
tag: Collectable
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                                m_Shop)
                              ->GetComponent<Book>();
        book->GetObject()->SetPosition(position);
        // Frees the book for the actions, which claim it themselves.
        book->isUsed = false;
        return book;
    }

    /// Books that the body already carries.
    std::vector<Ref<Book>> Carry(int count) {
        // The count must not exceed the carry limit of 2: a book over it would be thrown, yet
        // still be in the returned list.
        std::vector<Ref<Book>> books;
        for (int i = 0; i < count; ++i)
            books.push_back(DropBook({1, 0.05f, float(i)}));
        bool done = false;
        m_Body->SetCollectBooksActionBehaviour(books, {Forever, [&done] { done = true; }});
        EXPECT_TRUE(RunUntil([&] { return done; }, 3));
        return books;
    }

    // The numbers fit together: a limit of 2 lets a third book be thrown, and three slots leave
    // room for exactly two books when one slot is taken.
    Ref<SceneObject> m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
  - name: PlayerCharacter
    tag: Character
    components:
      CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
      Body3D: {gravityScale: 0, bodyType: Kinematic}
      RunAFair.PlayerCharacter:
        {currentRigidBody: ./, currentCollider: ./, bookStack: ./Stack, bookStackTargetTransform: ./Hands,
         bookCarryLimit: 2}
    children:
      - {name: Hands, position: [0, 1, 1.2]}
      - name: Stack
        components:
          BoxCollider: {size: [0.4, 1, 0.4]}
          RunAFair.CharacterPropBookStack: {currentCollider: ./}
  - name: Stand
    position: [4, 0, 0]
    components: {RunAFair.BookStand: {slotsTransform: ./Slots}}
    children:
      - name: Slots
        children:
          - {name: A, position: [0, 1, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: B, position: [0.4, 1, 0], components: {RunAFair.BookStandSlot: {}}}
          - {name: C, position: [0.8, 1, 0], components: {RunAFair.BookStandSlot: {}}}
  - name: Desk
    position: [-4, 0, 0]
    components: {BoxCollider: {size: [2, 1, 1], center: [0, 0.5, 0]}, RunAFair.BookDropArea: {}})");
    // Looked up in the shop, so it must stay declared after it; members are initialised in the
    // order of their declaration.
    Ref<PlayerCharacter> m_Body =
        m_Shop->FindChild("PlayerCharacter")->GetComponent<PlayerCharacter>();
};

TEST_F(FairTransfersTest, BooksArePickedUpOneByOneAndThoseOverTheLimitAreThrown) {
    std::vector<Ref<Book>> books;
    for (int i = 0; i < 3; ++i)
        books.push_back(DropBook({1, 0.05f, float(i)}));
    int completions = 0;
    const auto collect =
        m_Body->SetCollectBooksActionBehaviour(books, {Forever, [&] { ++completions; }});
    // No frame has run yet, so these checks show the call's own work: it sends the first book and
    // claims even the last, which will turn out to be one too many.
    EXPECT_TRUE(books[0]->isMoving) << "the first is sent at once";
    EXPECT_FALSE(books[1]->isMoving);
    EXPECT_TRUE(books[2]->isUsed) << "claimed as soon as it is given";
    RunFor(0.12);
    // By now the second book's turn has come. It may be in flight or already in the stack, so
    // either counts.
    EXPECT_TRUE(books[1]->isMoving || m_Body->HasCollectedBook(books[1]));

    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3));
    EXPECT_EQ(completions, 1);
    // The reference is false because the action removes itself once it is done.
    EXPECT_FALSE(collect);
    EXPECT_EQ(m_Body->books, (std::vector{books[0], books[1]}));
    EXPECT_EQ(m_Body->bookStack->SlotCount(), 2);
    EXPECT_EQ(books[0]->GetObject()->GetParent(), m_Body->bookStack->slots[0]);
    // A carried book gives up its body and hangs below a slot of the stack, so it follows the
    // player as a child and not through physics.
    EXPECT_FALSE(books[0]->HasRigidBody());
    EXPECT_FALSE(m_Body->HasCollectedBook(books[2]));
    EXPECT_EQ(books[2]->GetObject()->GetParent(), m_Shop) << "thrown off the body's side";
    EXPECT_TRUE(books[2]->currentCollider->IsEnabled());
}

TEST_F(FairTransfersTest, CarriedBooksFillAStandsFreeSlotsInOrder) {
    const std::vector<Ref<Book>> books = Carry(2);
    const auto stand = m_Shop->FindChild("Stand")->GetComponent<BookStand>();
    // The slot holds no book; the claim alone makes it count as taken, so the two books go to
    // slots 1 and 2.
    stand->slots[0]->isUsed = true;
    int changes = 0;
    int completions = 0;
    stand->onBooksChanged.Add(Forever, [&] { ++changes; });
    m_Body->SetMoveBooksToStandActionBehaviour(books, stand, {Forever, [&] { ++completions; }});
    // Checked before a frame has run: a book stops being carried when it is sent, not when it
    // arrives.
    EXPECT_FALSE(m_Body->HasCollectedBook(books[0])) << "it leaves the hands as it is sent";
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(stand->slots[1]->book, books[0]);
    EXPECT_EQ(stand->slots[2]->book, books[1]);
    EXPECT_THAT(books[1]->Position(), IsNear(stand->slots[2]->Position(), 1e-3f));
    EXPECT_FALSE(m_Body->HasBooks());
    // Arrival on the stand ends the claim, so the book can be taken again.
    EXPECT_FALSE(books[1]->isUsed);
}

TEST_F(FairTransfersTest, UnloadedBooksPileUpOnTheDesk) {
    const std::vector<Ref<Book>> books = Carry(2);
    const auto desk = m_Shop->FindChild("Desk")->GetComponent<BookDropArea>();
    int completions = 0;
    m_Body->SetBooksToDropAreaActionBehaviour(books, desk, {Forever, [&] { ++completions; }});
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3));
    for (const Ref<Book>& book : books)
        EXPECT_EQ(book->GetObject()->GetParent(), desk->GetObject());
    EXPECT_FALSE(m_Body->HasBooks());
    // The body given up while carrying is back and not kinematic, so physics can settle the pile.
    EXPECT_FALSE(books[0]->currentRigidBody->IsKinematic());
}

// After one frame the first book is in flight and the second still waits its turn, so the cut has
// two different cases to undo.
TEST_F(FairTransfersTest, ACutOffPickUpLetsGoOfWhatItHadNotDelivered) {
    const std::vector<Ref<Book>> books = {DropBook({1, 0.05f, 0}), DropBook({1, 0.05f, 1})};
    m_Body->SetCollectBooksActionBehaviour(books, {});
    RunFrames();
    EXPECT_TRUE(books[0]->isMoving);
    // No frame follows before the checks, so the clean-up has to happen within this call: the
    // flight stops, both claims end, the first book goes back to the shop and no empty slot stays
    // in the stack.
    m_Body->RemoveActionBehaviours();
    EXPECT_FALSE(books[0]->isMoving);
    EXPECT_FALSE(books[0]->isUsed);
    EXPECT_FALSE(books[1]->isUsed) << "one not yet sent is only let go";
    EXPECT_EQ(books[0]->GetObject()->GetParent(), m_Shop);
    EXPECT_FALSE(m_Body->HasBooks());
    EXPECT_EQ(m_Body->bookStack->SlotCount(), 0);
}

}
}
