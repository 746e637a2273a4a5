#pragma once

#include "services/realtime/link.h"
#include "services/realtime/realtime_options.h"

namespace Services {

/// Whether a player may have this frame passed to the rest of the room. The clients believe
/// whatever reaches them, so this is the only check of tag, sender and right. Throws when the
/// frame's model cannot be read.
bool MayRelay(const IncomingMessage& action, uint32_t senderId, const PlayerIdentity& sender);

}
