/*
 * Turns the player's place, facing and load into a priority for each action and starts the
 * matching work when one is run. Invalidate rates the action anew, with a negative constant when
 * it can't be used now. Execute in the three book-carrying actions gathers its books again rather
 * than relying on the last rating, then starts a behaviour on the PlayerCharacter or hands a
 * running one the books it lacks. The counter action waits for a callback, and the till action
 * passes its customer on to the player's order state.
 */
#include "minigames/runafair/player_actions.h"

#include "minigames/framework/controls/player_reach.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/player_character.h"

namespace RunAFair {

using Dudu::FloatExtensions::Normalize;

namespace {

// For an action that can't be used now. It lies under the 0 at which the nearness and facing
// shares run out.
constexpr float RejectedPriority = -100;
// Lower than a rejected area, so a pickup with no book in reach ranks behind those too.
constexpr float NoBooksPriority = -200;
/// How far from an object's interaction target its nearness still counts, in metres.
constexpr float NearRange = 1.4f;
// Facing outweighs nearness: standing on the target but turned 85 degrees away rates 50, while
// facing it squarely from 1.4 metres off rates 100.
constexpr float NearPriority = 50;
constexpr float FacingPriority = 100;
/// Beyond these turns away from it an object is never chosen, in degrees.
constexpr float FacingLimit = 85;
// Tighter than `FacingLimit`, so a counter drops out while its facing share is still above
// nothing.
constexpr float CounterFacingLimit = 60;
// A counter stood at and squarely faced rates 150; with full hands that becomes 37.5, below the
// pickup's own 50 for full hands.
constexpr float FullHandsShare = 0.25f;
/// How far from the till a serve still rates its nearness, in metres, and what it rates.
constexpr float ServeRange = 1;
// Used for the nearness share and again for the facing share. Within range a serve therefore rates
// from 100 to 300, and a well placed one beats the pickup's 200.
constexpr float ServeNearest = 150;
constexpr float ServeFarthest = 50;

constexpr float ReachBelow = 1;
constexpr float ReachAbove = 8;
constexpr float ReachRadius = 1;
constexpr float AheadAbove = 2;
constexpr float AheadDistance = 1.5f;

// Height is dropped from both points, so a target set above the floor is as near as one lying on
// it.
float GroundDistance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a.WithY(0), b.WithY(0));
}

// An object without an interaction target of its own is rated by its own position.
Vector3 PositionOf(const Ref<SceneObject>& target, const Component& fallback) {
    return target ? target->GetPosition() : fallback.GetObject()->GetPosition();
}

// The stand and the till are rated against this forward: the body has to look the same way as the
// target does, not towards it.
Vector3 ForwardOf(const Ref<SceneObject>& target, const Component& fallback) {
    return target ? target->GetForward() : fallback.GetObject()->GetForward();
}

/// The nearness part of a rating: `nearest` at the target, nothing from `NearRange` on.
float NearnessOf(const PlayerCharacter& body, Vector3 target, float nearest = NearPriority) {
    return Normalize(GroundDistance(body.Position(), target), 0, NearRange, nearest, 0);
}

/// The turn of the body away from the way to the target, in degrees.
float TurnTowards(const PlayerCharacter& body, Vector3 target) {
    // The height difference stays in the way to the target, unlike in `GroundDistance`, so it
    // counts in the angle.
    return Vector3::Angle(body.FacingDirection(), (target - body.Position()).Normalized());
}

// The callers turn down angles past their limit before they use this share.
float FacingOf(float angle) {
    return Normalize(angle, 0, FacingLimit, FacingPriority, 0);
}

template <class T>
void Append(std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

/// The books of `books` that `behaviour` has not been given.
template <class Transfer>
std::vector<Ref<Book>> NotGiven(const std::vector<Ref<Book>>& books, const Transfer& behaviour) {
    // Keeps the order of `books`, so a caller that cuts the result short drops the later ones.
    std::vector<Ref<Book>> found;
    std::ranges::copy_if(books, std::back_inserter(found), [&](const Ref<Book>& book) {
        return std::ranges::find(behaviour.selectedBooks, book) == behaviour.selectedBooks.end();
    });
    return found;
}

// While this holds, more books go to the same behaviour; otherwise the caller starts a new one.
template <class Transfer>
bool IsRunning(const Ref<Transfer>& behaviour) {
    return behaviour && behaviour->isAvailable;
}

}

// Throws when the player or its body is missing, so callers use the reference without a check.
PlayerCharacter& PlayerAction::Character() const {
    if (!player || !player->character)
        throw std::runtime_error("A player's action has no body to act with");
    return *player->character;
}

LocalPlayerBooksPickupAction::LocalPlayerBooksPickupAction(Ref<LocalPlayer> owner)
    : PlayerAction(owner, owner) {}

std::vector<Ref<Book>> LocalPlayerBooksPickupAction::GetBooksForSelection() const {
    const PlayerCharacter& body = Character();
    const Vector3 at = body.Position();
    // The part ahead grows with the body: its radius is twice that of the body's collider.
    const Dudu::PlayerReach reach = {.below = ReachBelow,
                                     .above = ReachAbove,
                                     .radius = ReachRadius,
                                     .aheadAbove = AheadAbove,
                                     .aheadRadius = 2 * body.ColliderRadius(),
                                     .ahead = AheadDistance};
    const std::vector<Ref<Collider>> colliders = Dudu::CollidersInReach(
        at, body.FacingDirection(), reach, QueryFilter(player->bookLayerMask, Triggers::Skip));

    std::vector<Ref<Book>> books;
    for (const Ref<Collider>& collider : colliders) {
        // An object has to pass two tests, its name here and its Book component below. A book
        // whose object lacks the name is passed over.
        if (!collider ||
            collider->GetObject()->GetName().find(SceneObjectName::BOOK) == std::string::npos)
            continue;
        const Ref<Book> book = collider->GetObject()->GetComponent<Book>();
        if (book && book->IsPickupable() && std::ranges::find(books, book) == books.end())
            books.push_back(book);
    }
    return books;
}

// Compares the new selection with the old, so a book is told only when it enters or leaves reach.
// With A and B listed and B and C found, A is unselected, C is selected and B is left alone.
void LocalPlayerBooksPickupAction::RefreshSelectedBooks() {
    std::vector<Ref<Book>> selection = GetBooksForSelection();
    // While the action is not selected the list is still renewed for the rating, but no book is
    // told.
    if (isSelected) {
        for (const Ref<Book>& book : selectedBooks) {
            if (book && std::ranges::find(selection, book) == selection.end())
                book->Unselected();
        }
        for (const Ref<Book>& book : selection) {
            if (std::ranges::find(selectedBooks, book) == selectedBooks.end())
                book->Selected();
        }
    }
    selectedBooks = std::move(selection);
}

// The list has to be fresh before it is rated. With full hands the pickup falls from 200 to 50, so
// a squarely faced stand at 100 goes first.
void LocalPlayerBooksPickupAction::Invalidate() {
    RefreshSelectedBooks();
    if (selectedBooks.empty())
        priority = NoBooksPriority;
    else
        priority = Character().HasCollectedMaxBooks() ? FullPriority : Priority;
}

bool LocalPlayerBooksPickupAction::Execute() {
    RefreshSelectedBooks();
    if (selectedBooks.empty())
        return false;
    if (IsRunning(currentBehaviour)) {
        const std::vector<Ref<Book>> more = NotGiven(selectedBooks, *currentBehaviour);
        // A running behaviour that already has all the books in reach makes this count as not run.
        if (more.empty())
            return false;
        currentBehaviour->AddBooks(more);
    } else {
        currentBehaviour = Character().SetCollectBooksActionBehaviour(selectedBooks, {});
    }
    // Has to come after the books are handed over, because it clears `selectedBooks`. The
    // behaviour keeps its own copy.
    Unselected();
    return true;
}

void LocalPlayerBooksPickupAction::Selected() {
    if (isSelected)
        return;
    isSelected = true;
    // The rating may have filled the list already. Emptied, it makes each book in reach count as
    // new, so that all of them are told.
    selectedBooks.clear();
    RefreshSelectedBooks();
}

void LocalPlayerBooksPickupAction::Unselected() {
    if (!isSelected)
        return;
    isSelected = false;
    for (const Ref<Book>& book : selectedBooks) {
        if (book && book->isActive)
            book->Unselected();
    }
    selectedBooks.clear();
}

LocalPlayerRequestBookAction::LocalPlayerRequestBookAction(Ref<LocalPlayer> owner,
                                                           Ref<BookPickupArea> area)
    : AreaPlayerAction(owner, area), pickupArea(area) {}

void LocalPlayerRequestBookAction::Invalidate() {
    if (!pickupArea || !pickupArea->isAvailable) {
        priority = RejectedPriority;
        return;
    }
    const PlayerCharacter& body = Character();
    const Vector3 at = PositionOf(pickupArea->interactionTarget, *pickupArea);
    const float angle = TurnTowards(body, at);
    if (angle > CounterFacingLimit) {
        priority = RejectedPriority;
        return;
    }
    priority = NearnessOf(body, at) + FacingOf(angle);
    // Rejected counters have returned by now. A quarter of their -100 would be -25 and would lift
    // them above the other rejected actions.
    if (body.HasCollectedMaxBooks())
        priority *= FullHandsShare;
}

bool LocalPlayerRequestBookAction::Execute() {
    // The busy check comes first, so `StartAsking` is not called for a counter that still has a
    // request open.
    if (pickupArea->IsRequestingBook() || !StartAsking(*pickupArea))
        return false;
    // `shared_from_this` gives the base type, hence the cast. It throws unless a shared pointer
    // owns the action.
    const auto self = std::static_pointer_cast<LocalPlayerRequestBookAction>(shared_from_this());
    pickupArea->RequestBook({player, [self] { RequestCompleted(self); }});
    return true;
}

// The counter may finish after the player has walked off and the action was withdrawn; the
// callback keeps it alive until then.
void LocalPlayerRequestBookAction::RequestCompleted(
    const std::shared_ptr<LocalPlayerRequestBookAction>& action) {
    // Passes on whether this is still the action the player is executing when the counter
    // finishes.
    action->Answered(action->player->executeAction == action);
}

LocalPlayerAddBooksToShelfAction::LocalPlayerAddBooksToShelfAction(Ref<LocalPlayer> owner,
                                                                   Ref<BookStand> stand)
    : AreaPlayerAction(owner, stand), bookStand(stand) {}

// Cuts the list to the free slots: five matching books and three slots leave the first three.
// Needs a stand, and a slot count of 0 or more.
void LocalPlayerAddBooksToShelfAction::RefreshSelectedBooks() {
    std::vector<Ref<Book>> books = Character().GetBooks(bookStand->bookType);
    books.resize(std::min<size_t>(books.size(), size_t(bookStand->AvailableSlotCount())));
    selectedBooks = std::move(books);
}

void LocalPlayerAddBooksToShelfAction::Invalidate() {
    // Has to precede the refresh, which reads the stand.
    if (!bookStand) {
        priority = RejectedPriority;
        return;
    }
    RefreshSelectedBooks();
    if (!bookStand->HasAvailableSlot() || selectedBooks.empty()) {
        priority = RejectedPriority;
        return;
    }
    // Distance has no part in this rating; a stand gives 100 at most, for facing alone.
    const float angle = Vector3::Angle(Character().FacingDirection(),
                                       ForwardOf(bookStand->interactionTarget, *bookStand));
    priority = angle > FacingLimit ? RejectedPriority : FacingOf(angle);
}

bool LocalPlayerAddBooksToShelfAction::Execute() {
    RefreshSelectedBooks();
    if (selectedBooks.empty())
        return false;
    if (IsRunning(currentBehaviour)) {
        // Each book on the running behaviour's list counts as taking a slot. With six slots and
        // four books listed, two more may be added.
        const int free =
            bookStand->AvailableSlotCount() - int(currentBehaviour->selectedBooks.size());
        // Also keeps a negative count from the conversion to `size_t` below.
        if (free < 1)
            return false;
        // Books handed over earlier are dropped before the cut, so they don't use up the places of
        // new ones.
        std::vector<Ref<Book>> more = NotGiven(selectedBooks, *currentBehaviour);
        more.resize(std::min<size_t>(more.size(), size_t(free)));
        if (more.empty())
            return false;
        currentBehaviour->AddBooks(more);
    } else {
        currentBehaviour =
            Character().SetMoveBooksToStandActionBehaviour(selectedBooks, bookStand, {});
    }
    Unselected();
    return true;
}

LocalPlayerBookDropAction::LocalPlayerBookDropAction(Ref<LocalPlayer> owner, Ref<BookDropArea> area)
    : AreaPlayerAction(owner, area), bookDropArea(area) {}

void LocalPlayerBookDropAction::Invalidate() {
    const PlayerCharacter& body = Character();
    if (!bookDropArea || !bookDropArea->isAvailable || !body.HasDroppableBooks()) {
        priority = RejectedPriority;
        return;
    }
    // The desk is rated by the turn towards its target and by nearness, so it can reach 150 where
    // a stand stops at 100.
    const Vector3 at = PositionOf(bookDropArea->interactionTarget, *bookDropArea);
    const float angle = TurnTowards(body, at);
    priority = angle > FacingLimit ? RejectedPriority : NearnessOf(body, at) + FacingOf(angle);
}

bool LocalPlayerBookDropAction::Execute() {
    // There is no limit by slots here: all droppable books go.
    const std::vector<Ref<Book>> books = Character().DroppableBooks();
    if (books.empty())
        return false;
    if (IsRunning(currentBehaviour)) {
        const std::vector<Ref<Book>> more = NotGiven(books, *currentBehaviour);
        if (more.empty())
            return false;
        currentBehaviour->AddBooks(more);
    } else {
        currentBehaviour = Character().SetBooksToDropAreaActionBehaviour(books, bookDropArea, {});
    }
    Unselected();
    return true;
}

LocalPlayerProcessCustomerOrderAction::LocalPlayerProcessCustomerOrderAction(Ref<LocalPlayer> owner,
                                                                             Ref<PaymentArea> area)
    : AreaPlayerAction(owner, area), paymentArea(area) {}

void LocalPlayerProcessCustomerOrderAction::Invalidate() {
    // A missing till or queue gives an empty customer, which the test below rejects.
    const Ref<CustomerCharacter> next = paymentArea && paymentArea->customerQueue
                                            ? paymentArea->customerQueue->NextCustomerCharacter()
                                            : Ref<CustomerCharacter>();
    if (!paymentArea || !paymentArea->HasAvailableCustomer() || !next || !next->isWaiting) {
        priority = RejectedPriority;
        return;
    }
    const PlayerCharacter& body = Character();
    const Vector3 at = PositionOf(paymentArea->interactionTarget, *paymentArea);
    // Compares the two directions, so a body behind the target passes if it looks the same way.
    const float angle = Vector3::Angle(body.FacingDirection(),
                                       ForwardOf(paymentArea->interactionTarget, *paymentArea));
    if (angle > FacingLimit) {
        priority = RejectedPriority;
        return;
    }
    priority =
        Normalize(GroundDistance(body.Position(), at), 0, ServeRange, ServeNearest, ServeFarthest) +
        Normalize(angle, 0, FacingLimit, ServeNearest, ServeFarthest);
}

bool LocalPlayerProcessCustomerOrderAction::Execute() {
    Unselected();
    // The front of the queue may have changed since the rating, so it is asked for again. The till
    // and its queue must be there, as Invalidate has checked.
    const Ref<CustomerCharacter> next = paymentArea->customerQueue->NextCustomerCharacter();
    if (!next || !next->player)
        return false;
    player->SetOrderProcessingState(paymentArea, next->player);
    return true;
}

}
