#pragma once

// The cameras that switch themselves, and rely on outranking the managed one meanwhile.

#include "world/cameras/camera_manager.h"

namespace World {

class FirstPersonComponents;

/// Looks out of the local player's head as a finger drags, and holds the player still.
class FirstPersonCamera : public VirtualCamera {
public:
    void SetSwitchedOn(bool on) override;
    void EnableCamera();
    void DisableCamera();
    void OnPlayerSpawned(Ref<IslandPlayer> player);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Degrees for each pixel.
    float m_lookSensitivity = 0.2f;
    /// Seconds until the player's own body is hidden.
    float m_rendererDelay = 0;

    Ref<IslandPlayer> m_Player;
    Ref<FirstPersonComponents> m_Renderers;
    RoutineHandle m_Hiding;

    LUM_TYPE(FirstPersonCamera)
};

/// On while the main screen is in focus mode.
class FocusCamera : public Behaviour {
public:
    void Focus();
    void Unfocus();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Viewpoint> m_Camera;

    LUM_TYPE(FocusCamera)
};

/// Stands beside a seat's `PlayerInteractable`, and shows the stage until the sitter gets up.
class LookAtStage : public Behaviour {
public:
    void OnInteract(Ref<IslandPlayer> player);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Viewpoint> Camera;
    Ref<IslandPlayer> m_ActivePlayer;
    bool m_IsSitting = false;

    LUM_TYPE(LookAtStage)
};

}
