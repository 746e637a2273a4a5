/*
 * Keeps track of who stands where around the shop and runs the checkout. A spot or queue place
 * counts as held while its usedCharacter is set; asking for its release attaches a watcher, which
 * polls the holder's distance and clears the hold later. The till's trigger zones pass arrivals
 * and departures to the till, which keeps a player flag and a customer list. Those two decide
 * whether serving starts again when the till returns from a sale to its ready state. The queue is
 * an ordered list, front place first, and the front customer is the one it offers for serving.
 */
#include "minigames/runafair/customer_places.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/cash_register.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/selection_highlight.h"
#include "minigames/runafair/ui_motions.h"

LUM_DESCRIBE(RunAFair::CustomerLocation, Engine::Behaviour, Watched(usedCharacter))
LUM_DESCRIBE(RunAFair::SpotReleaseWatcher, Dudu::FlaggedWhilePaused, Watched(character))
LUM_DESCRIBE(RunAFair::RemoveCharacterFromCustomerLocation, RunAFair::SpotReleaseWatcher,
             Watched(location))
LUM_DESCRIBE(RunAFair::RemoveCharacterFromLocation, RunAFair::SpotReleaseWatcher,
             Watched(queueLocation))
LUM_DESCRIBE(RunAFair::CustomerQueuePole, Engine::Behaviour, Fields(currentColliders))
LUM_DESCRIBE(RunAFair::CustomerQueueRope, Engine::Behaviour,
             Fields(currentColliders, queuePoleStart, queuePoleEnd))
LUM_DESCRIBE(RunAFair::PaymentAreaState, Engine::Behaviour, Watched(paymentArea))
LUM_DESCRIBE(RunAFair::PaymentAreaReadyState, RunAFair::PaymentAreaState)
LUM_DESCRIBE(RunAFair::PaymentAreaProcessOrderState, RunAFair::PaymentAreaState,
             Watched(passedTime))
LUM_DESCRIBE(RunAFair::PaymentAreaCharacterTrigger, Engine::Behaviour)
LUM_DESCRIBE_ENUM(RunAFair::PaymentArea::StatusType, READY, PROCESSING_ORDER)
LUM_DESCRIBE(RunAFair::PaymentArea, Engine::Behaviour,
             Fields(onSaleStarted, onSaleCompleted, currentAnimator, characterCollider, pathTarget,
                    interactionTarget, dropArea, cashRegister, customerQueue),
             Watched(statusType, currentCustomers, hasPlayer),
             Methods(PlayerEnter, PlayerLeave, CustomerEnter, CustomerLeave, Selected, Unselected,
                     Pause, Resume))
LUM_DESCRIBE(RunAFair::PaymentAreaCustomerQueue, Engine::Behaviour,
             Fields(paymentArea, queueLocations))
LUM_DESCRIBE(RunAFair::PaymentAreaCustomerQueueLocation, Engine::Behaviour, Fields(paymentArea),
             Watched(usedCharacter, nextLocation))

namespace RunAFair {

using namespace UiMotions;

// Goes by tag alone, so the player counts as well as customers, and so does the spot's own holder
// when within the radius.
bool CustomerLocation::HasNearbyCharacter(float radius) const {
    return std::ranges::any_of(Physics3D::Overlap(Probe::Sphere(GetObject()->GetPosition(), radius),
                                                  {LayerMask::All, Triggers::Hit}),
                               [](const Ref<Collider>& collider) {
                                   return collider->GetObject()->GetTag() == GameTagName::CHARACTER;
                               });
}

// One live watcher per spot is enough, so a second call changes nothing. A watcher already marked
// for destruction is skipped in the search, which lets a new holder get its own. Call this while
// usedCharacter is still set, since the watcher takes its customer from there.
void CustomerLocation::CheckForRemoveCharacter() {
    if (GetObject()->GetComponent<RemoveCharacterFromCustomerLocation>(Search::SkipDoomed))
        return;
    GetObject()->AddComponent<RemoveCharacterFromCustomerLocation>()->character = usedCharacter;
}

void CustomerLocation::OnOverlapBegin(Ref<Collider> other) {
    const Ref<SceneObject> object = other->GetObject();
    // The whole name has to match here, while the till's zones accept a name that merely contains
    // it. The customer is told which spot it reached; the hold itself is not changed.
    if (object->GetName() == SceneObjectName::CUSTOMER_CHARACTER)
        object->SendMessage("ReachedLocation", Argument(Ref(this)));
}

void SpotReleaseWatcher::OnFrame() {
    if (isPaused)
        return;
    // A holder that has gone already makes the spot read as free, so the watcher ends without
    // calling Release, which may therefore count on a live character.
    if (!character) {
        Destroy(this);
        return;
    }
    // The limit is the capsule's radius, measured from the spot's position: with a radius of 0.5,
    // a customer 0.4 away keeps the spot and one 0.6 away frees it.
    if (Vector3::Distance(GetObject()->GetPosition(), character->Position()) <=
        character->ColliderRadius())
        return;
    Release();
    Destroy(this);
}

void RemoveCharacterFromCustomerLocation::OnCreate() {
    location = GetComponent<CustomerLocation>();
}

void RemoveCharacterFromCustomerLocation::Release() {
    if (location)
        location->usedCharacter = {};
}

void RemoveCharacterFromLocation::OnCreate() {
    queueLocation = GetComponent<PaymentAreaCustomerQueueLocation>();
}

// The hold is recorded on both sides, so the place forgets the customer and the customer is told
// to leave the place.
void RemoveCharacterFromLocation::Release() {
    if (!queueLocation)
        return;
    queueLocation->RemoveUsedCharacter();
    character->RemoveFromQueueLocation(queueLocation);
}

// Turns off collisions for each pairing of a pole collider with a rope collider: two poles of 3
// colliders and a rope of 2 make 12 pairs. This runs once, on creation, so colliders listed later
// are not covered.
void CustomerQueueRope::OnCreate() {
    for (const Ref<CustomerQueuePole>& pole : {queuePoleStart, queuePoleEnd}) {
        if (!pole)
            continue;
        for (const Ref<Collider>& poleCollider : pole->currentColliders) {
            for (const Ref<Collider>& ropeCollider : currentColliders) {
                if (poleCollider && ropeCollider)
                    poleCollider->Ignore(ropeCollider, true);
            }
        }
    }
}

// Startup uses this reference unchecked, so a state has to sit on the same object as its till.
void PaymentAreaState::OnCreate() {
    paymentArea = GetComponent<PaymentArea>();
}

void PaymentAreaReadyState::Startup() {
    PaymentArea& area = *paymentArea;
    area.statusType = PaymentArea::StatusType::READY;
    // A player who stayed in the zone through a sale causes no new enter event, so serving is
    // taken up again from here. On the till's creation hasPlayer is still false by default and
    // nothing starts.
    if (area.hasPlayer && area.HasCustomers())
        area.StartPlayerProcessOrder();
}

void PaymentAreaProcessOrderState::Startup() {
    PaymentArea& area = *paymentArea;
    area.statusType = PaymentArea::StatusType::PROCESSING_ORDER;
    if (!area.cashRegister)
        throw std::runtime_error("The payment counter has no cash register");
    CashRegister& till = *area.cashRegister;
    till.PlayProcessSale();
    // The callbacks hold the till and not this state, because SetReady replaces the state when the
    // sale completes.
    const Ref<PaymentArea> owner = paymentArea;
    till.onSaleStarted = {owner, [owner] {
                              owner->cashRegister->onSaleStarted = {};
                              owner->onSaleStarted();
                          }};
    till.onSaleCompleted = {owner, [owner] {
                                owner->cashRegister->onSaleCompleted = {};
                                owner->onSaleCompleted();
                                // Comes after the event, so listeners to onSaleCompleted still
                                // find the till in PROCESSING_ORDER, and serving the next customer
                                // starts after they have run.
                                owner->SetReady();
                            }};
}

// The zone's object name decides whom it answers to. A player who walks into the customers' zone
// is ignored, as is a customer in the player's zone. The zone has to lie under the till's object
// for the till to be found.
void PaymentAreaCharacterTrigger::Tell(const Ref<Collider>& other, bool entered) {
    const Ref<SceneObject> body = other->GetObject();
    if (body->GetTag() != GameTagName::CHARACTER)
        return;
    const Ref<PaymentArea> area = GetObject()->GetComponentInParent<PaymentArea>();
    if (!area)
        return;
    const std::string& zone = GetObject()->GetName();
    if (body->GetName().find(SceneObjectName::PLAYER_CHARACTER) != std::string::npos) {
        if (zone != PaymentArea::PLAYER_TRIGGER)
            return;
        if (entered)
            area->PlayerTriggerEnter(body);
        else
            area->PlayerTriggerExit(body);
    } else if (body->GetName().find(SceneObjectName::CUSTOMER_CHARACTER) != std::string::npos &&
               zone == PaymentArea::CUSTOMER_TRIGGER) {
        const Ref<CustomerCharacter> customer = body->GetComponent<CustomerCharacter>();
        if (!customer)
            return;
        if (entered)
            area->CustomerTriggerEnter(customer);
        else
            area->CustomerTriggerExit(customer);
    }
}

void PaymentArea::OnCreate() {
    GetObject()->SetLayerWithChildren(Layers::Default);
    SetReady();
}

// Looks at the front place alone: a customer with all its books in the second place does not count
// while the first stands empty. No queue, no front customer or a customer without its player all
// give false.
bool PaymentArea::HasAvailableCustomer() const {
    if (!customerQueue)
        return false;
    const Ref<CustomerCharacter> customer = customerQueue->NextCustomerCharacter();
    if (!customer || !customer->player)
        return false;
    const CustomerPlayer& record = *customer->player;
    return record.HasAllBooks() && record.IsOrderInCompleted() && record.isInteractable;
}

void PaymentArea::PlayBounce() {
    Dudu::IfPresent::SetTrigger(currentAnimator, "Bounce");
}

void PaymentArea::PlayerTriggerEnter(Ref<SceneObject> character) {
    // Set before the message goes out, so that whatever PlayerEnter sets off already sees the
    // player as present. The message finds its method by name, so the string and the method must
    // be renamed together.
    hasPlayer = true;
    GetObject()->SendMessage("PlayerEnter", Argument(character));
}

void PaymentArea::PlayerTriggerExit(Ref<SceneObject> character) {
    hasPlayer = false;
    GetObject()->SendMessage("PlayerLeave", Argument(character));
}

void PaymentArea::CustomerTriggerEnter(Ref<CustomerCharacter> character) {
    currentCustomers.push_back(character);
    GetObject()->SendMessage("CustomerEnter", Argument(character));
}

void PaymentArea::CustomerTriggerExit(Ref<CustomerCharacter> character) {
    // Removes each entry equal to this customer, so one listed twice goes at once; one not listed
    // changes nothing.
    std::erase(currentCustomers, character);
    GetObject()->SendMessage("CustomerLeave", Argument(character));
}

// Does not test the till's state, so it can also be reached during a sale, when the player leaves
// the zone and comes back. Without a local player nothing happens.
void PaymentArea::StartPlayerProcessOrder() {
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->AttemptProcessOrderAction(this);
}

void PaymentArea::StopPlayerProcessOrder() {
    if (const Ref<LocalPlayer> player = LocalPlayer::Find())
        player->StopProcessOrderAction(this);
}

void PaymentArea::Selected() {
    if (cashRegister && cashRegister->selectionHighlight)
        cashRegister->selectionHighlight->StartPulse(0);
}

void PaymentArea::Unselected() {
    if (cashRegister && cashRegister->selectionHighlight)
        cashRegister->selectionHighlight->StopPulse(0);
}

void PaymentArea::Pause() {
    Dudu::IfPresent::SetSpeed(currentAnimator, 0);
}

// Goes back to speed 1, not to the speed the animator had before the pause.
void PaymentArea::Resume() {
    Dudu::IfPresent::SetSpeed(currentAnimator, 1);
}

// Links each place to the one before it in the list. For places A, B and C, A gets none, B gets A
// and C gets B. Empty entries are passed over, so in A, empty, C the last still links to A.
// IsFirst relies on A having no link.
void PaymentAreaCustomerQueue::OnCreate() {
    Ref<PaymentAreaCustomerQueueLocation> ahead;
    for (const Ref<PaymentAreaCustomerQueueLocation>& place : queueLocations) {
        if (!place)
            continue;
        place->nextLocation = ahead;
        ahead = place;
    }
}

Ref<PaymentAreaCustomerQueueLocation> PaymentAreaCustomerQueue::First() const {
    return queueLocations.empty() ? Ref<PaymentAreaCustomerQueueLocation>()
                                  : queueLocations.front();
}

// Does not search further back: if the front place is free and the second is held, the answer is
// none.
Ref<CustomerCharacter> PaymentAreaCustomerQueue::NextCustomerCharacter() const {
    const Ref<PaymentAreaCustomerQueueLocation> first = First();
    return first ? first->usedCharacter : Ref<CustomerCharacter>();
}

// Searches from the front, so the result is the passing place nearest the till. The test must be
// callable, as an empty std::function throws when called.
Ref<PaymentAreaCustomerQueueLocation>
PaymentAreaCustomerQueue::GetNextAvailableQueueLocation(const Test& onValidate) const {
    for (const Ref<PaymentAreaCustomerQueueLocation>& place : queueLocations) {
        if (place && onValidate(*place))
            return place;
    }
    return {};
}

int PaymentAreaCustomerQueue::GetQueueCount(const Test& onValidate) const {
    return int(std::ranges::count_if(queueLocations,
                                     [&](const Ref<PaymentAreaCustomerQueueLocation>& place) {
                                         return place && onValidate(*place);
                                     }));
}

bool PaymentAreaCustomerQueue::GetQueueLocationAvailable(const Test& onValidate) const {
    return GetQueueCount(onValidate) > 0;
}

// A pointer to a const member function serves as the test, called on each place in turn. With
// places 1 and 3 held out of 5, the count is 2.
int PaymentAreaCustomerQueue::QueueCount() const {
    return GetQueueCount(&PaymentAreaCustomerQueueLocation::IsUsed);
}

// A queue with no places has none available, so IsQueueFull is true for it.
bool PaymentAreaCustomerQueue::IsQueueAvailable() const {
    return GetQueueLocationAvailable(&PaymentAreaCustomerQueueLocation::IsAvailable);
}

// Inactive places are taken in too. Each gets the queue's own paymentArea, which has to be set
// beforehand; the nextLocation links are made in OnCreate, not here.
void PaymentAreaCustomerQueue::OnPathContentsChanged() {
    queueLocations = GetObject()->GetComponentsInChildren<PaymentAreaCustomerQueueLocation>(
        Search::WithInactive);
    for (const Ref<PaymentAreaCustomerQueueLocation>& place : queueLocations)
        place->paymentArea = paymentArea;
}

// Follows the same rule as the shop floor's spots: one live watcher at a time, started while the
// holder is still recorded.
void PaymentAreaCustomerQueueLocation::CheckForRemoveCharacter() {
    if (GetObject()->GetComponent<RemoveCharacterFromLocation>(Search::SkipDoomed))
        return;
    GetObject()->AddComponent<RemoveCharacterFromLocation>()->character = usedCharacter;
}

}
