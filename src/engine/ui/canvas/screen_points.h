#pragma once

#include "engine/scene/rect_transform.h"

#include <optional>

namespace Engine {

class Camera;

/// Between the screen's pixels and the plane of a UI object. Where no camera is given, that of
/// the object's canvas is used; a camera that is none stands for an overlay.
namespace ScreenPoints {

/// Where a line of sight meets an object's plane.
struct PlaneHit {
    Vector2 local;
    float distance = 0;
};

Ref<Camera> GetCameraOf(Ref<SceneObject> object);
Ray GetRay(Vector2 screenPoint, Ref<Camera> camera);
/// None when the plane is seen edge on, is scaled to nothing or lies behind the viewer.
std::optional<PlaneHit> FindOnPlane(const SceneObject& object, const Ray& ray);

std::optional<Vector2> ToLocal(Ref<SceneObject> object, Vector2 screenPoint);
std::optional<Vector2> ToLocal(Ref<SceneObject> object, Vector2 screenPoint, Ref<Camera> camera);
std::optional<Vector3> ToWorld(Ref<SceneObject> object, Vector2 screenPoint);
bool IsInside(Ref<RectTransform> rect, Vector2 screenPoint);

Vector2 FromWorld(Vector3 worldPoint, Ref<Camera> camera);
/// The upright box on the screen around a rectangle of the object's own space.
Rect GetScreenRect(Ref<SceneObject> object, const Rect& local);
Rect GetScreenRect(Ref<RectTransform> rect);

}

}
