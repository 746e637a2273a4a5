#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace Engine {

/// Memory for scene objects and components. Blocks of one size are cut from shared pages and come
/// back to a list of their size, so that the things of one kind lie side by side and a copy costs
/// no trip to the general heap. Main thread only, as the things it holds are.
class Pool {
public:
    /// A block this large, such as a scene object's, starts a cache line, so that the fields that
    /// a frame reads of it, which lie at its start, come in one line; smaller blocks pack closer.
    static constexpr std::size_t LinedBlock = 256;
    static constexpr std::size_t Line = 64;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
};

/// Lets a container that every scene object holds, such as its list of children, take its storage
/// from the pool too, so that making or copying an object costs no trip to the general heap.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Pool::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

/// Gives a class and those derived from it their memory from the pool.
#define LUM_POOLED                                                                                 \
public:                                                                                            \
    static void* operator new(std::size_t size) {                                                  \
        return ::Engine::Pool::Allocate(size);                                                     \
    }                                                                                              \
    static void operator delete(void* block, std::size_t size) noexcept {                          \
        ::Engine::Pool::Free(block, size);                                                         \
    }                                                                                              \
    static void* operator new(std::size_t size, std::align_val_t alignment) {                      \
        return ::operator new(size, alignment);                                                    \
    }                                                                                              \
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {   \
        ::operator delete(block, alignment);                                                       \
    }

}
