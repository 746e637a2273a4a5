#pragma once

#include "services/realtime/link.h"
#include "services/rooms/room_directory.h"

namespace Services {

/// Passes chat lines between signed-in players, in one channel for all and one for each room. It
/// keeps no history.
class ChatServer {
public:
    ChatServer(const RealtimeOptions& options, RoomDirectory& directory)
        : m_Options(options), m_Directory(directory) {}

    std::unique_ptr<Peer> Welcome(Link& link);

private:
    class Client;

    const RealtimeOptions& m_Options;
    RoomDirectory& m_Directory;
    /// Those who have logged in.
    std::vector<Client*> m_Clients;
};

}
