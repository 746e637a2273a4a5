#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Dudu::Paths {
class CameraMovementPath;
}

namespace Vornash::How2Make {

class GameCamera;

/// One way of moving the camera; it has one at a time.
class GameCameraState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Trails a path's follow target, sinking to the path's own depth over its far part.
class GameCameraFollowMovementPathState : public GameCameraState {
public:
    Action<> onComplete;
    /// Seconds of the smoothing.
    float followSpeed = 0.08f;
    /// Along the path from here the depth eases to the path's end depth.
    float startZDistance = 20;
    float offsetZ = 0;
    Ref<Dudu::Paths::CameraMovementPath> movementPath;
    bool isCompleted = false;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    Vector3 m_Velocity;
    Vector3 m_EndPosition;

    LUM_TYPE(GameCameraFollowMovementPathState)
};

/// Eases to a point and stops there.
class GameCameraMoveToState : public GameCameraState {
public:
    Action<> onComplete;
    Vector3 target;
    float speed = 10;
    bool isCompleted = false;

    void Startup() override {}
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(GameCameraMoveToState)
};

/// Rides along with an object, keeping its distance in depth.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> target;
    float offsetZ = 0;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnLateFrame() override;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// The main camera's driver.
class GameCamera : public Behaviour {
public:
    /// Home.
    Vector3 followOffset{0, 0, -18.5f};

    void ResetPositionToOrigin();
    void ResetToStart();
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetActive(bool value) { GetObject()->SetActive(value); }
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }
    void FollowPath(Ref<Dudu::Paths::CameraMovementPath> movementPath, Action<> onComplete);
    void MoveTo(Vector3 target, float speed, Action<> onComplete = {});
    void FollowTarget(Ref<SceneObject> target);

private:
    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

}
