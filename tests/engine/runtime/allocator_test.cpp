#include "support/engine_test.h"
#include "support/own_process.h"

#include <fstream>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALLOCATOR_TEST_HAS_OWN_HEAP 1
#endif
#endif

namespace {

class AllocatorTest : public EngineTest {
protected:
    /// Kilobytes that the process holds now, from the kernel's own count.
    static long ResidentKilobytes() {
        std::ifstream statm("/proc/self/statm");
        long size = 0, resident = 0;
        statm >> size >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    /// A block that the process holds, through a pointer that the compiler cannot see through, so
    /// that no pair of calls is left out.
    static void* Held(size_t bytes) {
        static void* (*volatile allocate)(size_t) = std::malloc;
        void* block = allocate(bytes);
        std::memset(block, 1, bytes);
        return block;
    }

    static void Release(void* block) {
        static void (*volatile release)(void*) = std::free;
        release(block);
    }
};

}

TEST_F(AllocatorTest, OnceStartedLargeBlocksGoBackWhenFreedEvenAmongSmallOnesAfterALargerOne) {
#ifdef ALLOCATOR_TEST_HAS_OWN_HEAP
    GTEST_SKIP() << "the sanitizer's heap keeps pages by its own rules";
#endif
    // Blocks that earlier tests freed in the heap would be handed out again and stay held.
    if (!HasAProcessOfItsOwn())
        return;
    ASSERT_TRUE(Application::Start());
    // A larger block freed first would have the allocator keep blocks of this size in its heap.
    constexpr size_t Larger = 16 << 20, Block = 1 << 20;
    constexpr int Count = 16;
    Release(Held(Larger));
    std::vector<void*> blocks, small;
    for (int i = 0; i < Count; ++i) {
        blocks.push_back(Held(Block));
        small.push_back(Held(64));
    }
    const long held = ResidentKilobytes();
    for (void* block : blocks)
        Release(block);
    EXPECT_LT(ResidentKilobytes(), held - long(Count - 2) * 1024);
    for (void* block : small)
        Release(block);
}
