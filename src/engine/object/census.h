#pragma once

#include "engine/object/ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Type;

namespace Detail {

/// The slots of the table of living things handed out so far, living or free: each living thing
/// is in one of `Slots` below this, for a count of what the program holds.
uint32_t SlotsHandedOut();

/// Adds to `into` what the declared fields of `instance`, a `type`, refer to, at any depth of
/// lists, maps, records and wired calls, for a walk of what the living things use.
void AddReferencesIn(const Type& type, const void* instance, std::vector<ObjectId>& into);

/// Dooms now what was to be destroyed with an owner that has gone, as the frame's end would, so
/// that a walk of what the living things use can pass over it.
void DoomOrphans();

}

}
