#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "minigames/escape_ride/player_contracts.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Material;
class Particles;
class SortingGroup;
class SpriteRenderer;
class TrailRenderer;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class Character;
class Motorbike;
class MotorbikeAttackLocation;
class MotorbikeCharacterCollider;
class MotorbikeDamageEffect;
class MotorbikeSwingArmSpring;
class MotorbikeWheelSuspensionShock;
class MovingPlatform;

/// How a wheel's spin turns into slip, and so into grip.
struct WheelJoint2DFrictionCurve {
    float slipFactor = 10;
    float forceFactor = 1000;
    /// Over 0 to 1.
    Curve slipCurve = Curve::Linear(0, 0, 1, 1);

    LUM_RECORD(WheelJoint2DFrictionCurve)
};

/// A wheel on its joint, whose grip follows its spin, and that knows what it touches.
class MotorbikeWheel : public Behaviour, public IPauseable, public ContactListener2D {
public:
    Ref<Body2D> currentRigidBody;
    Ref<CircleCollider2D> bodyCollider;
    WheelJoint2DFrictionCurve frictionCurve;
    Ref<WheelJoint2D> joint;
    Ref<SpriteRenderer> spriteRenderer;
    float angularSlip = 0;
    float minFriction = 0.6f;
    float maxFriction = 4;
    float friction = 0;
    float tractionFactor = 2;
    float spinToSlipRatio = 0.7f;
    bool isMaxVelocityLimited = false;
    /// Degrees a second.
    float maxAngularVelocity = 2000;
    bool isContacted = false;
    float contactTime = 0;
    /// Those of the last contact callback, each with the collider it touched.
    std::vector<std::pair<Vector3, Ref<Collider2D>>> contactPoints;
    Vector3 contactRelativeVelocity;
    /// The wheel's own, so that its grip can change without touching anyone else's.
    PhysicsMaterial physicsMaterial;

    /// Clamped to the wheel's bounds; takes effect at once.
    void SetFriction(float value);
    /// From the slip curve, at the wheel's present spin.
    void UpdateFriction();
    void SetBodySimulated(bool value);
    void MovePosition(Vector3 position);
    Vector3 Position() const { return GetObject()->GetPosition(); }

    bool HasGroundContact() const;
    bool HasAnyContact() const { return !contactPoints.empty(); }
    std::vector<Vector3> GroundContactPoints() const;
    /// (0, 0, 0) without one.
    Vector3 FirstGroundContactPoint() const;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnContactStay(const Contact2D& contact) override;
    void OnContactEnd(const Contact2D& contact) override;
    void TakeContact(const Contact2D& contact);

    LUM_TYPE(MotorbikeWheel)
};

/// The frame of the bike, which the wheels hang from and the rider sits on.
class MotorbikeChassis : public Behaviour {
public:
    Ref<Body2D> currentRigidBody;
    Ref<Collider2D> bodyCollider;

    void SetBodySimulated(bool value);
    /// 0 to 360.
    float WorldAngle() const;
    Vector3 Velocity() const;
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float angle);

    LUM_TYPE(MotorbikeChassis)
};

/// Feather-light copies of the seated rider's head and spine, so that the bike itself has the
/// rider's outline.
class MotorbikeCharacterCollider : public Behaviour {
public:
    Ref<Motorbike> vehicle;
    std::vector<Ref<Collider2D>> colliders;
    /// Taken off the rider's own shapes.
    float skinThickness = 0.1f;
    bool hasColliders = false;

    void RefreshColliders(const Ref<Character>& character);
    void RemoveColliders();

private:
    void OnLateFrame() override;

    Ref<SceneObject> characterHeadTransform;
    Ref<SceneObject> characterSpineTransform;
    Ref<SceneObject> headTransform;
    Ref<SceneObject> spineTransform;

    LUM_TYPE(MotorbikeCharacterCollider)
};

/// One state of the bike, which handles what reaches it while it lasts. It stands still through a
/// pause.
class MotorbikeState : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<Motorbike> vehicle;

    LUM_TYPE(MotorbikeState)
};

/// Something added to the bike for once, which removes itself when it has done its work.
class MotorbikeCallback : public DisabledWhilePaused {
protected:
    void OnCreate() override;

    Ref<Motorbike> vehicle;

    LUM_TYPE(MotorbikeCallback)
};

/// The escape ride's motorbike: a chassis on two motor wheels with a sprung shock and swing arm.
/// The player's states drive and spin it every physics step; it senses the ground, rides moving
/// platforms, carries the rider's outline, takes damage from the track's hazards and falls apart.
/// A negative motor speed drives it forward, toward +x.
class Motorbike : public Behaviour, public IPauseable, public IScenePlatformMoveable {
public:
    /// Hazards the bike shrugs off.
    enum class InvulnerableOption { LASER = 1, SAW = 2, VORPUFF = 4, IMPACT = 8 };
    /// What last damaged it.
    enum class AttackSender { NONE = 0, LASER = 1, SAW = 2, VORPUFF = 4 };

    struct MotionId {
        static constexpr char TRAIL_COLOR[] = "trail color";
        static constexpr char TRAIL_WIDTH[] = "trail width";
    };

    Ref<MotorbikeChassis> chassis;
    Ref<MotorbikeWheel> backWheel;
    Ref<MotorbikeWheel> frontWheel;
    std::vector<Ref<MotorbikeWheel>> wheels;
    Ref<WheelJoint2D> frontWheelJoint;
    Ref<WheelJoint2D> backWheelJoint;
    std::vector<Ref<HingeJoint2D>> hingeJoints;
    Ref<SpringJoint2D> swingArmSpringJoint;
    float minMotorSpeed = 0;
    float maxMotorSpeed = 1000;
    /// Per physics step of throttle.
    float motorAccel = 10;
    float motorDecay = 10;
    float motorSpeed = 0;
    float brakeSpeed = 30;
    float revDownSpeed = 8;
    bool isVelocityClamped = true;
    float linearVelocityMax = 0;
    float angularVelocityMax = 0;
    float spinVelocity = 1;
    float maxSpinVelocity = 0;
    float leanForceFactor = 8;
    bool isBoostEnabled = false;
    float boostRemainTime = 0;
    float boostFactor = 0;
    float farFromGroundDistance = 4;
    float centerToGround = 0.6f;
    float maxAngularVelocity = 100;
    float maxLinearVelocity = 20;
    Vector2 platformHitAreaOffset{0, 0};
    Vector2 platformHitAreaSize{1.3f, 0.025f};
    Ref<MotorbikeWheelSuspensionShock> frontWheelSuspensionShock;
    Ref<MotorbikeSwingArmSpring> swingArmSpring;
    Ref<SceneObject> cameraTarget;
    Ref<SceneObject> comTransform;
    Ref<SceneObject> handJointTargetTransform;
    Ref<SceneObject> footJointTargetTransform;
    Ref<SceneObject> backWheelOriginTransform;
    Ref<SceneObject> frontWheelOriginTransform;
    Ref<SortingGroup> sortingGroup;
    Ref<MotorbikeCharacterCollider> characterCollider;
    Ref<Material> defaultMaterial;
    Ref<Material> highlightMaterial;

    // Damage.
    float damageTotal = 50;
    float damageAmount = 0;
    float damagePassedTime = 0;
    float damageRecoverWaitTime = 0;
    /// Per second.
    float damageHealSpeed = 5;
    bool isDamaged = false;
    /// `InvulnerableOption` flags.
    int invulnerableOption = 0;
    AttackSender damageAttackSender = AttackSender::NONE;
    bool isAvailable = true;
    /// The lowest a wheel may sit in its rest frame before it is torn out.
    float wheelBreakLimit = -0.2f;
    std::vector<Ref<MotorbikeAttackLocation>> attackLocations;
    int attachedVorpuffsCount = 0;
    Ref<MotorbikeDamageEffect> damageEffect;

    // The trail and the particles.
    Ref<Particles> smokeParticleSystem;
    Ref<Particles> dirtParticleSystem;
    Ref<TrailRenderer> trailRenderer;
    float trailWidth = 0.1f;
    Color trailColor{1, 1, 1, 0};
    Color wheelieTrailColor{1, 0.92f, 0.016f, 1};
    Color airTrailColor{1, 1, 1, 1};
    Ref<SceneObject> exhaustTransform;

    // Gathered at creation, hidden parts included.
    std::vector<Ref<Collider2D>> colliders;
    std::vector<Ref<Body2D>> rigidBodies;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<MovingPlatform> attachedToPlatform;
    Ref<Character> attachedCharacter;

    // Drive and spin.
    void ApplyThrottle();
    void ReleaseThrottle();
    void ApplyBrakes(float factor);
    void LockWheels();
    void SetWheelSpeed(float value);
    void SpinLeft(float amount);
    void SpinRight(float amount);
    void SpinReset() {}
    /// Turns the bike toward the ground's normal while it is nearly there.
    void KeepUpRight(float factor);
    void EnagageBoost(float value);
    void UpdateBoostMotor();
    float BackWheelMotorSpeed() const;
    /// Every wheel's grip from its spin.
    void UpdateWheelFriction();

    // Velocity and pose of every body.
    void AddVelocity(Vector2 velocity, float angularVelocity);
    void SetVelocity(Vector2 velocity, float angularVelocity);
    void ResetVelocity(Vector2 velocity, float angularVelocity, float linearSpeed,
                       float angularSpeed);
    void ClampVelocity(float linear, float angular);
    void SetDrag(float linear, float angular);
    void SetKinematic();
    void SetDynamic();
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float angle);
    void SetParentRigidBodiesToChassis();
    void SetParentRigidBodiesToVehicle();
    void SnapToGround();
    void SetCollisionIgnoredWithHierachy(bool value);
    void SetCollisionIgnoredWithHierachy(const Ref<Collider2D>& collider, bool value);
    void SetIgnoreCollisionWith(const std::vector<Ref<Collider2D>>& others);
    void SetSortingGroupEnabled(bool value);
    void SetSortingGroupOrder(const std::string& layerName, int order);
    Ref<Body2D> ChassisRigidBody() const;
    Vector3 ChassisUp() const;
    Vector3 ChassisPosition() const;
    Quaternion ChassisRotation() const;

    // The ground.
    /// The nearest "Ground" straight below the chassis; no collider without one.
    RayHit2D GroundRayHit() const;
    float GroundDistance() const;
    Vector3 GroundNormal() const;
    /// Along the ground toward +x.
    Vector3 GroundDirection() const;
    /// Degrees from the chassis' up to the ground's normal, counter-clockwise positive; to world
    /// up while the ground is far.
    float AngleBetweenGround() const;
    int WheelGroundContactCount() const;
    bool HasWheelOnGround() const { return WheelGroundContactCount() > 0; }
    int WheelContactCount() const;
    std::vector<Ref<MotorbikeWheel>> GroundContactedWheels() const;

    // Moving platforms.
    void UpdateAttachedToPlatform();
    void SetAttachedToPlatform(const Ref<MovingPlatform>& platform);
    void RemoveFromAttachedPlatform();
    bool IsAttachedToPlatform() const { return bool(attachedToPlatform); }
    void MoveWithPlatform(Vector3 delta) override;

    // The rider.
    void AttachCharacter(const Ref<Character>& character);
    void DeattachCharacter();
    bool HasCharacterAttached() const { return bool(attachedCharacter); }

    // States and one-shot callbacks.
    template <std::derived_from<MotorbikeState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<MotorbikeState> CurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }
    template <std::derived_from<MotorbikeCallback> T>
    Ref<T> AddCallback(const std::function<void(T&)>& onBeforeStartup = {}) {
        const Ref<T> callback = AddComponent<T>();
        if (onBeforeStartup)
            onBeforeStartup(*callback);
        return callback;
    }
    void RemoveCallbackBehaviours();

    // Damage, hazards and Vorpuffs.
    void AddDamage(float value, AttackSender attackSender);
    /// 0 to 1.
    float DamageFactor() const;
    void DamageStarted();
    void DamageRepaired();
    void DamageEnded();
    void UpdateDamage();
    void UpdateWheelJointLimits();
    void DisconnectAllJoints();
    void SetPartDamageEnabled(bool value);
    bool IsInvulnerableTo(InvulnerableOption option) const {
        return (invulnerableOption & int(option)) != 0;
    }
    void AddVorpuff();
    void RemoveVorpuff();
    void ApplyDamageToNextVorpuff();
    /// The free slot nearest the point; none while all are taken.
    Ref<MotorbikeAttackLocation> GetNearestAttackLocation(Vector3 fromPosition) const;
    bool IsAvailableForAttack() const { return isAvailable && HasCharacterAttached(); }

    // Looks.
    void PlayHighlight(Color color, float startValue, float endValue, float repeatDuration,
                       int repeatTotal, Action<> onComplete = {});
    void StopHighlight();
    void SetMaterial(const Ref<Material>& material);

    // The trail and the particles.
    void SetTrailRendererEmitEnabled(bool value);
    void SetTrailRendererColor(Color color, bool isAnimated = false, float startDelay = 0,
                               float duration = 0, Action<> onComplete = {});
    void SetTrailWidthMultiplier(float value, bool isAnimated = false, float startDelay = 0,
                                 float duration = 0, Action<> onComplete = {});
    void SetSmokeParticleSystemEmitEnabled(bool value) { isSmokeEmitEnabled = value; }
    void SetDirtParticleSystemEmitEnabled(bool value) { isDirtEmitEnabled = value; }
    void ClearSmokeParticleSystem();
    void ClearDirtParticleSystem();
    void UpdateParticleEffects();

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void SetMotor(const Ref<WheelJoint2D>& joint, float speed, std::optional<bool> useMotor);
    /// Torque one way and, slowly with one wheel down, a lean on that wheel.
    void Spin(float torque, const Ref<MotorbikeWheel>& leanWheel,
              const Ref<MotorbikeWheel>& liftedWheel);
    void AlignBodiesBelowChassis();
    void ApplyTrailColor(Color color);
    void RequestDestroyed(DestroyOption option);

    StateSlot<MotorbikeState> m_State;
    bool isSmokeEmitEnabled = true;
    bool isDirtEmitEnabled = true;
    float smokeEmitTime = 0;
    float dirtEmitTime = 0;
    Quaternion dirtEffectOffsetRotation;
    Ref<SceneObject> worldTransform;
    Vector3 comOriginPosition;

    LUM_TYPE(Motorbike)
};

}
