#include "engine/base/cores.h"
#include "engine/base/workers.h"
#include "support/own_process.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <set>
#include <thread>

using namespace Engine;

namespace {

void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

TEST(Cores, TheTimeLimitIsTheFewestCoresThatAnyGroupAroundTheProcessGivesTheTimeOf) {
    const std::filesystem::path root = NewTestFolder("control-groups");
    Write(root / "cpu.max", "max 100000");
    Write(root / "game/cpu.max", "250000 100000");
    Write(root / "game/run/cpu.max", "max 100000");
    Write(root / "half/cpu.max", "50000 100000");
    Write(root / "vast/cpu.max", "9223372036854775807 100000");
    Write(root / "odd/cpu.max", "max");
    Write(root / "odd/none/cpu.max", "0 100000");
    Write(root / "cpu,cpuacct/old/cpu.cfs_quota_us", "200000");
    Write(root / "cpu,cpuacct/old/cpu.cfs_period_us", "100000");
    Write(root / "cpu,cpuacct/free/cpu.cfs_quota_us", "-1");
    Write(root / "cpu,cpuacct/free/cpu.cfs_period_us", "100000");
    constexpr int Most = std::numeric_limits<int>::max();
    const struct {
        const char* groups;
        std::optional<int> cores;
    } cases[] = {
        {"0::/game/run\n", 3},                     // from the group it is within, rounded up
        {"0::/half\n", 1},                         // half a core's time is one core
        {"0::/\n", std::nullopt},                  // no limit
        {"0::/gone\n", std::nullopt},              // a group without its files
        {"0::/vast\n", Most},                      // more time than cores can be counted
        {"0::/odd/none\n", std::nullopt},          // no time, nor a file without its period
        {"4:cpu,cpuacct:/old\n1:memory:/x\n", 2},  // the older kind, named by its controllers
        {"4:cpu,cpuacct:/free\n", std::nullopt},   // where -1 sets none
        {"4:cpu,cpuacct:/old\n0::/game/run\n", 2}, // both kinds: the fewest
        {"4:memory:/old\n", std::nullopt},         // a group that sets no time
        {"", std::nullopt},
    };
    for (const auto& [groups, cores] : cases)
        EXPECT_EQ(Cores::InTimeLimit(root, groups), cores) << groups;
    std::filesystem::remove_all(root);
}

TEST(Cores, TheAffinityIsAskedWithASetLargeEnoughForTheMachinesCores) {
    // As the system answers on a machine of 3000 cores, where the process may run on three.
    constexpr int MachineCores = 3000;
    std::vector<size_t> asked;
    const auto ofMachine = [&](size_t bytes, cpu_set_t* cores) {
        asked.push_back(bytes);
        if (bytes < CPU_ALLOC_SIZE(MachineCores)) {
            errno = EINVAL;
            return -1;
        }
        for (const int core : {5, 1500, MachineCores - 1})
            CPU_SET_S(core, bytes, cores);
        return 0;
    };
    EXPECT_EQ(Cores::InAffinity(ofMachine), 3);
    ASSERT_FALSE(asked.empty());
    EXPECT_GE(asked.back(), CPU_ALLOC_SIZE(MachineCores));
    EXPECT_LE(asked.back(), 2 * CPU_ALLOC_SIZE(MachineCores));
    // Another failure is no count, nor is a set that never fits.
    const auto failing = [](int error) {
        return [error](size_t, cpu_set_t*) {
            errno = error;
            return -1;
        };
    };
    EXPECT_EQ(Cores::InAffinity(failing(EPERM)), std::nullopt);
    EXPECT_EQ(Cores::InAffinity(failing(EINVAL)), std::nullopt);
}

/// The first `count` cores that the calling thread may run on, if it may run on that many.
std::optional<cpu_set_t> FirstCores(int count) {
    cpu_set_t all, first;
    if (sched_getaffinity(0, sizeof(all), &all) != 0)
        return std::nullopt;
    CPU_ZERO(&first);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&first) < count; ++core) {
        if (CPU_ISSET(core, &all))
            CPU_SET(core, &first);
    }
    return CPU_COUNT(&first) == count ? std::optional(first) : std::nullopt;
}

TEST(Cores, TheWorkersAreOneFewerThanTheCoresThatTheProcessMayRunOn) {
    // The crew is made once, at its first share, for the cores of that moment.
    if (!HasAProcessOfItsOwn())
        return;
    const std::optional<cpu_set_t> two = FirstCores(2);
    if (!two || Cores::Usable() < 2)
        GTEST_SKIP() << "the process may keep a single core busy";
    // On a single core the crew has nobody, and the calling thread does every piece.
    const pid_t child = fork();
    if (child == 0) {
        const std::optional<cpu_set_t> one = FirstCores(1);
        std::set<std::thread::id> threads;
        const bool isAlone = sched_setaffinity(0, sizeof(*one), &*one) == 0 &&
                             Cores::Usable() == 1 && Workers::GetCount() == 0;
        Workers::Share(8, [&](size_t) { threads.insert(std::this_thread::get_id()); });
        std::_Exit(isAlone && threads == std::set{std::this_thread::get_id()} ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a worker on a single core";
    ASSERT_EQ(sched_setaffinity(0, sizeof(*two), &*two), 0);
    EXPECT_EQ(Cores::Usable(), 2);
    EXPECT_EQ(Workers::GetCount(), 1);
}

}
