#pragma once

#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/paths/camera_path_drift.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Brinkwell::MazeNavigation {

class GameCameraState;

/// The maze's one world camera. It never turns from the downward view it is placed with: behind
/// the menus it drifts along the maze's flight paths, at play it glides in onto the character and
/// follows it, and it frames the gate while the gate opens.
class GameCamera : public Behaviour {
public:
    Vector3 followOffset{0, 5.45f, -3.25f};
    Vector3 originFollowOffset;
    Vector3 originPosition;
    Quaternion originRotation;

    void ResetToStart();
    void SetActive(bool value) { GetObject()->SetActive(value); }
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetFollowOffset(Vector3 offset) { followOffset = offset; }
    void FollowTarget(Ref<SceneObject> target);
    void LookAtTarget(Ref<SceneObject> target, Vector3 lookOffset);
    void ZoomIn(float offsetDistance, float duration, Action<> onComplete);
    /// Eases the follow offset to `targetOffset`; several may run side by side.
    void MoveCameraOffset(Vector3 targetOffset, float duration);
    /// A short rattle of the camera, in place of one under way.
    void AddShake(float shakeAmount);
    /// Half speed for a real second, easing back.
    void AddSlowMo();
    Ref<GameCameraState> GetState() const { return m_State.Get(); }
    template <class T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }

protected:
    void OnCreate() override;

private:
    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

/// The base of the camera's states, components beside it.
class GameCameraState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;

    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Drifts along the maze's flight paths behind the menus, never the same one twice running.
class GameCameraFollowMotionPathsState : public GameCameraState {
public:
    Dudu::Paths::CameraPathDrift drift;

    void Startup() override;
    void Shutdown() override {}

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    LUM_TYPE(GameCameraFollowMotionPathsState)
};

/// Keeps its offset from a point, at the physics rate.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> target;

    void Startup() override { Place(); }
    void Shutdown() override {}

protected:
    void OnPhysicsStep() override { Place(); }
    virtual Vector3 Offset() const;

private:
    void Place();

    LUM_TYPE(GameCameraFollowTargetState)
};

/// Frames a point from its own offset.
class GameCameraLookAtTargetState : public GameCameraFollowTargetState {
public:
    Vector3 lookOffset{0, 6.5f, -4.03f};

protected:
    Vector3 Offset() const override { return lookOffset; }

    LUM_TYPE(GameCameraLookAtTargetState)
};

/// Starts a little back along the view and glides in to where the camera was.
class GameCameraZoomInState : public GameCameraState {
public:
    Action<> onComplete;
    float offsetDistance = 0.5f;
    float passedTime = 0;
    float duration = 0.5f;
    bool isComplete = false;
    Vector3 startPosition;
    Vector3 endPosition;

    void Startup() override;
    void Shutdown() override {}

protected:
    void OnFrame() override;

    LUM_TYPE(GameCameraZoomInState)
};

/// Eases the camera's follow offset, then goes.
class CameraMoveFollowOffset : public Behaviour, public Dudu::IPauseable {
public:
    float passedTime = 0;
    float duration = 3;
    Vector3 targetOffset;
    Vector3 startOffset;
    Ref<GameCamera> gameCamera;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CameraMoveFollowOffset)
};

}
