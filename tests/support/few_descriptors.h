#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

#if defined(__has_feature)
#if __has_feature(undefined_behavior_sanitizer)
/// The sanitizer's checks of memory need descriptors of their own.
#define FEW_DESCRIPTORS_STOP_THE_SANITIZER 1
#endif
#endif

/// While it lives, the system gives the process only `spare` further descriptors, and so no thread
/// beyond them the bell that wakes it.
class FewDescriptors {
public:
    explicit FewDescriptors(int spare = 0) {
        getrlimit(RLIMIT_NOFILE, &m_Before);
        // The lowest free numbers are the ones handed out next: the limit stands above `spare`.
        std::vector<int> free;
        for (int taken = 0; taken <= spare; ++taken)
            free.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
        for (const int descriptor : free)
            close(descriptor);
        rlimit few = m_Before;
        few.rlim_cur = rlim_t(free.back());
        m_IsSet = free.back() >= 0 && setrlimit(RLIMIT_NOFILE, &few) == 0;
    }
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &m_Before); }

    bool IsSet() const { return m_IsSet; }

private:
    rlimit m_Before{};
    bool m_IsSet = false;
};
