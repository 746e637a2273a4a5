/*
 * Decides which of the requested cameras is on. Cameras enter and leave a shared static list
 * through `EnableCamera` and `DisableCamera`, and each change runs `UpdateActiveCamera`, which
 * switches the old choice off, the new one on, and hands the target to the camera if it lets the
 * manager control that. Separately, `SnapCamera` creates a temporary instance that takes away all
 * damping for two frames and then puts it back.
 */
#include "world/cameras/camera_manager.h"

#include "engine/render/virtual_camera/camera_director.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::VirtualCamera, Engine::Behaviour,
             Fields(m_camera, m_enabled, m_managerControlsLookAt, m_managerControlsFollow))
LUM_DESCRIBE(World::CameraManager, Engine::Behaviour)

namespace World {
namespace {

std::string Describe(const Ref<VirtualCamera>& camera, std::string_view whenGone) {
    return camera ? fmt::format("{} ({})", camera->GetName(), camera->GetType().GetName())
                  : std::string(whenGone);
}

}

void VirtualCamera::OnCreate() {
    if (!m_camera)
        m_camera = GetComponent<Viewpoint>();
    m_cameras.emplace_back(this);
    // Sets the viewpoint directly instead of through the virtual `SetSwitchedOn`, so the override
    // of a derived class does not run during creation.
    m_camera->SetEnabled(m_enabled);
}

void VirtualCamera::OnDestroy() {
    // Withdraws the request first, so the manager can move on to another camera while this one
    // still exists.
    CameraManager::DisableCamera(this);
    std::erase(m_cameras, Ref(this));
}

void VirtualCamera::SetSwitchedOn(bool on) {
    // The flag is stored even when there is no viewpoint yet; `OnCreate` applies it later.
    m_enabled = on;
    if (m_camera)
        m_camera->SetEnabled(on);
}

void CameraManager::EnableCamera(Ref<VirtualCamera> camera) {
    // A camera that is already listed keeps its place, so asking again does not make it the latest
    // among equals.
    if (!IsCameraEnabled(camera))
        m_enabledCameras.push_back(camera);
    UpdateActiveCamera();
}

void CameraManager::DisableCamera(Ref<VirtualCamera> camera) {
    std::erase(m_enabledCameras, camera);
    UpdateActiveCamera();
}

bool CameraManager::IsCameraEnabled(Ref<VirtualCamera> camera) {
    return std::ranges::count(m_enabledCameras, camera) > 0;
}

void CameraManager::UpdateActiveCamera() {
    // With no request left, the active camera is neither switched off nor forgotten, so there is
    // still a picture.
    if (m_enabledCameras.empty())
        return;
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : m_enabledCameras) {
        // The `>=` lets a later entry win a tie. With priorities 10, 20, 20 the third is chosen,
        // and once it is disabled the second takes over. Entries without a viewpoint are passed
        // over.
        if (camera && camera->GetCamera() &&
            (!best || camera->GetCamera()->GetPriority() >= best->GetCamera()->GetPriority()))
            best = camera;
    }
    // Only when not one entry is usable; a few null entries among good ones are skipped silently.
    // The active camera is left as it was.
    if (!best) {
        std::string entries;
        for (const Ref<VirtualCamera>& camera : m_enabledCameras)
            entries += "\n" + Describe(camera, "null");
        Log::Error("UpdateActiveCamera: Contains null references\nList Size: {}{}",
                   m_enabledCameras.size(), entries);
        return;
    }
    if (best != m_activeCamera) {
        if (m_activeCamera)
            m_activeCamera->SetSwitchedOn(false);
        best->SetSwitchedOn(true);
        m_activeCamera = best;
    }
    // Runs even if the choice has not changed, so a target stored by `UpdateCameraTarget` is
    // applied at the next update.
    UpdateTargetTransform();
}

Ref<VirtualCamera> CameraManager::GetActiveCamera() {
    // Chooses one if the last has gone, but the result is still null when no usable camera has
    // been requested.
    if (!m_activeCamera)
        UpdateActiveCamera();
    return m_activeCamera;
}

void CameraManager::SetCameraTarget(Ref<SceneObject> target) {
    m_cameraTarget = target;
    UpdateTargetTransform();
}

// Applies the target to the active camera only; another camera receives it when it becomes active.
// Setting a null target does not clear what the camera follows.
void CameraManager::UpdateTargetTransform() {
    // Until there is a player, a camera keeps the targets that its scene gave it.
    if (!m_activeCamera || !m_cameraTarget)
        return;
    if (m_activeCamera->ManagerControlsFollow())
        m_activeCamera->GetCamera()->SetFollow(m_cameraTarget);
    if (m_activeCamera->ManagerControlsLookAt())
        m_activeCamera->GetCamera()->SetLookAt(m_cameraTarget);
}

void CameraManager::UpdateCameraTarget(const IslandPlayer& player) {
    m_cameraTarget = player.GetVisualRoot();
}

void CameraManager::SnapCamera() {
    // A second snap would take the first one's settings for the ones to put back.
    if (s_RunningSnap)
        s_RunningSnap->Restore();
    const Ref<SceneObject> host = SceneObject::Create("Camera Snap");
    Scenes::Keep(host);
    s_RunningSnap = host->AddComponent<CameraManager>();
    s_RunningSnap->StartRoutine(s_RunningSnap->Snap());
}

Routine CameraManager::Snap() {
    // All dampings are saved before the first is zeroed. If two cameras share a viewpoint, a
    // single loop would save the zero of the first pass for the second, and `Restore` would leave
    // it at zero.
    for (const Ref<VirtualCamera>& camera : VirtualCamera::GetList()) {
        const Ref<Viewpoint> viewpoint = camera->GetCamera();
        m_Dampings.emplace_back(viewpoint, viewpoint->GetDamping());
    }
    for (const auto& [viewpoint, damping] : m_Dampings)
        viewpoint->SetDamping(Vector3::Zero);
    if (const Ref<IslandManager> island = IslandManager::Instance())
        m_Brain = island->GetCameraBrain();
    if (m_Brain) {
        m_WasCutting = m_Brain->IsCutting();
        m_Brain->SetCutting(true);
    }
    co_await Frames(2);
    Restore();
}

// Ends a snap, either after its two frames or early when a new one begins. Viewpoints destroyed in
// the meantime are skipped.
void CameraManager::Restore() {
    for (const auto& [viewpoint, damping] : m_Dampings) {
        if (viewpoint)
            viewpoint->SetDamping(damping);
    }
    if (m_Brain)
        m_Brain->SetCutting(m_WasCutting);
    // Cleared before the host is destroyed, so the next `SnapCamera` does not try to restore this
    // one again.
    s_RunningSnap = nullptr;
    Destroy(GetObject());
}

void CameraManager::PrintEnabledCameras() {
    std::string text =
        fmt::format("Enabled Cameras: <color=yellow>{}</color>", m_enabledCameras.size());
    for (const Ref<VirtualCamera>& camera : m_enabledCameras)
        text += "\n" + Describe(camera, "<color=red>null</color>");
    Log::Info(text);
}

}
