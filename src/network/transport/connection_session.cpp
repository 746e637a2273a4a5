/*
 * Measures how fast a session's peer answers and judges from that whether the session is still
 * alive. Two timers work alike, one for the ordinary ping and one for UDP: a Start method opens a
 * wait and the matching heartbeat closes it and stores the latency. Both are read and written
 * under one mutex, and only the first decides CheckHeartbeat.
 */
#include "network/transport/connection_session.h"

#include "network/transport/socket_handler.h"
#include "network/wire/network_log.h"

namespace Network {

namespace {

constexpr int HeartbeatLimitMs = 15000;

}

std::string_view NameOf(SessionType type) {
    constexpr std::array Names{"Unassigned", "Client", "LobbyServer", "RoutingServer"};
    // The enumerator's value is the index, so the names must keep the order of the enum; at()
    // throws for a value past the last name.
    return Names.at(static_cast<size_t>(type));
}

std::string_view NameOf(ConnectionType type) {
    constexpr std::array Names{"TCP", "UDP", "Websocket"};
    return Names.at(static_cast<size_t>(type));
}

NetworkPlayerIdentifier ConnectedPlayer::GetNetworkPlayerIdentifier() const {
    return {AttachedSession->GetSessionID(), PlayerIndex};
}

void ConnectionSession::PingTimer::Start(double now) {
    isWaiting = true;
    startedAt = now;
}

void ConnectionSession::PingTimer::Stop(double now) {
    // Taken before the flag is cleared, since ElapsedMs would otherwise return the previous
    // latency. A second stop without a start keeps the latency as it is.
    latencyMs = ElapsedMs(now);
    isWaiting = false;
}

int ConnectionSession::PingTimer::ElapsedMs(double now) const {
    // The clock counts seconds: a start at 10.0 read at 10.25 gives 250. With no wait open, the
    // last latency is returned.
    return isWaiting ? static_cast<int>((now - startedAt) * 1000) : latencyMs;
}

int ConnectionSession::PingTimer::Ping(double now) const {
    // While an answer is due, the last latency still shows, until the wait itself grows past
    // LongestPingMs.
    return ElapsedMs(now) <= LongestPingMs ? latencyMs : LongestPingMs;
}

ConnectionSession::ConnectionSession(std::shared_ptr<SocketHandler> handler, uint32_t sessionId,
                                     ConnectionType connectionType, SessionType sessionType,
                                     std::shared_ptr<TransportClock> clock)
    : m_Handler(std::move(handler)), m_SessionID(sessionId), m_ConnectionType(connectionType),
      m_SessionType(sessionType), m_Clock(std::move(clock)) {
    // The wait opens at once, so that a peer which never answers at all also reaches the heartbeat
    // limit.
    StartPingTimer();
    Logger::WriteLine(
        "[ConnectionSession] ConnectionSession - Session Type: {} - Connection Type: {}",
        NameOf(sessionType), NameOf(connectionType));
}

bool ConnectionSession::IsConnected() const {
    return m_Handler && m_Handler->IsConnected();
}

void ConnectionSession::StartPingTimer() {
    const std::lock_guard lock(m_Mutex);
    // A call during an open wait starts the count afresh and so puts off the limit in
    // CheckHeartbeat.
    m_Ping.Start(m_Clock->Now());
}

void ConnectionSession::DoHeartBeat() {
    const std::lock_guard lock(m_Mutex);
    m_Ping.Stop(m_Clock->Now());
}

bool ConnectionSession::IsWaitingForPing() const {
    const std::lock_guard lock(m_Mutex);
    return m_Ping.isWaiting;
}

int ConnectionSession::GetPing() const {
    const std::lock_guard lock(m_Mutex);
    return m_Ping.Ping(m_Clock->Now());
}

bool ConnectionSession::CheckHeartbeat() const {
    const std::lock_guard lock(m_Mutex);
    // Exactly 15000 ms still passes. Between pings the last latency is compared, so a quiet
    // session does not expire.
    return m_Ping.ElapsedMs(m_Clock->Now()) <= HeartbeatLimitMs && IsConnected();
}

void ConnectionSession::StartUDPPingTimer() {
    const std::lock_guard lock(m_Mutex);
    m_UDPPing.Start(m_Clock->Now());
}

void ConnectionSession::DoUDPHeartBeat() {
    const std::lock_guard lock(m_Mutex);
    m_UDPPing.Stop(m_Clock->Now());
    // A ring: once it is full, each new latency replaces the oldest.
    m_UDPLatencies[m_NextUDPLatency] = m_UDPPing.latencyMs;
    m_NextUDPLatency = (m_NextUDPLatency + 1) % m_UDPLatencies.size();
}

bool ConnectionSession::IsWaitingForUDPPing() const {
    const std::lock_guard lock(m_Mutex);
    return m_UDPPing.isWaiting;
}

int ConnectionSession::GetPingUDP() const {
    const std::lock_guard lock(m_Mutex);
    return m_UDPPing.Ping(m_Clock->Now());
}

int ConnectionSession::GetAveragePingUDP() const {
    const std::lock_guard lock(m_Mutex);
    // Divides by the size of the ring, not by the answers received, so slots not yet written count
    // with their initial value.
    return std::reduce(m_UDPLatencies.begin(), m_UDPLatencies.end()) / std::ssize(m_UDPLatencies);
}

PlatformType ConnectionSession::GetCrossplayGroup() const {
    Logger::WriteLine("[ConnectionSession] GetCrossplayGroup: {}", NameOf(Platform));
    switch (Platform) {
    case PlatformType::Windows:
    case PlatformType::Linux:
    case PlatformType::OSX:
        return PlatformType::SteamGroup;
    case PlatformType::Playstation:
        return PlatformType::PlaystationGroup;
    case PlatformType::XboxOne:
        return PlatformType::XboxGroup;
    case PlatformType::Switch:
        return PlatformType::NintendoGroup;
    // Everything else ends here, including a value that is itself a group.
    default:
        return PlatformType::All;
    }
}

}
