/*
 * Runs each job on a thread whose waits are a poll on a socket and on an eventfd, the bell, so
 * that a ring can end them. Await records the wait under the clock's mutex, polls without holding
 * it, then clears the record. The clock reads those records to decide whom to wake and who is
 * busy. On a stepped clock a poll has no timeout of its own and relies on Advance to ring.
 */
#include "network/transport/worker.h"

#include "network/wire/network_log.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Network {

namespace {

// Linux allows 16 bytes with the terminator and refuses longer names. "UDP Channel Thread" becomes
// "UDP Channel Thr".
constexpr size_t LongestThreadName = 15;
constexpr int NoTimeout = -1;

}

double TransportClock::Now() const {
    if (m_Kind == Kind::Stepped)
        return m_SteppedTime;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void TransportClock::Advance(double seconds) {
    // Await works out its remaining time under this mutex too, so a worker either sees the new
    // time or is already recorded and gets woken.
    const std::lock_guard lock(m_Mutex);
    m_SteppedTime += seconds;
    for (Worker* worker : m_Workers) {
        if (worker->m_Wait && worker->m_Wait->until <= Now())
            worker->Wake();
    }
}

bool TransportClock::HasBusyWorker() const {
    const std::lock_guard lock(m_Mutex);
    return std::ranges::any_of(m_Workers, &Worker::IsBusy);
}

Worker::Worker(std::shared_ptr<TransportClock> clock, std::string name, Job job)
    : m_Clock(std::move(clock)), m_Name(std::move(name)),
      m_Bell(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (m_Bell < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    // Held until the worker is registered, so the job cannot record a wait that the clock does not
    // know of.
    const std::lock_guard lock(m_Clock->m_Mutex);
    try {
        m_Thread = std::thread([this, job = std::move(job)] {
            pthread_setname_np(pthread_self(), m_Name.substr(0, LongestThreadName).c_str());
            try {
                job(*this);
            } catch (const std::exception& error) {
                Logger::CatchException(error.what());
            }
            m_IsFinished = true;
        });
    } catch (const std::system_error&) {
        // A constructor that throws gets no destructor call, so the bell is closed here.
        close(m_Bell);
        throw;
    }
    m_Clock->m_Workers.push_back(this);
}

Worker::~Worker() {
    RequestStop();
    // Joined before the mutex is taken, because the thread needs it to leave Await. The bell
    // closes last, as Advance may ring it until the worker is unregistered.
    m_Thread.join();
    const std::lock_guard lock(m_Clock->m_Mutex);
    std::erase(m_Clock->m_Workers, this);
    close(m_Bell);
}

void Worker::RequestStop() {
    m_IsStopping = true;
    Wake();
}

void Worker::Wake() {
    eventfd_write(m_Bell, 1);
}

bool Worker::Sleep(double seconds) {
    // The end is fixed once, so wake-ups neither shorten nor stretch the sleep: 2 seconds from
    // time 10 end at 12, even if woken at 11.
    const Wait wait{.until = m_Clock->Now() + seconds};
    Outcome outcome = Outcome::Woken;
    while (outcome == Outcome::Woken)
        outcome = Await(wait);
    return outcome != Outcome::Stopped;
}

Worker::Outcome Worker::AwaitInput(const Socket& socket, double seconds) {
    return Await({socket.GetDescriptor(), POLLIN, m_Clock->Now() + seconds});
}

Worker::Outcome Worker::AwaitInputOrRoomToSend(const Socket& socket) {
    return Await({socket.GetDescriptor(), POLLIN | POLLOUT});
}

void Worker::AwaitConnection(const Socket& socket, int milliseconds) {
    Poll({socket.GetDescriptor(), POLLOUT}, milliseconds);
}

Worker::Outcome Worker::Await(const Wait& wait) {
    int milliseconds = NoTimeout;
    {
        const std::lock_guard lock(m_Clock->m_Mutex);
        const double remaining = wait.until - m_Clock->Now();
        if (remaining <= 0 || m_IsStopping)
            milliseconds = 0;
        else if (m_Clock->m_Kind == TransportClock::Kind::Real && remaining != Forever)
            milliseconds = static_cast<int>(std::ceil(remaining * 1000));
        m_Wait = wait;
    }
    const Outcome outcome = Poll(wait, milliseconds);

    const std::lock_guard lock(m_Clock->m_Mutex);
    m_Wait.reset();
    eventfd_t rings = 0;
    eventfd_read(m_Bell, &rings);
    if (m_IsStopping)
        return Outcome::Stopped;
    if (outcome == Outcome::Ready)
        return outcome;
    return wait.until <= m_Clock->Now() ? Outcome::TimeIsUp : Outcome::Woken;
}

Worker::Outcome Worker::Poll(const Wait& wait, int milliseconds) const {
    pollfd requests[] = {{wait.descriptor, wait.events}, {m_Bell, POLLIN}};
    int count = 0;
    do
        count = poll(requests, std::size(requests), milliseconds);
    while (count < 0 && errno == EINTR);
    if (count <= 0)
        return Outcome::TimeIsUp;
    // Any event counts, errors and hang-ups included, and the socket takes precedence over the
    // bell.
    return requests[0].revents != 0 ? Outcome::Ready : Outcome::Woken;
}

bool Worker::IsBusy() const {
    if (m_IsFinished)
        return false;
    // Reads m_Wait, so the caller must hold the clock's mutex.
    return !m_Wait || m_Wait->until <= m_Clock->Now() || Poll(*m_Wait, 0) != Outcome::TimeIsUp;
}

}
