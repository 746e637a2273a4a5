#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Services {

/// The calendar time of the services: the system's, plus a shift that tests set to reach another
/// day or an expired token. Any thread may use it.
class Clock {
public:
    /// Milliseconds since 1970, UTC.
    int64_t NowMs() const { return SystemMs() + m_ShiftMs; }
    int64_t NowSeconds() const { return NowMs() / 1000; }

    /// The clock runs on from the time that is set.
    void SetSeconds(int64_t unixSeconds) { m_ShiftMs = unixSeconds * 1000 - SystemMs(); }
    void Advance(double seconds) { m_ShiftMs += static_cast<int64_t>(seconds * 1000); }

private:
    static int64_t SystemMs() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    std::atomic<int64_t> m_ShiftMs = 0;
};

}
