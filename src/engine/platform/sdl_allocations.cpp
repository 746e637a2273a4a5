#include "engine/platform/sdl_allocations.h"

#include <SDL.h>

namespace Engine {

namespace {

/// What SDL allocated with before the watch was put between it and them.
struct Allocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

Allocator underlying;
thread_local std::unordered_set<void*>* watched = nullptr;

void* WatchedMalloc(size_t size) {
    void* memory = underlying.malloc(size);
    if (watched && memory)
        watched->insert(memory);
    return memory;
}

void* WatchedCalloc(size_t count, size_t size) {
    void* memory = underlying.calloc(count, size);
    if (watched && memory)
        watched->insert(memory);
    return memory;
}

/// What moves is watched only where it was: a buffer that SDL keeps across calls, as its error
/// message, may grow while a call is watched, and must outlive it.
void* WatchedRealloc(void* memory, size_t size) {
    void* moved = underlying.realloc(memory, size);
    if (watched && moved && (!memory || watched->erase(memory)))
        watched->insert(moved);
    return moved;
}

void WatchedFree(void* memory) {
    if (watched)
        watched->erase(memory);
    underlying.free(memory);
}

/// Put between SDL and its allocator for the whole run, before any thread that allocates through
/// SDL starts. What was allocated before is freed by the same allocator, so both sides may meet.
const bool isWatchInPlace = [] {
    SDL_GetMemoryFunctions(&underlying.malloc, &underlying.calloc, &underlying.realloc,
                           &underlying.free);
    SDL_SetMemoryFunctions(WatchedMalloc, WatchedCalloc, WatchedRealloc, WatchedFree);
    return true;
}();

}

SdlAllocationWatch::SdlAllocationWatch() {
    // SDL makes the room for this thread's error message the first time that it is asked for it:
    // that room is kept, so it is made before the watch begins.
    SDL_GetError();
    watched = &m_Live;
}

SdlAllocationWatch::~SdlAllocationWatch() {
    watched = nullptr;
}

void SdlAllocationWatch::FreeWhatIsLeft() {
    // Through SDL, which counts what it holds.
    watched = nullptr;
    for (void* memory : m_Live)
        SDL_free(memory);
    m_Live.clear();
    watched = &m_Live;
}

int CountSdlAllocations() {
    return SDL_GetNumAllocations();
}

}
