#include "engine/base/workers.h"

#include <mutex>
#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

TEST(Workers, EveryPieceRunsOnceOnSeveralThreadsBeforeTheShareReturns) {
    ASSERT_GT(Workers::GetCount(), 0) << "the tests run on a machine of several cores";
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
        if (count == 500)
            EXPECT_GT(threads.size(), 1u);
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
}

TEST(Workers, AShareReturnsOnceItsPiecesAreDoneThoughNoWorkerWakes) {
    ASSERT_GT(Workers::GetCount(), 0);
    // The crew is made and asleep; a child of the process has none of its threads, as workers
    // that a busy machine never wakes in time: the calling thread does every piece and goes on.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const pid_t child = fork();
    if (child == 0) {
        int runs = 0;
        Workers::Share(8, [&](size_t) { ++runs; });
        _exit(runs == 8 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    for (int waited = 0; waited < 500 && waitpid(child, &status, WNOHANG) == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the share waited for workers that never woke";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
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
