#pragma once

#include "engine/engine.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class BoxCollider;
class Camera;
}

namespace Camouflage {

using namespace Lumtree;

/// The view of the painted scene: dragging pans the content under the camera, with a fling
/// that slows, and the wheel or a pinch zooms by moving the camera; the visible area stays within
/// the scene, above the strip of screen that the HUD covers.
class SceneScrollableView : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> contentTransform;
    /// The HUD's area along the bottom of the screen, which the scene must not hide under.
    Ref<SceneObject> hudBottomArea;
    float scaleWheelFactor = 0.5f;
    float scalePinchFactor = 0.01f;
    /// Camera depths, farthest and nearest.
    float minZoom = -30;
    float maxZoom = -10;
    float targetZoom = -10;
    float velocityDamping = 10;
    float dragSpeed = 0.1f;
    float positionDamping = 30;
    /// Pixels at the reference width.
    float dragMinDistance = 50;
    float screenScaleRatio = 1;
    bool isPressed = false;
    bool isDragging = false;
    /// The drag flag as this frame found it, so that the release of a drag, whichever updates
    /// first in that frame, is never taken for a tap.
    bool wasDragging = false;
    bool isInteractionEnabled = false;
    bool isZoomInteractionEnabled = true;
    /// Half the scene's size.
    Vector3 scrollExtents;
    Vector3 targetPosition;
    Ref<BoxCollider> currentCollider;
    /// World units per frame.
    Vector3 velocity;
    /// The longest pan step while two fingers are down.
    float maxDragDelta = 0.5f;
    Vector3 startDragPosition;
    Vector3 lastDragPosition;
    Vector3 originPosition;
    Vector3 targetScale;
    Vector3 originScale;
    /// Its y is the world height of the HUD's strip.
    Vector2 extentsWorldOffset;
    /// Its y is the HUD strip's height in pixels.
    Vector2 sreenOffset;
    float lastPinchDistance = 0;
    float touchPinchDelta = 0;
    bool isMultiTouching = false;

    bool IsDragging() const { return isDragging || wasDragging; }
    Vector3 GetWorldPosition(Vector3 screenPosition, float zDepth) const;
    bool InputHitTest(Vector3 screenPosition) const;
    void InvalidateExtents();
    void RandomisePosition();
    void ResetToStart();
    void ClearContents();
    void ClearVelocity() { velocity = {}; }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void SetTargetPosition(Vector3 value);
    void SetCameraZoom(float z);
    void UpdateZoomTargetToCamera();
    void Pause() override;
    void Resume() override;

    /// How far the content may go from the centre, at the camera's present depth.
    Vector2 PanLimits() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    /// Lays the view out for the window as it is now, at once, paused or not: a story or the
    /// pause menu may stand over it while the window changes size.
    void FitToScreen();
    Vector3 WithinLimits(Vector3 at, Vector2 limits) const;
    void Press(Vector3 screen, Vector3 step);
    void Release();
    void ReadPointer();
    void ReadZoom();
    Ref<Camera> MainCamera() const;

    mutable Ref<Camera> cachedMainCamera;

    LUM_TYPE(SceneScrollableView)
};

}
