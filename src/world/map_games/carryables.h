/*
 * Declares the two sides of carrying: a manager that keeps the list and the rules, and a carryable
 * that keeps its own held state. The carryable asks the manager for a pickup or a drop, and the
 * manager's override is expected to answer through CompletePickup and CompleteDrop. The RPC
 * methods name a carryable by its id, which GetCarryableById turns back into an object.
 */
#pragma once

#include "engine/engine.h"

namespace World {

class IslandPlayer;
class MapGame_PlayerCarryable;
class PlayerInteractable;

/// Knows the carryable things of a game and decides who may pick up what. The base decides
/// nothing; a game's manager supplies its rules.
class MapGame_CarryableManager : public Behaviour {
public:
    virtual void PickupCarryable(Ref<MapGame_PlayerCarryable> carryable, Ref<IslandPlayer> player) {
    }
    virtual void DropCarryable(Ref<MapGame_PlayerCarryable> carryable, Ref<IslandPlayer> player) {}
    virtual void PickupCarryable_RPC(int carryableId, uint32_t holderNetworkId) {}
    virtual void DropCarryable_RPC(int carryableId) {}
    // Rests on GetCarryableByCarryingPlayer, so a manager that overrides that lookup need not
    // override this. With the base lookup the answer is false.
    virtual bool IsPlayerCarryingSomething(Ref<IslandPlayer> player) const {
        return bool(GetCarryableByCarryingPlayer(player));
    }

    virtual Ref<MapGame_PlayerCarryable>
    GetCarryableByCarryingPlayer(Ref<IslandPlayer> player) const {
        return {};
    }
    Ref<MapGame_PlayerCarryable> GetCarryableById(int id) const;
    void DropPlayersCarryable(Ref<IslandPlayer> player);

protected:
    std::vector<Ref<MapGame_PlayerCarryable>> m_CarryableList;

    LUM_TYPE(MapGame_CarryableManager)
};

/// Something a player picks up with a tap and carries at an offset from their body.
class MapGame_PlayerCarryable : public Behaviour {
public:
    static constexpr int NoHolder = -1;

    bool IsPickedup = false;
    // Stays false until Initialise, and OnInteract starts no pickup while it is false.
    bool IsPickupEnabled = false;
    Ref<IslandPlayer> HoldingPlayer;
    int ID = 0;

    virtual void Initialise(Ref<MapGame_CarryableManager> manager, int id);
    virtual void OnInteract(Ref<IslandPlayer> player);
    virtual void CompleteDrop();
    virtual void StartPickup(Ref<IslandPlayer> player);
    void StartDrop(Ref<IslandPlayer> player);
    virtual void CompletePickup(Ref<IslandPlayer> player);
    virtual Vector3 GetCarryPosition() const;
    virtual void RegisterOnPickupEvent(Action<Ref<IslandPlayer>> onPickup);
    virtual void RegisterOnDropEvent(Action<Ref<IslandPlayer>> onDrop);

    int GetHolderNetworkId() const { return m_HolderNetworkId; }
    // CompletePickup leaves this id alone, while CompleteDrop puts it back to NoHolder.
    void SetHolderNetworkId(int id) { m_HolderNetworkId = id; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    // Looked up on the same object in OnCreate; when there is none, no tap is listened for.
    Ref<PlayerInteractable> m_Interactable;
    /// In the holder's animator space.
    Vector3 m_CarryOffset;
    // When false, OnInteract does not ask whether the player already carries something.
    bool m_CanOnlyCarryOne = true;
    bool m_InteractAgainToDrop = true;
    int m_HolderNetworkId = NoHolder;
    Ref<MapGame_CarryableManager> m_Manager;
    Event<Ref<IslandPlayer>> m_OnPickup;
    Event<Ref<IslandPlayer>> m_OnDrop;

    LUM_TYPE(MapGame_PlayerCarryable)
};

}
