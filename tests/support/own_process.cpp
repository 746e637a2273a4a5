#include "support/own_process.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string ReadAll(int file) {
    std::string text;
    lseek(file, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    return text;
}

}

bool HasAProcessOfItsOwn() {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (unit.test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1)
        return true;

    const testing::TestInfo& test = *unit.current_test_info();
    const std::string filter =
        fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    const int output = memfd_create("own process", 0);
    if (output < 0) {
        ADD_FAILURE() << "cannot keep the output of a process of its own: " << strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0)
        ADD_FAILURE() << "cannot start a process of its own: " << strerror(failed);
    else if (waitpid(child, &status, 0) != child)
        ADD_FAILURE() << "lost the process of its own: " << strerror(errno);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "in a process of its own:\n" << ReadAll(output);
    close(output);
    return false;
}
