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

    /// Handles every byte that has arrived and all that is due by the clock, on the caller's
    /// thread, and returns once the replies are written. The services also do this by themselves;
    /// it is for a host that steps the clock. Call it with no lock held that the callbacks take.
    void CatchUp();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}
