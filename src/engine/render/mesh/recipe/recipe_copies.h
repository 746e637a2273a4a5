#pragma once

#include "engine/content/node.h"
#include "engine/render/mesh/recipe/facets.h"

namespace Engine::Recipe {

/// Where one copy of a shape goes, and the chance that it may draw its colours from.
struct Placement {
    Matrix4 transform;
    int seed = 0;
};

/// Every copy that the shape's `at` or `base`, `repeat`, `ring` and `scatter` ask for. With `drop`
/// each is lowered onto the `ground`: the shapes listed before it.
std::vector<Placement> PlaceCopies(const Node& shape, const Facets& ground);

}
