#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// Where a camera stands, and how wide it sees.
struct CameraShot {
    Vector3 position;
    Quaternion rotation;
    /// In degrees; 0 leaves the camera's own.
    float fieldOfView = 0;
};

/// A virtual camera: a place to film from, which draws nothing itself. A `CameraDirector` shows the
/// enabled one of the highest priority, and of several the one that was enabled last.
///
/// It moves its own object after the late hooks. Without targets it leaves the object alone, so
/// that a clip or a parent can carry it.
class Viewpoint final : public Behaviour {
public:
    /// The one that ranks first; none when none is enabled.
    static Ref<Viewpoint> FindBest();

    int GetPriority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    Ref<SceneObject> GetFollow() const { return m_Follow; }
    /// It glides over from another target, and jumps to its first.
    void SetFollow(Ref<SceneObject> target) { m_Follow = target; }
    Vector3 GetFollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(Vector3 offset) { m_FollowOffset = offset; }
    /// For each axis, the seconds in which it catches up with its target.
    Vector3 GetDamping() const { return m_Damping; }
    void SetDamping(Vector3 seconds) { m_Damping = seconds; }

    Ref<SceneObject> GetLookAt() const { return m_LookAt; }
    void SetLookAt(Ref<SceneObject> target) { m_LookAt = target; }

    float GetFieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

    /// Gains on the shake that is set in content. An amplitude of 0 is a steady camera.
    void SetNoise(float amplitude, float frequency);
    float GetNoiseAmplitude() const { return m_NoiseAmplitude; }

    /// Catches up with its targets at once in the next update.
    void Snap() { m_IsFollowing = m_IsAiming = false; }
    /// Moves after its targets, at most once a frame, and gives the shot with its shake.
    CameraShot Update();

    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Follow(float seconds);
    void Aim(float seconds);
    Vector3 SampleNoise(float row) const;

    int m_Priority = 10;
    float m_FieldOfView = 0;
    /// The seconds that a blend to this viewpoint takes, in place of the director's.
    std::optional<float> m_BlendSeconds;

    Ref<SceneObject> m_Follow;
    Vector3 m_FollowOffset{0, 0, -10};
    /// The offset and the damping axes turn with the target's yaw, as for a chase camera.
    bool m_TurnsWithTarget = false;
    Vector3 m_Damping = Vector3::One;

    Ref<SceneObject> m_LookAt;
    Vector3 m_LookOffset;
    float m_LookDamping = 0;

    float m_NoiseAmplitude = 0;
    float m_NoiseFrequency = 1;
    /// How far it strays at an amplitude of 1, in units and in degrees.
    Vector3 m_ShakeDistance{0.2f, 0.2f, 0};
    Vector3 m_ShakeAngles{1, 1, 1};

    bool m_IsFollowing = false;
    bool m_IsAiming = false;
    /// Kept apart from the object, which a moving parent may drag along.
    Vector3 m_Position;
    float m_NoisePhase = 0;
    int m_LastFrame = -1;

    friend class CameraDirector;

    LUM_TYPE(Viewpoint)
};

}
