#pragma once

#include "minigames/framework/motion/motion.h"
#include "minigames/framework/util/state_slot.h"

// The submarine game's camera: it shows the sections from one place, and glides back there.
namespace Dudu::Minedive {

class GameCameraState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

private:
    LUM_TYPE(GameCameraState)
};

/// Keeps the camera where it was against a node, however the node moves.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> target;
    Vector3 positionOffset;

    void Startup() override;

private:
    void OnLateFrame() override;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// Glides the camera to a point and ends by itself there. It keeps its own time, so the game's
/// speed does not change it.
class GameCameraMoveToPositionState : public GameCameraState {
public:
    Vector3 target;
    float duration = 1;

    void Startup() override;

private:
    void OnLateFrame() override;

    MotionPtr m_Motion;

    LUM_TYPE(GameCameraMoveToPositionState)
};

class GameCamera : public Behaviour {
public:
    Vector3 originPosition;

    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetState() const { return m_State.Get(); }
    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }
    void UpdateOriginPosition() { originPosition = GetObject()->GetPosition(); }
    void MovePositionToOrigin(float duration);
    void SetFollowTarget(Ref<SceneObject> target);

private:
    void OnCreate() override { UpdateOriginPosition(); }
    void OnDestroy() override { m_State.Remove(); }

    StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

}
