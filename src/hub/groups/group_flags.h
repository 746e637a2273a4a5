#pragma once

#include "floors.h"

namespace Hub {

/// What the islands know of the groups screen. `Play_Groups_UIScreen` derives from it.
struct GroupFlags {
    static constexpr int64_t NoCircle = -1;

    /// The group whose island the player is visiting, or on the way to.
    static inline int64_t CircleIslandToJoinID = NoCircle;
};

}
