#pragma once

#include "engine/content/node.h"
#include "engine/render/mesh/mesh_data.h"

namespace Engine::Recipe {

/// What the shapes of one sub-mesh asked to be drawn with. Either may be null.
struct Surface {
    Node material;
    Node texture;
    /// Where they stand in the recipe or in a mesh file that it includes, while those last.
    const Node* materialSource = nullptr;
    const Node* textureSource = nullptr;
};

struct BuiltMesh {
    MeshData data;
    /// One for each sub-mesh.
    std::vector<Surface> surfaces;
    /// The addresses of the mesh files that the recipe took shapes or bones from, each once.
    std::vector<std::string> includes;
};

/// Builds a mesh from a list of shapes, one shape, or a map with `shapes`, as docs/content/art.md
/// describes. Faults throw `ContentError`. A `detail` below 1 gives round shapes fewer sides.
BuiltMesh Build(const Node& recipe, float detail = 1);

/// Whether a shape may have an option of that name, such as `at` or `color`.
bool IsShapeOption(std::string_view key);

/// The mesh file at `address` as recipes include it, read once. Throws `ContentError`.
const Node& ReadIncluded(const std::string& address);

}
