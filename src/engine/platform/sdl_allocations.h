#pragma once

#include <unordered_set>

namespace Engine {

/// Keeps note of what SDL and the libraries that allocate through it allocate on this thread while
/// it lives, so that what a call that failed left behind can be freed. The SVG rasteriser keeps
/// what it parsed of a drawing that it cannot draw, and hands nothing back to free it by.
class SdlAllocationWatch {
public:
    SdlAllocationWatch();
    ~SdlAllocationWatch();
    SdlAllocationWatch(const SdlAllocationWatch&) = delete;
    SdlAllocationWatch& operator=(const SdlAllocationWatch&) = delete;

    /// Frees what was allocated while it watched and is not yet freed.
    void FreeWhatIsLeft();

private:
    std::unordered_set<void*> m_Live;
};

/// How many of the blocks that SDL and the libraries that allocate through it took are not yet
/// freed, on every thread.
int CountSdlAllocations();

}
