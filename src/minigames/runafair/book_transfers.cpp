/*
 * Moves books one after another between the player's character, its stack, a stand and the till
 * desk, and works the till for an order. A shared base sends the next selected book after a gap,
 * and each kind of transfer decides where it flies and what its arrival changes. Books stay marked
 * as used in flight, and each transfer records its arrivals, so Shutdown can tell finished books
 * from the rest. A transfer ends itself once all its books are done, while one that is cut short
 * releases the remaining books and throws back those in the air.
 */
#include "minigames/runafair/book_transfers.h"

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"

LUM_DESCRIBE(RunAFair::CharacterActionBehaviour, Engine::Behaviour, Fields(isLocked))
LUM_DESCRIBE(RunAFair::BookTransferBehaviour, RunAFair::CharacterActionBehaviour,
             Watched(selectedBooks, selectedIndex, passedTime, isAvailable), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::CollectBooksActionBehaviour, RunAFair::BookTransferBehaviour,
             Watched(completedBooks, completeCount))
LUM_DESCRIBE(RunAFair::MoveBooksToStandActionBehaviour, RunAFair::BookTransferBehaviour,
             Watched(bookStand, addedBooks, completeCount))
LUM_DESCRIBE(RunAFair::AddBooksToDropAreaActionBehaviour, RunAFair::BookTransferBehaviour,
             Watched(bookDropArea, completedBooks, completedCount, endPosition))

LUM_DESCRIBE(RunAFair::ProcessCustomerOrderActionBehaviour, RunAFair::CharacterActionBehaviour,
             Watched(paymentArea))

namespace RunAFair {

namespace {

constexpr Vector3 StackAngles{-90, 90, 0};
// Books shrink to this size on the way into the stack. The moves to a shelf or the desk end at a
// scale of one and so restore them.
constexpr float StackScale = 0.45f;
constexpr Vector3 ShelfAngles{0, 180, 0};
constexpr float ShelfSpeed = 1.5f;
constexpr Vector3 DeskAngles{90, 180, 0};
// The ray starts 5 above the desk's centre and is 5.5 long, so it ends 0.5 below. With the centre
// at height 1, it searches from 6 down to 0.5.
constexpr float DeskRayHeight = 5;
constexpr float DeskRayLength = 5.5f;
constexpr float ArrivalDecay = 2;

}

// The transfers use `character` without a check, so these behaviours belong on the object that has
// the PlayerCharacter.
void CharacterActionBehaviour::OnCreate() {
    character = GetObject()->GetComponent<PlayerCharacter>();
}

// Covers both books in flight and books not yet sent; callers tell them apart by `isMoving`. With
// five selected, two arrived and one flying, it returns three. Entries that have become empty are
// dropped.
std::vector<Ref<Book>> BookTransferBehaviour::RemainingBooks() const {
    std::vector<Ref<Book>> remaining;
    std::ranges::copy_if(selectedBooks, std::back_inserter(remaining),
                         [this](const Ref<Book>& book) { return book && !HasArrived(book); });
    return remaining;
}

void BookTransferBehaviour::OnFrame() {
    if (m_IsPaused || !isAvailable || !IsSending())
        return;
    passedTime += Time::Delta();
    if (passedTime <= SendGap)
        return;
    SendNext();
    // Reset to zero rather than reduced by the gap, so a long frame sends one book and not several
    // to catch up.
    passedTime = 0;
}

// Sends the next book that still exists and skips empty entries. It returns without moving the
// index past a sent book, so each SendBook must advance `selectedIndex` itself, or the same book
// would be sent again.
void BookTransferBehaviour::SendNext() {
    while (IsSending()) {
        const Ref<Book> book = selectedBooks[selectedIndex];
        if (book) {
            SendBook(book);
            return;
        }
        ++selectedIndex;
    }
}

// Covers the character's collider and, if there is a stack, the stack's. Every flight turns this
// on through Carry, and it has to be turned off again on arrival or when thrown back.
void BookTransferBehaviour::SetIgnoringCarrier(const Ref<Book>& book, bool ignoring) {
    std::vector<Ref<Collider>> carrier = {character->currentCollider};
    if (character->bookStack)
        carrier.push_back(character->bookStack->currentCollider);
    book->SetIgnoreCollision(ignoring, carrier);
}

// Prepares a book for flight. It is kinematic so that the move and not gravity drives it, and it
// ignores its carrier, whose colliders it would otherwise hit at the start or the end of its way.
void BookTransferBehaviour::Carry(const Ref<Book>& book) {
    book->isUsed = true;
    book->AddRigidBody();
    book->SetBodyAsKinematic(true);
    book->SetCollisionColliderEnabled(true);
    SetIgnoringCarrier(book, true);
}

// Also takes the book off the carrier's list, through the player if the character has one and
// directly otherwise. The stack is repacked at once, so that it closes the gap while the book
// flies.
void BookTransferBehaviour::CarryOutOfHands(const Ref<Book>& book) {
    Carry(book);
    book->SetDropped();
    if (character->player)
        character->player->RemoveBook(book);
    else
        character->RemoveBook(book);
    PackStack();
}

// The move has to stop first, or it would go on steering a book that is being thrown.
void BookTransferBehaviour::ThrowBack(const Ref<Book>& book, float share) {
    book->StopMovement();
    SetIgnoringCarrier(book, false);
    character->ThrowBook(book, share, false);
}

// The callback is taken by value, so it stays intact even if running it changes the member it came
// from. Clearing `isAvailable` keeps OnFrame from sending more until the behaviour is gone.
void BookTransferBehaviour::Complete(Action<> callback) {
    callback();
    isAvailable = false;
    Destroy(Ref(this));
}

void BookTransferBehaviour::PackStack() {
    if (character->bookStack)
        character->bookStack->InvalidateSlots();
}

// Decides for each book in advance whether it will fit. With room for two and four books, the
// first two are to be kept and the others will bounce off. It also notes whether a book was
// collected before, which Shutdown needs.
void CollectBooksActionBehaviour::Enter(const std::vector<Ref<Book>>& books) {
    int room = character->BookCollectRemainCount();
    for (const Ref<Book>& book : books) {
        book->isUsed = true;
        wasBookCollected[book] = book->isCollected;
        addedBooks[book] = room > 0;
        room = std::max(room - 1, 0);
    }
}

void CollectBooksActionBehaviour::Startup() {
    Enter(selectedBooks);
    SendNext();
}

void CollectBooksActionBehaviour::AddBooks(const std::vector<Ref<Book>>& books) {
    Enter(books);
    selectedBooks.insert(selectedBooks.end(), books.begin(), books.end());
}

bool CollectBooksActionBehaviour::HasArrived(const Ref<Book>& book) const {
    return std::ranges::find(completedBooks, book) != completedBooks.end();
}

void CollectBooksActionBehaviour::SendBook(Ref<Book> book) {
    CharacterPropBookStack& stack = *character->bookStack;
    // A book without room still flies to the top of the stack, as a point in the stack's own
    // space. One with room gets a slot created for it and flies to that slot's origin.
    Ref<SceneObject> target = stack.GetObject();
    Vector3 position = target->InverseTransformPoint(stack.NextPosition());
    if (addedBooks[book]) {
        target = stack.CreateSlot(book);
        position = {};
    }
    Carry(book);
    book->MoveTo(target, position, StackAngles, Vector3::One * StackScale, 0, 1, {},
                 {this, [this, book] { Arrived(book); }});
    ++selectedIndex;
}

// Both kinds of book are first added to the carrier. A kept one then loses its body and collision
// collider and hangs on its slot, while a surplus one keeps them and is thrown off again.
void CollectBooksActionBehaviour::Arrived(Ref<Book> book) {
    ++completeCount;
    completedBooks.push_back(book);
    book->isUsed = false;
    if (character->player)
        character->player->AddBook(book);
    else
        character->AddBook(book);
    book->SetPickedUp();
    PackStack();
    SetIgnoringCarrier(book, false);
    book->SetBodyAsKinematic(false);
    book->DecayVelocity(ArrivalDecay);
    CharacterPropBookStack& stack = *character->bookStack;
    if (addedBooks[book]) {
        book->RemoveRigidBody();
        book->SetCollisionColliderEnabled(false);
        // The slot is looked up again, since it may no longer be there after the flight. The book
        // then keeps the parent it has.
        if (const auto slot = stack.bookSlots.find(book); slot != stack.bookSlots.end())
            book->SetParent(slot->second);
        character->PlayBounce();
    } else {
        stack.PlayBounce();
        character->ThrowBook(book, 1, false);
    }
    if (IsAllBooksAdded())
        Complete(onCompleted);
}

// A book that lay free before is let go where it is; one taken from a stack is thrown.
void CollectBooksActionBehaviour::Shutdown() {
    isAvailable = false;
    for (const Ref<Book>& book : RemainingBooks()) {
        book->isUsed = false;
        if (!book->isMoving)
            continue;
        ThrowBack(book, wasBookCollected[book] ? 1.0f : 0.0f);
    }
    PackStack();
}

// Marks the whole batch as used at once, including books that will wait in the stack for their
// turn. The first one goes without waiting for the gap.
void MoveBooksToStandActionBehaviour::Startup() {
    for (const Ref<Book>& book : selectedBooks)
        book->isUsed = true;
    SendNext();
}

void MoveBooksToStandActionBehaviour::AddBooks(const std::vector<Ref<Book>>& books) {
    for (const Ref<Book>& book : books)
        book->isUsed = true;
    selectedBooks.insert(selectedBooks.end(), books.begin(), books.end());
}

bool MoveBooksToStandActionBehaviour::HasArrived(const Ref<Book>& book) const {
    return std::ranges::find(addedBooks, book) != addedBooks.end();
}

// A book for which the stand has no room left stays in the stack and counts as done, so that
// the transfer still ends.
void MoveBooksToStandActionBehaviour::SendBook(Ref<Book> book) {
    ++selectedIndex;
    const Ref<BookStandSlot> slot = bookStand->GetNextAvailableSlot();
    if (!slot) {
        book->isUsed = false;
        addedBooks.push_back(book);
        // Ends the transfer only if all the others are done as well. With three books and one free
        // slot, the first flies and the other two count as done, so its arrival makes three and
        // completes. Had it arrived earlier, the third book would complete the transfer here.
        if (++completeCount == int(selectedBooks.size()))
            Complete(onComplete);
        return;
    }
    // Reserved before the flight, so that the next book sent looks for another slot. The record in
    // `targetSlotsUsed` leads Arrived and Shutdown back to it.
    slot->isUsed = true;
    targetSlotsUsed[book] = slot;
    CarryOutOfHands(book);
    book->MoveTo(slot->GetObject(), {}, ShelfAngles, Vector3::One, 0, ShelfSpeed, {},
                 {this, [this, book] { Arrived(book); }});
}

// The slot is filled and the book no longer in use before `onBooksChanged` goes out, so listeners
// already find it on the stand.
void MoveBooksToStandActionBehaviour::Arrived(Ref<Book> book) {
    ++completeCount;
    book->isUsed = false;
    book->RemoveRigidBody();
    book->SetCollisionColliderEnabled(false);
    SetIgnoringCarrier(book, false);
    book->PlayAudioPlacedOnShelf();
    targetSlotsUsed[book]->SetBook(book);
    addedBooks.push_back(book);
    bookStand->PlayBounce();
    bookStand->onBooksChanged();
    if (IsAllBooksAdded())
        Complete(onComplete);
}

void MoveBooksToStandActionBehaviour::Shutdown() {
    isAvailable = false;
    for (const Ref<Book>& book : RemainingBooks()) {
        book->isUsed = false;
        const auto slot = targetSlotsUsed.find(book);
        if (!book->isMoving || slot == targetSlotsUsed.end())
            continue;
        // The reservation must be given up with the book, or the slot would count as used without
        // ever being filled. Books not yet sent have no slot and simply stay in the stack.
        slot->second->isUsed = false;
        ThrowBack(book, 1);
    }
    PackStack();
}

// Finds the height at which the pile begins by looking straight down, so books already on the desk
// raise it if the ray hits them. If nothing is hit, the centre itself is used. The point is kept
// in the desk's own space, which is what MoveTo is given.
void AddBooksToDropAreaActionBehaviour::Startup() {
    const SceneObject& desk = *bookDropArea->GetObject();
    const Vector3 centre = bookDropArea->centerTransform
                               ? bookDropArea->centerTransform->GetPosition()
                               : desk.GetPosition();
    const std::optional<RayHit> hit =
        Physics3D::Raycast({centre + Vector3::Up * DeskRayHeight, Vector3::Down}, DeskRayLength);
    endPosition = desk.InverseTransformPoint(hit ? hit->point : centre);
    SendNext();
}

void AddBooksToDropAreaActionBehaviour::AddBooks(const std::vector<Ref<Book>>& books) {
    selectedBooks.insert(selectedBooks.end(), books.begin(), books.end());
}

bool AddBooksToDropAreaActionBehaviour::HasArrived(const Ref<Book>& book) const {
    return std::ranges::find(completedBooks, book) != completedBooks.end();
}

void AddBooksToDropAreaActionBehaviour::SendBook(Ref<Book> book) {
    CarryOutOfHands(book);
    book->MoveTo(bookDropArea->GetObject(), endPosition, DeskAngles, Vector3::One, 0, 1, {},
                 {this, [this, book] { Arrived(book); }});
    // Raised on sending, not on arrival, so that books in the air together have different goals.
    // The third book aims two book heights above the first.
    endPosition += Vector3::Up * BookHeight;
    ++selectedIndex;
}

void AddBooksToDropAreaActionBehaviour::Arrived(Ref<Book> book) {
    book->isUsed = false;
    ++completedCount;
    book->PlayAudioPlacedOnDesk();
    // Unlike on a shelf, the book keeps its body and becomes dynamic, so it settles on the pile by
    // physics.
    book->SetBodyAsKinematic(false);
    SetIgnoringCarrier(book, false);
    book->DecayVelocity(ArrivalDecay);
    bookDropArea->AddBook(book);
    completedBooks.push_back(book);
    bookDropArea->PlayBounce();
    if (IsAllBooksDropped())
        Complete(onCompleted);
}

// Books already on the desk stay there. Those in flight are thrown back, and those not yet sent
// remain in the stack.
void AddBooksToDropAreaActionBehaviour::Shutdown() {
    isAvailable = false;
    for (const Ref<Book>& book : RemainingBooks()) {
        book->isUsed = false;
        if (!book->isMoving)
            continue;
        ThrowBack(book, 1);
    }
    PackStack();
}

// Old pose triggers are cleared first, so that one still pending cannot pull the character out of
// the till pose.
void ProcessCustomerOrderActionBehaviour::Startup() {
    paymentArea->ProcessOrder();
    paymentArea->onSaleStarted.Add(this, &ProcessCustomerOrderActionBehaviour::OnSaleStarted);
    character->ResetPoseAnimatorTriggers();
    character->SetPoseAnimatorTrigger("Using Cash Register");
}

// Unsubscribes before anything else, so a further sale cannot complete this action twice.
void ProcessCustomerOrderActionBehaviour::OnSaleStarted() {
    paymentArea->onSaleStarted.RemoveAllOf(this);
    if (onCompleted)
        onCompleted();
    Destroy(this);
}

// Also serves an action stopped before the sale began, when the subscription is still in place.
// The payment area may be gone by then, hence the check.
void ProcessCustomerOrderActionBehaviour::Shutdown() {
    if (paymentArea)
        paymentArea->onSaleStarted.RemoveAllOf(this);
    character->SetPoseAnimatorTrigger("Idle");
}

}
