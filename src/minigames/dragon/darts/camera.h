#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dudu {
class PositionMotion;
}

namespace VenomTargets {

using namespace Lumtree;

class GameCamera;

struct GameCameraLimit {
    float min = 0;
    float max = 0;

    LUM_RECORD(GameCameraLimit)
};

/// What the camera does: follow the dart, frame the target, or move to a place.
class GameCameraState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}
    /// Hurries the move: the rest runs five times faster.
    virtual void SetComplete() {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    Ref<GameCamera> gameCamera;

    LUM_TYPE(GameCameraState)
};

/// Closes in on the flying dart over `zoomTime`, and stays on it.
class CameraFollowTargetState : public GameCameraState {
public:
    Ref<SceneObject> target;
    float zoomLevel = -8;
    float zoomOrigin = 0;
    float passedTime = 0;
    float zoomTime = 0.45f;

    void Startup() override;

private:
    void OnLateFrame() override;

    LUM_TYPE(CameraFollowTargetState)
};

/// Frames the character and the current target together, farther out the farther they are apart,
/// and goes once there.
class CameraMoveToCurrentTargetState : public GameCameraState {
public:
    Action<> onComplete;
    float startDelay = 0;
    float durationTime = 1;
    float deltaSpeed = 1;

    void Startup() override;
    void SetComplete() override;

private:
    void OnLateFrame() override;

    std::shared_ptr<Dudu::PositionMotion> m_Motion;

    LUM_TYPE(CameraMoveToCurrentTargetState)
};

/// Moves to a place at the nearest depth.
class CameraMoveToPositionState : public GameCameraState {
public:
    Action<> onComplete;
    float durationTime = 2;
    float startDelay = 0;
    float deltaSpeed = 1;
    Vector3 targetPosition;

    void Startup() override;
    void SetComplete() override;

private:
    void OnFrame() override;

    std::shared_ptr<Dudu::PositionMotion> m_Motion;
    bool m_HasCompleted = false;

    LUM_TYPE(CameraMoveToPositionState)
};

/// A short jolt of the camera, which puts it back where it was.
class CameraShakeEffect : public Behaviour {
public:
    float offsetMinX = 0;
    float offsetMaxX = 0;
    float offsetMinY = 0;
    float offsetMaxY = 0;
    float duration = 0.1f;
    float passedTime = 0;
    bool resetPositionOnDone = true;
    Vector3 startPosition;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    LUM_TYPE(CameraShakeEffect)
};

/// The game's perspective camera, which zooms by its depth: farther is more negative.
class GameCamera : public Behaviour {
public:
    /// After every step of a camera state's move.
    Action<> onUpdate;
    GameCameraLimit boundsX{-1000, 1000};
    GameCameraLimit boundsY{-1000, 1000};
    float yOffset = -6.5f;
    float distanceZFactor = -0.6f;
    float distanceOriginZFactor = -0.6f;
    float screenScaleZRatio = -2.5f;

    Ref<CameraFollowTargetState> FollowTarget(Ref<SceneObject> target);
    Ref<CameraMoveToCurrentTargetState> MoveToCurrentTarget(float durationTime,
                                                            Action<> onComplete = {},
                                                            float startDelay = 0,
                                                            float deltaSpeed = 1);
    Ref<CameraMoveToPositionState> MoveToPosition(Vector3 target, float durationTime,
                                                  Action<> onComplete = {}, float startDelay = 0,
                                                  float deltaSpeed = 1);

    template <std::derived_from<GameCameraState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<GameCameraState> GetCurrentState() const { return m_State.Get(); }

    Vector3 ClampPositionWithinBounds(Vector3 position) const;
    void SetPosition(Vector3 position);
    void AddShake(float amount);
    /// The zoom per unit between character and target, wider screens farther out.
    void UpdateZoomFactor();

private:
    void OnStart() override;
    void OnDestroy() override;

    Dudu::StateSlot<GameCameraState> m_State;

    LUM_TYPE(GameCamera)
};

/// Lets the player drag the scene sideways, with a fling that slows.
class SceneScrollableView : public Behaviour, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> contentTransform;
    Vector3 targetPosition;
    Vector3 originPosition;
    /// World units per frame.
    Vector3 velocity;
    Vector3 worldPressPosition;
    bool isDragging = false;
    bool isMouseDown = false;
    bool isUpdating = true;
    bool isInteractionEnabled = true;
    float dragSpeed = 0.5f;
    float velocityDamping = 50;
    float positionDamping = 30;
    float minScrollX = 0;
    float maxScrollX = 0;
    /// While set it neither moves nor takes drags.
    bool disabled = true;
    /// z -1 while no drag has begun.
    Vector3 dragInputPosition{0, 0, -1};
    Vector3 lastDragPosition;

    void ResetToStart();
    void ClearContents();
    Vector3 GetWorldPosition(Vector3 screenPosition, Vector3 at) const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void AddDragMovement(Vector2 movement);

    LUM_TYPE(SceneScrollableView)
};

/// A backdrop that always spans the view, and may ride with the camera.
class BackgroundFill : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    bool isLockedToCamera = false;

private:
    void OnLateFrame() override;

    LUM_TYPE(BackgroundFill)
};

/// One piece of a parallax layer.
class BackgroundParralaxElement : public Behaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;

    float Left() const;
    float Right() const;

    LUM_TYPE(BackgroundParralaxElement)
};

/// A row of pieces that scrolls slower than the scene, laid and taken up to fill the view.
class BackgroundParralaxLayer : public Behaviour {
public:
    Ref<Template> SourceTemplate;
    /// Left to right.
    std::vector<Ref<BackgroundParralaxElement>> elements;
    float elementSize = 20.48f;
    float scrollSpeed = 0;
    /// Refreshed only by `Invalidate`.
    bool manualUpdate = false;

    void Invalidate();

private:
    void OnLateFrame() override;
    float Left() const;
    float Right() const;
    void AddElement(float x, bool first);

    LUM_TYPE(BackgroundParralaxLayer)
};

}
