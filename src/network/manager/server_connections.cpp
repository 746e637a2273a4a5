/*
 * Carries connections and messages from the transport's callbacks to a caller that polls once a
 * frame. Connect stores a login frame and starts an attempt; OnSessionConnected keeps the session
 * and sends that frame, and later callbacks add to m_News until TakeNews swaps it out.
 * m_ExpectedTag names the reply that the game server still owes, which tells a failed login from
 * an ordinary end. m_Mutex guards this state and is not recursive, so connections are opened,
 * closed and written to only after it is released.
 */
#include "network/manager/server_connections.h"

#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "network/transport/socket_handler.h"
#include "network/wire/lobby_messages.h"
#include "network/wire/network_log.h"

namespace Network {

ServerConnections::ServerConnections(bool usesUDP)
    : m_ClockTime(Time::RealNow()),
      m_Clock(std::make_shared<TransportClock>(FrameLoop::IsClockStepped()
                                                   ? TransportClock::Kind::Stepped
                                                   : TransportClock::Kind::Real)) {
    m_CommModule.OnNewSession = std::bind_front(&ServerConnections::OnSessionConnected, this);
    m_CommModule.OnSessionQuit = std::bind_front(&ServerConnections::OnSessionDisconnected, this);
    m_CommModule.OnMessageReceivedEvent =
        std::bind_front(&ServerConnections::OnMessageReceived, this);
    m_CommModule.OnConnectionTimedOut =
        std::bind_front(&ServerConnections::OnConnectionTimedOut, this);
    if (!usesUDP)
        return;
    // Frames that the UDP module passes to this callback travel over the TCP game session, and are
    // dropped while none is connected.
    m_UDPModule = std::make_unique<UDPClientModule>(m_Clock, [this](const Bytes& frame) {
        if (const SessionPtr session = GetSession(SessionType::LobbyServer))
            m_CommModule.SendMessage(frame, *session);
    });
    // This is a copy, so the TCP module's handler must be set first. Messages from both channels
    // land in one list.
    m_UDPModule->OnMessageReceivedEvent = m_CommModule.OnMessageReceivedEvent;
}

ServerConnections::~ServerConnections() {
    // The callbacks hold a bare `this`, so the modules are shut down while the state they use
    // still exists.
    Shutdown();
}

void ServerConnections::Connect(SessionType type, const EndPoint& server, bool isIPAddress,
                                Bytes loginFrame) {
    // Has to come first, since it clears the login frame and start time that are set below.
    Disconnect(type);
    {
        // Everything is in place before the attempt begins, because OnSessionConnected may run on
        // another thread at once. It takes an empty login frame for an abandoned attempt, so
        // `loginFrame` must never be empty.
        const std::lock_guard lock(m_Mutex);
        Of(type).loginFrame = std::move(loginFrame);
        Of(type).connectingSince = Time::RealNow();
        if (type == SessionType::LobbyServer)
            m_News.gameAttemptIsOver = false;
    }
    if (isIPAddress)
        m_CommModule.BeginConnectionToIP(server.host, server.port, type);
    else
        m_CommModule.BeginConnectionToAddress(server.host, server.port, type);
}

void ServerConnections::Disconnect(SessionType type) {
    m_CommModule.CancelConnecting(type);
    SessionPtr session;
    {
        const std::lock_guard lock(m_Mutex);
        Server& server = Of(type);
        session = server.session;
        server.loginFrame.clear();
        server.connectingSince.reset();
        // Without the tag, OnSessionDisconnected reports the session's end but no failed
        // connection.
        if (type == SessionType::LobbyServer)
            m_ExpectedTag.reset();
    }
    // The stored pointer is left for OnSessionDisconnected to clear; until then GetSession hides a
    // session that is no longer connected.
    if (session)
        m_CommModule.RemoveSession(*session->GetHandler());
    if (m_UDPModule && type == SessionType::LobbyServer)
        m_UDPModule->Shutdown();
}

void ServerConnections::Shutdown() {
    m_CommModule.Shutdown();
    if (m_UDPModule)
        m_UDPModule->Shutdown();
}

SessionPtr ServerConnections::GetSession(SessionType type) const {
    const std::lock_guard lock(m_Mutex);
    const SessionPtr& session = Of(type).session;
    return session && session->IsConnected() ? session : nullptr;
}

std::optional<double> ServerConnections::GetConnectingSince(SessionType type) const {
    const std::lock_guard lock(m_Mutex);
    return Of(type).connectingSince;
}

void ServerConnections::SetConnecting(SessionType type, bool connecting) {
    const std::lock_guard lock(m_Mutex);
    Of(type).connectingSince = connecting ? std::optional(Time::RealNow()) : std::nullopt;
}

void ServerConnections::ExpectReply(uint32_t tag) {
    const std::lock_guard lock(m_Mutex);
    m_ExpectedTag = tag;
}

void ServerConnections::ConfirmUDP(uint32_t remoteSessionId) {
    if (!m_UDPModule)
        return;
    m_UDPModule->StartUDPConfirmation(remoteSessionId, [this](bool confirmed) {
        // The result waits in the news for the next TakeNews; until then udpConfirmed is empty,
        // which is distinct from false.
        const std::lock_guard lock(m_Mutex);
        m_News.udpConfirmed = confirmed;
    });
}

ServerConnections::News ServerConnections::TakeNews() {
    News news;
    {
        const std::lock_guard lock(m_Mutex);
        // Leaves a fresh News behind, so each event is handed out once.
        std::swap(news, m_News);
    }
    // After the news is taken, so that what the threads now wake for always lands in the next
    // frame.
    const double now = Time::RealNow();
    // Advances by the time since the last call: from 10.00 to 10.25 is a step of 0.25. m_ClockTime
    // is outside the lock, so only one thread may call this.
    m_Clock->Advance(now - std::exchange(m_ClockTime, now));
    return news;
}

std::vector<NetworkPlayerPtr> ServerConnections::GetPlayers() const {
    const std::lock_guard lock(m_Mutex);
    // The copy lets callers walk the list while a transport thread empties it. The players
    // themselves are shared.
    return m_NetworkPlayers;
}

void ServerConnections::AddPlayer(NetworkPlayerPtr player) {
    const std::lock_guard lock(m_Mutex);
    m_NetworkPlayers.push_back(std::move(player));
}

void ServerConnections::RemovePlayer(const NetworkPlayerPtr& player) {
    const std::lock_guard lock(m_Mutex);
    // Compares pointers, not identifiers, and does nothing if the session's end has already
    // emptied the list.
    std::erase(m_NetworkPlayers, player);
}

void ServerConnections::OnSessionConnected(const SessionPtr& session) {
    Bytes loginFrame;
    {
        const std::lock_guard lock(m_Mutex);
        Server& server = Of(session->GetSessionType());
        // Swapping takes the frame out, so it is sent only once.
        loginFrame.swap(server.loginFrame);
        if (!loginFrame.empty())
            server.session = session;
        // True only when the session was stored just now as the game session. The tag is set
        // before the login goes out, so that even an immediate reply is matched in
        // OnMessageReceived.
        if (m_Game.session == session) {
            m_ExpectedTag = LobbyToClient_Messages::LOGIN.Tag;
            // The last frames of the session before may have been handled after its end.
            m_NetworkPlayers.clear();
        }
    }
    // Without a login, the attempt was given up in the very moment in which it succeeded.
    if (loginFrame.empty())
        m_CommModule.RemoveSession(*session->GetHandler());
    else
        m_CommModule.SendMessage(loginFrame, *session);
}

void ServerConnections::OnSessionDisconnected(const SessionPtr& session) {
    const std::lock_guard lock(m_Mutex);
    if (m_Routing.session == session)
        m_Routing.session = nullptr;
    // A session that has already been replaced must not disturb its successor's state or players.
    if (m_Game.session != session)
        return;
    m_Game.session = nullptr;
    m_Game.connectingSince.reset();
    m_NetworkPlayers.clear();
    m_News.gameDisconnected = m_News.gameAttemptIsOver = true;
    // If the login is still unanswered, the news holds both a failure and a disconnection. Once it
    // has been answered the tag is gone, and only the disconnection is reported.
    if (std::exchange(m_ExpectedTag, std::nullopt) == LobbyToClient_Messages::LOGIN.Tag)
        m_News.connectionFailed = true;
}

void ServerConnections::OnMessageReceived(const IncomingMessage& message) {
    const std::lock_guard lock(m_Mutex);
    // Queued under the same lock that clears the tag, so no one can see the wait as over while the
    // message is still missing. Only the game session can end the wait, as the routing server's
    // tags may coincide.
    m_News.messages.push_back(message);
    if (message.Session == m_Game.session && message.Tag == m_ExpectedTag)
        m_ExpectedTag.reset();
}

void ServerConnections::OnConnectionTimedOut(SessionType type) {
    Logger::WriteLineWarning("[NetworkManager] OnConnectionTimedOut: {}", NameOf(type));
    const std::lock_guard lock(m_Mutex);
    Of(type).connectingSince.reset();
    // Set for either server, whereas gameAttemptIsOver concerns the game server alone.
    m_News.connectionFailed = true;
    if (type == SessionType::LobbyServer)
        m_News.gameAttemptIsOver = true;
}

bool ServerConnections::AreBytesOnTheWay() const {
    const std::lock_guard lock(m_Mutex);
    return std::ranges::any_of(std::array{&m_Game, &m_Routing}, [](const Server* server) {
        if (!server->session)
            return false;
        SocketHandler& handler = *server->session->GetHandler();
        // A full send buffer leaves the socket unwritable, with frames waiting in the handler for
        // room, and both are bytes on the way until the connection ends.
        const Socket& socket = handler.GetSocket();
        return !socket.HasEnded() && (handler.HasBacklog() || socket.GetUnacknowledgedBytes() > 0);
    });
}

// After a login is sent, idle threads alone do not mean that nothing is pending: this stays true
// while the socket is open and the expected tag has not arrived.
bool ServerConnections::IsWorkInFlight() const {
    if (AreThreadsBusy())
        return true;
    {
        const std::lock_guard lock(m_Mutex);
        if (!m_ExpectedTag || !m_Game.session)
            return false;
        if (!m_Game.session->GetHandler()->GetSocket().HasEnded())
            return true;
    }
    // The server has hung up in place of answering, which the threads may not have seen yet.
    return AreThreadsBusy();
}

}
