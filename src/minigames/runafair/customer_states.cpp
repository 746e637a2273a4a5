/*
 * Leads a customer through the door, between its tasks in the shop, and out again. The active
 * state is the hub: walks and waits come back to it, and it asks the player for the next action.
 * Times that must outlast a change of state, such as the arrival time, are kept on the
 * CustomerPlayer. Since a switch replaces the running state, callbacks that switch work through
 * the customer or copy what they need first. Doors and spots are claimed before use and given back
 * on arrival or in Shutdown.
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

LUM_DESCRIBE(RunAFair::CustomerPlayerState, Engine::Behaviour, Watched(customer, character),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::CustomerArrivingStoreState, RunAFair::CustomerPlayerState,
             Watched(roomDoors))
LUM_DESCRIBE_ENUM(RunAFair::CustomerEnterStoreState::ActionState, NONE, DOOR_OPEN, DOOR_OPENED,
                  ENTERING)
LUM_DESCRIBE(RunAFair::CustomerEnterStoreState, RunAFair::CustomerPlayerState,
             Watched(waitAction, target))
LUM_DESCRIBE(RunAFair::CustomerActiveState, RunAFair::CustomerPlayerState)
LUM_DESCRIBE(RunAFair::CustomerMoveToLocationState, RunAFair::CustomerPlayerState,
             Watched(targetLocation))
LUM_DESCRIBE(RunAFair::CustomerMoveToPositionState, RunAFair::CustomerPlayerState,
             Watched(targetPosition, targetDirection))
LUM_DESCRIBE(RunAFair::CustomerWaitState, RunAFair::CustomerPlayerState, Watched(waitTime))
LUM_DESCRIBE(RunAFair::CustomerEmotionReactionState, RunAFair::CustomerPlayerState)
LUM_DESCRIBE(RunAFair::CustomerFallOverState, RunAFair::CustomerPlayerState,
             Watched(direction, forceAmount))
LUM_DESCRIBE(RunAFair::CustomerOrderProcessedState, RunAFair::CustomerPlayerState)
LUM_DESCRIBE_ENUM(RunAFair::CustomerLeaveStoreState::ActionState, NONE, FINDING_DOOR,
                  MOVING_TO_DOOR, OPEN_DOOR, DOOR_OPENED)
LUM_DESCRIBE(RunAFair::CustomerLeaveStoreState, RunAFair::CustomerPlayerState,
             Watched(target, waitAction))
LUM_DESCRIBE(RunAFair::CustomerInActiveState, RunAFair::CustomerPlayerState)

namespace RunAFair {

using Dudu::FloatExtensions::Normalize;
using Emotion = CustomerCharacter::EmotionType;

namespace {

constexpr float FallStartLift = 0.5f;
constexpr float FallEndLift = 0.25f;
constexpr float CarryingBlendTime = 0.2f;
constexpr float WeakestFallShare = 0.5f;
constexpr float StrongestFallForce = 3;

}

void CustomerPlayerState::OnCreate() {
    customer = GetComponent<CustomerPlayer>();
    if (customer)
        character = customer->character;
}

// True means that the reaction has replaced this state, so a caller has to return at once. onBack
// runs only if the customer is neither leaving nor out of time when the reaction ends.
bool CustomerPlayerState::ReactToEmotion(Action<> onBack) {
    if (!customer->CheckEmotionChange())
        return false;
    // The callback outlives this state, so it holds the customer and not the state; an onBack
    // passed in has to keep to the same rule.
    const Ref<CustomerPlayer> owner = customer;
    customer->SetEmotionReactionState({owner, [owner, onBack] {
                                           if (owner->IsLeaving())
                                               owner->SetLeaveStoreState({});
                                           else if (owner->CheckWaitingTimeEmpty())
                                               owner->FailedOrder();
                                           else
                                               onBack();
                                       }});
    return true;
}

bool CustomerPlayerState::CheckTimeOut() {
    if (!customer->CheckWaitingTimeEmpty())
        return false;
    // A customer already on its way out is sent on rather than counted as a failed order.
    if (customer->IsLeaving())
        customer->SetLeaveStoreState({});
    else
        customer->FailedOrder();
    return true;
}

void CustomerPlayerState::DecideWhileWalking() {
    const Ref<CustomerPlayer> owner = customer;
    if (ReactToEmotion({owner, [owner] { owner->SetActiveState(); }}))
        return;
    if (customer->OrderRemainTime() > 0)
        customer->AttemptNextAction();
    else
        CheckTimeOut();
}

void CustomerArrivingStoreState::Startup() {
    customer->actionState = CustomerPlayer::ActionState::ARRIVING_STORE;
    // Outside the shop the customer is unseen and cannot be bumped into; it is shown again in
    // EnterRoom.
    character->SetRendersEnabled(false);
    character->SetCollidersEnabled(false);
    character->SetInActiveState();
    if (const Ref<SceneEnvironment> shop = ShopOf(*this))
        roomDoors = shop->roomDoors;
    customer->onStoreArrivingStarted();
}

void CustomerArrivingStoreState::OnFrame() {
    if (isPaused)
        return;
    CustomerPlayer& record = *customer;
    // Kept on the customer and capped at the total. A total of 0 is met on the first frame, so
    // such a customer goes straight to looking for a door.
    record.arrivePassedTime =
        std::min(record.arrivePassedTime + Time::Delta(), record.arriveTotalTime);
    if (record.arrivePassedTime < record.arriveTotalTime)
        return;
    std::vector<Ref<RoomDoor>> free;
    std::ranges::copy_if(roomDoors, std::back_inserter(free),
                         [](const Ref<RoomDoor>& door) { return door && door->IsAvailable(); });
    if (free.empty())
        return;
    record.onStoreArrivingEnded();
    record.SetEnterStoreState(Dudu::RandomUtil::GetValue(free), {});
}

void CustomerEnterStoreState::Startup() {
    CustomerCharacter& body = *character;
    customer->actionState = CustomerPlayer::ActionState::ENTERING_STORE;
    body.selectedDoor = target;
    customer->onStoreEntering();
    body.SetRendersEnabled(false);
    body.SetCollidersEnabled(false);
    const SceneObject& door = *target->GetObject();
    // Put back from the door against its forward, so the walk to endPathTarget leads through the
    // doorway.
    body.SetPosition(door.GetPosition() - door.GetForward() * BehindDoor, door.GetRotation());
    waitAction = ActionState::DOOR_OPEN;
    // Claims the door at once, before it opens; it is given back on arrival inside or in Shutdown.
    target->IsUsedByCharacter(body.GetObject(), true);
}

void CustomerEnterStoreState::OnFrame() {
    if (isPaused)
        return;
    // Two separate tests, so a door that already stands open is dealt with and entered within one
    // frame.
    if (waitAction == ActionState::DOOR_OPEN)
        OpenDoor();
    if (waitAction == ActionState::DOOR_OPENED)
        EnterRoom();
}

void CustomerEnterStoreState::OpenDoor() {
    // OpenDoor may return true before the door is fully open, so EnterRoom still waits for
    // IsOpened.
    if (target->IsOpened() || target->OpenDoor(0))
        waitAction = ActionState::DOOR_OPENED;
}

void CustomerEnterStoreState::EnterRoom() {
    if (!target->IsOpened())
        return;
    // Changed before the walk, or OnFrame would start it again every frame.
    waitAction = ActionState::ENTERING;
    customer->onStoreEntered();
    character->SetRendersEnabled(true);
    character->SetColliderEnabled(true);
    const SceneObject& inside = *target->endPathTarget;
    character->SetMoveToState(inside.GetPosition(), inside.GetForward(),
                              {this, [this] {
                                   character->SetIdleState();
                                   target->IsUsedByCharacter(character->GetObject(), false);
                                   // Kept for the end, because it replaces this state and target
                                   // is needed until then.
                                   EnteredRoom();
                               }});
}

void CustomerEnterStoreState::EnteredRoom() {
    // Taken into locals since the next switch replaces this state, and both are still used after
    // it.
    const Ref<CustomerPlayer> record = customer;
    const Action<> complete = onComplete;
    record->actionState = CustomerPlayer::ActionState::COLLECTING_BOOKS;
    if (record->CanCollectRequiredBook())
        record->SetActiveState();
    else
        record->SetMoveToRandomLocationState();
    // Added only once the customer is inside, so the walk through the door runs without it.
    record->AddCollisionHandler();
    if (complete)
        complete();
}

void CustomerEnterStoreState::Shutdown() {
    // Covers an entry broken off half-way; after a normal arrival the door has already been given
    // back and this repeats it.
    if (target && character)
        target->IsUsedByCharacter(character->GetObject(), false);
}

void CustomerActiveState::Startup() {
    customer->AttemptNextAction();
}

void CustomerActiveState::OnFrame() {
    if (isPaused)
        return;
    CustomerPlayer& record = *customer;
    record.UpdateWaitTimers();
    if (record.CheckNearCharacterTimeExceeded()) {
        record.ResetNearbyCharacterTime();
        record.SetMoveToNearbyLocationState(CrowdedDistance);
    }
    const Ref<CustomerPlayer> owner = customer;
    if (ReactToEmotion({owner, [owner] { owner->SetActiveState(); }}))
        return;
    if (record.OrderRemainTime() > 0) {
        record.AttemptNextAction();
        return;
    }
    CheckTimeOut();
}

void CustomerActiveState::Shutdown() {
    // Stops path searches still running, as one that finished later would switch the state of a
    // customer busy with something else.
    customer->StopCollectBooksFromLocations();
    customer->StopMoveToPaymentLocation();
}

void CustomerMoveToLocationState::Startup() {
    CustomerCharacter& body = *customer->character;
    // Claims the spot before walking; Shutdown gives it back however the walk ends.
    targetLocation->usedCharacter = customer->character;
    const SceneObject& spot = *targetLocation->GetObject();
    const Ref<CustomerPlayer> owner = customer;
    body.SetMoveToState(spot.GetPosition(), spot.GetForward(),
                        {owner, [owner] {
                             owner->character->SetIdleState();
                             owner->SetActiveState();
                         }});
}

void CustomerMoveToLocationState::OnFrame() {
    if (!isPaused)
        DecideWhileWalking();
}

void CustomerMoveToLocationState::Shutdown() {
    if (targetLocation)
        targetLocation->CheckForRemoveCharacter();
    customer->StopCollectBooksFromLocations();
    customer->StopMoveToPaymentLocation();
}

void CustomerMoveToPositionState::Startup() {
    const Ref<CustomerPlayer> owner = customer;
    character->SetMoveToState(targetPosition, targetDirection,
                              {owner, [owner] {
                                   owner->character->SetIdleState();
                                   owner->SetActiveState();
                               }});
}

void CustomerMoveToPositionState::OnFrame() {
    if (!isPaused)
        DecideWhileWalking();
}

void CustomerMoveToPositionState::Shutdown() {
    customer->StopCollectBooksFromLocations();
    customer->StopMoveToPaymentLocation();
}

void CustomerWaitState::Startup() {
    character->SetIdleState();
}

void CustomerWaitState::OnFrame() {
    if (isPaused)
        return;
    customer->UpdateWaitTimers();
    const Ref<CustomerPlayer> owner = customer;
    if (ReactToEmotion({owner, [owner] { owner->SetActiveState(); }}) || CheckTimeOut())
        return;
    // Counted down only when neither a reaction nor the time-out has ended the state. A waitTime
    // of 0 ends on the first frame that is not paused.
    waitTime -= Time::Delta();
    if (waitTime <= 0)
        customer->SetActiveState();
}

void CustomerEmotionReactionState::Startup() {
    CustomerPlayer& record = *customer;
    CustomerCharacter& body = *record.character;
    record.isInteractable = false;
    body.SetIdleState();
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    // Only ANGRY and FRUSTRATED pass onComplete on, and it is the way out of this state, so the
    // emotion must be one of them on entry.
    if (body.emotionType == Emotion::ANGRY) {
        body.PlayAngryEmotionBehaviour(onComplete);
        if (manager)
            manager->onCustomerAngry(customer);
    } else if (body.emotionType == Emotion::FRUSTRATED) {
        body.PlayHurryUpEmotionBehaviour(onComplete);
        if (manager)
            manager->onCustomerFrustrated(customer);
    }
}

void CustomerEmotionReactionState::Shutdown() {
    customer->isInteractable = true;
}

void CustomerFallOverState::Startup() {
    CustomerPlayer& record = *customer;
    CustomerCharacter& body = *character;
    record.isInteractable = false;
    // The place in line is given up at once, so those behind can move up while this customer is
    // down.
    body.CheckForRemoveFromQueueLocation();
    body.RemoveEmotionBehaviour();
    body.SetInHandObjectsVisible(false);
    if (body.HasBooks() && !record.IsOrderCompleted())
        body.BlendPoseAnimatorLayerWeight(ShopCharacter::UpperBodyLayer, 0, CarryingBlendTime);
    if (body.collisionHandler)
        body.collisionHandler->ClearAppliedForces();
    const Vector3 at = body.Position();
    // Counted before the test, so the knock that brings the count to KnocksToAnger already uses up
    // the whole order time; those before it cost KnockTime each.
    body.AddHitCount();
    if (body.hitCount < KnocksToAnger)
        record.AddOrderPassedTime(KnockTime);
    else
        record.SetOrderPassedTimeComplete();
    const float reach = body.FindFallDistance(at, direction);
    // The force above fallOverLimit, from 0 to 3, is mapped to a share of the reach from 0.5 to 1.
    // An excess of 1.5 gives 0.75, so with a reach of 2 the body lands 1.5 away.
    const float factor =
        Normalize(forceAmount - body.fallOverLimit, 0, StrongestFallForce, WeakestFallShare, 1);
    body.SetFallOverState(Vector3::Up * FallStartLift, Vector3::Up * FallEndLift,
                          at + direction * (reach * factor), 1,
                          {this, &CustomerFallOverState::GotUp});
}

void CustomerFallOverState::GotUp() {
    const Ref<CustomerPlayer> record = customer;
    record->character->SetIdleState();
    // Asked first, so a customer knocked down on the way out goes on leaving and does not return
    // to shopping.
    if (record->IsLeaving())
        record->SetLeaveStoreState({});
    else if (record->HasNextAction())
        record->SetActiveState();
    else
        record->SetMoveToNearbyLocationState(CustomerActiveState::CrowdedDistance);
}

void CustomerFallOverState::Shutdown() {
    customer->isInteractable = true;
}

void CustomerLeaveStoreState::Startup() {
    CustomerCharacter& body = *character;
    waitAction = target ? ActionState::MOVING_TO_DOOR : ActionState::FINDING_DOOR;
    body.SetIdleState();
    body.CheckForRemoveFromQueueLocation();
    body.selectedDoor = target;
    customer->actionState = CustomerPlayer::ActionState::LEAVING_STORE;
    if (const Ref<SceneEnvironment> shop = ShopOf(*this)) {
        std::vector<Ref<Collider>> bookColliders;
        for (const Ref<Book>& book : shop->books) {
            if (book && book->currentCollider)
                bookColliders.push_back(book->currentCollider);
        }
        // The shop's books are ignored from here on, so they cannot block the way out.
        body.SetIgnoreCollision(true, bookColliders);
    }
    customer->onStoreLeaving();
}

// The tests are chained, so one frame can go from FINDING_DOOR through MOVING_TO_DOOR to NONE.
// NONE matches no test and rests the chain until the walk's callback sets OPEN_DOOR.
void CustomerLeaveStoreState::OnFrame() {
    if (isPaused)
        return;
    if (waitAction == ActionState::FINDING_DOOR)
        FindExitDoor();
    if (waitAction == ActionState::MOVING_TO_DOOR)
        MoveToDoor();
    if (waitAction == ActionState::OPEN_DOOR)
        OpenDoor();
    if (waitAction == ActionState::DOOR_OPENED)
        LeaveRoom();
}

bool CustomerLeaveStoreState::FindExitDoor() {
    const Ref<SceneEnvironment> shop = ShopOf(*this);
    std::vector<Ref<RoomDoor>> free;
    if (shop)
        std::ranges::copy_if(shop->roomDoors, std::back_inserter(free),
                             [](const Ref<RoomDoor>& door) { return door && door->IsAvailable(); });
    // waitAction stays at FINDING_DOOR, so the search is repeated next frame.
    if (free.empty()) {
        target = {};
        return false;
    }
    const Vector3 at = character->Position();
    // Nearest in a straight line; unlike the choice of a stand, no walking way is measured.
    target = *std::ranges::min_element(free, {}, [&](const Ref<RoomDoor>& door) {
        return Vector3::Distance(door->Position(), at);
    });
    waitAction = ActionState::MOVING_TO_DOOR;
    return true;
}

void CustomerLeaveStoreState::MoveToDoor() {
    waitAction = ActionState::NONE;
    target->IsUsedByCharacter(character->GetObject(), true);
    character->selectedDoor = target;
    const SceneObject& inside = *target->endPathTarget;
    // Entering uses this point's forward unchanged to face into the shop, so it is turned round
    // here to face the door.
    character->SetMoveToState(inside.GetPosition(), -inside.GetForward(),
                              {this, [this] {
                                   character->SetIdleState();
                                   waitAction = ActionState::OPEN_DOOR;
                               }});
}

void CustomerLeaveStoreState::OpenDoor() {
    if (target->IsOpened() || target->OpenDoor(0))
        waitAction = ActionState::DOOR_OPENED;
}

void CustomerLeaveStoreState::LeaveRoom() {
    if (!target->IsOpened()) {
        character->FaceTowardsPosition(target->Position(), 1);
        return;
    }
    waitAction = ActionState::NONE;
    const SceneObject& outside = *target->startPathTarget;
    character->SetMoveToState(outside.GetPosition(), -outside.GetForward(),
                              {this, [this] {
                                   // Both are copied because SetInActiveState replaces this state
                                   // before they are used.
                                   const Ref<CustomerPlayer> record = customer;
                                   const Action<> complete = onComplete;
                                   character->SetIdleState();
                                   record->RemoveCollisionHandler();
                                   // The door must be given back before that change of state, as
                                   // target belongs to this state.
                                   target->IsUsedByCharacter(character->GetObject(), false);
                                   record->SetInActiveState();
                                   // Here the spawner takes the customer off the shop's list, so
                                   // it comes after the state change.
                                   record->onStoreExited();
                                   if (complete)
                                       complete();
                               }});
}

void CustomerLeaveStoreState::Shutdown() {
    // Frees the door when leaving is broken off, for instance by a fall, after which Startup
    // begins anew.
    if (HasSelectedDoor() && character)
        target->IsUsedByCharacter(character->GetObject(), false);
}

void CustomerInActiveState::Startup() {
    character->SetInActiveState();
}

}
