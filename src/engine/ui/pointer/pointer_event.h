#pragma once

#include "engine/input/input.h"
#include "engine/object/ref.h"

namespace Engine {

class Camera;
class RectTransform;
class SceneObject;

/// A graphic or collider under a screen point.
struct PointerHit {
    Ref<SceneObject> object;
    /// None for an overlay canvas.
    Ref<Camera> camera;
    float distance = 0;
    bool isCollider = false;
};

/// One finger, or one button of the mouse. The record is live: keep a `Ref<const PointerEvent>` to
/// it and it stays current while the pointer is held.
struct PointerEvent : Tracked {
    static constexpr int MouseId = -1;

    /// The touch's finger id, or `MouseId`.
    int id = MouseId;
    /// A finger counts as the primary button.
    MouseButton button = MouseButton::Primary;
    Vector2 position;
    /// Pixels since the last frame.
    Vector2 movement;
    Vector2 wheel;
    /// What is in front at `position`.
    PointerHit hit;

    bool isHeld = false;
    /// From the beginning of a drag until its end has been handled; so still true at the release.
    bool isDragging = false;
    Vector2 pressPosition;
    PointerHit pressHit;

    bool IsPrimary() const { return button == MouseButton::Primary; }
    /// `position` in a rectangle's own space; none when it is seen edge on.
    std::optional<Vector2> PositionIn(const RectTransform& rect) const;
};

// A component hears the pointer by deriving from the interfaces below. An event goes to the object
// that was hit or else to its nearest ancestor with a running handler of that kind. A handler
// that answers false to its `Takes...` is passed over.

class PressHandler {
public:
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& pointer) {}
    /// Wherever the pointer is by then, and also when another object takes the press over as a
    /// drag.
    virtual void OnPointerUp(const PointerEvent& pointer) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    virtual bool TakesClicks() const { return true; }
    /// Pressed and released on this object. It follows `OnPointerUp`.
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the other events, these reach every ancestor too. A finger enters as it comes down,
/// before the press, and exits as it lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& pointer) {}
    virtual void OnPointerExit(const PointerEvent& pointer) {}

protected:
    ~HoverHandler() = default;
};

/// A drag stays with its object, wherever that is moved in the tree.
class DragHandler {
public:
    virtual bool TakesDrags() const { return true; }
    /// At the press. Answer true for the drag to begin with the first pixel of movement.
    virtual bool PrepareDrag(const PointerEvent& pointer) { return false; }
    virtual void OnBeginDrag(const PointerEvent& pointer) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent& pointer) {}
    virtual void OnEndDrag(const PointerEvent& pointer) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& pointer) = 0;

protected:
    ~WheelHandler() = default;
};

}
