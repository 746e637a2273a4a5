#pragma once

#include "engine/render/camera.h"
#include "floors.h"

namespace Dudu::CameraUtil {

/// Half of what the camera sees on the plane at world depth `z`.
Vector2 GetScreenHalfExtents(Ref<Camera> camera, float z = 10);

// The distance at which something of that size fills the view.
float GetCameraZToFitHeight(Ref<Camera> camera, float height);
float GetCameraZToFitWidth(Ref<Camera> camera, float width);
float GetCameraZToFit(Ref<Camera> camera, Vector2 size);

/// The point at the depth of `space` that the main camera sees in the same place.
Vector3 GetCameraWorldPosition(Vector3 worldPosition, Ref<SceneObject> space);
/// A point behind the camera comes to lie just in front of it.
Vector3 CalculateWorldPosition(Vector3 position, Ref<Camera> camera);

}
