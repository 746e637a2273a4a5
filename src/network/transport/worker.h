#pragma once

#include "network/transport/socket.h"

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Network {

class Worker;

/// The time that the transport's threads wait on: real time, or a time that moves only when it is
/// told to, so that a test need not sit through the waits.
class TransportClock {
public:
    enum class Kind { Real, Stepped };

    explicit TransportClock(Kind kind = Kind::Real) : m_Kind(kind) {}

    /// Seconds from an arbitrary start.
    double Now() const;
    /// Moves a stepped clock and wakes the workers whose wait is over.
    void Advance(double seconds);
    /// Whether a worker is running or has something to wake for.
    bool HasBusyWorker() const;

private:
    friend class Worker;

    const Kind m_Kind;
    std::atomic<double> m_SteppedTime = 0;
    /// Also guards what each worker is waiting for.
    mutable std::mutex m_Mutex;
    std::vector<Worker*> m_Workers;
};

/// A thread that can always be stopped at once, because it waits only through this class.
/// Destruction stops and joins it. An exception that ends its job is logged. The system's refusal
/// of the thread or of what wakes it throws `std::system_error`.
class Worker {
public:
    static constexpr double Forever = std::numeric_limits<double>::infinity();

    enum class Outcome { Ready, TimeIsUp, Woken, Stopped };
    using Job = std::function<void(Worker&)>;

    Worker(std::shared_ptr<TransportClock> clock, std::string name, Job job);
    ~Worker();

    const std::string& GetName() const { return m_Name; }
    bool IsFinished() const { return m_IsFinished; }
    bool IsStopping() const { return m_IsStopping; }
    void RequestStop();
    /// Ends the wait on a socket that is under way, or else the next one.
    void Wake();

    // The waits, for the worker's own thread.

    /// False when the worker was told to stop.
    bool Sleep(double seconds);
    Outcome AwaitInput(const Socket& socket, double seconds = Forever);
    Outcome AwaitInputOrRoomToSend(const Socket& socket);
    /// Waits in real time, and counts as busy: the answer is up to another machine.
    void AwaitConnection(const Socket& socket, int milliseconds);

private:
    friend class TransportClock;

    struct Wait {
        int descriptor = -1;
        short events = 0;
        double until = Forever;
    };

    Outcome Await(const Wait& wait);
    Outcome Poll(const Wait& wait, int milliseconds) const;
    bool IsBusy() const;

    std::shared_ptr<TransportClock> m_Clock;
    std::string m_Name;
    int m_Bell;
    std::optional<Wait> m_Wait;
    std::atomic<bool> m_IsStopping = false;
    std::atomic<bool> m_IsFinished = false;
    std::thread m_Thread;
};

}
