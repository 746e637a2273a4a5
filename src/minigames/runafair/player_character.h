#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/steering/steering_behaviour.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/book_transfers.h"
#include "minigames/runafair/character_parts.h"

namespace Engine {
class Animator;
class Body3D;
class CapsuleCollider;
class NavCut;
class Particles;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace RunAFair {

class CharacterPropBookStack;
class LocalPlayer;
class PlayerCharacter;

/// A step of the player's body: standing by, playing, resting, facing someone or falling.
class PlayerCharacterState : public Behaviour, public Dudu::IPauseable {
public:
    Ref<PlayerCharacter> character;

    virtual void Startup() {}
    virtual void Shutdown() {}
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

protected:
    void OnCreate() override;

    bool isPaused = false;

    LUM_TYPE(PlayerCharacterState)
};

/// Held still at the end of the game, out of the physics' hands.
class PlayerCharacterInActiveState : public PlayerCharacterState {
public:
    void Startup() override;
    void Shutdown() override;
    void Pause() override {}
    void Resume() override {}

    LUM_TYPE(PlayerCharacterInActiveState)
};

/// Turns and drives as the brain asks.
class PlayerCharacterActiveState : public PlayerCharacterState {
private:
    void OnPhysicsStep() override;

    LUM_TYPE(PlayerCharacterActiveState)
};

/// Stands and slows down.
class PlayerCharacterIdleState : public PlayerCharacterState {
public:
    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(PlayerCharacterIdleState)
};

/// Stands and turns to face `target`.
class PlayerCharacterLookAtState : public PlayerCharacterState {
public:
    Ref<SceneObject> target;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(PlayerCharacterLookAtState)
};

enum class FallAction { IN_AIR = 0, FALLING = 1, LANDED = 2, GETTING_UP = 3 };

/// Knocked over: flies along a short arc, lands, lies a moment and gets up. Most flights take
/// 0.3 s; the clips tell it when the landing and the getting up are done.
class PlayerCharacterFallOverState : public PlayerCharacterState {
public:
    FallAction currentAction = FallAction::IN_AIR;
    Vector3 target;
    Vector3 startTangent;
    Vector3 endTangent;
    Action<> onComplete;
    Vector3 movementDirection;
    float movementDistance = 0;
    float distance = 0;
    float totalDistance = 0;
    float moveSpeed = 0.8f;
    float moveFactor = 1;
    float landedPassedTime = 0;
    float landedWaitTime = 0.1f;
    Ref<Dudu::Paths::BezierSpline> pathSpline;
    Ref<SceneObject> pathObject;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventFallLandedCompleted();
    void OnAnimEventGetUpCompleted();

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(PlayerCharacterFallOverState)
};

/// Blends one layer of the pose animator to a weight.
class AnimatorBlendLayerWeight : public Dudu::FlaggedWhilePaused {
public:
    int layer = 0;
    float start = 0;
    float target = 0;
    float passedTime = 0;
    float duration = 0.3f;
    Ref<PlayerCharacter> character;

private:
    void OnFrame() override;

    LUM_TYPE(AnimatorBlendLayerWeight)
};

/// How the body shows what it feels for someone, one at a time beside its state.
class CharacterEmotionBehaviour : public Behaviour {
public:
    Ref<PlayerCharacter> character;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(CharacterEmotionBehaviour)
};

/// A short push, with no braking while it lasts.
class MovementForceBehaviour : public Dudu::FlaggedWhilePaused {
public:
    Vector3 direction;
    float forceAmount = 0;
    float passedTime = 0;
    float duration = 0.2f;
    Ref<PlayerCharacter> character;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(MovementForceBehaviour)
};

/// One dash, with its puff of smoke.
class DashMovement : public Dudu::FlaggedWhilePaused {
public:
    static constexpr int SmokeBurst = 5;
    static constexpr float SmokeRate = 30;

    float passedTime = 0;
    Ref<PlayerCharacter> character;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(DashMovement)
};

/// The body of the person who runs the shop: a capsule on the shop floor that turns by torque and
/// drives along its heading, dashes, is pushed and falls, carries a stack of books and throws them.
/// Headings are degrees about the vertical, 0 along +z and 90 along +x.
class PlayerCharacter : public Behaviour, public Dudu::IPauseable, public ISceneCharacter {
public:
    /// The brain, which made this body.
    Ref<LocalPlayer> player;
    Ref<Template> HighFiveHandEnergyTemplate;
    Ref<Template> HighFiveHandPowerLineTemplate;
    Ref<Template> HighFiveStarsEffectTemplate;
    Ref<Template> KnockedEffectTemplate;
    Ref<Animator> baseAnimator;
    Ref<Animator> poseAnimator;
    /// Torque for each degree of heading error.
    float turnSpeed = 0.4f;
    float moveSpeed = 40;
    float turnDecay = 8;
    float speedDecay = 4;
    float stopSpeed = 0.3f;
    float minMoveSpeed = 20;
    float minSpeed = 0.2f;
    float maxSpeed = 5;
    /// Within this heading error the body is set straight instead of turned, in degrees.
    float turnLimit = 12;
    float targetAngle = 0;
    float moveWithinAngle = 60;
    float dashSpeed = 2;
    float dashTime = 0.35f;
    float decayVelocityFactor = 1;
    float speedLimitOffset = 0;
    float speedLimitFactor = 1;
    float maxAngularVelocity = 10;
    int bookCarryLimit = 8;
    bool isDashing = false;
    bool isMoving = false;
    std::array<float, 2> animatorLayerWeights{0, 0};
    bool isAnimatorPaused = false;
    float fallOverLimit = 1;
    LayerMask collisionLayerMask = LayerMask::All;
    Ref<NavCut> navMeshCut;
    Ref<Body3D> currentRigidBody;
    Dudu::Steering::EntityPtr steeringEntity = std::make_shared<Dudu::Steering::SteeringEntity>();
    Ref<CapsuleCollider> currentCollider;
    Ref<SceneObject> bookStackTargetTransform;
    Ref<SceneObject> highFiveHandTargetTransform;
    Ref<Particles> smokeParticleSystem;
    float footStepVolume = 0.5f;
    float fallVolume = 1;
    Ref<Dudu::AudioPlayer> audioPlayer;
    std::vector<Ref<Book>> books;
    Ref<CharacterPropBookStack> bookStack;
    std::vector<Ref<SceneObject>> handPropObjects;
    float lastFootStepPassedTime = 1;
    Ref<CharacterEmotionBehaviour> emotionBehaviour;

    // Placement and facing.
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetAngle(float value);
    void MoveTargetTowardsAngle(float value, float speed);
    float FaceTowardsPosition(Vector3 targetPosition, float turnAmount);
    float FaceTowardsDirection(Vector3 direction, float turnAmount);
    float FacingAngleBetween(Vector3 direction) const;
    Vector3 Position() const { return GetObject()->GetPosition(); }
    float FacingAngle() const;
    Vector3 FacingDirection() const { return GetObject()->GetForward(); }
    Vector3 MovementDirection() const;
    float MovementVelocitySpeed() const;
    float ColliderRadius() const;
    std::vector<Ref<Collider>> AllColliders() const;
    bool IsMoving() const { return isMoving || isDashing; }
    bool IsAttackable() const override;

    // Movement, as the brain asks for it.
    void MovementStarted() { isMoving = true; }
    void MovementEnded() { isMoving = false; }
    void ApplyDash();
    void AddMovementForce(Vector3 direction, float forceAmount);
    void DecayVelocity(float factor);
    void DecayAngularVelocity(float factor);
    void ClampVelocity();
    void StopMovement(float factor);
    void AddForce(Vector3 force, ForceMode forceMode);
    void SetBodyAsKinematic(bool value);
    /// One step of driving, for the active state.
    void ApplyMovement();
    /// Keeps the body on the floor and upright.
    void ApplyPositionSnapping();
    void ApplyAngleSnapping();
    void ApplyAnimatorValues();

    // States.
    template <std::derived_from<PlayerCharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void SetInActiveState() { SetState<PlayerCharacterInActiveState>(); }
    void SetActiveState() { SetState<PlayerCharacterActiveState>(); }
    void SetIdleState() { SetState<PlayerCharacterIdleState>(); }
    void SetLookAtState(Ref<SceneObject> target);
    Ref<PlayerCharacterFallOverState> SetFallOverState(Vector3 startTangent, Vector3 endTangent,
                                                       Vector3 target, float moveSpeed,
                                                       Action<> onComplete);
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerCharacterState> GetCurrentState() const { return m_State.Get(); }

    // What the hands are doing.
    template <std::derived_from<CharacterActionBehaviour> T>
    Ref<T> AddActionBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        RemoveActionBehaviours();
        const Ref<T> behaviour = GetObject()->AddComponent<T>();
        behaviour->character = this;
        if (onBeforeStartup)
            onBeforeStartup(*behaviour);
        behaviour->Startup();
        return behaviour;
    }
    /// Every one that is not locked is shut down and goes.
    void RemoveActionBehaviours();
    /// Takes the books into the stack.
    Ref<CollectBooksActionBehaviour>
    SetCollectBooksActionBehaviour(std::vector<Ref<Book>> selectedBooks, Action<> onCompleted);
    Ref<MoveBooksToStandActionBehaviour>
    SetMoveBooksToStandActionBehaviour(std::vector<Ref<Book>> books, Ref<BookStand> bookStand,
                                       Action<> onComplete);
    Ref<AddBooksToDropAreaActionBehaviour>
    SetBooksToDropAreaActionBehaviour(std::vector<Ref<Book>> books, Ref<BookDropArea> bookDropArea,
                                      Action<> onCompleted);

    template <std::derived_from<CharacterEmotionBehaviour> T>
    Ref<T> SetEmotionBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        RemoveEmotionBehaviour();
        const Ref<T> behaviour = GetObject()->AddComponent<T>();
        behaviour->character = this;
        emotionBehaviour = behaviour;
        if (onBeforeStartup)
            onBeforeStartup(*behaviour);
        behaviour->Startup();
        return behaviour;
    }
    void RemoveEmotionBehaviour();
    /// Forgets the emotion without shutting it down, when it is `value`.
    void ClearEmotionBehahviour(const Ref<CharacterEmotionBehaviour>& value);

    // Animation.
    void SetAnimatorTrigger(const std::string& name);
    void SetBaseAniamatorTrigger(const std::string& name);
    void PlayBounce() { SetBaseAniamatorTrigger("Bounce"); }
    void SetPoseAnimatorTrigger(const std::string& name);
    void SetPoseAnimatorFloat(std::string_view name, float value);
    void SetPoseAnimatorBool(std::string_view name, bool value);
    void ResetPoseAnimatorTriggers();
    void SetPoseAnimatorLayerWeight(int index, float value);
    void BlendPoseAnimatorLayerWeight(int layer, float target, float duration);
    void StopBlendingAnimatorLayerWeights(int layer);
    void PauseAnimator(bool value);

    // Carried books.
    void AddBook(Ref<Book> book);
    void RemoveBook(Ref<Book> book);
    void ThrowBook(Ref<Book> book, float forceAmount, bool invalidate);
    void ThrowBooks();
    void ThrowLastBook();
    void RemoveAllBooks();
    bool HasBooks() const { return !books.empty(); }
    int BookCount() const { return int(books.size()); }
    bool HasCollectedMaxBooks() const { return BookCount() >= bookCarryLimit; }
    int BookCollectRemainCount() const { return std::max(bookCarryLimit - BookCount(), 0); }
    std::vector<Ref<Book>> DroppableBooks() const;
    bool HasDroppableBooks() const { return !DroppableBooks().empty(); }
    bool HasCollectedBook(const Ref<Book>& book) const;
    bool HasCollectedBookType(BookType type) const { return !GetBooks(type).empty(); }
    std::vector<Ref<Book>> GetBooks(BookType type) const;
    void SetInHandObjectsVisible(bool value);

    // Physics and the walkable ground.
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders);
    /// The hits of a capsule of the body's height swept from `position`, that `onValidate` keeps.
    bool CastCollider(Vector3 position, Vector3 direction, float distance, float radius,
                      LayerMask layerMask, const std::function<bool(const RayHit&)>& onValidate,
                      std::vector<RayHit>& rayHits) const;
    bool CastCollider(Vector3 startPosition, Vector3 endPosition, float radius, LayerMask layerMask,
                      const std::function<bool(const RayHit&)>& onValidate,
                      std::vector<RayHit>& rayHits) const;
    void SetNavMeshCutEnabled(bool value, bool forceUpdates);
    void ForceNavMeshUpdates();
    void UpdateSteeringEntity();

    // Clip events.
    void OnAnimEventFootStep(int side);
    void OnAnimEventMovementEnded();
    void OnAnimEventLandedGround(float amount);

    void PlayAudio(const char* name, float volume, float pitch);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    Dudu::StateSlot<PlayerCharacterState> m_State;
    bool m_IsPaused = false;

    LUM_TYPE(PlayerCharacter)
};

/// Sends a player who has fallen out of the shop back to the start.
class PlayerCharacterResetTrigger : public Behaviour, public TriggerListener {
private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(PlayerCharacterResetTrigger)
};

/// A place where the player may start.
class PlayerStartLocation : public Behaviour {
    LUM_TYPE(PlayerStartLocation)
};

}
