/*
 * Builds a textured band along a row of world points, which lines take from their stored points
 * and trails from the marks their object leaves behind. `GetWorldPoints` supplies the row, `Build`
 * gives each point its width, colour and texture place, and `Submit` does this anew for each view,
 * since the band may have to face the camera. A trail's marks run from newest to oldest, and
 * adding, ageing and drawing all rely on that order.
 */
#include "engine/render/line_renderer.h"

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/flat/sprite_quads.h"

LUM_DESCRIBE(Engine::RibbonRenderer, Engine::Renderer,
             Fields(m_Width, m_WidthCurve, m_Color, m_Texture, m_TileLength, m_CapVertices,
                    m_TextureOffset, m_FacesCamera))
LUM_DESCRIBE(Engine::LineRenderer, Engine::RibbonRenderer, Fields(m_Points, m_WorldSpace, m_Closed))
LUM_DESCRIBE(Engine::TrailRenderer, Engine::RibbonRenderer,
             Fields(m_Emitting, m_Lifetime, m_Spacing), Methods(Clear))

namespace Engine {

// The curve is multiplied by `m_Width`, which must therefore be 1 for `start` and `end` to be the
// widths themselves.
void RibbonRenderer::SetWidths(float start, float end) {
    m_Width = 1;
    m_WidthCurve = Curve::Linear(0, start, 1, end);
}

void RibbonRenderer::Build(Gpu::FlatMesh& mesh, const RibbonFacing& facing) const {
    std::vector<RibbonPoint> points;
    float length = 0;
    for (const Vector3& position : GetWorldPoints()) {
        length += points.empty() ? 0 : Vector3::Distance(points.back().position, position);
        points.push_back({.position = position, .u = length});
    }
    // A second pass, since a point's share needs the full length. At 5 along a band of 10 the
    // share is 0.5; with a tile length of 2 the texture has repeated 2.5 times there, and without
    // one it stretches once over the whole band.
    for (RibbonPoint& point : points) {
        const float share = Math::InverseLerp(0, length, point.u);
        point.width = m_Width * (m_WidthCurve.keys.empty() ? 1 : m_WidthCurve.Evaluate(share));
        point.color = m_Color.Evaluate(share);
        point.u = m_TileLength > 0 ? point.u / m_TileLength : share;
    }
    mesh.Clear();
    AddRibbon(mesh, points, facing, {IsClosed(), m_CapVertices});
    if (m_TextureOffset != Vector2::Zero) {
        for (Gpu::FlatVertex& vertex : mesh.vertices)
            vertex.uv += m_TextureOffset;
    }
}

MeshData RibbonRenderer::Bake() const {
    Gpu::FlatMesh band;
    Build(band, {});
    return ToMeshData(band);
}

Bounds RibbonRenderer::GetBounds() const {
    const MeshData band = Bake();
    return band.positions.empty() ? Bounds{GetObject()->GetPosition()} : band.ComputeBounds();
}

void RibbonRenderer::Submit(DrawList& list) {
    const View& view = list.GetView();
    // In perspective the direction to the eye differs from point to point, so the eye's place is
    // passed too; an orthographic view has one direction for all.
    RibbonFacing facing{m_FacesCamera ? view.forward : GetObject()->GetForward()};
    if (m_FacesCamera && !view.isOrthographic)
        facing.eye = view.position;
    Build(m_Band, facing);
    const Bounds bounds = BoundsOf(m_Band, {});
    // The list is given the address of `m_Band`, which the next `Submit` rebuilds in place.
    if (!m_Band.indices.empty() && view.frustum.Intersects(bounds))
        list.AddFlat(
            *this, bounds.center,
            {&m_Band, {}, &*GetSharedMaterial(), m_Texture ? &m_Texture->GetImage() : nullptr});
}

std::vector<Vector3> LineRenderer::GetWorldPoints() const {
    std::vector<Vector3> points = m_Points;
    for (Vector3& point : points)
        point = m_WorldSpace ? point : GetObject()->TransformPoint(point);
    return points;
}

TrailRenderer::TrailRenderer() {
    SetWidthCurve(Curve::Linear(0, 1, 1, 0));
}

void TrailRenderer::SetEmitting(bool isEmitting) {
    // Once emitting stops, `GetWorldPoints` leaves out the object's own position, so a last mark
    // pins the trail's end there. Without it the trail would jump back to the newest mark.
    if (m_Emitting && !isEmitting && !m_Marks.empty()) {
        const Vector3 position = GetObject()->GetPosition();
        if (position != m_Marks.front().position)
            m_Marks.push_front({position, Time::Now()});
    }
    m_Emitting = isEmitting;
}

void TrailRenderer::OnLateFrame() {
    // A mark exactly its lifetime old stays for this frame whatever rounding the clock has gathered
    // in the run so far, so that a trail runs out in the same frame however long the game ran.
    constexpr double Tolerance = 1e-7;
    // The oldest mark is at the back, so the search can end at the first one still young enough.
    while (!m_Marks.empty() && Time::Now() - m_Marks.back().time > m_Lifetime + Tolerance)
        m_Marks.pop_back();
    const Vector3 position = GetObject()->GetPosition();
    if (m_Emitting &&
        (m_Marks.empty() || Vector3::Distance(m_Marks.front().position, position) >= m_Spacing))
        m_Marks.push_front({position, Time::Now()});
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

std::vector<Vector3> TrailRenderer::GetWorldPoints() const {
    std::vector<Vector3> points;
    // While emitting, the trail starts at the object itself, which closes the gap of up to
    // `m_Spacing` to the newest mark.
    if (m_Emitting)
        points.push_back(GetObject()->GetPosition());
    for (const Mark& mark : m_Marks)
        points.push_back(mark.position);
    return points;
}

}
