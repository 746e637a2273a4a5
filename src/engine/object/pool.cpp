#include "engine/object/pool.h"

#include <array>
#include <memory>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUM_POOL_USES_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUM_POOL_USES_HEAP 1
#endif

namespace Engine {
// Under the address sanitizer every block comes from the heap, where it can be watched.
#ifndef LUM_POOL_USES_HEAP
namespace {

constexpr std::size_t Step = 16;
constexpr std::size_t LargestBlock = 1024;
constexpr std::size_t PageSize = 64 * 1024;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= Step);

struct LinedDelete {
    void operator()(char* page) const { ::operator delete[](page, std::align_val_t(Pool::Line)); }
};

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

struct Pages {
    std::array<SizeClass, LargestBlock / Step + 1> classes;
    std::vector<std::unique_ptr<char[], LinedDelete>> pages;
};

// Never destroyed: things may still be freed while the program ends. Made at the first call, which
// may come while the program's statics are made.
constinit Pages* Shared = nullptr;

[[gnu::noinline]] Pages& MakePages() {
    Shared = new Pages;
    return *Shared;
}

Pages& ThePages() {
    return Shared ? *Shared : MakePages();
}

/// A block that no one has used yet, out of the common path, so that taking a freed block saves
/// no registers for this one's work.
[[gnu::noinline]] void* TakeFresh(SizeClass& sizeClass, std::size_t size) {
    std::size_t blockSize = (size + Step - 1) / Step * Step;
    if (blockSize >= Pool::LinedBlock)
        blockSize = (blockSize + Pool::Line - 1) / Pool::Line * Pool::Line;
    if (sizeClass.next + blockSize > sizeClass.end) {
        // Blocks of a class lie together; the end of a page that fits no further block is left.
        auto& page = ThePages().pages.emplace_back(
            static_cast<char*>(::operator new[](PageSize, std::align_val_t(Pool::Line))));
        sizeClass.next = page.get();
        sizeClass.end = page.get() + PageSize;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockSize;
    return block;
}

}
#endif

void* Pool::Allocate(std::size_t size) {
#ifdef LUM_POOL_USES_HEAP
    return ::operator new(size);
#else
    if (size == 0 || size > LargestBlock)
        return ::operator new(size);
    SizeClass& sizeClass = ThePages().classes[(size + Step - 1) / Step];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    return TakeFresh(sizeClass, size);
#endif
}

void Pool::Free(void* block, std::size_t size) noexcept {
    if (!block)
        return;
#ifdef LUM_POOL_USES_HEAP
    ::operator delete(block);
#else
    if (size == 0 || size > LargestBlock) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = ThePages().classes[(size + Step - 1) / Step];
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
#endif
}

}
