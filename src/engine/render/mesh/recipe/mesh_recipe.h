#pragma once

#include "engine/content/node.h"
#include "engine/render/mesh/mesh_data.h"

namespace Engine::Recipe {

/// What the shapes of one sub-mesh asked to be drawn with. Either may be null.
struct Surface {
    Node material;
    Node texture;
};

struct BuiltMesh {
    MeshData data;
    /// One for each sub-mesh.
    std::vector<Surface> surfaces;
};

/// Builds a mesh from a list of shapes, one shape, or a map with `shapes`, as docs/content/art.md
/// describes. Faults throw `ContentError`. A `detail` below 1 gives round shapes fewer sides.
BuiltMesh Build(const Node& recipe, float detail = 1);

}
