#pragma once

#include "engine/base/math/vector.h"

#include <vector>

namespace Engine {

/// A way over walkable ground, as straight stretches.
struct NavPath {
    /// From the start to the end, both included.
    std::vector<Vector3> corners;
    /// False when the goal is cut off, and the way ends as near to it as one can get.
    bool reachesGoal = true;
};

}
