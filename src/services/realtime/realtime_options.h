#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

class MapGameHost;
class Room;

/// A signed-in player, as the web API vouches for them.
struct PlayerIdentity {
    std::string userName;
    bool isStaff = false;
};

struct ScheduledMapGame {
    /// The number of a `MapGameType`.
    int gameType = 0;
    /// Unix seconds.
    double startsAt = 0;
};

/// What the game server and the chat service need of the program that hosts them. The callbacks
/// run on the services' own thread; `now` also runs on the threads that ask for a seat.
struct RealtimeOptions {
    /// A numeric IPv4 address.
    std::string listenAddress = "127.0.0.1";
    /// 0 picks a free port.
    uint16_t gamePort = 0;
    uint16_t chatPort = 0;
    /// Unix seconds, asked for very often. Every wait follows this clock; it may jump either way.
    std::function<double()> now;
    /// The player whom an access token stands for, or none for a bad one.
    std::function<std::optional<PlayerIdentity>(const std::string& token)> checkToken;
    /// The map games of all islands that start between two times, earliest first.
    std::function<std::vector<ScheduledMapGame>(double from, double to)> mapGamesBetween;
    /// Whether a client may open a map game's enrolment itself: a developer's control.
    bool clientsMayStartMapGames = false;
    /// Gives a new room its map games. A room that gets none ignores their messages.
    std::function<std::unique_ptr<MapGameHost>(Room&, const RealtimeOptions&)> makeMapGameHost;
};

}
