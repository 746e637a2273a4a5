// The server role of the TCP module, and finding such a server on the LAN.

#include "network/transport/tcp_module.h"

#include "network/transport/socket_handler.h"
#include "network/wire/network_log.h"

namespace Network {

namespace {

constexpr int ListenBacklog = 100;
constexpr int SendTimeoutMs = 2000;
constexpr int SendBufferSize = 163840;
constexpr size_t DatagramBufferSize = 10024;
constexpr double LookIntervalSeconds = 1;

struct TextDatagram {
    std::string text;
    EndPoint sender;
};

// Gives none when nothing has arrived. Only the bytes received are decoded; the rest of the buffer
// is zeros.
std::optional<TextDatagram> ReceiveText(Socket& socket) {
    Bytes buffer(DatagramBufferSize);
    const std::optional<Socket::Datagram> datagram = socket.ReceiveFrom(buffer);
    if (!datagram)
        return std::nullopt;
    return TextDatagram{FromNetworkEncoding(std::span(buffer).first(datagram->size)),
                        datagram->sender};
}

// The whole text must be a number that fits 16 bits: "8888" gives 8888, while "8888x" stops before
// the end, "65536" is out of range and an empty text has no digits, so all three give none.
std::optional<uint16_t> ParsePort(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return port;
}

}

void TCPModule::StartListeningThread() {
    const std::string name = fmt::format("{} Listening Thread", GetModuleName());
    Logger::WriteLine("[{}(CommModuleBase)] StartListeningThread - named ({}) @ NULL:{}",
                      GetModuleName(), name, GetListenPort());
    // The old listener goes first, so that its port is free when the new one binds.
    StopListeningThread();
    StartRefusedThreads();
    m_ListenerThread =
        std::make_unique<Worker>(m_Clock, name, [this](Worker& worker) { StartListening(worker); });
}

void TCPModule::StopListeningThread() {
    // Does nothing when no listener was started, so `Shutdown` can call it in every case.
    m_ListenerThread.reset();
}

void TCPModule::StartListening(Worker& worker) {
    Socket listener = Socket::Tcp();
    Logger::WriteLine("[TCPModule] StartListening - on port [{}]", GetListenPort());
    listener.Bind(m_ListenPort);
    listener.Listen(ListenBacklog);
    // Port 0 is replaced by the port the system picked, which is what discovery answers then
    // carry. Listening again on this module asks for that same port.
    m_ListenPort = listener.GetLocalEndPoint().port;
    while (worker.AwaitInput(listener) != Worker::Outcome::Stopped)
        ListenCallback(listener, worker);
}

void TCPModule::ListenCallback(Socket& listener, const Worker& worker) {
    // The wait may report a client that has gone by now, so finding none is normal.
    std::optional<Socket> accepted = listener.Accept();
    if (!accepted)
        return;
    // Caught here so that trouble with one client does not end the loop that accepts the others. A
    // socket not yet handed to a session closes on the way out.
    try {
        listener.SetSendLimits(SendTimeoutMs, SendBufferSize);
        Logger::WriteLine(
            "[TCPModule] ListenCallback - [{}] thread accepted a connection from [{}]",
            worker.GetName(), accepted->GetRemoteEndPoint().ToString());
        // `accepted` is moved from here, so its address had to be logged before. The session is
        // registered before its thread starts, because `Dispatch` drops messages of sessions that
        // are not in the list.
        const SessionPtr session = AddSession(std::make_shared<SocketHandler>(std::move(*accepted)),
                                              SessionType::Unassigned);
        try {
            // `session` is captured by value, which keeps it alive for as long as the thread reads
            // from it.
            StartThread("Receive Thread", [this, session](Worker& receiver) {
                ReceiveUntilClosed(session, receiver);
            });
        } catch (const std::system_error& error) {
            // Unread, the client would wait for the heartbeat to find it silent.
            Logger::WriteLineError("[TCPModule] ListenCallback - The system refused a thread [{}]; "
                                   "the connection is closed",
                                   error.what());
            session->GetHandler()->Close();
            // The heartbeat pass takes it off the list later.
            QueueForRemoval(session->GetHandler());
        }
    } catch (const std::exception& error) {
        Logger::CatchException(error.what());
    }
}

void TCPModule::StartBroadcastingThread(int port) {
    StartThread("Broadcast Thread",
                [this, port](Worker& worker) { StartBroadcasting(port, worker); });
}

void TCPModule::StartBroadcasting(int port, Worker& worker) {
    Socket socket = Socket::Udp();
    socket.Bind(port);
    while (worker.AwaitInput(socket) != Worker::Outcome::Stopped) {
        // The text is logged but not checked: whatever it says, the sender gets an answer.
        const std::optional<TextDatagram> call = ReceiveText(socket);
        if (!call)
            continue;
        Logger::WriteLineWarning(
            "[TCPModule] StartBroadcasting - Received {} from {}, sending response", call->text,
            call->sender.host);
        // The port is read for each answer and sent as text, so 5000 travels as "5000", which
        // `ParsePort` reads back at the other end.
        socket.SendTo(ToNetworkEncoding(std::to_string(GetListenPort())), call->sender);
    }
}

void TCPModule::StartLookerThread(const EndPoint& target) {
    Logger::WriteLineWarning("[TCPModule] StartLookerThread named (Looker Thread)");
    // `target` is copied into the job, since the default argument is a temporary that is gone once
    // this call returns.
    StartThread("Looker Thread",
                [this, target](Worker& worker) { LookForBroadcast(target, worker); });
}

void TCPModule::LookForBroadcast(const EndPoint& target, Worker& worker) {
    Socket socket = Socket::Udp();
    socket.AllowBroadcast();
    while (!worker.IsStopping()) {
        socket.SendTo(ToNetworkEncoding("Client"), target);
        // A fixed deadline keeps the calls a second apart: after a useless answer at 0.3 seconds
        // the next wait is for the remaining 0.7, not for a full second.
        const double nextCall = m_Clock->Now() + LookIntervalSeconds;
        while (worker.AwaitInput(socket, nextCall - m_Clock->Now()) == Worker::Outcome::Ready) {
            if (OnBroadcastFound(socket))
                return;
        }
    }
}

// The host comes from the datagram's sender and the port from its text, because the sender's own
// port belongs to the discovery socket. False means that the answer held no port and the search
// goes on.
bool TCPModule::OnBroadcastFound(Socket& socket) {
    const std::optional<TextDatagram> answer = ReceiveText(socket);
    const std::optional<uint16_t> port = answer ? ParsePort(answer->text) : std::nullopt;
    if (!port)
        return false;
    Logger::WriteLine("[TCPModule] OnBroadcastFound - Found server at {} - Connecting",
                      answer->sender.host);
    BeginConnectionToIP(answer->sender.host, *port, SessionType::LobbyServer);
    return true;
}

}
