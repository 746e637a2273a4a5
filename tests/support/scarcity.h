#pragma once

// Limits that make the system refuse what a test's code asks of it next.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "support/own_process.h"

#if defined(__has_feature)
#if __has_feature(undefined_behavior_sanitizer)
/// The sanitizer's checks of memory need descriptors of their own.
#define FEW_DESCRIPTORS_STOP_THE_SANITIZER 1
#endif
#if __has_feature(address_sanitizer)
/// The address sanitizer holds more room than `LittleRoom` leaves.
#define LITTLE_ROOM_STOPS_THE_SANITIZER 1
#endif
#endif

#ifdef FEW_DESCRIPTORS_STOP_THE_SANITIZER
inline constexpr bool FewDescriptorsStopTheSanitizer = true;
#else
inline constexpr bool FewDescriptorsStopTheSanitizer = false;
#endif
#ifdef LITTLE_ROOM_STOPS_THE_SANITIZER
inline constexpr bool LittleRoomStopsTheSanitizer = true;
#else
inline constexpr bool LittleRoomStopsTheSanitizer = false;
#endif

/// Skips a test that makes a `FewDescriptors` where the sanitizer's checks need descriptors of
/// their own.
#define SKIP_WHERE_FEW_DESCRIPTORS_CANNOT_HOLD()                                                   \
    do {                                                                                           \
        if (FewDescriptorsStopTheSanitizer)                                                        \
            GTEST_SKIP() << "the sanitizer's checks of memory need descriptors of their own";      \
    } while (false)

/// Skips a test that makes a `LittleRoom` where the address sanitizer holds more room than the
/// limit leaves, and runs it in a process of its own, where no stack that an earlier thread left
/// is there to be used again.
#define SKIP_WHERE_LITTLE_ROOM_CANNOT_HOLD()                                                       \
    do {                                                                                           \
        if (LittleRoomStopsTheSanitizer)                                                           \
            GTEST_SKIP() << "the address sanitizer holds more room than the limit leaves";         \
        if (!HasAProcessOfItsOwn())                                                                \
            return;                                                                                \
    } while (false)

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

/// While it lives, the process may map only `spare` bytes more: room for the heap to grow a little,
/// but none for a thread's stack. A test that makes one keeps a process of its own, so that no
/// stack that an earlier thread left is there to be used again.
class LittleRoom {
public:
    explicit LittleRoom(rlim_t spare = 1 << 20) {
        getrlimit(RLIMIT_AS, &m_Before);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit tight = m_Before;
        tight.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE)) + spare;
        m_IsSet = pages > 0 && setrlimit(RLIMIT_AS, &tight) == 0;
    }
    ~LittleRoom() { setrlimit(RLIMIT_AS, &m_Before); }

    bool IsSet() const { return m_IsSet; }

private:
    rlimit m_Before{};
    bool m_IsSet = false;
};
