#pragma once

#include "engine/navigation/nav_path.h"

#include <optional>
#include <string_view>

/// Questions about the walkable ground of all the running `NavSurface`s.
namespace Engine::Navigation {

/// The nearest walkable point within `radius`: in the named area, or in any if none is named.
std::optional<Vector3> FindNearest(Vector3 point, float radius, std::string_view area = {});

/// Where someone at `point` would stand: up to 1 m to the side, and 4 m above or below.
std::optional<Vector3> FindFooting(Vector3 point);

/// None when either end has no footing.
std::optional<NavPath> FindPath(Vector3 from, Vector3 to);

/// Walks straight toward `to`, sliding along the edge of the ground.
Vector3 Slide(Vector3 from, Vector3 to);

}
