#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/paths/camera_path_drift.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Tellmoor::MagicCarpetRide {

class GameCameraState;

/// The camera that looks at the cave from the front: behind the menus it drifts along the room's
/// camera paths, in play it follows the rider within the room's bounds, the tutorial moves it,
/// and a crash shakes it.
class GameCamera : public Behaviour {
public:
    /// Added to every point it follows.
    Vector3 followOffset{0, 0, -10};

    /// No state, back where it began.
    void ResetToStart();
    /// The camera stays where it is.
    void RemoveState() { m_State.Remove(); }
    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }
    void AddShake(float shakeAmount, float duration);
    /// The camera may show a little more than `positionBounds`: it moves (extents + 4) / 2 from
    /// the centre.
    Ref<class GameCameraFollowTargetState> FollowTarget(Ref<SceneObject> target,
                                                        Bounds positionBounds);
    Ref<class GameCameraMoveToPositionState> MoveToPosition(Vector3 target, float duration,
                                                            float startDelay, float endDelay,
                                                            Action<> onComplete = {});
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }

    template <class T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    Ref<GameCameraState> GetState() const { return m_State.Get(); }

private:
    void OnCreate() override;

    Vector3 m_OriginPosition;
    Quaternion m_OriginRotation;
    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

/// A way of moving the camera; components beside it.
class GameCameraState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Trails a point at the physics rate, held within its bounds on x and y.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> target;
    Bounds positionBounds;
    Vector3 followOffset;
    /// The smoothing time, in seconds.
    float followSpeed = 0.02f;
    Vector3 velocity;

    void Startup() override;
    void ClampPositionToBounds();
    /// Jumps to the target at once.
    void Invalidate();

private:
    void OnPhysicsStep() override;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// Flies to a point and says when it is there.
class GameCameraMoveToPositionState : public GameCameraState {
public:
    Action<> onComplete;
    Vector3 target;
    float duration = 0.2f;
    float startDelay = 0;
    float endDelay = 0;

    void Startup() override;

private:
    void OnPhysicsStep() override;

    Dudu::MotionPtr m_PositionMotion;

    LUM_TYPE(GameCameraMoveToPositionState)
};

/// Drifts along the room's camera paths behind the menus, never the same one twice running.
class GameCameraFollowMotionPathsState : public GameCameraState {
public:
    Dudu::Paths::CameraPathDrift drift;

    void Startup() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(GameCameraFollowMotionPathsState)
};

}
