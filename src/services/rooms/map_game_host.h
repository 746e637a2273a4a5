#pragma once

#include "network/wire/map_games/control_models.h"
#include "services/realtime/link.h"

namespace Services {

/// Runs the map games of one room, and speaks to the players through that `Room`. The room makes it
/// (see `RealtimeOptions::makeMapGameHost`) just before its first player joins, and calls it from
/// one thread at a time.
class MapGameHost {
public:
    /// Every tag from this one up is a map game's.
    static constexpr uint32_t FirstTag = 300;

    virtual ~MapGameHost() = default;

    /// Ten times a second of the services' clock.
    virtual void Tick(float seconds) = 0;
    /// An exception, such as that of a model that cannot be read, drops the sender.
    virtual void OnMessage(uint32_t senderId, const IncomingMessage& message) = 0;
    /// The player is no longer among the room's.
    virtual void OnPlayerLeft(uint32_t playerId) = 0;
    /// For the snapshot of a joining player.
    virtual MapGameStateModel GetState() const = 0;
};

}
