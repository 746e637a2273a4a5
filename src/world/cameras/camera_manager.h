#pragma once

#include "engine/engine.h"

namespace Engine {
class CameraDirector;
class Viewpoint;
}

namespace World {

class IslandPlayer;

/// Switches a viewpoint on and off, usually as `CameraManager` decides.
class VirtualCamera : public Behaviour {
public:
    /// All that exist, in the order in which they were created.
    static const std::vector<Ref<VirtualCamera>>& GetList() { return m_cameras; }
    /// Throws for a bad index.
    static Ref<VirtualCamera> GetCameraAt(int index) { return m_cameras.at(index); }

    /// Whether its viewpoint is on; the component's own switch is another matter.
    virtual bool IsSwitchedOn() const { return m_enabled; }
    virtual void SetSwitchedOn(bool on);

    Ref<Viewpoint> GetCamera() const { return m_camera; }
    bool ManagerControlsLookAt() const { return m_managerControlsLookAt; }
    bool ManagerControlsFollow() const { return m_managerControlsFollow; }

protected:
    /// An override of either must call this one.
    void OnCreate() override;
    void OnDestroy() override;

    /// By default the one on its own object.
    Ref<Viewpoint> m_camera;
    bool m_enabled = false;

private:
    static inline std::vector<Ref<VirtualCamera>> m_cameras;

    bool m_managerControlsLookAt = false;
    bool m_managerControlsFollow = false;

    LUM_TYPE(VirtualCamera)
};

/// Keeps one of the cameras that have been asked for switched on: that of the highest priority, and
/// among equals the latest. An instance exists only to see a snap through.
class CameraManager : public Behaviour {
public:
    static void EnableCamera(Ref<VirtualCamera> camera);
    /// The last camera stays on.
    static void DisableCamera(Ref<VirtualCamera> camera);
    static bool IsCameraEnabled(Ref<VirtualCamera> camera);
    static void UpdateActiveCamera();
    static Ref<VirtualCamera> GetActiveCamera();

    /// What the managed cameras follow and look at.
    static Ref<SceneObject> GetCameraTarget() { return m_cameraTarget; }
    static void SetCameraTarget(Ref<SceneObject> target);
    static void UpdateTargetTransform();
    /// Takes the player's model as the target, without applying it.
    static void UpdateCameraTarget(const IslandPlayer& player);

    /// For two frames the cameras cut, and keep up with their targets at once.
    static void SnapCamera();
    static void PrintEnabledCameras();

private:
    Routine Snap();
    void Restore();

    static inline std::vector<Ref<VirtualCamera>> m_enabledCameras;
    static inline Ref<VirtualCamera> m_activeCamera;
    static inline Ref<SceneObject> m_cameraTarget;
    static inline Ref<CameraManager> s_RunningSnap;

    std::vector<std::pair<Ref<Viewpoint>, Vector3>> m_Dampings;
    Ref<CameraDirector> m_Brain;
    bool m_WasCutting = false;

    LUM_TYPE(CameraManager)
};

}
