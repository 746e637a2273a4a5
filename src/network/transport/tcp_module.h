#pragma once

#include "network/transport/comm_module_base.h"

namespace Network {

/// The connections to the game and routing servers: it makes them, cuts what they bring into
/// frames, pings them and drops the dead ones. It can also listen, and find a listener on the LAN.
class TCPModule final : public CommModuleBase {
public:
    static constexpr int DiscoveryPort = 8888;

    explicit TCPModule(std::shared_ptr<TransportClock> clock = std::make_shared<TransportClock>(),
                       int listenPort = 0);
    ~TCPModule() override;

    std::string_view GetModuleName() const override { return "TCPModule"; }
    /// Never waits. A packet for a session that is not connected is dropped.
    void SendMessage(std::span<const uint8_t> packet, ConnectionSession& target) override;
    /// Stops the threads and says goodbye to every peer, without raising `OnSessionQuit`.
    void Shutdown() override;

    /// Accepted connections become sessions of type `Unassigned`. Throws `std::system_error` when
    /// the system refuses a thread that it needs.
    void StartListeningThread();
    void StopListeningThread();
    /// Once listening has begun, the port that was really taken.
    int GetListenPort() const { return m_ListenPort; }

    /// Answers every discovery datagram with the listen port.
    void StartBroadcastingThread(int port = DiscoveryPort);
    /// Calls out once a second until a server answers, and connects to that server.
    void StartLookerThread(const EndPoint& target = {"255.255.255.255", DiscoveryPort});

private:
    void ConnectTo(const EndPoint& endPoint, SessionType type, Worker& worker) override;
    std::optional<Socket> OpenConnection(const EndPoint& endPoint, Worker& worker);
    void ReceiveUntilClosed(const SessionPtr& session, Worker& worker);
    void Dispatch(const SessionPtr& session, IncomingMessage message);
    void DoPings();
    void DoHeartBeats();

    void StartListening(Worker& worker);
    void ListenCallback(Socket& listener, const Worker& worker);
    void StartBroadcasting(int port, Worker& worker);
    void LookForBroadcast(const EndPoint& target, Worker& worker);
    bool OnBroadcastFound(Socket& socket);

    std::atomic<int> m_ListenPort;
    std::unique_ptr<Worker> m_ListenerThread;
};

}
