/*
 * Runs a delivery bin as a small state machine whose steps are paced by its animation. DropItem
 * enters the receiving state, which puts the barrel into the container and triggers the receiving
 * animation; that animation's events then close the doors and, once they are shut, count the
 * barrel and return the bin to waiting. The states write the area's status and counters, and a
 * status panel on the overlay canvas mirrors the counts. Events tell listeners when a delivery
 * starts and ends.
 */
#include "minigames/brinkwell/fire_rescue/drop_area.h"

#include "engine/animation/animator/animator.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/highlights.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::PickupDropArea::StatusType, WAITING, RECIEVING, INACTIVE)
LUM_DESCRIBE(Brinkwell::FireRescue::BombDropAreaState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::BombDropAreaActiveState,
             Brinkwell::FireRescue::BombDropAreaState)
LUM_DESCRIBE(Brinkwell::FireRescue::BombDropAreaInActiveState,
             Brinkwell::FireRescue::BombDropAreaState, Watched(passedTime))
LUM_DESCRIBE(Brinkwell::FireRescue::BombDropAreaRecieveState,
             Brinkwell::FireRescue::BombDropAreaState, Watched(bomb))
LUM_DESCRIBE(Brinkwell::FireRescue::PickupDropArea, Brinkwell::FireRescue::InteractionArea,
             Fields(onBombCollectStarted, onBombCollectDone, onSelected, onStatusInfoAdded,
                    StatusInfoTemplate, category, cooldownWaitTime, isActive, isLimited, limitTotal,
                    interactionTarget, objectContainer, currentAnimator, audioPlayer,
                    selectionHighlight),
             Watched(statusType, isSelected, hasPlayer, collectedCount, collectTotal, statusInfo),
             Methods(PlayerEnter, PlayerLeave, OnAnimEventDoorsOpened, OnAnimEventDoorsClosed,
                     OnAnimEventBombCollectStarted, OnAnimEventBombCollectCompleted, Selected,
                     Unselected))

namespace Brinkwell::FireRescue {

// A player who stayed in the area while the bin was busy has no new entry to trigger, so the offer
// is sent again here.
void BombDropAreaActiveState::Startup() {
    dropArea->statusType = PickupDropArea::StatusType::WAITING;
    if (dropArea->hasPlayer)
        dropArea->PlayerEnter();
}

void BombDropAreaInActiveState::Startup() {
    dropArea->statusType = PickupDropArea::StatusType::INACTIVE;
}

// Time counts only while this component is enabled, so a pause holds the cooldown where it was.
void BombDropAreaInActiveState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime >= dropArea->cooldownWaitTime)
        dropArea->SetState<BombDropAreaActiveState>();
}

void BombDropAreaRecieveState::Startup() {
    PickupDropArea& area = *dropArea;
    area.statusType = PickupDropArea::StatusType::RECIEVING;
    // The local position, angles and scale are reset after the new parent is set, so the barrel
    // sits exactly at the container. The rigid body goes last, which leaves the container alone to
    // move it.
    if (bomb) {
        const Ref<SceneObject> object = bomb->GetObject();
        object->SetParent(area.objectContainer, true);
        object->SetLocalPosition(Vector3::Zero);
        object->SetLocalEulerAngles(Vector3::Zero);
        object->SetLocalScale(Vector3::One);
        bomb->RemoveRigidBody();
    }
    area.PlayRecieveBomb();
    area.PlayAudio(PickupDropArea::AudioNames::COLLECTED, PickupDropArea::CollectedVolume);
    area.onBombCollectStarted();
}

// Ignores a repeated animation event, so the doors are told to close once per barrel. The flag
// also tells DoorsClosed that the closing belongs to this delivery.
void BombDropAreaRecieveState::CollectStarted() {
    if (std::exchange(m_IsClosing, true))
        return;
    dropArea->PlayCloseDoors();
}

// Does nothing unless CollectStarted came first, so a stray door event cannot count a barrel that
// has not been taken in.
void BombDropAreaRecieveState::DoorsClosed() {
    if (!m_IsClosing)
        return;
    PickupDropArea& area = *dropArea;
    if (bomb)
        Destroy(bomb->GetObject());
    // The count rises before the panel and the listeners hear of it, so they see the new value.
    // With a total of 3, the third barrel makes it 3, IsCollectCompleted turns true and UpdateInfo
    // shows the panel as completed.
    ++area.collectedCount;
    area.UpdateInfo();
    area.onBombCollectDone();
    if (FireRescueGameManager::IsAvailable())
        FireRescueGameManager::Instance()->onBombDropAreaCollected();
    // Changing state comes last: the waiting state may offer the action to the player at once, and
    // by then the count and the events are done.
    area.SetState<BombDropAreaActiveState>();
}

void PickupDropArea::OnCreate() {
    InteractionArea::OnCreate();
    GetObject()->SetLayerWithChildren(Layers::FromName(LayerName::DEFAULT));
}

// Without a game manager or a template there is no panel, which is why the info methods all check
// for one. It starts hidden until ShowInfo or SetInfoVisible is called.
void PickupDropArea::OnStart() {
    if (!FireRescueGameManager::IsAvailable() || !StatusInfoTemplate)
        return;
    statusInfo = Instantiate<PickupDropAreaStatusInfo>(
        StatusInfoTemplate, FireRescueGameManager::Instance()->canvasOverlayTransform);
    statusInfo->targetTransform = GetObject();
    statusInfo->targetOffset = Vector3::Up * InfoRise;
    statusInfo->SetVisible(false);
    statusInfo->SetProgressCollected(collectedCount);
    statusInfo->SetProgressTotal(collectTotal);
}

void PickupDropArea::OnDestroy() {
    InteractionArea::OnDestroy();
    // The panel was created under the overlay canvas, not under this area, so it has to be
    // destroyed separately.
    if (statusInfo)
        Destroy(statusInfo->GetObject());
}

void PickupDropArea::UpdateInfo() {
    if (!statusInfo)
        return;
    statusInfo->SetProgressCollected(collectedCount);
    statusInfo->SetProgressTotal(collectTotal);
    if (IsCollectCompleted())
        statusInfo->SetCompleted();
}

void PickupDropArea::ShowInfo(float startDelay) {
    if (statusInfo)
        statusInfo->Show(startDelay);
}

void PickupDropArea::SetInfoVisible(bool value) {
    if (statusInfo)
        statusInfo->SetVisible(value);
}

void PickupDropArea::PlayBounce() {
    SetTrigger(AnimatorTriggerNames::BOUNCE);
}

void PickupDropArea::PlayOpenDoors() {
    SetTrigger(AnimatorTriggerNames::OPEN_DOORS);
    PlayAudio(AudioNames::OPEN_DOORS, DoorsVolume);
}

void PickupDropArea::PlayCloseDoors() {
    SetTrigger(AnimatorTriggerNames::CLOSE_DOORS);
    PlayAudio(AudioNames::CLOSE_DOORS, DoorsVolume);
}

void PickupDropArea::PlayRecieveBomb() {
    SetTrigger(AnimatorTriggerNames::RECIEVE_BOMB);
}

// The barrel is handed over in the callback that runs before Startup, because Startup already
// moves it into the container.
void PickupDropArea::DropItem(Ref<Bomb> bomb, Action<> onComplete) {
    SetState<BombDropAreaRecieveState>([&](BombDropAreaRecieveState& state) {
        state.bomb = bomb;
        state.onComplete = onComplete;
    });
}

void PickupDropArea::PlayerEnter() {
    TellPlayer("AttemptPickupDropAction");
}

void PickupDropArea::PlayerLeave() {
    TellPlayer("StopPickupDropAction");
}

// Door events matter only while a barrel is being received; in any other state the cast yields
// null and the event is dropped.
void PickupDropArea::OnAnimEventDoorsClosed() {
    if (const auto receiving = m_State.Get().As<BombDropAreaRecieveState>())
        receiving->DoorsClosed();
}

void PickupDropArea::OnAnimEventBombCollectStarted() {
    if (const auto receiving = m_State.Get().As<BombDropAreaRecieveState>())
        receiving->CollectStarted();
}

}
