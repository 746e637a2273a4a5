/*
 * Chooses which of a scene's virtual cameras is in use, with a separate path at the start for the
 * events island and its two cameras. Later changes go through the whole list or swap one camera
 * for another, and both ways record the choice in activeCamera.
 */
#include "hub/scenery/camera_switcher.h"

#include "world/cameras/camera_manager.h"
#include "world/session/island_model.h"

LUM_DESCRIBE(Hub::CameraSwitcher, Engine::Behaviour,
             Fields(cameras, activeCamera, m_EventsIslandCamera, m_EventsIslandOnStageCamera),
             Methods(SetActiveCamera, ActivateEventsIslandOnStageCamera,
                     DeactivateEventsIslandOnStageCamera))

namespace Hub {

using World::CameraManager;
using World::VirtualCamera;

// An empty list leaves everything untouched, even the events cameras. Otherwise the first camera
// stands in when none was chosen.
void CameraSwitcher::OnStart() {
    if (cameras.empty())
        return;
    if (!activeCamera)
        activeCamera = cameras.front();
    if (World::IslandModelList::IsCurrentIsland(World::IslandID::EVENT)) {
        if (activeCamera != m_EventsIslandCamera)
            activeCamera->GetObject()->SetActive(false);
        return DeactivateEventsIslandOnStageCamera();
    }
    for (const Ref<VirtualCamera>& camera : {m_EventsIslandCamera, m_EventsIslandOnStageCamera})
        if (camera)
            camera->GetObject()->SetActive(false);
    CameraManager::EnableCamera(activeCamera);
}

// Only listed cameras are switched, so one from outside the list is recorded but not enabled here.
void CameraSwitcher::SetActiveCamera(Ref<VirtualCamera> camera) {
    activeCamera = camera;
    for (const Ref<VirtualCamera>& listed : cameras) {
        if (listed == camera)
            CameraManager::EnableCamera(listed);
        else
            CameraManager::DisableCamera(listed);
    }
}

// Both cameras must exist. The new one is enabled before the old one is disabled, so there is no
// point between the calls with neither enabled.
void CameraSwitcher::Swap(Ref<VirtualCamera> from, Ref<VirtualCamera> to) {
    activeCamera = to;
    CameraManager::EnableCamera(to);
    CameraManager::DisableCamera(from);
    to->SetSwitchedOn(true);
    from->SetSwitchedOn(false);
}

}
