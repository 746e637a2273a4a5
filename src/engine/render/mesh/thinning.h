#pragma once

#include "engine/render/mesh/mesh_data.h"

#include <span>

namespace Engine {

/// How far a mesh may be thinned out.
struct Thinning {
    /// The share of its triangles that is kept at the least; the last step may take one or two
    /// more.
    float keep = 0.5f;
    /// How far a step may move the surface from the planes of the triangles that the vertices
    /// stood for, on average over their area, in the mesh's units. It bounds the mean, not the
    /// worst: a step within a wide flat patch may drop a small bump that is higher.
    float tolerance = 0.01f;
    /// How much a step's sliding of the texture over the surface counts beside its moving of the
    /// surface, the texture's coordinates measured in the mesh's units by the area that each
    /// texture covers: a feature drawn in it, as a mouth, keeps its place where the coordinates
    /// bend or break. None leaves the texture out.
    float textureWeight = 0;
    /// Where given, how much each texture's sliding counts in place of `textureWeight`, by the
    /// whole part of u that picks it, from `firstTexture` up, as a face's more than a sleeve's, or
    /// nothing for a part that draws a colour alone; a texture beyond them takes `textureWeight`.
    std::span<const float> textureWeights;
    int firstTexture = 0;
    /// Where another part of the mesh lies close over or under the surface, as clothes over skin
    /// or hair over the head, whether or not triangles join the two further on, no step moves the
    /// surface through it, at the vertices or between them, so that neither shows through the
    /// other.
    bool keepsLayersApart = false;
    /// Where given, no step leaves the place of the vertex that it gives up further than this from
    /// the surface where the triangles around that vertex turn sharply from one another, as along
    /// a collar's rim, on both sides of a seam together: a step along such a rim cuts across its
    /// bend, which the mean over the area hardly sees.
    float mostAtCrease = 0;
    /// Where layers are kept apart, the triangles of surfaces beside the mesh, three corners each
    /// in the mesh's space, that it keeps apart from as from its own, as a hat from the hair it
    /// sits on.
    std::span<const Vector3> layersBeside;
};

/// Fewer triangles over the same vertices, for a mesh that is small on screen. Each step gives up
/// the vertex whose triangles bend the least when it is moved onto a neighbour, until `keep` of the
/// triangles are left or the next step would go past `tolerance`. Open borders and the seams where
/// the vertices are split for their texture or a crease keep their line, and their vertices move
/// only along it; the borders between sub-meshes and between the textures that the whole part of u
/// picks stay as they are; no triangle turns over, and the surface is never joined to itself.
/// A vertex moves only onto one of its own vertex colour, so that gradients keep theirs, and only
/// onto one that the same bones pull alike, so that the lines where a pose bends the surface stay,
/// and a sleeve keeps over the arm in it much as at rest. Gives one list of indices for each
/// sub-mesh.
std::vector<std::vector<uint32_t>> ThinTriangles(const MeshData& mesh, const Thinning& thinning);

}
