/*
 * Draws a list of submitted things into the current viewport in a fixed order: shadow map,
 * clearing, opaque meshes, sky, then the sorted things from back to front of the list's order. The
 * sorted part merges neighbours that look alike into one draw, and a pending run must be flushed
 * before anything else is drawn, or the order would break. Masks live in the stencil, which is
 * refilled only when the masked group changes. The overlay variant has no camera, so it clears
 * nothing and draws only the sorted part.
 */
#include "engine/render/camera/scene_pass.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/lighting/lighting.h"
#include "engine/render/lighting/sky.h"
#include "engine/render/material.h"
#include "engine/render/material/surface_painter.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

namespace {

void AppendInWorld(Gpu::FlatMesh& gathered, const FlatDraw& draw) {
    // Indices count from the start of their own mesh, so they move up by the vertices already
    // gathered: after a mesh of 4, index 0 becomes 4.
    const auto first = static_cast<uint32_t>(gathered.vertices.size());
    for (const Gpu::FlatVertex& vertex : draw.mesh->vertices)
        gathered.vertices.push_back(
            {draw.transform.MultiplyPoint(vertex.position), vertex.uv, vertex.color});
    for (const uint32_t index : draw.mesh->indices)
        gathered.indices.push_back(first + index);
}

bool CanShareDraw(const FlatDraw& a, const FlatDraw& b) {
    // The group matters only to masked things, since it decides which masks apply to them.
    return a.material == b.material && a.image == b.image && a.masking == b.masking &&
           (a.masking == Masking::None || a.group == b.group);
}

/// Draws the sorted part of a list, gathering runs of flat things that look alike, and handing runs
/// of neighbours with one painter to that painter.
class SortedPass {
public:
    SortedPass(const DrawList& list, SurfacePainter& painter) : m_List(list), m_Painter(painter) {}

    void Draw() {
        if (SurfacePainter::WarmUp::GetCurrent())
            return WarmUp();
        for (const DrawList::Sorted& item : m_List.GetSorted())
            std::visit([this](const auto& draw) { Add(draw); }, item.draw);
        // The last run is still waiting when the loop ends.
        Flush();
        ClearMasks();
    }

private:
    /// Only what the painter draws may need what a warm-up readies; where it lands matters not.
    void WarmUp() {
        for (const DrawList::Sorted& item : m_List.GetSorted()) {
            if (const auto* mesh = std::get_if<MeshDraw>(&item.draw))
                m_Painter.DrawBlended(*mesh);
            else if (const auto* flat = std::get_if<FlatDraw>(&item.draw))
                m_Painter.DrawFlat(*flat->mesh, *flat);
        }
    }

    void Add(const MeshDraw& draw) {
        Flush();
        m_Painter.DrawBlended(draw);
    }

    void Add(const FlatDraw& draw) {
        // At most one kind of run is open at a time; a painter's waiting items come earlier in the
        // list and must be drawn first.
        FlushPainted();
        if (m_Run && !CanShareDraw(*m_Run, draw))
            FlushFlat();
        // Points into the list, which must not change during the pass.
        m_Run = &draw;
        AppendInWorld(m_Gathered, draw);
    }

    void Add(const std::function<void()>& draw) {
        Flush();
        // Foreign drawing code must not meet masks left in the stencil.
        ClearMasks();
        Guarded(draw);
    }

    void Add(const RunDraw& draw) {
        // Only neighbours with the same painter are joined; one that returns after something else
        // starts a new run.
        if (m_RunPainter != draw.painter.get()) {
            Flush();
            ClearMasks();
            m_RunPainter = draw.painter.get();
        }
        m_RunItems.push_back(draw.item);
    }

    void Flush() {
        FlushFlat();
        FlushPainted();
    }

    void FlushFlat() {
        if (!m_Run)
            return;
        // The masks must be in the stencil before the things they cut are drawn.
        if (m_Run->masking != Masking::None)
            DrawMasksFor(m_Run->group);
        m_Painter.DrawFlat(m_Gathered, *std::exchange(m_Run, nullptr));
        m_Gathered.Clear();
    }

    void FlushPainted() {
        if (!m_RunPainter)
            return;
        Guarded([this] { m_RunPainter->DrawRun(m_RunItems); });
        m_RunPainter = nullptr;
        m_RunItems.clear();
    }

    void DrawMasksFor(const SortingGroup* group) {
        // An empty optional differs from one that holds a null group: the first means that no
        // masks are drawn, the second that those for ungrouped things are.
        if (m_MaskedGroup == group)
            return;
        ClearMasks();
        m_MaskedGroup = group;
        for (const FlatDraw& mask : m_List.GetMasks()) {
            // A mask without a group applies to everything. One with a group applies only to
            // things whose own group lies under it, so never to ungrouped things.
            if (mask.group && !(group && group->GetObject()->IsUnder(mask.group->GetObject())))
                continue;
            Gpu::FlatMesh shape;
            AppendInWorld(shape, mask);
            m_Painter.DrawMask(shape, mask);
        }
    }

    void ClearMasks() {
        // Tests whether the optional holds a value, so masks drawn for a null group are cleared
        // too.
        if (std::exchange(m_MaskedGroup, std::nullopt))
            Gpu::ClearStencil();
    }

    const DrawList& m_List;
    SurfacePainter& m_Painter;
    const FlatDraw* m_Run = nullptr;
    Gpu::FlatMesh m_Gathered;
    RunPainter* m_RunPainter = nullptr;
    std::vector<size_t> m_RunItems;
    /// Whose masks the stencil holds, if any.
    std::optional<const SortingGroup*> m_MaskedGroup;
};

}

void DrawOverlayPass(DrawList& list) {
    list.Sort();
    const Lighting lighting(list.GetView());
    SurfacePainter painter(list.GetView(), lighting);
    SortedPass(list, painter).Draw();
}

void DrawScenePass(DrawList& list) {
    const View& view = list.GetView();
    // Comes before the shadow map and the picture, so that both show the same pose.
    SkinnedMeshRenderer::PoseSubmitted();
    list.Sort();
    Lighting lighting(view);
    lighting.DrawShadowMap(list);

    const ClearMode clear = view.camera->GetClearMode();
    // `Sky` wipes no colour here, as the sky is drawn further down.
    if (clear == ClearMode::Color)
        Gpu::ClearColor(view.camera->GetBackground());
    if (clear != ClearMode::Nothing)
        Gpu::ClearDepthAndStencil();

    SurfacePainter painter(view, lighting);
    painter.DrawOpaque(list.GetOpaque());
    // The sorted pass takes the stencil to be empty when it starts: with no masked group noted,
    // its first `ClearMasks` does nothing.
    if (std::ranges::any_of(list.GetOpaque(), [](const MeshDraw& draw) {
            return draw.material->GetShader() == Shader::Silhouette;
        }))
        Gpu::ClearStencil();
    // After the opaque meshes but before the sorted things, which may blend with it.
    if (clear == ClearMode::Sky)
        DrawSky(lighting.atmosphere, view);
    SortedPass(list, painter).Draw();
}

}
