/*
 * Asks SDL for its own tally; nothing is counted here.
 */
#include "engine/platform/sdl_allocations.h"

#include <SDL.h>

namespace Engine {

int CountSdlAllocations() {
    return SDL_GetNumAllocations();
}

}
