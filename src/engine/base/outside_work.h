#pragma once

#include <chrono>
#include <functional>

namespace Engine {

/// Marks work that another thread or process is doing for the game, such as a web request or a
/// connection attempt, for as long as the object exists. A stepped clock stands still until all of
/// it is done, so what a test sees does not depend on the machine's speed.
///
/// Any thread may make and drop one. Drop it once the result is queued for the main thread.
class OutsideWork {
public:
    OutsideWork();
    ~OutsideWork();
    OutsideWork(const OutsideWork&) = delete;
    OutsideWork& operator=(const OutsideWork&) = delete;

    /// For work that has no clear start, such as bytes that wait in a socket. While the probe
    /// exists, `isBusy` is asked on the main thread, between frames. It must turn false without
    /// the help of another frame.
    class Probe {
    public:
        explicit Probe(std::function<bool()> isBusy);
        ~Probe();
        Probe(const Probe&) = delete;
        Probe& operator=(const Probe&) = delete;

        bool IsBusy() const { return m_IsBusy(); }

    private:
        std::function<bool()> m_IsBusy;
    };

    static bool IsInFlight();

    /// Blocks until nothing is in flight; false when `limit` passed first.
    static bool WaitUntilDone(std::chrono::milliseconds limit);
};

}
