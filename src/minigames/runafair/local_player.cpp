/*
 * Drives the player in the shop through state components that act on one body. The shop's objects
 * offer and withdraw actions through the Attempt and Stop methods, while SetState swaps the state
 * and lets a callback fill in its fields before Startup reads them. A shock leads to the fall
 * state and a sale to the order state; both return the brain to walking through callbacks that
 * hold the brain itself. CreateCharacter has to run before a state is set, because states take
 * their body from the brain.
 */
#include "minigames/runafair/local_player.h"

#include "engine/physics3d/physics3d.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/player_input_state.h"
#include "minigames/runafair/robot_character.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/vacuum_robot.h"

LUM_DESCRIBE(RunAFair::LocalPlayerState, Engine::Behaviour, Watched(player, character))
LUM_DESCRIBE(RunAFair::LocalPlayerFallOverState, RunAFair::LocalPlayerState,
             Watched(direction, forceAmount))
LUM_DESCRIBE(RunAFair::LocalPlayerOrderProcessingState, RunAFair::LocalPlayerState,
             Watched(paymentArea, customer))
LUM_DESCRIBE(RunAFair::LocalPlayerInActiveState, RunAFair::LocalPlayerState)
LUM_DESCRIBE(RunAFair::AttackInvulnerableTimer, Dudu::FlaggedWhilePaused,
             Watched(passedTime, waitTime))
LUM_DESCRIBE(RunAFair::LocalPlayer, Engine::Behaviour,
             Fields(CharacterTemplate, moveAccelSpeed, moveBrakeSpeed, minTurnMoveSpeed,
                    minTurnDistance, minMoveDistance, touchTurnSpeed, maxTouchTurnSpeed,
                    moveWithAngleRange, startMoveDistance, touchAccelSpeed, touchBrakeSpeed,
                    moveAccelSpeedRange, moveBrakeSpeedRange, maxTouchAccelSpeed,
                    keyTurnSpeedFactor, keyMovingTurnSpeed, keyStationaryTurnSpeed, actionWaitTime,
                    bookLayerMask, isAttackable),
             Watched(moveTargetSpeed, moveTargetAccel, isMovementKeyDown, keyTurnSpeed,
                     actionPassedTime, isInteractionEnabled, character, originPosition),
             Methods(AttemptHitByShock, ResetToSpawnPosition))

namespace RunAFair {

using Dudu::FloatExtensions::Normalize;

namespace {

constexpr float PlayerFallStartLift = 0.5f;
constexpr float PlayerFallEndLift = 0.25f;
constexpr float PlayerCarryingBlendTime = 0.2f;
constexpr int UpperBodyLayer = 1;
/// The shock's force over the body's limit that gives the weakest and the strongest fall.
constexpr float WeakestFallForce = 0;
constexpr float PlayerStrongestFallForce = 3;
constexpr float PlayerWeakestFallShare = 0.5f;

}

// The body is copied once, when the state component is made, so a change of the brain's character
// afterwards does not reach a state that is already running.
void LocalPlayerState::OnCreate() {
    player = GetObject()->GetComponent<LocalPlayer>();
    if (player)
        character = player->character;
}

// Strips the body of what it was doing before the fall takes over, then lands it along direction.
// How far depends on the distance that FindFallDistance gives and on how much the shock exceeds
// the body's limit.
void LocalPlayerFallOverState::Startup() {
    PlayerCharacter& body = *character;
    body.RemoveEmotionBehaviour();
    body.RemoveActionBehaviours();
    body.SetInHandObjectsVisible(false);
    if (body.HasBooks())
        body.BlendPoseAnimatorLayerWeight(UpperBodyLayer, 0, PlayerCarryingBlendTime);
    body.SetNavMeshCutEnabled(false, false);

    const Vector3 at = body.Position();
    const float distance = body.FindFallDistance(at, direction);
    // An excess of 0 gives half the distance and an excess of 3 gives all of it. With a force of
    // 30, a limit of 30 and 4 units of room, the body lands 2 units away; with a limit of 27 it
    // lands the full 4.
    const float strength = Normalize(forceAmount - body.fallOverLimit, WeakestFallForce,
                                     PlayerStrongestFallForce, PlayerWeakestFallShare, 1);
    body.SetFallOverState(Vector3::Up * PlayerFallStartLift, Vector3::Up * PlayerFallEndLift,
                          at + direction * (distance * strength), 1,
                          {player, [owner = player] { owner->SetActiveState(); }});
}

// Serves in one or two steps. With no books to drop the sale is tried at once; otherwise
// ProcessOrder is handed to the drop action as its callback and the sale waits for the desk.
void LocalPlayerOrderProcessingState::Startup() {
    PlayerCharacter& body = *character;
    player->SetInteractionEnabled(false);
    body.DecayVelocity(Brake);
    body.DecayAngularVelocity(Brake);
    const std::vector<Ref<Book>> books = body.DroppableBooks();
    if (books.empty()) {
        ProcessOrder();
    } else {
        customer->character->SetLookAtState(body.GetObject());
        const Ref<BookDropArea> desk =
            paymentArea->GetObject()->GetComponentInChildren<BookDropArea>();
        if (!desk)
            throw std::runtime_error("The payment counter has no desk for the books");
        body.SetBooksToDropAreaActionBehaviour(
            books, desk, {this, &LocalPlayerOrderProcessingState::ProcessOrder});
    }
    // Shutdown takes this listener off again, so that a later fall of the same customer does not
    // reach a state that has ended.
    customer->onFallingOver.Add(this, &LocalPlayerOrderProcessingState::OnCustomerFallingOver);
}

// A customer whose time ran out while the books were going onto the desk has left the queue:
// there is no sale, and the player gets the controls back.
void LocalPlayerOrderProcessingState::ProcessOrder() {
    // This is the last check before the till: from here on the customer is put in the processed
    // state, and the rest follows from callbacks.
    if (!customer->IsOrderInCompleted() || customer->IsLeaving()) {
        player->SetActiveState();
        return;
    }
    PlayerCharacter& body = *character;
    paymentArea->PlayBounce();
    customer->SetOrderProcessedState();
    customer->character->SetLookAtState(body.GetObject());
    body.SetLookAtState(customer->character->GetObject());
    body.SetProcessCustomerOrderActionBehaviour(
        paymentArea, {this, &LocalPlayerOrderProcessingState::OnSaleStarted});
}

// Raising the flag first tells Shutdown that the customer is no longer waiting to be served. The
// two high fives then end separately: the player's gives the brain back its walking state, and the
// customer's completes the order.
void LocalPlayerOrderProcessingState::OnSaleStarted() {
    m_IsSaleStarted = true;
    const Ref<CustomerCharacter> customerBody = customer->character;
    customerBody->SetInHandObjectsVisible(false);
    customerBody->BlendPoseAnimatorLayerWeight(ShopCharacter::UpperBodyLayer, 0, ArmsDownTime);
    // The callbacks capture the brain and the customer rather than this state, because
    // SetActiveState puts another state in its place while the customer's callback may still be
    // due.
    const Ref<LocalPlayer> brain = player;
    character->SetHighFiveEmotionBehaviour(customerBody,
                                           {brain, [brain] { brain->SetActiveState(); }});
    const Ref<CustomerPlayer> served = customer;
    customerBody->SetHighFiveEmotionBehaviour(character,
                                              {served, [served] { served->CompletedOrder(); }});
}

void LocalPlayerOrderProcessingState::OnCustomerFallingOver() {
    // Both are held in locals because SetActiveState on the brain ends this state, and the
    // customer is still needed after that.
    const Ref<LocalPlayer> brain = player;
    const Ref<CustomerPlayer> fallen = customer;
    brain->SetInteractionEnabled(true);
    character->RemoveActionBehaviours();
    character->RemoveEmotionBehaviour();
    fallen->character->RemoveEmotionBehaviour();
    // The sale may not have begun, but the flag keeps Shutdown from reactivating the customer as
    // well; the last line here does that once the brain has changed state.
    m_IsSaleStarted = true;
    brain->SetActiveState();
    fallen->SetActiveState();
}

// A player felled before the sale began leaves the customer free to decide again, rather than
// standing at the till for ever.
void LocalPlayerOrderProcessingState::Shutdown() {
    // Startup turned interaction off, so it comes back here whichever way the state ends, a fall
    // in the middle of a sale included.
    player->SetInteractionEnabled(true);
    if (!customer)
        return;
    customer->onFallingOver.RemoveAllOf(this);
    if (!m_IsSaleStarted && customer->IsOrderInCompleted())
        customer->SetActiveState();
}

void LocalPlayerInActiveState::Startup() {
    character->SetInActiveState();
}

// Looks through all the components for the attackable interface instead of asking for LocalPlayer,
// so the timer works for whatever brain shares its object.
void AttackInvulnerableTimer::SetAttackable(bool value) {
    for (const Ref<Component>& component : GetObject()->GetComponents<Component>()) {
        if (auto* brain = dynamic_cast<ISceneAttackable*>(component.Get()))
            brain->SetAttackable(value);
    }
}

void AttackInvulnerableTimer::OnCreate() {
    SetAttackable(false);
}

// Time spent paused does not count. Reaching the wait exactly is enough to end it: with a wait of
// 5 and frames of 0.5, the tenth frame makes the brain attackable again and removes the timer.
void AttackInvulnerableTimer::OnFrame() {
    if (isPaused)
        return;
    passedTime += Time::Delta();
    if (waitTime > passedTime)
        return;
    SetAttackable(true);
    Destroy(this);
}

void LocalPlayer::OnCreate() {
    currentActions.push_back(std::make_shared<LocalPlayerBooksPickupAction>(this));
}

// The state is a component of its own beside the brain, so it would outlive the brain if the slot
// were not emptied here.
void LocalPlayer::OnDestroy() {
    m_State.Remove();
}

Ref<LocalPlayer> LocalPlayer::Find() {
    return FindComponent<LocalPlayer>(Search::SkipDoomed);
}

// Ties brain and body together in both directions. Without a shop in the scene the body is made
// with a null parent. A missing template throws before anything is made, a missing PlayerCharacter
// only after the object exists.
Ref<PlayerCharacter> LocalPlayer::CreateCharacter() {
    if (!CharacterTemplate)
        throw std::runtime_error("The player has no template for its body");
    const Ref<SceneEnvironment> shop = FindComponent<SceneEnvironment>(Search::SkipDoomed);
    const Ref<SceneObject> made =
        Instantiate(CharacterTemplate, shop ? shop->GetObject() : Ref<SceneObject>());
    made->SetName(CharacterTemplate->GetRoot()->GetName());
    character = made->GetComponent<PlayerCharacter>();
    if (!character)
        throw std::runtime_error(
            fmt::format("The player's body \"{}\" has no PlayerCharacter", made->GetName()));
    character->player = this;
    return character;
}

// Remembers the place for ResetToSpawnPosition and moves the body there at once, so the body must
// already exist.
void LocalPlayer::SetOriginPosition(Vector3 position, Quaternion rotation) {
    originPosition = position;
    originRotation = rotation;
    character->SetPosition(position, rotation);
}

void LocalPlayer::ResetToSpawnPosition() {
    character->SetPosition(originPosition, originRotation);
}

// The event fires even when the value stays the same and carries no argument, so listeners have to
// read isInteractionEnabled for themselves.
void LocalPlayer::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    onInteractionStateChanged();
}

void LocalPlayer::SetActiveState() {
    SetState<LocalPlayerActiveState>();
}

void LocalPlayer::SetInActiveState() {
    SetState<LocalPlayerInActiveState>();
}

// Both references are set before Startup, which uses the customer in every case and the payment
// area as soon as there are books to drop or a sale to ring up.
void LocalPlayer::SetOrderProcessingState(Ref<PaymentArea> paymentArea,
                                          Ref<CustomerPlayer> customer) {
    SetState<LocalPlayerOrderProcessingState>([&](LocalPlayerOrderProcessingState& serve) {
        serve.paymentArea = paymentArea;
        serve.customer = customer;
    });
}

// The body takes the book before the event goes out, so listeners find it already added.
// RemoveBook has no such event.
void LocalPlayer::AddBook(Ref<Book> book) {
    character->AddBook(book);
    onBookCollected(book);
}

void LocalPlayer::RemoveBook(Ref<Book> book) {
    character->RemoveBook(book);
}

void LocalPlayer::RemoveInvulnerableTimer() {
    if (const Ref<AttackInvulnerableTimer> timer =
            GetObject()->GetComponent<AttackInvulnerableTimer>(Search::SkipDoomed))
        DestroyNow(timer);
}

// This pair and the three below work alike: an offer wraps the shop's object in a new action, and
// the withdrawal names only that object, so the caller never has to keep the action.
void LocalPlayer::AttemptBookRequestAction(Ref<BookPickupArea> pickupArea) {
    AddAction(std::make_shared<LocalPlayerRequestBookAction>(this, pickupArea));
}

void LocalPlayer::StopBookRequestAction(Ref<BookPickupArea> pickupArea) {
    RemoveAction(pickupArea);
}

void LocalPlayer::AttemptAddBooksAction(Ref<BookStand> bookStand) {
    AddAction(std::make_shared<LocalPlayerAddBooksToShelfAction>(this, bookStand));
}

void LocalPlayer::StopAddBooksAction(Ref<BookStand> bookStand) {
    RemoveAction(bookStand);
}

void LocalPlayer::AttemptBookDropAction(Ref<BookDropArea> bookDropArea) {
    AddAction(std::make_shared<LocalPlayerBookDropAction>(this, bookDropArea));
}

void LocalPlayer::StopBookDropAction(Ref<BookDropArea> bookDropArea) {
    RemoveAction(bookDropArea);
}

void LocalPlayer::AttemptProcessOrderAction(Ref<PaymentArea> paymentArea) {
    AddAction(std::make_shared<LocalPlayerProcessCustomerOrderAction>(this, paymentArea));
}

void LocalPlayer::StopProcessOrderAction(Ref<PaymentArea> paymentArea) {
    RemoveAction(paymentArea);
}

// Does nothing while the brain is not attackable or when either body is missing.
void LocalPlayer::AttemptHitByShock(Ref<VacuumRobot> vacuumRobot) {
    if (!isAttackable || !character || !vacuumRobot || !vacuumRobot->character)
        return;
    // Points from the robot to the player, so that the body falls away from it. A player at (3, 0,
    // 4) and a robot at the origin give (0.6, 0, 0.8).
    const Vector3 direction =
        (character->Position() - vacuumRobot->character->Position()).Normalized();
    // The timer's OnCreate clears isAttackable, and the guard above then turns further shocks away
    // until the wait is over.
    GetObject()->AddComponent<AttackInvulnerableTimer>();
    // Raised before the state changes, so listeners still find the player in the state that the
    // shock interrupts.
    onFallingOver();
    SetState<LocalPlayerFallOverState>([&](LocalPlayerFallOverState& fall) {
        fall.direction = direction;
        fall.forceAmount = ShockForce;
    });
}

}
