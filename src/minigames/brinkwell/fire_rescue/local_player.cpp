#include "minigames/brinkwell/fire_rescue/local_player.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/controls/touch_help_message.h"

LUM_DESCRIBE(Brinkwell::FireRescue::PlayerState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerInActiveState, Brinkwell::FireRescue::PlayerState)
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerActiveState, Brinkwell::FireRescue::PlayerState,
             Watched(character, lastTouchFingerId, isTouchEnabled, isTouching,
                     movementInputHelpMessage, playerControls))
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

namespace {

/// How much a drag against the way the character goes slows it.
constexpr float BrakeDecay = 2;

bool AnyHeld(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); });
}

bool AnyPressed(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasPressed(key); });
}

bool AnyReleased(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasReleased(key); });
}

}

const std::vector<Key> PlayerActiveState::movementKeys = {Key::Up,   Key::W, Key::Down,  Key::S,
                                                          Key::Left, Key::A, Key::Right, Key::D};
const std::vector<Key> PlayerActiveState::upKeys = {Key::Up, Key::W};
const std::vector<Key> PlayerActiveState::downKeys = {Key::Down, Key::S};
const std::vector<Key> PlayerActiveState::leftKeys = {Key::Left, Key::A};
const std::vector<Key> PlayerActiveState::rightKeys = {Key::Right, Key::D};
const std::vector<Key> PlayerActiveState::actionKeys = {Key::Space, Key::Return};
const std::vector<Key> PlayerActiveState::dashKeys = {Key::LeftShift, Key::RightShift, Key::F,
                                                      Key::V};

void PlayerActiveState::OnCreate() {
    PlayerState::OnCreate();
    character = player->character;
    if (FireRescueGameManager::IsAvailable()) {
        isTouchEnabled = FireRescueGameManager::Instance()->isTouchEnabled;
        if (const Ref<SceneObject> camera = FindObject(CameraName::UI))
            uiCamera = camera->GetComponent<Camera>();
    }
    playerControls = FindComponent<FireRescuePlayerControls>(Search::WithInactive);
    movementInputHelpMessage = FindComponent<Dudu::TouchControlsHelpMessage>();
}

void PlayerActiveState::HideMovementHelp() {
    if (const Ref<Dudu::TouchControlsHelpMessage> help =
            std::exchange(movementInputHelpMessage, {}))
        help->AnimateOut(0);
}

void PlayerActiveState::Startup() {
    if (!character)
        return;
    character->SetActiveState();
    player->keyTurnSpeed = player->keyStationaryTurnSpeed;
    if (playerControls && playerControls->actionButton) {
        uiTransforms.push_back(playerControls->actionButton->GetObject());
        playerControls->actionButton->onPressDown.Add(this, &PlayerActiveState::OnActionPressed);
    }
    if (player->isInteractionEnabled && AnyHeld(movementKeys))
        StartKeyMovement();
    player->onInteractionStateChanged.Add(this, &PlayerActiveState::OnInteractionStateChanged);
    character->onPickupChanged.Add(this, &PlayerActiveState::OnCharacterPickupChanged);
}

void PlayerActiveState::Shutdown() {
    player->onInteractionStateChanged.Remove(this, &PlayerActiveState::OnInteractionStateChanged);
    if (playerControls && playerControls->actionButton)
        playerControls->actionButton->onPressDown.Remove(this, &PlayerActiveState::OnActionPressed);
    if (!character)
        return;
    character->MovementEnded();
    character->moveSpeed = 0;
    character->onPickupChanged.Remove(this, &PlayerActiveState::OnCharacterPickupChanged);
}

void PlayerActiveState::Resume() {
    SetEnabled(true);
    SyncKeyMovement();
}

void PlayerActiveState::OnInteractionStateChanged() {
    if (player->isInteractionEnabled)
        SyncKeyMovement();
}

void PlayerActiveState::SyncKeyMovement() {
    if (isTouching || !player->isInteractionEnabled)
        return;
    if (AnyHeld(movementKeys))
        StartKeyMovement();
    else if (player->isMovementKeyDown)
        EndKeyMovement();
}

void PlayerActiveState::OnCharacterPickupChanged(Ref<Pickup>) {
    if (character && character->HasExtinguisherPickup())
        character->ShowInfo(0);
}

void PlayerActiveState::OnActionPressed() {
    if (player->isInteractionEnabled && player->ExecuteCurrentAction())
        player->ValidateCurrentAction();
}

void PlayerActiveState::OnActionReleased() {
    player->CancelCurrentAction();
}

std::optional<float> PlayerActiveState::KeyAngle() {
    const bool up = AnyHeld(upKeys), down = AnyHeld(downKeys);
    if (AnyHeld(leftKeys))
        return up ? 315 : down ? 225 : 270;
    if (AnyHeld(rightKeys))
        return up ? 45 : down ? 135 : 90;
    if (up)
        return 0;
    if (down)
        return 180;
    return std::nullopt;
}

void PlayerActiveState::OnFrame() {
    if (!character || !player->isInteractionEnabled)
        return;
    const float seconds = Time::Delta();
    player->actionPassedTime += seconds;
    player->ValidateCurrentAction();
    if (isTouchEnabled)
        ReadTouches();
    if (AnyPressed(movementKeys)) {
        StartKeyMovement();
        player->onMoveStarted();
        HideMovementHelp();
    } else if (player->isMovementKeyDown && !AnyHeld(movementKeys)) {
        EndKeyMovement();
    }
    if (player->isMovementKeyDown)
        if (const std::optional<float> wanted = KeyAngle())
            character->MoveTargetTowardsAngle(*wanted, player->keyTurnSpeed *
                                                           player->keyTurnSpeedFactor * seconds);
    if (AnyPressed(actionKeys)) {
        if (player->ExecuteCurrentAction())
            player->ValidateCurrentAction();
    } else if (AnyReleased(actionKeys)) {
        player->CancelCurrentAction();
    }
    character->moveSpeed += (player->moveTargetSpeed - character->moveSpeed) *
                            Math::Clamp01(player->moveTargetAccel * seconds);
}

void PlayerActiveState::StartKeyMovement() {
    if (character->isMoving)
        return;
    character->MovementStarted();
    player->isMovementKeyDown = true;
    player->keyTurnSpeed = player->keyMovingTurnSpeed;
    player->moveTargetSpeed = character->maxSpeed;
    player->moveTargetAccel = player->moveAccelSpeed;
}

void PlayerActiveState::EndKeyMovement() {
    if (!character->isMoving)
        return;
    character->MovementEnded();
    player->isMovementKeyDown = false;
    player->keyTurnSpeed = player->keyStationaryTurnSpeed;
    player->moveTargetSpeed = character->minSpeed;
    player->moveTargetAccel = player->moveBrakeSpeed;
}

bool PlayerActiveState::IsOnInterface(Vector2 point) const {
    return std::ranges::any_of(uiTransforms, [&](const Ref<SceneObject>& object) {
        if (!object || !object->GetRect())
            return false;
        const auto local = uiCamera ? ScreenPoints::ToLocal(object, point, uiCamera)
                                    : ScreenPoints::ToLocal(object, point);
        return local && object->GetRect()->GetLocalRect().Contains(*local);
    });
}

PlayerActiveState::MovementInfo PlayerActiveState::GetMovementInfo(Vector2 from, Vector2 to) const {
    const Vector2 delta = to - from;
    // Screen y grows upwards here, so a drag up the screen is 0 and one to the right 90.
    const float angle = std::atan2(-delta.y, delta.x) * Math::RadToDeg + 90;
    return {delta.Length(), DeltaAngle(character->targetAngle, angle)};
}

void PlayerActiveState::ReadTouches() {
    const std::span<const Touch> touches = Input::GetTouches();
    std::vector<Touch> moving;
    std::ranges::copy_if(touches, std::back_inserter(moving),
                         [&](const Touch& touch) { return !IsOnInterface(touch.position); });
    if (moving.empty())
        EndTouching();
    else
        HandleTouches(moving);
}

void PlayerActiveState::HandleTouches(const std::vector<Touch>& touches) {
    isTouching = true;
    if (lastTouchFingerId != -1) {
        const auto followed = std::ranges::find(touches, lastTouchFingerId, &Touch::fingerId);
        if (followed != touches.end()) {
            FollowTouch(followed->position);
            return;
        }
    }
    lastTouchFingerId = touches.front().fingerId;
    lastTouchSpeedPosition = lastTouchTurnPosition = touches.front().position;
}

void PlayerActiveState::FollowTouch(Vector2 position) {
    LocalPlayer& brain = *player;
    PlayerCharacter& body = *character;
    const float heading = body.targetAngle;
    const MovementInfo speed = GetMovementInfo(lastTouchSpeedPosition, position);
    const MovementInfo turn = GetMovementInfo(lastTouchTurnPosition, position);
    if (!body.isMoving) {
        if (speed.distance <= brain.startMoveDistance)
            return;
        body.MovementStarted();
        brain.moveTargetSpeed = body.minMoveSpeed;
        body.SetAngle(heading + speed.deltaAngle);
        lastTouchSpeedPosition = lastTouchTurnPosition = position;
        HideMovementHelp();
        brain.onMoveStarted();
        return;
    }
    if (turn.distance > brain.minTurnDistance &&
        (body.moveSpeed <= brain.minTurnMoveSpeed ||
         std::abs(turn.deltaAngle) < brain.moveWithAngleRange)) {
        const float rate = std::min(turn.distance * brain.touchTurnSpeed, brain.maxTouchTurnSpeed);
        body.MoveTargetTowardsAngle(heading + turn.deltaAngle, rate * Time::Delta());
        lastTouchTurnPosition = position;
    }
    if (speed.distance <= brain.minMoveDistance)
        return;
    if (std::abs(speed.deltaAngle) < brain.moveWithAngleRange) {
        const float gain =
            std::min(brain.touchAccelSpeed * speed.distance / brain.moveAccelSpeedRange,
                     brain.maxTouchAccelSpeed);
        brain.moveTargetSpeed = std::min(brain.moveTargetSpeed + gain, body.maxSpeed);
    } else {
        const float loss =
            std::min(brain.touchBrakeSpeed * speed.distance / brain.moveBrakeSpeedRange,
                     brain.maxTouchAccelSpeed);
        brain.moveTargetSpeed = std::max(brain.moveTargetSpeed - loss, body.minMoveSpeed);
        body.DecayVelocity(BrakeDecay);
    }
    lastTouchSpeedPosition = position;
}

void PlayerActiveState::EndTouching() {
    if (!isTouching)
        return;
    character->MovementEnded();
    character->targetAngle = character->FacingAngle();
    player->moveTargetSpeed = character->minSpeed;
    player->moveTargetAccel = player->moveBrakeSpeed;
    lastTouchFingerId = -1;
    isTouching = isTurning = false;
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
