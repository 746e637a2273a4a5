/*
 * Turns overlaps with the rider's colliders into events of the ride: a stored checkpoint, the
 * start and the end, a callback for a story, and components, objects or bodies switched along the
 * way. The handlers first pass the collider through RiderContact::IsRider, so loose props set
 * nothing off. Triggers that must inform the rider climb from the collider to its ISceneRider and
 * send that object a named message with themselves as argument. The two that switch components or
 * an object note the starting state in InitialiseReset, which has to run before ResetToStart can
 * put it back.
 */
#include "minigames/escape_ride/triggers.h"

#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CheckpointTrigger, Engine::Behaviour,
             Fields(id, isCollected, spawnTransform, startSpeed))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EndGoalTrigger, Engine::Behaviour,
             Fields(doorOpenObject, doorClosedObject, doorShutObject, doorCollider, isTriggered),
             Methods(SetDoorsOpen, SetDoorsClosed, SetDoorsShut, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::GameStartTrigger, Engine::Behaviour,
             Fields(isTriggered))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::SceneEventTrigger, Engine::Behaviour,
             Fields(id, isTriggered))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ActivateBehaviourTrigger, Engine::Behaviour,
             Fields(isTriggered, activateBehaviours), Methods(InitialiseReset, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EnableSceneObjectTrigger, Engine::Behaviour,
             Fields(isTriggered, targetObject, randomEnableChildren, childEnableChance,
                    childMinActiveCount),
             Methods(InitialiseReset, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::SwitchRigidBodyTypeTrigger, Engine::Behaviour,
             Fields(targetBody, switchBodyType, resetBodyOnStart, resetBodyType, isTriggered),
             Methods(ResetToStart))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// The rider's messages.
constexpr char OnGameStartReached[] = "OnGameStartReached";
constexpr char OnEventCheckpointReached[] = "OnEventCheckpointReached";
constexpr char OnEventReachedEndGoal[] = "OnEventReachedEndGoal";

constexpr char DoorClosedSound[] = "doorClosed";
// A chime as a flag is reached, so that a rider hears where a crash would bring them back.
constexpr char CheckpointSound[] = "reached";

// Climbs from the collider to the nearest ISceneRider above it, inactive objects included. The
// result is empty for a collider that is not the rider's and for a rider part that hangs below no
// rider, so callers test it.
Ref<ISceneRider> FindRiderPart(const Ref<Collider2D>& collider) {
    if (!RiderContact::IsRider(collider))
        return {};
    return collider->GetObject()->GetComponentInParent<ISceneRider>(Search::WithInactive);
}

}

// Goes by the tag on the collider's own object, not on a parent, so each part of a rider needs the
// tag itself. A null collider gives false, which spares the handlers a check of their own.
bool RiderContact::IsRider(const Ref<Collider2D>& collider) {
    return collider && collider->GetObject()->GetTag() == GameTagName::CHARACTER;
}

Ref<SceneObject> RiderContact::FindRider(const Ref<Collider2D>& collider) {
    const Ref<Component> rider = FindRiderPart(collider).As<Component>();
    return rider ? rider->GetObject() : Ref<SceneObject>();
}

// Without a rider above the collider the message is dropped silently, though the caller may
// already have marked itself as triggered.
void RiderContact::Tell(const Ref<Collider2D>& collider, std::string_view message,
                        const Ref<Component>& trigger) {
    if (const Ref<SceneObject> rider = FindRider(collider))
        rider->SendMessage(message, Argument(trigger));
}

void CheckpointTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    // Only a rider still riding stores a checkpoint: one thrown through it by a crash would use
    // it up and leave the level without it.
    const Ref<ISceneRider> rider = FindRiderPart(other);
    if (isCollected || !rider || !rider->IsRiderAvailable())
        return;
    // Set before the rider is told, so the rider's other colliders, arriving after this one, store
    // nothing more. This class has no reset, so the flag stays until someone outside clears it.
    isCollected = true;
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio(CheckpointSound);
    RiderContact::Tell(other, OnEventCheckpointReached, Ref(this));
}

void EndGoalTrigger::OnCreate() {
    SetDoorsOpen();
}

void EndGoalTrigger::SetDoorsOpen() {
    if (doorOpenObject)
        doorOpenObject->SetActive(true);
    if (doorClosedObject)
        doorClosedObject->SetActive(false);
}

void EndGoalTrigger::SetDoorsClosed() {
    if (doorOpenObject)
        doorOpenObject->SetActive(false);
    if (doorClosedObject)
        doorClosedObject->SetActive(true);
    PlayDoorSound();
}

void EndGoalTrigger::SetDoorsShut() {
    for (const Ref<SceneObject>& look : {doorOpenObject, doorClosedObject}) {
        if (look)
            look->SetActive(false);
    }
    if (doorShutObject)
        doorShutObject->SetActive(true);
    if (doorCollider)
        doorCollider->SetEnabled(true);
    PlayDoorSound();
}

void EndGoalTrigger::PlayDoorSound() {
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio(DoorClosedSound);
}

void EndGoalTrigger::ResetToStart() {
    SetDoorsOpen();
    // A collider left over from the last ride would keep the list from running empty and so hold
    // back the next finish.
    hitColliders.clear();
    isTriggered = false;
}

void EndGoalTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (RiderContact::IsRider(other) &&
        std::ranges::find(hitColliders, other) == hitColliders.end())
        hitColliders.push_back(other);
}

void EndGoalTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    if (!RiderContact::IsRider(other))
        return;
    std::erase(hitColliders, other);
    // A collider destroyed while inside may never report its exit, so dead references are dropped
    // here too; otherwise the door would wait for them.
    std::erase_if(hitColliders, [](const Ref<Collider2D>& collider) { return !collider; });
    // A rider with three colliders inside gets past this only as the third leaves; the first two
    // exits still find the list filled.
    if (!hitColliders.empty() || isTriggered)
        return;
    // The far side is the door's local positive x, measured at the rider's object and not at the
    // collider: 1.5 ends the ride, -0.5 or exactly 0 does not. After backing out, isTriggered is
    // still false, so the rider can try again.
    const Ref<SceneObject> rider = RiderContact::FindRider(other);
    // Backing out the way it came does not count.
    if (!rider || GetObject()->InverseTransformPoint(rider->GetPosition()).x <= 0)
        return;
    isTriggered = true;
    rider->SendMessage(OnEventReachedEndGoal, Argument(Ref<Component>(this)));
    SetDoorsClosed();
}

void GameStartTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !RiderContact::IsRider(other))
        return;
    // The rider has several colliders; the flag lets the first one through and keeps the start
    // from being announced again.
    isTriggered = true;
    RiderContact::Tell(other, OnGameStartReached, Ref(this));
}

Ref<SceneEventTrigger> SceneEventTrigger::Find(const Ref<SceneObject>& root, std::string_view id) {
    // Inactive triggers are found as well. If two share an id, the one that the search returns
    // first wins.
    for (const Ref<SceneEventTrigger>& trigger :
         root->GetComponentsInChildren<SceneEventTrigger>(Search::WithInactive)) {
        if (trigger->id == id)
            return trigger;
    }
    return {};
}

void SceneEventTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !RiderContact::IsRider(other))
        return;
    // The trigger is used up even if nobody has set onCollided yet, so a listener must be in place
    // before the rider comes by.
    isTriggered = true;
    if (onCollided)
        onCollided();
}

void ActivateBehaviourTrigger::InitialiseReset() {
    behaviourStatusDictionary.clear();
    for (const Ref<Behaviour>& behaviour : activateBehaviours) {
        if (behaviour)
            behaviourStatusDictionary[behaviour] = behaviour->IsEnabled();
    }
}

void ActivateBehaviourTrigger::ResetToStart() {
    isTriggered = false;
    for (const auto& [behaviour, isEnabled] : behaviourStatusDictionary) {
        if (behaviour)
            behaviour->SetEnabled(isEnabled);
    }
}

void ActivateBehaviourTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !RiderContact::IsRider(other))
        return;
    isTriggered = true;
    // Each entry is flipped, not switched on, so one list can turn some components on and others
    // off. An entry listed twice would end as it began.
    for (const Ref<Behaviour>& behaviour : activateBehaviours) {
        if (behaviour)
            behaviour->SetEnabled(!behaviour->IsEnabled());
    }
}

void EnableSceneObjectTrigger::InitialiseReset() {
    if (targetObject)
        isStartActive = targetObject->IsActiveSelf();
}

void EnableSceneObjectTrigger::ResetToStart() {
    isTriggered = false;
    if (targetObject)
        targetObject->SetActive(isStartActive);
}

void EnableSceneObjectTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !RiderContact::IsRider(other))
        return;
    isTriggered = true;
    if (!targetObject)
        return;
    // Shows the opposite of the state noted in InitialiseReset, whatever the object's state is
    // now.
    targetObject->SetActive(!isStartActive);
    if (targetObject->IsActiveSelf() && randomEnableChildren)
        EnableRandomChildren();
}

// Shuffling first makes the guaranteed children different ones each time. With a minimum of 1, a
// chance of 0.3 and five children, the first in the shuffled order is shown and each of the other
// four when its draw is 0.3 or more, so about 3.8 appear on average. With no more children than
// the minimum, all are shown.
void EnableSceneObjectTrigger::EnableRandomChildren() {
    std::vector<Ref<SceneObject>> children = targetObject->GetChildren();
    RandomUtil::Shuffle(children);
    int activated = 0;
    for (const Ref<SceneObject>& child : children) {
        const bool isShown =
            activated < childMinActiveCount || Random::Value() >= childEnableChance;
        child->SetActive(isShown);
        activated += isShown ? 1 : 0;
    }
}

void SwitchRigidBodyTypeTrigger::ResetToStart() {
    // The body gets the configured resetBodyType, not the type it had before the switch; without
    // resetBodyOnStart it keeps whatever it has now.
    if (resetBodyOnStart && targetBody)
        targetBody->SetBodyType(resetBodyType);
    isTriggered = false;
}

void SwitchRigidBodyTypeTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !RiderContact::IsRider(other) || !targetBody)
        return;
    targetBody->SetBodyType(switchBodyType);
}

}
