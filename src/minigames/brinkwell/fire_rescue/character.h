#pragma once

#include "minigames/brinkwell/fire_rescue/pickups.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Animator;
class CapsuleCollider;
}

namespace Brinkwell::FireRescue {

class CharacterFireExtinguisherAffectArea;
class Extinguisher;
class CharacterHandPropTarget;
class FireDamageHighlight;
class LocalPlayer;
class PlayerCharacter;
class PlayerCharacterInfo;

/// The marker of a character of the room.
class ISceneCharacter {
protected:
    ~ISceneCharacter() = default;
};

/// A thing the character does over several frames: collecting, delivering, spraying.
class CharacterActionBehaviour : public Behaviour {
public:
    /// A locked one stays when the character's behaviours are removed.
    bool isLocked = false;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<PlayerCharacter> character;
    Ref<LocalPlayer> player;

    LUM_TYPE(CharacterActionBehaviour)
};

/// A state of the character's body.
class CharacterState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<PlayerCharacter> character;

    LUM_TYPE(CharacterState)
};

/// Moved by its player: turns, drives, keeps to the floor.
class CharacterActiveState : public CharacterState, public Dudu::IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnPhysicsStep() override;

    LUM_TYPE(CharacterActiveState)
};

/// Stands where it is and comes to rest.
class CharacterIdleState : public CharacterState, public Dudu::IPauseable {
public:
    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnPhysicsStep() override;

    LUM_TYPE(CharacterIdleState)
};

/// Frozen: burnt out, or its player has stopped.
class CharacterInActiveState : public CharacterState {
public:
    void Startup() override;
    void Shutdown() override;

    LUM_TYPE(CharacterInActiveState)
};

/// Reacts to the level's failure, facing what caused it.
class CharacterFailedReactionState : public CharacterState {
public:
    Ref<SceneObject> targetObject;

    void Startup() override;
    void Shutdown() override;

    LUM_TYPE(CharacterFailedReactionState)
};

/// Hidden while the exit's cut-scene shows its own character.
class CharacterLeavingLevelState : public CharacterState {
public:
    void Startup() override;
    void Shutdown() override;

    LUM_TYPE(CharacterLeavingLevelState)
};

/// The body that the player moves through the burning building: pushed by forces each physics
/// step, turned towards its target angle, kept on the floor and slowed by what it carries and
/// walks on. It carries one pickup at most, burns in fire, and freezes dark when its health runs
/// out. Angles are degrees about the vertical, 0 along +z and 90 along +x.
class PlayerCharacter : public Behaviour,
                        public ISceneCharacter,
                        public ISceneFireDamageable,
                        public Dudu::IPauseable,
                        public TriggerListener {
public:
    using PlayPickupEvent = Event<Ref<Pickup>>;

    struct AnimatorTriggerNames {
        static constexpr char BOUNCE[] = "Bounce";
        static constexpr char IDLE[] = "Idle";
        static constexpr char MOVEMENT[] = "Movement";
        static constexpr char MOVEMENT_ENDED[] = "Movement Ended";
        static constexpr char PICKUP_OBJECT[] = "Pickup Object";
        static constexpr char FAILED_REACTION[] = "Failed Reaction";
        static constexpr char TURNING_ON_SPOT[] = "Turning On Spot";
        static constexpr char PASSED_REACTION[] = "Passed Reaction";
        static constexpr char LEAVING_LEVEL[] = "Leaving Level";
    };
    struct AnimatorParameterNames {
        static constexpr char MOVEMENT_SPEED[] = "Movement Speed";
        static constexpr char OBJECT_TYPE[] = "Object Type";
        static constexpr char REACTION_TYPE[] = "Reaction Type";
        static constexpr char TURN_DIRECTION[] = "Turn Direction";
    };
    struct AudioNames {
        static constexpr char FOOT_STEP_LEFT[] = "foot step left";
        static constexpr char FOOT_STEP_RIGHT[] = "foot step right";
        static constexpr char ITEM_COLLECT[] = "item collect";
        static constexpr char ITEM_MOVE[] = "item move";
    };
    static constexpr char DamageStartId[] = "damageStart";
    static constexpr float InfoRise = 1.8f;
    static constexpr int UpperBodyLayer = 1;

    PlayPickupEvent onPickupStarted;
    PlayPickupEvent onPickupChanged;
    Event<> onPickupRemoved;
    Event<> onHealthChanged;
    Event<> onHealthAdded;
    Event<> onHealthRemoved;
    Ref<Template> InfoTemplate;
    Ref<Template> FireTemplate;
    Ref<LocalPlayer> player;
    Ref<Animator> baseAnimator;
    Ref<Animator> poseAnimator;
    /// Torque for each degree that it is turned away from its target.
    float turnSpeed = 2;
    /// Acceleration along the way it heads, while it moves; its player sets it each frame.
    float moveSpeed = 0;
    float turnDecay = 10;
    float speedDecay = 6;
    /// Below this a character that stops is stopped dead.
    float stopSpeed = 0.4f;
    float minMoveSpeed = 10;
    float minSpeed = 4;
    float maxSpeed = 40;
    /// Degrees; at or below it the facing snaps to the target.
    float turnLimit = 8;
    float targetAngle = 0;
    /// The drive acts only while the signed turn still to go is below this.
    float moveWithinAngle = 45;
    float dashSpeed = 0;
    float dashTime = 0;
    float decayVelocityFactor = 1;
    float speedLimitOffset = 0;
    float speedLimitFactor = 1;
    float maxAngularVelocity = 10;
    float pickupMoveSpeedFactor = 1;
    float terrainMoveSpeedFactor = 1;
    float animSpeedFactor = 1;
    float floorLookAheadDistance = 0.2f;
    bool isMoving = false;
    bool isOnFloor = false;
    float floorOffset = 0.03f;
    Ref<Pickup> pickup;
    float health = 5;
    float healthTotal = 5;
    /// 0 makes the character proof against harm.
    float healthDamageFactor = 1;
    std::array<float, 2> animatorLayerWeights{1, 0};
    bool isAnimatorPaused = false;
    bool isDamageable = true;
    bool isActive = true;
    /// The extinguisher aims only while set.
    bool canTargetFire = true;
    Ref<FireTarget> selectedFireTarget;
    Ref<Body3D> currentRigidBody;
    Ref<CapsuleCollider> currentCollider;
    Ref<PlayerCharacterInfo> info;
    Ref<CharacterFireExtinguisherAffectArea> affectArea;
    Ref<FireDamageHighlight> fireDamageHighlight;
    float footStepVolume = 0.5f;
    float waitFootStepTime = 0.3f;
    int footStepIndex = 0;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<CharacterHandPropTarget> handPropTarget;
    Ref<SceneObject> rightHandTargetTransform;
    LayerMask fireTargetLayerMask;
    LayerMask floorLayerMask;
    std::vector<Ref<SceneObject>> contactedFireObjects;
    Ref<SceneObject> fireObject;

    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    bool IsMoving() const { return isMoving; }
    float FacingAngle() const;
    Vector3 FacingDirection() const { return GetObject()->GetForward(); }
    float ColliderRadius() const;
    Vector3 MovementDirection() const;
    float BodyVelocitySpeed() const;
    float MoveSpeedFactor() const { return pickupMoveSpeedFactor * terrainMoveSpeedFactor; }
    float HealthAmount() const { return health / healthTotal; }
    bool IsHealthFull() const { return health == healthTotal; }
    bool IsHealthEmpty() const override { return health == 0; }
    bool IsAttackable() const override { return isActive && isDamageable; }
    bool HasFireContact() const { return !contactedFireObjects.empty(); }
    bool HasInfo() const { return bool(info); }
    bool HasPickup() const { return bool(pickup); }
    bool HasExtinguisherPickup() const;
    bool HasBombPickup() const;
    bool HasSelectedFireTarget() const { return bool(selectedFireTarget); }

    void SetActiveState();
    void SetInActiveState();
    void SetIdleState();
    void SetLeavingLevelState();
    void SetFailedRectionState(Ref<SceneObject> targetObject = {});
    void RemoveState() { m_State.Remove(); }
    Ref<CharacterState> GetCurrentState() const { return m_State.Get(); }

    void SetPosition(Vector3 position, Quaternion rotation);
    void SetRotation(Quaternion rotation);
    void SetAngle(float value);
    void MoveTargetTowardsAngle(float value, float speed);
    float FaceTowardsDirection(Vector3 direction, float turnAmount = 1);
    float FaceTowardsPosition(Vector3 targetPosition, float turnAmount = 1);
    float DeltaAngleBetween(Vector3 toDirection) const;
    void SetBodyAsKinematic(bool value);
    void SetVisible(bool value);
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    void AddForce(Vector3 force, ForceMode forceMode);

    void MovementStarted();
    void MovementEnded();
    void ApplyMovement();
    void SnapCharacterToFloor(float lookAheadDistance = 0);
    void CalculateTerrainMovementInfluence();
    void ApplyAngleSnapping();
    void ApplyAnimatorValues();
    void DecayVelocity(float factor = 1);
    void DecayAngularVelocity(float factor = 1);
    void ClampVelocity();
    void StopMovement(float factor = 1);

    void SetAnimatorTrigger(const std::string& name);
    void SetBaseAniamatorTrigger(const std::string& name);
    void SetPoseAnimatorTrigger(const std::string& name);
    void SetPoseAnimatorFloat(std::string_view name, float value);
    void SetPoseAnimatorInt(std::string_view name, int value);
    void SetPoseAnimatorBool(std::string_view name, bool value);
    void ResetPoseAnimatorTriggers();
    void SetPoseAnimatorLayerWeight(int index, float value);
    void BlendPoseAnimatorLayerWeight(int layer, float target, float duration = 0.3f);
    void StopBlendingAnimatorLayerWeights(int layer);
    void PauseAnimator(bool value);
    void PlayBounce();

    bool SetPickup(Ref<Pickup> value);
    bool RemovePickup(Ref<Pickup> value);
    void ThrowPickup(Ref<Pickup> value, float forceAmount = 1);
    void ThrowCurrentPickup();
    void DropPickup(Ref<Pickup> value, float forceAmount = 1);
    void DropCurrentPickup();

    template <std::derived_from<CharacterActionBehaviour> T>
    Ref<T> AddActionBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        const Ref<T> behaviour = AddComponent<T>();
        if (onBeforeStartup)
            onBeforeStartup(*behaviour);
        behaviour->Startup();
        return behaviour;
    }
    template <std::derived_from<CharacterActionBehaviour> T>
    void RemoveActionBehaviour() {
        for (const Ref<T>& behaviour : GetComponentsInChildren<T>(Search::SkipDoomed))
            RemoveActionBehaviour(behaviour);
    }
    template <std::derived_from<CharacterActionBehaviour> T>
    bool HasActionBehaviour() const {
        return bool(GetComponent<T>(Search::SkipDoomed));
    }
    void RemoveActionBehaviour(Ref<CharacterActionBehaviour> value);
    void RemoveActionBehaviours();

    void AddHealth(float value);
    void RemoveHealth(float value) override;
    void FireDamageStarted() override;
    void FireDamageEnded() override;
    void SetFireBurnt() override;

    Ref<PlayerCharacterInfo> GetInfo();
    Ref<PlayerCharacterInfo> ShowInfo(float startDelay = 0);
    void HideInfo(float startDelay = 0);
    void RemoveInfo();
    void SetInfoVisible(bool value);
    void ShowHealthBar();
    void ShowExtinguisherFuelBar(float startDelay = 2);
    void UpdateHealthBar();
    void UpdateFuelBar();

    void PlayAudio(std::string_view name, float volume = 1);
    void OnAnimEventFootStep(int side);
    void OnAnimEventMovementEndStarted() {}
    void OnAnimEventMovementEndComplete() {}

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

private:
    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    Ref<Extinguisher> CarriedExtinguisher() const;
    void OnExtinguisherFuelChanged();
    void StartFireDamage();
    void SetRotationOfBody(Quaternion rotation);
    /// About the vertical, as an acceleration.
    void AddTorqueDegrees(float degrees);

    Dudu::StateSlot<CharacterState> m_State;
    std::vector<Ref<Material>> m_MeshMaterials;
    float m_LastFootStepPassedTime = 1;
    bool m_IsPaused = false;

    LUM_TYPE(PlayerCharacter)
};

/// The signed shortest turn from `from` to `to`, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
/// The angle of a horizontal direction: 0 along +z, 90 along +x.
float AngleOf(Vector3 direction);

}
