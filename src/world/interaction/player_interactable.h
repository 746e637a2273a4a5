#pragma once

#include "engine/engine.h"

namespace Ui {
class vyxEvent;
}

namespace World {

class IslandPlayer;

/// Holds an action back until someone has come near. A new press of the pointer calls it off.
class DelayUntilInRange : public Behaviour {
public:
    void BeginDelay(Ref<SceneObject> playerTransform, float range, Action<> callback);
    virtual bool IsInRange(const SceneObject& target, float range) const;

protected:
    void OnFrame() override;

private:
    bool m_IsCheckingRange = false;
    /// The press that armed the action does not call it off.
    bool m_StartingDelay = false;
    Ref<SceneObject> m_PlayerTransform;
    float m_Range = 0;
    Action<> OnEnterRange;

    LUM_TYPE(DelayUntilInRange)
};

/// Makes its object something that a player can tap and use. It needs a collider on the same
/// object, on the layer "Interactable"; the components beside it listen to its events.
class PlayerInteractable : public DelayUntilInRange {
public:
    struct SwallowReturnVal {
        bool val = false;
    };

    /// Whether the player first walks to within `InteractRange`.
    bool DelayUntilInRange = true;
    bool StopPlayerOnInteract = true;
    bool UseMoveTargetPoint = false;
    float InteractRange = 0.5f;
    /// Where to walk to, in the prop's own space.
    Vector3 MoveTargetPoint;
    /// Where the last tap hit the prop.
    Vector3 InteractionPoint;

    /// Raised first. A listener that sets the value keeps the other three from being raised.
    Event<SwallowReturnVal&> OnInteract_SwallowInteract;
    Event<> OnInteract_NoParam;
    Event<Ref<IslandPlayer>> OnInteract_PlayerParam;
    Ref<vyxEvent> OnInteract_Vyx;

    /// Now, or once the player has come near; it does not send them walking.
    void Interact(Ref<IslandPlayer> player);
    void Interact(Ref<IslandPlayer> player, Vector3 interactionPoint);
    /// True when the player was sent walking.
    bool MoveAndInteract(Ref<IslandPlayer> player);
    bool MoveAndInteract(Ref<IslandPlayer> player, Vector3 interactionPoint);

    bool IsInRange(const SceneObject& target, float range) const override;
    virtual Vector3 GetDestination() const;

    Ref<IslandPlayer> GetInteractingPlayer() const { return m_InteractingPlayer; }
    bool InteractsOnlyOnMouseDown() const { return m_InteractOnlyOnMouseDown; }
    float GetInteractionPriority() const { return m_InteractionPriority; }

protected:
    void OnFrame() override;

private:
    void Fire();

    float m_MinDurationBetweenInteractions = 0;
    bool m_InteractOnlyOnMouseDown = false;
    /// A bonus, in pixels, when several props lie under one tap.
    float m_InteractionPriority = 0;

    Ref<IslandPlayer> m_InteractingPlayer;
    float m_TimeTillNextInteractionPossible = 0.2f;
    bool m_CanInteract = true;

    LUM_TYPE(PlayerInteractable)
};

/// Passes a tap on this prop on to another one.
class PlayerInteractableReference : public Behaviour {
public:
    Ref<PlayerInteractable> GetTargetInteractable() const { return m_TargetInteractable; }
    void SetTargetInteractable(Ref<PlayerInteractable> target) { m_TargetInteractable = target; }

private:
    void OnCreate() override;
    void PassOn(Ref<IslandPlayer> player) const;

    Ref<PlayerInteractable> m_TargetInteractable;

    LUM_TYPE(PlayerInteractableReference)
};

}
