#pragma once

#include "network/wire/island_messages.h"
#include "network/wire/lobby_messages.h"
#include "services/realtime/realtime_services.h"
#include "support/wire_peer.h"

namespace Testing {

/// A scripted client that has joined a room.
struct RoomPlayer : WirePeer {
    uint32_t id = 0;
    Network::Lobby_JoinRoom_S2C joinReply;

    Network::Lumtree_GameSpecificJoinDataModel GetSnapshot() const;
};

/// The real game server and chat service on loopback, on a clock that only the test moves. The chat
/// takes "token of NAME" as NAME's token.
class RoomRig {
public:
    static constexpr double StartTime = 1'700'000'000;

    explicit RoomRig(Services::RealtimeOptions options = {});

    Services::RealtimeServices& GetServices() { return m_Services; }
    /// Moves the clock. On return the services have answered all that was sent to them.
    void Pass(double seconds = 0);

    Services::Seat Reserve(const std::string& userName, const std::string& island = "MAIN_island",
                           bool isStaff = false);
    /// Connects and sends the login.
    WirePeer LogIn(const std::string& playerSessionId);
    /// Joins as the game does, placing an avatar at once, and reads the answers to both.
    RoomPlayer Join(const std::string& userName, const std::string& island = "MAIN_island",
                    bool isStaff = false);
    /// Logs in and asks to join, reading nothing more: the join's answer waits while someone who
    /// joined before has placed no avatar.
    RoomPlayer AskToJoin(const std::string& userName, const std::string& island = "MAIN_island",
                         bool isStaff = false);

private:
    Services::RealtimeOptions Complete(Services::RealtimeOptions options);

    std::atomic<double> m_Now = StartTime;
    Services::RealtimeServices m_Services;
};

}
