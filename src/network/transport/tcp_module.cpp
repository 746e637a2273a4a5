/*
 * Runs each connection on a receiving loop, beside two threads that ping the servers and check for
 * silent sessions once a second. `ConnectTo` opens a socket, registers it as a session and then
 * stays in `ReceiveUntilClosed` on the same worker. Bytes read there go through the handler's
 * frame reader to `Dispatch`, which deals with pings and disconnects and hands other messages to
 * the listener. Sessions that end are queued, and the heartbeat pass removes them from its own
 * thread.
 */
#include "network/transport/tcp_module.h"

#include "network/transport/socket_handler.h"
#include "network/wire/lobby_messages.h"
#include "network/wire/network_log.h"

namespace Network {

namespace {

constexpr int ConnectTimeoutMs = 10000;
/// Between a connection coming up and its session being registered.
constexpr double SettleSeconds = 1;
constexpr double PassSeconds = 1;
constexpr size_t ReceiveBufferSize = 10024;

constexpr std::array<uint8_t, 5> PingFrame{LobbyToClient_Messages::PING.Tag};
constexpr std::array<uint8_t, 5> DisconnectFrame{LobbyToClient_Messages::DISCONNECT.Tag};

/// A job that makes one pass a second, whatever went wrong in the pass before.
Worker::Job EverySecond(std::function<void()> pass) {
    return [pass = std::move(pass)](Worker& worker) {
        // The sleep comes first, so the first pass runs a second after the start. The `try` sits
        // inside the loop so that a failed pass does not end the job.
        while (worker.Sleep(PassSeconds)) {
            try {
                pass();
            } catch (const std::exception& error) {
                Logger::CatchException(error.what());
            }
        }
    };
}

void LogSendFailure(const std::system_error& error) {
    Logger::WriteLine("[TCPModule] SendCallback - Socket Exception [{}]", error.what());
}

/// A peer that goes away on bytes it has not read resets the connection, as a server may that
/// shuts down, drops the client or stops unexpectedly. That ends the session as a close does, but
/// what was in flight is lost, so it is logged as a warning.
bool IsReset(const std::exception& error) {
    // The pointer form of the cast gives null for other kinds of exception instead of throwing.
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system && (system->code() == std::errc::connection_reset ||
                      system->code() == std::errc::connection_aborted);
}

// A failure is logged and not passed on, so `ReceiveUntilClosed` still reads what has already
// arrived in that round.
void SendBacklog(SocketHandler& handler) {
    try {
        handler.SendPending();
    } catch (const std::system_error& error) {
        LogSendFailure(error);
    }
}

}

TCPModule::TCPModule(std::shared_ptr<TransportClock> clock, int listenPort)
    : CommModuleBase(ConnectionType::TCP, std::move(clock)), m_ListenPort(listenPort) {
    KeepRunning("Heartbeat Thread", EverySecond([this] { DoHeartBeats(); }));
    KeepRunning("Ping Thread", EverySecond([this] { DoPings(); }));
}

// The jobs capture `this`, so they are stopped while the members they use still exist.
TCPModule::~TCPModule() {
    Shutdown();
}

void TCPModule::SendMessage(std::span<const uint8_t> packet, ConnectionSession& target) {
    if (!target.IsConnected())
        return;
    // Counted before the attempt, so packets whose sending fails are included.
    m_SentBytes += static_cast<int>(packet.size());
    try {
        target.GetHandler()->Send(packet);
    } catch (const std::system_error& error) {
        LogSendFailure(error);
    }
}

// Threads stop first, so that none adds a session while the goodbyes go round. The frame must go
// before `Close`, because `SendMessage` drops packets for a closed session.
void TCPModule::Shutdown() {
    StopListeningThread();
    StopThreads();
    for (const SessionPtr& session : GetSessions()) {
        SendMessage(DisconnectFrame, *session);
        session->GetHandler()->Close();
    }
}

void TCPModule::ConnectTo(const EndPoint& endPoint, SessionType type, Worker& worker) {
    Logger::WriteLine("[TCPModule] ConnectTo - Connecting to: {} @[{}]", NameOf(type),
                      endPoint.ToString());
    std::optional<Socket> socket = OpenConnection(endPoint, worker);
    // Returning here destroys `socket`, which closes a connection that did come up.
    if (!FinishAttempt(worker))
        return;
    if (!socket) {
        ReportFailedAttempt(type);
        return;
    }
    // The session is registered before `OnConnectedEvent`, so a listener that sends from the event
    // has a session to send to.
    const SessionPtr session =
        AddSession(std::make_shared<SocketHandler>(std::move(*socket)), type);
    if (OnConnectedEvent)
        OnConnectedEvent();
    ReceiveUntilClosed(session, worker);
}

std::optional<Socket> TCPModule::OpenConnection(const EndPoint& endPoint, Worker& worker) {
    try {
        Socket socket = Socket::Tcp();
        socket.BeginConnect(endPoint);
        worker.AwaitConnection(socket, ConnectTimeoutMs);
        // Whether the wait ended by success, refusal or timeout is settled by `IsEstablished`. It
        // is asked again after the pause, so a server that accepts and then closes within that
        // second counts as a failed attempt.
        if (socket.IsEstablished() && worker.Sleep(SettleSeconds) && socket.IsEstablished()) {
            Logger::WriteLine("[TCPModule] OnConnected - Connected to server @[{}]",
                              socket.GetRemoteEndPoint().ToString());
            return socket;
        }
        // Being told to stop is not a failed connection, so it raises no warning.
        if (!worker.IsStopping())
            Logger::WriteLineWarning("[TCPModule] ConnectTo - Connection timed out.");
    } catch (const std::exception& error) {
        Logger::WriteLine(
            "[TCPModule] ConnectTo - Exception connecting to server - exception is: {}",
            error.what());
    }
    return std::nullopt;
}

void TCPModule::ReceiveUntilClosed(const SessionPtr& session, Worker& worker) {
    SocketHandler& handler = *session->GetHandler();
    Bytes buffer(ReceiveBufferSize);
    try {
        // `IsConnected` is asked after the wait, because `Close` clears the flag and then wakes
        // this thread.
        while (handler.AwaitTraffic(worker) && handler.IsConnected()) {
            SendBacklog(handler);
            const std::optional<size_t> count = handler.GetSocket().Receive(buffer);
            // The wait can also end because there is room to send or a packet was queued, with
            // nothing to read.
            if (!count)
                continue;
            if (*count == 0) {
                Logger::WriteLine("[TCPModule] ReceiveMessageCallback - No bytes to read");
                QueueForRemoval(session->GetHandler());
                return;
            }
            m_ReceivedBytes += static_cast<int>(*count);
            // One read may hold several frames or part of one; the reader belongs to the handler,
            // so an unfinished frame lasts until the next read.
            handler.GetFrameReader().ExtractMessages(
                std::span(buffer).first(*count),
                [&](IncomingMessage message) { Dispatch(session, std::move(message)); });
        }
    } catch (const std::exception& error) {
        if (IsReset(error))
            Logger::WriteLineWarning(
                "[TCPModule] ReceiveMessageCallback - The connection was reset [{}]", error.what());
        else
            Logger::CatchException(error.what());
        handler.Close();
        QueueForRemoval(session->GetHandler());
    }
}

void TCPModule::Dispatch(const SessionPtr& session, IncomingMessage message) {
    if (message.Tag == LobbyToClient_Messages::PING.Tag) {
        session->DoHeartBeat();
        // Only a client's ping is answered. A server's ping is the reply to one from `DoPings`,
        // and answering it would send pings back and forth without end.
        if (session->GetSessionType() == SessionType::Client)
            SendMessage(PingFrame, *session);
        if (OnPing)
            OnPing(static_cast<float>(session->GetPing()));
    } else if (message.Tag == LobbyToClient_Messages::DISCONNECT.Tag) {
        QueueForRemoval(session->GetHandler());
    } else if (OnMessageReceivedEvent && std::ranges::count(GetSessions(), session) > 0) {
        // Reached only if the session was still registered a moment ago; messages from a removed
        // one are dropped.
        message.Session = session;
        OnMessageReceivedEvent(message);
    }
}

void TCPModule::DoPings() {
    for (const SessionPtr& session : GetSessions()) {
        // Read once, since another thread may change the type between the two comparisons.
        const SessionType type = session->GetSessionType();
        if (type != SessionType::LobbyServer && type != SessionType::RoutingServer)
            continue;
        // Started before sending, so that a quick reply finds the timer running.
        session->StartPingTimer();
        SendMessageToAll(PingFrame);
        if (OnPing)
            OnPing(static_cast<float>(session->GetPing()));
    }
}

void TCPModule::DoHeartBeats() {
    for (const SessionPtr& session : GetSessions()) {
        if (!session->CheckHeartbeat())
            QueueForRemoval(session->GetHandler());
    }
    // Also clears what the receiving threads have queued since the last pass.
    RemoveQueuedSessions();
}

}
