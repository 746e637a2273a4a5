#include "support/test_folder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

pid_t runningChild = 0;

void PassOn(int signal) {
    kill(runningChild, signal);
}

/// Ends this process as the child ended: with its exit code, or by its signal, without a core of
/// its own when the child's left one.
[[noreturn]] void EndAs(int status) {
    if (WIFEXITED(status))
        _exit(WEXITSTATUS(status));
    const int signal = WTERMSIG(status);
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

}

std::filesystem::path NewTestFolder(std::string_view name) {
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", name);
    if (!mkdtemp(folder.data()))
        throw std::runtime_error(fmt::format("Cannot make {}: {}", folder, strerror(errno)));
    return folder;
}

std::filesystem::path FolderOfTheRun(std::string_view name) {
    const std::filesystem::path folder = NewTestFolder(name);
    // Held until the signals are passed on, so that none that comes the moment the child starts
    // ends this process before the folder is gone.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int signal : EndingSignals)
        sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, &before);
    fflush(stdout);
    fflush(stderr);
    runningChild = fork();
    if (runningChild <= 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        if (runningChild == 0)
            return folder;
        std::filesystem::remove_all(folder);
        throw std::runtime_error(fmt::format("Cannot start the run: {}", strerror(errno)));
    }
    // One that the program was started to ignore, as one run in the background ignores an
    // interrupt, the run ignores too; any other ends it, and so this process.
    struct sigaction passOn{};
    passOn.sa_handler = PassOn;
    for (const int signal : EndingSignals) {
        struct sigaction was{};
        if (sigaction(signal, nullptr, &was) == 0 && was.sa_handler != SIG_IGN)
            sigaction(signal, &passOn, nullptr);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    int status = 0;
    while (waitpid(runningChild, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    EndAs(status);
}
