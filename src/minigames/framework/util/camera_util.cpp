/*
 * Relates world sizes and points to what a camera shows of them. The helpers that work with a
 * plane take depth as a difference of world z, which suits a camera looking along z, while
 * `CalculateWorldPosition` measures along the camera's own forward.
 */
#include "minigames/framework/util/camera_util.h"

namespace Dudu::CameraUtil {

Vector2 GetScreenHalfExtents(Ref<Camera> camera, float z) {
    return camera->GetViewSizeAt(z - camera->GetObject()->GetPosition().z) / 2;
}

float GetCameraZToFitHeight(Ref<Camera> camera, float height) {
    return height / 2 / std::tan(camera->GetFieldOfView() / 2 * Math::DegToRad);
}

float GetCameraZToFitWidth(Ref<Camera> camera, float width) {
    return GetCameraZToFitHeight(camera, width / camera->GetAspect());
}

// The more demanding side decides: size (10, 4) at aspect 2 needs view heights of 5 and 4, so the
// width wins.
float GetCameraZToFit(Ref<Camera> camera, Vector2 size) {
    return GetCameraZToFitHeight(camera, std::max(size.x / camera->GetAspect(), size.y));
}

Vector3 GetCameraWorldPosition(Vector3 worldPosition, Ref<SceneObject> space) {
    const Ref<Camera> camera = Camera::Main();
    const float distance = space->GetPosition().z - camera->GetObject()->GetPosition().z;
    return camera->ScreenToWorldPoint(camera->WorldToScreenPoint(worldPosition).WithZ(distance));
}

Vector3 CalculateWorldPosition(Vector3 position, Ref<Camera> camera) {
    constexpr float JustPastThePlane = 1.01f;
    const Vector3 forward = camera->GetObject()->GetForward();
    const float depth = Vector3::Dot(forward, position - camera->GetObject()->GetPosition());
    // A depth of -10 moves the point 10.1 along forward, which leaves it 0.1 in front.
    return depth > 0 ? position : position - forward * depth * JustPastThePlane;
}

}
