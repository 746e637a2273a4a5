#include "engine/ui/canvas/screen_points.h"

#include "engine/render/camera.h"
#include "engine/scene/tree_shape.h"
#include "engine/ui/canvas/canvas.h"

#include <unordered_map>

namespace Engine {

namespace {

/// The line of sight to an overlay starts this many pixels in front of it.
constexpr float OverlayViewDistance = 4096;

/// The outermost canvas over each object asked about, which alone says how the object meets the
/// screen, kept while the tree keeps its shape: the walk up the parents to it cost most of what a
/// rectangle on the screen did, and the frame asks for the same few hundred objects each time.
class RootCanvases {
public:
    Ref<Canvas> Find(const SceneObject& object) {
        const uint64_t shape = TreeShape::GetStamp();
        if (shape != m_Shape) {
            m_Found.clear();
            m_Shape = shape;
        }
        const ObjectId id = object.GetObjectId();
        const uint64_t key = uint64_t(id.slot) << 32 | id.generation;
        if (const auto kept = m_Found.find(key); kept != m_Found.end())
            return kept->second;
        const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Search::WithInactive);
        return m_Found[key] = canvas ? canvas->GetRootCanvas() : Ref<Canvas>();
    }

private:
    uint64_t m_Shape = 0;
    std::unordered_map<uint64_t, Ref<Canvas>> m_Found;
};

RootCanvases rootCanvases;

}

// Every canvas inside another is seen through the outermost one's camera.
Ref<Camera> ScreenPoints::GetCameraOf(Ref<SceneObject> object) {
    const Ref<Canvas> root = rootCanvases.Find(*object);
    return root ? root->GetViewCamera() : Ref<Camera>();
}

Ray ScreenPoints::GetRay(Vector2 screenPoint, Ref<Camera> camera) {
    return camera ? camera->ScreenPointToRay(screenPoint)
                  : Ray(screenPoint.WithZ(-OverlayViewDistance), Vector3::Forward);
}

// Solves origin + distance * direction = position + x * right + y * up, which needs no inverse and
// so works when the z scale is 0.
std::optional<ScreenPoints::PlaneHit> ScreenPoints::FindOnPlane(const SceneObject& object,
                                                                const Ray& ray) {
    const Matrix4& matrix = object.GetWorldMatrix();
    const Vector3 right = matrix.GetColumn(0).XYZ();
    const Vector3 up = matrix.GetColumn(1).XYZ();
    const Vector3 acrossUp = Vector3::Cross(ray.direction, up);
    const float determinant = Vector3::Dot(right, acrossUp);
    if (determinant == 0)
        return std::nullopt;

    const Vector3 offset = ray.origin - matrix.GetPosition();
    const Vector3 acrossRight = Vector3::Cross(offset, right);
    const Vector2 local(Vector3::Dot(offset, acrossUp), Vector3::Dot(ray.direction, acrossRight));
    const float distance = Vector3::Dot(up, acrossRight) / determinant;
    return distance >= 0 ? std::optional(PlaneHit{local / determinant, distance}) : std::nullopt;
}

std::optional<Vector2> ScreenPoints::ToLocal(Ref<SceneObject> object, Vector2 screenPoint) {
    return ToLocal(object, screenPoint, GetCameraOf(object));
}

std::optional<Vector2> ScreenPoints::ToLocal(Ref<SceneObject> object, Vector2 screenPoint,
                                             Ref<Camera> camera) {
    const auto hit = FindOnPlane(*object, GetRay(screenPoint, camera));
    return hit ? std::optional(hit->local) : std::nullopt;
}

std::optional<Vector3> ScreenPoints::ToWorld(Ref<SceneObject> object, Vector2 screenPoint) {
    const auto local = ToLocal(object, screenPoint);
    return local ? std::optional(object->TransformPoint(*local)) : std::nullopt;
}

bool ScreenPoints::IsInside(Ref<RectTransform> rect, Vector2 screenPoint) {
    const auto local = ToLocal(rect->GetObject(), screenPoint);
    return local && rect->GetLocalRect().Contains(*local);
}

Vector2 ScreenPoints::FromWorld(Vector3 worldPoint, Ref<Camera> camera) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

Rect ScreenPoints::GetScreenRect(Ref<SceneObject> object, const Rect& local) {
    const Ref<Camera> camera = GetCameraOf(object);
    const std::optional<Camera::Projection> projection =
        camera ? std::optional(Camera::Projection(*camera)) : std::nullopt;
    const Matrix4& toWorld = object->GetWorldMatrix();
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    for (const Vector2 corner : GetCorners(local)) {
        const Vector3 world = toWorld.MultiplyPoint(corner);
        const Vector2 point = (projection ? projection->ToScreen(world) : world).XY();
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Rect ScreenPoints::GetScreenRect(Ref<RectTransform> rect) {
    return GetScreenRect(rect->GetObject(), rect->GetLocalRect());
}

}
