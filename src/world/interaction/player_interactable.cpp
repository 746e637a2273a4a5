/*
 * Turns a tap on a prop into events, at once or when the player has come near. `Interact` stores
 * the player and either calls `Fire` or arms the base class, whose `OnFrame` checks the distance
 * and calls `Fire` later. `MoveAndInteract` also starts the walk. `Fire` applies the cooldown,
 * then raises the events.
 */
#include "world/interaction/player_interactable.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "ui/events/vyx_event.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::DelayUntilInRange, Engine::Behaviour, Watched(m_IsCheckingRange))
LUM_DESCRIBE(World::PlayerInteractable, World::DelayUntilInRange,
             Fields(DelayUntilInRange, StopPlayerOnInteract, UseMoveTargetPoint, InteractRange,
                    MoveTargetPoint, OnInteract_NoParam, OnInteract_Vyx,
                    m_MinDurationBetweenInteractions, m_InteractOnlyOnMouseDown,
                    m_InteractionPriority))
LUM_DESCRIBE(World::PlayerInteractableReference, Engine::Behaviour, Fields(m_TargetInteractable))

namespace World {
namespace {

bool IsWithin(Vector3 a, Vector3 b, float range) {
    // Compares squares to spare a square root: a range of 0.5 tests against 0.25.
    return (a - b).SquaredLength() <= range * range;
}

}

void DelayUntilInRange::BeginDelay(Ref<SceneObject> playerTransform, float range,
                                   Action<> callback) {
    // One action can wait at a time; a new call replaces the earlier one.
    m_IsCheckingRange = m_StartingDelay = true;
    m_PlayerTransform = playerTransform;
    m_Range = range;
    OnEnterRange = std::move(callback);
}

bool DelayUntilInRange::IsInRange(const SceneObject& target, float range) const {
    return IsWithin(GetObject()->GetPosition(), target.GetPosition(), range);
}

void DelayUntilInRange::OnFrame() {
    if (!m_IsCheckingRange)
        return;
    // The flag is spent on the first check, so from the next frame on a press cancels the wait.
    const bool isFirstCheck = std::exchange(m_StartingDelay, false);
    if (!m_PlayerTransform || (!isFirstCheck && Input::WasPressed(MouseButton::Primary))) {
        m_IsCheckingRange = false;
    } else if (IsInRange(*m_PlayerTransform, m_Range)) {
        // Cleared before the callback, so a wait that the callback itself starts is not switched
        // off again.
        m_IsCheckingRange = false;
        OnEnterRange();
    }
}

void PlayerInteractable::OnFrame() {
    // Qualified because the bool field `DelayUntilInRange` hides the base class's name within this
    // class.
    World::DelayUntilInRange::OnFrame();
    m_TimeTillNextInteractionPossible -= Time::Delta();
    if (m_TimeTillNextInteractionPossible <= 0)
        m_CanInteract = true;
}

Vector3 PlayerInteractable::GetDestination() const {
    return GetObject()->TransformPoint(UseMoveTargetPoint ? MoveTargetPoint : Vector3::Zero);
}

bool PlayerInteractable::IsInRange(const SceneObject& target, float range) const {
    // Measures from the walking target, not the prop's centre, so a player who arrives there
    // counts as near.
    return IsWithin(GetDestination(), target.GetPosition(), range);
}

void PlayerInteractable::Interact(Ref<IslandPlayer> player) {
    if (!IsEnabled())
        return;
    m_InteractingPlayer = player;
    if (!DelayUntilInRange) {
        Fire();
        return;
    }
    const Ref<Animator> animator = player->GetAnimator();
    BeginDelay(animator ? animator->GetObject() : player->GetVisualRoot(), InteractRange,
               {this, &PlayerInteractable::Fire});
}

void PlayerInteractable::Interact(Ref<IslandPlayer> player, Vector3 interactionPoint) {
    if (IsEnabled())
        InteractionPoint = interactionPoint;
    Interact(player);
}

bool PlayerInteractable::MoveAndInteract(Ref<IslandPlayer> player) {
    if (!IsEnabled())
        return false;
    const bool mustWalk =
        DelayUntilInRange && !IsWithin(GetDestination(), player->GetPosition(), InteractRange);
    if (mustWalk)
        player->FindNewPath(GetDestination());
    // Arms the wait even when no walk is needed; the next frame's check then fires it.
    Interact(player);
    return mustWalk;
}

bool PlayerInteractable::MoveAndInteract(Ref<IslandPlayer> player, Vector3 interactionPoint) {
    if (IsEnabled())
        InteractionPoint = interactionPoint;
    return MoveAndInteract(player);
}

void PlayerInteractable::Fire() {
    const Ref<IslandPlayer> player = m_InteractingPlayer;
    // A tap during the cooldown is dropped, not kept for later.
    if (!m_CanInteract || !player)
        return;
    m_TimeTillNextInteractionPossible = m_MinDurationBetweenInteractions;
    // With a minimum of 0 the prop stays usable; with 0.5 it is blocked until `OnFrame` has
    // counted off half a second.
    m_CanInteract = m_MinDurationBetweenInteractions <= 0;
    player->StopPlayerMovementIndicator();

    SwallowReturnVal swallowed;
    OnInteract_SwallowInteract(swallowed);
    if (!swallowed.val) {
        OnInteract_NoParam();
        OnInteract_PlayerParam(player);
        if (OnInteract_Vyx)
            OnInteract_Vyx->FireEvent(this);
    }
    // Applies to a swallowed interaction too, as does the cooldown.
    if (StopPlayerOnInteract)
        player->StopPlayerMovement();
}

void PlayerInteractableReference::OnCreate() {
    // Needs a `PlayerInteractable` on the same object, whose taps it forwards.
    GetComponent<PlayerInteractable>()->OnInteract_PlayerParam.Add(this, &Self::PassOn);
}

void PlayerInteractableReference::PassOn(Ref<IslandPlayer> player) const {
    if (m_TargetInteractable)
        m_TargetInteractable->MoveAndInteract(player);
}

}
