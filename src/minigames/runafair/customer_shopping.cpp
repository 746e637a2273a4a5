/*
 * Takes a customer from choosing a stand to standing at the register. Two routines on the player
 * measure the walking ways to stands or queue places, ask again what is still free once the paths
 * are ready, and then switch the state. The collecting state reserves books through isUsed, walks
 * to the nearest, takes them one at a time and in Shutdown releases those that did not arrive. The
 * payment states move the customer up the line and lead back to the same place after an emotion
 * reaction.
 */
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::CustomerCollectBooksState, RunAFair::CustomerPlayerState,
             Watched(target, selectedBooks, collectedBooks, targetBook, selectIndex, passedTime,
                     hasCalculatedTarget, isCalculatingTarget, moveTargetPosition,
                     moveTargetDirection))
LUM_DESCRIBE(RunAFair::CustomerMoveToPaymentQueueState, RunAFair::CustomerPlayerState,
             Watched(target))
LUM_DESCRIBE(RunAFair::CustomerWaitingAtRegisterState, RunAFair::CustomerPlayerState,
             Watched(target, queueLocation))

// How a customer shops: the stand and the queue it walks to, measured along the shop's ways,
// the books it takes, and its place in the line.
namespace RunAFair {

namespace {

constexpr Vector3 CarriedAngles{-90, 90, 0};

/// The lengths of the ways that were found; a failed one has none.
std::vector<std::optional<float>>
LengthsOf(const std::vector<std::shared_ptr<NavPathRequest>>& paths) {
    // Keeps one entry per path in the same order, failed ones included, because callers look up a
    // stand or place and its length with one shared index.
    std::vector<std::optional<float>> lengths;
    for (const std::shared_ptr<NavPathRequest>& path : paths)
        lengths.push_back(path->HasPath() ? std::optional(path->GetLength()) : std::nullopt);
    return lengths;
}

/// Keeps a customer on its place in the line: back onto it when pushed off, else facing on.
void KeepPlace(CustomerCharacter& body, const PaymentAreaCustomerQueueLocation& place,
               float reach) {
    const Vector3 spot = place.Position().WithY(0);
    const Vector3 facing = place.GetObject()->GetForward();
    if (Vector3::Distance(body.Position(), spot) > reach) {
        const Ref<CustomerCharacter> walker(&body);
        body.SetMoveToState(spot, facing, {walker, [walker] { walker->SetIdleState(); }});
    } else {
        body.FaceTowardsDirection(facing, 1);
    }
}

}

// The list is taken by value, so the suspended routine keeps its own shares in the requests while
// it waits.
Routine WaitForPaths(std::vector<std::shared_ptr<NavPathRequest>> paths) {
    while (std::ranges::any_of(paths, &NavPathRequest::IsPending))
        co_await EndOfFrame();
    co_await NextFrame();
}

// Picks the stand with the shortest walking way among those still available after the wait. With
// ways of 12, none and 7 to three available stands, the third is chosen; with none left the state
// stays as it is.
Routine CustomerPlayer::CollectBooksFromLocations(std::vector<Ref<BookStand>> stands) {
    std::vector<std::shared_ptr<NavPathRequest>> paths;
    for (const Ref<BookStand>& stand : stands)
        paths.push_back(NavPathRequest::Start(character->Position(), stand->Position()));
    co_await WaitForPaths(paths);
    const std::vector<std::optional<float>> lengths = LengthsOf(paths);
    std::vector<Ref<BookStand>> available;
    Ref<BookStand> chosen;
    if (CheckForAvailableBookLocations(available)) {
        float shortest = Math::Infinity;
        for (size_t index = 0; index < stands.size(); ++index) {
            if (!lengths[index] || std::ranges::find(available, stands[index]) == available.end() ||
                *lengths[index] >= shortest)
                continue;
            shortest = *lengths[index];
            chosen = stands[index];
        }
    }
    // Emptied before SetState: the state being left calls StopCollectBooksFromLocations in its
    // Shutdown, and this routine is still running at that point.
    m_CheckBookLocation = {};
    if (chosen)
        SetState<CustomerCollectBooksState>(
            [&](CustomerCollectBooksState& collect) { collect.target = chosen; });
}

Routine CustomerPlayer::MoveToPaymentLocation(std::vector<Ref<PaymentArea>> areas) {
    const auto usable = [this](const PaymentAreaCustomerQueueLocation& place) {
        return CanUseQueueLocation(place);
    };
    std::vector<Ref<PaymentAreaCustomerQueueLocation>> places;
    std::vector<std::shared_ptr<NavPathRequest>> paths;
    for (const Ref<PaymentArea>& area : areas) {
        const Ref<PaymentAreaCustomerQueueLocation> place =
            area->customerQueue->GetNextAvailableQueueLocation(usable);
        if (!place)
            continue;
        places.push_back(place);
        paths.push_back(NavPathRequest::Start(character->Position(), place->Position()));
    }
    co_await WaitForPaths(paths);
    const std::vector<std::optional<float>> lengths = LengthsOf(paths);
    std::vector<Ref<PaymentArea>> available;
    Ref<PaymentAreaCustomerQueueLocation> chosen;
    if (CheckForAvailablePaymentLocations(available)) {
        struct Candidate {
            Ref<PaymentAreaCustomerQueueLocation> place;
            int others = 0;
            float length = 0;
        };
        std::vector<Candidate> candidates;
        for (size_t index = 0; index < places.size(); ++index) {
            const Ref<PaymentAreaCustomerQueueLocation>& place = places[index];
            // Another customer may have taken the place during the wait, so it must pass usable
            // again and still belong to an area that is available now.
            if (!lengths[index] || !usable(*place) ||
                std::ranges::none_of(available, [&](const Ref<PaymentArea>& area) {
                    return area->customerQueue &&
                           std::ranges::find(area->customerQueue->queueLocations, place) !=
                               area->customerQueue->queueLocations.end();
                }))
                continue;
            const PaymentAreaCustomerQueue& queue = *place->paymentArea->customerQueue;
            // The customer's own place is left out of the count, so one already standing in a line
            // does not rank that line as longer for its own sake.
            const int others =
                queue.GetQueueCount([this](const PaymentAreaCustomerQueueLocation& each) {
                    return each.IsUsed() && each.usedCharacter != character;
                });
            candidates.push_back({place, others, *lengths[index]});
        }
        // The shortest line before the nearest one.
        std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
            // With pairs of others and length of (1, 4), (0, 14) and (0, 6) the last one wins: the
            // empty lines come first, then the shorter way decides. Full ties keep the order of
            // the areas because the sort is stable.
            return a.others != b.others ? a.others < b.others : a.length < b.length;
        });
        if (!candidates.empty())
            chosen = candidates.front().place;
    }
    m_CheckPaymentLocation = {};
    if (chosen)
        SetState<CustomerMoveToPaymentQueueState>(
            [&](CustomerMoveToPaymentQueueState& queue) { queue.target = chosen; });
}

// Finds the floor point that belongs to a slot: in the stand's own space it keeps the slot's x and
// takes z from the path target. A slot at (0.4, 1.2, -0.1) with the target at z 0.8 gives (0.4, 0,
// 0.8), so customers stand level with their book on one common line.
Vector3 CustomerCollectBooksState::StandingPointOf(Vector3 slotPosition) const {
    const SceneObject& stand = *target->GetObject();
    const Vector3 local = stand.InverseTransformPoint(slotPosition);
    // This z is local to the path target's parent, so the target has to be a direct child of the
    // stand for the line to be right.
    const float line = target->pathTarget ? target->pathTarget->GetLocalPosition().z : 0;
    return stand.TransformPoint({local.x, 0, line}).WithY(0);
}

void CustomerCollectBooksState::Startup() {
    target->onBooksChanged.Add(this, &CustomerCollectBooksState::OnBookStandBooksChanged);
    isCalculatingTarget = true;
    StartFindClosestBook();
    character->HideRectionMessage();
}

void CustomerCollectBooksState::StartFindClosestBook() {
    m_FindTargetBooks = StartRoutine(FindClosestBook());
}

void CustomerCollectBooksState::StopFindTargetBook() {
    m_FindTargetBooks.Stop();
    m_FindTargetBooks = {};
}

// Measures the way to each free slot, reserves as many reachable books as are still needed, and
// walks to the nearest reserved one. Nothing suspends between the check of a book and its mark.
Routine CustomerCollectBooksState::FindClosestBook() {
    const std::vector<Ref<BookStandSlot>> slots = target->AvailableBookSlots();
    if (slots.empty())
        co_return;
    const std::vector<BookType> needed = customer->BookTypesNeeded();
    // Only this stand's type counts. With three such books needed and one already reserved by an
    // earlier search, 2 are left to choose.
    const int collectTotal =
        int(std::ranges::count(needed, target->bookType)) - int(selectedBooks.size());
    if (collectTotal <= 0)
        co_return;
    std::vector<Ref<Book>> availableBooks;
    std::vector<std::shared_ptr<NavPathRequest>> paths;
    for (const Ref<BookStandSlot>& slot : slots) {
        paths.push_back(
            NavPathRequest::Start(character->Position(), StandingPointOf(slot->Position())));
        availableBooks.push_back(slot->book);
    }
    co_await WaitForPaths(paths);
    std::vector<Ref<Book>> reachable;
    for (size_t index = 0; index < paths.size(); ++index) {
        if (!paths[index]->HasPath())
            continue;
        // Lengths stay in pathInfo from one search to the next, so a book reserved earlier can
        // still be compared when the nearest is sought below.
        pathInfo[availableBooks[index]] = paths[index]->GetLength();
        if (availableBooks[index] && availableBooks[index]->IsAvailable())
            reachable.push_back(availableBooks[index]);
    }
    // Nothing new can be reached any more, so the customer gives up this stand. Both calls replace
    // this state, which is why the routine ends without touching its members again.
    if (reachable.empty()) {
        if (customer->HasNextAction())
            customer->SetActiveState();
        else
            customer->SetMoveToNearbyLocationState(CustomerActiveState::CrowdedDistance);
        co_return;
    }
    // Books are reserved in slot order, not by distance: with 2 needed and 4 reachable, the first
    // two are marked.
    for (int index = 0; index < std::min(collectTotal, int(reachable.size())); ++index) {
        selectedBooks.push_back(reachable[index]);
        reachable[index]->isUsed = true;
    }
    Ref<Book> candidate;
    float nearest = Math::Infinity;
    for (const Ref<Book>& book : selectedBooks) {
        const auto length = pathInfo.find(book);
        if (length != pathInfo.end() && length->second < nearest) {
            nearest = length->second;
            candidate = book;
        }
    }
    isCalculatingTarget = false;
    m_FindTargetBooks = {};
    if (candidate && candidate != targetBook) {
        targetBook = candidate;
        MoveToClosestBook();
    }
    co_await NextFrame();
}

void CustomerCollectBooksState::UpdateMoveTargetPosition() {
    const Ref<BookStandSlot> slot = target->GetBookSlot(targetBook);
    const Vector3 from = slot ? slot->Position() : targetBook->Position();
    moveTargetPosition = StandingPointOf(from);
    moveTargetDirection =
        target->pathTarget ? target->pathTarget->GetForward() : target->GetObject()->GetForward();
    hasCalculatedTarget = true;
}

void CustomerCollectBooksState::MoveToClosestBook() {
    UpdateMoveTargetPosition();
    const Ref<CustomerCharacter> body = character;
    body->SetMoveToState(moveTargetPosition, moveTargetDirection,
                         {body, [body] { body->SetIdleState(); }});
}

void CustomerCollectBooksState::OnBookStandBooksChanged() {
    if (character->isCollectingBooks)
        return;
    // The running search read its slots before the change, so it is dropped. Stopping it first
    // also keeps two searches from adding to selectedBooks side by side.
    StopFindTargetBook();
    isCalculatingTarget = true;
    StartFindClosestBook();
}

// A chain of gates passed from top to bottom each frame: the walk is over, the body is near its
// spot and faces the stand, the first book is taken, the others follow, all have arrived, and the
// customer leaves.
void CustomerCollectBooksState::OnFrame() {
    if (isPaused)
        return;
    CustomerCharacter& body = *character;
    // A walk that has stopped to turn round is still under way: turning the body to the stand
    // here would undo its turn, and it would stand still for good.
    if (body.isMoving || !hasCalculatedTarget ||
        body.GetCurrentState().As<CustomerCharacterMoveToTargetState>())
        return;
    const float turn = std::abs(body.FaceTowardsDirection(moveTargetDirection, 1));
    if (Vector3::Distance(body.Position(), moveTargetPosition) > Reach) {
        if (!isCalculatingTarget) {
            isCalculatingTarget = true;
            StartFindClosestBook();
        }
        return;
    }
    if (turn >= FacingTolerance)
        return;
    if (!body.isCollectingBooks) {
        CollectBooks();
        return;
    }
    if (CanCollectNextBook()) {
        // passedTime serves two waits. Here it spaces the books by BookGap and goes back to zero
        // after each one, so after the last of several the wait for leaving starts from zero.
        passedTime += Time::Delta();
        if (passedTime > BookGap) {
            CollectNextBook();
            passedTime = 0;
        }
        return;
    }
    // Time for LeaveGap is added only once the books have arrived, so a book still on its way
    // keeps the customer at the stand.
    if (!HasCollectedSelectedBooks())
        return;
    passedTime += Time::Delta();
    if (passedTime <= LeaveGap)
        return;
    if (customer->HasNextAction())
        customer->SetActiveState();
    else
        customer->SetMoveToNearbyLocationState(CustomerActiveState::CrowdedDistance);
}

void CustomerCollectBooksState::CollectBooks() {
    character->isCollectingBooks = true;
    character->isWaiting = false;
    customer->ResetPatience();
    // Unhooked before the first book is taken, because taking it raises onBooksChanged and would
    // otherwise call back into this state.
    target->onBooksChanged.Remove(this, &CustomerCollectBooksState::OnBookStandBooksChanged);
    CollectNextBook();
}

// Needs a reserved book not yet sent, as an index past the end throws from at. selectIndex counts
// books sent and collectedBooks those that arrived: 2 sent and 1 arrived means one is still in the
// air.
void CustomerCollectBooksState::CollectNextBook() {
    CustomerCharacter& body = *character;
    const Ref<Book> book = selectedBooks.at(selectIndex);
    const Ref<SceneObject> slot =
        body.bookStack ? body.bookStack->CreateSlot(book) : body.GetObject();
    book->isUsed = true;
    book->AddRigidBody();
    book->SetBodyAsKinematic(true);
    book->SetCollisionColliderEnabled(true);
    std::vector<Ref<Collider>> carriers = {body.currentCollider};
    if (body.bookStack && body.bookStack->currentCollider)
        carriers.push_back(body.bookStack->currentCollider);
    book->SetIgnoreCollision(true, carriers);
    ++selectIndex;
    const Ref<BookStand> stand = target;
    book->MoveTo(slot, {}, CarriedAngles, Vector3::One * CarryScale, 0, 1,
                 {book,
                  [book, stand, slot] {
                      if (stand) {
                          // Removed before the event is raised, so listeners that search the stand
                          // anew do not find this book.
                          stand->RemoveBook(book);
                          stand->onBooksChanged();
                      }
                      book->SetCollisionColliderEnabled(false);
                      book->GetObject()->SetParent(slot, true);
                  }},
                 {this, [this, book, carriers] {
                      // Marked as picked up before the reservation is dropped, so the book is at
                      // no moment without either mark.
                      book->SetPickedUp();
                      book->isUsed = false;
                      book->RemoveRigidBody();
                      book->SetCollisionColliderEnabled(false);
                      book->SetIgnoreCollision(false, carriers);
                      Arrived(book);
                  }});
}

void CustomerCollectBooksState::Arrived(Ref<Book> book) {
    customer->AddBook(book);
    collectedBooks.push_back(book);
    character->PlayBounce();
}

void CustomerCollectBooksState::Shutdown() {
    CustomerCharacter& body = *character;
    target->onBooksChanged.Remove(this, &CustomerCollectBooksState::OnBookStandBooksChanged);
    body.isCollectingBooks = false;
    StopFindTargetBook();
    std::vector<Ref<Collider>> carriers = {body.currentCollider};
    if (body.bookStack && body.bookStack->currentCollider)
        carriers.push_back(body.bookStack->currentCollider);
    // With four reserved books, two arrived, one flying and one on the stand, the two are passed
    // over, the third is stopped and thrown, and the fourth only loses its mark.
    for (const Ref<Book>& book : selectedBooks) {
        if (!book || std::ranges::find(collectedBooks, book) != collectedBooks.end())
            continue;
        book->isUsed = false;
        if (!book->isMoving)
            continue;
        book->SetIgnoreCollision(false, carriers);
        book->StopMovement();
        body.ThrowBook(book, 1, false);
    }
    if (body.bookStack)
        body.bookStack->InvalidateSlots();
}

void CustomerMoveToPaymentQueueState::Startup() {
    CustomerCharacter& body = *character;
    customer->actionState = CustomerPlayer::ActionState::QUEUE_TO_BUY;
    body.PlayBounce();
    body.HideRectionMessage();
    // Coming back from an emotion reaction the customer still holds this place and keeps it.
    // Otherwise the old place is given up before the new one is taken.
    if (body.queueLocation != target) {
        body.CheckForRemoveFromQueueLocation();
        body.SetQueueLocation(target);
    }
    body.SetMoveToState(target->Position(), target->GetObject()->GetForward(),
                        {this, &CustomerMoveToPaymentQueueState::OnPathMovementComplete});
}

void CustomerMoveToPaymentQueueState::OnPathMovementComplete() {
    character->SetIdleState();
    if (!target->IsFirst())
        return;
    customer->ResetPatience();
    // Copied first, because SetState replaces this state and the setup must not read the area
    // through it.
    const Ref<PaymentArea> area = target->paymentArea;
    customer->SetState<CustomerWaitingAtRegisterState>(
        [&](CustomerWaitingAtRegisterState& wait) { wait.target = area; });
}

// The caller must have checked that a place lies ahead and is free. The new place is claimed
// before the walk to it begins.
void CustomerMoveToPaymentQueueState::MoveToNextLocationInQueue() {
    CustomerCharacter& body = *character;
    target = target->NextLocation();
    body.CheckForRemoveFromQueueLocation();
    body.SetQueueLocation(target);
    body.SetMoveToState(target->Position(), target->GetObject()->GetForward(),
                        {this, &CustomerMoveToPaymentQueueState::OnPathMovementComplete});
}

void CustomerMoveToPaymentQueueState::OnFrame() {
    if (isPaused)
        return;
    // The reaction replaces this state, so the way back is built from copies. Handing the same
    // place to the new state lets the customer return to where it stood.
    const Ref<CustomerPlayer> owner = customer;
    const Ref<PaymentAreaCustomerQueueLocation> place = target;
    if (ReactToEmotion({owner,
                        [owner, place] {
                            owner->SetState<CustomerMoveToPaymentQueueState>(
                                [&](CustomerMoveToPaymentQueueState& queue) {
                                    queue.target = place;
                                });
                        }}) ||
        CheckTimeOut())
        return;
    if (!character->isWaiting)
        return;
    if (!target->IsFirst() && target->NextLocation()->IsAvailable())
        MoveToNextLocationInQueue();
    else
        KeepPlace(*character, *target, PlaceReach);
}

void CustomerWaitingAtRegisterState::Startup() {
    customer->actionState = CustomerPlayer::ActionState::BUYING_BOOKS;
    queueLocation = target->customerQueue ? target->customerQueue->First()
                                          : Ref<PaymentAreaCustomerQueueLocation>();
}

void CustomerWaitingAtRegisterState::OnFrame() {
    if (isPaused)
        return;
    customer->UpdateWaitTimers();
    const Ref<CustomerPlayer> owner = customer;
    const Ref<PaymentArea> area = target;
    if (ReactToEmotion({owner,
                        [owner, area] {
                            owner->SetState<CustomerWaitingAtRegisterState>(
                                [&](CustomerWaitingAtRegisterState& wait) { wait.target = area; });
                        }}) ||
        CheckTimeOut())
        return;
    if (character->isWaiting && queueLocation)
        KeepPlace(*character, *queueLocation, CustomerMoveToPaymentQueueState::PlaceReach);
}

}
