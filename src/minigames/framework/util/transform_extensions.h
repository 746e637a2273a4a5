#pragma once

#include "core/helpers/value_extensions.h"

namespace Engine {
class Camera;
class Canvas;
class Collider2D;
}

namespace Dudu {

namespace TransformExtensions {
using namespace Core::TransformExtensions;

inline std::vector<Ref<SceneObject>> GetChildrenTransforms(Ref<SceneObject> transform) {
    return transform->GetChildren();
}
inline std::vector<Ref<SceneObject>> GetChildrenObjects(Ref<SceneObject> transform) {
    return transform->GetChildren();
}
inline void SetChildrenLayers(Ref<SceneObject> transform, int layer) {
    transform->SetLayerWithChildren(layer);
}
/// Every child of the object and all under them go on the named layer; the object stays on its
/// own. An unknown name is logged and changes nothing.
void SetChildrenToLayer(Ref<SceneObject> transform, std::string_view layerName);
/// By exact name or slash path.
inline bool ContainsChild(Ref<SceneObject> transform, std::string_view name) {
    return bool(transform->FindChild(name));
}
inline bool ContainsChild(Ref<SceneObject> transform, Ref<SceneObject> child) {
    return child && child->GetParent() == transform;
}

/// The first whose name contains `name`, in any case.
Ref<SceneObject> FindByName(Ref<SceneObject> transform, std::string_view name,
                            bool isRecursive = false);
Ref<SceneObject> FindParentByName(Ref<SceneObject> transform, std::string_view name,
                                  bool isRecursive = false);
/// All whose name contains `name`, in that very case.
std::vector<Ref<SceneObject>> FindChildrenByName(Ref<SceneObject> transform, std::string_view name,
                                                 bool isRecursive = false);

void DestroyAllChildren(Ref<SceneObject> transform, bool destroyImediate = false);
void DestroyChildByName(Ref<SceneObject> transform, std::string_view name,
                        bool destroyImediate = false);

/// Its position is the top left corner.
Rect WorldRect(Ref<RectTransform> rect);
/// Sets the local scale and keeps `pivot`, a point in the parent's space, where it is.
void ScaleAround(Ref<SceneObject> transform, Vector3 pivot, Vector3 scale);
}

namespace SceneObjectExtensions {
using TransformExtensions::FindByName;

template <class T>
bool ContainsComponent(Ref<SceneObject> object, bool withinChildren = false) {
    return bool(withinChildren ? object->GetComponentInChildren<T>() : object->GetComponent<T>());
}
}

namespace RectTransformExtensions {
/// In the world, and flat.
Bounds GetBounds(Ref<RectTransform> rect);
Vector2 TransformAnchorPoint(Ref<RectTransform> rect, Vector2 localPosition);
bool IntersectsBounds(Ref<RectTransform> rect, const Bounds& bounds);
}

/// An `alignment` shifts the result by that share of the canvas's size.
namespace CanvasExtensions {
Vector3 ViewportToCanvasPosition(Ref<Canvas> canvas, Vector3 viewportPosition,
                                 Vector2 alignment = {});
/// From the canvas's lower left corner. With no camera, through the main one.
Vector3 WorldToCanvasPosition(Ref<Canvas> canvas, Vector3 worldPosition, Ref<Camera> camera = {},
                              Vector2 alignment = {});
/// From the canvas's centre.
Vector3 ScreenToCanvasPosition(Ref<Canvas> canvas, Vector3 screenPosition, Vector2 alignment = {});
/// `uiCamera` is none for an overlay. Here the alignment that changes nothing is the middle.
Vector3 WorldToLocalPointInRect(Vector3 worldPosition, Ref<RectTransform> container,
                                Ref<Camera> worldCamera, Ref<Camera> uiCamera,
                                Vector2 alignment = {0.5f, 0.5f});
}

namespace Physics2DExtensions {
Vector2 ClosestPoint(Ref<Collider2D> collider, Vector2 point);
}

/// Each replaces one coordinate of an object's position.
namespace WorkFast {
void setX(Ref<SceneObject> object, float value, bool useLocal = false);
void setY(Ref<SceneObject> object, float value, bool useLocal = false);
void setZ(Ref<SceneObject> object, float value, bool useLocal = false);
}

}
