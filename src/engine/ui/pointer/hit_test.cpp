// The one ordered list of everything under a point.

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/pointer/collider_hit_tester.h"
#include "engine/ui/pointer/pointers.h"

namespace Engine {

namespace {

/// Overlays come first, then later cameras, then the higher sorting, then the nearer. A collider
/// sorts on the default layer, at order 0.
auto GetFrontness(const PointerHit& hit, SortingLayer layer = SortingLayer::Default,
                  int order = 0) {
    const float depth = hit.camera ? hit.camera->GetDepth() : Math::Infinity;
    return std::tuple(depth, layer, order, -hit.distance);
}

}

std::vector<PointerHit> Pointers::HitTest(Vector2 point) {
    std::vector<PointerHit> colliders = ColliderHitTester::HitTestAll(point);
    std::ranges::stable_sort(colliders, std::greater(),
                             [](const PointerHit& hit) { return GetFrontness(hit); });

    // The graphics keep the order in which their canvases draw them.
    std::vector<PointerHit> hits;
    auto collider = colliders.begin();
    for (const GraphicHit& graphic : Canvas::HitTest(point)) {
        const PointerHit hit{graphic.graphic->GetObject(), graphic.camera, graphic.distance};
        const auto frontness = GetFrontness(hit, graphic.sortingLayer, graphic.sortingOrder);
        while (collider != colliders.end() && GetFrontness(*collider) > frontness)
            hits.push_back(*collider++);
        hits.push_back(hit);
    }
    hits.insert(hits.end(), collider, colliders.end());
    return hits;
}

std::optional<Vector2> PointerEvent::PositionIn(const RectTransform& rect) const {
    return ScreenPoints::ToLocal(rect.GetObject(), position);
}

}
