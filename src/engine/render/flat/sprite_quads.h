#pragma once

#include "engine/base/math/geometry.h"
#include "engine/render/gpu/geometry.h"

namespace Engine {

class Sprite;

/// Adds the whole of `uv` stretched over `area`, in the xy plane.
void AddRect(Gpu::FlatMesh& mesh, const Rect& area, const Rect& uv, Color32 color);

/// Adds the sprite over `area` with its borders kept at their size; between them it is stretched,
/// or repeated if `isTiled`.
void AddSlicedSprite(Gpu::FlatMesh& mesh, const Sprite& sprite, const Rect& area, Color32 color,
                     bool isTiled);

/// The box around the vertices, once they are transformed.
Bounds BoundsOf(const Gpu::FlatMesh& mesh, const Matrix4& transform);

/// The same triangles as a mesh.
struct MeshData ToMeshData(const Gpu::FlatMesh& mesh);

}
