#pragma once

#include "engine/content/node.h"
#include "engine/render/mesh/recipe/facets.h"

namespace Engine::Recipe {

/// How finely a shape is to be cut.
struct Fineness {
    /// Multiplies the number of sides that a round shape picks for its size.
    float detail = 1;
    /// The sides must be a multiple of this, and the height cut into so many rows, for the paint.
    int sideMultiple = 1;
    int rows = 1;
    /// Multiplies the pieces into which a curve that is smoothed by default cuts each span between
    /// its points. Only the quality level sets it, not a recipe's own `detail`.
    float curveDetail = 1;
};

bool IsShapeKind(std::string_view key);

/// The shape that `kind`, an entry of the map `shape`, names: bent and shaded, but not yet placed.
Facets MakeShape(const Node& shape, const Node& kind, const Fineness& fineness);

}
