#pragma once

#include "services/realtime/link.h"

#include <functional>

namespace Services {

/// Accepts connections, cuts their bytes into frames, answers pings and drops the clients that are
/// silent, malformed or not reading. It calls its peers and its tick one at a time, so they need no
/// locks of their own.
class LinkHost {
public:
    using PeerFactory = std::function<std::unique_ptr<Peer>(Link&)>;
    /// Gets the seconds that have passed since the last call, every few milliseconds of real time
    /// even while the clock stands still.
    using Tick = std::function<void(double seconds)>;

    /// The most that a client may put in a frame.
    static constexpr size_t LongestPayload = 16 << 10;
    static constexpr double SilenceLimitSeconds = 30;
    /// A clock that jumps further, as after a sleep of the machine, counts as moving this far.
    static constexpr double LongestStepSeconds = 5;

    /// Throws std::runtime_error where the system refuses its thread.
    LinkHost(std::function<double()> now, Tick tick);
    /// Says goodbye to every client.
    ~LinkHost();

    /// Gives the port that was taken. Throws when it cannot listen.
    uint16_t Listen(const std::string& address, uint16_t port, PeerFactory makePeer);
    /// Does at once, on this thread, all that the host's own thread would get round to.
    void CatchUp();

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
};

}
