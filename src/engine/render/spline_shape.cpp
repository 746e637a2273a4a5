/*
 * Flattens a spline into samples, and builds from them a triangulated fill, ribbons along the edge
 * and an outline for colliders. Changes only mark the shape as stale; `Submit` rebuilds the meshes
 * once the shape is in view, and also when its world scale has changed. Colliders do not follow
 * that mark: they are baked at creation and whenever `BakeCollider` is called.
 */
#include "engine/render/spline_shape.h"

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/flat/ribbon.h"
#include "engine/render/mesh/outline.h"
#include "engine/render/picture/texture_content.h"

LUM_DESCRIBE(Engine::SplineShape, Engine::Renderer,
             Fields(m_Spline, m_Closed, m_Detail, m_FillColor, m_FillTexture, m_EdgeColor,
                    m_EdgeWidth, m_EdgeTextures, m_TileSize, m_EdgeTileSize, m_ColliderOffset),
             Methods(BakeCollider))

namespace Engine {

namespace {

constexpr int CapVertices = 5;

std::vector<Vector2> PositionsOf(std::span<const Spline::Sample> samples) {
    std::vector<Vector2> positions;
    for (const Spline::Sample& sample : samples)
        positions.push_back(sample.position);
    return positions;
}

const Gpu::Image* ImageOf(const Ref<Texture>& texture) {
    return texture ? &texture->GetImage() : nullptr;
}

}

// The mark is set once per call and cleared by the next rebuild. A change made later through a
// reference that was kept would not reach the meshes.
Spline& SplineShape::EditSpline() {
    m_IsStale = true;
    return m_Spline;
}

void SplineShape::SetClosed(bool isClosed) {
    m_Closed = isClosed;
    m_IsStale = true;
}

void SplineShape::SetDetail(int detail) {
    m_Detail = std::max(1, detail);
    m_IsStale = true;
}

void SplineShape::SetFillColor(Color color) {
    m_FillColor = color;
    m_IsStale = true;
}

void SplineShape::SetEdgeColor(Color color) {
    m_EdgeColor = color;
    m_IsStale = true;
}

void SplineShape::OnCreate() {
    Renderer::OnCreate();
    // Without points there is no line to give, and the colliders keep the shapes they have.
    if (!m_Spline.points.empty())
        BakeCollider();
}

std::vector<Vector2> SplineShape::GetColliderOutline() const {
    const std::vector<Vector2> line = PositionsOf(m_Spline.Flatten(m_Detail, m_Closed));
    // Offsets are measured to the left of the line's direction. A closed line with a positive area
    // has its inside on the left, so the sign is turned to go outward: an offset of 0.2 becomes
    // -0.2.
    const float leftward =
        m_Closed && Outline::SignedArea(line) > 0 ? -m_ColliderOffset : m_ColliderOffset;
    std::vector<Vector2> outline;
    for (size_t i = 0; i < line.size(); ++i)
        outline.push_back(line[i] + Outline::LeftOffset(line, i, m_Closed) * leftward);
    return outline;
}

void SplineShape::BakeCollider() {
    std::vector<Vector2> outline = GetColliderOutline();
    if (const Ref<PolygonCollider2D> polygon = GetComponent<PolygonCollider2D>())
        polygon->SetPaths({outline});
    // The polygon has taken its path by now. The edge collider needs the first point again at the
    // end, or the last side of a closed shape would be open.
    if (m_Closed && !outline.empty())
        outline.push_back(outline.front());
    if (const Ref<EdgeCollider2D> edge = GetComponent<EdgeCollider2D>())
        edge->SetPoints(std::move(outline));
}

Bounds SplineShape::GetBounds() const {
    const std::vector<Spline::Sample> samples = m_Spline.Flatten(m_Detail, m_Closed);
    // Starting from the first sample keeps the object's origin out of the bounds when the shape
    // lies away from it.
    Bounds bounds{samples.empty() ? Vector2() : samples.front().position};
    for (const Spline::Sample& sample : samples)
        bounds.Encapsulate(
            Bounds::FromSize(sample.position, Vector2::One * (m_EdgeWidth * sample.height)));
    return bounds.Transformed(GetObject()->GetWorldMatrix());
}

void SplineShape::BuildFill(std::span<const Spline::Sample> samples, Vector2 scale) {
    m_Fill.Clear();
    if (!m_Closed || m_FillColor.a <= 0)
        return;
    const std::vector<Vector2> outline = PositionsOf(samples);
    // Multiplying by the scale puts the texture coordinates in world units: at a scale of 2 and a
    // tile size of 4, a point at x = 6 gets 6 * 2 / 4 = 3.
    for (const Vector2& point : outline)
        m_Fill.vertices.push_back({point, Vector2::Scale(point, scale) / m_TileSize, m_FillColor});
    m_Fill.indices = Outline::Triangulate(outline);
}

void SplineShape::BuildEdges(std::vector<Spline::Sample> samples, Vector2 scale) {
    m_Edges.clear();
    if (m_EdgeWidth <= 0 || samples.empty())
        return;
    // The samples came by value, so the first can be repeated here to give the closing stretch its
    // band.
    if (m_Closed)
        samples.push_back(samples.front());
    const auto textureAt = [&](size_t i) { return m_Spline.points[samples[i].point].spriteIndex; };

    const float tileSize = m_EdgeTileSize > 0 ? m_EdgeTileSize : m_TileSize;
    std::vector<RibbonPoint> run;
    // Runs on across all the bands, so the texture coordinate does not start again at 0 where the
    // texture changes.
    float length = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        length +=
            i > 0 ? Vector2::Scale(samples[i].position - samples[i - 1].position, scale).Length()
                  : 0;
        run.push_back(
            {samples[i].position, m_EdgeWidth * samples[i].height, m_EdgeColor, length / tileSize});
        // A band ends at the last sample, or where the texture changes. The sample at the change
        // belongs to both bands, so that they meet: with the indices 0, 0, 1, 1 the first covers
        // samples 0 to 2, and the second 2 to 3.
        if (i > 0 && (i + 1 == samples.size() || textureAt(i) != textureAt(i - 1))) {
            m_Edges.push_back({.textureIndex = textureAt(i - 1)});
            AddRibbon(m_Edges.back().band, run, {}, {.capVertices = CapVertices});
            run = {run.back()};
        }
    }
}

void SplineShape::RepeatTextures() const {
    const auto repeat = [](const Ref<Texture>& texture) {
        if (texture && !texture->GetContent()->GetSampling().repeats)
            texture->SetRepeats(true);
    };
    repeat(m_FillTexture);
    for (const Ref<Texture>& texture : m_EdgeTextures)
        repeat(texture);
}

void SplineShape::Submit(DrawList& list) {
    const Bounds bounds = GetBounds();
    // Leaving here keeps the stale mark, so edits made out of view cost no rebuild until the shape
    // is seen.
    if (!list.GetView().frustum.Intersects(bounds))
        return;
    const Vector3 worldScale = GetObject()->GetWorldScale();
    const Vector2 scale{std::abs(worldScale.x), std::abs(worldScale.y)};
    // The scale matters because the texture coordinates are built from it; moving or turning the
    // object needs no rebuild.
    if (std::exchange(m_IsStale, false) || scale != m_BuiltScale) {
        m_BuiltScale = scale;
        RepeatTextures();
        const std::vector<Spline::Sample> samples = m_Spline.Flatten(m_Detail, m_Closed);
        BuildFill(samples, scale);
        BuildEdges(samples, scale);
    }
    const auto add = [&](const Gpu::FlatMesh& mesh, const Gpu::Image* image) {
        list.AddFlat(*this, bounds.center,
                     {&mesh, GetObject()->GetWorldMatrix(), &*GetSharedMaterial(), image});
    };
    if (!m_Fill.indices.empty())
        add(m_Fill, ImageOf(m_FillTexture));
    for (const Edge& edge : m_Edges) {
        // The cast turns a negative index into a huge one, so it fails the test as well, and the
        // edge is drawn without a texture.
        const bool isTextured = static_cast<size_t>(edge.textureIndex) < m_EdgeTextures.size();
        add(edge.band, isTextured ? ImageOf(m_EdgeTextures[edge.textureIndex]) : nullptr);
    }
}

}
