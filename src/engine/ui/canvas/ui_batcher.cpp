/*
 * Merges the meshes of a draw list into fewer draws without changing the picture. BatchBuilder
 * places, tints and clips each mesh, then puts each of its runs into the earliest batch that can
 * take it and is not drawn before something that lies beneath it. UiBatcher keeps the outcome
 * under a stamp, and UiRunBatcher compares the stamps of several batchers to tell whether to join
 * them afresh or only to move vertices. Both end in the same drawing loop.
 */
#include "engine/ui/canvas/ui_batcher.h"

#include "engine/render/gpu/image.h"
#include "engine/ui/canvas/ui_shader.h"

namespace Engine {

namespace {

using Batch = UiBatcher::Batch;

/// A mesh that covers this share of the list's area is large.
constexpr float LargeShare = 0.06f;

/// For each cell of a coarse grid, the last batch that has drawn there. A mesh may join that
/// batch or any later one without changing the picture.
class CoverGrid {
public:
    explicit CoverGrid(const Rect& area) : m_Area(area) {}

    size_t GetLastBatch(const Rect& bounds) {
        uint32_t last = 0;
        ForCells(bounds, [&](uint32_t cell) { last = std::max(last, cell); });
        return last;
    }

    // Overwrites without comparing, because Join never returns a batch before the one that
    // GetLastBatch gave for the same bounds.
    void Cover(const Rect& bounds, size_t batch) {
        ForCells(bounds, [&](uint32_t& cell) { cell = static_cast<uint32_t>(batch); });
    }

private:
    static constexpr int Side = 128;

    // On an area 1280 wide, an offset of 100 falls into cell 10, -50 into 0 and 2000 into 127.
    // What lies outside shares the border cells, which may cost a merge but never the order. NaN,
    // from 0 divided by a length of 0, fails the comparison and gives cell 0.
    static int GetCell(float offset, float length) {
        const float cell = offset / length * Side;
        return cell > 0 ? static_cast<int>(std::min(cell, Side - 1.0f)) : 0;
    }

    // Both ends are included, so that even a box without width or height covers a cell, and two
    // boxes that overlap have a cell in common.
    void ForCells(const Rect& bounds, auto visit) {
        const int left = GetCell(bounds.x - m_Area.x, m_Area.width);
        const int right = GetCell(bounds.XMax() - m_Area.x, m_Area.width);
        const int top = GetCell(bounds.YMax() - m_Area.y, m_Area.height);
        for (int y = GetCell(bounds.y - m_Area.y, m_Area.height); y <= top; ++y) {
            for (int x = left; x <= right; ++x)
                visit(m_Cells[y * Side + x]);
        }
    }

    Rect m_Area;
    std::vector<uint32_t> m_Cells = std::vector<uint32_t>(Side * Side);
};

bool CanShare(const Batch& batch, const Batch& other) {
    if (batch.mask != other.mask || batch.isLarge != other.isLarge)
        return false;
    if (batch.isLarge)
        return batch.image == other.image && batch.hasShapes == other.hasShapes;
    return batch.image == other.image || !batch.image || !other.image;
}

/// The vertices of a batch without an image leave the texture out, so they may join one that has.
void Absorb(Batch& batch, const Batch& other) {
    batch.image = batch.image ? batch.image : other.image;
    batch.hasShapes |= other.hasShapes;
}

// One counter serves all batchers, so that equal stamps mean the same merged contents. It begins
// at 1, as 0 stands for nothing merged yet.
uint64_t NextStamp() {
    static uint64_t last = 0;
    return ++last;
}

void DrawBatches(const Gpu::Geometry& geometry, std::span<const Batch> batches,
                 const Matrix4& toClipSpace, Gpu::DepthTest depthTest) {
    for (const Batch& batch : batches) {
        const bool paints = batch.mask.write == Gpu::StencilWrite::Keep;
        const bool isMasked = batch.mask != MaskStep{};
        Gpu::SetState({.depthTest = depthTest,
                       .writeColor = paints,
                       .stencilTest = isMasked ? Gpu::StencilTest::Equal : Gpu::StencilTest::Off,
                       .stencilWrite = batch.mask.write,
                       .stencilValue = static_cast<uint8_t>(batch.mask.depth)});
        UseUiShader({.image = batch.image, .hasShapes = batch.hasShapes, .isMask = !paints},
                    toClipSpace);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
}

// Adding 127 rounds to the nearest: 100 by 130 gives 13127 / 255 = 51, where plain division gives
// 50. A tint of 255 changes nothing.
Color32 Multiply(Color32 color, Color32 tint) {
    const auto scale = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b),
            scale(color.a, tint.a)};
}

/// Sorts the triangles of a draw list into batches.
class BatchBuilder {
public:
    explicit BatchBuilder(const UiDrawList& list) : m_List(list), m_Grid(list.area) {
        for (const UiDrawItem& item : list.items)
            Add(item);
    }

    // Lays the indices of the batches end to end: batches of 6 and 12 indices begin at 0 and 6. It
    // moves the vertices and batches out, so it can be called only once.
    std::vector<Batch> Finish(std::vector<UiVertex>& vertices, std::vector<uint32_t>& indices) {
        indices.clear();
        for (size_t i = 0; i < m_Batches.size(); ++i) {
            m_Batches[i].firstIndex = indices.size();
            m_Batches[i].indexCount = m_Indices[i].size();
            indices.insert(indices.end(), m_Indices[i].begin(), m_Indices[i].end());
        }
        vertices = std::move(m_Vertices);
        return std::move(m_Batches);
    }

private:
    // Works on a copy of the mesh, placed in the list's space, where the limits are too. Greyness
    // goes into the vertices, so that grey and coloured items can share a batch.
    void Add(const UiDrawItem& item) {
        m_Placed = *item.mesh;
        for (UiVertex& vertex : m_Placed.GetVertices()) {
            vertex.position = item.matrix.MultiplyPoint(vertex.position);
            vertex.color = Multiply(vertex.color, item.tint);
            vertex.shape.outlineColor = Multiply(vertex.shape.outlineColor, item.tint);
            vertex.shape.greyness = item.isGrey ? 1 : 0;
        }
        const UiMesh& mesh =
            Clip(std::span(m_List.limits).subspan(item.firstLimit, item.limitCount));
        const size_t firstVertex = m_Vertices.size();
        m_Vertices.insert(m_Vertices.end(), mesh.GetVertices().begin(), mesh.GetVertices().end());
        for (size_t run = 0; run < mesh.GetRuns().size(); ++run) {
            const Gpu::Image* image = mesh.GetRuns()[run].image;
            if (const auto indices = mesh.GetIndices(run); !indices.empty())
                AddRun({.image = image ? image : item.image, .mask = item.mask}, indices,
                       firstVertex);
        }
    }

    const UiMesh& Clip(std::span<const HalfPlane> limits) {
        m_Clipped.Clear();
        bool isCut = false;
        for (const HalfPlane& limit : limits) {
            const auto outside =
                std::ranges::count_if(m_Placed.GetVertices(), [&](const auto& vertex) {
                    return limit.GetDepth(vertex.position.XY()) < 0;
                });
            // A mesh wholly beyond one limit cannot show, so the empty mesh is returned. Vertices
            // that lie beyond different limits prove nothing, and such a mesh has to be cut.
            if (outside == std::ssize(m_Placed.GetVertices()))
                return m_Clipped;
            isCut |= outside > 0;
        }
        if (!isCut)
            return m_Placed;
        m_Clipped.AddClipped(m_Placed, limits);
        return m_Clipped;
    }

    void AddRun(Batch wanted, std::span<const uint32_t> indices, size_t firstVertex) {
        Vector2 min(Math::Infinity, Math::Infinity);
        Vector2 max = -min;
        for (const uint32_t index : indices) {
            UiVertex& vertex = m_Vertices[firstVertex + index];
            // Lets these vertices ignore the texture if their batch has an image or gets one
            // later.
            if (!wanted.image)
                vertex.shape.textureShare = 0;
            wanted.hasShapes |=
                vertex.shape.radius != UiShape::Boundless || vertex.shape.greyness > 0;
            min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
            max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        }
        const Rect bounds = Rect::FromMinMax(min, max);
        // On an area of 1000 by 1000 the bound is about 60000, so a mesh of 400 by 200 is large
        // and one of 200 by 200 is not.
        wanted.isLarge =
            bounds.width * bounds.height > LargeShare * m_List.area.width * m_List.area.height;

        // The grid must be read before it is covered. If batch 1 lies on batch 0, a run that looks
        // like batch 0 may join it where batch 1 has not drawn, but over batch 1 it has to start
        // batch 2.
        const size_t batch = Join(wanted, m_Grid.GetLastBatch(bounds));
        m_Grid.Cover(bounds, batch);
        for (const uint32_t index : indices)
            m_Indices[batch].push_back(static_cast<uint32_t>(firstVertex + index));
    }

    size_t Join(const Batch& wanted, size_t earliest) {
        for (size_t i = earliest; i < m_Batches.size(); ++i) {
            Batch& batch = m_Batches[i];
            if (CanShare(batch, wanted)) {
                Absorb(batch, wanted);
                return i;
            }
        }
        m_Batches.push_back(wanted);
        m_Indices.emplace_back();
        return m_Batches.size() - 1;
    }

    const UiDrawList& m_List;
    CoverGrid m_Grid;
    UiMesh m_Placed;
    UiMesh m_Clipped;
    std::vector<UiVertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::vector<std::vector<uint32_t>> m_Indices;
};

}

// The comparison covers each mesh's stamp, so new contents behind the same pointer are noticed.
// The upload waits for Draw, because a canvas drawn in a run needs only the vertices and indices
// kept here.
void UiBatcher::Update(const UiDrawList& list) {
    if (list == m_List)
        return;
    m_List = list;
    m_Batches = BatchBuilder(list).Finish(m_Vertices, m_Indices);
    m_Stamp = NextStamp();
    m_IsUploaded = false;
}

void UiBatcher::Draw(const Matrix4& toClipSpace, Gpu::DepthTest depthTest) {
    if (!m_IsUploaded && !m_Batches.empty()) {
        m_Geometry.Upload(m_Vertices, m_Indices);
        m_IsUploaded = true;
    }
    DrawBatches(m_Geometry, m_Batches, toClipSpace, depthTest);
}

void UiRunBatcher::Draw(std::span<const Part> parts, const Matrix4& toClipSpace,
                        Gpu::DepthTest depthTest) {
    const auto stamp = [](const Part& part) { return part.batcher->GetStamp(); };
    // Number, order and contents of the parts must all match, or everything is joined again. If
    // only matrices differ, the indices on the device stay and just the vertices are sent.
    if (!std::ranges::equal(parts, m_Placed, {}, stamp, &Placed::stamp))
        Join(parts);
    else if (!m_Batches.empty() && Move(parts))
        m_Geometry.UploadVertices(m_Vertices);
    DrawBatches(m_Geometry, m_Batches, toClipSpace, depthTest);
}

void UiRunBatcher::Join(std::span<const Part> parts) {
    m_Batches.clear();
    m_Placed.clear();
    std::vector<uint32_t> indices;
    size_t firstVertex = 0;
    for (const Part& part : parts) {
        const size_t firstIndex = indices.size();
        // Indices count from the part's own first vertex: after a part of 40 vertices, index 3
        // becomes 43.
        for (const uint32_t index : part.batcher->GetIndices())
            indices.push_back(static_cast<uint32_t>(firstVertex + index));
        for (Batch batch : part.batcher->GetBatches()) {
            batch.firstIndex += firstIndex;
            Batch* last = m_Batches.empty() ? nullptr : &m_Batches.back();
            // Only the last batch is tried, with no search further back, so the order of the parts
            // is kept. One draw covers one unbroken range of indices.
            if (last && CanShare(*last, batch) &&
                last->firstIndex + last->indexCount == batch.firstIndex) {
                Absorb(*last, batch);
                last->indexCount += batch.indexCount;
            } else {
                m_Batches.push_back(batch);
            }
        }
        m_Placed.push_back({part.batcher->GetStamp(), firstVertex, part.matrix});
        firstVertex += part.batcher->GetVertices().size();
    }
    m_Vertices.resize(firstVertex);
    for (size_t i = 0; i < parts.size(); ++i)
        Place(parts[i], m_Placed[i].firstVertex);
    if (!m_Batches.empty())
        m_Geometry.Upload(m_Vertices, indices);
}

bool UiRunBatcher::Move(std::span<const Part> parts) {
    bool hasMoved = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (m_Placed[i].matrix == parts[i].matrix)
            continue;
        m_Placed[i].matrix = parts[i].matrix;
        Place(parts[i], m_Placed[i].firstVertex);
        hasMoved = true;
    }
    return hasMoved;
}

// Starts from the batcher's own vertices, not from those placed before, so repeated moves do not
// add up.
void UiRunBatcher::Place(const Part& part, size_t firstVertex) {
    const std::vector<UiVertex>& vertices = part.batcher->GetVertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        UiVertex& placed = m_Vertices[firstVertex + i];
        placed = vertices[i];
        placed.position = part.matrix.MultiplyPoint(placed.position);
    }
}

}
