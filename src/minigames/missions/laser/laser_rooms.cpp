/*
 * Turns the droid's overlaps with trigger colliders into calls on the game manager, the player and
 * the camera, and drives the animators of the doors, the lift and the terminal. An overlap handler
 * first checks that the droid is what came in; the checkpoints, the room triggers and the terminal
 * also latch isTriggered, so that a second crossing does nothing. The manager is looked up at each
 * use and may be absent, in which case its part of the work is skipped. Long animations report
 * back through the OnEventAnim methods, which pass the end on to onMoveComplete or onComplete.
 */
#include "minigames/missions/laser/laser_rooms.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/missions/laser/laser_camera.h"
#include "minigames/missions/laser/laser_droid.h"
#include "minigames/missions/laser/laser_effects.h"
#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/laser/laser_player.h"

LUM_DESCRIBE(Dudu::MissionLaser::Room, Engine::Behaviour, Fields(start, end, respawn))
LUM_DESCRIBE(Dudu::MissionLaser::RoomObstacle, Engine::Behaviour, Fields(isTriggered, isActive))
LUM_DESCRIBE(Dudu::MissionLaser::RoomLevelDecoration, Engine::Behaviour,
             Fields(NumTemplates, num1Container, num2Container), Methods(SetValue))
LUM_DESCRIBE(Dudu::MissionLaser::Doorway, Engine::Behaviour,
             Fields(currentAnimator, isOpen, triggerCollider, connectedSwitches),
             Methods(SetSwitched, SetIsDoorOpened, SetIsDoorClosed, OnAnimEventDoorOpenStart,
                     OnAnimEventDoorCloseStart))
LUM_DESCRIBE(Dudu::MissionLaser::ExitDoor, Engine::Behaviour, Fields(numTextFields),
             Watched(isOpen), Methods(PlayOpen, PlayClose))
LUM_DESCRIBE(Dudu::MissionLaser::EnterLevelElevator, Engine::Behaviour, Fields(floor),
             Methods(PlayMoveLiftUp, OnEventAnimLiftMoveComplete))
LUM_DESCRIBE(Dudu::MissionLaser::DataUploadTerminal, Engine::Behaviour, Fields(numTextFields),
             Watched(isTriggered),
             Methods(PlayDataUpload, OnEventAnimChargeUp, OnEventAnimPlayComplete))
LUM_DESCRIBE(Dudu::MissionLaser::ProgressCheckpoint, Engine::Behaviour, Fields(spawnLocation),
             Watched(isTriggered), Methods(ResetToStart))
LUM_DESCRIBE(Dudu::MissionLaser::RoomCompleteCheckpoint, Engine::Behaviour, Fields(spawnLocation),
             Watched(isTriggered))
LUM_DESCRIBE(Dudu::MissionLaser::ShowNextRoomTrigger, Engine::Behaviour, Watched(isTriggered))
LUM_DESCRIBE(Dudu::MissionLaser::UnloadLastRoomTrigger, Engine::Behaviour, Watched(isTriggered))
LUM_DESCRIBE(Dudu::MissionLaser::StopCameraScrollingTrigger, Engine::Behaviour,
             Watched(isTriggered), Methods(ResetToStart))

namespace Dudu::MissionLaser {

namespace {

// Doorways and exit doors play the same two sounds; a doorway's are quieter (0.3 against 0.7) and
// pitched up.
constexpr float DoorwayVolume = 0.3f;
constexpr float DoorwayPitch = 1.2f;
constexpr float ExitDoorVolume = 0.7f;
// The reels' speed factor at the charge-up, where 1 is their own pace.
constexpr float ReelBoost = 3;
constexpr float ReelSettleSeconds = 0.5f;

// Empty when no manager is available, so callers have to test the result before they use it.
Ref<MissionLaserGameManager> RoomsManager() {
    return MissionLaserGameManager::IsAvailable() ? MissionLaserGameManager::Instance()
                                                  : Ref<MissionLaserGameManager>();
}

void PlayDoorSound(std::string_view name, float volume, float pitch) {
    if (const Ref<MissionLaserGameManager> manager = RoomsManager())
        manager->PlayAudio(name, volume, pitch);
}

/// The droid's backward limit and the respawn point, after a checkpoint.
void PassCheckpoint(const Behaviour& checkpoint, Ref<SceneObject> spawnLocation) {
    // Without a spawn location the checkpoint's own object marks the respawn point.
    if (const Ref<MissionLaserGameManager> manager = RoomsManager())
        manager->SetSpawnPosition(spawnLocation ? spawnLocation : checkpoint.GetObject());
    // The limit is the checkpoint's own z even when the spawn location lies elsewhere, so a spawn
    // location should not lie behind its checkpoint.
    if (const Ref<Character> character = FindComponent<Character>())
        character->minZ = checkpoint.GetObject()->GetPosition().z;
}

}

// Puts one digit template into each container: 7 gives 0 and 7, 42 gives 4 and 2, 123 gives 1 and
// 2. A negative value counts as 0. The containers are not emptied first, so call it once for a
// decoration.
void RoomLevelDecoration::SetValue(int value) {
    const std::string digits = std::to_string(std::max(value, 0));
    const int tens = digits.size() == 1 ? 0 : digits[0] - '0';
    const int units = digits.size() == 1 ? digits[0] - '0' : digits[1] - '0';
    Instantiate(NumTemplates.at(size_t(tens)), num1Container);
    Instantiate(NumTemplates.at(size_t(units)), num2Container);
}

// Sets the door's first pose from isOpen through triggers of their own, "Opened" and "Closed", so
// a door that begins open makes no sound.
void Doorway::OnCreate() {
    currentAnimator->SetTrigger(isOpen ? "Opened" : "Closed");
}

void Doorway::SetSwitched() {
    if (isOpen)
        SetIsDoorClosed();
    else
        SetIsDoorOpened();
}

void Doorway::SetIsDoorOpened() {
    isOpen = true;
    currentAnimator->SetTrigger("Open");
    PlayDoorSound("doorOpen", DoorwayVolume, DoorwayPitch);
}

void Doorway::SetIsDoorClosed() {
    isOpen = false;
    currentAnimator->SetTrigger("Close");
    PlayDoorSound("doorClose", DoorwayVolume, DoorwayPitch);
}

void Doorway::OnAnimEventDoorOpenStart() {
    triggerCollider->SetEnabled(false);
}

void Doorway::OnAnimEventDoorCloseStart() {
    triggerCollider->SetEnabled(false);
}

// An open door ignores the droid. At a closed one the bounce shows which switches belong to it;
// the door itself does not change.
void Doorway::OnOverlapBegin(Ref<Collider> other) {
    if (isOpen || !IsCharacter(*other->GetObject()))
        return;
    for (const Ref<Switch>& each : connectedSwitches)
        each->PlayBounce();
}

void ExitDoor::OnCreate() {
    m_Animator = GetComponent<Animator>();
}

void ExitDoor::PlayOpen() {
    m_Animator->SetTrigger("Open");
    isOpen = true;
    PlayDoorSound("doorOpen", ExitDoorVolume, 1);
}

void ExitDoor::PlayClose() {
    m_Animator->SetTrigger("Close");
    isOpen = false;
    PlayDoorSound("doorClose", ExitDoorVolume, 1);
}

void ExitDoor::SetNumText(const std::string& text) {
    for (const Ref<Text>& field : numTextFields)
        field->SetText(text);
}

void ExitDoor::OnOverlapBegin(Ref<Collider> other) {
    if (IsCharacter(*other->GetObject()))
        PlayOpen();
}

// Unlike at the begin, the collider may be empty here. Such an end is passed over and leaves the
// door as it is.
void ExitDoor::OnOverlapEnd(Ref<Collider> other) {
    if (other && IsCharacter(*other->GetObject()))
        PlayClose();
}

void EnterLevelElevator::OnCreate() {
    m_Animator = GetComponent<Animator>();
}

// The animator stands still rather than being disabled, so the ride goes on from the same point.
// Resume sets the speed to 1 and not to an earlier value.
void EnterLevelElevator::Pause() {
    m_Animator->SetSpeed(0);
}

void EnterLevelElevator::Resume() {
    m_Animator->SetSpeed(1);
}

void EnterLevelElevator::PlayMoveLiftUp() {
    m_Animator->SetTrigger("Move Lift Up");
}

void EnterLevelElevator::OnEventAnimLiftMoveComplete() {
    onMoveComplete();
}

// Inactive children count too, so a reel that is hidden at this moment still follows the later
// speed changes.
void DataUploadTerminal::OnCreate() {
    m_Animator = GetComponent<Animator>();
    m_DataCassetteSpinner = GetComponentsInChildren<SpinnyThing>(Search::WithInactive);
}

void DataUploadTerminal::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !IsCharacter(*other->GetObject()))
        return;
    // Latched before the manager is looked up, so the terminal is spent even when there is no
    // manager and no upload starts.
    isTriggered = true;
    if (!RoomsManager())
        return;
    if (const Ref<Player> player = FindComponent<Player>())
        player->SetState<PlayerDataUploadState>();
}

void DataUploadTerminal::PlayDataUpload() {
    m_Animator->SetTrigger("Data Upload");
}

void DataUploadTerminal::SetNumText(const std::string& text) {
    for (const Ref<Text>& field : numTextFields)
        field->SetText(text);
}

void DataUploadTerminal::SetDataCassetteMovementFactor(float factor) {
    for (const Ref<SpinnyThing>& reel : m_DataCassetteSpinner)
        reel->spinMultiplier = factor;
}

// The reels jump to three times their pace and settle back to 1 over half a second. Clearing the
// motions first keeps an earlier settle from writing to the same factor as the new one.
void DataUploadTerminal::OnEventAnimChargeUp() {
    SetDataCassetteMovementFactor(ReelBoost);
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->Clear();
    auto settle = MakeMotion<NumberMotion>({ReelSettleSeconds});
    settle->SetParameters(ReelBoost, 1);
    settle->onApply.Add(this, &DataUploadTerminal::SetDataCassetteMovementFactor);
    motions->Add(settle);
}

void DataUploadTerminal::OnEventAnimPlayComplete() {
    onComplete();
}

void ProgressCheckpoint::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !IsCharacter(*other->GetObject()))
        return;
    isTriggered = true;
    PassCheckpoint(*this, spawnLocation);
}

// Makes the checkpoint count again at the next crossing. RoomCompleteCheckpoint has no such reset,
// because a second count of the same room would push currentRoom too far.
void ProgressCheckpoint::ResetToStart() {
    isTriggered = false;
}

void RoomCompleteCheckpoint::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !IsCharacter(*other->GetObject()))
        return;
    isTriggered = true;
    if (const Ref<MissionLaserGameManager> manager = RoomsManager())
        manager->RoomCompleted();
    PassCheckpoint(*this, spawnLocation);
}

// An overlap before OnStart is ignored without setting isTriggered, so the trigger is still
// unspent when the droid really arrives. The two triggers below keep the same rule.
void ShowNextRoomTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !isStarted || !IsCharacter(*other->GetObject()))
        return;
    isTriggered = true;
    if (const Ref<MissionLaserGameManager> manager = RoomsManager())
        manager->ActivateNextRoom();
}

void UnloadLastRoomTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !isStarted || !IsCharacter(*other->GetObject()))
        return;
    isTriggered = true;
    const Ref<MissionLaserGameManager> manager = RoomsManager();
    // The last loaded room is never dropped here, as the droid would lose its floor. The trigger
    // is spent even when nothing is removed.
    if (manager && manager->LoadedRoomCount() > 1)
        manager->RemoveFirstRoom();
}

void StopCameraScrollingTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !isStarted || !IsCharacter(*other->GetObject()))
        return;
    isTriggered = true;
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    // Only a camera that follows its target loses its state; one that is busy with another state
    // keeps it.
    if (camera && camera->IsFollowingTarget())
        camera->RemoveState();
}

}
