#include "engine/base/workers.h"
#include "support/own_process.h"

#include <future>
#include <mutex>
#include <set>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

TEST(Workers, EveryPieceRunsOnceOnSeveralThreadsBeforeTheShareReturns) {
    // On a single core the crew has nobody, and the sharing thread does every piece.
    const bool hasCrew = Workers::GetCount() > 0;
    for (const size_t count : {0, 1, 2, 7, 500}) {
        std::vector<std::atomic<int>> runs(count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        Workers::Share(count, [&](size_t i) {
            ++runs[i];
            // Long enough that every worker wakes before the pieces run out.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i], 1) << i << " of " << count;
        if (count == 500 && hasCrew)
            EXPECT_GT(threads.size(), 1u);
        else if (count > 0 && !hasCrew)
            EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    }
}

TEST(Workers, TheFirstFaultIsThrownOnceAllPiecesHaveRun) {
    std::atomic<int> runs = 0;
    EXPECT_THROW(Workers::Share(50,
                                [&](size_t i) {
                                    ++runs;
                                    if (i % 10 == 3)
                                        throw std::runtime_error("a piece failed");
                                }),
                 std::runtime_error);
    EXPECT_EQ(runs, 50);
    runs = 0;
    Workers::Share(4, [&](size_t) { ++runs; });
    EXPECT_EQ(runs, 4) << "a share after a fault";
    // So too where the sharing thread does every piece itself, as a piece that shares does.
    runs = 0;
    Workers::Share(2, [&](size_t) {
        EXPECT_THROW(Workers::Share(5,
                                    [&](size_t i) {
                                        ++runs;
                                        if (i == 1)
                                            throw std::runtime_error("a piece failed");
                                    }),
                     std::runtime_error);
    });
    EXPECT_EQ(runs, 10);
}

/// Holds the threads that it is given, each in a signal handler, until it is dropped, as a machine
/// too busy to run them would: they neither wake nor hold a lock meanwhile.
class Parked {
public:
    explicit Parked(const std::set<pid_t>& threads) : m_Count(threads.size()) {
        pipe(s_Arrived);
        pipe(s_Released);
        struct sigaction park{};
        park.sa_handler = [](int) {
            const int error = errno;
            char token = 1;
            write(s_Arrived[1], &token, 1);
            read(s_Released[0], &token, 1);
            errno = error;
        };
        sigaction(SIGUSR1, &park, &m_Before);
        for (const pid_t thread : threads)
            syscall(SYS_tgkill, getpid(), thread, SIGUSR1);
        for (size_t arrived = 0; arrived < m_Count; ++arrived) {
            pollfd ready{s_Arrived[0], POLLIN, 0};
            char token = 0;
            if (poll(&ready, 1, 5000) != 1 || read(s_Arrived[0], &token, 1) != 1)
                break;
            ++m_Arrived;
        }
    }

    ~Parked() {
        const std::string tokens(m_Count, '+');
        write(s_Released[1], tokens.data(), tokens.size());
        // A signal that has not reached its thread yet is dropped, or the action before, which
        // ends the process, would take it.
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGUSR1, &ignore, nullptr);
        sigaction(SIGUSR1, &m_Before, nullptr);
    }

    bool AreAllParked() const { return m_Arrived == m_Count; }

private:
    static inline int s_Arrived[2];
    static inline int s_Released[2];
    size_t m_Count;
    size_t m_Arrived = 0;
    struct sigaction m_Before{};
};

TEST(Workers, AShareReturnsOnceItsPiecesAreDoneThoughNoWorkerWakes) {
    if (Workers::GetCount() == 0)
        GTEST_SKIP() << "on a single core the crew has no worker to hold asleep";
    std::mutex mutex;
    std::set<pid_t> workers;
    for (int tries = 0; tries < 20 && std::ssize(workers) < Workers::GetCount(); ++tries) {
        Workers::Share(200, [&](size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::scoped_lock lock(mutex);
            if (gettid() != getpid())
                workers.insert(gettid());
        });
    }
    ASSERT_EQ(std::ssize(workers), Workers::GetCount());
    // Back asleep, and out of the crew's lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::future<std::set<std::thread::id>> shared;
    {
        const Parked parked(workers);
        ASSERT_TRUE(parked.AreAllParked());
        shared = std::async(std::launch::async, [] {
            std::set<std::thread::id> threads;
            Workers::Share(8, [&](size_t) { threads.insert(std::this_thread::get_id()); });
            return threads;
        });
        EXPECT_EQ(shared.wait_for(std::chrono::seconds(5)), std::future_status::ready)
            << "the share waited for workers that never woke";
    }
    EXPECT_EQ(shared.get().size(), 1u) << "the sharing thread did every piece";
}

/// Whether the child ends with 0 within `seconds`; one that is still running is killed.
bool EndsWell(pid_t child, int seconds) {
    int status = -1;
    for (int waited = 0; waited < seconds * 100 && waitpid(child, &status, WNOHANG) == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Workers, AForkedChildDoesEveryPieceItselfAndEndsAsAnyProcessDoes) {
    // The exit handlers of a drawing device that an earlier test opened wait for threads of its
    // own, which no forked child has: they are the driver's, and no part of the crew.
    if (!HasAProcessOfItsOwn())
        return;
    // Without a crew, as on a single core, the child has none left behind to wait for either.
    Workers::Share(2, [](size_t) {});
    const pid_t child = fork();
    if (child == 0) {
        // The crew's threads stayed behind in the parent: none may be waited for, at a share or
        // as the child ends with everything that ending a process runs.
        std::set<std::thread::id> threads;
        Workers::Share(8, [&](size_t) { threads.insert(std::this_thread::get_id()); });
        const bool isAlone =
            Workers::GetCount() == 0 && threads == std::set{std::this_thread::get_id()};
        std::exit(isAlone ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    EXPECT_TRUE(EndsWell(child, 10)) << "the child did its pieces with others, or hung as it ended";
}

TEST(Workers, APieceThatSharesRunsItsOwnPiecesItself) {
    std::atomic<int> runs = 0;
    Workers::Share(6, [&](size_t) {
        const std::thread::id own = std::this_thread::get_id();
        Workers::Share(3, [&](size_t) {
            EXPECT_EQ(std::this_thread::get_id(), own);
            ++runs;
        });
    });
    EXPECT_EQ(runs, 18);
}

}
}
