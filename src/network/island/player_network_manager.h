#pragma once

#include "network/objects/networked_player.h"

namespace Network {

/// Sends what the local player does, and has the avatars of `IIslandPlayers::Current` act out what
/// arrives. One is made for the whole run.
class PlayerNetworkManager : public Tracked {
public:
    PlayerNetworkManager();

    void EmotePlayer(const NetworkedPlayer& player, const std::string& emote) const;
    /// The player sits down, here as elsewhere, when the message comes back.
    void SitAtPoint(const NetworkedPlayer& player, const SeatPose& seat) const;
    void GetUp(const NetworkedPlayer& player) const;
    void GetUpInstant(const NetworkedPlayer& player) const;
    /// Also moves the player here, at once.
    void Teleport(NetworkedPlayer& player, Vector3 position) const;
    void UpdateAppearance(const NetworkedPlayer& player, const std::string& appearanceJson) const;
};

}
