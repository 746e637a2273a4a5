#pragma once

#include "world/cameras/camera_manager.h"

namespace Engine {
class Camera;
class RenderTexture;
class Texture;
}

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace World {

class IslandPlayer;

/// Turns round to face the local player's avatar, for a picture of them. A drag aims it; the
/// selfie screen takes the picture. Switching it on holds the player and puts the selfie screen in
/// place of the listed ones.
class SelfieCamera : public VirtualCamera {
public:
    /// Raised just before a picture is taken, so that what it shows can be judged.
    [[clang::no_destroy]] static inline constinit Event<> OnSelfieTaken;

    /// The one that woke last.
    static Ref<SelfieCamera> Instance() { return s_Instance; }

    bool IsSwitchedOn() const override { return m_enabled; }
    void SetSwitchedOn(bool on) override;

    /// A new texture with what the camera sees now.
    Ref<Texture> TakePicture();
    static void NotifySelfieTaken() { OnSelfieTaken(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void TurnOn();
    void TurnOff();
    void OpenOverlay();
    void CloseOverlay();
    void Aim();
    void SetPlayer(Ref<IslandPlayer> player);

    static inline Ref<SelfieCamera> s_Instance;

    Ref<vyxEventUI_ScreenObject> m_OverlayCanvas;
    std::vector<Ref<vyxEventUI_ScreenObject>> m_DisableCanvases;
    std::vector<Ref<vyxEventUI_ScreenObject>> m_DisabledCanvases;
    /// Degrees a pixel of drag.
    float m_lookSensitivity = 0.2f;
    /// Degrees up or down from level.
    float maxXAngle = 40;
    /// Degrees either side of a seat's facing.
    float maxSittingYAngle = 60;
    /// Carries the viewpoint; stands at the player's head.
    Ref<SceneObject> m_rotator;
    Ref<Camera> m_Camera;
    Ref<RenderTexture> m_SelfieTexture;
    Ref<IslandPlayer> m_player;

    LUM_TYPE(SelfieCamera)
};

}
