#pragma once

#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/input_handler.h"

namespace Brinkwell::ConstellationNavigation {

/// Moves the sky under the perspective camera: a drag pans it with a little glide, the wheel or a
/// pinch brings the camera nearer or farther, and the sky stays within its height. Sideways it
/// repeats without end.
class ConstellationNavigationSceneScrollableView : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> contentTransform;
    float scaleWheelFactor = 0.5f;
    float scalePinchFactor = 0.01f;
    /// The camera's z: farthest and nearest.
    float minZoom = -30;
    float maxZoom = -10;
    float startZoom = -10;
    float targetZoom = -10;
    /// Screen width over 2048.
    float screenScaleRatio = 1;
    float velocityDamping = 0.9f;
    float dragSpeed = 0.5f;
    float positionDamping = 25;
    /// World units a frame.
    Vector3 velocity;
    /// Half the sky's size before scaling.
    Vector3 scrollExtents{20, 8, 0};
    Vector3 targetPosition;
    bool isInteractionEnabled = false;
    bool isZoomInteractionEnabled = true;
    Dudu::InputHandler inputHandler;
    Ref<Camera> cachedMainCamera;
    Vector3 originPosition;
    Vector3 dragInputPosition;
    Vector3 lastDragPosition;
    float lastPinchDistance = 0;
    float touchPinchDelta = 0;
    bool isMultiTouching = false;

    void ResetToStart();
    void RandomisePosition();
    void SetPosition(float x, float y);
    void SetCameraZoom(float z);
    void UpdateZoomTargetToCamera();
    void UpdateCurrentToTarget();
    void ClearVelocity() { velocity = {}; }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void InvalidateScrollBounds();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// How far the content may go up or down: its scaled half height less the half height that
    /// the view shows at depth 0.
    float VerticalLimit();
    /// The share of its speed that the glide keeps over a frame of `deltaTime`.
    float DampingFactor(float deltaTime) const {
        return std::min(0.9f, velocityDamping * deltaTime);
    }
    Ref<Camera> GetCamera();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void ReadInput();
    void ReadZoom();
    void Move();
    void OnScreenChanged();
    /// The world point at depth 0 under a point of the viewport.
    Vector3 ViewportPoint(Vector2 viewport);

    LUM_TYPE(ConstellationNavigationSceneScrollableView)
};

}
