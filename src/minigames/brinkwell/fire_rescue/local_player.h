#pragma once

#include "minigames/brinkwell/fire_rescue/player_actions.h"
#include "minigames/framework/controls/key_touch_drive.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class TouchControlsHelpMessage;
}

namespace Brinkwell::FireRescue {

class ExtinguisherPickupArea;
class FireRescuePlayerControls;
class PickupDropArea;
class PlayerCharacter;

/// A state of the local player.
class PlayerState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<LocalPlayer> player;

    LUM_TYPE(PlayerState)
};

/// Play: the keys and the touch screen drive the character, the action key or button runs the
/// selected action, and letting go of the key cancels it.
class PlayerActiveState : public Dudu::KeyTouchDrive<PlayerActiveState, PlayerState> {
public:
    Ref<PlayerCharacter> character;
    bool isTurning = false;
    Ref<Dudu::TouchControlsHelpMessage> movementInputHelpMessage;
    Ref<FireRescuePlayerControls> playerControls;

    void Startup() override;
    void Shutdown() override;
    /// For the button's release; nothing connects it.
    void OnActionReleased();

protected:
    void OnCreate() override;

private:
    /// Once: the first move puts the help away.
    void MoveStarted() override;
    void ActionKeyReleased() override;
    void OnCharacterPickupChanged(Ref<Pickup> pickup);

    LUM_TYPE(PlayerActiveState)
};

/// Stopped: its character freezes.
class PlayerInActiveState : public PlayerState {
public:
    void Startup() override;

    LUM_TYPE(PlayerInActiveState)
};

/// The player's controller in a room: it makes the character, keeps the actions on offer, picks
/// the best of them every frame and runs it when the action key or button is pressed.
class LocalPlayer : public Behaviour,
                    public Dudu::KeyTouchDriveTuning,
                    public Dudu::PlayerActionQueue<PlayerAction> {
public:
    using PickupEvent = Event<Ref<Pickup>>;

    /// Pip answers a shorter swipe than the shopkeeper and speeds up and slows more gently. A
    /// locked action never leaves the queue.
    LocalPlayer();

    Event<> onInteractionStateChanged;
    Event<> onMoveStarted;
    Event<> onControlsStateChanged;
    Event<> onCharacterAdded;
    Event<> onCharacterRemoved;
    Ref<Template> CharacterTemplate;
    LayerMask pickupLayerMask;
    LayerMask wallLayerMask;
    bool isInteractionEnabled = true;
    Ref<PlayerCharacter> character;
    std::shared_ptr<PlayerPickupDropAction> pickupDropAction;
    std::shared_ptr<PlayerPickupCollectAction> pickupCollectAction;

    bool HasCharacter() const { return bool(character); }
    bool HasRequestExtinguisherAction() const;
    bool HasPickupMoveToDropAreaAction() const;
    Ref<Pickup> CollectedPickup() const;

    Ref<PlayerCharacter> CreateCharacter();
    void RemoveCharacter();
    void SetInteractionEnabled(bool value);

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void SetActiveState() { SetState<PlayerActiveState>(); }
    void SetInActiveState() { SetState<PlayerInActiveState>(); }
    void SetLevelFailedState();
    void SetLevelPassedState();
    /// Out through the exit cut-scene, after which the level is passed.
    void SetLeavingLevelState();
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }

    /// Sent by name by the areas as the character comes and goes.
    void AttemptExtinguisherRequestAction(Ref<ExtinguisherPickupArea> pickupArea);
    void StopExtinguisherRequestAction(Ref<ExtinguisherPickupArea> pickupArea);
    void AttemptPickupDropAction(Ref<PickupDropArea> pickupDropArea);
    void StopPickupDropAction(Ref<PickupDropArea> pickupDropArea);

protected:
    void OnCreate() override;

private:
    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(LocalPlayer)
};

}
