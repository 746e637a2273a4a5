/*
 * Pans and zooms a scene by moving its content in x and y and the main camera in z. Each frame
 * OnFrame reads the pointer, then the wheel or pinch, which set the velocity and the target zoom;
 * camera and content then ease towards their targets. InvalidateExtents works out the world height
 * of the HUD strip and sizes the collider that a mouse press must hit, and PanLimits gives the
 * room left for panning. Both depend on the camera's depth, so a zoom has to refresh them before
 * the content's position is clamped.
 */
#include "minigames/dragon/hidden_objects/scene_view.h"

#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Camouflage::SceneScrollableView, Engine::Behaviour,
             Fields(contentTransform, hudBottomArea, scaleWheelFactor, scalePinchFactor, minZoom,
                    maxZoom, targetZoom, velocityDamping, dragSpeed, positionDamping,
                    dragMinDistance, isInteractionEnabled, isZoomInteractionEnabled, scrollExtents,
                    currentCollider, maxDragDelta),
             Watched(isPressed, isDragging, targetPosition, velocity, extentsWorldOffset,
                     sreenOffset, isMultiTouching))

namespace Camouflage {
namespace {

constexpr float ViewPickRayLength = 500;
constexpr float MaxVelocityKeep = 0.9f;
constexpr float ResetDamping = 25;

}

Ref<Camera> SceneScrollableView::MainCamera() const {
    if (!cachedMainCamera)
        cachedMainCamera = Camera::Main();
    return cachedMainCamera;
}

void SceneScrollableView::OnCreate() {
    if (!contentTransform)
        return;
    targetPosition = originPosition = contentTransform->GetPosition();
    targetScale = originScale = contentTransform->GetLocalScale();
}

void SceneScrollableView::OnStart() {
    screenScaleRatio = Dudu::GameUtil::GetScreenScaleXRatio();
    InvalidateExtents();
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &SceneScrollableView::FitToScreen);
}

void SceneScrollableView::OnDestroy() {
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Remove(
            this, &SceneScrollableView::FitToScreen);
}

void SceneScrollableView::FitToScreen() {
    screenScaleRatio = Dudu::GameUtil::GetScreenScaleXRatio();
    if (!contentTransform)
        return;
    // A wider window sees more of the picture, and so may pan it less far.
    InvalidateExtents();
    // InvalidateExtents has to come first, because WithinLimits reads the extentsWorldOffset it
    // sets. Target and content are both clamped, so the content is neither left outside the new
    // limits nor drawn back out by an old target.
    const Vector2 limits = PanLimits();
    targetPosition = WithinLimits(targetPosition, limits);
    contentTransform->SetPosition(WithinLimits(contentTransform->GetPosition(), limits));
}

// The upper y limit is raised by the HUD strip's world height, so that the content's bottom edge
// can be lifted clear of the strip. With limits.y at 3 and a strip 1 high, y runs from -3 to 4.
// std::clamp needs a low bound no greater than the high one, so the scaled scene must be at least
// as large as the view.
Vector3 SceneScrollableView::WithinLimits(Vector3 at, Vector2 limits) const {
    at.x = std::clamp(at.x, -limits.x, limits.x);
    at.y = std::clamp(at.y, -limits.y, limits.y + extentsWorldOffset.y);
    return at;
}

Vector3 SceneScrollableView::GetWorldPosition(Vector3 screenPosition, float zDepth) const {
    const Ref<Camera> camera = MainCamera();
    if (!camera)
        return screenPosition;
    // z becomes the distance from the camera to the wanted plane: a camera at -10 and a zDepth of
    // 0 give 10.
    screenPosition.z = zDepth - camera->GetObject()->GetPosition().z;
    return camera->ScreenToWorldPoint(screenPosition);
}

// Looks through all hits along the ray, so an object in front of currentCollider does not block a
// press on the view.
bool SceneScrollableView::InputHitTest(Vector3 screenPosition) const {
    const Ref<Camera> camera = MainCamera();
    if (!camera || !currentCollider)
        return false;
    for (const RayHit& hit :
         Physics3D::RaycastAll(camera->ScreenPointToRay(screenPosition.XY()), ViewPickRayLength)) {
        if (hit.collider == currentCollider)
            return true;
    }
    return false;
}

void SceneScrollableView::InvalidateExtents() {
    sreenOffset.y = 0;
    if (hudBottomArea) {
        const Ref<RectTransform> rect = hudBottomArea->GetRect();
        const Ref<Canvas> canvas = hudBottomArea->GetComponentInParent<Canvas>();
        if (rect)
            sreenOffset.y = rect->GetSize().y * (canvas ? canvas->GetScaleFactor() : 1.f);
    }
    const Vector2 screen{float(Screen::GetWidth()), float(Screen::GetHeight())};
    const float z = targetPosition.z;
    const float bottom = GetWorldPosition({0, 0, 0}, z).y;
    const float top = GetWorldPosition({0, screen.y, 0}, z).y;
    const float cut = GetWorldPosition({0, screen.y - sreenOffset.y, 0}, z).y;
    const float left = GetWorldPosition({0, 0, 0}, z).x;
    const float right = GetWorldPosition({screen.x, 0, 0}, z).x;
    extentsWorldOffset.y = top - cut;
    if (currentCollider) {
        // For a view from -5 to 5 and a strip 1 high, the collider is 9 tall with its centre at
        // 0.5. It then covers -4 to 5 and leaves the strip free.
        currentCollider->SetSize({right - left, (top - bottom) - extentsWorldOffset.y, 1});
        currentCollider->SetCenter({0, extentsWorldOffset.y * 0.5f, 0.5f});
    }
}

// Half the scaled scene less half the view: a half-width of 12 and a view corner at x 5 leave 7
// either way. The corner is a world position, so this holds for a camera centred on x and y 0.
Vector2 SceneScrollableView::PanLimits() const {
    const Ref<Camera> camera = MainCamera();
    if (!camera || !contentTransform)
        return {};
    const float distance = -camera->GetObject()->GetPosition().z;
    const Vector3 corner = camera->ViewportToWorldPoint({1, 1, distance});
    const Vector3 scale = contentTransform->GetLocalScale();
    return {scale.x * scrollExtents.x - corner.x, scale.y * scrollExtents.y - corner.y};
}

void SceneScrollableView::RandomisePosition() {
    const Vector2 limits = PanLimits();
    const Vector3 at{Random::Range(-limits.x, limits.x), Random::Range(-limits.y, limits.y), 0};
    contentTransform->SetPosition(at);
    targetPosition = at;
}

void SceneScrollableView::SetTargetPosition(Vector3 value) {
    const Vector3 at = WithinLimits(value, PanLimits());
    targetPosition.x = at.x;
    targetPosition.y = at.y;
}

// The content jumps home at once, but the camera only gets a new target and travels to maxZoom
// over the next frames. positionDamping keeps the reset value until something else sets it.
void SceneScrollableView::ResetToStart() {
    velocity = {};
    targetPosition = originPosition;
    targetScale = originScale;
    lastDragPosition = {};
    contentTransform->SetPosition(originPosition);
    contentTransform->SetLocalScale(originScale);
    isPressed = isDragging = isMultiTouching = false;
    lastPinchDistance = touchPinchDelta = 0;
    isZoomInteractionEnabled = true;
    targetZoom = maxZoom;
    positionDamping = ResetDamping;
}

void SceneScrollableView::ClearContents() {
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        Destroy(child);
}

// Leaves targetZoom alone, so OnFrame would draw the camera back; calling UpdateZoomTargetToCamera
// afterwards makes the new depth stay.
void SceneScrollableView::SetCameraZoom(float z) {
    if (const Ref<Camera> camera = MainCamera()) {
        Vector3 at = camera->GetObject()->GetPosition();
        at.z = z;
        camera->GetObject()->SetPosition(at);
    }
}

void SceneScrollableView::UpdateZoomTargetToCamera() {
    if (const Ref<Camera> camera = MainCamera())
        targetZoom = camera->GetObject()->GetPosition().z;
}

void SceneScrollableView::Pause() {
    SetEnabled(false);
    isInteractionEnabled = false;
}

void SceneScrollableView::Resume() {
    SetEnabled(true);
    isInteractionEnabled = true;
}

void SceneScrollableView::Press(Vector3 screen, Vector3 step) {
    if (!isPressed) {
        startDragPosition = screen;
        // A new press stops a glide where it is: the target returns to the content's present place
        // and the fling is dropped.
        targetPosition = contentTransform->GetPosition();
        velocity = {};
        isPressed = true;
    }
    // A zero lastDragPosition means that this press has no earlier position, so the step measured
    // from it is meaningless and is left out. Later steps add up: 2 world units at a dragSpeed of
    // 0.1 add 0.2 to the velocity.
    if (lastDragPosition != Vector3{})
        velocity += step * dragSpeed;
    lastDragPosition = GetWorldPosition(screen, targetPosition.z);
    // At a ratio of 2, a dragMinDistance of 50 asks for more than 100 pixels.
    isDragging = (screen - startDragPosition).Length() > dragMinDistance * screenScaleRatio;
}

void SceneScrollableView::Release() {
    lastDragPosition = {};
    isPressed = false;
    isDragging = false;
}

void SceneScrollableView::ReadPointer() {
    const std::span<const Touch> touches = Input::GetTouches();
    const bool onlyMouse =
        std::ranges::all_of(touches, [](const Touch& touch) { return touch.isMouse; });
    if (touches.empty() || onlyMouse) {
        const Vector2 mouse = Input::GetMousePosition();
        const Vector3 screen{mouse.x, mouse.y, 0};
        if (Input::IsHeld(MouseButton::Primary) && InputHitTest(screen) &&
            mouse.y > sreenOffset.y) {
            const Vector3 world = GetWorldPosition(screen, targetPosition.z);
            Press(screen, world - lastDragPosition);
        } else {
            Release();
        }
        return;
    }
    if (touches.size() > 2)
        return;
    const Vector2 p = touches[0].position;
    if (p.y <= sreenOffset.y) {
        Release();
        return;
    }
    const Vector3 screen{p.x, p.y, 0};
    Vector3 step = GetWorldPosition(screen, targetPosition.z) - lastDragPosition;
    // ReadZoom updates isMultiTouching only after this has run, so the first frame with two
    // fingers takes the second branch and pans by nothing. Later frames pan by maxDragDelta at
    // most.
    if (isMultiTouching) {
        if (step.Length() > maxDragDelta)
            step = step.Normalized() * maxDragDelta;
    } else if (touches.size() == 2) {
        step = {};
    }
    Press(screen, step);
}

void SceneScrollableView::ReadZoom() {
    const Vector2 wheel = Input::GetWheel();
    const std::span<const Touch> touches = Input::GetTouches();
    if (wheel.y != 0) {
        targetZoom = std::clamp(targetZoom + wheel.y * scaleWheelFactor, minZoom, maxZoom);
    } else if (touches.size() == 2 && !touches[0].isMouse) {
        const float spread = (touches[0].position - touches[1].position).Length();
        // The first frame of a pinch only records the spread, having no earlier one to compare it
        // with. After that, a spread growing from 200 to 260 pixels at a factor of 0.01 moves
        // targetZoom by 0.6, say from -20 to -19.4.
        if (isMultiTouching) {
            touchPinchDelta = (spread - lastPinchDistance) * scalePinchFactor;
        } else {
            touchPinchDelta = 0;
            isMultiTouching = true;
        }
        targetZoom = std::clamp(targetZoom + touchPinchDelta, minZoom, maxZoom);
        lastPinchDistance = spread;
    } else {
        isMultiTouching = false;
    }
}

void SceneScrollableView::OnFrame() {
    if (!contentTransform)
        return;
    wasDragging = isDragging;
    if (isInteractionEnabled) {
        ReadPointer();
        if (isZoomInteractionEnabled)
            ReadZoom();
    }
    bool zoomMoved = false;
    if (const Ref<Camera> camera = MainCamera()) {
        Vector3 eye = camera->GetObject()->GetPosition();
        if (eye.z != targetZoom) {
            eye.z += (targetZoom - eye.z) * std::clamp(positionDamping * Time::Delta(), 0.f, 1.f);
            camera->GetObject()->SetPosition(eye);
            InvalidateExtents();
            zoomMoved = true;
        }
    }
    const Vector2 limits = PanLimits();
    targetPosition += velocity;
    // The cap matters on long frames: a damping of 10 over 0.2 seconds would double the velocity
    // instead of reducing it.
    velocity *= std::min(MaxVelocityKeep, velocityDamping * Time::Delta());
    targetPosition = WithinLimits(targetPosition, limits);
    targetPosition.z = 0;
    // At a damping of 30, a frame of 1/60 second covers half the remaining way. From 1/30 second
    // on, the clamp lands exactly on the target instead of overshooting.
    const float t = std::clamp(positionDamping * Time::Delta(), 0.f, 1.f);
    Vector3 at = contentTransform->GetPosition();
    at.x += (targetPosition.x - at.x) * t;
    at.y += (targetPosition.y - at.y) * t;
    // Zooming out shrinks the limits, and easing alone could leave the content outside them for
    // some frames, with the scene's edge in view.
    if (zoomMoved)
        at = WithinLimits(at, limits);
    at.z += (0 - at.z) * t;
    contentTransform->SetPosition(at);
}

}
