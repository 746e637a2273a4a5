#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// A few threads, made once, that share out pieces of work that the main thread would otherwise do
/// one after another in a frame, such as posing many meshes, and wait for the next.
class Workers {
public:
    /// Calls `piece(i)` for each `i` below `count`, on the workers and the calling thread at once,
    /// and returns when every call has. The pieces must not depend on one another or on their
    /// order. Where one throws, the first exception is thrown again here once all are done. From a
    /// piece itself, and in a child that the process forked, the pieces run on the calling thread
    /// alone.
    static void Share(size_t count, const std::function<void(size_t)>& piece);
    /// Threads that take pieces besides the calling one: one fewer than the cores that the process
    /// may keep busy as the first share comes (`Cores::Usable`), up to three; none in a forked
    /// child.
    static int GetCount();
};

}
