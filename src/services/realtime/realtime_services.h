#pragma once

#include "services/rooms/room_directory.h"

#include <memory>

namespace Services {

/// The game server and the chat service, which share one thread. They listen from construction
/// (which throws when a port cannot be opened) until destruction (which tells every client to go).
class RealtimeServices {
public:
    explicit RealtimeServices(RealtimeOptions options);
    ~RealtimeServices();

    uint16_t GetGamePort() const;
    uint16_t GetChatPort() const;
    RoomDirectory& GetRooms();

    /// Returns once everything that is due by the clock has been done. The services also look at
    /// the clock by themselves; this is for a host that steps it. Call it with no lock held that
    /// the callbacks take.
    void CatchUp();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}
