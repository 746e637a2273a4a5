#pragma once

#include "engine/base/math/matrix.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/geometry.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace Engine {

/// What a draw does with masks. It reaches only the pixels that lie inside `depth` masks.
struct MaskStep {
    int depth = 0;
    /// Anything but `Keep` changes the mask where the mesh is opaque, and paints nothing.
    Gpu::StencilWrite write = Gpu::StencilWrite::Keep;

    bool operator==(const MaskStep&) const = default;
};

/// One mesh to draw, with everything that decides how it looks.
struct UiDrawItem {
    const UiMesh* mesh = nullptr;
    /// Unique to the mesh's present contents.
    uint64_t meshStamp = 0;
    const Gpu::Image* image = nullptr;
    /// From the mesh's space to that of the whole list.
    Matrix4 matrix;
    Color32 tint;
    bool isGrey = false;
    /// A range of `UiDrawList::limits`.
    uint32_t firstLimit = 0;
    uint32_t limitCount = 0;
    MaskStep mask;

    bool operator==(const UiDrawItem&) const = default;
};

/// Meshes from back to front.
struct UiDrawList {
    std::vector<UiDrawItem> items;
    std::vector<HalfPlane> limits;
    /// Where most of the items lie.
    Rect area;

    bool operator==(const UiDrawList&) const = default;
};

/// Merges a draw list into a few draws, and keeps them for as long as the list stays the same.
class UiBatcher {
public:
    /// Triangles that share a texture and a mask step.
    struct Batch {
        const Gpu::Image* image = nullptr;
        MaskStep mask;
        bool hasShapes = false;
        /// Large meshes keep to themselves, so that they get the cheapest shader that will do.
        bool isLarge = false;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    void Draw(const UiDrawList& list, const Matrix4& toClipSpace, Gpu::DepthTest depthTest);

private:
    UiDrawList m_List;
    std::vector<Batch> m_Batches;
    Gpu::Geometry m_Geometry;
};

}
