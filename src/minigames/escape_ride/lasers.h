#pragma once

// The laser turrets: a trigger on the track lets one drop out of its ceiling box as the rider
// passes; it turns its head to the rider, locks on, charges, fires its beam for a moment and
// withdraws into the box, and is gone.

#include "engine/physics2d/collider2d.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Body2D;
class Camera;
class LimbSolver;
class LineRenderer;
class Particles;
class SpriteRenderer;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class Laser;
class LaserBox;

/// A glow on the turret that pulses between two colours while it charges and fires.
class LaserWeaponChargeEffect : public Behaviour {
public:
    Ref<SpriteRenderer> currentRenderer;
    float passedTime = 0;
    float timeSpeed = 6;
    float speedFactor = 1;
    /// Left unset in content (all clear), the three take the sprite's colour.
    Color baseColor = Color::Clear;
    Color highlightColor = Color::Clear;
    Color defaultColor = Color::Clear;

    void PlayPulse();
    void AnimateToDefault(float startDelay, float duration);
    void AnimateToHighlight(float startDelay, float duration);
    void AnimateToBase(float startDelay, float duration);
    Color GetCurrentColor() const;
    void SetCurrentColor(Color color);

private:
    void OnCreate() override;
    void StopAll();
    void Pulse();
    void AnimateTo(Color target, float startDelay, float duration);

    LUM_TYPE(LaserWeaponChargeEffect)
};

/// The beam: a line between two points.
class LaserRay : public Behaviour {
public:
    Ref<LineRenderer> lineRenderer;
    Vector3 startPoint;
    Vector3 endPoint;
    /// Of the line's width as it is authored.
    float widthMultiplier = 1;

    void SetPoints(Vector3 start, Vector3 end);

private:
    void OnCreate() override;
    void OnStart() override;

    LUM_TYPE(LaserRay)
};

/// The glowing orbs at the muzzle, which reach as far as the beam does.
class LaserStartParticleEffect : public Behaviour {
public:
    Ref<Particles> particleOrbNearSytem;
    Ref<Particles> particleOrbFarSytem;

    void SetLength(float length);

    LUM_TYPE(LaserStartParticleEffect)
};

/// One state of a turret. Each stands still through a pause.
class LaserState : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<Laser> laser;

    LUM_TYPE(LaserState)
};

/// Dropping out of the box: it grows, falls into place and reaches its arm out.
class LaserActiveState : public LaserState {
public:
    std::shared_ptr<GroupMotion> animateInMotion;

    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(LaserActiveState)
};

/// Turning to the rider, locking on and charging, or giving up on a rider out of reach.
class LaserAimingState : public LaserState, public IScenePlayerStateUpdateable {
public:
    float passedTime = 0;
    bool hasAcquiredTarget = false;
    bool hasLockedOnTarget = false;
    float timeSpeed = 1;
    /// Seconds from acquiring the rider to locking on, and from there to firing.
    float lockOnWaitTime = 1;
    float chargingWaitTime = 3;
    /// Seconds without a rider before it withdraws.
    float turnOffWaitTime = 3;
    Ref<Camera> mainCamera;

    void Startup() override;
    void SetPlayerActivated() override {}
    void SetPlayerDeactivated() override;

private:
    void OnFrame() override;
    void AimAtTarget();
    void WaitWithoutTarget();

    LUM_TYPE(LaserAimingState)
};

/// The beam, traced afresh each frame from the muzzle to the ground, the rider or the bike.
class LaserFireState : public LaserState {
public:
    float passedTime = 0;
    float firingDurationTime = 1.5f;
    Vector3 startPosition;
    Vector3 endPosition;
    Vector3 fireDirection;
    Ref<LaserRay> laserRay;
    Ref<LaserStartParticleEffect> laserStartEffect;
    Ref<SceneObject> laserEffectStartTransform;
    Ref<SceneObject> laserEffectEndTransform;

    void Startup() override;
    void Shutdown() override;
    /// The beam's hum holds with it.
    void Pause() override;
    void Resume() override;

private:
    void OnLateFrame() override;
    /// Ends the beam at the ground, then at the rider and the bike, telling each one it hits.
    void Trace(bool tellsHits);
    void PlaceEffects();

    LUM_TYPE(LaserFireState)
};

/// Withdrawing into the box, after which the turret is gone.
class LaserDeactiveState : public LaserState {
public:
    std::shared_ptr<GroupMotion> animateOutMotion;

    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(LaserDeactiveState)
};

/// A turret that a trigger spawned: it runs its states and is removed by any reset of the track.
class Laser : public Behaviour, public ISceneResettable, public IPauseable {
public:
    Event<> onFired;
    Event<> onDeactivated;
    Ref<Template> LaserRayTemplate;
    Ref<Template> LaserStartEfectTemplate;
    Ref<Template> LaserEndEfectTemplate;
    Ref<LimbSolver> armSolver;
    Ref<SceneObject> ikTarget;
    Ref<SceneObject> ikStartTransform;
    Ref<SceneObject> ikEndTransform;
    /// One of the rider's colliders, or none once the rider has gone.
    Ref<SceneObject> followTarget;
    /// How far above its rest the body starts and withdraws to.
    float moveDistance = 5;
    Ref<LaserBox> containerBox;
    Ref<SceneObject> bodyTransform;
    Ref<SceneObject> headTransform;
    Ref<SceneObject> gunEndTransform;
    Ref<SceneObject> currentTransform;
    Ref<LaserState> currentState;
    Vector3 bodyOriginPosition;
    /// Ground that the beam passes through.
    std::vector<Ref<Collider2D>> ignoreColliders;
    /// The beam and its effects while it fires.
    std::vector<Ref<SceneObject>> effectObjects;
    Ref<LaserWeaponChargeEffect> baseChargeEffect;
    Ref<LaserWeaponChargeEffect> turretChargeEffect;

    template <std::derived_from<LaserState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        const Ref<T> state = m_State.Set<T>(*this, onBeforeStartup);
        currentState = m_State.Get();
        return state;
    }
    void RemoveState() {
        m_State.Remove();
        currentState = {};
    }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }

    /// Brings the arm towards the target and turns the head after it.
    void FaceTowardsFollowTarget();
    void ClearEffectObjects();
    /// From the head to the muzzle.
    Vector3 FireDirection() const;
    /// Whether the muzzle is right of the left tenth of the main camera's view.
    bool IsInFrontOfCamera() const;
    bool HasFollowTarget() const { return bool(followTarget); }
    void SetSortingLayerGroupID(int layer);

    void InitialiseReset() override {}
    void ResetToStart() override;
    /// The states pause themselves.
    void Pause() override {}
    void Resume() override {}
    void OnEventMoveInComplete() {}
    void OnEventMoveOutComplete() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    StateSlot<LaserState> m_State;

    LUM_TYPE(Laser)
};

/// Spawns a turret from its box when the rider passes, as often as its total allows each try.
class LaserActivationTrigger : public Behaviour,
                               public TriggerListener2D,
                               public ISceneResettable,
                               public ISceneSystemShutdownable {
public:
    Event<> onTriggered;
    Ref<Template> LaserTemplate;
    bool isResettable = true;
    bool isTriggered = false;
    /// Off while the systems are shut down.
    bool isActivated = true;
    int triggerCount = 0;
    int triggerTotal = 1;
    Ref<LaserBox> laserBox;
    Ref<SceneObject> spawnTransform;
    /// Handed to each turret.
    std::vector<Ref<Collider2D>> ignoreColliders;

    void InitialiseReset() override {}
    void ResetToStart() override;
    void ShutdownActionStart() override { isActivated = false; }
    void ShutdownActionEnd() override { isActivated = true; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(LaserActivationTrigger)
};

/// The ceiling housing whose two flaps swing open under a turret and bounce shut after it.
class LaserBox : public Behaviour, public ISceneResettable, public IPauseable {
public:
    Ref<Body2D> doorLeftRigidBody;
    Ref<Body2D> doorRightRigidBody;
    Quaternion doorLeftOriginRotation;
    Quaternion doorRightOriginRotation;

    /// The sorting layer of its sorting group, which its turrets take.
    int SortingLayerGroupID() const;
    void OpenDoors();
    void CloseDoors();
    void InitialiseReset() override;
    void ResetToStart() override;
    void Pause() override;
    void Resume() override;
    /// Keeps the new rider and bike from knocking into the box.
    void OnCharacterCreated();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Ref<MotionManager> Motions();
    void SetDoorsSimulated(bool value);
    void SetDoorsKinematic();

    LUM_TYPE(LaserBox)
};

}
