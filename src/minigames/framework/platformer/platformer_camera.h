#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
}

namespace Dudu::Platformer {

using namespace Lumtree;

class PlatformerController;

/// The camera of a platform level: it follows its target, the level's first player unless told
/// otherwise, looking ahead the way it goes, smooths its motion, widens its view the faster the
/// target goes, can shake, and keeps an orthographic view inside the level's box. A game with a
/// camera of its own replaces the frame steps.
class PlatformerCamera : public Behaviour {
public:
    void SetTarget(Ref<SceneObject> target);
    void SetFollowsPlayer(bool follows) { m_FollowsPlayer = follows; }
    /// The camera shakes by `intensity` for `duration`, which falls by `decay` a second.
    void Shake(float intensity, float duration, float decay);
    /// Takes the level manager's box, where there is one.
    void SetLevelBounds();
    Vector3 GetLookAhead() const { return m_LookAhead; }
    Vector3 GetCameraOffset() const { return m_CameraOffset; }
    void SetCameraOffset(Vector3 offset) { m_CameraOffset = offset; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    virtual void FrameStep();
    virtual void LateFrameStep();

    /// The zoom of an orthographic camera by the target's speed.
    void ZoomStep();
    /// The look-ahead after the target's last move.
    void LookAheadStep();
    /// Smooths the camera towards where it should be, and adds the shake.
    Vector3 SmoothTowards(Vector3 aim);
    /// Within the level's box, for an orthographic camera.
    Vector3 KeepInBounds(Vector3 position) const;
    Ref<SceneObject> FirstPlayer() const;

    bool m_FollowsPlayer = true;
    float m_HorizontalLookDistance = 3;
    Vector3 m_CameraOffset;
    float m_LookAheadTrigger = 0.1f;
    float m_ResetSpeed = 0.5f;
    /// Seconds to catch up.
    float m_CameraSpeed = 0.3f;
    float m_MinimumZoom = 5;
    float m_MaximumZoom = 10;
    float m_ZoomSpeed = 0.4f;
    Vector3 m_LookDirectionModifier;

    Ref<Camera> m_Camera;
    Ref<SceneObject> m_Target;
    Ref<PlatformerController> m_TargetController;
    Rect m_LevelBounds;
    float m_OffsetZ = 0;
    Vector3 m_LastTargetPosition;
    Vector3 m_Velocity;
    Vector3 m_LookAhead;
    Vector3 m_NewPosition;
    float m_ShakeIntensity = 0;
    float m_ShakeDecay = 0;
    float m_ShakeDuration = 0;
    float m_ZoomVelocity = 0;

    LUM_TYPE(PlatformerCamera)
};

}
