#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/fennick/scene_contracts.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Fennick {

class GameCamera;

/// What the game camera is doing.
class GameCameraState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(GameCameraState)
};

/// Glides toward a point, at its own rate on each axis.
class GameCameraMoveToPositionState : public GameCameraState, public Dudu::IPauseable {
public:
    Vector3 target;
    Vector3 followSpeed{5, 5, 2};
    Ref<GameCamera> gameCamera;

    void Startup() override {}
    void Shutdown() override {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(GameCameraMoveToPositionState)
};

/// The level's camera: it returns to where it began for each level, glides and shakes.
class GameCamera : public Behaviour {
public:
    /// A short jolt of the camera, smaller as it ends.
    class CameraShakeEffect : public Behaviour, public Dudu::IPauseable {
    public:
        float offsetMinX = 0;
        float offsetMaxX = 0;
        float offsetMinY = 0;
        float offsetMaxY = 0;
        float duration = 0;
        float passedTime = 0;
        /// The offsets add to where the camera is each frame, rather than to where it began.
        bool isRelativeOffset = false;
        /// Ends back where it began.
        bool resetToStart = false;
        Vector3 startPosition;

        void Pause() override { SetEnabled(false); }
        void Resume() override { SetEnabled(true); }

    protected:
        void OnCreate() override;
        void OnFrame() override;

        LUM_TYPE(CameraShakeEffect)
    };

    /// From a point looked at to the camera.
    Vector3 screenOffset{0, 0, -65};
    Vector3 originPosition;
    Quaternion originRotation;

    void ResetToStart();
    /// Opens the view up and down on a screen narrower than the levels are laid out for, so that
    /// the whole width of the level stays in sight; a screen as wide or wider keeps the camera's
    /// own view.
    void FitToScreen();
    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }
    Ref<GameCameraMoveToPositionState> MoveToPosition(Vector3 target);
    Ref<CameraShakeEffect> AddShake(float shakeAmount, float duration, bool isRelativeOffset,
                                    bool resetToStart);

protected:
    void OnCreate() override;
    void OnLateFrame() override { FitToScreen(); }

private:
    Dudu::StateSlot<GameCameraState> m_State;
    /// The camera's own view, up and down, in degrees.
    float m_FieldOfView = 0;

    LUM_TYPE(GameCamera)
};

/// The four edges of the play area, kept at the edges of the view.
class GameAreaBoundaryTriggerArea : public Behaviour {
public:
    Ref<BoxCollider2D> topCollider;
    Ref<BoxCollider2D> bottomCollider;
    Ref<BoxCollider2D> leftCollider;
    Ref<BoxCollider2D> rightCollider;

    void SnapToBounds();
    void OnWindowDimensionsChanged() { SnapToBounds(); }

protected:
    void OnStart() override;

    LUM_TYPE(GameAreaBoundaryTriggerArea)
};

/// Marks one edge of the play area: a ball that touches it is out.
class GameAreaBoundaryTrigger : public Behaviour, public TriggerListener2D {
protected:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(GameAreaBoundaryTrigger)
};

}
