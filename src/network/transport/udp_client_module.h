#pragma once

#include "network/transport/comm_module_base.h"

#include <bitset>

namespace Network {

/// An optional second channel beside a TCP game session, with its own ping and a count of lost
/// frames. The main thread attaches, confirms, sends and shuts down; it can be attached again.
class UDPClientModule final : public CommModuleBase {
public:
    /// Sends a frame on the TCP game session.
    using GameSender = std::function<void(const Bytes& frame)>;

    UDPClientModule(std::shared_ptr<TransportClock> clock, GameSender sendToGameServer);
    ~UDPClientModule() override;

    std::string_view GetModuleName() const override { return "UDPClientModule"; }
    void SendMessage(std::span<const uint8_t> packet, ConnectionSession& target) override;
    void Shutdown() override;

    /// Opens the socket for the session and asks the server, over TCP, to expect it.
    void AttachToSession(const SessionPtr& session, const EndPoint& endPoint);
    /// The same without a session, and with no confirmation to follow.
    void StartListeningFrom(const EndPoint& endPoint);
    /// Calls out until the server answers, five times at most. `onDone` runs on another thread,
    /// and not at all when the channel is confirmed already; where the system refuses a thread it
    /// runs at once with false.
    void StartUDPConfirmation(uint32_t remoteSessionId, std::function<void(bool)> onDone);

    bool IsUDPConnectionConfirmed() const { return m_IsConfirmed; }
    /// The share of the last 100 numbered frames that came after a gap.
    float GetPacketLoss() const;

private:
    void ConnectTo(const EndPoint& endPoint, SessionType type, Worker& worker) override;
    std::shared_ptr<Socket> OpenSocket(const EndPoint& endPoint);
    std::shared_ptr<Socket> SetSendPoint(const EndPoint& endPoint);
    bool ConfirmUDPConnection(Socket& socket, uint32_t remoteSessionId, Worker& worker);
    void ReceiveUntilClosed(Socket& socket, Worker& worker);
    /// Also asks again for the pings' thread, should the system have refused it before. False,
    /// and logged, while the system refuses either.
    bool StartChannel(Worker::Job job);
    void ReadDatagram(Socket& socket, std::span<const uint8_t> datagram);
    void CheckFrame(uint16_t number);
    void DoPings(Worker& worker);
    void SendProbe(Socket& socket, uint32_t tag);
    SessionPtr GetServerSession() const;
    std::shared_ptr<Socket> GetSocket() const;

    GameSender m_SendToGameServer;
    std::atomic<bool> m_IsConfirmed = false;
    /// Confirms the channel and then receives on it.
    std::unique_ptr<Worker> m_ChannelThread;
    Bytes m_Buffer;

    mutable std::mutex m_Mutex;
    SessionPtr m_ServerSession;
    std::shared_ptr<Socket> m_Socket;
    uint16_t m_LastFrame = 0;
    std::bitset<100> m_PacketLoss;
    size_t m_PacketLossIndex = 0;
};

}
