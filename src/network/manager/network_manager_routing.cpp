// The network manager's dealings with a routing server: matches, room lists and tournaments.

#include "network/manager/network_manager.h"

#include "engine/web/web.h"
#include "network/manager/developer_log.h"
#include "network/manager/server_connections.h"
#include "network/wire/routing/routing_messages.h"

namespace Network {

using namespace RoutingToClient_Messages;
using enum SessionType;

// Starts the attempt and returns before it is decided. The login frame is built now, from the
// settings of this moment, and goes out when the session exists.
void NetworkManager::ConnectToRouting(int localPlayerCount) {
    const NetworkSettingsStruct& settings = CurrentNetworkSettings;
    DeveloperLog("[NetworkManager] ConnectToRouting \n- Current Settings--\n Name: {} - GameID: {}",
                 settings.Name, settings.GameID);
    // Ids left from an earlier match must not be used for a join after this new start.
    m_PendingReservationId = m_PendingRoomId = 0;
    // Set before the login is built, because the login carries this count.
    LocalPlayerCount = localPlayerCount;
    m_Connections->Connect(RoutingServer, {settings.RoutingIP, settings.RoutingPort}, true,
                           RoutingToClient_Messages::LOGIN.ToServer(
                               {settings.GameID, LocalPlayerCount, NetworkPlayer::LocalUserName,
                                NetworkPlayer::LocalConsoleId, Platform, CrossplayEnabled}));
}

void NetworkManager::DisconnectFromRoutingServer() {
    m_Connections->Disconnect(RoutingServer);
}

bool NetworkManager::IsConnectedToRouting() const {
    // The session exists before the login is answered, so this can be true while the connecting
    // flag is still set.
    return m_Connections->GetSession(RoutingServer) != nullptr;
}

bool NetworkManager::IsConnectingToRouting() {
    return IsConnecting(RoutingServer, "ROUTING");
}

void NetworkManager::SetConnectingToRouting(bool connecting) {
    m_Connections->SetConnecting(RoutingServer, connecting);
}

void NetworkManager::OnRoutingServerConnected() {
    // Cleared before the event, so that handlers no longer see an attempt under way.
    SetConnectingToRouting(false);
    OnRoutingConnectedEvent();
}

bool NetworkManager::MatchMake(const std::vector<MatchmakeCriteria>& criteria, bool joinAtOnce) {
    return RequestMatch(MATCHMAKE_GAME.ToServer({criteria}), joinAtOnce);
}

bool NetworkManager::MatchMake(const std::string& matchmakeCode, bool joinAtOnce) {
    return RequestMatch(MATCHMAKE_GAME_CODE.ToServer({matchmakeCode}), joinAtOnce);
}

// True means only that the request was handed on for sending. The outcome arrives later, in
// ConnectToGameServerWithMatchmakeResultModel.
bool NetworkManager::RequestMatch(ByteSpan request, bool joinAtOnce) {
    if (!IsConnectedToRouting())
        return false;
    // Kept for the result handler, which reads it when the match arrives. If two requests overlap,
    // the later choice governs both results. A refused request leaves the earlier choice in place.
    JoinRoomImmediately = joinAtOnce;
    SendNetworkMessageRaw(request, RoutingServer);
    return true;
}

void NetworkManager::GetAvailableRooms() {
    // The target has to be named, since the default is the game server.
    SendNetworkMessage(AVAILABLE_ROOMS, RoutingServer);
}

// Only stores the details; JoinPendingRoom is what sends them.
void NetworkManager::SetPendingRoomDetails(uint32_t reservationId, uint32_t roomId,
                                           std::string matchmakeCode) {
    m_PendingReservationId = reservationId;
    m_PendingRoomId = roomId;
    CurrentMatchmakeCode = std::move(matchmakeCode);
}

void NetworkManager::JoinPendingRoom() {
    if (!IsConnectedToGameServer()) {
        // The ids are read when the join is sent, not now, so details set in the meantime are the
        // ones used. This also replaces any other join that was armed.
        m_ArmedJoin = ArmedJoin::PendingRoom;
        return;
    }
    DeveloperLog("[NetworkManager] JoinPendingRoom - {} - ReservationID: {}", m_PendingRoomId,
                 m_PendingReservationId);
    SendJoin(m_PendingRoomId, m_PendingReservationId, m_RoomJoinData);
}

void NetworkManager::ConnectToGameServerWithMatchmakeResultModel(
    const MatchmakeResultModel& result) {
    if (!result.Result) {
        // The warning is limited to developer builds, while the event is raised in every build.
        if (IsDeveloperBuild())
            Logger::WriteLineWarning("[Routing_Inbound] Handle_MatchmakeGame - Matchmake failed");
        OnMatchmakeFailedEvent();
        return;
    }
    DeveloperLog("[Routing_Inbound] Handle_MatchmakeGame - Got matchmake response - IP [{}] - "
                 "Port [{}] - RoomID [{}] - Matchamke Code [{}]",
                 result.IPAddress, result.Port, result.RoomID, result.MatchmakeCode);
    SetPendingRoomDetails(result.ReservationID, result.RoomID, result.MatchmakeCode);
    // Armed before connecting, because the answer to the login is what triggers the join. With
    // JoinRoomImmediately false, None also cancels a join armed earlier: the client connects and
    // logs in, then waits for JoinPendingRoom.
    m_ArmedJoin = JoinRoomImmediately ? ArmedJoin::PendingRoom : ArmedJoin::None;
    ConnectToGameServerIP(result.IPAddress, result.Port);
    // Tells that a match was found and the attempt has begun, not that the game server has been
    // reached.
    OnMatchmakeSucceededEvent(result.IPAddress, result.RoomID);
}

std::vector<TournamentInfoModel> NetworkManager::GetAllTournaments() const {
    // A copy, empty until a download has succeeded.
    return m_Tournaments;
}

Routine NetworkManager::DownloadTournaments() {
    const std::string host =
        m_TournamentHost.empty() ? Application::GetServerAddress() : m_TournamentHost;
    const WebCall call = Web::Get(host + "Tournaments/TournamentInfo.txt");
    co_await call;
    // On an error the list from an earlier download stays in place.
    if (call.GetReply().HasError()) {
        Log::Error("Error getting tournament info [{}].", call.GetReply().error);
        co_return;
    }
    // Keyed by tournament id, so a repeated id keeps its last entry: ids a, b, a give two
    // tournaments.
    OrderedMap<std::string, TournamentInfoModel> ours;
    for (const TournamentInfoModel& each :
         TournamentInfoModel::FromJSONString(call.GetReply().body)) {
        // Read after the wait, so the filter follows the settings in force when the reply arrives,
        // not those at the request.
        if (each.GameID == CurrentNetworkSettings.GameID)
            ours.insert_or_assign(each.TournamentID, each);
    }
    m_Tournaments = ours.GetValues();
    Log::Error("Found [{}] tournaments.", m_Tournaments.size());
}

}
