#pragma once

#include "minigames/escape_ride/motorbike_parts.h"
#include "minigames/escape_ride/track_props.h"

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class Vorpuff;

/// The squash and stretch of a Vorpuff's body as it bounces.
class VorpuffBodyBounceEffect : public DisabledWhilePaused {
public:
    Vector3 velocity;
    Vector3 currentScale = Vector3::One;
    Vector3 originScale = Vector3::One;
    Vector3 minScale{0.4f, 0.4f, 1};
    Vector3 maxScale{1.2f, 1.2f, 1};
    /// The share of the velocity kept each frame.
    float friction = 0.8f;
    /// The pull back to the rest scale each frame.
    float spring = 0.7f;
    Vector3 scaleFactor = Vector3::One;

    void ResetScale();

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(VorpuffBodyBounceEffect)
};

/// One state of a Vorpuff.
class VorpuffState : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<Vorpuff> vorpuff;

    LUM_TYPE(VorpuffState)
};

/// A small creature that bounces about the track, and clings to the bike once it touches it,
/// biting it until the player knocks it off.
class Vorpuff : public Behaviour,
                public IPauseable,
                public ISceneResettable,
                public IScenePlayerStateUpdateable {
public:
    Event<> onKilled;
    std::vector<Ref<Template>> DamageImpactTemplates;
    Ref<Body2D> currentRigidBody;
    Ref<Collider2D> pressSceneTriggerCollider;
    Ref<Collider2D> pressAttachedTriggerCollider;
    Ref<Collider2D> bodyCollider;
    Ref<Motorbike> vehicleTarget;
    Ref<VorpuffBodyBounceEffect> bodyBounceEffect;
    float bounceMinForce = 10;
    float bounceMaxForce = 10;
    float damageMin = 2;
    float damageMax = 5;
    float moveSpeed = 20;
    float minAttackTime = 0.3f;
    float maxAttackTime = 0.6f;
    float nearAttackDistance = 0.1f;
    float uprightTurnFactor = 1.5f;
    float uprightAngleMin = 1;
    /// Degrees a second.
    float maxAngularVelocity = 40;
    int hitCount = 1;
    bool isResettable = true;
    bool isAttacking = false;
    bool isAlive = true;
    bool isInteractionEnabled = true;
    Ref<MotorbikeAttackLocation> attackLocation;
    Ref<SceneObject> comTransform;

    template <std::derived_from<VorpuffState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }

    bool RefreshCurrentTarget();
    bool HasVehicleTarget() const { return bool(vehicleTarget); }
    bool HasVehicleAvailableForAttack() const;
    void SetIgnoreCollisionWithTarget(bool value);
    void ClearVehicleTarget();
    void ParentToAttackLocation();
    void ParentToScene();
    void SetBodyColliderEnabled(bool value);
    void SetVisible(bool value);
    void AddDamage();
    void PlayImpact();
    void SetCenterOfMass();
    /// What a tap on it would hit now.
    Ref<Collider2D> PressCollider() const;
    /// Whether the main camera sees the point of the screen on what a tap would hit.
    bool InputHitTest(Vector2 screenPosition) const;
    /// Whether a click or a touch came down on it in this frame.
    bool IsPressed() const;

    void SetPlayerActivated() override { isInteractionEnabled = true; }
    void SetPlayerDeactivated() override { isInteractionEnabled = false; }
    void InitialiseReset() override;
    void ResetToStart() override;
    void Pause() override;
    void Resume() override;

    Ref<MotionManager> Motions();
    const std::vector<Ref<Collider2D>>& OwnColliders() const { return colliders; }
    /// Plays a throttled sound: at most two at once, and not closer than `gap` real seconds on the
    /// ride's clock, whose time is `now`.
    void PlayThrottledSound(const char* name, int& playing, float& lastRealTime, float now,
                            float gap, float volumeMin, float volumeMax);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    StateSlot<VorpuffState> m_State;
    Ref<SceneObject> parentTransform;
    Vector3 startPosition;
    Quaternion startRotation;
    int startHitCount = 1;
    std::vector<Ref<Collider2D>> colliders;
    bool hasAwoken = false;
    bool isPaused = false;
    bool wasPauseEnabled = false;

    LUM_TYPE(Vorpuff)
};

/// Free on the track: it bounces, rights itself and looks for the bike.
class VorpuffRoamingState : public VorpuffState,
                            public ContactListener2D,
                            public TriggerListener2D {
public:
    void Startup() override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact2D& contact) override { Bounce(contact, 1); }
    void OnContactStay(const Contact2D& contact) override;
    void OnOverlapBegin(Ref<Collider2D> other) override { TryAttack(other); }
    void OnOverlapStay(Ref<Collider2D> other) override { TryAttack(other); }
    void Bounce(const Contact2D& contact, float share);
    void TryAttack(const Ref<Collider2D>& other);

    LUM_TYPE(VorpuffRoamingState)
};

/// Gliding onto its place on the bike.
class VorpuffMoveToAttackState : public VorpuffState {
public:
    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(VorpuffMoveToAttackState)
};

/// Clinging to the bike and biting it.
class VorpuffAttackState : public VorpuffState {
public:
    float nextAttackTime = 0;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void Bite();

    float passedTime = 0;
    /// Where its bites show, in the space of the place it clings to.
    Vector3 attackLocalPosition;
    Vector3 attackDirection;
    Ref<SceneObject> parentTransform;

    LUM_TYPE(VorpuffAttackState)
};

/// Knocked off: flung away, it shrinks and is gone.
class VorpuffDeadState : public VorpuffState {
public:
    void Startup() override;

private:
    void Fling();

    LUM_TYPE(VorpuffDeadState)
};

/// Gone until the track is reset.
class VorpuffInActiveState : public VorpuffState {
public:
    void Startup() override;

    LUM_TYPE(VorpuffInActiveState)
};

/// Throws Vorpuffs onto the track now and then, one of its kinds at random each time. It goes on
/// while the systems are offline.
class VorpuffSpawner : public TrackSpawner {
public:
    std::vector<Ref<Template>> SpawnTemplates;

private:
    void OnFrame() override;

    LUM_TYPE(VorpuffSpawner)
};

}
