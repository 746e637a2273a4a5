#include "engine/object/pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOL_TEST_ON_HEAP 1
#endif
#endif

namespace {

bool IsAligned(const void* block, std::uintptr_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

struct alignas(64) Wide {
    char bytes[100];

    LUM_POOLED
};

}

using Engine::Pool;

// Small, odd, page-filling and larger-than-pooled sizes each give blocks that hold their own
// bytes however many are taken at once.
TEST(Pool, BlocksOfEverySizeAreAlignedAndApart) {
    for (const std::size_t size : {1, 8, 16, 17, 200, 1000, 1024, 1025, 5000}) {
        SCOPED_TRACE(size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 300; ++i) {
            auto* block = static_cast<unsigned char*>(Pool::Allocate(size));
            ASSERT_TRUE(IsAligned(block, 16));
            std::memset(block, i & 0xff, size);
            blocks.push_back(block);
        }
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(blocks[i][0], i & 0xff);
            EXPECT_EQ(blocks[i][size - 1], i & 0xff);
        }
        for (unsigned char* block : blocks)
            Pool::Free(block, size);
    }
}

// A scene object's fields that a frame reads come in one cache line, as do those of anything as
// large.
TEST(Pool, LargeBlocksStartACacheLine) {
#ifdef POOL_TEST_ON_HEAP
    GTEST_SKIP() << "A sanitized build takes every block from the heap.";
#endif
    for (const std::size_t size : {256, 300, 304, 1000}) {
        std::vector<void*> blocks;
        for (int i = 0; i < 300; ++i) {
            blocks.push_back(Pool::Allocate(size));
            ASSERT_TRUE(IsAligned(blocks.back(), 64)) << size << " " << i;
        }
        for (void* block : blocks)
            Pool::Free(block, size);
    }
}

TEST(Pool, AFreedBlockServesTheNextOfItsSize) {
#ifdef POOL_TEST_ON_HEAP
    GTEST_SKIP() << "A sanitized build takes every block from the heap.";
#endif
    void* first = Pool::Allocate(48);
    void* second = Pool::Allocate(40);
    EXPECT_NE(first, second);
    Pool::Free(first, 48);
    EXPECT_EQ(Pool::Allocate(33), first);
    Pool::Free(first, 33);
    Pool::Free(second, 40);
    Pool::Free(nullptr, 48);
}

TEST(Pool, AnOveralignedClassKeepsItsAlignment) {
    std::vector<Wide*> wides;
    for (int i = 0; i < 20; ++i) {
        wides.push_back(new Wide);
        EXPECT_TRUE(IsAligned(wides.back(), 64));
    }
    for (Wide* wide : wides)
        delete wide;
}

// Growing past the largest pooled block moves the storage to the heap and back without losing an
// element, and what a list gave back serves the next block of its size.
TEST(Pool, AListTakesItsStorageFromThePoolAtEverySize) {
    Engine::PoolVector<std::uint32_t> list;
    for (std::uint32_t i = 0; i < 2000; ++i) {
        list.push_back(i);
        ASSERT_TRUE(IsAligned(list.data(), 16));
    }
    while (list.size() > 3) {
        list.resize(list.size() / 2);
        list.shrink_to_fit();
        for (std::uint32_t i = 0; i < list.size(); ++i)
            ASSERT_EQ(list[i], i);
    }
#ifndef POOL_TEST_ON_HEAP
    const void* storage = list.data();
    Engine::PoolVector<std::uint32_t>().swap(list);
    void* next = Pool::Allocate(3 * sizeof(std::uint32_t));
    EXPECT_EQ(next, storage);
    Pool::Free(next, 3 * sizeof(std::uint32_t));
#endif
}
