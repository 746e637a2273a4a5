/*
 * Takes a player from a loaded island scene to a game server connection. It waits for the login,
 * then either reports a guest as ready or asks the web API for a session, and passes the address,
 * port and player session id from the reply to the network manager. Listeners can alter the island
 * name and the session id on the way, through events that pass them by reference.
 */
#include "network/island/network_island_joiner.h"

#include "backend/requests/world/session_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "network/manager/network_manager.h"

LUM_DESCRIBE(Network::NetworkIslandJoiner, Engine::Behaviour, Methods(JoinGamelift))

namespace Network {

namespace {

constexpr std::array<std::string_view, 2> OfflineIslands{"HOME_island", "TUTO_island"};
constexpr float JoinDelaySeconds = 1;

}

void NetworkIslandJoiner::OnStart() {
    if (std::ranges::count(OfflineIslands, GetObject()->GetScene()->GetName()) == 0)
        StartRoutine(JoinOnceLoggedIn());
}

Routine NetworkIslandJoiner::JoinOnceLoggedIn() {
    co_await WaitUntil(R2UServerManager::IsLoggedIn);
    // A guest's path ends here: no session is requested, and the listeners of the event carry on.
    if (R2UServerManager::GetUser()->IsOfflineUser()) {
        OnCheckIfReady();
        co_return;
    }
    Log::Info("[VYX_NETWORK] Invoking Gamelift join");
    CallLater(JoinDelaySeconds, {this, &NetworkIslandJoiner::JoinGamelift});
}

void NetworkIslandJoiner::JoinGamelift() {
    // Stays empty unless a listener fills it in, and an empty id accepts any session with space.
    std::string gameSessionId;
    OnChooseSession(gameSessionId);
    JoinSession(gameSessionId);
}

void NetworkIslandJoiner::JoinSession(const std::string& gameSessionId) {
    const std::string name = GetIslandNetworkName();
    Log::Info("[VYX_NETWORK] Gamelift join to [{}]", name);
    R2UServerManager::Misc_GameliftJoinOrCreateSession(
        name, gameSessionId, {this, [this](const ServerRequest&, const ServerResponse& response) {
                                  OnSessionReply(*response);
                              }});
}

void NetworkIslandJoiner::OnSessionReply(const HttpServerResponse& response) {
    // The cast doubles as the success test: a reply of any other type gives null and is treated as
    // a failure, with its error code and text logged.
    const auto* reply = response.As<HttpServerResponse_Misc_GameLiftJoinOrCreateSession>();
    Log::Info(reply ? "HttpServerResponse_Misc_GameLiftJoinOrCreateSession" : "HttpServerResponse");
    if (!reply) {
        Log::Error("[VYX_NETOWRK] ERROR Connecting via Gamelift! ERROR CODE : [{}]",
                   response.ErrorCode);
        Log::Error("[VYX_NETOWRK]  {}", response.Error);
        OnActivateOfflineMode(true, true);
        return;
    }
    // Offline mode is switched off before connecting, so that listeners have left it by the time
    // the connection starts.
    OnActivateOfflineMode(false, false);
    const GameliftPlayerSessionModel& session = reply->m_GameliftPlayerSessionModel;
    NetworkManager::Instance()->ConnectToGameServerGameLift(session.ipAddress, session.port,
                                                            session.playerSessionId);
}

std::string NetworkIslandJoiner::GetIslandNetworkName() {
    std::string name = Scenes::GetActive()->GetName();
    OnNameIsland(name);
    return name;
}

}
