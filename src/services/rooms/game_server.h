#pragma once

#include "services/rooms/room.h"

namespace Services {

/// Logs clients in by the seats that the web API gave them, and keeps the rooms that they join.
class GameServer {
public:
    GameServer(const RealtimeOptions& options, RoomDirectory& directory)
        : m_Options(options), m_Directory(directory) {}

    std::unique_ptr<Peer> Welcome(Link& link);
    void PassTime(double seconds);

private:
    class Client;

    const RealtimeOptions& m_Options;
    RoomDirectory& m_Directory;
    /// By game session id. A room is here while someone is in it.
    std::map<std::string, Room> m_Rooms;
    uint32_t m_LastConnectionId = 0;
};

}
