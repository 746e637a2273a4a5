/*
 * Runs the shop room: it gathers the room's parts, works the doors, settles the props and removes
 * things that fall into a destroy trigger. A door moves in steps: OpenDoor or CloseDoor stores an
 * action and executes it, the action sets the status and fires the animation after a delay, and
 * the animation's events report the end. Characters in the doorway are tracked through trigger
 * overlaps; they hold back a close, which stays stored until the last one has left. A door that
 * stands open and clear closes by itself.
 */
#include "minigames/runafair/shop_scene.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/navigation_support.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/vacuum_robot.h"

LUM_DESCRIBE(RunAFair::SceneEnvironment, Engine::Behaviour,
             Fields(floorCollider, walls, wallColliders),
             Watched(roomDoors, robotDoors, vacuumRobot, books), Methods(UpdateWallColliders))
LUM_DESCRIBE_ENUM(RunAFair::StatusType, CLOSED, CLOSING, OPENED, OPENING)
LUM_DESCRIBE(RunAFair::RoomDoorBell, Engine::Behaviour, Fields(currentAnimator, audioPlayer),
             Methods(PlayRing, Pause, Resume))
LUM_DESCRIBE(RunAFair::RoomDoor, Engine::Behaviour,
             Fields(doorCollider, wallCollider, currentAnimator, startPathTarget, endPathTarget,
                    navDoorObstacle, enterGraphSceneUpdate, bell, audioPlayer),
             Watched(statusType, characterObjects, openTime, usedByCharacter, isInUse),
             Methods(OnAnimEventDoorOpened, OnAnimEventDoorClosed, Pause, Resume))
LUM_DESCRIBE(RunAFair::RoomProp, Engine::Behaviour, Fields(currentRigidBody, cofm),
             Methods(IgnoreDoorColliders))
LUM_DESCRIBE(RunAFair::Bowl, RunAFair::RoomProp, Fields(decorationObjects))
LUM_DESCRIBE(RunAFair::SmallTable, RunAFair::RoomProp, Fields(decorationObjects))
LUM_DESCRIBE(RunAFair::CardboardBox, RunAFair::RoomProp)
LUM_DESCRIBE(RunAFair::WastePaperBin, RunAFair::RoomProp, Fields(paperObjects))
LUM_DESCRIBE(RunAFair::Statue, RunAFair::RoomProp)
LUM_DESCRIBE(RunAFair::Vase, RunAFair::RoomProp)
LUM_DESCRIBE(RunAFair::SignStand, Engine::Behaviour, Fields(currentRigidBody, cofm))
LUM_DESCRIBE(RunAFair::TowerBlock, Engine::Behaviour, Fields(currentRigidBody))
LUM_DESCRIBE(RunAFair::BouncyBall, Engine::Behaviour, Fields(currentRigidBody))
LUM_DESCRIBE(RunAFair::ObjectDestroyTrigger, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::ObjectDestroyer, Dudu::FlaggedWhilePaused, Watched(passedTime))

namespace RunAFair {

namespace {

namespace AudioName {
constexpr char DOOR_CLOSED[] = "doorClosed";
constexpr char BELL_RING[] = "bellRing";
}

// Opening and closing share this one id, so stopping it cancels whichever of the two is still
// waiting out its delay.
constexpr char DoorCallId[] = "RoomDoor";
// Seconds that an open doorway has to stay clear before the door closes by itself.
constexpr float AutoCloseTime = 1;

bool IsCharacter(const Ref<Collider>& collider) {
    return collider && collider->GetObject()->GetTag() == GameTagName::CHARACTER;
}

void SetCentreOfMass(const Ref<Body3D>& body, const Ref<SceneObject>& cofm, SceneObject& prop) {
    // The marker's position is in world space, so it is turned into the prop's own space first.
    // Without a body or a marker the centre of mass is left alone.
    if (body && cofm)
        body->SetCenterOfMass(prop.InverseTransformPoint(cofm->GetPosition()));
}

}

void SceneEnvironment::OnCreate() {
    SceneObject& root = *GetObject();
    // Inactive children are searched too, so a part that is switched off when the room is made is
    // still listed.
    roomDoors = root.GetComponentsInChildren<RoomDoor>(Search::WithInactive);
    robotDoors = root.GetComponentsInChildren<VacuumRobotDoor>(Search::WithInactive);
    vacuumRobot = root.GetComponentInChildren<VacuumRobot>(Search::WithInactive);
    playerStartLocations = root.GetComponentsInChildren<PlayerStartLocation>(Search::WithInactive);
    customerLocations = root.GetComponentsInChildren<CustomerLocation>(Search::WithInactive);
    bookStands = root.GetComponentsInChildren<BookStand>(Search::WithInactive);
    paymentAreas = root.GetComponentsInChildren<PaymentArea>(Search::WithInactive);
    pickupAreas = root.GetComponentsInChildren<BookPickupArea>(Search::WithInactive);
    // A list that was filled in beforehand is kept; the search is only for an empty one.
    if (wallColliders.empty())
        UpdateWallColliders();
}

void SceneEnvironment::UpdateWallColliders() {
    // Cleared before the search, so a room without a "walls" object ends with an empty list and
    // not with old entries.
    wallColliders.clear();
    if (const Ref<SceneObject> found = GetObject()->FindDescendant("walls"))
        wallColliders = found->GetComponentsInChildren<Collider>(Search::WithInactive);
}

void DoorOpenAction::Execute() {
    RoomDoor& room = *door;
    // The status changes before the delay, so from the moment of the call the door counts as
    // opening.
    room.statusType = StatusType::OPENING;
    // The callback can run after this action has been destroyed, so it captures the door and
    // nothing of the action.
    room.RunAfter(startDelay, {door, [room = door] {
                                   if (room->currentAnimator)
                                       room->currentAnimator->SetTrigger("Open");
                                   if (room->bell)
                                       room->bell->PlayRing();
                               }});
}

void DoorCloseAction::Execute() {
    RoomDoor& room = *door;
    // Counting as closing during the delay too, the door can be turned back by a character who
    // enters before the animation starts.
    room.statusType = StatusType::CLOSING;
    room.RunAfter(startDelay,
                  {door, [room = door] {
                       if (room->currentAnimator)
                           room->currentAnimator->SetTrigger("Close");
                       if (room->audioPlayer)
                           room->audioPlayer->PlayAudio(
                               AudioName::DOOR_CLOSED, Dudu::SoundChance::GetRange(0.4f, 0.5f),
                               Dudu::AudioLayerType::SFX, Dudu::SoundChance::GetRange(0.8f, 1.0f));
                       if (room->bell)
                           room->bell->PlayRing();
                   }});
}

void RoomDoorBell::PlayRing() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Ring");
    if (audioPlayer)
        audioPlayer->PlayAudio(AudioName::BELL_RING, Dudu::SoundChance::GetRange(0.4f, 0.5f),
                               Dudu::AudioLayerType::SFX,
                               Dudu::SoundChance::GetRange(0.95f, 1.05f));
}

void RoomDoorBell::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void RoomDoorBell::Resume() {
    // Goes back to speed 1 and not to a remembered speed, so 1 is taken to be the animator's
    // normal pace.
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void RoomDoor::RunAfter(float startDelay, Action<> action) {
    Dudu::ComponentExtensions::DelayCallback(Ref(this), DoorCallId, startDelay, std::move(action));
}

void RoomDoor::SetDoorwayArea(const char* area) {
    if (!enterGraphSceneUpdate)
        return;
    // The ground stays walkable for an open and a closed door alike. Only the area tag tells them
    // apart, so a path search can still lead through a shut door.
    enterGraphSceneUpdate->SetWalkable(true);
    enterGraphSceneUpdate->SetArea(area);
    enterGraphSceneUpdate->Apply();
}

bool RoomDoor::OpenDoor(float startDelay) {
    // Without this, a close still waiting out its delay would fire its animation after the door
    // had been told to open.
    Dudu::ComponentExtensions::StopDelayCallback(Ref(this), DoorCallId);
    // Overwrites the stored action, so a close that was waiting for the doorway to clear is
    // dropped.
    m_DoorAction = std::make_unique<DoorOpenAction>(startDelay, this);
    // The open tag is set at the call, ahead of the delay, whereas the closed tag waits for the
    // end of the closing animation.
    SetDoorwayArea(AStarPathNavTag::DOOR_OPEN);
    ExecuteDoorAction();
    return true;
}

bool RoomDoor::CloseDoor(float startDelay) {
    Dudu::ComponentExtensions::StopDelayCallback(Ref(this), DoorCallId);
    m_DoorAction = std::make_unique<DoorCloseAction>(startDelay, this);
    // The close is stored before this call, which may itself execute it when the last character
    // turns out to be gone. The slot is then empty, so ExecuteDoorAction below does nothing and
    // the door doesn't close twice.
    ForgetGoneCharacters();
    // False means put off, not dropped: the action stays stored and goes when the doorway clears,
    // unless an opening replaces it.
    if (HasCharacters())
        return false;
    ExecuteDoorAction();
    return true;
}

void RoomDoor::ExecuteDoorAction() {
    // Moving the action out empties the slot before Execute runs, so an action is executed once
    // and a call with nothing stored does nothing.
    if (const std::unique_ptr<DoorAction> action = std::move(m_DoorAction))
        action->Execute();
}

void RoomDoor::IsUsedByCharacter(Ref<SceneObject> characterObject, bool value) {
    // The first character to claim the door keeps it. If A claims and then B does, B's claim and
    // B's release are both ignored, and only A's release frees the door.
    if (value && !isInUse) {
        usedByCharacter = characterObject;
        isInUse = true;
    } else if (!value && isInUse && usedByCharacter == characterObject) {
        usedByCharacter = {};
        isInUse = false;
    }
}

void RoomDoor::OnAnimEventDoorOpened() {
    statusType = StatusType::OPENED;
    // The wait for the automatic close counts from the fully open door, not from the start of the
    // animation.
    openTime = 0;
}

void RoomDoor::OnAnimEventDoorClosed() {
    statusType = StatusType::CLOSED;
    SetDoorwayArea(AStarPathNavTag::DOOR_CLOSED);
}

// The physics tells of nobody leaving the doorway whose body is removed or stops colliding
// there, as a customer's does once it has walked out: such a character no longer holds the door
// open, and a close that waited for it goes.
void RoomDoor::ForgetGoneCharacters() {
    const auto isGone = [](const Ref<SceneObject>& character) {
        // The null test has to come first, as the other two call into the object.
        if (!character || character->IsDoomed() || !character->IsActive())
            return true;
        // A character with no colliders at all also counts as gone, since none_of is true for an
        // empty list. Triggers don't count as standing in the doorway.
        return std::ranges::none_of(character->GetComponents<Collider>(),
                                    [](const Ref<Collider>& collider) {
                                        return collider->IsEnabled() && !collider->IsTrigger();
                                    });
    };
    // The stored close goes only when this call removed somebody and nobody is left. With two
    // characters in the doorway, one of them gone leaves it waiting.
    if (std::erase_if(characterObjects, isGone) > 0 && !HasCharacters())
        ExecuteDoorAction();
}

void RoomDoor::OnFrame() {
    if (m_IsPaused)
        return;
    // Comes before the in-use test, so a close that waits for a vanished character can go even
    // while the door is claimed.
    ForgetGoneCharacters();
    if (isInUse || !IsOpened())
        return;
    if (HasCharacters()) {
        // Starts the wait over. With frames of 0.25 seconds the door closes on the fourth clear
        // frame in a row; a character on the third sends the count back to 0.
        openTime = 0;
        return;
    }
    openTime += Time::Delta();
    if (openTime >= AutoCloseTime)
        CloseDoor(0);
}

void RoomDoor::OnOverlapBegin(Ref<Collider> other) {
    if (!IsCharacter(other))
        return;
    const Ref<SceneObject> character = other->GetObject();
    // A character with several colliders can begin more than one overlap, but is listed once.
    if (std::ranges::find(characterObjects, character) == characterObjects.end())
        characterObjects.push_back(character);
    // Turns a closing door round for whoever has just entered. OpenDoor also cancels a close whose
    // animation hasn't been triggered yet.
    if (IsClosing())
        OpenDoor(0);
}

void RoomDoor::OnOverlapEnd(Ref<Collider> other) {
    if (!IsCharacter(other))
        return;
    std::erase(characterObjects, other->GetObject());
    // The last one out releases a close that was put off; if none is stored, the call has no
    // effect.
    if (!HasCharacters())
        ExecuteDoorAction();
}

void RoomDoor::Pause() {
    // The flag stops the per-frame check and the automatic close, while overlap events still keep
    // the list of characters up to date.
    m_IsPaused = true;
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void RoomDoor::Resume() {
    m_IsPaused = false;
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void RoomProp::OnCreate() {
    SetCentreOfMass(currentRigidBody, cofm, *GetObject());
}

void RoomProp::MarkAsObstacle() {
    GetObject()->SetLayerWithChildren(Layers::FromName(LayerName::OBSTACLE));
}

void RoomProp::Detach(const std::vector<Ref<SceneObject>>& objects, bool activeOnly) {
    // The objects become siblings of the prop, so they no longer follow its transform when it is
    // knocked about.
    const Ref<SceneObject> parent = GetObject()->GetParent();
    for (const Ref<SceneObject>& object : objects) {
        if (object && (!activeOnly || object->IsActive()))
            object->SetParent(parent, true);
    }
}

void RoomProp::IgnoreDoorColliders() {
    const Ref<SceneEnvironment> environment =
        GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive);
    if (!environment)
        return;
    for (const Ref<Collider>& collider :
         GetObject()->GetComponentsInChildren<Collider>(Search::WithInactive)) {
        // The environment fills this list in its OnCreate; before that there are no doors here and
        // nothing is ignored.
        for (const Ref<RoomDoor>& door : environment->roomDoors) {
            if (door && door->wallCollider)
                collider->Ignore(door->wallCollider);
        }
    }
}

void Bowl::OnCreate() {
    RoomProp::OnCreate();
    Detach(decorationObjects);
}

void SmallTable::OnCreate() {
    RoomProp::OnCreate();
    // Detaching comes before the layer change, which reaches all children: in the other order the
    // decorations would become obstacles as well.
    Detach(decorationObjects);
    MarkAsObstacle();
}

void CardboardBox::OnCreate() {
    RoomProp::OnCreate();
    MarkAsObstacle();
}

void WastePaperBin::OnCreate() {
    RoomProp::OnCreate();
    // Only the active papers are let go. The inactive ones stay children of the bin and take the
    // obstacle layer with it.
    Detach(paperObjects, true);
    MarkAsObstacle();
}

void SignStand::OnCreate() {
    // This class is not a RoomProp, so it does the same set-up for itself.
    SetCentreOfMass(currentRigidBody, cofm, *GetObject());
    GetObject()->SetLayerWithChildren(Layers::FromName(LayerName::OBSTACLE));
}

void ObjectDestroyTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (!other)
        return;
    const Ref<SceneObject> object = other->GetObject();
    const std::string& tag = object->GetTag();
    // The check for an existing destroyer keeps an object that enters again, or with a second
    // collider, from getting a second countdown.
    if ((tag == GameTagName::COLLECTABLE || tag == GameTagName::PROP) &&
        !object->GetComponent<ObjectDestroyer>())
        object->AddComponent<ObjectDestroyer>();
}

void ObjectDestroyer::OnFrame() {
    if (isPaused)
        return;
    // Paused frames return above, so time spent in a pause doesn't use up the object's remaining
    // life.
    passedTime += Time::Delta();
    if (passedTime > LifeTime)
        Destroy(GetObject());
}

}
