/*
 * Casts a ray through a screen point from the camera beside each enabled tester and gathers the 3D
 * and 2D colliders it meets. Enabling and disabling keep up one shared list of testers, which the
 * static query walks; putting the hits in order is left to the caller.
 */
#include "engine/ui/pointer/collider_hit_tester.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"

LUM_DESCRIBE(Engine::ColliderHitTester, Engine::Component, Fields(m_Layers))

namespace Engine {

namespace {

std::vector<const ColliderHitTester*> running;

}

std::vector<PointerHit> ColliderHitTester::HitTestAll(Vector2 point) {
    std::vector<PointerHit> hits;
    for (const ColliderHitTester* tester : running)
        tester->AddHits(point, hits);
    return hits;
}

void ColliderHitTester::OnEnable() {
    running.push_back(this);
}

void ColliderHitTester::OnDisable() {
    std::erase(running, this);
}

void ColliderHitTester::AddHits(Vector2 point, std::vector<PointerHit>& hits) const {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->IsRunning())
        return;
    const Ray ray = ScreenPoints::GetRay(point, camera);
    // A collider has to be on a layer that both the tester and its camera include.
    const QueryFilter filter(m_Layers & camera->GetLayers());
    const auto add = [&](const auto& hit) {
        hits.push_back({hit.collider->GetObject(), camera, hit.distance, true});
    };
    // The 3D cast ends at the camera's far distance; the 2D one is given no such limit.
    std::ranges::for_each(Physics3D::RaycastAll(ray, camera->GetFar(), filter), add);
    std::ranges::for_each(Physics2D::Pierce(ray, filter), add);
}

}
