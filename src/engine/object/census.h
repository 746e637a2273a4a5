#pragma once

#include <cstdint>

namespace Engine::Detail {

/// The slots of the table of living things handed out so far, living or free: each living thing
/// is in one of `Slots` below this, for a count of what the program holds.
uint32_t SlotsHandedOut();

}
