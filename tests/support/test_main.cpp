// Runs each test in a process of its own, several at once, so that statics need no resetting.
//
// Usage: AREA_tests [WORD]                  the tests whose name contains WORD, or all
//        AREA_tests --gtest_filter=A.B      in this process, for a debugger, in a folder of its own
//
// LUMTREE_JOBS tests run at once. When LUMTREE_JOB_TOKENS names a pipe that holds one byte for each
// job, as ./test makes for all the areas it runs side by side, a test takes a byte before it starts
// and gives it back when it ends, so that all the areas together run that many tests at once.

#include "engine/runtime/application.h"
#include "support/test_folder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMTREE_CHECKS_LEAKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define LUMTREE_CHECKS_LEAKS 1
#endif
#ifdef LUMTREE_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr unsigned TimeLimitSeconds = 300;

struct RunningTest {
    std::string name;
    int output;
    std::filesystem::path home;
};

std::vector<std::string> TestsContaining(std::string_view word) {
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
            if (name.find(word) != std::string::npos)
                names.push_back(std::move(name));
        }
    }
    return names;
}

/// A new empty folder for everything that a test or the engine writes.
std::filesystem::path MakeHome() {
    try {
        return NewTestFolder("lumtree-test");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::exit(2);
    }
}

/// Points the engine's settings, saves and caches at `home`, the screen at no window, and the web
/// requests of a test that starts no server at an address that the system refuses at once. With
/// none, a request names no host but its path's first word, which the name servers are asked for
/// first, and on a busy machine their answer could take longer than a connection may wait.
void LiveIn(const std::filesystem::path& home) {
    for (const char* variable : {"TMPDIR", "TEST_TMPDIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Application::SetServerAddress("http://127.0.0.1:1/");
}

/// The test gets a folder of its own for everything that it or the engine writes.
[[noreturn]] void RunAlone(const RunningTest& test) {
    dup2(test.output, STDOUT_FILENO);
    dup2(test.output, STDERR_FILENO);
    setvbuf(stdout, nullptr, _IONBF, 0);
    LiveIn(test.home);
    alarm(TimeLimitSeconds);
    GTEST_FLAG_SET(filter, test.name);
    const int result = RUN_ALL_TESTS();
    // _exit skips the leak check that a sanitized process makes as it ends, so it is made here;
    // what the test left unfreed is printed in its output and fails it.
#ifdef LUMTREE_CHECKS_LEAKS
    if (__lsan_do_recoverable_leak_check() != 0)
        _exit(1);
#endif
    _exit(result);
}

/// The jobs that this process may run tests in: its own count, or bytes from a shared pipe.
class Jobs {
public:
    explicit Jobs(size_t count) : m_Count(count) {
        if (const char* path = getenv("LUMTREE_JOB_TOKENS"); path && *path) {
            m_Pool = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (m_Pool < 0)
                fmt::print(stderr, "cannot open the job pipe {}: {}\n", path, strerror(errno));
        }
    }

    bool Shared() const { return m_Pool >= 0; }

    /// Whether one more test may start beside `running` of this process's.
    bool Take(size_t running) {
        if (!Shared())
            return running < m_Count;
        char token = 0;
        return read(m_Pool, &token, 1) == 1;
    }

    void Give() {
        if (!Shared())
            return;
        const char token = '+';
        while (write(m_Pool, &token, 1) != 1 && errno == EINTR) {
        }
    }

    /// Waits a moment for a byte that another process gives back.
    void Await() const {
        pollfd ready{m_Pool, POLLIN, 0};
        poll(&ready, 1, 50);
    }

private:
    size_t m_Count;
    int m_Pool = -1;
};

class Runner {
public:
    explicit Runner(size_t jobs) : m_Jobs(jobs) {}

    void Start(const std::string& name) {
        // A test that ended hands its job on to the next.
        while (!Reap(false) && !m_Jobs.Take(m_Running.size())) {
            if (m_Jobs.Shared())
                m_Jobs.Await();
            else
                Reap(true);
        }
        RunningTest test{name, memfd_create("output", 0), MakeHome()};
        fflush(stdout);
        const pid_t process = fork();
        if (process == 0)
            RunAlone(test);
        m_Running.emplace(process, std::move(test));
    }

    void Finish() {
        while (!m_Running.empty()) {
            Reap(true);
            m_Jobs.Give();
        }
    }

    size_t Failures() const { return m_Failures; }

private:
    /// Ends a test that has ended, or with `wait` the next one to end; false when none had.
    bool Reap(bool wait) {
        int status = 0;
        const pid_t process = waitpid(-1, &status, wait ? 0 : WNOHANG);
        if (process <= 0 || !m_Running.contains(process))
            return false;
        const RunningTest test = m_Running.extract(process).mapped();
        if (status != 0)
            ReportFailure(test, status);
        close(test.output);
        std::error_code ignored;
        std::filesystem::remove_all(test.home, ignored);
        return true;
    }

    void ReportFailure(const RunningTest& test, int status) {
        ++m_Failures;
        std::string output(lseek(test.output, 0, SEEK_END), '\0');
        pread(test.output, output.data(), output.size(), 0);
        fmt::print("{}FAILED {} {}\n\n", output, test.name,
                   WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    }

    Jobs m_Jobs;
    std::map<pid_t, RunningTest> m_Running;
    size_t m_Failures = 0;
};

}

int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(filter) != "*") {
        // In this process, but never in the player's own settings and saves.
        const std::filesystem::path home = MakeHome();
        LiveIn(home);
        const int result = RUN_ALL_TESTS();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
        return result;
    }

    const char* jobsSetting = getenv("LUMTREE_JOBS");
    const size_t jobs = jobsSetting ? std::max(1, atoi(jobsSetting))
                                    : std::max(1u, std::thread::hardware_concurrency());
    const std::vector<std::string> names = TestsContaining(argc > 1 ? argv[1] : "");
    Runner runner(jobs);
    for (const std::string& name : names)
        runner.Start(name);
    runner.Finish();
    fmt::print("{} passed, {} failed\n", names.size() - runner.Failures(), runner.Failures());
    return runner.Failures() == 0 ? 0 : 1;
}
