#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "minigames/escape_ride/scene_contracts.h"

namespace Dudu::Gorvane::EscapeQuelmont {

/// What the track's triggers share: they answer only the rider's own colliders, and tell the
/// rider above such a collider by a named message.
namespace RiderContact {
/// Whether the collider is one of the rider's.
bool IsRider(const Ref<Collider2D>& collider);
/// The object of the rider that the collider belongs to; none for another collider or a rider
/// part without its rider.
Ref<SceneObject> FindRider(const Ref<Collider2D>& collider);
/// Sends `message` with the trigger to the rider of the collider, if it has one.
void Tell(const Ref<Collider2D>& collider, std::string_view message, const Ref<Component>& trigger);
}

/// Where a rider who crashes later starts again. Collected once, by a rider still riding.
class CheckpointTrigger : public Behaviour, public TriggerListener2D {
public:
    /// Its place along the track, given once the track stands.
    int id = 0;
    bool isCollected = false;
    /// Where and how the new bike stands.
    Ref<SceneObject> spawnTransform;
    /// Along the ground, for a new bike.
    float startSpeed = 5;

    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(CheckpointTrigger)
};

/// The exit door: the ride ends once the whole rider has passed through it to the far side.
class EndGoalTrigger : public Behaviour, public TriggerListener2D, public ISceneResettable {
public:
    Ref<SceneObject> doorOpenObject;
    Ref<SceneObject> doorClosedObject;
    Ref<SceneObject> doorShutObject;
    /// Bars the way once the door is shut.
    Ref<Collider2D> doorCollider;
    bool isTriggered = false;
    /// The rider's colliders now inside.
    std::vector<Ref<Collider2D>> hitColliders;

    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    void SetDoorsOpen();
    void SetDoorsClosed();
    /// For a ride that failed: the door is closed and solid.
    void SetDoorsShut();

    void InitialiseReset() override {}
    /// Open again, though a shut door stays solid.
    void ResetToStart() override;

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;
    void PlayDoorSound();

    LUM_TYPE(EndGoalTrigger)
};

/// The gate at which the ride starts and the player takes over.
class GameStartTrigger : public Behaviour, public TriggerListener2D {
public:
    bool isTriggered = false;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(GameStartTrigger)
};

/// A spot on the track that a story waits for, found by its `id`.
class SceneEventTrigger : public Behaviour, public TriggerListener2D {
public:
    Action<> onCollided;
    std::string id;
    bool isTriggered = false;

    /// The first below `root` with that id; none without one.
    static Ref<SceneEventTrigger> Find(const Ref<SceneObject>& root, std::string_view id);

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(SceneEventTrigger)
};

/// Switches its components on or off as the rider passes, until the rider starts again.
class ActivateBehaviourTrigger : public Behaviour,
                                 public TriggerListener2D,
                                 public ISceneResettable {
public:
    bool isTriggered = false;
    std::vector<Ref<Behaviour>> activateBehaviours;
    std::unordered_map<Ref<Behaviour>, bool> behaviourStatusDictionary;

    void InitialiseReset() override;
    void ResetToStart() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(ActivateBehaviourTrigger)
};

/// Shows or hides an object as the rider passes, and can show a random choice of its children.
class EnableSceneObjectTrigger : public Behaviour,
                                 public TriggerListener2D,
                                 public ISceneResettable {
public:
    bool isTriggered = false;
    Ref<SceneObject> targetObject;
    bool randomEnableChildren = false;
    /// The chance that a child beyond the first few stays hidden.
    float childEnableChance = 0.3f;
    /// Children shown whatever the draws.
    int childMinActiveCount = 1;
    bool isStartActive = false;

    void InitialiseReset() override;
    void ResetToStart() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void EnableRandomChildren();

    LUM_TYPE(EnableSceneObjectTrigger)
};

/// Lets a body fall, stop or stand as the rider passes.
class SwitchRigidBodyTypeTrigger : public Behaviour,
                                   public TriggerListener2D,
                                   public ISceneResettable {
public:
    Ref<Body2D> targetBody;
    BodyType switchBodyType = BodyType::Dynamic;
    bool resetBodyOnStart = false;
    BodyType resetBodyType = BodyType::Static;
    bool isTriggered = false;

    void InitialiseReset() override {}
    void ResetToStart() override;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(SwitchRigidBodyTypeTrigger)
};

}
