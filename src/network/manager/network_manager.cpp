/*
 * Owns the connections to the game and routing servers and is the meeting point between them and
 * the rest of the game. Once a frame it takes the news gathered by the connections, raises events
 * for it and then dispatches the received messages by session type. A join is armed before
 * connecting and sent once the server reports the connection, so the two steps can be frames
 * apart. Sending looks up the session each time, and messages without one are dropped, not queued.
 */
#include "network/manager/network_manager.h"

#include "network/handlers/lobby_inbound.h"
#include "network/handlers/routing_inbound.h"
#include "network/manager/developer_log.h"
#include "network/manager/server_connections.h"
#include "network/transport/socket_handler.h"
#include "network/wire/lobby_messages.h"

LUM_DESCRIBE(Network::NetworkManager, Engine::Behaviour,
             Fields(m_NetworkSettings, m_DevNetworkSettings, m_NetworkSettingsOptions, m_DebugUI,
                    m_TournamentHost, m_UsesUDP),
             Watched(m_RoomName, m_MaxUsers, LocalPlayerCount))

namespace Network {

using namespace LobbyToClient_Messages;
using enum SessionType;

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

void NetworkManager::OnCreate() {
    // A second manager, for example from a scene loaded again, removes itself. It returns before
    // making connections, so its `m_Connections` stays null until it is destroyed.
    if (Registered() && Registered() != this) {
        Destroy(GetObject());
        return;
    }
    ComponentSingletonPersistent::OnCreate();
    if (IsDeveloperBuild() && m_DevNetworkSettings)
        ChangeNetworkSettings(*m_DevNetworkSettings);
    // Acts only as a fallback: settings that already have a routing address, including the
    // developer ones applied just above, are kept.
    if (CurrentNetworkSettings.RoutingIP.empty())
        ResetNetworkSettingsDefault();
    m_Connections = std::make_unique<ServerConnections>(m_UsesUDP);
    if (IsDeveloperBuild() && m_DebugUI)
        Scenes::Keep(Instantiate(m_DebugUI));
    // Makes the default settings selectable as index 0 when no list was set up.
    if (m_NetworkSettingsOptions.empty() && m_NetworkSettings)
        m_NetworkSettingsOptions = {m_NetworkSettings};
}

void NetworkManager::OnStart() {
    if (CurrentNetworkSettings.SupportsTournaments)
        StartRoutine(DownloadTournaments());
}

void NetworkManager::OnFrame() {
    const ServerConnections::News news = m_Connections->TakeNews();
    // Disarmed before the events are raised. A listener that reacts to a failure by starting a new
    // join would otherwise have its fresh arming wiped here.
    if (news.gameAttemptIsOver)
        m_ArmedJoin = ArmedJoin::None;
    if (news.connectionFailed)
        OnConnectionFailedEvent.RaiseGuarded();
    if (news.gameDisconnected)
        OnGameServerDisconnectedEvent.RaiseGuarded();
    // Has three states: empty means no news, true means confirmed and false means failed.
    if (news.udpConfirmed)
        (*news.udpConfirmed ? OnUDPConnectionConfirmedEvent : OnUDPConnectionFailedEvent)
            .RaiseGuarded();
    // Messages come after the connection events, so handlers run when listeners already know of a
    // disconnection or failure from the same frame.
    for (const IncomingMessage& message : news.messages)
        Dispatch(message);
}

void NetworkManager::OnAppQuit() {
    // The pointer is null on a duplicate manager that never got as far as making its connections.
    if (m_Connections)
        m_Connections->Shutdown();
}

void NetworkManager::Dispatch(const IncomingMessage& message) {
    // A message without a session counts as `Unassigned`, matches neither branch and is dropped.
    const SessionType type = message.Session ? message.Session->GetSessionType() : Unassigned;
    // Guards each message by itself, so an exception in one handler is logged and the remaining
    // messages of the frame are still handled.
    try {
        if (type == LobbyServer)
            Lobby_Inbound::Instance().HandleIncomingMessage(message);
        else if (type == RoutingServer)
            Routing_Inbound::Instance().HandleIncomingMessage(message);
    } catch (const std::exception& error) {
        Log::Error(
            "Exception in NetworkManager update loop [{}]. Message Tag [{}] for SessionType [{}]",
            error.what(), message.Tag, NameOf(type));
    }
}

void NetworkManager::ConnectToGameServerGameLift(const std::string& address, int port,
                                                 const std::string& playerSessionId) {
    // Has to be stored before connecting, because `MakeGameLogin` copies it into the login packet
    // during that call. The join is armed beforehand too, so that it is in place whenever the
    // connection is reported.
    m_PlayerSessionID = playerSessionId;
    m_ArmedJoin = ArmedJoin::IslandRoom;
    ConnectToGameServerIP(address, port);
}

void NetworkManager::ConnectToGameServerIP(const std::string& ip, int port) {
    DeveloperLog("[NetworkManager] ConnectToGameServerIP - IP: {} Port: {}", ip, port);
    m_Connections->Connect(LobbyServer, {ip, port}, true, MakeGameLogin());
}

void NetworkManager::ConnectToGameServerAddress(const std::string& name, int port) {
    DeveloperLog("[NetworkManager] ConnectToGameServerAddress - IP: {} Port: {}", name, port);
    m_Connections->Connect(LobbyServer, {name, port}, false, MakeGameLogin());
}

Bytes NetworkManager::MakeGameLogin() const {
    return LOGIN.ToServer({NetworkPlayer::LocalUserName, NetworkPlayer::LocalConsoleId, Platform,
                           m_PlayerSessionID, 1});
}

void NetworkManager::DisconnectFromGameServer() {
    // Without this, a join armed for the abandoned connection could be sent on the next one.
    m_ArmedJoin = ArmedJoin::None;
    m_Connections->Disconnect(LobbyServer);
}

bool NetworkManager::IsConnectedToGameServer() const {
    return m_Connections->GetSession(LobbyServer) != nullptr;
}

bool NetworkManager::IsConnectingToGame() {
    return IsConnecting(LobbyServer, "GAME SERVER");
}

void NetworkManager::SetConnectingToGame(bool connecting) {
    m_Connections->SetConnecting(LobbyServer, connecting);
}

// Tells whether an attempt is under way, and also ends one that has run too long. A wait of
// exactly `CONNECTING_TIMEOUT` still counts as connecting; beyond it the call logs the error,
// clears the state and answers false. The timeout is therefore noticed only when somebody asks,
// and later calls return false without logging again.
bool NetworkManager::IsConnecting(SessionType type, std::string_view serverName) {
    const std::optional<double> since = m_Connections->GetConnectingSince(type);
    if (!since)
        return false;
    const auto waited = static_cast<float>(Time::RealNow() - *since);
    if (waited <= CONNECTING_TIMEOUT)
        return true;
    Log::Error("[NetworkManager] TIMED OUT CONNECTING TO {} - RESETTING. WAITED FOR [{}] seconds.",
               serverName, waited);
    m_Connections->SetConnecting(type, false);
    return false;
}

void NetworkManager::OnGameServerConnected() {
    SetConnectingToGame(false);
    // Takes the armed join and clears it in one step, so it is sent once. Clearing it after the
    // event below could erase a join that a listener had just armed.
    const ArmedJoin armed = std::exchange(m_ArmedJoin, ArmedJoin::None);
    if (armed == ArmedJoin::IslandRoom)
        SendJoin(0, 0, std::nullopt);
    else if (armed == ArmedJoin::PendingRoom)
        JoinPendingRoom();
    // Raised after the join has been sent, so whatever listeners send follows the join request.
    OnGameServerConnectedEvent();

    // Fetched after the event, since a listener may have disconnected. UDP is attached only if the
    // session still exists, and uses the remote end point of its TCP socket.
    const SessionPtr session = m_Connections->GetSession(LobbyServer);
    if (UDPClientModule* udp = m_Connections->GetUDP(); udp && session)
        udp->AttachToSession(session, session->GetHandler()->GetSocket().GetRemoteEndPoint());
}

void NetworkManager::SendJoin(uint32_t roomId, uint32_t reservationId,
                              const std::optional<Bytes>& extraData) {
    // Announced before sending, so that a quick reply cannot come before it is expected.
    m_Connections->ExpectReply(JOIN_ROOM.Tag);
    SendNetworkMessage(JOIN_ROOM, {roomId, reservationId, extraData});
}

void NetworkManager::RoomJoined(Bytes snapshot) {
    // Stored before the event, so that listeners can already read the room data.
    m_RoomJoinData = std::move(snapshot);
    SetConnectingToGame(false);
    OnRoomJoinedEvent();
}

void NetworkManager::RoomJoinedFailed() {
    SetConnectingToGame(false);
    OnRoomJoinedFailedEvent();
}

void NetworkManager::ConfirmUDPConnection() {
    m_Connections->ConfirmUDP(RemoteSessionId);
}

void NetworkManager::SendNetworkMessageUntyped(const NetworkMessageBase& message,
                                               SessionType target) {
    SendNetworkMessageRaw(message.GenerateMessagePacket(), target);
}

void NetworkManager::SendNetworkMessageRaw(ByteSpan frame, SessionType target) {
    // Just these two targets are accepted. A wrong target is logged as an error, while a missing
    // session gives only a warning, because that can happen in normal play.
    if (target != LobbyServer && target != RoutingServer) {
        Logger::WriteLineError("[NetworkManager] Invalid send target: {}", NameOf(target));
    } else if (const SessionPtr session = m_Connections->GetSession(target)) {
        m_Connections->GetTCP().SendMessage(frame, *session);
    } else {
        Logger::WriteLineWarning(
            "[NetworkManager] {} session is not connected, cannot send message",
            target == LobbyServer ? "Game" : "Routing");
    }
}

void NetworkManager::SendUDPNetworkMessageRaw(ByteSpan payload, const NetworkMessageBase& message,
                                              SessionType target) {
    UDPClientModule* udp = m_Connections->GetUDP();
    if (!udp)
        Logger::WriteLine("(b) Attempting to send UDP message, but UDP module is null.");
    else if (const SessionPtr session = m_Connections->GetSession(target))
        udp->SendMessage(message.AppendMessagePacketUDP(++session->UDPFrame, payload), *session);
}

void NetworkManager::ChangeNetworkSettings(int index) {
    // An index outside the list changes nothing; with three options, 0 to 2 are valid.
    if (index >= 0 && index < std::ssize(m_NetworkSettingsOptions))
        ChangeNetworkSettings(*m_NetworkSettingsOptions[index]);
}

void NetworkManager::ChangeNetworkSettings(const NetworkSettings& settings) {
    CurrentNetworkSettings = settings.GetSettings();
}

void NetworkManager::ResetNetworkSettingsDefault() {
    if (m_NetworkSettings)
        ChangeNetworkSettings(*m_NetworkSettings);
}

int NetworkManager::TakeTCPSentBytes() {
    // Reading resets the count, as in the three methods below, so each call gives the bytes since
    // the last one. Two callers would split the total between them.
    return m_Connections->GetTCP().GetSentBytesAndClear();
}

int NetworkManager::TakeTCPReceievedBytes() {
    return m_Connections->GetTCP().GetReceivedBytesAndClear();
}

int NetworkManager::TakeUDPSentBytes() {
    UDPClientModule* udp = m_Connections->GetUDP();
    return udp ? udp->GetSentBytesAndClear() : 0;
}

int NetworkManager::TakeUDPReceievedBytes() {
    UDPClientModule* udp = m_Connections->GetUDP();
    return udp ? udp->GetReceivedBytesAndClear() : 0;
}

float NetworkManager::GetPacketLoss() const {
    const UDPClientModule* udp = m_Connections->GetUDP();
    // A result of 0 can also mean that there is no UDP module, not only that no packets were lost.
    return udp ? udp->GetPacketLoss() : 0;
}

bool NetworkManager::IsTransportBusy() const {
    // Covers both working threads and bytes still in transit, as either one alone can be idle
    // while the other is not.
    return m_Connections->AreThreadsBusy() || m_Connections->AreBytesOnTheWay();
}

int NetworkManager::GetGameSessionPing() const {
    const SessionPtr session = m_Connections->GetSession(LobbyServer);
    if (!session)
        return 0;
    // Follows the presence of the UDP module, not whether UDP has been confirmed. The 0 returned
    // above stands for no session, so callers should not read it as a very fast connection.
    return m_Connections->GetUDP() ? session->GetPingUDP() : session->GetPing();
}

}
