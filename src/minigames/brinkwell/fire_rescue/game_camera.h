#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class PositionMotion;
}

namespace Brinkwell::FireRescue {

class GameCamera;

/// A way of the camera: following the character, or flying somewhere once.
class GameCameraState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Trails its target from the camera's offset, kept over the level's bounds.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> targetTransform;
    Bounds positionBounds;
    /// The share of the gap that closes in a second.
    float followSpeed = 10;
    bool isBoundsLimitEnabled = true;

protected:
    void OnLateFrame() override;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// Flies to a point once, then holds there.
class GameCameraMoveToPositionState : public GameCameraState {
public:
    Vector3 targetPosition;
    float startDelay = 0;
    float duration = 0.3f;
    bool isBoundsLimitEnabled = false;
    Action<> onComplete;
    std::shared_ptr<Dudu::PositionMotion> currentMotion;

    void Startup() override;

protected:
    void OnFrame() override;

    LUM_TYPE(GameCameraMoveToPositionState)
};

/// The room's camera, high above and behind what it follows; it never turns.
class GameCamera : public Behaviour {
public:
    Vector3 followOffset{0, 17, -9};
    Vector3 originPosition;
    Quaternion originRotation;

    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    Ref<GameCameraFollowTargetState> FollowTarget(Ref<SceneObject> target, Bounds positionBounds);
    Ref<GameCameraMoveToPositionState> MoveToPosition(Vector3 position, float startDelay = 0,
                                                      float duration = 0.3f,
                                                      Action<> onComplete = {});
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }
    void RemoveState() { m_State.Remove(); }
    void ResetToStart();
    void SetActive(bool value) { GetObject()->SetActive(value); }
    /// Over the box along x and z; the height stays.
    static Vector3 ClampPositionToBounds(const Bounds& bounds, Vector3 position);

protected:
    void OnCreate() override;

private:
    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

}
