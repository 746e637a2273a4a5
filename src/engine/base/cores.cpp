/*
 * Works out how many threads are worth running at once. Usable takes the smaller of two counts:
 * the cores the system lets the thread run on, and the processor time its control groups grant,
 * expressed as cores. A limit that cannot be read or parsed counts as no limit, so the result
 * falls back towards the machine's own count and never below one.
 */
#include "engine/base/cores.h"

#include "engine/base/files.h"
#include "engine/base/text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <memory>
#include <thread>

namespace Engine::Cores {
namespace {

/// The first line of a file; empty where there is none.
std::string FirstLine(const std::filesystem::path& path) {
    const std::string text = Files::ReadAll(path).value_or("");
    return text.substr(0, text.find('\n'));
}

/// Cores' worth of `quota` in each `period`, rounded up; none for a quota that sets no limit.
std::optional<int> QuotaCores(std::string_view quota, std::string_view period) {
    // A quota of 150000 in a period of 100000 gives 1 + 1 = 2 cores. The word "max" fails to parse
    // and -1 is not positive, so both mean no limit.
    long long time = 0, each = 0;
    if (std::from_chars(quota.data(), quota.data() + quota.size(), time).ec != std::errc() ||
        std::from_chars(period.data(), period.data() + period.size(), each).ec != std::errc() ||
        time <= 0 || each <= 0)
        return std::nullopt;
    // Rounded up without adding to `time`, which a file may make as large as a number can be.
    const long long cores = time / each + (time % each != 0);
    return int(std::min<long long>(cores, std::numeric_limits<int>::max()));
}

}

std::optional<int> InTimeLimit(const std::filesystem::path& root, std::string_view groups) {
    std::optional<int> fewest;
    // Each line is "hierarchy:controllers:path"; a group's limit holds for those within it too.
    for (const std::string& line : Strings::Split(groups, '\n')) {
        // Without a first colon, `first + 1` wraps to 0 and the second search fails as well, so
        // blank lines are skipped below.
        const size_t first = line.find(':'), second = line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        // The unified hierarchy is listed as "0::/path"; the older ones name their controllers, as
        // in "4:cpu,cpuacct:/path", and are mounted under that list.
        const bool isUnified = line.substr(0, first) == "0" && controllers.empty();
        // Whole names are compared, so "cpuset" does not pass for "cpu".
        if (!isUnified && std::ranges::count(Strings::Split(controllers, ','), "cpu") == 0)
            continue;
        const std::filesystem::path mount = isUnified ? root : root / controllers;
        const std::filesystem::path path = std::filesystem::path(line.substr(second + 1));
        // The path must be relative, as joining an absolute one would discard `mount`. "/a/b"
        // visits "a/b", "a" and then the empty path, which is the mount itself and is read before
        // the loop ends.
        for (std::filesystem::path group = path.relative_path();; group = group.parent_path()) {
            const std::filesystem::path folder = mount / group;
            std::optional<int> cores;
            if (isUnified) {
                const std::string both = FirstLine(folder / "cpu.max");
                const size_t space = both.find(' ');
                if (space != std::string::npos)
                    cores = QuotaCores(std::string_view(both).substr(0, space),
                                       std::string_view(both).substr(space + 1));
            } else {
                cores = QuotaCores(FirstLine(folder / "cpu.cfs_quota_us"),
                                   FirstLine(folder / "cpu.cfs_period_us"));
            }
            if (cores && (!fewest || *cores < *fewest))
                fewest = cores;
            if (group.empty())
                break;
        }
    }
    return fewest;
}

std::optional<int> InAffinity(const std::function<int(size_t bytes, cpu_set_t* cores)>& ask) {
    // Up to four million cores, far beyond what a system can count.
    constexpr int MostCores = 1 << 22;
    const int known = int(std::thread::hardware_concurrency());
    for (int count = std::max({CPU_SETSIZE, known, 1}); count <= MostCores; count *= 2) {
        // CPU_FREE is a macro, so the deleter has to wrap it.
        const auto release = [](cpu_set_t* cores) { CPU_FREE(cores); };
        const std::unique_ptr<cpu_set_t, decltype(release)> cores(CPU_ALLOC(count), release);
        if (!cores)
            return std::nullopt;
        // The size is rounded up to whole words, so clearing and counting go by `bytes`, not by
        // `count`.
        const size_t bytes = CPU_ALLOC_SIZE(count);
        CPU_ZERO_S(bytes, cores.get());
        // Keeps an old EINVAL from passing for a request for a larger set.
        errno = 0;
        if (ask(bytes, cores.get()) == 0)
            return CPU_COUNT_S(bytes, cores.get());
        if (errno != EINVAL)
            return std::nullopt;
    }
    return std::nullopt;
}

int Usable() {
    // The fallback may be 0 where the count is unknown, which the final maximum raises to 1.
    const int mayRunOn = InAffinity([](size_t bytes, cpu_set_t* cores) {
                             return sched_getaffinity(0, bytes, cores);
                         }).value_or(int(std::thread::hardware_concurrency()));
    const std::string groups = Files::ReadAll("/proc/self/cgroup").value_or("");
    return std::max(1,
                    std::min(mayRunOn, InTimeLimit("/sys/fs/cgroup", groups).value_or(mayRunOn)));
}

}
