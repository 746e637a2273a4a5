/*
 * Turns the game server's lobby messages into calls on `NetworkManager`, which holds the session,
 * player and room state. The table's constructor registers a free function for each tag, and none
 * of them keeps state of its own. The login reply has to be handled before local players are added
 * later, because it sets the session id they are filed under.
 */
#include "network/handlers/lobby_inbound.h"

#include "network/manager/network_manager.h"
#include "network/wire/lobby_messages.h"

namespace Network {

using namespace LobbyToClient_Messages;

namespace {

// A player is identified by session id and index together, so one connection can hold several
// players. `RemoteSessionId` must already be set. The closing `true` sets these entries apart from
// those added for a joined room or an arriving player.
void AddLocalPlayer(uint8_t index, std::string userName) {
    const Ref<NetworkManager> manager = NetworkManager::Instance();
    manager->AddNetworkPlayer({{manager->RemoteSessionId, index},
                               std::move(userName),
                               NetworkPlayer::LocalConsoleId,
                               NetworkManager::Platform,
                               true});
}

void Handle_Login(const Lobby_LoginModel_S2C& reply) {
    // Must come first: `AddLocalPlayer` reads this id back from the manager.
    NetworkManager::Instance()->RemoteSessionId = reply.m_ConnectionSessionID;
    for (const uint8_t index : reply.m_PlayerIndexes)
        AddLocalPlayer(index, NetworkPlayer::LocalUserName);
    NetworkManager::Instance()->OnGameServerConnected();
}

void Handle_JoinRoom(const Lobby_JoinRoom_S2C& reply) {
    const Ref<NetworkManager> manager = NetworkManager::Instance();
    // A refusal leaves the room details, match ids and players untouched.
    if (!reply.m_Result) {
        manager->RoomJoinedFailed();
        return;
    }
    manager->SetRoomDetails(reply.m_RoomName, reply.m_MaxUserCount, reply.m_MatchmakeCode);
    manager->SetMatchId(reply.m_XboxMatchId, reply.m_PlaystationMatchId, reply.m_SwitchMatchId,
                        reply.m_SteamMatchId);
    for (const JoinRoom_PlayerModel& player : reply.m_PlayerModels) {
        manager->AddNetworkPlayer({player.m_NetworkPlayerIdentifier, player.m_UserName,
                                   player.m_ConsoleID, player.m_PlatformType});
    }
    // Comes last, so that the room's details and players are in place when the join is announced.
    manager->RoomJoined(reply.m_GameSpecificData);
}

void Handle_PlayerJoined(const Lobby_PlayerJoinedModel& joined) {
    // One message covers all the players of a connection: session 7 with indexes 0 and 1 adds {7,
    // 0} and {7, 1}, both under the same name.
    for (const uint8_t index : joined.m_PlayerIndexes) {
        NetworkManager::Instance()->AddNetworkPlayer({{joined.m_ConnectionSessionID, index},
                                                      joined.m_Username,
                                                      joined.m_ConsoleID,
                                                      joined.m_PlatformType});
    }
}

void Handle_PlayerLeft(const Lobby_PlayerLeftModel& left) {
    for (const uint8_t index : left.m_PlayerIndexes)
        NetworkManager::Instance()->RemoveNetworkPlayer({left.m_ConnectionSessionID, index});
}

void Handle_NewLocalPlayersAdded(const Lobby_AddNewPlayersModel_S2C& reply) {
    if (!reply.m_Result)
        return;
    int number = 0;
    // The suffix counts places in this reply and is not the player's index: indexes 2 and 3 get
    // the endings "_1" and "_2".
    for (const uint8_t index : reply.m_NewPlayerIndexes)
        AddLocalPlayer(index, fmt::format("{}_{}", NetworkPlayer::LocalUserName, ++number));
}

void Handle_ConsoleIDChange(const ConsoleMatchIdResponseModel& reply) {
    // A number that does not fit a byte, such as -1 or 256, is ignored instead of being cast. One
    // that fits is passed on even if no platform has it.
    if (std::in_range<uint8_t>(reply.m_Type))
        NetworkManager::Instance()->SetMatchId(reply.m_Value, PlatformType(reply.m_Type));
}

void Handle_SetNetworkAuthority(const AssignNetworkAuthority& assignment) {
    NetworkManager::Instance()->IsThisServerAuthority = assignment.IsSeverAuthority;
}

void Handle_UDPConnection() {
    NetworkManager::Instance()->ConfirmUDPConnection();
}

}

Lobby_Inbound& Lobby_Inbound::Instance() {
    static Lobby_Inbound table;
    return table;
}

Lobby_Inbound::Lobby_Inbound()
    : MessageHandler_Client("CommunicationModule.Messages.Lobby_Inbound") {
    AddMessageHandler(CONNECT_UDP, Forever, Handle_UDPConnection);
    AddMessageHandler(SET_NETWORK_AUTHORITY, Forever, Handle_SetNetworkAuthority);
    AddMessageHandler(ADD_NEW_PLAYERS, Forever, Handle_NewLocalPlayersAdded);
    AddMessageHandler(LOGIN, Forever, Handle_Login);
    AddMessageHandler(JOIN_ROOM, Forever, Handle_JoinRoom);
    AddMessageHandler(PLAYER_JOINED, Forever, Handle_PlayerJoined);
    AddMessageHandler(PLAYER_LEFT, Forever, Handle_PlayerLeft);
    AddMessageHandler(UPDATE_CONSOLE_MATCHID, Forever, Handle_ConsoleIDChange);
}

}
