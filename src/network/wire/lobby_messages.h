/*
 * Defines the payloads and tags for the session with a game server. Where a constant has two
 * types, the first goes from client to server and the second comes back, as the C2S and S2C
 * suffixes show. NullModel stands for a direction without a message, while EmptyModel is a message
 * without content. The usual course is LOGIN, which yields the session id, then JOIN_ROOM, which
 * yields the room's snapshot and its players, with PLAYER_JOINED and PLAYER_LEFT reporting later
 * changes.
 */
#pragma once

#include "network/wire/network_message.h"
#include "network/wire/network_player_identifier.h"

// What every game server speaks: logging in, joining a room, who comes and goes, and relaying.

namespace Network {

struct Lobby_LoginModel_C2S {
    std::string m_UserName;
    std::string m_ConsoleUniqueId;
    PlatformType m_PlatformType = PlatformType::Unknown;
    /// The player session id that the web API gave out.
    std::optional<std::string> m_AWSGameLiftClientID;
    int32_t m_PlayerCount = 0;
    bool m_CrossplayEnabled = false;
    LUM_WIRE(m_UserName, m_ConsoleUniqueId, m_PlatformType, m_AWSGameLiftClientID, m_PlayerCount)
};

struct Lobby_LoginModel_S2C {
    /// The owner id of this client's objects.
    uint32_t m_ConnectionSessionID = 0;
    Bytes m_PlayerIndexes;
    LUM_WIRE(m_ConnectionSessionID, m_PlayerIndexes)
};

struct Lobby_JoinRoom_C2S {
    uint32_t m_RoomID = 0;
    uint32_t m_ReservationID = 0;
    std::optional<Bytes> m_ExtraData;
    LUM_WIRE(m_RoomID, m_ReservationID, m_ExtraData)
};

struct JoinRoom_PlayerModel {
    NetworkPlayerIdentifier m_NetworkPlayerIdentifier;
    std::string m_UserName;
    std::string m_ConsoleID;
    PlatformType m_PlatformType = PlatformType::Unknown;
    LUM_WIRE(m_NetworkPlayerIdentifier, m_UserName, m_ConsoleID, m_PlatformType)
};

struct Lobby_JoinRoom_S2C {
    bool m_Result = false;
    std::string m_RoomName;
    std::string m_MatchmakeCode;
    int32_t m_ClientCount = 0;
    int32_t m_MaxUserCount = 0;
    /// The room's snapshot.
    Bytes m_GameSpecificData;
    // Each platform has a match id of its own here, whereas ConsoleMatchIdResponseModel carries a
    // single one and names its platform by number.
    std::string m_XboxMatchId;
    std::string m_PlaystationMatchId;
    std::string m_SwitchMatchId;
    std::string m_SteamMatchId;
    std::vector<JoinRoom_PlayerModel> m_PlayerModels;
    LUM_WIRE(m_Result, m_RoomName, m_MatchmakeCode, m_ClientCount, m_MaxUserCount,
             m_GameSpecificData, m_XboxMatchId, m_PlaystationMatchId, m_SwitchMatchId,
             m_SteamMatchId, m_PlayerModels)
};

struct Lobby_PlayerJoinedModel {
    uint32_t m_ConnectionSessionID = 0;
    // One byte for each player, since several players can share one connection and its session id.
    Bytes m_PlayerIndexes;
    std::string m_Username;
    std::string m_ConsoleID;
    // Windows here, where the other models start from Unknown. An empty range in the function
    // below therefore gives Windows, empty names and no indexes.
    PlatformType m_PlatformType = PlatformType::Windows;
    LUM_WIRE(m_ConnectionSessionID, m_PlayerIndexes, m_Username, m_ConsoleID, m_PlatformType)

    /// From a range of `ConnectedPlayer`; the last one's session speaks for all.
    static Lobby_PlayerJoinedModel FromIConnectedPlayers(uint32_t sessionId, const auto& players) {
        // Aggregate initialisation fills the first member, so m_ConnectionSessionID has to stay
        // first.
        Lobby_PlayerJoinedModel model{sessionId};
        // Two players with indexes 0 and 1 give the indexes {0, 1} and the name of the second.
        // Each player's AttachedSession is dereferenced, so it must be set.
        for (const auto& player : players) {
            model.m_PlayerIndexes.push_back(player.PlayerIndex);
            model.m_Username = player.AttachedSession->UserName;
            model.m_ConsoleID = player.AttachedSession->ConsoleId;
            model.m_PlatformType = player.AttachedSession->Platform;
        }
        return model;
    }
};

struct Lobby_PlayerLeftModel {
    uint32_t m_ConnectionSessionID = 0;
    Bytes m_PlayerIndexes;
    LUM_WIRE(m_ConnectionSessionID, m_PlayerIndexes)

    static Lobby_PlayerLeftModel FromIConnectedPlayers(uint32_t sessionId, const auto& players) {
        // Keeps only the indexes of the join model. That model still reads the names on the way,
        // so the players need their sessions even when they are leaving.
        return {sessionId,
                Lobby_PlayerJoinedModel::FromIConnectedPlayers(sessionId, players).m_PlayerIndexes};
    }
};

struct Lobby_EchoModel {
    /// One whole frame, which reaches the other clients under its own tag.
    Bytes m_EchoPacket;
    LUM_WIRE(m_EchoPacket)
};

struct Lobby_AddNewPlayersModel_C2S {
    // One byte, so a single request can ask for at most 255 players.
    uint8_t m_NumPlayers = 0;
    LUM_WIRE(m_NumPlayers)
};

struct Lobby_AddNewPlayersModel_S2C {
    bool m_Result = false;
    Bytes m_NewPlayerIndexes;
    LUM_WIRE(m_Result, m_NewPlayerIndexes)
};

struct ChangeConsoleMatchIdModel {
    std::string m_MatchId;
    LUM_WIRE(m_MatchId)
};

struct ConsoleMatchIdResponseModel {
    std::string m_Value;
    /// The number of a `PlatformType`.
    int32_t m_Type = 0;
    LUM_WIRE(m_Value, m_Type)
};

struct AssignNetworkAuthority {
    bool IsSeverAuthority = false;
    LUM_WIRE(IsSeverAuthority)
};

struct UDPRequestModel {
    int32_t m_Port = 0;
    LUM_WIRE(m_Port)
};

namespace LobbyToClient_Messages {

// PING and PING_REPLY also travel over UDP as a single bare byte, and the receiver compares the
// first byte of a datagram with them. Their tags must therefore stay below 128, where a tag takes
// one byte, and no other message may use them.
inline constexpr NetworkMessage<EmptyModel> PING{1};
inline constexpr NetworkMessage<EmptyModel> DISCONNECT{2};
inline constexpr NetworkMessage<EmptyModel> PING_REPLY{3};
inline constexpr NetworkMessage<Lobby_LoginModel_C2S, Lobby_LoginModel_S2C> LOGIN{10};
inline constexpr NetworkMessage<Lobby_JoinRoom_C2S, Lobby_JoinRoom_S2C> JOIN_ROOM{11};
inline constexpr NetworkMessage<Lobby_PlayerJoinedModel> PLAYER_JOINED{13};
inline constexpr NetworkMessage<Lobby_PlayerLeftModel> PLAYER_LEFT{14};
// Used twice when the UDP channel opens: first as a frame over TCP to request it, then as a
// datagram with the remote session id, repeated until the server answers.
inline constexpr NetworkMessage<EmptyModel> CONNECT_UDP{15};
inline constexpr NetworkMessage<Lobby_EchoModel, NullModel> ECHO{16};
inline constexpr NetworkMessage<Lobby_EchoModel, NullModel> ECHO_ALL{17};
inline constexpr NetworkMessage<UDPRequestModel, NullModel> FINISH_UDP{19};
inline constexpr NetworkMessage<ChangeConsoleMatchIdModel, ConsoleMatchIdResponseModel>
    UPDATE_CONSOLE_MATCHID{20};
// The first type is NullModel, so only the server sends this one.
inline constexpr NetworkMessage<NullModel, AssignNetworkAuthority> SET_NETWORK_AUTHORITY{21};
inline constexpr NetworkMessage<Lobby_AddNewPlayersModel_C2S, Lobby_AddNewPlayersModel_S2C>
    ADD_NEW_PLAYERS{22};

}

}
