#include "support/test_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace {

struct Ending {
    const char* how;
    /// What the run does once it has its folder and has told it.
    std::function<void()> run;
    /// What is done to the program, whose first process waits for the run.
    std::function<void(pid_t)> stop;
    int exitCode = -1;
    int signal = 0;
};

TEST(FolderOfTheRun, GoesAwayHoweverTheRunEndsAndTheProgramEndsAsTheRunDid) {
    const auto wait = [] { pause(); };
    const std::vector<Ending> endings = {
        {"finishes", [] { _exit(0); }, [](pid_t) {}, 0},
        {"fails", [] { _exit(3); }, [](pid_t) {}, 3},
        {"aborts", [] { std::abort(); }, [](pid_t) {}, -1, SIGABRT},
        {"is stopped", wait, [](pid_t program) { kill(program, SIGTERM); }, -1, SIGTERM},
        {"is interrupted at the terminal", wait, [](pid_t program) { kill(-program, SIGINT); }, -1,
         SIGINT},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        int told[2], seen[2];
        ASSERT_EQ(pipe(told), 0);
        ASSERT_EQ(pipe(seen), 0);
        const pid_t program = fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            // A group of its own, as a program run at a terminal, which an interrupt ends, and no
            // core from the abort.
            setpgid(0, 0);
            for (const int signal : {SIGINT, SIGQUIT})
                std::signal(signal, SIG_DFL);
            const rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            close(told[0]);
            close(seen[1]);
            const std::filesystem::path folder = FolderOfTheRun("run-folder-test");
            std::ofstream(folder / "written") << "by the run";
            const std::string path = folder.string() + "\n";
            if (write(told[1], path.data(), path.size()) != ssize_t(path.size()))
                _exit(100);
            // It ends once the folder has been seen, which its end may already take away.
            char seenIt = 0;
            if (read(seen[0], &seenIt, 1) != 1)
                _exit(102);
            ending.run();
            _exit(101);
        }
        close(told[1]);
        close(seen[0]);
        std::string path;
        char letter;
        while (read(told[0], &letter, 1) == 1 && letter != '\n')
            path += letter;
        close(told[0]);
        ASSERT_FALSE(path.empty()) << "the run never told its folder";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path) / "written"));
        const char seenIt = '+';
        EXPECT_EQ(write(seen[1], &seenIt, 1), 1);
        close(seen[1]);
        ending.stop(program);
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        if (ending.signal) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), ending.signal);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), ending.exitCode);
        }
        EXPECT_FALSE(std::filesystem::exists(path)) << path << " was left behind";
    }
}

}
