#pragma once

#include "network/objects/network_behaviour.h"

// What the networking code needs of the island world, which lies on the floor above it.

namespace Network {

struct NetworkObjectModel;

/// Where and how a player sits.
struct SeatPose {
    Vector3 position;
    Vector3 sitDirection;
    /// Where the player steps on getting up.
    Vector3 outDirection;
};

/// The base of the island's avatar: a networked object that acts out what its owner does.
class NetworkedPlayer : public NetworkBehaviour {
public:
    /// The map-game router keeps this for the local player.
    bool IsEnrolledToMapGame = false;

    bool SyncPosition() const override { return false; }

    virtual const std::string& GetPlayerName() const = 0;
    /// By the name of an animator trigger.
    virtual void PlayEmote(const std::string& emote) = 0;
    virtual void OnSitAtPoint(const SeatPose& seat) = 0;
    virtual void OnGetUp() = 0;
    virtual void UnseatInstant() = 0;
    /// Warps the player there.
    virtual void SetPosition(Vector3 position) = 0;
    virtual void UpdateAppearance(const std::string& appearanceJson) = 0;

    LUM_TYPE(NetworkedPlayer)
};

/// The island's list of players. Its keeper sets `Current` to itself when it is created.
class IIslandPlayers {
public:
    static inline Ref<IIslandPlayers> Current;

    virtual ~IIslandPlayers() = default;

    virtual Ref<NetworkedPlayer> FindPlayer(uint32_t ownerId) const = 0;
    virtual Ref<NetworkedPlayer> FindLocalPlayer() const = 0;
    /// Makes the avatar of an object that the server has announced.
    virtual void SpawnAnnouncedPlayer(const NetworkObjectModel& model, bool isDrone) = 0;
    /// Lists the local avatar, which was there before the server gave it its ids.
    virtual void AdoptExistingPlayer(Ref<NetworkedPlayer> player) = 0;
};

/// Stands beside an avatar, and lets the camera followers find the local one.
class GenericPlayer : public Behaviour {
public:
    /// The one whose avatar was locally owned when it was created.
    static Ref<GenericPlayer> Instance() { return s_Current; }

    bool IsNetworkedCombatant() const { return m_MultiplayerCombatantID >= 0; }

private:
    void OnCreate() override;

    static inline Ref<GenericPlayer> s_Current;

    Ref<NetworkedPlayer> m_MultiplayerController;
    int m_MultiplayerCombatantID = -1;

    LUM_TYPE(GenericPlayer)
};

}
