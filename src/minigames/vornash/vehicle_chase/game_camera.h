#pragma once

#include "engine/render/camera.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/vehicle_chase/scene_contracts.h"

namespace Vornash::ZoboRacers {

class GameCamera;

/// One way of moving the race camera; the camera has one at a time.
class GameCameraState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Keeps the racer at a point of the screen, and stands further back the higher it flies above
/// the ground.
class GameCameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> targetTransform;
    Vector3 targetPosition;
    float groundDistanceZRatio = 1;
    float minZ = -5;
    float maxZ = -26;
    /// Catch-up rates along each axis.
    Vector3 followSpeed{60, 15, 60};
    /// A point of the 2048 x 1536 reference screen; z is worked out every step.
    Vector3 screenOffset;
    /// World units that the view is meant to show across.
    float frustumWidth = 9;
    float groundTargetFactor = 0.5f;

    void Startup() override;
    void Shutdown() override {}
    Vector3 CalculateTargetPosition(Ref<SceneObject> target);

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    LUM_TYPE(GameCameraFollowTargetState)
};

/// Glides to a fixed point: the crash and the arrival at the bank.
class GameCameraMoveToPositionState : public GameCameraState {
public:
    Vector3 target;
    Vector3 followSpeed{8, 8, 2};

    void Startup() override { Step(); }
    void Shutdown() override {}

private:
    void OnPhysicsStep() override { Step(); }
    void Step();

    LUM_TYPE(GameCameraMoveToPositionState)
};

/// The race camera: follows the racer, or glides to a point, with a shake laid over either.
class GameCamera : public Behaviour, public Dudu::IPauseable {
public:
    /// Jolts the camera for a while and then puts it back.
    class CameraShakeEffect : public Dudu::DisabledWhilePaused {
    public:
        float offsetMinX = 0;
        float offsetMaxX = 0;
        float offsetMinY = 0;
        float offsetMaxY = 0;
        float duration = 0;
        float passedTime = 0;
        bool applyAtCurrentPosition = true;
        bool resetPositionOnDone = true;
        Vector3 startPosition;

    private:
        void OnCreate() override { startPosition = GetObject()->GetPosition(); }
        void OnLateFrame() override;

        LUM_TYPE(CameraShakeEffect)
    };

    /// In the 2048 x 1536 reference screen.
    Vector3 screenOffset{250, 650, -8};
    Vector3 followOffset;
    Ref<Dudu::MotionManager> motionManager;

    Ref<GameCameraFollowTargetState> FollowTarget(Ref<SceneObject> target);
    Ref<GameCameraMoveToPositionState> MoveToPosition(Vector3 target);
    Ref<CameraShakeEffect> AddShake(float shakeAmount, float duration);
    /// In slow motion the racer stands further in from the left while it follows, clear of the
    /// action frame's rim and of the wall it bursts through; after it, back where it stood.
    void FrameSlowMotion(bool isSlow);
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }
    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void ResetToStart();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    Vector3 m_OriginPosition;
    Quaternion m_OriginRotation;
    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

/// A track area that retunes the camera's follow once, the first time the vehicle passes.
class CameraTrigger : public Behaviour, public TriggerListener2D, public ISceneActivatable {
public:
    bool isTriggered = false;
    bool isAvailable = true;

    void SetIsAvailable(bool value) override { isAvailable = value; }

protected:
    virtual void Retune(GameCameraFollowTargetState& follow, GameCamera& camera) = 0;

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(CameraTrigger)
};

/// A downhill begins: the camera follows the height faster and shows more of the slope below.
class CameraDownhillStartTrigger : public CameraTrigger {
    void Retune(GameCameraFollowTargetState& follow, GameCamera& camera) override;
    LUM_TYPE(CameraDownhillStartTrigger)
};

class CameraDownhillEndTrigger : public CameraTrigger {
    void Retune(GameCameraFollowTargetState& follow, GameCamera& camera) override;
    LUM_TYPE(CameraDownhillEndTrigger)
};

/// The camera nearly stops along x, so that the racer runs across the screen.
class CameraPauseFollowTrigger : public CameraTrigger {
    void Retune(GameCameraFollowTargetState& follow, GameCamera& camera) override;
    LUM_TYPE(CameraPauseFollowTrigger)
};

class CameraResumeFollowTrigger : public CameraTrigger {
    void Retune(GameCameraFollowTargetState& follow, GameCamera& camera) override;
    LUM_TYPE(CameraResumeFollowTrigger)
};

}
