/*
 * Lets players carry objects about, with every request to pick up or drop passing through a
 * manager. A tap by the local player goes from OnInteract to the manager's PickupCarryable or
 * DropCarryable, whose overrides hold the game's rules. CompletePickup and CompleteDrop are what
 * change the held state, and OnFrame keeps a held object with its holder. Initialise has to come
 * first, as a carryable without a manager ignores taps.
 */
#include "world/map_games/carryables.h"

#include "engine/animation/animator/animator.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::MapGame_CarryableManager, Engine::Behaviour, Fields(m_CarryableList))
LUM_DESCRIBE(World::MapGame_PlayerCarryable, Engine::Behaviour,
             Fields(m_CarryOffset, m_CanOnlyCarryOne, m_InteractAgainToDrop, m_OnPickup, m_OnDrop))

namespace World {

Ref<MapGame_PlayerCarryable> MapGame_CarryableManager::GetCarryableById(int id) const {
    for (const Ref<MapGame_PlayerCarryable>& carryable : m_CarryableList) {
        if (carryable && carryable->ID == id)
            return carryable;
    }
    return nullptr;
}

// The carryable is passed as null, so an override of DropCarryable has to find it from the player.
void MapGame_CarryableManager::DropPlayersCarryable(Ref<IslandPlayer> player) {
    if (IsPlayerCarryingSomething(player))
        DropCarryable(nullptr, player);
}

void MapGame_PlayerCarryable::OnCreate() {
    m_Interactable = GetComponent<PlayerInteractable>();
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &MapGame_PlayerCarryable::OnInteract);
}

void MapGame_PlayerCarryable::OnDestroy() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Remove(this, &MapGame_PlayerCarryable::OnInteract);
}

void MapGame_PlayerCarryable::Initialise(Ref<MapGame_CarryableManager> manager, int id) {
    m_Manager = manager;
    ID = id;
    IsPickupEnabled = true;
}

void MapGame_PlayerCarryable::OnFrame() {
    // If the holder reference is empty while IsPickedup is still set, the drop is completed here,
    // and the listeners of m_OnDrop are given a null player.
    if (HoldingPlayer)
        GetObject()->SetPosition(GetCarryPosition());
    else if (IsPickedup)
        CompleteDrop();
}

void MapGame_PlayerCarryable::OnInteract(Ref<IslandPlayer> player) {
    // Taps by other players stop here, so a client asks the manager only on behalf of its own
    // player.
    const bool isLocal = player && player == IslandManager::LocalPlayer();
    if (!isLocal || !m_Manager)
        return;
    if (IsPickedup) {
        if (m_InteractAgainToDrop)
            m_Manager->DropCarryable(this, player);
    } else if (IsPickupEnabled &&
               (!m_CanOnlyCarryOne || !m_Manager->IsPlayerCarryingSomething(player))) {
        StartPickup(player);
    }
}

void MapGame_PlayerCarryable::StartPickup(Ref<IslandPlayer> player) {
    if (m_Manager)
        m_Manager->PickupCarryable(this, player);
}

void MapGame_PlayerCarryable::StartDrop(Ref<IslandPlayer> player) {
    if (m_Manager)
        m_Manager->DropCarryable(this, player);
}

void MapGame_PlayerCarryable::CompletePickup(Ref<IslandPlayer> player) {
    HoldingPlayer = player;
    IsPickedup = true;
}

void MapGame_PlayerCarryable::CompleteDrop() {
    // Listeners run before the state is cleared, so during the call IsPickedup is still true and
    // the holder's network id can still be read.
    m_OnDrop(HoldingPlayer);
    IsPickedup = false;
    HoldingPlayer = nullptr;
    m_HolderNetworkId = NoHolder;
}

Vector3 MapGame_PlayerCarryable::GetCarryPosition() const {
    const Ref<Animator> animator = HoldingPlayer ? HoldingPlayer->GetAnimator() : nullptr;
    // Without an animator the offset is added along the world axes and does not turn with the
    // player.
    if (!animator)
        return HoldingPlayer ? HoldingPlayer->GetPosition() + m_CarryOffset
                             : GetObject()->GetPosition();
    return animator->GetObject()->TransformPoint(m_CarryOffset);
}

void MapGame_PlayerCarryable::RegisterOnPickupEvent(Action<Ref<IslandPlayer>> onPickup) {
    m_OnPickup.Add(std::move(onPickup));
}

void MapGame_PlayerCarryable::RegisterOnDropEvent(Action<Ref<IslandPlayer>> onDrop) {
    m_OnDrop.Add(std::move(onDrop));
}

}
