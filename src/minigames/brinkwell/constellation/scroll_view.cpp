/*
 * Turns drags, the wheel and pinches into two goals, targetPosition and targetZoom, and eases the
 * sky and the camera towards them frame by frame. OnFrame reads input before it moves anything, so
 * a drag counts in the same frame; with interaction off it still moves, and an ease under way runs
 * to its end. Methods that must jump write the goal and the actual value together, since Move
 * would otherwise ease the difference away. The vertical limit depends on the camera's present z,
 * so set the zoom before the position.
 */
#include "minigames/brinkwell/constellation/scroll_view.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationSceneScrollableView,
             Engine::Behaviour,
             Fields(contentTransform, scaleWheelFactor, scalePinchFactor, minZoom, maxZoom,
                    startZoom, targetZoom, velocityDamping, dragSpeed, positionDamping,
                    scrollExtents, originPosition),
             Watched(screenScaleRatio, velocity, targetPosition, isInteractionEnabled,
                     isZoomInteractionEnabled, isMultiTouching))

namespace Brinkwell::ConstellationNavigation {

using ScrollView = ConstellationNavigationSceneScrollableView;

// Looks the camera up on first need and keeps it. The result is null while there is no main
// camera; OnFrame and InvalidateScrollBounds test for that, the other callers rely on a camera
// being there.
Ref<Camera> ScrollView::GetCamera() {
    if (!cachedMainCamera)
        cachedMainCamera = Camera::Main();
    return cachedMainCamera;
}

void ScrollView::OnCreate() {
    velocity = {};
    inputHandler = {};
}

void ScrollView::OnStart() {
    // Called once by hand, because the event below reports only later changes of size.
    OnScreenChanged();
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &ScrollView::OnScreenChanged);
}

void ScrollView::OnDestroy() {
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Remove(
            this, &ScrollView::OnScreenChanged);
}

void ScrollView::OnScreenChanged() {
    screenScaleRatio = Dudu::GameUtil::GetScreenScaleXRatio();
    InvalidateScrollBounds();
}

// A perspective camera needs a distance to place a viewport point. With the camera at z -10 the
// distance is 10, which lands on the plane z = 0.
Vector3 ScrollView::ViewportPoint(Vector2 viewport) {
    const Ref<Camera> camera = GetCamera();
    const float distance = -camera->GetObject()->GetPosition().z;
    return camera->ViewportToWorldPoint({viewport.x, viewport.y, distance});
}

// With scale 1, extents of 8 and a view whose top edge is at 5, the sky may move 3 either way.
// When the view is taller than the sky the result is negative, and callers raise it to 0 so that
// the sky stays centred.
float ScrollView::VerticalLimit() {
    return contentTransform->GetLocalScale().y * scrollExtents.y - ViewportPoint({1, 1}).y;
}

void ScrollView::OnFrame() {
    if (!contentTransform || !GetCamera())
        return;
    if (isInteractionEnabled)
        ReadInput();
    Move();
}

void ScrollView::ReadInput() {
    inputHandler.Invalidate();
    if (inputHandler.isPressStarted) {
        dragInputPosition = inputHandler.currentPressPosition;
        // A new press stops the glide left over from the last drag.
        velocity = {};
        lastDragPosition = Dudu::InputHandler::GetWorldPosition(dragInputPosition);
    } else if (inputHandler.isPressEnded) {
        lastDragPosition = {};
    } else if (inputHandler.isPressing) {
        dragInputPosition += inputHandler.positionDelta;
        const Vector3 world = Dudu::InputHandler::GetWorldPosition(dragInputPosition);
        // With the default dragSpeed of 0.5, a drag of 2 world units adds 1 to the velocity.
        velocity += (world - lastDragPosition) * dragSpeed;
        lastDragPosition = world;
    }
    if (isZoomInteractionEnabled)
        ReadZoom();
}

void ScrollView::ReadZoom() {
    // The wheel goes first, and a frame with wheel movement skips the pinch. One step up at the
    // default factor takes the goal from -20 to -19.5, which is nearer.
    if (const Vector2 wheel = Input::GetWheel(); wheel.Length() != 0) {
        targetZoom = std::clamp(targetZoom + wheel.y * scaleWheelFactor, minZoom, maxZoom);
        return;
    }
    const std::span<const Touch> touches = Input::GetTouches();
    std::vector<Vector2> fingers;
    for (const Touch& touch : touches) {
        // Mouse entries in the touch list are left out, so that they do not count as fingers.
        if (!touch.isMouse)
            fingers.push_back(touch.position);
    }
    if (fingers.size() != 2) {
        isMultiTouching = false;
        return;
    }
    const float distance = Vector2::Distance(fingers[0], fingers[1]);
    float change = 0;
    // The first frame with two fingers only records their distance, as lastPinchDistance may be
    // left from an earlier pinch and would make the zoom jump. After that, spreading the fingers
    // by 100 brings the camera 1 unit nearer at the default factor.
    if (isMultiTouching)
        change = (distance - lastPinchDistance) * scalePinchFactor;
    isMultiTouching = true;
    touchPinchDelta = change;
    targetZoom = std::clamp(targetZoom + change, minZoom, maxZoom);
    lastPinchDistance = distance;
}

void ScrollView::Move() {
    const float delta = Time::Delta();
    const Ref<SceneObject> camera = GetCamera()->GetObject();
    // The camera moves before the limit is worked out, so the limit fits the view of this frame.
    // The share is clamped to 1, which keeps a long frame from overshooting the goal.
    if (const Vector3 at = camera->GetPosition(); at.z != targetZoom)
        camera->SetPosition(
            Vector3::Lerp(at, at.WithZ(targetZoom), Math::Clamp01(positionDamping * delta)));
    targetPosition += velocity;
    // With the defaults, a frame of 1/60 s keeps 0.9 / 60 = 0.015 of the velocity, so most of the
    // visible glide comes from the easing below, which covers about 0.42 of the remaining way.
    velocity *= DampingFactor(delta);
    const float limit = std::max(0.0f, VerticalLimit());
    targetPosition.y = std::clamp(targetPosition.y, -limit, limit);
    targetPosition.z = 0;
    const float t = Math::Clamp01(positionDamping * delta);
    const Vector3 p = contentTransform->GetPosition();
    // The height is clamped again because the limit shrinks as the camera draws back, and the sky
    // may already lie outside it. Sideways there is no clamp, and any depth eases to 0.
    contentTransform->SetPosition({p.x + (targetPosition.x - p.x) * t,
                                   std::clamp(p.y + (targetPosition.y - p.y) * t, -limit, limit),
                                   p.z - p.z * t});
}

// Picks a spot within the limits both ways, sideways too, and jumps there without an ease.
void ScrollView::RandomisePosition() {
    const float across = std::max(0.0f, contentTransform->GetLocalScale().x * scrollExtents.x -
                                            ViewportPoint({1, 1}).x);
    const float limit = std::max(0.0f, VerticalLimit());
    targetPosition = {Dudu::RandomUtil::GetRange(-across, across),
                      Dudu::RandomUtil::GetRange(-limit, limit), 0};
    contentTransform->SetPosition(targetPosition);
}

void ScrollView::SetPosition(float x, float y) {
    const float limit = std::max(0.0f, VerticalLimit());
    targetPosition = {x, std::clamp(y, -limit, limit), 0};
    contentTransform->SetPosition(targetPosition);
}

// Takes z as given, without holding it between minZoom and maxZoom.
void ScrollView::SetCameraZoom(float z) {
    targetZoom = z;
    const Ref<SceneObject> camera = GetCamera()->GetObject();
    camera->SetPosition(camera->GetPosition().WithZ(z));
}

// Accepts the camera's present z as the goal, so that Move does not pull it back after something
// else has moved it.
void ScrollView::UpdateZoomTargetToCamera() {
    targetZoom = GetCamera()->GetObject()->GetPosition().z;
}

// Does the same for the sky's position, which ends any ease still under way.
void ScrollView::UpdateCurrentToTarget() {
    targetPosition = contentTransform->GetPosition();
    inputHandler.Reset();
}

// The sky jumps back at once, but only the goal of the zoom is set, so the camera eases to
// startZoom over the next frames. Whether interaction is enabled stays as it was.
void ScrollView::ResetToStart() {
    velocity = {};
    targetPosition = originPosition;
    if (contentTransform)
        contentTransform->SetPosition(originPosition);
    dragInputPosition = lastDragPosition = {};
    isMultiTouching = false;
    isZoomInteractionEnabled = true;
    targetZoom = startZoom;
    lastPinchDistance = touchPinchDelta = 0;
}

// Fits the collider to the part of the plane z = 0 in view, at the camera's z when this is called.
// Without a collider or a camera it does nothing.
void ScrollView::InvalidateScrollBounds() {
    const Ref<BoxCollider2D> bounds = GetComponent<BoxCollider2D>();
    if (!bounds || !GetCamera())
        return;
    const Vector3 low = ViewportPoint({0, 0});
    const Vector3 high = ViewportPoint({1, 1});
    bounds->SetSize({std::abs(high.x - low.x), std::abs(high.y - low.y)});
    bounds->SetOffset({});
}

}
