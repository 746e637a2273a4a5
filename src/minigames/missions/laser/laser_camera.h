#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Camera;
}

// The laser game's one camera, moved by one state at a time.
namespace Dudu::MissionLaser {

class GameCamera;

/// One way of moving the camera; it moves in the late step, after the droid and the hazards.
class GameCameraState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

private:
    LUM_TYPE(GameCameraState)
};

/// During play: the camera keeps its height and creeps on along the rooms by itself, and jumps
/// ahead whenever the droid gets further than its framing.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> target;
    /// The depth it has crept to.
    float targetZ = 0;
    float scrollSpeed = 0.15f;
    float scrollSpeedFactor = 2;

    bool HasTarget() const { return bool(target); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Ref<GameCamera> m_GameCamera;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// A close-up: the camera glides towards a point while it turns to look at a node.
class GameCameraLookAtTargetState : public GameCameraState {
public:
    Vector3 targetPosition;
    Ref<SceneObject> lookAt;
    float targetFov = 40;
    float positionSpeed = 1;
    float rotationSpeed = 1;
    float fovSpeed = 1;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Camera> m_Camera;

    LUM_TYPE(GameCameraLookAtTargetState)
};

/// A flight to a pose, which reports its arrival once.
class GameCameraMoveToState : public GameCameraState {
public:
    Action<> onComplete;
    Vector3 targetPosition;
    Quaternion targetRotation;
    float targetFov = 40;
    float positionSpeed = 1;
    float rotationSpeed = 1;
    float fovSpeed = 1;
    bool isComplete = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Camera> m_Camera;

    LUM_TYPE(GameCameraMoveToState)
};

/// The laser game's camera. Its start pose is designed in the scene; its origin pose is the
/// framing that the follow state keeps and the victory close-up returns to.
class GameCamera : public Behaviour, public IPauseable {
public:
    float originFov = 40;
    Vector3 originPosition;
    Quaternion originRotation;
    Ref<Camera> currentCamera;
    /// How far the follow state pulls back along the view, for wider screens.
    float followOffsetDistance = 0;
    /// The pull-back for each unit of aspect that the screen is wider than 4:3.
    float screenScaleZRatio = 0;
    /// How far behind the droid the camera stands while following.
    float zOffset = -18;

    void SetPosition(Vector3 position, Quaternion rotation, float fov);
    void UpdateOriginPosition();
    void ResetToOriginPosition();
    void ResetToStart();
    void FollowTarget(Ref<SceneObject> target);
    void LookAtTarget(Vector3 position, Ref<SceneObject> lookAt, float fov, float positionSpeed,
                      float rotationSpeed, float fovSpeed);
    void MoveTo(Vector3 position, Quaternion rotation, float fov, float positionSpeed,
                float rotationSpeed, float fovSpeed, Action<> onComplete = {});

    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetState() const { return m_State.Get(); }
    bool IsFollowingTarget() const { return m_State.Is<GameCameraFollowTargetState>(); }
    Vector3 FollowOffsetDelta() const;

    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void UpdateScreenAspect();

    float m_StartFov = 40;
    Vector3 m_StartPosition;
    Quaternion m_StartRotation;
    StateSlot<GameCameraState> m_State;
    bool m_ListensToWindow = false;

    LUM_TYPE(GameCamera)
};

}
