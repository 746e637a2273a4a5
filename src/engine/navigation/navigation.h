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
/// Between the walkable points nearest to `from` and `to`, each within `reach`, on the ground where
/// `from` finds the nearest; none when either end has none.
std::optional<NavPath> FindPath(Vector3 from, Vector3 to, float reach);

/// Walks straight toward `to`, sliding along the edge of the ground.
Vector3 Slide(Vector3 from, Vector3 to);

/// Makes the changes of the running `NavCut`s and `NavBox`es to the ground now, so that the ways
/// found in the same frame see them. A cut that has moved but little since it was last applied is
/// left where it was, unless it was asked to `UpdateNow`.
void ApplyChanges();

}
