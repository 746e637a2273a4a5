/*
 * Receives the routing server's messages and passes them on by two routes. Login, matchmaking and
 * room lists go straight to `NetworkManager`, while tournament messages are logged and raised as
 * events of the table itself. Both kinds are registered in the constructor, which runs on the
 * first call of `Instance`.
 */
#include "network/handlers/routing_inbound.h"

#include "engine/base/format.h"
#include "network/manager/developer_log.h"
#include "network/manager/network_manager.h"

namespace Network {

using namespace RoutingToClient_Messages;

namespace {

// The model's value is not used, but the parameter is needed: the message carries a model, so the
// table calls the handler with one.
void Handle_RoutingLogin(const UintModel&) {
    DeveloperLog("[Routing_Inbound] Handle_Login - Received routing login message");
    NetworkManager::Instance()->OnRoutingServerConnected();
}

// The result is passed on unchecked, failures included, so telling them apart is left to the
// manager.
void Handle_MatchmakeGame(const MatchmakeResultModel& result) {
    DeveloperLog("[Routing_Inbound] Handle_MatchmakeGame - Received matchmake game message");
    NetworkManager::Instance()->ConnectToGameServerWithMatchmakeResultModel(result);
}

void Handle_AvailableRooms(const RoutingToClient_AvailableRoomsModel_S2C& reply) {
    DeveloperLog("[Routing_Inbound] Handle_AvailableRooms - Received available rooms message");
    NetworkManager::OnAvailableRoomsReceivedEvent(reply.m_AvaialableRooms);
}

// `Forward` picks among these overloads by the model's type, so a newly forwarded message needs a
// `Describe` of its own to compile.
std::string Describe(const RoutingToClient_Tournament_GetInfoModel_S2C& info) {
    return fmt::format("Get Info [{} | {} | {}]", info.TournamentID, info.NumRegistrations,
                       Format::Bool(info.IsRegistered));
}

std::string Describe(const TournamentBracketModel&) {
    return "Bracket Info";
}

std::string Describe(const RoutingToClient_Tournament_MatchReadyModel_S2C& match) {
    const MatchmakeResultModel& lobby = match.LobbyConnectionDetails;
    return fmt::format("Match Ready [{} | {} | {} | {} | {}]", match.TournamentID, match.MatchID,
                       lobby.IPAddress, Format::Bool(lobby.Result), NameOf(lobby.ErrorCode));
}

std::string Describe(const RoutingToClient_Tournament_RegisterModel_S2C& reply) {
    return fmt::format("Register [{}]", NameOf(reply.RegisterResult));
}

std::string Describe(const RoutingToClient_Tournament_UnregisterModel_S2C& reply) {
    return fmt::format("Unregister [{}]", NameOf(reply.UnregisterResult));
}

std::string Describe(const RoutingToClient_Tournament_PlayerReadyModel_S2C& reply) {
    return fmt::format("Player Ready [{}]", NameOf(reply.ReadyResult));
}

}

Routing_Inbound& Routing_Inbound::Instance() {
    static Routing_Inbound table;
    return table;
}

template <class Sent, class Received>
void Routing_Inbound::Forward(const NetworkMessage<Sent, Received>& message,
                              Event<const Received&>& event) {
    // Holds the event by reference. That works because the event is a member of the same static
    // table that stores this handler, so neither outlives the other.
    AddMessageHandler(message, Forever, [&event](const Received& model) {
        // Logged before raising, so the message is on record even if a listener throws.
        Log::Error("Tournament - {}", Describe(model));
        event(model);
    });
}

Routing_Inbound::Routing_Inbound()
    : MessageHandler_Client("CommunicationModule.Messages.Routing_Inbound") {
    AddMessageHandler(RoutingToClient_Messages::LOGIN, Forever, Handle_RoutingLogin);
    AddMessageHandler(MATCHMAKE_GAME, Forever, Handle_MatchmakeGame);
    AddMessageHandler(AVAILABLE_ROOMS, Forever, Handle_AvailableRooms);
    // The events are members, so they are already constructed when the constructor's body binds
    // handlers to them.
    Forward(TOURNAMENT_GET_INFO, OnTournamentGetInfo);
    Forward(TOURNAMENT_BRACKET_INFO, OnTournamentBracketInfo);
    Forward(TOURNAMENT_MATCH_READY, OnTournamentMatchReady);
    Forward(TOURNAMENT_REGISTER, OnTournamentRegister);
    Forward(TOURNAMENT_UNREGISTER, OnTournamentUnregister);
    Forward(TOURNAMENT_PLAYER_READY, OnTournamentPlayerReady);
}

}
