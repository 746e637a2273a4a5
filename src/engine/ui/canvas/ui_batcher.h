#pragma once

#include "engine/base/math/matrix.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/geometry.h"
#include "engine/ui/graphics/ui_mesh.h"

#include <span>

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

    /// Merges the list afresh if it is not the one merged last.
    void Update(const UiDrawList& list);
    /// Unique to what was merged last, among all batchers; 0 before the first list.
    uint64_t GetStamp() const { return m_Stamp; }
    /// In the list's space.
    const std::vector<UiVertex>& GetVertices() const { return m_Vertices; }
    const std::vector<uint32_t>& GetIndices() const { return m_Indices; }
    /// In drawing order, over consecutive ranges of the indices.
    const std::vector<Batch>& GetBatches() const { return m_Batches; }

    /// Draws what was merged last.
    void Draw(const Matrix4& toClipSpace, Gpu::DepthTest depthTest);

private:
    UiDrawList m_List;
    uint64_t m_Stamp = 0;
    std::vector<UiVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    Gpu::Geometry m_Geometry;
    bool m_IsUploaded = false;
};

/// Draws what several batchers merged, each placed in a space of their own, as if one after the
/// other, joining the last batch of each to the first of the next where they can share a draw. It
/// keeps the joined triangles while the batchers' lists stay the same, and moves only those of the
/// parts whose places change.
class UiRunBatcher {
public:
    struct Part {
        const UiBatcher* batcher = nullptr;
        /// From the batcher's space to the one that `toClipSpace` maps.
        Matrix4 matrix;
    };

    void Draw(std::span<const Part> parts, const Matrix4& toClipSpace, Gpu::DepthTest depthTest);

private:
    /// Where a part's vertices lie, and what they show.
    struct Placed {
        uint64_t stamp = 0;
        size_t firstVertex = 0;
        Matrix4 matrix;
    };

    void Join(std::span<const Part> parts);
    /// Places again the parts that have moved, and tells whether any had.
    bool Move(std::span<const Part> parts);
    void Place(const Part& part, size_t firstVertex);

    std::vector<Placed> m_Placed;
    std::vector<UiBatcher::Batch> m_Batches;
    std::vector<UiVertex> m_Vertices;
    Gpu::Geometry m_Geometry;
};

}
