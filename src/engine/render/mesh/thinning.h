#pragma once

#include "engine/render/mesh/mesh_data.h"

namespace Engine {

/// How far a mesh may be thinned out.
struct Thinning {
    /// The least share of its triangles that is kept.
    float keep = 0.5f;
    /// How far, on average, a vertex that is given up may lie from the surface that replaces it,
    /// in the mesh's units.
    float tolerance = 0.01f;
};

/// Fewer triangles over the same vertices, for a mesh that is small on screen. Each step gives up
/// the vertex whose triangles bend the least when it is moved onto a neighbour, until `keep` of the
/// triangles are left or the next step would go past `tolerance`. What stays as it is: edges that
/// only one triangle has (open borders, and the seams where the vertices are split for their
/// texture or a crease), the borders between sub-meshes and between the textures that the whole
/// part of u picks; and no triangle turns over. Gives one list of indices for each sub-mesh.
std::vector<std::vector<uint32_t>> ThinTriangles(const MeshData& mesh, const Thinning& thinning);

}
