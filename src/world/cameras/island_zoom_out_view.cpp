/*
 * Switches an overview of the island on and off through either of two camera objects, one for a
 * blend and one for a cut. Both ways go through `Switch`, which keeps the active flag, the
 * landmark labels, the camera object and the hold on the local player in step.
 */
#include "world/cameras/island_zoom_out_view.h"

#include "engine/render/virtual_camera/viewpoint.h"
#include "world/cameras/track_scene_object.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::IslandZoomOutView, Engine::Behaviour,
             Fields(m_LandmarkList, m_ZoomOutCamera, m_ZoomOutCutCamera, m_SuperZoomOutCamera),
             Watched(m_isActive), Methods(ToggleActive, ToggleImmediateActive, ToggleLandmarkUI))

namespace World {
namespace {

void SetObjectActive(const Ref<Component>& component, bool active) {
    if (component)
        component->GetObject()->SetActive(active);
}

}

void IslandZoomOutView::OnStart() {
    // The search includes inactive objects, as labels may be switched off already. It has to come
    // before the toggle below, which hides the labels found.
    if (m_LandmarkList.empty())
        m_LandmarkList = GetComponentsInChildren<TrackSceneObject>(Search::WithInactive);
    ToggleActive(false);
}

void IslandZoomOutView::ToggleActive(bool on) {
    Switch(on, m_ZoomOutCamera);
    // Switching off here ends the view whichever way it was opened, while `ToggleImmediateActive`
    // touches only the cut camera.
    if (!on)
        SetObjectActive(m_ZoomOutCutCamera, false);
}

void IslandZoomOutView::ToggleImmediateActive(bool on) {
    Switch(on, m_ZoomOutCutCamera);
}

void IslandZoomOutView::ToggleLandmarkUI(bool on) {
    for (const Ref<TrackSceneObject>& label : m_LandmarkList)
        SetObjectActive(label, on);
}

void IslandZoomOutView::Switch(bool on, Ref<Viewpoint> camera) {
    m_isActive = on;
    ToggleLandmarkUI(on);
    SetObjectActive(camera, on);
    SetHolding(on);
}

void IslandZoomOutView::SetHolding(bool holding) {
    // The player is remembered, so the release goes to the one who was held even if the local
    // player has changed since. A release before any hold does nothing.
    if (holding)
        m_HeldPlayer = IslandManager::LocalPlayer();
    if (m_HeldPlayer)
        m_HeldPlayer->IsUncontrollable().Set(holding, this);
}

}
