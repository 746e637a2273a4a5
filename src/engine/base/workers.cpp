#include "engine/base/workers.h"

#include "engine/base/cores.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <pthread.h>

namespace Engine {
namespace {

/// More would spend longer waking than they save on the few pieces of a frame.
constexpr int MostWorkers = 3;

thread_local bool isSharing = false;

/// Set in a child that the process forked once the crew was made. The child has none of the crew's
/// threads, nor perhaps a lock that one of them held at the fork: it leaves the crew alone, does
/// every piece itself, and as it ends waits for no thread that it does not have.
bool isForked = false;

/// Made once and never undone: its threads sleep until the process ends, so that neither the
/// process nor a child of it has threads to stop or join on the way out.
class Crew {
public:
    Crew() {
        // Without a way to tell a child, there are no threads to leave it without; a thread that
        // the system cannot start leaves the pieces to those that did start.
        if (pthread_atfork(nullptr, nullptr, [] { isForked = true; }) != 0)
            return;
        const int wanted = std::min(MostWorkers, Cores::Usable() - 1);
        try {
            for (; m_Workers < wanted; ++m_Workers)
                std::thread([this] { Work(); }).detach();
        } catch (const std::system_error&) {
        }
    }

    int GetCount() const { return m_Workers; }

    void Share(size_t count, const std::function<void(size_t)>& piece) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Piece = &piece;
            m_Count = count;
            m_Next = 0;
            m_Fault = nullptr;
            m_IsOpen = true;
            ++m_Job;
        }
        m_Wake.notify_all();
        TakePieces();
        // Every piece is taken: a worker that wakes only now finds the job closed, and only those
        // still at a piece are waited for, so that workers woken late never hold up the frame.
        std::unique_lock lock(m_Mutex);
        m_IsOpen = false;
        m_Done.wait(lock, [this] { return m_Busy == 0; });
        m_Piece = nullptr;
        if (m_Fault)
            std::rethrow_exception(std::exchange(m_Fault, nullptr));
    }

private:
    void TakePieces() {
        isSharing = true;
        for (size_t i; (i = m_Next.fetch_add(1)) < m_Count;) {
            try {
                (*m_Piece)(i);
            } catch (...) {
                const std::scoped_lock lock(m_Mutex);
                if (!m_Fault)
                    m_Fault = std::current_exception();
            }
        }
        isSharing = false;
    }

    void Work() {
        uint64_t seen = 0;
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [&] { return m_Job != seen; });
            seen = m_Job;
            if (!m_IsOpen)
                continue;
            ++m_Busy;
            lock.unlock();
            TakePieces();
            lock.lock();
            if (--m_Busy == 0)
                m_Done.notify_one();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    int m_Workers = 0;
    const std::function<void(size_t)>* m_Piece = nullptr;
    size_t m_Count = 0;
    std::atomic<size_t> m_Next = 0;
    std::exception_ptr m_Fault;
    /// Workers that joined the current job and are still at its pieces.
    int m_Busy = 0;
    /// Whether a worker that wakes may still join the current job.
    bool m_IsOpen = false;
    uint64_t m_Job = 0;
};

Crew& GetCrew() {
    static Crew& crew = *new Crew;
    return crew;
}

}

void Workers::Share(size_t count, const std::function<void(size_t)>& piece) {
    if (count <= 1 || isSharing || GetCount() == 0) {
        // As with the crew, a piece that throws leaves the others to run.
        std::exception_ptr fault;
        for (size_t i = 0; i < count; ++i) {
            try {
                piece(i);
            } catch (...) {
                if (!fault)
                    fault = std::current_exception();
            }
        }
        if (fault)
            std::rethrow_exception(fault);
        return;
    }
    GetCrew().Share(count, piece);
}

int Workers::GetCount() {
    return isForked ? 0 : GetCrew().GetCount();
}

}
