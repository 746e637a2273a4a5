/*
 * Gathers what one camera or overlay is to draw, then puts it into drawing order. Each thing added
 * goes to the opaque, sorted or mask list, and an opaque mesh may also join the shadow casters. An
 * entry in the sorted list carries a path of ranks, from its outermost group down to itself; paths
 * compare level by level, which keeps a group's contents together among its siblings. `Sort` comes
 * after the last addition, as later entries would simply sit at the end.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/material/surface_look.h"

namespace Engine {

DrawList::DrawList(Camera& camera) {
    const SceneObject& object = *camera.GetObject();
    const Matrix4 worldToClip = camera.GetProjection() * camera.GetWorldToView();
    m_View = {&camera,
              worldToClip,
              object.GetPosition(),
              object.GetRotation(),
              object.GetForward(),
              camera.IsOrthographic(),
              camera.GetLayers(),
              camera.Culls() ? Frustum(worldToClip) : Frustum()};
}

// With no camera in the view, `RanksOf` gives everything a nearness of 0, so equal layer, order
// and queue fall back to the order of arrival.
DrawList::DrawList(const Matrix4& worldToClip)
    : m_View{.worldToClip = worldToClip,
             .forward = Vector3::Forward,
             .isOrthographic = true,
             .layers = LayerMask::All} {}

std::vector<DrawList::Rank> DrawList::RanksOf(const std::vector<const SortingGroup*>& groups,
                                              SortOrder order, int queue, Vector3 center) {
    const auto nearness = [this](Vector3 point) {
        // Negated so that far sorts before near: depth 10 gives -10, ahead of depth 2 with -2. A
        // NaN compares as neither less nor greater and would break the sort, so it counts as 0.
        const float depth = m_View.DepthOf(point);
        return m_View.camera && !std::isnan(depth) ? -depth : 0;
    };
    std::vector<Rank> ranks;
    ranks.reserve(groups.size() + 1);
    for (const SortingGroup* group : groups) {
        // `emplace` keeps the number from the first time the group was met, so all its members
        // share one rank for it. Every caller adds one entry right after this call, which keeps
        // arrivals among siblings distinct.
        const size_t arrival = m_GroupArrivals.emplace(group, m_Sorted.size()).first->second;
        // A group competes with queue 0: at equal layer and order, a sibling with a higher queue
        // comes after it, whatever the distance.
        ranks.push_back({group->GetSortingLayer(), group->GetSortingOrder(), 0,
                         nearness(group->GetObject()->GetPosition()), arrival});
    }
    ranks.push_back({order.layer, order.order, queue, nearness(center), m_Sorted.size()});
    return ranks;
}

bool DrawList::IsOpaque(const MeshDraw& draw) {
    const Material& material = *draw.material;
    // A single see-through trait is enough to need sorting: a colour alpha of 0.99 already does
    // it, even under an opaque blend.
    return material.GetBlend() == Gpu::Blend::Opaque && !draw.isTranslucent &&
           !material.IsOnTop() && material.GetLook().color.a >= 1;
}

void DrawList::AddMesh(const SortedComponent* owner, const MeshDraw& draw) {
    const bool isOpaque = IsOpaque(draw);
    // Has to happen before the frustum test, which would drop casters that stand outside the view.
    if (isOpaque && draw.castsShadows && draw.material->GetShader() != Shader::Silhouette) {
        m_ShadowCasters.push_back(draw);
        m_ShadowCasters.back().runs = nullptr;
        m_ShadowCasters.back().owner = owner;
    }
    if (!m_View.frustum.Intersects(draw.bounds))
        return;
    if (isOpaque) {
        m_Opaque.push_back(draw);
        m_Opaque.back().owner = owner;
        return;
    }

    std::vector<const SortingGroup*> groups;
    // A merged mesh has no owner, so it stands outside all groups with the default sort order.
    if (owner)
        groups = SortingGroup::Around(*owner->GetObject());
    m_Sorted.push_back({RanksOf(groups, owner ? owner->GetSortOrder() : SortOrder(),
                                draw.material->GetQueue(), draw.bounds.center),
                        draw});
    std::get<MeshDraw>(m_Sorted.back().draw).owner = owner;
}

void DrawList::AddFlat(const SortedComponent& owner, Vector3 center, FlatDraw draw) {
    const std::vector<const SortingGroup*> groups = SortingGroup::Around(*owner.GetObject());
    // Groups run from the outermost in, so the last is the innermost.
    draw.group = groups.empty() ? nullptr : groups.back();
    m_Sorted.push_back(
        {RanksOf(groups, owner.GetSortOrder(), draw.material->GetQueue(), center), draw});
}

void DrawList::AddMask(const SortedComponent& owner, FlatDraw draw) {
    const std::vector<const SortingGroup*> groups = SortingGroup::Around(*owner.GetObject());
    draw.group = groups.empty() ? nullptr : groups.back();
    // Masks get no ranks, and `Sort` leaves them in the order they were added.
    m_Masks.push_back(draw);
}

void DrawList::AddCustom(const SceneObject& owner, SortOrder order, Vector3 center,
                         std::function<void()> draw) {
    m_Sorted.push_back({RanksOf(SortingGroup::Around(owner), order, 0, center), std::move(draw)});
}

void DrawList::AddCustom(const SceneObject& owner, SortOrder order, Vector3 center, RunDraw draw) {
    m_Sorted.push_back({RanksOf(SortingGroup::Around(owner), order, 0, center), std::move(draw)});
}

void DrawList::Sort() {
    // Near things first, so that the depth test spares the pixels behind them.
    std::ranges::stable_sort(m_Opaque, {}, [this](const MeshDraw& draw) {
        // Sorts by the far side of the mesh, not its centre: a box at depth 10 with reach 1 (11)
        // goes before a floor at depth 5 with reach 50 (55), which it probably covers.
        const float reach = draw.bounds.extents.Length();
        return std::pair(draw.material->GetQueue(), m_View.DepthOf(draw.bounds.center) + reach);
    });
    // No two paths tie, since arrivals differ, so this sort need not be stable.
    std::ranges::sort(m_Sorted, std::less(), &Sorted::ranks);
}

}
