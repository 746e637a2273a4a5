/*
 * Splits the robot into a body component and the states that take turns in its one state slot. The
 * body holds the tuning numbers, the component references and the helpers for moving, turning,
 * damping and steering, and a state reaches them through its character reference. Behaviour is
 * switched through the body's methods, which fill the slot with a new state. Two further
 * components deal with touch: one raises an event for collisions, the other watches a trigger for
 * books.
 */
#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/steering/target_behaviours.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/navigation_support.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
// Forward declarations are enough here, as these types are only named in references and
// signatures. Code that calls their members needs the full headers.
class Animator;
class Body3D;
class NavCut;
class NavPathRequest;
}

namespace Dudu {
class AudioChannel;
class AudioPlayer;
class MotionManager;
}

namespace RunAFair {

class Book;
// The states hold a reference to the body, while the body's inline setters name the state types,
// so the body is declared here and defined last.
class VacuumRobotCharacter;

/// A step of the robot's body.
class RobotCharacterState : public Dudu::FlaggedWhilePaused {
public:
    Ref<VacuumRobotCharacter> character;

    // Both hooks are empty, so a state overrides just what it needs, as the idle state does with
    // Startup alone.
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    // A state that overrides this replaces the shared physics step, which then runs only if the
    // override calls it.
    void OnPhysicsStep() override;

    LUM_TYPE(RobotCharacterState)
};

/// Stands and slows down.
class RobotCharacterIdleState : public RobotCharacterState {
public:
    void Startup() override;

    LUM_TYPE(RobotCharacterIdleState)
};

/// Drives to a goal along a way over the walkable ground, found anew five times a second.
class RobotCharacterMoveToTargetState : public RobotCharacterState {
public:
    Action<> onComplete;
    Vector3 goalPosition;
    /// Kept with the move; it does not steer.
    Vector3 goalDirection;
    float goalDistanceBetween = 0;
    NavWalk walk;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    void CalculatePath();
    void OnPathCompleted(const NavPathRequest& path);

    LUM_TYPE(RobotCharacterMoveToTargetState)
};

/// Sucks with its motor humming, braking hard.
class RobotCharacterVacuumEnabledState : public RobotCharacterState {
public:
    Ref<Dudu::AudioChannel> loopAudioChannel;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(RobotCharacterVacuumEnabledState)
};

/// Sparks for a moment.
class RobotCharacterShockingState : public RobotCharacterState {
public:
    Ref<SceneObject> effectObject;

    void Startup() override;

    LUM_TYPE(RobotCharacterShockingState)
};

/// Held still while the game is over.
class RobotCharacterInActiveState : public RobotCharacterState {
public:
    void Startup() override;
    void Shutdown() override;
    // Replaces the inherited flagging along with Resume below, so a pause or resume that passes
    // over the scene changes nothing in this state.
    void Pause() override {}
    void Resume() override {}

private:
    // Left empty on purpose of the hold: the base state's physics step does not run while this
    // state is current.
    void OnPhysicsStep() override {}

    LUM_TYPE(RobotCharacterInActiveState)
};

/// Tells the robot of every character that it bumps into.
class RobotCharacterCollisionHandlerBehaviour : public Behaviour, public ContactListener {
public:
    // The body keeps this component in collisionHandler, which is where a listener can reach the
    // event.
    Event<const ContactType&> onCharacterCollision;

private:
    void OnContactBegin(const ContactType& contact) override;

    LUM_TYPE(RobotCharacterCollisionHandlerBehaviour)
};

/// The robot's mouth: a book that comes close enough is swallowed, shrinking into it.
class VacuumRobotSuctionArea : public Behaviour, public Dudu::IPauseable, public TriggerListener {
public:
    static constexpr float SwallowTime = 0.2f;

    float nearBookDistance = 0.3f;
    Ref<VacuumRobotCharacter> character;

    void CollectBook(Ref<Book> book);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    // The stay callback, unlike a begin callback, lets a book that entered the trigger too far
    // away be tested again as it comes nearer.
    void OnOverlapStay(Ref<Collider> other) override;

    LUM_TYPE(VacuumRobotSuctionArea)
};

/// The vacuum robot's body: a round body on the shop floor that follows ways over the walkable
/// ground with steering, turns by torque, brakes by damping and hums while it sucks. Its brain
/// drives it through its states.
class VacuumRobotCharacter : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> ShockEffectTemplate;
    /// Where what it swallows is told of.
    Ref<SceneObject> player;
    float speedFactor = 1;
    float turnFactor = 1;
    float turnSpeed = 0.02f;
    float accelSpeed = 0.6f;
    float turnDecay = 6;
    float speedDecay = 3;
    float maxSpeed = 2.5f;
    float minSpeed = 0.05f;
    float turnLimit = 5;
    float moveWithinAngle = 45;
    float decayVelocityFactor = 1;
    // An offset of 0 and a factor of 1 are the neutral pair: in either order, a limit of 2.5 comes
    // out as 2.5.
    float speedLimitOffset = 0;
    float speedLimitFactor = 1;
    float vacuumSuckForce = 1;
    float vacuumSuckRadius = 1;
    // Takes in every layer until it is narrowed.
    LayerMask bookLayerMask = LayerMask::All;
    // ColliderRadius() returns this number as it stands and does not ask currentCollider, so
    // resizing the collider does not change the answer by itself.
    float colliderRadius = 0.4f;
    float nearGoalDistance = 0.2f;
    float nearPathDistance = 0.1f;
    float shockRadius = 0.7f;
    LayerMask shockLayerMask = LayerMask::All;
    bool isMoving = false;
    bool isAnimatorPaused = false;
    // Made together with the body, so it already exists when OnCreate runs. Ownership is shared:
    // another holder of the pointer keeps the entity alive after the body is gone.
    Dudu::Steering::EntityPtr steeringEntity = std::make_shared<Dudu::Steering::SteeringEntity>();
    Vector3 steeringForce;
    Dudu::Steering::SteeringWeightBehaviour steering;
    Dudu::Steering::SeekSteeringBehaviour seekSteering;
    Dudu::Steering::WanderSteeringBehaviour wanderSteering;
    Ref<NavCut> navMeshCut;
    Ref<Body3D> currentRigidBody;
    Ref<Animator> currentAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SceneObject> frontTargetTransform;
    Ref<RobotCharacterCollisionHandlerBehaviour> collisionHandler;
    Ref<Collider> currentCollider;
    Ref<Collider> triggerCollider;

    // The three parameters match goalPosition, goalDirection and onComplete of the move state.
    void MoveToState(Vector3 targetPosition, Vector3 targetDirection, Action<> onComplete);
    void SetIdleState() { SetState<RobotCharacterIdleState>(); }
    void SetVacuumEnabledState() { SetState<RobotCharacterVacuumEnabledState>(); }
    void SetShockingState() { SetState<RobotCharacterShockingState>(); }
    void SetInActiveState() { SetState<RobotCharacterInActiveState>(); }
    // The constraint makes a type that is not a RobotCharacterState fail to compile. The callback
    // gets the new state as its concrete type, so its fields can be filled in before it starts; by
    // default there is no callback.
    template <std::derived_from<RobotCharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    // Typed as the base state, so a caller that wants to know which state is current has to test
    // the concrete type.
    Ref<RobotCharacterState> GetCurrentState() const { return m_State.Get(); }

    void SetPosition(Vector3 position, Quaternion rotation);
    void SetRendersEnabled(bool value);
    void SetCollidersEnabled(bool value);
    void SetCollisionCollidersEnabled(bool value);
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    void SetBodyAsKinematic(bool value);
    void PauseAnimator(bool value);
    void SetAnimatorTrigger(const std::string& name);
    void ResetAnimatorTriggers();
    // Switches the weighted sum as a whole; the seek and wander behaviours keep their own
    // settings.
    void SetSteeringEnabled(bool value) { steering.isEnabled = value; }
    void SetNavMeshCutEnabled(bool value, bool forceUpdates);
    void ForceNavMeshUpdates();
    // Destroys the whole scene object and not just this component, so the other components on it
    // go as well.
    void RemoveFromScene() { Destroy(GetObject()); }

    void UpdateSteeringEntity();
    Vector3 UpdateSteeringForce();
    void MoveTowardsDirection(Vector3 direction, float speedAmount);
    void MoveTowardsPosition(Vector3 position, float speedAmount);
    float FaceTowardsDirection(Vector3 direction, float turnAmount);
    float FaceTowardsPosition(Vector3 position, float turnAmount);
    float FacingAngleBetween(Vector3 direction) const;
    void DecayVelocity(float factor);
    void DecayAngularVelocity(float factor);
    void ClampVelocity();
    void ApplyPositionSnapping();
    void ApplyAngleSnapping();
    // Read from the scene object on each call and not cached, so a value fetched earlier is out of
    // date once the body has moved.
    Vector3 Position() const { return GetObject()->GetPosition(); }
    Vector3 FacingDirection() const { return GetObject()->GetForward(); }
    float ColliderRadius() const { return colliderRadius; }

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Private, so that a change of state from outside has to pass through the body's own methods.
    Dudu::StateSlot<RobotCharacterState> m_State;

    LUM_TYPE(VacuumRobotCharacter)
};

}
