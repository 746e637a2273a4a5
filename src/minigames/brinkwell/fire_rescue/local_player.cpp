#include "minigames/brinkwell/fire_rescue/local_player.h"

#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"

LUM_DESCRIBE(Brinkwell::FireRescue::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerInActiveState, Brinkwell::FireRescue::PlayerState)
LUM_DESCRIBE(Brinkwell::FireRescue::LocalPlayer, Engine::Behaviour,
             Fields(onInteractionStateChanged, onMoveStarted, onControlsStateChanged,
                    onActionsChanged, onCharacterAdded, onCharacterRemoved, CharacterTemplate,
                    moveAccelSpeed, moveBrakeSpeed, minTurnMoveSpeed, minTurnDistance,
                    minMoveDistance, touchTurnSpeed, maxTouchTurnSpeed, moveWithAngleRange,
                    startMoveDistance, touchAccelSpeed, touchBrakeSpeed, moveAccelSpeedRange,
                    moveBrakeSpeedRange, maxTouchAccelSpeed, keyTurnSpeedFactor, keyMovingTurnSpeed,
                    keyStationaryTurnSpeed, actionWaitTime, pickupLayerMask, wallLayerMask,
                    isInteractionEnabled),
             Watched(moveTargetSpeed, moveTargetAccel, isMovementKeyDown, keyTurnSpeed,
                     actionPassedTime, character),
             Methods(AttemptExtinguisherRequestAction, StopExtinguisherRequestAction,
                     AttemptPickupDropAction, StopPickupDropAction))

namespace Brinkwell::FireRescue {

void PlayerState::OnCreate() {
    player = GetComponent<LocalPlayer>();
}

void PlayerInActiveState::Startup() {
    if (player->character)
        player->character->SetInActiveState();
}

void LocalPlayer::OnCreate() {
    pickupDropAction = std::make_shared<PlayerPickupDropAction>(Ref<LocalPlayer>(this));
    pickupCollectAction = std::make_shared<PlayerPickupCollectAction>(Ref<LocalPlayer>(this));
    AddAction(pickupDropAction);
    AddAction(pickupCollectAction);
}

bool LocalPlayer::HasRequestExtinguisherAction() const {
    return std::ranges::any_of(currentActions, [](const PlayerActionPtr& action) {
        return dynamic_cast<const PlayerRequestExtinguisherAction*>(action.get()) != nullptr;
    });
}

bool LocalPlayer::HasPickupMoveToDropAreaAction() const {
    return std::ranges::any_of(currentActions, [](const PlayerActionPtr& action) {
        return dynamic_cast<const PlayerPickupSetToDropAreaAction*>(action.get()) != nullptr;
    });
}

Ref<Pickup> LocalPlayer::CollectedPickup() const {
    return character ? character->pickup : Ref<Pickup>();
}

Ref<PlayerCharacter> LocalPlayer::CreateCharacter() {
    Ref<SceneObject> parent;
    if (FireRescueGameManager::IsAvailable() && FireRescueGameManager::Instance()->sceneEnvironment)
        parent = FireRescueGameManager::Instance()->sceneEnvironment->GetObject();
    const Ref<SceneObject> made = Instantiate(CharacterTemplate, parent);
    made->SetName(CharacterTemplate->GetRoot()->GetName());
    character = made->GetComponent<PlayerCharacter>();
    character->player = this;
    onCharacterAdded();
    return character;
}

void LocalPlayer::RemoveCharacter() {
    if (!character)
        return;
    Destroy(character->GetObject());
    character = {};
    onCharacterRemoved();
}

void LocalPlayer::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    onInteractionStateChanged();
}

void LocalPlayer::AddAction(PlayerActionPtr playerAction) {
    RemoveAction(playerAction->target);
    currentActions.push_back(playerAction);
    onActionsChanged();
    onActionAdded(playerAction);
}

bool LocalPlayer::HasAction(const Ref<Component>& value) const {
    return std::ranges::any_of(
        currentActions, [&](const PlayerActionPtr& action) { return action->target == value; });
}

void LocalPlayer::RemoveAction(const Ref<Component>& value) {
    std::vector<PlayerActionPtr> matches;
    std::ranges::copy_if(currentActions, std::back_inserter(matches),
                         [&](const PlayerActionPtr& action) { return action->target == value; });
    for (const PlayerActionPtr& action : matches)
        RemoveAction(action);
}

void LocalPlayer::RemoveAction(const PlayerActionPtr& playerAction) {
    if (!playerAction || playerAction->isLocked)
        return;
    const auto found = std::ranges::find(currentActions, playerAction);
    if (found == currentActions.end())
        return;
    const PlayerActionPtr removed = *found;
    removed->Destroy();
    currentActions.erase(found);
    onActionsChanged();
    onActionRemoved(removed);
}

void LocalPlayer::ValidateCurrentAction() {
    if (currentActions.empty()) {
        RemoveExecuteAction();
        return;
    }
    // A snapshot: an action may change the queue while it rates itself.
    const std::vector<PlayerActionPtr> actions = currentActions;
    for (const PlayerActionPtr& action : actions)
        action->Invalidate();
    std::vector<PlayerActionPtr> ranked;
    std::ranges::copy_if(actions, std::back_inserter(ranked),
                         [](const PlayerActionPtr& action) { return action->priority > 0; });
    std::ranges::stable_sort(ranked, std::greater<>(), &PlayerAction::priority);
    if (ranked.empty())
        RemoveExecuteAction();
    else
        SetExecuteAction(ranked.front());
}

void LocalPlayer::SetExecuteAction(const PlayerActionPtr& value) {
    if (executeAction == value)
        return;
    if (const PlayerActionPtr previous = executeAction) {
        previous->Unselected();
        onRemoveSelectedExecuteAction(previous);
    }
    executeAction = value;
    if (!value->isBusy)
        value->Selected();
    onSetSelectedExecuteAction(value);
}

void LocalPlayer::RemoveExecuteAction() {
    const PlayerActionPtr previous = std::exchange(executeAction, {});
    if (!previous)
        return;
    previous->Unselected();
    onRemoveSelectedExecuteAction(previous);
}

bool LocalPlayer::ExecuteCurrentAction() {
    if (actionPassedTime < actionWaitTime || !executeAction)
        return false;
    const PlayerActionPtr action = executeAction;
    action->Execute();
    actionPassedTime = 0;
    RemoveAction(action);
    onActionExecute(action);
    return true;
}

bool LocalPlayer::CancelCurrentAction() {
    if (!executeAction)
        return false;
    const PlayerActionPtr action = executeAction;
    action->Cancel();
    onActionCancel(action);
    return true;
}

void LocalPlayer::AttemptExtinguisherRequestAction(Ref<ExtinguisherPickupArea> pickupArea) {
    AddAction(
        std::make_shared<PlayerRequestExtinguisherAction>(Ref<LocalPlayer>(this), pickupArea));
}

void LocalPlayer::StopExtinguisherRequestAction(Ref<ExtinguisherPickupArea> pickupArea) {
    RemoveAction(Ref<Component>(pickupArea));
}

void LocalPlayer::AttemptPickupDropAction(Ref<PickupDropArea> pickupDropArea) {
    AddAction(
        std::make_shared<PlayerPickupSetToDropAreaAction>(Ref<LocalPlayer>(this), pickupDropArea));
}

void LocalPlayer::StopPickupDropAction(Ref<PickupDropArea> pickupDropArea) {
    RemoveAction(Ref<Component>(pickupDropArea));
}

}
