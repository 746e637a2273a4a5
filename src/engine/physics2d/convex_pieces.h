#pragma once

#include "engine/base/math/vector.h"

#include <vector>

namespace Engine {

using Polygon = std::vector<Vector2>;

constexpr size_t MaxPieceCorners = 8;

/// Cuts closed outlines, which may be concave and may cross themselves and each other, into convex
/// counter-clockwise pieces that cover all they enclose. An outline that lies wholly inside another
/// is a hole in it. Slivers too thin to collide with are left out.
std::vector<Polygon> CutIntoConvexPieces(const std::vector<Polygon>& outlines);

}
