#pragma once

#include "minigames/framework/steering/sweeping_behaviours.h"
#include "minigames/framework/steering/target_behaviours.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/character_body.h"
#include "minigames/runafair/customer_bubbles.h"
#include "minigames/runafair/navigation_support.h"

namespace Dudu {
class LightningLine;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace RunAFair {

class CustomerCharacter;
class CustomerCharacterReactionMessage;
class CustomerPlayer;
class PaymentAreaCustomerQueueLocation;
class PlayerCharacter;
class RoomDoor;

struct CharacterMessageTemplateItem {
    ReactionMessageType messageType = ReactionMessageType::ANGRY;
    Ref<Template> Template;

    LUM_RECORD(CharacterMessageTemplateItem)
};

/// A step of a customer's body: held, standing, facing something, walking or falling.
class CustomerCharacterState : public Dudu::FlaggedWhilePaused {
public:
    Ref<CustomerCharacter> character;

    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    LUM_TYPE(CustomerCharacterState)
};

/// Held still, out of the physics' hands, its pose frozen.
class CustomerCharacterInActiveState : public CustomerCharacterState {
public:
    void Startup() override;
    void Shutdown() override;

    LUM_TYPE(CustomerCharacterInActiveState)
};

/// Stands and slows down.
class CustomerCharacterIdleState : public CustomerCharacterState {
public:
    float passedTime = 0;

    void Startup() override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(CustomerCharacterIdleState)
};

/// Stands and turns to face `target`.
class CustomerCharacterLookAtState : public CustomerCharacterState {
public:
    Ref<SceneObject> target;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(CustomerCharacterLookAtState)
};

/// Walks to a goal along a way over the walkable ground, found anew five times a second,
/// steering round what stands in the way and braking for those who walk into it.
class CustomerCharacterMoveToTargetState : public CustomerCharacterState {
public:
    static constexpr float GoalClearance = 1.5f;
    static constexpr float SharpAvoidance = 60;
    static constexpr float SharpBrake = 2.5f;
    static constexpr float SoftBrake = 0.5f;
    /// How far the walk turns to a gentle avoidance, as a share of the way.
    static constexpr float AvoidanceTurn = 0.1f;
    static constexpr float StandingSpeed = 0.5f;

    /// Called in every step in which the goal is within reach.
    Action<> onComplete;
    Vector3 goalPosition;
    /// Kept with the walk; it does not steer.
    Vector3 goalDirection;
    float goalAngleBetween = 0;
    float goalDistanceBetween = 0;
    bool hasObstacleInPath = false;
    NavWalk walk;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    void UpdateObstacleAvoidanceIgnoreColliders();
    void Arrive();
    /// Follows the way a step, and says where to head.
    void FollowPath();

    LUM_TYPE(CustomerCharacterMoveToTargetState)
};

/// Knocked over: flies along a short arc, lands, lies a moment and gets up. Most flights take
/// 0.3 s; the clips tell it when the landing and the getting up are done.
class CustomerCharacterFallOverState : public CustomerCharacterState {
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
    void OnAnimFallOverPlayCompleted() {}

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    LUM_TYPE(CustomerCharacterFallOverState)
};

/// What the customer's three reactions share: one completion, by the end of their clip.
class CustomerEmotionBehaviour : public CharacterEmotionBehaviour {
public:
    bool isComplete = false;
    Action<> onComplete;

    void SetComplete();

protected:
    CustomerCharacter& Body() const;
    virtual void OnCompleted() {}

    LUM_TYPE(CustomerEmotionBehaviour)
};

/// Waiting too long: the customer shows the books it still lacks.
class FrustratedEmotionBehaviour : public CustomerEmotionBehaviour {
public:
    static constexpr float BubbleTime = 5;

    void Startup() override;
    void Shutdown() override {}
    void OnAnimEventFrustratedPlayCompleted() { SetComplete(); }

    LUM_TYPE(FrustratedEmotionBehaviour)
};

/// Out of patience: the customer throws its books down.
class AngryEmotionBehaviour : public CustomerEmotionBehaviour {
public:
    static constexpr float BubbleHideDelay = 0.5f;

    Ref<CustomerCharacterReactionMessage> reactionMessage;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventAngryPlayCompleted() { SetComplete(); }

protected:
    void OnCompleted() override;

private:
    void HideBubbleSoon();

    LUM_TYPE(AngryEmotionBehaviour)
};

/// Slaps hands with the player, a spark of power running between them while they touch.
class HighFiveEmotionBehaviour : public CustomerEmotionBehaviour, public Dudu::IPauseable {
public:
    static constexpr float LineWidth = 0.1f;

    Ref<PlayerCharacter> playerCharacter;
    bool isFacing = true;
    Ref<Dudu::LightningLine> lineEffect;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventHighFiveInteractionStarted();
    void OnAnimEventHighFiveInteractionEnded();
    void OnAnimEventHighFivePlayCompleted() { SetComplete(); }
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(HighFiveEmotionBehaviour)
};

/// The body of a customer: it walks the shop as its brain asks, carries the books it takes,
/// shows its mood in a bubble and falls when knocked. It decides nothing itself.
class CustomerCharacter : public ShopCharacter {
public:
    enum class EmotionType { NONE = 0, HAPPY = 1, FRUSTRATED = 2, ANGRY = 3 };

    static constexpr float BagScale = 0.6f;
    static constexpr float BagTurn = 90;

    CustomerCharacter();

    std::vector<CharacterMessageTemplateItem> ReactionMessageTemplates;
    Ref<Template> ShoppingBagTemplate;
    EmotionType emotionType = EmotionType::HAPPY;
    Ref<CustomerPlayer> player;
    float accelSpeed = 4;
    float brakeSpeed = 8;
    bool isWaiting = false;
    bool isCollectingBooks = false;
    int hitCount = 0;
    float nearGoalDistance = 0.2f;
    float nearPathDistance = 0.1f;
    Vector3 originPosition;
    LayerMask obstacleLayerMask = LayerMask::All;
    Ref<SceneObject> handTransform;
    Ref<SceneObject> shoppingBagTargetTransform;
    Ref<CustomerCharacterReactionMessage> reactionMessage;
    Ref<PaymentAreaCustomerQueueLocation> queueLocation;
    Ref<RoomDoor> selectedDoor;
    Vector3 steeringForce;
    Dudu::Steering::SteeringWeightBehaviour steering;
    Dudu::Steering::SeekSteeringBehaviour seekSteering;
    Dudu::Steering::CollisionAvoidSteeringBehaviour collisionAvoidanceSteering;
    Dudu::Steering::ObstacleAvoidanceSteeringBehaviour obstacleAvoidanceSteering;
    Dudu::Steering::WanderSteeringBehaviour wanderSteering;
    Ref<CharacterCollisionHandlerBehaviour> collisionHandler;
    Ref<NearbyCharacterHandlerBehaviour> nearbyHandler;
    /// What the capsule passes through; the avoidances look past them too.
    std::vector<Ref<Collider>> ignoredColliders;

    bool IsAttackable() const override;
    bool HasPaymentQueueLocation() const { return bool(queueLocation); }
    bool HasReactionMessage() const { return bool(reactionMessage); }

    void SetPosition(Vector3 position, Quaternion rotation);
    void RemoveFromScene();

    // Driving, a physics step at a time.
    void MovementStarted();
    void MovementEnded() { isMoving = false; }
    void MoveTowardsDirection(Vector3 moveDirection, float speedAmount);
    void MoveTowardsPosition(Vector3 targetPosition, float speedAmount);
    void MoveSpeedTowards(float targetSpeed, float rate);
    /// A smooth cap while walking, and still below the stopping speed when not.
    void ClampVelocity() override;
    /// A step of standing: the speed brakes to the least, and the pushes and turns die away.
    void SlowToAStand();
    Vector3 UpdateSteeringForce();
    void SetSteeringEnabled(bool value) { steering.isEnabled = value; }
    void SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) override;
    void SetRendersEnabled(bool value);
    void SetCollidersEnabled(bool value);
    void SetColliderEnabled(bool value);
    void SetAnimatorInteger(std::string_view name, int value);
    void ResetPoseAnimatorTriggers() override;

    // Carried things.
    /// The books stay listed, out of sight and out of the physics, while the bag is carried.
    void RemoveBooksFromHand();
    void AddShoppingBagToHand();

    // The bubble over its head.
    Ref<CustomerCharacterReactionMessage> ShowReactionMessage(ReactionMessageType messageType);
    void HideRectionMessage();
    void RemoveReactionMessage();

    // Its place in the queue at the till.
    Ref<PaymentAreaCustomerQueueLocation>
    SetQueueLocation(Ref<PaymentAreaCustomerQueueLocation> value);
    void RemoveFromQueueLocation(const Ref<PaymentAreaCustomerQueueLocation>& value);
    void CheckForRemoveFromQueueLocation();

    // States and reactions.
    template <std::derived_from<CustomerCharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CustomerCharacterState> GetCurrentState() const { return m_State.Get(); }
    void SetInActiveState() { SetState<CustomerCharacterInActiveState>(); }
    void SetIdleState() { SetState<CustomerCharacterIdleState>(); }
    void SetLookAtState(Ref<SceneObject> target);
    Ref<CustomerCharacterMoveToTargetState>
    SetMoveToState(Vector3 targetPosition, Vector3 targetDirection, Action<> onComplete);
    Ref<CustomerCharacterFallOverState> SetFallOverState(Vector3 startTangent, Vector3 endTangent,
                                                         Vector3 target, float moveSpeed,
                                                         Action<> onComplete);
    void PlayHurryUpEmotionBehaviour(Action<> onComplete);
    void PlayAngryEmotionBehaviour(Action<> onComplete);
    void SetHighFiveEmotionBehaviour(Ref<PlayerCharacter> playerCharacter, Action<> onComplete);
    void AddHitCount() { ++hitCount; }

private:
    void OnCreate() override;
    void OnStart() override;

    Dudu::StateSlot<CustomerCharacterState> m_State;

    LUM_TYPE(CustomerCharacter)
};

}
