/*
 * Free helpers for searching, clearing and scaling scene objects, and for turning points and
 * rectangles from one space into another. They keep no state of their own. The canvas conversions
 * build on one another: world and screen points are first made into shares of the view, which
 * ViewportToCanvasPosition multiplies by the canvas's size. The point inside a container takes
 * another path, through screen points.
 */
#include "minigames/framework/util/transform_extensions.h"

#include "engine/base/text.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/component_extensions.h"

namespace Dudu {

void TransformExtensions::SetChildrenToLayer(Ref<SceneObject> transform,
                                             std::string_view layerName) {
    const int layer = Layers::FromName(layerName);
    // A negative number means that the name is unknown, and is caught before a child has been
    // touched.
    if (layer < 0) {
        Log::Error("There is no layer named {}", layerName);
        return;
    }
    for (const Ref<SceneObject>& child : transform->GetChildren())
        child->SetLayerWithChildren(layer);
}

// Goes depth first: a child is tested, then everything under it, and only then its next sibling.
// With A holding "Door1" and a sibling "Door2" after A, a recursive search for "door" gives Door1,
// though Door2 is nearer the top.
Ref<SceneObject> TransformExtensions::FindByName(Ref<SceneObject> transform, std::string_view name,
                                                 bool isRecursive) {
    for (const Ref<SceneObject>& child : transform->GetChildren()) {
        if (Strings::ContainsIgnoreCase(child->GetName(), name))
            return child;
        if (const Ref<SceneObject> found = isRecursive ? FindByName(child, name, true) : nullptr)
            return found;
    }
    return nullptr;
}

Ref<SceneObject> TransformExtensions::FindParentByName(Ref<SceneObject> transform,
                                                       std::string_view name, bool isRecursive) {
    const Ref<SceneObject> parent = transform->GetParent();
    // One return serves two cases: a match, and the top of the tree, where the empty parent ends
    // the recursion as "not found".
    if (!parent || Strings::ContainsIgnoreCase(parent->GetName(), name))
        return parent;
    return isRecursive ? FindParentByName(parent, name, true) : nullptr;
}

std::vector<Ref<SceneObject>> TransformExtensions::FindChildrenByName(Ref<SceneObject> transform,
                                                                      std::string_view name,
                                                                      bool isRecursive) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& child : transform->GetChildren()) {
        if (Strings::Contains(child->GetName(), name))
            found.push_back(child);
        // A child that matched is searched as well, so matches inside matches are listed, each
        // after the one that holds it.
        if (isRecursive)
            std::ranges::copy(FindChildrenByName(child, name, true), std::back_inserter(found));
    }
    return found;
}

void TransformExtensions::DestroyAllChildren(Ref<SceneObject> transform, bool destroyImediate) {
    // The loop walks its own copy, because children destroyed at once may leave the object's list
    // meanwhile. They go last to first.
    const std::vector<Ref<SceneObject>> children = transform->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        ComponentExtensions::DestroyObject(*child, destroyImediate);
}

void TransformExtensions::DestroyChildByName(Ref<SceneObject> transform, std::string_view name,
                                             bool destroyImediate) {
    ComponentExtensions::DestroyObject(transform->FindChild(name), destroyImediate);
}

Rect TransformExtensions::WorldRect(Ref<RectTransform> rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect->GetWorldCorners();
    // Corners (1, 1), (1, 4), (6, 4) and (6, 1) give position (1, 4) and size (5, 3): the height
    // is positive although the position is the upper edge.
    return {topLeft.XY(), {topRight.x - topLeft.x, topRight.y - bottomRight.y}};
}

void TransformExtensions::ScaleAround(Ref<SceneObject> transform, Vector3 pivot, Vector3 scale) {
    const Vector3 oldScale = transform->GetLocalScale();
    Vector3 position = transform->GetLocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        // The distance from the pivot grows by the ratio of new to old scale: pivot 2, position 5
        // and a scale going from 1 to 2 give 2 + 2 * 3 = 8. An old scale of 0 has no ratio, so
        // that coordinate stays.
        if (oldScale[axis] != 0)
            position[axis] = pivot[axis] + scale[axis] / oldScale[axis] * (position - pivot)[axis];
    }
    transform->SetLocalScale(scale);
    transform->SetLocalPosition(position);
}

Bounds RectTransformExtensions::GetBounds(Ref<RectTransform> rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect->GetWorldCorners();
    // Each edge is read from a single corner, which fits a rectangle that is not rotated. Both
    // ends share one z, so the box has no depth.
    return Bounds::FromMinMax({topLeft.x, bottomLeft.y, bottomLeft.z},
                              {topRight.x, topLeft.y, bottomLeft.z});
}

Vector2 RectTransformExtensions::TransformAnchorPoint(Ref<RectTransform> rect,
                                                      Vector2 localPosition) {
    const Vector2 middle = (rect->GetAnchorMin() + rect->GetAnchorMax()) / 2;
    // Adds the middle of the anchors as a share of the rectangle's own size, with y counted
    // downwards. Anchors (0, 0) and (1, 1) on a size of 200 by 100 shift the point by (100, -50).
    return localPosition + Vector2(middle.x * rect->GetWidth(), -middle.y * rect->GetHeight());
}

bool RectTransformExtensions::IntersectsBounds(Ref<RectTransform> rect, const Bounds& bounds) {
    return bounds.Intersects(GetBounds(rect));
}

Vector3 CanvasExtensions::ViewportToCanvasPosition(Ref<Canvas> canvas, Vector3 viewportPosition,
                                                   Vector2 alignment) {
    // On a canvas of 800 by 600, (0.25, 0.5) becomes (200, 300); an alignment of (-0.5, -0.5)
    // makes it (-200, 0). The z passes through unscaled.
    return Vector2::Scale(viewportPosition.XY() + alignment, canvas->GetRect()->GetSize())
        .WithZ(viewportPosition.z);
}

Vector3 CanvasExtensions::WorldToCanvasPosition(Ref<Canvas> canvas, Vector3 worldPosition,
                                                Ref<Camera> camera, Vector2 alignment) {
    const Vector3 point = (camera ? camera : Camera::Main())->WorldToViewportPoint(worldPosition);
    return ViewportToCanvasPosition(canvas, point, alignment);
}

Vector3 CanvasExtensions::ScreenToCanvasPosition(Ref<Canvas> canvas, Vector3 screenPosition,
                                                 Vector2 alignment) {
    const Vector2 screen = Screen::GetSize();
    // Taking off a half moves the origin to the middle: on a screen 1920 wide, x = 1440 becomes
    // 0.25. Only x and y are used.
    const Vector2 point(screenPosition.x / screen.x - 0.5f, screenPosition.y / screen.y - 0.5f);
    return ViewportToCanvasPosition(canvas, point, alignment);
}

Vector3 CanvasExtensions::WorldToLocalPointInRect(Vector3 worldPosition,
                                                  Ref<RectTransform> container,
                                                  Ref<Camera> worldCamera, Ref<Camera> uiCamera,
                                                  Vector2 alignment) {
    const Vector2 screenPoint = ScreenPoints::FromWorld(worldPosition, worldCamera);
    const Vector2 local =
        ScreenPoints::ToLocal(container->GetObject(), screenPoint, uiCamera).value_or(Vector2());
    // If the screen point has no local counterpart, zero stands in and just this shift remains. In
    // a container of 400 by 200, an alignment of (1, 0.5) adds (200, 0).
    return local + Vector2::Scale(alignment - Vector2::One / 2, container->GetSize());
}

Vector2 Physics2DExtensions::ClosestPoint(Ref<Collider2D> collider, Vector2 point) {
    return collider->ClosestPoint(point);
}

namespace WorkFast {

// The position is read and written in the same space, local or world, which keeps the other two
// coordinates as they were; setY and setZ do likewise.
void setX(Ref<SceneObject> object, float value, bool useLocal) {
    ObjectPose::SetPosition(*object, ObjectPose::GetPosition(*object, useLocal).WithX(value),
                            useLocal);
}

void setY(Ref<SceneObject> object, float value, bool useLocal) {
    ObjectPose::SetPosition(*object, ObjectPose::GetPosition(*object, useLocal).WithY(value),
                            useLocal);
}

void setZ(Ref<SceneObject> object, float value, bool useLocal) {
    ObjectPose::SetPosition(*object, ObjectPose::GetPosition(*object, useLocal).WithZ(value),
                            useLocal);
}

}

}
