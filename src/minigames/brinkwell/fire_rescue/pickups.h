#pragma once

#include "engine/physics/physics_body.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "minigames/brinkwell/fire_rescue/fire.h"

namespace Engine {
class Animator;
class Body3D;
}

namespace Dudu {
class AudioPlayer;
namespace Paths {
class BezierSpline;
}
}

namespace Brinkwell::FireRescue {

class FireDamageHighlight;
class ItemSelectionHighlight;
class Pickup;

enum class PickupType { EXTINGUISHER = 0, BOMB = 1 };

/// What the player can pick out to act on.
class ISceneInteractable {
public:
    virtual void Selected() = 0;
    virtual void Unselected() = 0;
    virtual bool IsSelected() const = 0;

protected:
    ~ISceneInteractable() = default;
};

/// Copies of the materials of every mesh under `owner`'s object, which the meshes take instead,
/// so that tinting one thing tints no other. The owner destroys them.
std::vector<Ref<Material>> MakeOwnMaterials(Component& owner);

/// A place of the room that the character walks into to act on: a drop area or an extinguisher
/// cabinet. It tells itself "PlayerEnter" and "PlayerLeave" as the character comes and goes, and
/// pulses while it is the player's choice.
class InteractionArea : public Behaviour,
                        public ISceneInteractable,
                        public Dudu::IPauseable,
                        public TriggerListener {
public:
    Event<> onSelected;
    bool isSelected = false;
    bool hasPlayer = false;
    /// Where the character must stand near and face.
    Ref<SceneObject> interactionTarget;
    Ref<Animator> currentAnimator;
    Ref<ItemSelectionHighlight> selectionHighlight;
    Ref<Dudu::AudioPlayer> audioPlayer;
    std::vector<Ref<Material>> meshMaterials;

    bool IsSelected() const override { return isSelected; }
    void Selected() override;
    void Unselected() override;
    void SetIsActive(bool value) { GetObject()->SetActive(value); }
    void SetRenderersEnabled(bool value);
    /// The animation stands still while paused.
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void SetTrigger(const std::string& name);
    void PlayAudio(std::string_view name, float volume);
    /// Sends `method` to the scene's local player with this area.
    void TellPlayer(std::string_view method);

    LUM_TYPE(InteractionArea)
};

/// One flight of a pickup along an arc to a hand or a container, which may move meanwhile. It
/// rises from the start and drops onto the target; most flights take 0.3 s.
class PickupMoveToTarget : public Dudu::FlaggedWhilePaused {
public:
    static constexpr float UsualFlightSeconds = 0.3f;
    static constexpr float LeastSpeed = 5;
    static constexpr float MostSpeed = 30;
    static constexpr char PathName[] = "Pickup Motion Path";

    Action<> onStart;
    Action<> onComplete;
    Ref<Pickup> pickup;
    float startDelay = 0;
    float passedTime = 0;
    Ref<SceneObject> target;
    Vector3 targetLocalPosition;
    Quaternion targetLocalRotation;
    Vector3 targetLocalScale = Vector3::One;
    float distance = 0;
    float totalDistance = 0;
    float moveSpeed = 0.8f;
    float speedFactor = 1;
    /// How high the arc's handles rise over its ends.
    float startHeight = 1;
    float endHeight = 1;
    bool isStarted = false;
    bool isCompleted = false;
    Ref<SceneObject> pathObject;
    Ref<Dudu::Paths::BezierSpline> pathSpline;
    Vector3 startPoint;
    Quaternion startRotation;
    Vector3 startScale;

    void Startup();
    /// Ends where it is, without `onComplete`.
    void Stop();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Begin();
    void Fly(float seconds);
    void Finish(bool completes);

    LUM_TYPE(PickupMoveToTarget)
};

/// A thing of the room that the character can pick up, carry, drop and throw: a barrel or an
/// extinguisher. It burns in fire, and flies to where it is put.
class Pickup : public Behaviour,
               public ISceneInteractable,
               public ISceneFireDamageable,
               public Dudu::IPauseable,
               public TriggerListener {
public:
    static constexpr char MoveSound[] = "move";

    Event<> onCollected;
    Event<> onDropped;
    Event<> onSelected;
    Event<> onHealthChanged;
    Event<> onHealthEmpty;
    PickupType type = PickupType::BOMB;
    Ref<Body3D> currentRigidBody;
    std::vector<Ref<Collider>> currentColliders;
    Ref<ItemSelectionHighlight> selectionHighlight;
    Ref<FireDamageHighlight> fireDamageHighlight;
    Ref<Dudu::AudioPlayer> audioPlayer;
    float drag = 0.7f;
    float angularDrag = 3;
    float mass = 5;
    /// Of the character's speed while it carries this.
    float characterMoveSpeedFactor = 1;
    float health = 1;
    /// 0 makes it proof against fire.
    float healthDamageFactor = 1;
    bool isInfoEnabled = true;
    bool isActive = true;
    bool isDamageable = true;
    bool isRecievingDamage = false;
    bool isSelected = false;
    /// Something works on it, and it cannot be picked up meanwhile.
    bool isBusy = true;
    bool isMoving = false;
    bool isCollected = false;
    /// Lying in the world, and carried or in flight.
    Shader occludedMaterialShader = Shader::Toon;
    Shader defaultMaterialShader = Shader::Toon;
    std::vector<Ref<SceneObject>> contactedFireObjects;
    /// Its own copies, made by the kind of pickup as it is created.
    std::vector<Ref<Material>> meshMaterials;

    bool IsPickupable() const { return isActive && !isBusy && !isCollected; }
    bool IsAvailable() const { return isActive && !isBusy; }
    bool HasHealth() const { return health > 0; }
    bool HasRigidBody() const { return bool(currentRigidBody); }
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    Vector3 FacingDirection() const { return GetObject()->GetForward(); }
    float FacingAngle() const;

    bool IsSelected() const override { return isSelected; }
    bool IsAttackable() const override { return isActive && isDamageable; }
    bool IsHealthEmpty() const override { return health == 0; }
    void RemoveHealth(float value) override;
    void FireDamageStarted() override;
    void FireDamageEnded() override;
    void SetFireBurnt() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    virtual void RequestRemoveFromScene() {}
    virtual void RemoveFromScene(float startDelay) {}
    void Selected() override;
    void Unselected() override;
    virtual void SetPickedUp();
    virtual void SetDropped();

    void Throw(float facingAngle, float forceAmount = 1);
    void Drop(float forceAmount = 1);
    Ref<PickupMoveToTarget> MoveToTarget(Ref<SceneObject> target, Action<> onStart,
                                         Action<> onComplete, Vector3 targetLocalPosition = {},
                                         Quaternion targetLocalRotation = {},
                                         Vector3 targetLocalScale = Vector3::One,
                                         float startDelay = 0, float speedFactor = 1);
    void StopMoveToTarget();

    Ref<Body3D> AddRigidBody();
    void RemoveRigidBody();
    void SetRigidBodyKinematic(bool value);
    void SetCollidersEnabled(bool value);
    void AddForce(Vector3 velocityForce, Vector3 torqueForce, ForceMode forceMode);
    void DecayVelocity(float forceAmount);
    void DecayAngularVelocity(float forceAmount);
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    void SetParent(Ref<SceneObject> parent);
    void SetSceneEnvironmentAsParent();
    void SetRenderersEnabled(bool value);
    void SetMaterialsToDefaultShader();
    void SetMaterialsToOccludedShader();
    void ClearContactedFireObjects() { contactedFireObjects.clear(); }

protected:
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    virtual void OnHealthChanged() {}
    virtual void OnSelectedChanged() { onSelected(); }
    virtual void OnCollectedChanged() {}
    /// Copies the materials of the meshes under the pickup and hands them to its highlights.
    void MakeOwnMaterials();
    void DestroyOwnMaterials();
    void PlayAudio(std::string_view name, float volume = 1);
    /// Waits until it has come to rest, then runs `then`.
    void WhenStill(Action<> then);
    /// Fades the materials out after `startDelay` and destroys the pickup; `onStart` as it begins.
    void FadeOutAndDestroy(float startDelay, Action<> onStart);

private:
    void SetMaterialsShader(Shader shader);
    /// Out of any hands, flight or container, free under the room's physics.
    void Release();
    /// The fire under `other`, if it is one: "Fire" exactly.
    static Ref<SceneObject> FireOf(const Ref<Collider>& other);
    void LeaveFire(const Ref<SceneObject>& fire);

    LUM_TYPE(Pickup)
};

}
