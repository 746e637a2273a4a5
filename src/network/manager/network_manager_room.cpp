// The network manager's record of the room and its players.

#include "network/manager/network_manager.h"

#include "engine/base/format.h"
#include "network/manager/developer_log.h"
#include "network/manager/server_connections.h"
#include "network/wire/lobby_messages.h"

namespace Network {

using namespace LobbyToClient_Messages;

void NetworkManager::SetRoomDetails(std::string roomName, int capacity, std::string matchmakeCode) {
    m_RoomName = std::move(roomName);
    m_MaxUsers = capacity;
    CurrentMatchmakeCode = std::move(matchmakeCode);
}

// Replaces all four ids at once, so an empty argument clears that platform's id. The overload
// below changes one and leaves the others.
void NetworkManager::SetMatchId(std::string xbox, std::string playstation, std::string switchId,
                                std::string steam) {
    XboxMatchId = std::move(xbox);
    PlaystationMatchId = std::move(playstation);
    SwitchMatchId = std::move(switchId);
    SteamMatchID = std::move(steam);
}

// The three desktop systems share the Steam id.
void NetworkManager::SetMatchId(std::string value, PlatformType platform) {
    switch (platform) {
    case PlatformType::Windows:
    case PlatformType::Linux:
    case PlatformType::OSX:
        SteamMatchID = std::move(value);
        break;
    case PlatformType::Playstation:
        PlaystationMatchId = std::move(value);
        break;
    case PlatformType::XboxOne:
        XboxMatchId = std::move(value);
        break;
    case PlatformType::Switch:
        SwitchMatchId = std::move(value);
        break;
    // A platform without a field of its own, such as Unknown, drops the value and leaves the
    // stored ids as they are.
    default:
        break;
    }
}

// Registers a player once per identifier. The duplicate check and the later insertion take the
// lock separately, so uniqueness depends on players being added from one thread.
void NetworkManager::AddNetworkPlayer(NetworkPlayer player) {
    const std::string id = player.NetworkPlayerIdentifier.ToString();
    DeveloperLog("[NetworkManager] AddNetworkPlayer - NPI: [{}] - UserName: {} - Local: {}", id,
                 player.UserName, Format::Bool(player.IsLocal));
    // Checked before anything changes, so a repeated report neither raises the local count nor
    // fires the event a second time.
    if (NetworkPlayerExist(player.NetworkPlayerIdentifier)) {
        Logger::WriteLineWarning(
            "[NetworkManager] AddNetworkPlayer - DuplicateID, already have entry for [{}] ID", id);
        return;
    }
    // Read before the move below, which leaves `player` with unspecified strings.
    if (player.IsLocal)
        ++LocalPlayerCount;
    const auto added = std::make_shared<NetworkPlayer>(std::move(player));
    // Registered before the event, so that a handler can already find the player through
    // GetNetworkPlayer.
    m_Connections->AddPlayer(added);
    OnPlayerJoinedEvent.RaiseGuarded(*added);
}

void NetworkManager::RemoveNetworkPlayer(NetworkPlayerIdentifier identifier) {
    DeveloperLog("[NetworkManager] Removing player with NPI [{}]", identifier.ToString());
    // This shared pointer keeps the player alive to the end of the method, even if the session
    // ends meanwhile and a transport thread empties the list.
    const NetworkPlayerPtr player = GetNetworkPlayer(identifier);
    if (!player) {
        Logger::WriteLineWarning("[NetworkManager] Trying to remove player that does not exist: {}",
                                 identifier.ToString());
        return;
    }
    if (player->IsLocal)
        --LocalPlayerCount;
    // Marked inactive first, so that handlers and anyone else holding the pointer see that the
    // player has left. The list entry goes last, because handlers may still look the player up.
    player->RemovePlayer();
    OnPlayerLeftEvent.RaiseGuarded(*player);
    m_Connections->RemovePlayer(player);
}

bool NetworkManager::NetworkPlayerExist(NetworkPlayerIdentifier identifier) const {
    return GetNetworkPlayer(identifier) != nullptr;
}

NetworkPlayerPtr NetworkManager::GetNetworkPlayer(NetworkPlayerIdentifier identifier) const {
    // Walks a copy of the list, so no lock is held during the search. The player returned may be
    // unregistered by the time the caller uses it.
    for (const NetworkPlayerPtr& player : GetAllNetworkPlayers()) {
        if (player->NetworkPlayerIdentifier == identifier)
            return player;
    }
    return nullptr;
}

std::vector<NetworkPlayerPtr> NetworkManager::GetAllNetworkPlayers() const {
    return m_Connections->GetPlayers();
}

std::vector<NetworkPlayerPtr> NetworkManager::GetAllNetworkPlayers(bool isLocal) const {
    std::vector<NetworkPlayerPtr> players = GetAllNetworkPlayers();
    // Filters the copy only; the registered list keeps everyone, and the order is preserved.
    std::erase_if(players, [&](const NetworkPlayerPtr& each) { return each->IsLocal != isLocal; });
    return players;
}

std::vector<NetworkPlayerPtr> NetworkManager::GetLocalNetworkPlayers() const {
    return GetAllNetworkPlayers(true);
}

std::vector<NetworkPlayerPtr> NetworkManager::GetRemoteNetworkPlayers() const {
    return GetAllNetworkPlayers(false);
}

NetworkPlayerPtr NetworkManager::GetLocalNetworkPlayer() const {
    const std::vector<NetworkPlayerPtr> locals = GetLocalNetworkPlayers();
    // With several local players, the one registered first counts as the local player.
    return locals.empty() ? nullptr : locals.front();
}

uint32_t NetworkManager::GetLocalOwnerID() const {
    const NetworkPlayerPtr local = GetLocalNetworkPlayer();
    return local ? local->GetOwnerID() : 0;
}

int NetworkManager::GetPlayerCount() const {
    return static_cast<int>(GetAllNetworkPlayers().size());
}

// Only sends the request: neither the player list nor LocalPlayerCount changes here.
void NetworkManager::AddLocalNetworkPlayers(uint8_t count) {
    SendNetworkMessage(ADD_NEW_PLAYERS, {count});
}

// Also only a request. RemoteSessionId goes along with the indexes, so it must already hold the id
// that the server gave out.
void NetworkManager::RemoveExistingNetworkPlayers(const Bytes& indexes) {
    SendNetworkMessage(PLAYER_LEFT, {RemoteSessionId, indexes});
}

// Sends the id without storing it; SetMatchId is what fills the local fields.
void NetworkManager::SendMatchId(const std::string& value) {
    SendNetworkMessage(UPDATE_CONSOLE_MATCHID, {value});
}

}
