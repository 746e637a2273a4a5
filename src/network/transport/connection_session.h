#pragma once

#include "network/wire/network_player_identifier.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Network {

class ConnectionSession;
class SocketHandler;
class TransportClock;

/// The role of the peer at the far end of a session.
enum class SessionType { Unassigned, Client, LobbyServer, RoutingServer };
enum class ConnectionType { TCP, UDP, Websocket };

std::string_view NameOf(SessionType type);
std::string_view NameOf(ConnectionType type);

/// One of the players who share a peer's connection.
struct ConnectedPlayer {
    uint8_t PlayerIndex = 0;
    const ConnectionSession* AttachedSession = nullptr;

    NetworkPlayerIdentifier GetNetworkPlayerIdentifier() const;
};

/// A live connection as the rest of the program sees it: who is at the far end and how quickly
/// they answer. Any thread may call its methods.
class ConnectionSession {
public:
    /// What a ping reads once it has taken this long.
    static constexpr int LongestPingMs = 2000;

    ConnectionSession(std::shared_ptr<SocketHandler> handler, uint32_t sessionId,
                      ConnectionType connectionType, SessionType sessionType,
                      std::shared_ptr<TransportClock> clock);

    const std::shared_ptr<SocketHandler>& GetHandler() const { return m_Handler; }
    bool IsConnected() const;
    /// Local to this process; not the id that a server gives in its login reply.
    uint32_t GetSessionID() const { return m_SessionID; }
    ConnectionType GetConnectionType() const { return m_ConnectionType; }
    SessionType GetSessionType() const { return m_SessionType; }
    void SetSessionType(SessionType type) { m_SessionType = type; }

    void StartPingTimer();
    void DoHeartBeat();
    bool IsWaitingForPing() const;
    int GetPing() const;
    /// Whether the session is alive.
    bool CheckHeartbeat() const;

    void StartUDPPingTimer();
    void DoUDPHeartBeat();
    bool IsWaitingForUDPPing() const;
    int GetPingUDP() const;
    int GetAveragePingUDP() const;

    PlatformType GetCrossplayGroup() const;
    int GetAttachedPlayersCount() const { return static_cast<int>(Players.size()); }

    // What a listening program knows of its peer. The client never sets these.
    uint16_t UDPFrame = 0;
    uint32_t RoomID = 0;
    uint32_t ServerID = 0;
    int GameType = 0;
    std::string AWSGameLiftClientID;
    std::string UserName;
    std::string ConsoleId;
    PlatformType Platform = PlatformType::Unknown;
    bool CrossplayEnabled = false;
    std::vector<ConnectedPlayer> Players;

private:
    /// Runs from the last ping sent until the next one received.
    struct PingTimer {
        bool isWaiting = false;
        double startedAt = 0;
        int latencyMs = 0;

        void Start(double now);
        void Stop(double now);
        int ElapsedMs(double now) const;
        int Ping(double now) const;
    };

    const std::shared_ptr<SocketHandler> m_Handler;
    const uint32_t m_SessionID;
    const ConnectionType m_ConnectionType;
    std::atomic<SessionType> m_SessionType;
    const std::shared_ptr<TransportClock> m_Clock;

    mutable std::mutex m_Mutex;
    PingTimer m_Ping;
    PingTimer m_UDPPing;
    std::array<int, 10> m_UDPLatencies{};
    size_t m_NextUDPLatency = 0;
};

using SessionPtr = std::shared_ptr<ConnectionSession>;

}
