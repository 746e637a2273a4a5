/*
 * Turns input and the room's areas into what the character does. LocalPlayer owns the character,
 * the queue of actions and the slot for the current state, and the states reach it through
 * PlayerState::player. The active state listens to keys, touch and the action button, while areas
 * add and remove their actions through the Attempt and Stop methods. The character must be made
 * before the active state is entered, because that state copies the reference when it is created.
 */
#include "minigames/brinkwell/fire_rescue/local_player.h"

#include "engine/render/camera.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/controls/touch_help_message.h"

// The four entries under Methods are the calls that the areas send by name, so renaming one means
// changing its senders as well.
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

namespace {

// Copied into the player by its constructor. Tuning fields not named here, such as touchTurnSpeed,
// keep the struct's own defaults, and the named ones must stay in declaration order. With these
// numbers a key turns the character twice as fast standing (20) as moving (10).
constexpr Dudu::KeyTouchDriveTuning PipDrive = {
    .moveAccelSpeed = 3,
    .moveBrakeSpeed = 6,
    .minTurnMoveSpeed = 12,
    .minTurnDistance = 4,
    .minMoveDistance = 4,
    .touchAccelSpeed = 4,
    .touchBrakeSpeed = 4,
    .moveAccelSpeedRange = 20,
    .moveBrakeSpeedRange = 20,
    .maxTouchAccelSpeed = 8,
    .keyTurnSpeed = 10,
    .keyMovingTurnSpeed = 10,
    .keyStationaryTurnSpeed = 20,
};

}

LocalPlayer::LocalPlayer()
    : KeyTouchDriveTuning(PipDrive), PlayerActionQueue(Dudu::LockedAction::StaysForGood) {}

void PlayerState::OnCreate() {
    player = GetComponent<LocalPlayer>();
}

void PlayerActiveState::OnCreate() {
    // The base goes first because it finds the player, which the next line reads.
    PlayerState::OnCreate();
    character = player->character;
    if (FireRescueGameManager::IsAvailable()) {
        isTouchEnabled = FireRescueGameManager::Instance()->isTouchEnabled;
        if (const Ref<SceneObject> camera = FindObject(CameraName::UI))
            uiCamera = camera->GetComponent<Camera>();
    }
    // Inactive objects are searched too, since the controls may be hidden when the state is
    // created.
    playerControls = FindComponent<FireRescuePlayerControls>(Search::WithInactive);
    movementInputHelpMessage = FindComponent<Dudu::TouchControlsHelpMessage>();
}

void PlayerActiveState::MoveStarted() {
    // The exchange empties the field as it reads it, so the help is animated out a single time
    // even if this runs again. The event below is sent on every call.
    if (const Ref<Dudu::TouchControlsHelpMessage> help =
            std::exchange(movementInputHelpMessage, {}))
        help->AnimateOut(0);
    player->onMoveStarted();
}

void PlayerActiveState::Startup() {
    KeyTouchDrive::Startup();
    // Without a character the drive still starts, but neither the button nor the pickup event is
    // connected.
    if (!character)
        return;
    if (playerControls)
        ListenToButton(playerControls->actionButton, &PlayerActiveState::OnActionPressed);
    character->onPickupChanged.Add(this, &PlayerActiveState::OnCharacterPickupChanged);
}

// Undoes Startup in reverse, with the drive last. The character is tested again because it may
// have been removed while the state ran.
void PlayerActiveState::Shutdown() {
    if (playerControls)
        StopListeningToButton(playerControls->actionButton, &PlayerActiveState::OnActionPressed);
    if (character)
        character->onPickupChanged.Remove(this, &PlayerActiveState::OnCharacterPickupChanged);
    KeyTouchDrive::Shutdown();
}

// The event's argument is ignored and the character is asked instead, so putting an extinguisher
// down shows nothing.
void PlayerActiveState::OnCharacterPickupChanged(Ref<Pickup>) {
    if (character && character->HasExtinguisherPickup())
        character->ShowInfo(0);
}

void PlayerActiveState::OnActionReleased() {
    player->CancelCurrentAction();
}

void PlayerActiveState::ActionKeyReleased() {
    player->CancelCurrentAction();
}

void PlayerInActiveState::Startup() {
    if (player->character)
        player->character->SetInActiveState();
}

// These two actions are made once and offered from the start, unlike the area actions, which are
// made anew for each attempt. The members keep them reachable by their own types.
void LocalPlayer::OnCreate() {
    pickupDropAction = std::make_shared<PlayerPickupDropAction>(Ref<LocalPlayer>(this));
    pickupCollectAction = std::make_shared<PlayerPickupCollectAction>(Ref<LocalPlayer>(this));
    AddAction(pickupDropAction);
    AddAction(pickupCollectAction);
}

// Matches by the action's type and not by its area, so a request for any pickup area counts.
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

// Puts the character under the room's object if there is one, or else under no parent. Call
// RemoveCharacter first if a character exists, because this just overwrites the reference.
Ref<PlayerCharacter> LocalPlayer::CreateCharacter() {
    Ref<SceneObject> parent;
    if (FireRescueGameManager::IsAvailable() && FireRescueGameManager::Instance()->sceneEnvironment)
        parent = FireRescueGameManager::Instance()->sceneEnvironment->GetObject();
    const Ref<SceneObject> made = Instantiate(CharacterTemplate, parent);
    made->SetName(CharacterTemplate->GetRoot()->GetName());
    character = made->GetComponent<PlayerCharacter>();
    character->player = this;
    // Sent last, so listeners find both the player's character and the character's player already
    // set.
    onCharacterAdded();
    return character;
}

void LocalPlayer::RemoveCharacter() {
    if (!character)
        return;
    Destroy(character->GetObject());
    // Emptied before the event, so listeners see HasCharacter() as false. The early return above
    // keeps the event from being sent when there was nothing to remove.
    character = {};
    onCharacterRemoved();
}

// The event is sent even when the value stays the same.
void LocalPlayer::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    onInteractionStateChanged();
}

void LocalPlayer::AttemptExtinguisherRequestAction(Ref<ExtinguisherPickupArea> pickupArea) {
    AddAction(
        std::make_shared<PlayerRequestExtinguisherAction>(Ref<LocalPlayer>(this), pickupArea));
}

void LocalPlayer::StopExtinguisherRequestAction(Ref<ExtinguisherPickupArea> pickupArea) {
    // The area serves as the key, since the action made by the matching Attempt call is not kept
    // here. The conversion to Component picks the removal by area.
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
