// Runs each test in a process of its own, several at once, so that statics need no resetting.
//
// Usage: AREA_tests [WORD]                  the tests whose name contains WORD, or all
//        AREA_tests --gtest_filter=A.B      in this process, for a debugger

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The test gets a folder of its own for everything that it or the engine writes.
[[noreturn]] void RunAlone(const RunningTest& test) {
    dup2(test.output, STDOUT_FILENO);
    dup2(test.output, STDERR_FILENO);
    setvbuf(stdout, nullptr, _IONBF, 0);
    for (const char* variable : {"TMPDIR", "TEST_TMPDIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, test.home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    alarm(TimeLimitSeconds);
    GTEST_FLAG_SET(filter, test.name);
    _exit(RUN_ALL_TESTS());
}

class Runner {
public:
    void Start(const std::string& name) {
        std::string home = std::filesystem::temp_directory_path() / "lumtree-test-XXXXXX";
        RunningTest test{name, memfd_create("output", 0), mkdtemp(home.data())};
        fflush(stdout);
        const pid_t process = fork();
        if (process == 0)
            RunAlone(test);
        m_Running.emplace(process, std::move(test));
    }

    void WaitUntilFewerThan(size_t count) {
        while (m_Running.size() >= count) {
            int status = 0;
            const RunningTest test = m_Running.extract(wait(&status)).mapped();
            if (status != 0)
                ReportFailure(test, status);
            close(test.output);
            std::error_code ignored;
            std::filesystem::remove_all(test.home, ignored);
        }
    }

    size_t Failures() const { return m_Failures; }

private:
    void ReportFailure(const RunningTest& test, int status) {
        ++m_Failures;
        std::string output(lseek(test.output, 0, SEEK_END), '\0');
        pread(test.output, output.data(), output.size(), 0);
        fmt::print("{}FAILED {} {}\n\n", output, test.name,
                   WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    }

    std::map<pid_t, RunningTest> m_Running;
    size_t m_Failures = 0;
};

}

int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(filter) != "*" || GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const char* jobsSetting = getenv("LUMTREE_JOBS");
    const size_t jobs = jobsSetting ? std::max(1, atoi(jobsSetting))
                                    : std::max(1u, std::thread::hardware_concurrency());
    const std::vector<std::string> names = TestsContaining(argc > 1 ? argv[1] : "");
    Runner runner;
    for (const std::string& name : names) {
        runner.WaitUntilFewerThan(jobs);
        runner.Start(name);
    }
    runner.WaitUntilFewerThan(1);
    fmt::print("{} passed, {} failed\n", names.size() - runner.Failures(), runner.Failures());
    return runner.Failures() == 0 ? 0 : 1;
}
