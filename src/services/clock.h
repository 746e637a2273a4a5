#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>

namespace Services {

/// The calendar time of the services. It is the system's until a test sets, holds or advances it to
/// reach another day or an expired token. Any thread may use it.
class Clock {
public:
    /// Milliseconds since 1970, UTC.
    int64_t NowMs() const {
        const std::scoped_lock lock(m_Mutex);
        return (SourceMicroseconds() + m_ShiftMicroseconds) / 1000;
    }

    int64_t NowSeconds() const { return NowMs() / 1000; }

    void SetSeconds(int64_t unixSeconds) {
        const std::scoped_lock lock(m_Mutex);
        m_ShiftMicroseconds = unixSeconds * 1'000'000 - SourceMicroseconds();
    }

    void Advance(double seconds) {
        const std::scoped_lock lock(m_Mutex);
        m_ShiftMicroseconds += std::llround(seconds * 1e6);
    }

    /// From now on the time moves only by `Advance` and `SetSeconds`.
    void Hold() {
        const std::scoped_lock lock(m_Mutex);
        m_ShiftMicroseconds += SourceMicroseconds();
        m_IsHeld = true;
    }

    bool IsHeld() const {
        const std::scoped_lock lock(m_Mutex);
        return m_IsHeld;
    }

private:
    int64_t SourceMicroseconds() const {
        using namespace std::chrono;
        const auto sinceEpoch = system_clock::now().time_since_epoch();
        return m_IsHeld ? 0 : duration_cast<microseconds>(sinceEpoch).count();
    }

    mutable std::mutex m_Mutex;
    int64_t m_ShiftMicroseconds = 0;
    bool m_IsHeld = false;
};

}
