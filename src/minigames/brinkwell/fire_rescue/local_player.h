#pragma once

#include "engine/input/input.h"
#include "minigames/brinkwell/fire_rescue/player_actions.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Camera;
}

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

/// Play: the keys and the touch screen drive the character, and the action key or button runs
/// the selected action.
class PlayerActiveState : public PlayerState, public Dudu::IPauseable {
public:
    /// A drag and its turn, in screen pixels and degrees.
    struct MovementInfo {
        float distance = 0;
        /// From the character's target angle to the drag's, -180 to 180.
        float deltaAngle = 0;
    };

    static const std::vector<Key> movementKeys;
    static const std::vector<Key> upKeys;
    static const std::vector<Key> downKeys;
    static const std::vector<Key> leftKeys;
    static const std::vector<Key> rightKeys;
    static const std::vector<Key> actionKeys;
    static const std::vector<Key> dashKeys;

    Ref<PlayerCharacter> character;
    int lastTouchFingerId = -1;
    Vector2 lastTouchSpeedPosition;
    Vector2 lastTouchTurnPosition;
    bool isTouchEnabled = false;
    bool isTouching = false;
    bool isTurning = false;
    /// Where a touch is not a move: the action button.
    std::vector<Ref<SceneObject>> uiTransforms;
    Ref<Camera> uiCamera;
    Ref<Dudu::TouchControlsHelpMessage> movementInputHelpMessage;
    Ref<FireRescuePlayerControls> playerControls;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override;
    void OnActionPressed();
    void OnActionReleased();
    /// Straight up the screen is 0, to the right 90.
    MovementInfo GetMovementInfo(Vector2 from, Vector2 to) const;
    /// The angle the keys held aim at, if any direction is held.
    static std::optional<float> KeyAngle();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ReadTouches();
    void HandleTouches(const std::vector<Touch>& touches);
    void FollowTouch(Vector2 position);
    void EndTouching();
    void StartKeyMovement();
    void EndKeyMovement();
    void SyncKeyMovement();
    void OnInteractionStateChanged();
    void OnCharacterPickupChanged(Ref<Pickup> pickup);
    bool IsOnInterface(Vector2 point) const;
    /// Once: the first move puts the help away.
    void HideMovementHelp();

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
class LocalPlayer : public Behaviour {
public:
    using PlayerActionEvent = Event<PlayerActionPtr>;
    using PickupEvent = Event<Ref<Pickup>>;

    Event<> onInteractionStateChanged;
    Event<> onMoveStarted;
    Event<> onControlsStateChanged;
    Event<> onActionsChanged;
    Event<> onCharacterAdded;
    Event<> onCharacterRemoved;
    PlayerActionEvent onActionAdded;
    PlayerActionEvent onActionRemoved;
    PlayerActionEvent onSetSelectedExecuteAction;
    PlayerActionEvent onRemoveSelectedExecuteAction;
    PlayerActionEvent onActionExecute;
    PlayerActionEvent onActionCancel;
    Ref<Template> CharacterTemplate;
    PlayerActionPtr executeAction;
    std::vector<PlayerActionPtr> currentActions;
    float moveTargetSpeed = 0;
    float moveTargetAccel = 0;
    float moveAccelSpeed = 3;
    float moveBrakeSpeed = 6;
    float minTurnMoveSpeed = 12;
    float minTurnDistance = 4;
    float minMoveDistance = 4;
    float touchTurnSpeed = 0.5f;
    float maxTouchTurnSpeed = 20;
    float moveWithAngleRange = 60;
    float startMoveDistance = 12;
    float touchAccelSpeed = 4;
    float touchBrakeSpeed = 4;
    float moveAccelSpeedRange = 20;
    float moveBrakeSpeedRange = 20;
    float maxTouchAccelSpeed = 8;
    bool isMovementKeyDown = false;
    float keyTurnSpeed = 10;
    float keyTurnSpeedFactor = 1;
    float keyMovingTurnSpeed = 10;
    float keyStationaryTurnSpeed = 20;
    /// Seconds since the last action ran.
    float actionPassedTime = 1;
    /// Actions run at most this often.
    float actionWaitTime = 0.3f;
    LayerMask pickupLayerMask;
    LayerMask wallLayerMask;
    bool isInteractionEnabled = true;
    Ref<PlayerCharacter> character;
    std::shared_ptr<PlayerPickupDropAction> pickupDropAction;
    std::shared_ptr<PlayerPickupCollectAction> pickupCollectAction;

    bool HasCharacter() const { return bool(character); }
    bool HasExecuteAction() const { return bool(executeAction); }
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

    void AddAction(PlayerActionPtr playerAction);
    /// Every action about `value` that is not locked.
    void RemoveAction(const Ref<Component>& value);
    void RemoveAction(const PlayerActionPtr& playerAction);
    bool HasAction(const Ref<Component>& value) const;
    /// The first queued action of exactly that type; there must be one.
    template <class T>
    std::shared_ptr<T> GetAction() const {
        for (const PlayerActionPtr& action : currentActions) {
            const PlayerAction& queued = *action;
            if (typeid(queued) == typeid(T))
                return std::static_pointer_cast<T>(action);
        }
        throw std::logic_error("The player has no such action");
    }
    /// Rates every action and selects the best with a priority above 0.
    void ValidateCurrentAction();
    void SetExecuteAction(const PlayerActionPtr& value);
    void RemoveExecuteAction();
    bool ExecuteCurrentAction();
    bool CancelCurrentAction();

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
