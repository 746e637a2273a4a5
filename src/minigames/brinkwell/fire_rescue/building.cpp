/*
 * Drives the moving and signalling parts of a room: doors, barrier walls and the sequence that
 * toggles them, platforms, and a wall display of the fire danger. Doors fire animator triggers and
 * learn from animation events when they have arrived, whereas walls and platforms step their own
 * motion with the physics and take their body along. The state of a door, wall or platform changes
 * as soon as a move is accepted, before anything has moved. Platforms close and reopen by
 * themselves after a character steps on them, and the display follows the number of burning tiles.
 */
#include "minigames/brinkwell/fire_rescue/building.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/fire_rescue/fire.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::RoomDoor::StatusType, CLOSED, CLOSING, OPENED, OPENING)
LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::Platform::StatusType, OPENING, OPENED, CLOSING, CLOSED)
LUM_DESCRIBE(Brinkwell::FireRescue::RoomDoorStatusLight, Engine::Behaviour,
             Fields(inActiveColor, activeColor, defaultColor, meshRenderer), Watched(currentColor))
LUM_DESCRIBE(Brinkwell::FireRescue::RoomDoor, Engine::Behaviour,
             Fields(statusType, statusLight, currentAnimator, audioPlayer),
             Methods(OnAnimEventDoorOpenedStart, OnAnimEventDoorOpened, OnAnimEventDoorClosedStart,
                     OnAnimEventDoorClosed, Pause, Resume))
LUM_DESCRIBE(Brinkwell::FireRescue::BarrierWallStatusLight, Engine::Behaviour,
             Fields(pulseColor1, pulseColor2, pulseEndColor, activeColor, meshRenderers,
                    sourceMaterial))
LUM_DESCRIBE(Brinkwell::FireRescue::BarrierWall, Dudu::DisabledWhilePaused,
             Fields(statusLight, colliders, currentRigidBody, moveDistance, isActive, moveDirection,
                    isClosed, originPosition))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::BarrierWallGroupSequenceItem, Fields(walls, waitTime))
LUM_DESCRIBE(Brinkwell::FireRescue::BarrierWallGroupSequenceManager, Engine::Behaviour,
             Fields(sequenceItems, isActive), Watched(index))
LUM_DESCRIBE(Brinkwell::FireRescue::Platform, Dudu::DisabledWhilePaused,
             Fields(statusType, statusLight, currentRigidBody, moveDistance, isActive,
                    moveDirection, originPosition),
             Watched(hasCharacter, passedTime))
LUM_DESCRIBE(Brinkwell::FireRescue::WallDisplay, Engine::Behaviour,
             Fields(conditionTextField, backgroundRenderer, safeColor, cautionColor, hazardousColor,
                    sceneEnvironment),
             Watched(shownCategory))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr char OpenSound[] = "open";
constexpr char CloseSound[] = "close";
constexpr float PulseSeconds = 0.25f;
constexpr float ActiveColorSeconds = 0.2f;
constexpr float StatusColorSeconds = 0.3f;
constexpr char PlatformWaitId[] = "platformWait";

}

// A category outside the three gives white instead of one of the caller's colours.
Color DangerColor(int category, Color safe, Color caution, Color hazardous) {
    switch (category) {
    case DangerCategoryValue::SAFE:
        return safe;
    case DangerCategoryValue::CAUTION:
        return caution;
    case DangerCategoryValue::HAZARDOUS:
        return hazardous;
    default:
        return Color::White;
    }
}

void RoomDoorStatusLight::OnCreate() {
    if (meshRenderer) {
        std::vector<Ref<Material>> materials = meshRenderer->GetSharedMaterials();
        // The light is one slot in a list of shared materials. It is copied before use, so
        // recolouring this door leaves other users of the material alone. A mesh with too few
        // slots gets no light material, and colours are then only kept in currentColor.
        if (int(materials.size()) > LightSlot && materials[LightSlot]) {
            lightMaterial = materials[LightSlot]->Copy(Ref(this));
            currentColor = lightMaterial->GetColor();
            materials[LightSlot] = lightMaterial;
            meshRenderer->SetMaterials(materials);
        }
    }
    SetColor(inActiveColor, false);
}

void RoomDoorStatusLight::OnDestroy() {
    if (lightMaterial)
        Destroy(lightMaterial);
}

void RoomDoorStatusLight::WriteColor(Color value) {
    currentColor = value;
    if (lightMaterial)
        lightMaterial->SetColor(value);
}

// Running blends are removed first, or two of them would write the colour in turn. The new blend
// starts from currentColor, which WriteColor updates at every step, so a change in mid-blend goes
// on from the shade on show without a jump.
void RoomDoorStatusLight::SetColor(Color value, bool isAnimated, float startDelay, float duration) {
    ComponentExtensions::RemoveMotionBehaviours(this);
    if (!isAnimated) {
        WriteColor(value);
        return;
    }
    auto blend =
        MakeMotion<ColorMotion>({duration, Quadratic::easeOut, startDelay}, currentColor, value);
    blend->onApply.Add(this, &RoomDoorStatusLight::WriteColor);
    ComponentExtensions::AddMotionBehaviour(this, blend);
}

void RoomDoorStatusLight::SetColorActive(float startDelay) {
    SetColor(activeColor, true, startDelay);
}

void RoomDoorStatusLight::SetColorInActive(float startDelay) {
    SetColor(inActiveColor, true, startDelay);
}

void RoomDoorStatusLight::SetColorDefault(float startDelay) {
    SetColor(defaultColor, true, startDelay);
}

void RoomDoor::SetTrigger(const std::string& name) {
    if (currentAnimator)
        currentAnimator->SetTrigger(name);
}

// The status is OPENING from this call on, through the delay too, until the animation calls
// OnAnimEventDoorOpened. A trigger still waiting is dropped first, so a delayed close cannot fire
// after this open.
void RoomDoor::Open(float startDelay) {
    if (!IsOpenable())
        return;
    ComponentExtensions::StopAllDelayCallbacks(this);
    statusType = StatusType::OPENING;
    ComponentExtensions::DelayCallback(this, startDelay,
                                       {this, [this] { SetTrigger(OpenTrigger); }});
}

void RoomDoor::Close(float startDelay) {
    if (!IsCloseable())
        return;
    ComponentExtensions::StopAllDelayCallbacks(this);
    statusType = StatusType::CLOSING;
    ComponentExtensions::DelayCallback(this, startDelay,
                                       {this, [this] { SetTrigger(CloseTrigger); }});
}

void RoomDoor::SetStatusActive() {
    if (statusLight)
        statusLight->SetColorActive(0);
}

void RoomDoor::SetStatusInActive() {
    if (statusLight)
        statusLight->SetColorInActive(0);
}

// Disabling this component does not stop the animator, which is a component of its own, so its
// speed is set to zero as well; otherwise the door would swing on during a pause. Resume sets the
// speed to 1, whatever it was before.
void RoomDoor::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void RoomDoor::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// The animation calls this as the door begins to move, so the manager's listeners hear of the
// opening while the status is not yet OPENED.
void RoomDoor::OnAnimEventDoorOpenedStart() {
    if (FireRescueGameManager::IsAvailable())
        FireRescueGameManager::Instance()->onRoomDoorOpened();
    if (audioPlayer)
        audioPlayer->PlayAudio(OpenSound, OpenVolume);
}

void RoomDoor::OnAnimEventDoorOpened() {
    statusType = StatusType::OPENED;
}

void RoomDoor::OnAnimEventDoorClosedStart() {
    if (FireRescueGameManager::IsAvailable())
        FireRescueGameManager::Instance()->onRoomDoorClosed();
    if (audioPlayer)
        audioPlayer->PlayAudio(CloseSound, 1);
}

void RoomDoor::OnAnimEventDoorClosed() {
    statusType = StatusType::CLOSED;
}

// One copied material fills the second slot of the listed renderers, so a single SetColor
// recolours the whole light and the source material stays as it was. Slot 0 keeps the material the
// mesh already had.
void BarrierWallStatusLight::OnCreate() {
    if (sourceMaterial)
        meshMaterial = sourceMaterial->Copy(Ref(this));
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (!renderer)
            continue;
        const Ref<Material> first = renderer->GetSharedMaterial(0);
        renderer->SetMaterials({first, meshMaterial});
    }
}

void BarrierWallStatusLight::OnDestroy() {
    if (meshMaterial)
        Destroy(meshMaterial);
}

void BarrierWallStatusLight::SetCurrentColor(Color value) {
    if (meshMaterial)
        meshMaterial->SetColor(value);
}

MotionPtr BarrierWallStatusLight::PlayPulseColor() {
    const auto leg = [this](Color from, Color to) {
        auto blend = MakeMotion<ColorMotion>({PulseSeconds, Linear::easeNone}, from, to);
        blend->onApply.Add(this, &BarrierWallStatusLight::SetCurrentColor);
        return blend;
    };
    // The second leg ends on the colour the first begins with, so the repeats join without a jump.
    // At 0.25 seconds a leg, one round takes 0.5.
    const auto pulse = MakeSequence({leg(pulseColor1, pulseColor2), leg(pulseColor2, pulseColor1)});
    pulse->repeatTotal = -1;
    // Removed before the new pulse is added, so a repeated call leaves one pulse running, not two.
    ComponentExtensions::RemoveMotionBehaviours(this);
    ComponentExtensions::AddMotionBehaviour(this, pulse, PulseMotionId);
    return pulse;
}

void BarrierWallStatusLight::StopColorPulse() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    SetCurrentColor(pulseEndColor);
}

void BarrierWallStatusLight::SetActiveColor() {
    ComponentExtensions::RemoveMotionBehaviours(this);
    // Blends from the shade the material has now, since a pulse may have been cut off at any point
    // between its two colours.
    const Color from = meshMaterial ? meshMaterial->GetColor() : activeColor;
    auto blend = MakeMotion<ColorMotion>({ActiveColorSeconds, Linear::easeNone}, from, activeColor);
    blend->onApply.Add(this, &BarrierWallStatusLight::SetCurrentColor);
    ComponentExtensions::AddMotionBehaviour(this, blend);
}

// originPosition is the closed place, so a wall set up as open has to be moved out of it before
// play.
void BarrierWall::OnStart() {
    if (!isClosed) {
        GetObject()->SetLocalPosition(OpenPosition());
        FollowWithBody();
    }
    if (statusLight)
        statusLight->SetCurrentColor(statusLight->activeColor);
}

// The motion is stepped here and not by the component's motion list, so the wall moves in time
// with the physics. Clearing isActive freezes the wall where it stands and keeps its motion for
// later.
void BarrierWall::OnPhysicsStep() {
    if (isActive && currentMotion)
        currentMotion->Update(Time::Delta());
}

// The motion moves the object; the body is then sent to the same world position, so that
// collisions follow what is seen.
void BarrierWall::FollowWithBody() {
    if (currentRigidBody)
        currentRigidBody->MoveTo(GetObject()->GetPosition());
}

// Colliders go on as a closing move starts and go off only when an opening move has arrived, so
// the wall blocks the way during both. Storing the new motion replaces an earlier one, whose
// onComplete then does not run.
void BarrierWall::MoveTo(Vector3 localPosition, bool opens) {
    if (statusLight)
        statusLight->StopColorPulse();
    auto motion = MakeMotion<PositionMotion>({MoveSeconds}, localPosition, GetObject(), true);
    if (!opens)
        motion->onStart = {this, [this] { SetCollidersEnabled(true); }};
    motion->onUpdate = {this, &BarrierWall::FollowWithBody};
    motion->onComplete = {this, [this, opens] {
                              currentMotion = {};
                              if (statusLight)
                                  statusLight->SetActiveColor();
                              if (opens)
                                  SetCollidersEnabled(false);
                          }};
    currentMotion = motion;
}

// isClosed changes at the call and not on arrival, so a second Open is ignored and a ToggleOpen in
// mid-move turns the wall back. The light pulses through the delay, until MoveTo stops it.
void BarrierWall::Open(float startDelay) {
    if (!isClosed)
        return;
    isClosed = false;
    if (statusLight)
        statusLight->PlayPulseColor();
    // Drops a Close that is still waiting, which would otherwise send the wall back after this
    // move.
    ComponentExtensions::StopAllDelayCallbacks(this);
    ComponentExtensions::DelayCallback(this, startDelay,
                                       {this, [this] { MoveTo(OpenPosition(), true); }});
}

void BarrierWall::Close(float startDelay) {
    if (isClosed)
        return;
    isClosed = true;
    if (statusLight)
        statusLight->PlayPulseColor();
    ComponentExtensions::StopAllDelayCallbacks(this);
    ComponentExtensions::DelayCallback(this, startDelay,
                                       {this, [this] { MoveTo(originPosition, false); }});
}

void BarrierWall::ToggleOpen(float startDelay) {
    if (isClosed)
        Open(startDelay);
    else
        Close(startDelay);
}

// Jumps to the open place with no delay or pulse. No motion runs its callbacks here, so the body
// and the colliders are brought into line directly.
void BarrierWall::SetOpen() {
    if (!isClosed)
        return;
    isClosed = false;
    GetObject()->SetLocalPosition(OpenPosition());
    FollowWithBody();
    SetCollidersEnabled(false);
}

void BarrierWall::SetClosed() {
    if (isClosed)
        return;
    isClosed = true;
    GetObject()->SetLocalPosition(originPosition);
    FollowWithBody();
    SetCollidersEnabled(true);
}

// Leaves the wall wherever it has got to. isClosed still names the side it was heading for, so
// after a stopped opening Open does nothing, while Close brings the wall back.
void BarrierWall::StopMovement() {
    if (statusLight)
        statusLight->StopColorPulse();
    ComponentExtensions::StopAllDelayCallbacks(this);
    currentMotion = {};
}

void BarrierWall::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider)
            collider->SetEnabled(value);
    }
}

void BarrierWallGroupSequenceManager::OnStart() {
    if (isActive)
        PlayNext();
}

// An item is a wait followed by a toggle of its walls, and the list goes round for as long as the
// sequence is active. With three items, index 2 is followed by (2 + 1) % 3 = 0. An empty list ends
// here, before its size is used as a divisor.
void BarrierWallGroupSequenceManager::PlayNext() {
    if (sequenceItems.empty())
        return;
    const int current = index % int(sequenceItems.size());
    // The callback keeps current, so the walls it toggles belong to the item whose wait was used,
    // even if index is changed meanwhile.
    ComponentExtensions::DelayCallback(this, sequenceItems[current].waitTime,
                                       {this, [this, current] {
                                            for (const Ref<BarrierWall>& wall :
                                                 sequenceItems[current].walls) {
                                                if (wall)
                                                    wall->ToggleOpen(ToggleDelay);
                                            }
                                            index = (index + 1) % int(sequenceItems.size());
                                            if (isActive)
                                                PlayNext();
                                        }});
}

void BarrierWallGroupSequenceManager::SetActivated() {
    isActive = true;
    PlayNext();
}

// The index is kept, so SetActivated takes up the item that was waiting, with its full wait again.
// Walls already told to toggle finish their moves, as their delays and motions are their own.
void BarrierWallGroupSequenceManager::SetDeactivated() {
    isActive = false;
    ComponentExtensions::StopAllDelayCallbacks(this);
}

void Platform::OnStart() {
    if (statusType == StatusType::OPENED) {
        GetObject()->SetLocalPosition(OpenPosition());
        FollowWithBody();
    }
    if (statusLight)
        statusLight->SetCurrentColor(statusLight->activeColor);
}

void Platform::OnPhysicsStep() {
    if (isActive && currentMotion)
        currentMotion->Update(Time::Delta());
}

void Platform::FollowWithBody() {
    if (currentRigidBody)
        currentRigidBody->MoveTo(GetObject()->GetPosition());
}

void Platform::Move(Vector3 localPosition, float startDelay, float duration, StatusType whenDone,
                    Action<> onComplete) {
    // Ends a wait to close or to reopen that is still counting, so that it cannot ask for another
    // move during this one.
    ComponentExtensions::RemoveUpdateBehaviours(this);
    if (statusLight)
        statusLight->PlayPulseColor();
    auto motion = MakeMotion<PositionMotion>({duration, Quadratic::easeOut, startDelay},
                                             localPosition, GetObject(), true);
    // The pulse covers the start delay only and stops as the platform sets off; the active colour
    // returns on arrival.
    motion->onStart = {this, [this] {
                           if (statusLight)
                               statusLight->StopColorPulse();
                       }};
    motion->onUpdate = {this, &Platform::FollowWithBody};
    motion->onComplete = {this, [this, whenDone, onComplete] {
                              // The status is settled and the motion let go before onComplete is
                              // called, so the callback may ask for the next move. Clearing
                              // currentMotion afterwards would throw away a motion that the
                              // callback had just started.
                              statusType = whenDone;
                              currentMotion = {};
                              if (statusLight)
                                  statusLight->SetActiveColor();
                              if (onComplete)
                                  onComplete();
                          }};
    currentMotion = motion;
}

// A refused open returns without calling onComplete, so a caller must not count on the callback to
// go on.
void Platform::Open(float startDelay, float duration, Action<> onComplete) {
    if (!IsOpenable())
        return;
    statusType = StatusType::OPENING;
    Move(OpenPosition(), startDelay, duration, StatusType::OPENED, std::move(onComplete));
}

void Platform::Close(float, float duration, Action<> onComplete) {
    if (!IsCloseable())
        return;
    statusType = StatusType::CLOSING;
    // The close starts at once, whatever delay it is given.
    Move(originPosition, 0, duration, StatusType::CLOSED, std::move(onComplete));
}

void Platform::SetOpen() {
    if (!IsOpenable())
        return;
    statusType = StatusType::OPENED;
    GetObject()->SetLocalPosition(OpenPosition());
    FollowWithBody();
    // Without this, the next physics step would pull the platform back onto its old course. The
    // onComplete of the dropped motion is not called.
    currentMotion = {};
}

void Platform::SetClosed() {
    if (!IsCloseable())
        return;
    statusType = StatusType::CLOSED;
    GetObject()->SetLocalPosition(originPosition);
    currentMotion = {};
}

void Platform::OnOverlapBegin(Ref<Collider> other) {
    if (!IsCharacterTagged(other))
        return;
    // Noted even when the platform cannot close now, because WaitToReopen reads it while the
    // platform is down.
    hasCharacter = true;
    if (!IsCloseable())
        return;
    // A character that steps on again during the wait starts the count afresh.
    passedTime = 0;
    ComponentExtensions::RemoveUpdateBehaviours(this);
    ComponentExtensions::AddUpdateBehaviour(this, {this, &Platform::WaitToClose}, PlatformWaitId);
}

void Platform::OnOverlapEnd(Ref<Collider> other) {
    if (IsCharacterTagged(other))
        hasCharacter = false;
}

// Counts on to StandSeconds even if the character steps off meanwhile, as hasCharacter is not read
// here.
void Platform::WaitToClose() {
    passedTime += Time::Delta();
    if (passedTime < StandSeconds)
        return;
    ComponentExtensions::RemoveUpdateBehaviours(this);
    // The wait to reopen is added only once the platform has arrived. Added before the close, it
    // would be removed by Move along with the other update behaviours.
    Close(0, CloseSeconds, {this, [this] {
                                ComponentExtensions::AddUpdateBehaviour(
                                    this, {this, &Platform::WaitToReopen}, PlatformWaitId);
                            }});
}

// A character still on the platform holds the count at zero, so the full StandSeconds then run
// from the moment it steps off.
void Platform::WaitToReopen() {
    if (hasCharacter) {
        passedTime = 0;
        return;
    }
    passedTime += Time::Delta();
    if (passedTime < StandSeconds)
        return;
    ComponentExtensions::RemoveUpdateBehaviours(this);
    Open(ReopenDelay, ReopenSeconds);
}

void WallDisplay::OnStart() {
    if (!sceneEnvironment)
        sceneEnvironment = GetComponentInParent<SceneEnvironment>();
    // With no environment the display keeps the look it was set up with and listens to no tile.
    if (!sceneEnvironment)
        return;
    for (const Ref<FloorTile>& tile : sceneEnvironment->floorTiles) {
        if (tile)
            tile->onActivatedChanged.Add(this, &WallDisplay::OnRoomTileActivatedChanged);
    }
    // Stored before any tile reports, so that later changes are compared with what the display
    // already shows.
    shownCategory = RoomDangerCategory();
    SetStatus(shownCategory, false);
}

// The room is counted afresh each time instead of keeping a running total, so a repeated report
// from a tile cannot put the number out. Empty entries in the list are passed over.
int WallDisplay::RoomDangerCategory() const {
    const auto burning =
        std::ranges::count_if(sceneEnvironment->floorTiles,
                              [](const Ref<FloorTile>& tile) { return tile && tile->isActive; });
    return GetDangerCategoryForActiveFires(int(burning));
}

// The flag tells what one tile did, while the category depends on the whole room, so it is not
// used. A change that leaves the category as it was returns early and does not disturb a blend
// under way.
void WallDisplay::OnRoomTileActivatedChanged(bool) {
    const int category = RoomDangerCategory();
    if (category == shownCategory)
        return;
    shownCategory = category;
    SetStatus(category, true);
}

void WallDisplay::SetStatus(int value, bool isAnimated) {
    SetConditionText(FireRescueUtils::GetDangerConditionLabel(value));
    SetBackgroundColor(DangerColor(value, safeColor, cautionColor, hazardousColor), isAnimated);
}

void WallDisplay::SetConditionText(std::string text) {
    if (conditionTextField)
        conditionTextField->SetText(std::move(text));
}

void WallDisplay::SetBackgroundColor(Color value, bool isAnimated, float startDelay) {
    // Removes the colour blend by its id and leaves other motions of this component running. A
    // blend cut short is followed by one from the renderer's present colour, so there is no jump.
    ComponentExtensions::RemoveMotionBehavioursById(this, ColorMotionId);
    if (!backgroundRenderer)
        return;
    if (!isAnimated) {
        backgroundRenderer->SetColor(value);
        return;
    }
    auto blend = MakeMotion<ColorMotion>({StatusColorSeconds, Quadratic::easeOut, startDelay},
                                         backgroundRenderer->GetColor(), value);
    // The renderer is tested again at every step, as it may have gone before the blend ends.
    blend->onApply.Add(this, [this](Color color) {
        if (backgroundRenderer)
            backgroundRenderer->SetColor(color);
    });
    ComponentExtensions::AddMotionBehaviour(this, blend, ColorMotionId);
}

}
