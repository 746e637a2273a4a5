#pragma once

#include "floors.h"

#include <string>
#include <vector>

namespace Hub {

/// Whether the game has all that a trophy or a goal `needs`, so that a player can earn it. Each
/// name is a scene's, or a class's without its namespace.
bool IsOffered(const std::vector<std::string>& needs);

}
