#pragma once

#include "engine/render/camera.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace DragonRacing {

using namespace Lumtree;

/// What the race camera is doing.
class GameCameraState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    Ref<class GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// The race's side-on camera: it follows the player's dragon within a band of height, and after
/// it has placed itself each frame lets the race refresh the background.
class GameCamera : public Behaviour {
public:
    /// Called each frame once the camera stands where it will be drawn.
    Action<> onUpdate;
    float boundMin = -20;
    float boundMax = 20;

    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }

    Ref<class CameraFollowTargetState> SetFollowTarget(Ref<SceneObject> target);
    Ref<class CameraInActiveState> SetInActive();
    /// Standing still where it began, with its first band.
    void ResetToStart();

private:
    void OnCreate() override;

    Dudu::StateSlot<GameCameraState> m_State;
    Vector3 m_OriginPosition;
    Quaternion m_OriginRotation;
    Vector2 m_OriginBounds;

    LUM_TYPE(GameCamera)
};

/// Keeps the target at a point of the screen, at the distance that shows a fixed stretch of the
/// world around it.
class CameraFollowTargetState : public GameCameraState, public Dudu::IPauseable {
public:
    Ref<SceneObject> targetTransform;
    Vector3 targetPosition;
    /// x, y: where the target is seen, in pixels of the 2048 x 1536 screen that minigames are
    /// laid out for; z: the distance, written on every computation.
    Vector3 screenOffset{200, 768, -180};
    Vector3 followSpeed{60, 4, 60};
    /// The world width and height that the view holds at the target's depth.
    Vector2 frustumSize{60, 25};
    /// Parts of the interface at the screen's left, such as the touch buttons, that the target is
    /// seen to the right of while they are shown, its middle `clearance` world units past them;
    /// the view then stands back so that as much of the world ahead of it shows as without them.
    std::vector<Ref<RectTransform>> keepRightOf;
    float clearance = 2.4f;

    void Startup() override;
    void Shutdown() override {}
    Vector3 CalculateTargetPosition(Vector3 target);

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    /// The right edge in pixels of the shown parts of `keepRightOf`; 0 where none is shown.
    float CoveredLeft() const;

    Ref<Camera> m_Camera;

    LUM_TYPE(CameraFollowTargetState)
};

/// The camera stands where it is; the background is still refreshed.
class CameraInActiveState : public GameCameraState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnLateFrame() override;

    LUM_TYPE(CameraInActiveState)
};

}
