#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/book.h"

namespace Engine {
class Animator;
}

// Where customers stand: the spots about the shop floor, and the till with its queue.
namespace RunAFair {

class BookDropArea;
class CashRegister;
class CustomerCharacter;
class PaymentArea;
class PaymentAreaCustomerQueue;
class PaymentAreaCustomerQueueLocation;

/// A spot of the shop floor where one customer at a time may stand about.
class CustomerLocation : public Behaviour, public TriggerListener {
public:
    Ref<CustomerCharacter> usedCharacter;

    /// A holder that has gone counts as none.
    bool IsUsed() const { return bool(usedCharacter); }
    bool HasNearbyCharacter(float radius) const;
    /// Frees the spot once its holder has walked off it.
    void CheckForRemoveCharacter();

private:
    void OnOverlapBegin(Ref<Collider> other) override;

    LUM_TYPE(CustomerLocation)
};

/// Frees a spot once the customer who held it has walked off by more than its own width, or
/// has gone.
class SpotReleaseWatcher : public Dudu::FlaggedWhilePaused {
public:
    Ref<CustomerCharacter> character;

protected:
    virtual void Release() = 0;

private:
    void OnFrame() override;

    LUM_TYPE(SpotReleaseWatcher)
};

class RemoveCharacterFromCustomerLocation : public SpotReleaseWatcher {
public:
    Ref<CustomerLocation> location;

private:
    void OnCreate() override;
    void Release() override;

    LUM_TYPE(RemoveCharacterFromCustomerLocation)
};

class RemoveCharacterFromLocation : public SpotReleaseWatcher {
public:
    Ref<PaymentAreaCustomerQueueLocation> queueLocation;

private:
    void OnCreate() override;
    void Release() override;

    LUM_TYPE(RemoveCharacterFromLocation)
};

/// A pole of the rope that marks the queue.
class CustomerQueuePole : public Behaviour {
public:
    std::vector<Ref<Collider>> currentColliders;

    LUM_TYPE(CustomerQueuePole)
};

/// The rope between two poles, which the poles do not bump into.
class CustomerQueueRope : public Behaviour {
public:
    std::vector<Ref<Collider>> currentColliders;
    Ref<CustomerQueuePole> queuePoleStart;
    Ref<CustomerQueuePole> queuePoleEnd;

private:
    void OnCreate() override;

    LUM_TYPE(CustomerQueueRope)
};

/// A step of the till: ready for the next customer, or ringing up a sale.
class PaymentAreaState : public Behaviour {
public:
    Ref<PaymentArea> paymentArea;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    LUM_TYPE(PaymentAreaState)
};

class PaymentAreaReadyState : public PaymentAreaState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(PaymentAreaReadyState)
};

class PaymentAreaProcessOrderState : public PaymentAreaState {
public:
    float passedTime = 0;

    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(PaymentAreaProcessOrderState)
};

/// One of the till's two zones, "PlayerTrigger" or "CustomerTrigger", that tells the till who
/// comes and goes.
class PaymentAreaCharacterTrigger : public Behaviour, public TriggerListener {
private:
    void OnOverlapBegin(Ref<Collider> other) override { Tell(other, true); }
    void OnOverlapEnd(Ref<Collider> other) override { Tell(other, false); }
    void Tell(const Ref<Collider>& other, bool entered);

    LUM_TYPE(PaymentAreaCharacterTrigger)
};

/// The shop's checkout: a till and its desk, a zone where the player serves and one where
/// customers queue, and the queue's places. While the player stands in its zone it offers to
/// serve the customer at the front.
class PaymentArea : public Behaviour, public ISceneInteractable, public Dudu::IPauseable {
public:
    enum class StatusType { READY = 0, PROCESSING_ORDER = 1 };

    static constexpr char PLAYER_TRIGGER[] = "PlayerTrigger";
    static constexpr char CUSTOMER_TRIGGER[] = "CustomerTrigger";

    Event<> onSaleStarted;
    Event<> onSaleCompleted;
    StatusType statusType = StatusType::READY;
    Ref<Animator> currentAnimator;
    Ref<Collider> characterCollider;
    std::vector<Ref<CustomerCharacter>> currentCustomers;
    Ref<SceneObject> pathTarget;
    Ref<SceneObject> interactionTarget;
    Ref<BookDropArea> dropArea;
    Ref<CashRegister> cashRegister;
    Ref<PaymentAreaCustomerQueue> customerQueue;
    bool hasPlayer = false;

    template <std::derived_from<PaymentAreaState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PaymentAreaState> GetCurrentState() const { return m_State.Get(); }
    void SetReady() { SetState<PaymentAreaReadyState>(); }
    void ProcessOrder() { SetState<PaymentAreaProcessOrderState>(); }

    /// The customer at the front has all its books, its order is open and it can be served.
    bool HasAvailableCustomer() const;
    bool HasCustomers() const { return !currentCustomers.empty(); }
    void PlayBounce();

    void PlayerTriggerEnter(Ref<SceneObject> character);
    void PlayerTriggerExit(Ref<SceneObject> character);
    void CustomerTriggerEnter(Ref<CustomerCharacter> character);
    void CustomerTriggerExit(Ref<CustomerCharacter> character);
    void PlayerEnter() { StartPlayerProcessOrder(); }
    void PlayerLeave() { StopPlayerProcessOrder(); }
    void CustomerEnter() {}
    void CustomerLeave() {}
    void StartPlayerProcessOrder();
    void StopPlayerProcessOrder();

    void Selected() override;
    void Unselected() override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Dudu::StateSlot<PaymentAreaState> m_State;

    LUM_TYPE(PaymentArea)
};

/// The places of a till's queue, the front one first.
class PaymentAreaCustomerQueue : public Behaviour {
public:
    Ref<PaymentArea> paymentArea;
    std::vector<Ref<PaymentAreaCustomerQueueLocation>> queueLocations;

    using Test = std::function<bool(const PaymentAreaCustomerQueueLocation&)>;

    Ref<PaymentAreaCustomerQueueLocation> First() const;
    Ref<CustomerCharacter> NextCustomerCharacter() const;
    /// None when no place passes.
    Ref<PaymentAreaCustomerQueueLocation>
    GetNextAvailableQueueLocation(const Test& onValidate) const;
    int GetQueueCount(const Test& onValidate) const;
    bool GetQueueLocationAvailable(const Test& onValidate) const;
    /// The places held, wherever they are in the line.
    int QueueCount() const;
    bool IsQueueAvailable() const;
    bool IsQueueFull() const { return !IsQueueAvailable(); }
    /// Takes the places found under the queue, in their order.
    void OnPathContentsChanged();

private:
    void OnCreate() override;

    LUM_TYPE(PaymentAreaCustomerQueue)
};

/// One place in a till's queue, held by one customer at a time.
class PaymentAreaCustomerQueueLocation : public Behaviour {
public:
    Ref<CustomerCharacter> usedCharacter;
    /// One step nearer the front; none for the first.
    Ref<PaymentAreaCustomerQueueLocation> nextLocation;
    Ref<PaymentArea> paymentArea;
    bool isUsed = false;

    bool IsUsed() const { return bool(usedCharacter); }
    bool IsAvailable() const { return !IsUsed(); }
    bool IsFirst() const { return !nextLocation; }
    Vector3 Position() const { return GetObject()->GetPosition(); }
    Ref<PaymentAreaCustomerQueueLocation> NextLocation() const { return nextLocation; }
    void RemoveUsedCharacter() { usedCharacter = {}; }
    /// Frees the place once its holder has walked off it.
    void CheckForRemoveCharacter();

    LUM_TYPE(PaymentAreaCustomerQueueLocation)
};

}
