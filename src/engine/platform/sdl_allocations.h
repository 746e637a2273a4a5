#pragma once

namespace Engine {

/// How many of the blocks that SDL and the libraries that allocate through it took are not yet
/// freed, on every thread.
int CountSdlAllocations();

}
