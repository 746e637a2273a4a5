#pragma once

#include "minigames/framework/controls/key_touch_drive.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/player_actions.h"

namespace RunAFair {

class BookDropArea;
class BookPickupArea;
class BookStand;
class CustomerPlayer;
class LocalPlayer;
class PaymentArea;
class PlayerCharacter;
class VacuumRobot;

/// A step of the player's brain: walking and acting, felled, or out of play.
class LocalPlayerState : public Behaviour {
public:
    Ref<LocalPlayer> player;
    Ref<PlayerCharacter> character;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    LUM_TYPE(LocalPlayerState)
};

/// Knocked over by the robot's shock: the body falls away from it, short of what stands behind,
/// and the brain walks again once it is up.
class LocalPlayerFallOverState : public LocalPlayerState {
public:
    Vector3 direction;
    float forceAmount = 0;

    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(LocalPlayerFallOverState)
};

/// Serves a customer: the books carried go onto the desk, the till rings the sale up, and the
/// two slap hands. The player cannot act meanwhile.
class LocalPlayerOrderProcessingState : public LocalPlayerState {
public:
    static constexpr float Brake = 10;
    static constexpr float ArmsDownTime = 0.15f;

    Ref<PaymentArea> paymentArea;
    Ref<CustomerPlayer> customer;

    void Startup() override;
    void Shutdown() override;

private:
    void ProcessOrder();
    void OnSaleStarted();
    void OnCustomerFallingOver();

    bool m_IsSaleStarted = false;

    LUM_TYPE(LocalPlayerOrderProcessingState)
};

/// At the game's end: the body is held still and nothing leaves this state.
class LocalPlayerInActiveState : public LocalPlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(LocalPlayerInActiveState)
};

/// After a knock its brain cannot be felled again for a while.
class AttackInvulnerableTimer : public Dudu::FlaggedWhilePaused {
public:
    float passedTime = 0;
    float waitTime = 5;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetAttackable(bool value);

    LUM_TYPE(AttackInvulnerableTimer)
};

/// The player's brain in the shop. It owns the body, keeps the actions that the shop's objects
/// offer while the body stands at them, makes the best of them current and runs it on the action
/// key; a shock from the robot fells it. The walking state reads its drive tuning.
class LocalPlayer : public Behaviour,
                    public ISceneObject,
                    public ISceneAttackable,
                    public Dudu::KeyTouchDriveTuning,
                    public Dudu::PlayerActionQueue<PlayerAction> {
public:
    static constexpr float ShockForce = 30;

    Event<> onInteractionStateChanged;
    Event<> onMoved;
    Event<Ref<Book>> onBookCollected;
    Event<> onFallingOver;
    Ref<Template> CharacterTemplate;

    LayerMask bookLayerMask = LayerMask::All;
    bool isAttackable = true;
    bool isInteractionEnabled = false;
    Ref<PlayerCharacter> character;
    Vector3 originPosition;
    Quaternion originRotation;

    /// Makes the body under the shop's root, named as its template.
    Ref<PlayerCharacter> CreateCharacter();
    void SetOriginPosition(Vector3 position, Quaternion rotation);
    void ResetToSpawnPosition();
    void SetInteractionEnabled(bool value);

    void SetActiveState();
    void SetInActiveState() override;
    void SetOrderProcessingState(Ref<PaymentArea> paymentArea, Ref<CustomerPlayer> customer);
    template <std::derived_from<LocalPlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    Ref<LocalPlayerState> GetCurrentState() const { return m_State.Get(); }

    void AddBook(Ref<Book> book);
    void RemoveBook(Ref<Book> book);
    void RemoveInvulnerableTimer();
    void SetAttackable(bool value) override { isAttackable = value; }

    // What the shop's objects offer while the body stands at them.
    void AttemptBookRequestAction(Ref<BookPickupArea> pickupArea);
    void StopBookRequestAction(Ref<BookPickupArea> pickupArea);
    void AttemptAddBooksAction(Ref<BookStand> bookStand);
    void StopAddBooksAction(Ref<BookStand> bookStand);
    void AttemptBookDropAction(Ref<BookDropArea> bookDropArea);
    void StopBookDropAction(Ref<BookDropArea> bookDropArea);
    void AttemptProcessOrderAction(Ref<PaymentArea> paymentArea);
    void StopProcessOrderAction(Ref<PaymentArea> paymentArea);

    void AttemptHitByShock(Ref<VacuumRobot> vacuumRobot);

    /// The shop's one player brain, if there is one.
    static Ref<LocalPlayer> Find();

    /// The pickup is always the first action on offer, and an object that withdraws its offer
    /// takes its action away however it is locked.
    LocalPlayer() : PlayerActionQueue(Dudu::LockedAction::StaysAfterRunning) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    Dudu::StateSlot<LocalPlayerState> m_State;

    LUM_TYPE(LocalPlayer)
};

}
