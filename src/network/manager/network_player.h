#pragma once

#include "network/wire/network_player_identifier.h"

namespace Network {

/// One player of the room, local or remote, as the game server reported them.
struct NetworkPlayer {
    /// What this client calls itself. The server knows better, from the player session id.
    static constexpr const char* LocalUserName = "UserName";
    static constexpr const char* LocalConsoleId = "1234";

    Network::NetworkPlayerIdentifier NetworkPlayerIdentifier;
    std::string UserName;
    std::string ConsoleId;
    Network::PlatformType PlatformType = Network::PlatformType::Unknown;
    bool IsLocal = false;
    /// False once the player has left.
    bool IsActive = true;

    /// The owner id of the player's networked objects.
    uint32_t GetOwnerID() const { return NetworkPlayerIdentifier.m_ConnectionSessionID; }
    void SetUserName(std::string name) { UserName = std::move(name); }
    void RemovePlayer() { IsActive = false; }
};

using NetworkPlayerPtr = std::shared_ptr<NetworkPlayer>;

}
