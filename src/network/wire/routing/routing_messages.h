/*
 * Ties each routing tag to the model that the client sends and the model that it receives. The
 * structs describe payloads, with LUM_WIRE naming the fields that travel, and the constants build
 * frames from them through ToServer and ToClient. Both ends must agree on the tags and on the wire
 * lists, so a change to either affects the peer as well.
 */
#pragma once

#include "network/wire/network_message.h"
#include "network/wire/network_player_identifier.h"
#include "network/wire/routing/tournament_models.h"

// What a routing server speaks: it finds a client a room on a game server, and runs tournaments.

namespace Network {

struct RoutingToClient_LoginModel_C2S {
    int32_t m_GameType = 0;
    int32_t m_Players = 0;
    std::string m_Username;
    std::string m_ConsoleID;
    // Unknown is 128, not 0, so a login that leaves this alone still sends a named platform.
    PlatformType m_ConsoleType = PlatformType::Unknown;
    bool m_CrossplayEnabled = false;
    LUM_WIRE(m_GameType, m_Players, m_Username, m_ConsoleID, m_ConsoleType, m_CrossplayEnabled)
};

// Shared by MATCHMAKE_GAME and CREATE_ROOM; the tag tells a search from a creation.
struct MatchmakeRoomModel {
    std::vector<MatchmakeCriteria> m_MatchmakeCriteria;
    std::vector<std::string> m_BlockList;
    LUM_WIRE(m_MatchmakeCriteria, m_BlockList)
};

struct AvailableRoomModel {
    uint32_t m_ServerID = 0;
    uint32_t m_RoomID = 0;
    std::string m_RoomName;
    int32_t m_MaxClients = 0;
    int32_t m_CurrentClients = 0;
    LUM_WIRE(m_ServerID, m_RoomID, m_RoomName, m_MaxClients, m_CurrentClients)
};

struct RoutingToClient_AvailableRoomsModel_S2C {
    std::vector<AvailableRoomModel> m_AvaialableRooms;
    LUM_WIRE(m_AvaialableRooms)
};

struct RoutingToClient_JoinRoomModel_C2S {
    uint32_t m_LobbyID = 0;
    uint32_t m_RoomID = 0;
    LUM_WIRE(m_LobbyID, m_RoomID)
};

struct RoutingToClient_MatchmakeGameCodeModel_C2S {
    std::string m_MatchmakeCode;
    LUM_WIRE(m_MatchmakeCode)
};

namespace RoutingToClient_Messages {

// The first type goes to the server and the second to the client: LOGIN.ToServer takes the login
// model, LOGIN.ToClient a UintModel, both under tag 10.
inline constexpr NetworkMessage<RoutingToClient_LoginModel_C2S, UintModel> LOGIN{10};
// One tag answers both ways: the result's flag tells whether connection details or an error code
// follow.
inline constexpr NetworkMessage<MatchmakeRoomModel, MatchmakeResultModel> MATCHMAKE_GAME{50};
inline constexpr NetworkMessage<EmptyModel, RoutingToClient_AvailableRoomsModel_S2C>
    AVAILABLE_ROOMS{51};
// The received side is NullModel, so this tag defines no result model, unlike MATCHMAKE_GAME. The
// same holds for the next two.
inline constexpr NetworkMessage<RoutingToClient_JoinRoomModel_C2S, NullModel> JOIN_ROOM{52};
inline constexpr NetworkMessage<MatchmakeRoomModel, NullModel> CREATE_ROOM{53};
inline constexpr NetworkMessage<RoutingToClient_MatchmakeGameCodeModel_C2S, NullModel>
    MATCHMAKE_GAME_CODE{54};
// Tags 70 to 74 and 76 send the same request model, so the tag alone says what is asked about the
// tournament.
inline constexpr NetworkMessage<TournamentRequestModel, RoutingToClient_Tournament_GetInfoModel_S2C>
    TOURNAMENT_GET_INFO{70};
inline constexpr NetworkMessage<TournamentRequestModel,
                                RoutingToClient_Tournament_RegisterModel_S2C>
    TOURNAMENT_REGISTER{71};
inline constexpr NetworkMessage<TournamentRequestModel,
                                RoutingToClient_Tournament_UnregisterModel_S2C>
    TOURNAMENT_UNREGISTER{72};
inline constexpr NetworkMessage<TournamentRequestModel,
                                RoutingToClient_Tournament_PlayerReadyModel_S2C>
    TOURNAMENT_PLAYER_READY{73};
inline constexpr NetworkMessage<TournamentRequestModel, TournamentBracketModel>
    TOURNAMENT_BRACKET_INFO{74};
// Carries data towards the client: the match and, inside it, a matchmaking result with the place
// to connect to.
inline constexpr NetworkMessage<NullModel, RoutingToClient_Tournament_MatchReadyModel_S2C>
    TOURNAMENT_MATCH_READY{75};
inline constexpr NetworkMessage<TournamentRequestModel, NullModel> TOURNAMENT_START_NOW_DEBUG{76};
inline constexpr NetworkMessage<EmptyModel, NullModel> TOURNAMENT_RESET_DATA_DEBUG{77};

}

}
