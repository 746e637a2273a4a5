/*
 * Opens a UDP socket towards the game server, asks for the channel over TCP with CONNECT_UDP, then
 * sends that message as datagrams until something comes back. Two workers share the module: a ping
 * thread that the constructor asks for, and a channel thread that first confirms and then
 * receives. m_Mutex guards the session, the socket and the loss record, while the atomic
 * m_IsConfirmed tells the ping thread when it may send. A socket has to be opened before
 * StartUDPConfirmation, which takes the one current at that moment and reports failure without
 * one.
 */
#include "network/transport/udp_client_module.h"

#include "network/transport/socket_handler.h"
#include "network/wire/lobby_messages.h"
#include "network/wire/network_log.h"

namespace Network {

namespace {

using namespace LobbyToClient_Messages;

/// No datagram is larger.
constexpr size_t UdpReceiveBufferSize = 65536;
constexpr int SendTimeToLive = 128;
constexpr int ConfirmationTimeToLive = 64;
constexpr int ConfirmationAttempts = 5;
// With five attempts, a silent server is given up after about 5 * 3 = 15 seconds.
constexpr double ConfirmationWaitSeconds = 3;
constexpr double PingIntervalSeconds = 2;
constexpr double PingRepeatSeconds = 0.1;
// Bytes of the frame number at the start of each UDP payload. The length in the frame header
// includes them.
constexpr int FrameNumberSize = 2;

}

UDPClientModule::UDPClientModule(std::shared_ptr<TransportClock> clock, GameSender sendToGameServer)
    : CommModuleBase(ConnectionType::UDP, std::move(clock)),
      m_SendToGameServer(std::move(sendToGameServer)), m_Buffer(UdpReceiveBufferSize) {
    // Comes last, when all members exist, because the job reads them from another thread.
    KeepRunning("UDP Ping Thread", [this](Worker& worker) { DoPings(worker); });
}

UDPClientModule::~UDPClientModule() {
    // The ping job captures this object, and its members are gone before the base class destructor
    // runs, so the threads have to end here.
    StopThreads();
    Shutdown();
}

void UDPClientModule::SendMessage(std::span<const uint8_t> packet, ConnectionSession& target) {
    // Counted before the attempt, so a send that fails is included. SendProbe counts only what was
    // sent.
    m_SentBytes += static_cast<int>(packet.size());
    try {
        // The socket comes from the target's own handler, where AttachToSession put it, and not
        // from m_Socket. A missing one is logged like a failed send; the caller is not told of
        // either.
        const std::shared_ptr<Socket> socket = target.GetHandler()->GetUDPSocket();
        if (!socket)
            throw std::runtime_error("The session has no UDP socket");
        socket->SetTimeToLive(SendTimeToLive);
        socket->Send(packet);
    } catch (const std::exception& error) {
        Logger::CatchException(error.what());
    }
}

void UDPClientModule::Shutdown() {
    // Joins the channel thread before the flag is cleared. In the other order, a confirmation just
    // finishing could set the flag to true again after the shutdown.
    m_ChannelThread.reset();
    m_IsConfirmed = false;
    const std::lock_guard lock(m_Mutex);
    m_ServerSession = nullptr;
    if (m_Socket)
        std::exchange(m_Socket, nullptr)->Shutdown();
}

void UDPClientModule::AttachToSession(const SessionPtr& session, const EndPoint& endPoint) {
    Shutdown();
    session->GetHandler()->SetUDPSocket(SetSendPoint(endPoint));
    // Locked only now, because SetSendPoint reaches OpenSocket, which takes the same non-recursive
    // mutex.
    const std::lock_guard lock(m_Mutex);
    m_ServerSession = session;
}

void UDPClientModule::StartListeningFrom(const EndPoint& endPoint) {
    Shutdown();
    const std::shared_ptr<Socket> socket = OpenSocket(endPoint);
    if (!StartChannel([this, socket](Worker& worker) { ReceiveUntilClosed(*socket, worker); }))
        return;
    Logger::WriteLine("[UDPClientModule] StartListeningFrom - UDP Socket Binded To @[{}]",
                      socket->GetLocalEndPoint().ToString());
    Logger::WriteLine("[UDPClientModule] StartListeningFrom - UDP Receiving From To @[{}]",
                      endPoint.host);
    m_SendToGameServer(CONNECT_UDP.GenerateMessagePacket());
}

void UDPClientModule::StartUDPConfirmation(uint32_t remoteSessionId,
                                           std::function<void(bool)> onDone) {
    if (m_IsConfirmed)
        return;
    // Ends the previous channel thread first, since both would read into m_Buffer.
    m_ChannelThread.reset();
    const auto job = [=, this, socket = GetSocket()](Worker& worker) {
        m_IsConfirmed = socket && ConfirmUDPConnection(*socket, remoteSessionId, worker);
        // A stopped worker skips the callback, so a shutdown during the confirmation reports
        // nothing.
        if (worker.IsStopping())
            return;
        // Runs on the channel thread, and receiving starts only when it returns. The callback must
        // not call Shutdown or attach again, since both join this very thread.
        onDone(m_IsConfirmed);
        if (m_IsConfirmed)
            ReceiveUntilClosed(*socket, worker);
    };
    if (!StartChannel(job))
        onDone(false);
}

// The caller must have ended the old channel thread already. The new worker starts before the
// assignment destroys the old one, so for a while both would run.
bool UDPClientModule::StartChannel(Worker::Job job) {
    try {
        StartRefusedThreads();
        m_ChannelThread = std::make_unique<Worker>(m_Clock, "UDP Channel Thread", std::move(job));
        return true;
    } catch (const std::system_error& error) {
        Logger::WriteLineError("[UDPClientModule] The system refused a thread [{}]; the channel "
                               "stays closed",
                               error.what());
        return false;
    }
}

float UDPClientModule::GetPacketLoss() const {
    const std::lock_guard lock(m_Mutex);
    // Divides by 100 from the start, and slots not yet filled count as received: 3 gaps among the
    // first 10 frames give 0.03, not 0.3.
    return static_cast<float>(m_PacketLoss.count()) / m_PacketLoss.size();
}

void UDPClientModule::ConnectTo(const EndPoint& endPoint, SessionType, Worker& worker) {
    if (FinishAttempt(worker))
        SetSendPoint(endPoint);
}

std::shared_ptr<Socket> UDPClientModule::OpenSocket(const EndPoint& endPoint) {
    const auto socket = std::make_shared<Socket>(Socket::Udp());
    socket->BeginConnect(endPoint);
    const std::lock_guard lock(m_Mutex);
    // Published only after BeginConnect has returned, so other threads do not pick up a socket
    // that has yet to be given its end point.
    return m_Socket = socket;
}

std::shared_ptr<Socket> UDPClientModule::SetSendPoint(const EndPoint& endPoint) {
    Logger::WriteLineWarning("[UDPClientModule] ConnectTo - Setting Address @[{}] as Send Point",
                             endPoint.ToString());
    const std::shared_ptr<Socket> socket = OpenSocket(endPoint);
    Logger::WriteLineWarning("[UDPClientModule] ConnectTo - UDP Socket Binded To @[{}]",
                             socket->GetLocalEndPoint().ToString());
    m_SendToGameServer(CONNECT_UDP.GenerateMessagePacket());
    return socket;
}

bool UDPClientModule::ConfirmUDPConnection(Socket& socket, uint32_t remoteSessionId,
                                           Worker& worker) {
    socket.SetTimeToLive(ConfirmationTimeToLive);
    // Only an exception uses up an attempt. A wake-up without data, or an empty answer, sends
    // again without counting.
    for (int attemptsLeft = ConfirmationAttempts; attemptsLeft > 0 && !worker.IsStopping();) {
        try {
            socket.Send(CONNECT_UDP.GenerateMessagePacketUDP(remoteSessionId));
            Logger::WriteLineWarning("[UDPClientModule] ConfirmUDPConnection - Sending UDP "
                                     "Confirmation Message to [{}] - Waiting for reply.",
                                     socket.GetRemoteEndPoint().ToString());
            Logger::WriteLine("[UDPClientModule] ConfirmUDPConnection - Don't Fragment [{}]",
                              socket.IsDontFragment() ? "True" : "False");
            // Thrown so that a timeout shares the handler below with socket errors: it is logged
            // and costs one attempt.
            if (worker.AwaitInput(socket, ConfirmationWaitSeconds) == Worker::Outcome::TimeIsUp)
                throw std::system_error(std::make_error_code(std::errc::timed_out));
            const std::optional<Socket::Datagram> answer = socket.ReceiveFrom(m_Buffer);
            if (!answer || answer->size == 0)
                continue;
            Logger::WriteLineWarning("[UDPClientModule] ConfirmUDPConnection - Got UDP Response! "
                                     "Packet size [{}] from [{}]",
                                     answer->size, answer->sender.ToString());
            return true;
        } catch (const std::system_error& error) {
            Logger::WriteLineWarning("[UDPClientModule] ConfirmUDPConnection - Error waiting for "
                                     "response [{}] re-attempting",
                                     error.code().message());
            --attemptsLeft;
        }
    }
    return false;
}

void UDPClientModule::ReceiveUntilClosed(Socket& socket, Worker& worker) {
    while (worker.AwaitInput(socket) != Worker::Outcome::Stopped && m_IsConfirmed) {
        const std::optional<size_t> count = socket.Receive(m_Buffer);
        // A bare wake-up leaves nothing to read and the loop goes on, whereas a count of zero ends
        // it.
        if (!count)
            continue;
        if (*count == 0) {
            Logger::WriteLineWarning("[UDPClientModule] ReceiveMessageCallback - No bytes to read");
            return;
        }
        m_ReceivedBytes += static_cast<int>(*count);
        // A bad frame or a throwing event handler costs the rest of its datagram, but not the
        // channel.
        try {
            ReadDatagram(socket, std::span(m_Buffer).first(*count));
        } catch (const std::exception& error) {
            Logger::CatchException(error.what());
        }
    }
}

void UDPClientModule::ReadDatagram(Socket& socket, std::span<const uint8_t> datagram) {
    const SessionPtr session = GetServerSession();
    // One datagram may hold several frames back to back. A probe or a malformed frame ends the
    // reading, and what follows it is dropped.
    while (!datagram.empty()) {
        if (datagram.front() == PING.Tag)
            return SendProbe(socket, PING_REPLY.Tag);
        if (datagram.front() == PING_REPLY.Tag) {
            if (session)
                session->DoUDPHeartBeat();
            return;
        }
        const std::optional<FrameHeader> header = FrameHeader::Read(datagram);
        // The length is signed, so this also turns away negative values before they are used in
        // the size arithmetic below.
        if (!header || header->length < FrameNumberSize ||
            datagram.size() < header->size + FrameNumberSize)
            return;
        // Noted before the frame is known to be complete, so a truncated frame still counts as
        // having arrived.
        CheckFrame(VyxBitConverter::ToUInt16(datagram, header->size));
        const size_t frameSize = header->size + header->length;
        if (datagram.size() < frameSize)
            return;
        if (OnMessageReceivedEvent) {
            // The payload is handed over without its frame number. With a 5-byte header and a
            // length of 10, the frame takes 15 bytes and its payload is the 8 bytes from offset 7.
            OnMessageReceivedEvent(
                {header->tag, Bytes(datagram.data(), datagram.data() + frameSize),
                 header->size + FrameNumberSize,
                 static_cast<size_t>(header->length - FrameNumberSize), session});
        }
        datagram = datagram.subspan(frameSize);
    }
}

void UDPClientModule::CheckFrame(uint16_t number) {
    // Zero marks a frame without a number, which leaves the loss record alone.
    if (number == 0)
        return;
    const std::lock_guard lock(m_Mutex);
    const bool followsGap = number != m_LastFrame + 1;
    if (followsGap) {
        Logger::WriteLine(
            "[UDPClientModule] CheckFrame - Frame Lost! - Last Frame [{}] - This Frame [{}]",
            m_LastFrame, number);
    }
    // One slot per arriving frame, whatever the width of the gap: after frame 7, frame 9 sets its
    // slot, as frame 12 would, and the successor of either clears the next one. The index wraps at
    // 100, overwriting the oldest entry.
    m_PacketLoss[m_PacketLossIndex] = followsGap;
    m_PacketLossIndex = (m_PacketLossIndex + 1) % m_PacketLoss.size();
    m_LastFrame = number;
}

void UDPClientModule::DoPings(Worker& worker) {
    while (worker.Sleep(PingIntervalSeconds)) {
        const SessionPtr session = GetServerSession();
        const std::shared_ptr<Socket> socket = GetSocket();
        if (!session || !socket || !m_IsConfirmed)
            continue;
        session->StartUDPPingTimer();
        // UDP does not resend, so the probe is repeated while the session waits for its reply. The
        // other conditions end this when the channel is shut down or attached to another session.
        while (m_IsConfirmed && GetServerSession() == session && session->IsWaitingForUDPPing()) {
            SendProbe(*socket, PING.Tag);
            if (!worker.Sleep(PingRepeatSeconds))
                return;
        }
    }
}

void UDPClientModule::SendProbe(Socket& socket, uint32_t tag) {
    try {
        // A probe is the bare tag, with no length or frame number, so the tag must fit in one
        // byte. ReadDatagram recognises it by that first byte.
        socket.Send(std::array{static_cast<uint8_t>(tag)});
        ++m_SentBytes;
    } catch (const std::system_error& error) {
        Logger::CatchException(error.what());
    }
}

SessionPtr UDPClientModule::GetServerSession() const {
    const std::lock_guard lock(m_Mutex);
    return m_ServerSession;
}

// Returns a shared pointer copied under the lock, so the socket object outlives a Shutdown that
// happens while the caller still uses it.
std::shared_ptr<Socket> UDPClientModule::GetSocket() const {
    const std::lock_guard lock(m_Mutex);
    return m_Socket;
}

}
