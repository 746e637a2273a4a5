#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/steering/steering_behaviour.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/book_transfers.h"
#include "minigames/runafair/character_body.h"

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
class CustomerCharacter;
class LocalPlayer;
class PlayerCharacter;

/// A step of the player's body: standing by, playing, resting, facing someone or falling.
class PlayerCharacterState : public Dudu::FlaggedWhilePaused {
public:
    Ref<PlayerCharacter> character;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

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

/// Knocked over: flies along a short arc, lands, lies a moment and gets up. Most flights take
/// 0.3 s; the clips tell it when the landing and the getting up are done.
class PlayerCharacterFallOverState : public PlayerCharacterState {
public:
    FallAction currentAction = FallAction::IN_AIR;
    Vector3 target;
    Vector3 startTangent;
    Vector3 endTangent;
    Action<> onComplete;
    FallFlight flight;
    float landedPassedTime = 0;
    float landedWaitTime = 0.1f;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventFallLandedCompleted();
    void OnAnimEventGetUpCompleted();

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(PlayerCharacterFallOverState)
};

/// Slaps hands with a customer after a sale, a spark running between the hands and stars
/// between them.
class PlayerHighFiveEmotionBehaviour : public CharacterEmotionBehaviour, public Dudu::IPauseable {
public:
    static constexpr float LineWidth = 0.05f;

    Ref<CustomerCharacter> customerCharacter;
    bool isFacing = true;
    bool isComplete = false;
    Action<> onComplete;
    bool isEffectsUpdating = false;
    Ref<Dudu::LightningLine> lineEffect;
    Ref<SceneObject> handEffectObject;
    Ref<SceneObject> starsEffectObject;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventHandMovedForward();
    void OnAnimEventHighFiveInteractionStarted();
    void OnAnimEventHighFiveInteractionEnded();
    void OnAnimEventHighFivePlayCompleted() { SetComplete(); }
    void SetComplete();
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void PlaceStars();

    bool m_IsPaused = false;

    LUM_TYPE(PlayerHighFiveEmotionBehaviour)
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

/// The body of the person who runs the shop: it drives along its heading, dashes, is pushed and
/// falls, carries a stack of books and throws them.
class PlayerCharacter : public ShopCharacter {
public:
    /// The brain, which made this body.
    Ref<LocalPlayer> player;
    Ref<Template> HighFiveStarsEffectTemplate;
    float minMoveSpeed = 20;
    float dashSpeed = 2;
    float dashTime = 0.35f;
    int bookCarryLimit = 8;
    bool isDashing = false;
    Ref<Particles> smokeParticleSystem;

    bool IsMoving() const { return isMoving || isDashing; }
    bool IsAttackable() const override;
    void MoveTargetTowardsAngle(float value, float speed);

    // Movement, as the brain asks for it.
    void MovementStarted() { isMoving = true; }
    void MovementEnded() { isMoving = false; }
    void ApplyDash();
    /// A hard cap at `maxSpeed`, and still below the least speed, moving or not.
    void ClampVelocity() override;
    void StopMovement(float factor);
    /// One step of driving, for the active state.
    void ApplyMovement();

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
    Ref<ProcessCustomerOrderActionBehaviour>
    SetProcessCustomerOrderActionBehaviour(Ref<PaymentArea> paymentArea, Action<> onCompleted);
    Ref<PlayerHighFiveEmotionBehaviour>
    SetHighFiveEmotionBehaviour(Ref<CustomerCharacter> customerCharacter, Action<> onComplete);

    void ResetPoseAnimatorTriggers() override;

    // Carried books.
    void RemoveAllBooks();
    bool HasCollectedMaxBooks() const { return BookCount() >= bookCarryLimit; }
    int BookCollectRemainCount() const { return std::max(bookCarryLimit - BookCount(), 0); }
    std::vector<Ref<Book>> DroppableBooks() const;
    bool HasDroppableBooks() const { return !DroppableBooks().empty(); }
    bool HasCollectedBook(const Ref<Book>& book) const;
    bool HasCollectedBookType(BookType type) const { return !GetBooks(type).empty(); }
    std::vector<Ref<Book>> GetBooks(BookType type) const;

    // Clip events.
    void OnAnimEventFootStep(int side);
    void OnAnimEventMovementEnded();

    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void OnFrame() override;

    Dudu::StateSlot<PlayerCharacterState> m_State;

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
