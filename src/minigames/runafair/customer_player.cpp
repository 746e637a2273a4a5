/*
 * Runs one customer's visit by swapping the state component held in m_State and by answering the
 * questions those states ask. CreateCharacter makes the body, which carries the books, mood, queue
 * place and chosen door, so most methods need it to exist first. AttemptNextAction reads the
 * action state, the books still missing and any held queue place, then starts the next state or a
 * search. UpdateWaitTimers runs patience and then the order clock, and CheckEmotionChange turns
 * both into a mood. A completed or failed order ends in the leaving state, whose completion
 * removes body and customer together.
 */
#include "minigames/runafair/customer_player.h"

#include "engine/physics3d/body3d.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/vacuum_robot.h"

LUM_DESCRIBE_ENUM(RunAFair::CustomerPlayer::ActionState, NONE, ARRIVING_STORE, ENTERING_STORE,
                  LEAVING_STORE, COLLECTING_BOOKS, QUEUE_TO_BUY, BUYING_BOOKS)
LUM_DESCRIBE_ENUM(RunAFair::CustomerPlayer::OrderState, IN_COMPLETE, COMPLETED, FAILED)
LUM_DESCRIBE(RunAFair::CustomerPlayer, Engine::Behaviour,
             Fields(CharacterTemplate, customerType, arriveTotalTime, isAttackable),
             Watched(actionState, orderState, character, orderPassedTime, orderTotalTime,
                     arrivePassedTime, interactionWaitTime, isTimerEnabled, isTimeLow,
                     isInteractable, requiredBookTypes),
             Methods(AttemptHitByShock))

namespace RunAFair {

using Emotion = CustomerCharacter::EmotionType;

namespace {

/// Without the game, a customer wants these.
constexpr float PlainOrderTime = 5;
constexpr std::array PlainOrder = {BookType::VORNASH, BookType::VORNASH, BookType::GORVANE};
constexpr int NearestLocations = 2;

}

// Looks among the component's parents first, inactive ones included, and falls back to a search of
// the scene that skips doomed shops. The result can be empty, so every caller tests it.
Ref<SceneEnvironment> ShopOf(const Component& component) {
    if (const Ref<SceneEnvironment> shop =
            component.GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        return shop;
    return FindComponent<SceneEnvironment>(Search::SkipDoomed);
}

// Takes the order from the game data for customerType, which must therefore be set before this
// runs. Whatever orderTotalTime and requiredBookTypes held before is overwritten.
void CustomerPlayer::OnStart() {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    if (manager && manager->gameData) {
        settings = manager->gameData->GetCustomerSetting(customerType);
    } else {
        // Without game data, this gives an order of 5 seconds for two VORNASH books and one
        // GORVANE.
        settings = {.type = customerType,
                    .orderTotalTime = PlainOrderTime,
                    .bookTypes = {PlainOrder.begin(), PlainOrder.end()}};
    }
    orderTotalTime = settings.orderTotalTime;
    requiredBookTypes = settings.bookTypes;
}

// The running state keeps a reference to this customer, so it is removed along with it.
void CustomerPlayer::OnDestroy() {
    m_State.Remove();
}

// Crosses one needed entry off a copy of the order for each carried book, so duplicates are
// counted. An order of VORNASH, VORNASH, GORVANE with one VORNASH in hand leaves VORNASH, GORVANE.
// Carried books that match nothing are ignored, and without a body the whole order is still
// needed.
std::vector<BookType> CustomerPlayer::BookTypesNeeded() const {
    std::vector<BookType> needed = requiredBookTypes;
    if (!character)
        return needed;
    for (const Ref<Book>& book : character->books) {
        if (!book)
            continue;
        if (const auto found = std::ranges::find(needed, book->bookType); found != needed.end())
            needed.erase(found);
    }
    return needed;
}

// Makes the body under the shop, or without a parent when there is no shop, and links body and
// customer to each other. Throws when the template is empty or its object has no
// CustomerCharacter.
Ref<CustomerCharacter> CustomerPlayer::CreateCharacter() {
    if (!CharacterTemplate)
        throw std::runtime_error("The customer has no template for its body");
    const Ref<SceneEnvironment> shop = ShopOf(*this);
    const Ref<SceneObject> made =
        Instantiate(CharacterTemplate, shop ? shop->GetObject() : Ref<SceneObject>());
    made->SetName(CharacterTemplate->GetRoot()->GetName());
    character = made->GetComponent<CustomerCharacter>();
    if (!character)
        throw std::runtime_error(
            fmt::format("The customer's body \"{}\" has no CustomerCharacter", made->GetName()));
    character->player = this;
    return character;
}

// The body is parented to the shop and not to this object, so destroying this object alone would
// leave it standing. It has to go first, while the customer can still reach it.
void CustomerPlayer::RemoveFromScene() {
    if (character)
        character->RemoveFromScene();
    Destroy(GetObject());
}

// Does nothing without a body or a collision handler, so it takes effect only after
// CreateCharacter. RemoveCollisionHandler undoes it with the same object and method pair.
void CustomerPlayer::AddCollisionHandler() {
    if (character && character->collisionHandler)
        character->collisionHandler->onCollision.Add(this, &CustomerPlayer::OnCharacterCollision);
}

void CustomerPlayer::RemoveCollisionHandler() {
    if (character && character->collisionHandler)
        character->collisionHandler->onCollision.Remove(this,
                                                        &CustomerPlayer::OnCharacterCollision);
}

void CustomerPlayer::SetArrivingStoreState() {
    SetState<CustomerArrivingStoreState>();
}

void CustomerPlayer::SetEnterStoreState(Ref<RoomDoor> door, Action<> onComplete) {
    // The door and callback are filled in before the state's Startup, so Startup can already rely
    // on them. The other setters that pass a lambda work the same way.
    SetState<CustomerEnterStoreState>([&](CustomerEnterStoreState& enter) {
        enter.target = door;
        enter.onComplete = onComplete;
    });
}

void CustomerPlayer::SetActiveState() {
    SetState<CustomerActiveState>();
}

void CustomerPlayer::SetInActiveState() {
    SetState<CustomerInActiveState>();
}

// When no spot comes back, the current state simply stays on. The body must exist, as its position
// is the centre of the area to avoid.
void CustomerPlayer::SetMoveToNearbyLocationState(float outsideDistance) {
    const Ref<CustomerLocation> spot =
        FindClosestAvailableLocationFrom(character->Position(), outsideDistance);
    if (!spot)
        return;
    SetState<CustomerMoveToLocationState>(
        [&](CustomerMoveToLocationState& move) { move.targetLocation = spot; });
}

void CustomerPlayer::SetMoveToRandomLocationState() {
    const Ref<CustomerLocation> spot = FindRandomAvailableLocation();
    if (!spot)
        return;
    SetState<CustomerMoveToLocationState>(
        [&](CustomerMoveToLocationState& move) { move.targetLocation = spot; });
}

void CustomerPlayer::SetWaitState(float time) {
    SetState<CustomerWaitState>([&](CustomerWaitState& wait) { wait.waitTime = time; });
}

void CustomerPlayer::SetEmotionReactionState(Action<> onComplete) {
    SetState<CustomerEmotionReactionState>(
        [&](CustomerEmotionReactionState& react) { react.onComplete = onComplete; });
}

void CustomerPlayer::SetLeaveStoreState(Action<> onComplete) {
    SetState<CustomerLeaveStoreState>([&](CustomerLeaveStoreState& leave) {
        // The caller's callback runs before RemoveFromScene, while the customer and its body are
        // still in place. Passing an empty callback still removes the customer after it has left.
        leave.onComplete = {this, [this, onComplete] {
                                if (onComplete)
                                    onComplete();
                                RemoveFromScene();
                            }};
    });
}

void CustomerPlayer::SetOrderProcessedState() {
    SetState<CustomerOrderProcessedState>();
}

// The body takes the book before the events go out, because the count of missing books is worked
// out from what the body carries. onAllBooksCollected therefore follows onBookCollected for the
// book that fills the order.
void CustomerPlayer::AddBook(Ref<Book> book) {
    character->AddBook(book);
    onBookCollected(book);
    if (CollectBooksCount() == 0)
        onAllBooksCollected();
}

bool CustomerPlayer::CanCollectRequiredBook() const {
    std::vector<Ref<BookStand>> stands;
    return CheckForAvailableBookLocations(stands);
}

// Fills stands with those that have books available of a type still missing, dropping whatever the
// list held. Returns false, with an empty list, when there is no shop or no such stand.
bool CustomerPlayer::CheckForAvailableBookLocations(std::vector<Ref<BookStand>>& stands) const {
    stands.clear();
    const Ref<SceneEnvironment> shop = ShopOf(*this);
    if (!shop)
        return false;
    const std::vector<BookType> needed = BookTypesNeeded();
    for (const Ref<BookStand>& stand : shop->bookStands) {
        if (stand && stand->HasAvailableBooks() &&
            std::ranges::find(needed, stand->bookType) != needed.end())
            stands.push_back(stand);
    }
    return !stands.empty();
}

// A place this customer already holds counts as usable; otherwise a full queue would look closed
// to someone standing in it.
bool CustomerPlayer::CanUseQueueLocation(const PaymentAreaCustomerQueueLocation& place) const {
    return place.IsAvailable() || place.usedCharacter == character;
}

bool CustomerPlayer::CheckForAvailablePaymentLocations(std::vector<Ref<PaymentArea>>& areas) const {
    areas.clear();
    const Ref<SceneEnvironment> shop = ShopOf(*this);
    if (!shop)
        return false;
    for (const Ref<PaymentArea>& area : shop->paymentAreas) {
        if (area && area->customerQueue &&
            area->customerQueue->GetQueueLocationAvailable(
                [this](const PaymentAreaCustomerQueueLocation& place) {
                    return CanUseQueueLocation(place);
                }))
            areas.push_back(area);
    }
    return !areas.empty();
}

// Order time starts to pass only once interactionWaitTime reaches PatienceTime, so a 5 second
// order lasts about 15 seconds if nobody serves the customer. While isTimerEnabled is false both
// clocks stand still.
void CustomerPlayer::UpdateWaitTimers() {
    if (!isTimerEnabled)
        return;
    interactionWaitTime += Time::Delta();
    if (interactionWaitTime < PatienceTime)
        return;
    // Capped at the total so that CheckWaitingTimeEmpty, which compares the two floats for
    // equality, becomes true exactly when time runs out.
    orderPassedTime = std::min(orderPassedTime + Time::Delta(), orderTotalTime);
    // The isTimeLow flag keeps onTimeLow from being raised again on later frames.
    if (OrderRemainTime() <= GameConstants::lowTime && !isTimeLow) {
        isTimeLow = true;
        onTimeLow();
    }
}

// Adds a lump of order time regardless of patience, with the same cap: 3 seconds passed of 5 plus
// 4 more gives 5. It does not raise onTimeLow itself; UpdateWaitTimers does that when it next
// advances the order clock.
void CustomerPlayer::AddOrderPassedTime(float value) {
    orderPassedTime = std::min(orderPassedTime + value, orderTotalTime);
}

bool CustomerPlayer::CheckNearCharacterTimeExceeded() const {
    return character && character->nearbyHandler &&
           character->nearbyHandler->nearPassedTime > CrowdedTime;
}

void CustomerPlayer::ResetNearbyCharacterTime() {
    if (character && character->nearbyHandler)
        character->nearbyHandler->nearPassedTime = 0;
}

// Returns true only when the mood really changed, so a caller can start one reaction per change
// instead of one per frame. Time running out is tested first because by then patience has usually
// gone too, and anger must win over frustration.
bool CustomerPlayer::CheckEmotionChange() {
    Emotion wanted;
    if (OrderRemainTime() == 0)
        wanted = Emotion::ANGRY;
    else if (interactionWaitTime >= PatienceTime)
        wanted = Emotion::FRUSTRATED;
    else
        return false;
    if (character->emotionType == wanted)
        return false;
    SetEmotionType(wanted);
    return true;
}

// Setting the current mood again does nothing and raises no event. Only HAPPY hides the message
// here; for the other moods it is left as it is.
void CustomerPlayer::SetEmotionType(Emotion type) {
    if (character->emotionType == type)
        return;
    character->emotionType = type;
    if (type == Emotion::HAPPY)
        character->HideRectionMessage();
    onEmotionChanged();
}

void CustomerPlayer::SetEmotionTypeNone() {
    if (character->emotionType == Emotion::NONE)
        return;
    character->emotionType = Emotion::NONE;
    character->HideRectionMessage();
    onEmotionChanged();
}

void CustomerPlayer::ResetPatience() {
    interactionWaitTime = 0;
    SetEmotionType(Emotion::HAPPY);
}

// Picks the next step in a fixed order: finish entering, finish leaving, fetch missing books,
// return to a held queue place, look for a till. It may start nothing, when no stand or queue is
// usable or a search is already running, so it is meant to be tried again.
void CustomerPlayer::AttemptNextAction() {
    if (IsEntering()) {
        SetEnterStoreState(character->selectedDoor, {});
        return;
    }
    if (IsLeaving()) {
        SetLeaveStoreState({});
        return;
    }
    if (CollectBooksCount() > 0) {
        std::vector<Ref<BookStand>> stands;
        if (!m_CheckBookLocation.IsRunning() && CheckForAvailableBookLocations(stands))
            StartCollectBooksFromLocations(std::move(stands));
        // Returns even when no stand could be used: a customer with books missing must not go on
        // to the queue.
        return;
    }
    if (character->HasPaymentQueueLocation()) {
        // Kept in a local so the new state receives this place even if the state being shut down
        // changes the character's own.
        const Ref<PaymentAreaCustomerQueueLocation> place = character->queueLocation;
        SetState<CustomerMoveToPaymentQueueState>(
            [&](CustomerMoveToPaymentQueueState& queue) { queue.target = place; });
        return;
    }
    std::vector<Ref<PaymentArea>> areas;
    if (!m_CheckPaymentLocation.IsRunning() && CheckForAvailablePaymentLocations(areas))
        StartMoveToPaymentLocation(std::move(areas));
}

// Asks the same questions as AttemptNextAction without starting anything. It ignores running
// searches, so true does not promise that AttemptNextAction will change the state.
bool CustomerPlayer::HasNextAction() const {
    if (IsEntering() || IsLeaving())
        return true;
    if (CollectBooksCount() > 0) {
        std::vector<Ref<BookStand>> stands;
        return CheckForAvailableBookLocations(stands);
    }
    std::vector<Ref<PaymentArea>> areas;
    return CheckForAvailablePaymentLocations(areas);
}

Ref<CustomerLocation> CustomerPlayer::FindRandomAvailableLocation() const {
    const Ref<SceneEnvironment> shop = ShopOf(*this);
    if (!shop || shop->customerLocations.empty())
        return {};
    std::vector<Ref<CustomerLocation>> free;
    std::ranges::copy_if(shop->customerLocations, std::back_inserter(free),
                         [](const Ref<CustomerLocation>& spot) { return spot && !spot->IsUsed(); });
    // When every spot is taken, the choice falls back to the whole list, so the result may be a
    // spot already in use.
    return Dudu::RandomUtil::GetValue(free.empty() ? shop->customerLocations : free);
}

// Here target only rules spots out: free ones must lie farther than distance from it. Those left
// are ordered by their distance from this object, and one of the nearest two is drawn at random.
// With candidates 3, 5 and 8 away from this object, the result is the one at 3 or at 5. If none
// qualifies, a random spot of the shop is returned, used or not.
Ref<CustomerLocation> CustomerPlayer::FindClosestAvailableLocationFrom(Vector3 target,
                                                                       float distance) const {
    const Ref<SceneEnvironment> shop = ShopOf(*this);
    if (!shop || shop->customerLocations.empty())
        return {};
    std::vector<Ref<CustomerLocation>> candidates;
    std::ranges::copy_if(shop->customerLocations, std::back_inserter(candidates),
                         [&](const Ref<CustomerLocation>& spot) {
                             return spot && !spot->IsUsed() &&
                                    Vector3::Distance(spot->GetObject()->GetPosition(), target) >
                                        distance;
                         });
    if (candidates.empty())
        return Dudu::RandomUtil::GetValue(shop->customerLocations);
    // Measured from where the customer was made, which stays put while its body walks.
    const Vector3 origin = GetObject()->GetPosition();
    std::ranges::stable_sort(candidates, {}, [&](const Ref<CustomerLocation>& spot) {
        return Vector3::Distance(spot->GetObject()->GetPosition(), origin);
    });
    // The min matters when one candidate is left, since resizing to 2 would add an empty reference
    // that could then be drawn.
    candidates.resize(std::min<size_t>(candidates.size(), NearestLocations));
    return Dudu::RandomUtil::GetValue(candidates);
}

// The list is passed by value and moved because the routine goes on after this call returns and
// needs its own copy. The handle is kept so AttemptNextAction can tell that a search is under way.
void CustomerPlayer::StartCollectBooksFromLocations(std::vector<Ref<BookStand>> stands) {
    m_CheckBookLocation = StartRoutine(CollectBooksFromLocations(std::move(stands)));
}

void CustomerPlayer::StopCollectBooksFromLocations() {
    m_CheckBookLocation.Stop();
    m_CheckBookLocation = {};
}

void CustomerPlayer::StartMoveToPaymentLocation(std::vector<Ref<PaymentArea>> areas) {
    m_CheckPaymentLocation = StartRoutine(MoveToPaymentLocation(std::move(areas)));
}

void CustomerPlayer::StopMoveToPaymentLocation() {
    m_CheckPaymentLocation.Stop();
    m_CheckPaymentLocation = {};
}

// Listeners of onOrderCompleted run before orderState changes, so they still see the order as
// incomplete. Books are swapped for the bag before the leaving state is set, so the customer walks
// out with the bag in hand.
void CustomerPlayer::CompletedOrder() {
    onOrderCompleted();
    orderState = OrderState::COMPLETED;
    SetEmotionType(Emotion::HAPPY);
    character->SetInHandObjectsVisible(true);
    character->RemoveBooksFromHand();
    character->AddShoppingBagToHand();
    character->ShowReactionMessage(ReactionMessageType::ORDER_COMPLETED)
        ->HideAfter(OrderCompletedBubbleTime);
    SetLeaveStoreState({});
}

// As in CompletedOrder, the event comes before the new orderState. The mood is set directly to
// ANGRY, without a reaction state, and the customer leaves at once.
void CustomerPlayer::FailedOrder() {
    onOrderFailed();
    orderState = OrderState::FAILED;
    SetEmotionType(Emotion::ANGRY);
    SetLeaveStoreState({});
}

// Shared by hard collisions and shocks. The timer component is added first, so it is already on
// the object when listeners and the fall state run.
void CustomerPlayer::Knock(Vector3 direction, float forceAmount) {
    GetObject()->AddComponent<AttackInvulnerableTimer>();
    onFallingOver();
    SetState<CustomerFallOverState>([&](CustomerFallOverState& fall) {
        fall.direction = direction;
        fall.forceAmount = forceAmount;
    });
}

// Sorts a bump by its relative speed. Above the body's fallOverLimit the customer is knocked over;
// at or below it the body is pushed with a fifth of the speed, so 5 gives a push of 1. If the
// handler's appliedForce then exceeds BumpLimit, the customer walks back to originPosition.
void CustomerPlayer::OnCharacterCollision(const ContactListener::ContactType& contact) {
    if (!isAttackable || !contact.other ||
        contact.other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    const float forceAmount = contact.relativeVelocity.Length();
    const Ref<Body3D> other = contact.other->GetObject()->GetComponentInParent<Body3D>();
    const Vector3 from = other ? other->GetPosition() : contact.other->GetObject()->GetPosition();
    const Vector3 own = character->currentRigidBody ? character->currentRigidBody->GetPosition()
                                                    : character->Position();
    // Points from the other body to this one, so both push and fall go away from whoever bumped
    // into it.
    const Vector3 direction = (own - from).Normalized();
    if (forceAmount > character->fallOverLimit) {
        Knock(direction, forceAmount);
        return;
    }
    character->AddMovementForce(direction, forceAmount * BumpPush);
    if (!character->collisionHandler || character->collisionHandler->appliedForce <= BumpLimit)
        return;
    // Cleared before walking back, so the next light bump is not judged by the force that has just
    // been answered.
    character->collisionHandler->ClearAppliedForces();
    const Vector3 back = character->originPosition;
    SetState<CustomerMoveToPositionState>([&](CustomerMoveToPositionState& move) {
        move.targetPosition = back;
        move.targetDirection = Vector3::Back;
    });
}

// A shock skips the fallOverLimit test: an attackable customer falls with the fixed ShockForce,
// away from the robot's character.
void CustomerPlayer::AttemptHitByShock(Ref<VacuumRobot> vacuumRobot) {
    if (!isAttackable || !vacuumRobot || !vacuumRobot->character)
        return;
    Knock((character->Position() - vacuumRobot->character->Position()).Normalized(), ShockForce);
}

// Does nothing when no timer is found. The timer is destroyed at once instead of being left
// doomed, so later lookups on this object do not find it.
void CustomerPlayer::RemoveInvulnerableTimer() {
    if (const Ref<AttackInvulnerableTimer> timer =
            GetObject()->GetComponent<AttackInvulnerableTimer>(Search::SkipDoomed))
        DestroyNow(timer);
}

}
