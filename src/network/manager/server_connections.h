#pragma once

#include "engine/base/outside_work.h"
#include "network/manager/network_player.h"
#include "network/transport/tcp_module.h"
#include "network/transport/udp_client_module.h"

namespace Network {

/// All that the network manager shares with the transport's threads, under one lock: the game and
/// routing sessions, the room's players, and what has happened since the last frame. It is made
/// whatever threads the system allows: while it refuses one, each connection attempt fails.
class ServerConnections {
public:
    struct News {
        bool connectionFailed = false;
        bool gameDisconnected = false;
        /// Whether the latest attempt to reach the game server has come to nothing or ended.
        bool gameAttemptIsOver = false;
        std::optional<bool> udpConfirmed;
        /// In order of arrival.
        std::vector<IncomingMessage> messages;
    };

    explicit ServerConnections(bool usesUDP);
    ~ServerConnections();

    /// Takes the place of an attempt of that type that is under way. `loginFrame` goes out as soon
    /// as the session exists.
    void Connect(SessionType type, const EndPoint& server, bool isIPAddress, Bytes loginFrame);
    void Disconnect(SessionType type);
    void Shutdown();

    /// None unless it is connected.
    SessionPtr GetSession(SessionType type) const;
    /// The real time at which the connecting flag was set; none while it is clear.
    std::optional<double> GetConnectingSince(SessionType type) const;
    void SetConnecting(SessionType type, bool connecting);
    /// Holds a stepped clock until the game server has sent a frame with this tag.
    void ExpectReply(uint32_t tag);

    TCPModule& GetTCP() { return m_CommModule; }
    /// None when there is no UDP channel.
    UDPClientModule* GetUDP() { return m_UDPModule.get(); }
    void ConfirmUDP(uint32_t remoteSessionId);

    bool AreThreadsBusy() const { return m_Clock->HasBusyWorker(); }
    /// Whether bytes given to an open connection to a server have not yet reached its machine.
    bool AreBytesOnTheWay() const;
    /// Once a frame.
    News TakeNews();

    /// The list is emptied as soon as the game session ends.
    std::vector<NetworkPlayerPtr> GetPlayers() const;
    void AddPlayer(NetworkPlayerPtr player);
    void RemovePlayer(const NetworkPlayerPtr& player);

private:
    struct Server {
        SessionPtr session;
        Bytes loginFrame;
        std::optional<double> connectingSince;
    };

    void OnSessionConnected(const SessionPtr& session);
    void OnSessionDisconnected(const SessionPtr& session);
    void OnMessageReceived(const IncomingMessage& message);
    void OnConnectionTimedOut(SessionType type);
    bool IsWorkInFlight() const;

    Server& Of(SessionType type) { return type == SessionType::LobbyServer ? m_Game : m_Routing; }
    const Server& Of(SessionType type) const {
        return type == SessionType::LobbyServer ? m_Game : m_Routing;
    }

    mutable std::mutex m_Mutex;
    Server m_Game;
    Server m_Routing;
    std::optional<uint32_t> m_ExpectedTag;
    News m_News;
    std::vector<NetworkPlayerPtr> m_NetworkPlayers;

    double m_ClockTime;
    const std::shared_ptr<TransportClock> m_Clock;
    TCPModule m_CommModule{m_Clock};
    std::unique_ptr<UDPClientModule> m_UDPModule;
    OutsideWork::Probe m_Probe{[this] { return IsWorkInFlight(); }};
};

}
