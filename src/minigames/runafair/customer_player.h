#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/game_data.h"

namespace RunAFair {

class BookStand;
class CustomerLocation;
class CustomerPlayer;
class PaymentArea;
class PaymentAreaCustomerQueueLocation;
class RoomDoor;
class VacuumRobot;

/// A step of a customer's visit.
class CustomerPlayerState : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CustomerPlayer> customer;
    Ref<CustomerCharacter> character;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

protected:
    void OnCreate() override;
    /// A new mood is shown first; the customer comes back by `onBack` unless it leaves or has run
    /// out of time. True when the reaction has begun.
    bool ReactToEmotion(Action<> onBack);
    /// Out of time: a leaving customer goes on leaving, any other gives its order up. True when
    /// it has.
    bool CheckTimeOut();
    /// On a walk: a mood first, then a stand or a queue found on the way, then the clock.
    void DecideWhileWalking();

    bool isPaused = false;

    LUM_TYPE(CustomerPlayerState)
};

/// Waits outside, unseen, then takes a free door.
class CustomerArrivingStoreState : public CustomerPlayerState {
public:
    std::vector<Ref<RoomDoor>> roomDoors;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(CustomerArrivingStoreState)
};

/// Comes in through its door once the door is open.
class CustomerEnterStoreState : public CustomerPlayerState {
public:
    enum class ActionState { NONE = 0, DOOR_OPEN = 1, DOOR_OPENED = 2, ENTERING = 3 };

    static constexpr float BehindDoor = 0.4f;

    ActionState waitAction = ActionState::NONE;
    Action<> onComplete;
    Ref<RoomDoor> target;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void OpenDoor();
    void EnterRoom();
    void EnteredRoom();

    LUM_TYPE(CustomerEnterStoreState)
};

/// Inside, deciding what to do next.
class CustomerActiveState : public CustomerPlayerState {
public:
    static constexpr float CrowdedDistance = 2;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(CustomerActiveState)
};

/// Walks to a spot of the shop floor to stand about.
class CustomerMoveToLocationState : public CustomerPlayerState {
public:
    Ref<CustomerLocation> targetLocation;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(CustomerMoveToLocationState)
};

/// Walks back to where its last walk ended, after hard bumps.
class CustomerMoveToPositionState : public CustomerPlayerState {
public:
    Vector3 targetPosition;
    Vector3 targetDirection;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(CustomerMoveToPositionState)
};

/// Stands for `waitTime` seconds.
class CustomerWaitState : public CustomerPlayerState {
public:
    float waitTime = 0;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(CustomerWaitState)
};

/// Shows frustration or anger, and cannot be served meanwhile.
class CustomerEmotionReactionState : public CustomerPlayerState {
public:
    Action<> onComplete;

    void Startup() override;
    void Shutdown() override;

    LUM_TYPE(CustomerEmotionReactionState)
};

/// Knocked over: it falls away from the knock, short of what stands behind, and loses order
/// time; the third knock uses it all up.
class CustomerFallOverState : public CustomerPlayerState {
public:
    static constexpr float KnockTime = 4;
    static constexpr int KnocksToAnger = 3;

    Vector3 direction;
    float forceAmount = 0;

    void Startup() override;
    void Shutdown() override;

private:
    void GotUp();

    LUM_TYPE(CustomerFallOverState)
};

/// Stands still while the player rings up its order.
class CustomerOrderProcessedState : public CustomerPlayerState {
public:
    void Startup() override {}
    void Shutdown() override {}

    LUM_TYPE(CustomerOrderProcessedState)
};

/// Walks out through the nearest free door.
class CustomerLeaveStoreState : public CustomerPlayerState {
public:
    enum class ActionState {
        NONE = 0,
        FINDING_DOOR = 1,
        MOVING_TO_DOOR = 2,
        OPEN_DOOR = 3,
        DOOR_OPENED = 4
    };

    Action<> onComplete;
    Ref<RoomDoor> target;
    ActionState waitAction = ActionState::NONE;

    bool HasSelectedDoor() const { return bool(target); }
    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    bool FindExitDoor();
    void MoveToDoor();
    void OpenDoor();
    void LeaveRoom();

    LUM_TYPE(CustomerLeaveStoreState)
};

/// Out of play: after walking out, or at the game's end.
class CustomerInActiveState : public CustomerPlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(CustomerInActiveState)
};

/// Takes its books at a stand, the first free ones in slot order, standing in front of the
/// nearest of them.
class CustomerCollectBooksState : public CustomerPlayerState {
public:
    static constexpr float Reach = 1;
    static constexpr float FacingTolerance = 10;
    static constexpr float BookGap = 0.1f;
    static constexpr float LeaveGap = 0.2f;
    static constexpr float CarryScale = 0.45f;

    Ref<BookStand> target;
    std::vector<Ref<Book>> selectedBooks;
    std::vector<Ref<Book>> collectedBooks;
    Ref<Book> targetBook;
    int selectIndex = 0;
    float passedTime = 0;
    bool hasCalculatedTarget = false;
    bool isCalculatingTarget = false;
    Vector3 moveTargetPosition;
    Vector3 moveTargetDirection;
    std::unordered_map<Ref<Book>, float> pathInfo;

    bool HasTarget() const { return bool(target); }
    bool CanCollectNextBook() const { return selectIndex < int(selectedBooks.size()); }
    bool HasCollectedSelectedBooks() const { return selectedBooks.size() == collectedBooks.size(); }
    void Startup() override;
    void Shutdown() override;
    void StartFindClosestBook();
    void StopFindTargetBook();
    void CollectBooks();
    void CollectNextBook();
    void UpdateMoveTargetPosition();
    void MoveToClosestBook();
    void OnBookStandBooksChanged();
    /// Where a customer stands to take the book of a slot: in line with the slot, on the line of
    /// the stand's path target, on the floor.
    Vector3 StandingPointOf(Vector3 slotPosition) const;

private:
    void OnFrame() override;
    Routine FindClosestBook();
    void Arrived(Ref<Book> book);

    RoutineHandle m_FindTargetBooks;

    LUM_TYPE(CustomerCollectBooksState)
};

/// Walks to a place in a till's queue and moves up it one place at a time.
class CustomerMoveToPaymentQueueState : public CustomerPlayerState {
public:
    static constexpr float PlaceReach = 0.5f;

    Ref<PaymentAreaCustomerQueueLocation> target;

    void Startup() override;
    void Shutdown() override {}
    void MoveToNextLocationInQueue();
    void OnPathMovementComplete();

private:
    void OnFrame() override;

    LUM_TYPE(CustomerMoveToPaymentQueueState)
};

/// First in the queue, waiting at the till to be served.
class CustomerWaitingAtRegisterState : public CustomerPlayerState {
public:
    Ref<PaymentArea> target;
    Ref<PaymentAreaCustomerQueueLocation> queueLocation;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(CustomerWaitingAtRegisterState)
};

/// A customer's brain for one visit: it waits outside, comes in through a free door, takes the
/// books of its order from the stands, queues at a till and waits to be served, then leaves,
/// happy with a bag or angry without. Its patience runs first, then its order clock.
class CustomerPlayer : public Behaviour, public ISceneObject, public ISceneAttackable {
public:
    enum class ActionState {
        NONE = 0,
        ARRIVING_STORE = 1,
        ENTERING_STORE = 2,
        LEAVING_STORE = 3,
        COLLECTING_BOOKS = 4,
        QUEUE_TO_BUY = 5,
        BUYING_BOOKS = 6
    };
    enum class OrderState { IN_COMPLETE = 0, COMPLETED = 1, FAILED = 2 };

    /// Seconds of waiting after which the customer is frustrated and its order clock runs.
    static constexpr float PatienceTime = 10;
    static constexpr float CrowdedTime = 4;
    static constexpr float ShockForce = 30;
    static constexpr float BumpPush = 0.2f;
    static constexpr float BumpLimit = 5;
    static constexpr float OrderCompletedBubbleTime = 0.5f;

    Event<Ref<Book>> onBookCollected;
    Event<> onAllBooksCollected;
    Event<> onStoreEntering;
    Event<> onStoreArrivingStarted;
    Event<> onStoreArrivingEnded;
    Event<> onStoreEntered;
    Event<> onStoreLeaving;
    Event<> onStoreExited;
    Event<> onTimeLow;
    Event<> onOrderFailed;
    Event<> onOrderCompleted;
    Event<> onEmotionChanged;
    Event<> onFallingOver;
    Ref<Template> CharacterTemplate;
    CustomerType customerType = CustomerType::TYPE_1;
    ActionState actionState = ActionState::NONE;
    OrderState orderState = OrderState::IN_COMPLETE;
    Ref<CustomerCharacter> character;
    float orderPassedTime = 0;
    float orderTotalTime = 5;
    float arrivePassedTime = 0;
    float arriveTotalTime = 5;
    float interactionWaitTime = 0;
    bool isTimerEnabled = true;
    bool isTimeLow = false;
    bool isAttackable = false;
    bool isInteractable = true;
    std::vector<BookType> requiredBookTypes;
    RunAFairCustomerSettingData settings;

    std::vector<BookType> BookTypesNeeded() const;
    int CollectBooksCount() const { return int(BookTypesNeeded().size()); }
    bool HasAllBooks() const { return CollectBooksCount() == 0; }
    bool IsArrivingStore() const { return actionState == ActionState::ARRIVING_STORE; }
    bool IsEntering() const { return actionState == ActionState::ENTERING_STORE; }
    bool IsLeaving() const { return actionState == ActionState::LEAVING_STORE; }
    bool IsOrderCompleted() const { return orderState == OrderState::COMPLETED; }
    bool IsOrderInCompleted() const { return orderState == OrderState::IN_COMPLETE; }
    float ArriveRemainTime() const { return std::max(arriveTotalTime - arrivePassedTime, 0.f); }
    float OrderRemainTime() const { return std::max(orderTotalTime - orderPassedTime, 0.f); }

    Ref<CustomerCharacter> CreateCharacter();
    void RemoveFromScene();
    void AddCollisionHandler();
    void RemoveCollisionHandler();
    void SetAttackable(bool value) override { isAttackable = value; }

    template <std::derived_from<CustomerPlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CustomerPlayerState> GetCurrentState() const { return m_State.Get(); }
    void SetArrivingStoreState();
    void SetEnterStoreState(Ref<RoomDoor> door, Action<> onComplete);
    void SetActiveState();
    void SetInActiveState() override;
    void SetMoveToNearbyLocationState(float outsideDistance);
    void SetMoveToRandomLocationState();
    void SetWaitState(float time);
    void SetEmotionReactionState(Action<> onComplete);
    void SetLeaveStoreState(Action<> onComplete);
    void SetOrderProcessedState();

    // The order and its books.
    void AddBook(Ref<Book> book);
    bool CanCollectRequiredBook() const;
    bool CheckForAvailableBookLocations(std::vector<Ref<BookStand>>& stands) const;
    bool CheckForAvailablePaymentLocations(std::vector<Ref<PaymentArea>>& areas) const;
    /// The first place of the area's queue that is free or held by this customer.
    bool CanUseQueueLocation(const PaymentAreaCustomerQueueLocation& place) const;

    // The clocks and the moods.
    void UpdateWaitTimers();
    void AddOrderPassedTime(float value);
    void SetOrderPassedTimeComplete() { orderPassedTime = orderTotalTime; }
    bool CheckWaitingTimeEmpty() const { return orderPassedTime == orderTotalTime; }
    bool CheckNearCharacterTimeExceeded() const;
    void ResetNearbyCharacterTime();
    bool CheckEmotionChange();
    void SetEmotionType(CustomerCharacter::EmotionType type);
    void SetEmotionTypeNone();
    /// Served: patience starts again and the customer is happy.
    void ResetPatience();

    // What to do next, and where to stand.
    void AttemptNextAction();
    bool HasNextAction() const;
    Ref<CustomerLocation> FindRandomAvailableLocation() const;
    Ref<CustomerLocation> FindClosestAvailableLocationFrom(Vector3 target, float distance) const;

    // The searches for a stand and for a place in a queue, measured along the shop's ways.
    void StartCollectBooksFromLocations(std::vector<Ref<BookStand>> stands);
    void StopCollectBooksFromLocations();
    void StartMoveToPaymentLocation(std::vector<Ref<PaymentArea>> areas);
    void StopMoveToPaymentLocation();

    void CompletedOrder();
    void FailedOrder();

    void OnCharacterCollision(const ContactListener::ContactType& contact);
    void AttemptHitByShock(Ref<VacuumRobot> vacuumRobot);
    void RemoveInvulnerableTimer();

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine CollectBooksFromLocations(std::vector<Ref<BookStand>> stands);
    Routine MoveToPaymentLocation(std::vector<Ref<PaymentArea>> areas);
    void Knock(Vector3 direction, float forceAmount);

    Dudu::StateSlot<CustomerPlayerState> m_State;
    RoutineHandle m_CheckBookLocation;
    RoutineHandle m_CheckPaymentLocation;

    LUM_TYPE(CustomerPlayer)
};

class SceneEnvironment;
/// The shop the customer is in; none outside the game.
Ref<SceneEnvironment> ShopOf(const Component& component);

/// Waits until every request has its answer, and one frame more.
Routine WaitForPaths(std::vector<std::shared_ptr<NavPathRequest>> paths);

}
