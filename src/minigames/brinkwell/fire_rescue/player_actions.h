#pragma once

#include "minigames/brinkwell/fire_rescue/pickups.h"
#include "minigames/framework/controls/player_action_queue.h"

namespace Brinkwell::FireRescue {

class CollectPickupActionBehaviour;
class ExtinguisherPickupArea;
class LocalPlayer;
class MoveBombToDropAreaActionBehaviour;
class PickupDropArea;
class PlayerCharacter;

enum class PlayerActionType {
    NONE = 0,
    REQUEST_EXTINGUISHER = 1,
    PICKUP_COLLECT = 2,
    PICKUP_DROP = 3,
    PICKUP_TO_DROP_AREA = 4
};

/// One thing on offer to the player, about one object of the room; the queue keeps one unlocked
/// action for each.
class PlayerAction : public Dudu::PlayerAction, public std::enable_shared_from_this<PlayerAction> {
public:
    Ref<LocalPlayer> player;
    bool isExecutable = false;

    /// An action of `owner`'s about `about`.
    PlayerAction(Ref<LocalPlayer> owner, Ref<Component> about);

    virtual PlayerActionType ActionType() const { return PlayerActionType::NONE; }

protected:
    PlayerCharacter& Character() const;
};

using PlayerActionPtr = std::shared_ptr<PlayerAction>;

/// Picks up the best pickup ahead of the character.
class PlayerPickupCollectAction final : public PlayerAction {
public:
    static constexpr float Priority = 150;

    Ref<Pickup> selectedPickup;
    bool isSelected = false;
    Ref<CollectPickupActionBehaviour> currentBehaviour;

    explicit PlayerPickupCollectAction(Ref<LocalPlayer> owner);

    bool HasSelectedPickup() const { return bool(selectedPickup); }
    PlayerActionType ActionType() const override { return PlayerActionType::PICKUP_COLLECT; }
    void Invalidate() override;
    bool Execute() override;
    void Selected() override;
    void Unselected() override;

    /// The pickups within reach, each once, in the order they were found.
    std::vector<Ref<Pickup>> GetAvailablePickups() const;
    void RefreshSelectedPickup();
    void RemoveSelectedPickup();
};

/// Puts down what the character carries.
class PlayerPickupDropAction final : public PlayerAction {
public:
    static constexpr float Priority = 100;

    bool isSelected = false;

    explicit PlayerPickupDropAction(Ref<LocalPlayer> owner);

    PlayerActionType ActionType() const override { return PlayerActionType::PICKUP_DROP; }
    void Invalidate() override;
    bool Execute() override;
    void Selected() override { isSelected = true; }
    void Unselected() override { isSelected = false; }
};

/// Sets the carried barrel down into the drop area the character faces.
class PlayerPickupSetToDropAreaAction final
    : public Dudu::AreaPlayerAction<PickupDropArea, PlayerAction> {
public:
    Ref<PickupDropArea> bombDropArea;
    Ref<MoveBombToDropAreaActionBehaviour> currentBehaviour;

    PlayerPickupSetToDropAreaAction(Ref<LocalPlayer> owner, Ref<PickupDropArea> area);

    PlayerActionType ActionType() const override { return PlayerActionType::PICKUP_TO_DROP_AREA; }
    void Invalidate() override;
    bool Execute() override;
};

/// Asks the extinguisher cabinet the character faces for an extinguisher.
class PlayerRequestExtinguisherAction final
    : public Dudu::AreaPlayerAction<ExtinguisherPickupArea, PlayerAction> {
public:
    Ref<ExtinguisherPickupArea> pickupArea;

    PlayerRequestExtinguisherAction(Ref<LocalPlayer> owner, Ref<ExtinguisherPickupArea> area);

    PlayerActionType ActionType() const override { return PlayerActionType::REQUEST_EXTINGUISHER; }
    void Invalidate() override;
    bool Execute() override;

private:
    static void RequestCompleted(const std::weak_ptr<PlayerAction>& action);
};

/// How an area action rates where the character stands: `rangeAt` points at 0.5 or nearer and
/// `rangeFar` at 1.75, in a line between; plus 50 facing within 10° down to 0 at 60°.
float AreaActionPriority(Vector3 characterPosition, Vector3 characterForward,
                         Vector3 interactionTarget, float rangeNear, float rangeFar,
                         float withinAngle);

}
