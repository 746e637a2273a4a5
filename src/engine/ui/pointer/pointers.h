#pragma once

#include "engine/object/event.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// Turns the mouse and the fingers into pointer events, once a frame and at any time scale.
namespace Pointers {

/// Everything that takes the pointer at a screen point, the front first: the graphics of the
/// canvases, and the colliders that a `ColliderHitTester` sees.
std::vector<PointerHit> HitTest(Vector2 point);

/// Whether a finger, by its id, is over such a thing or over the immediate-mode GUI. With no id:
/// the mouse, or the first touch when there is one.
bool IsOverUi(int fingerId = PointerEvent::MouseId);

/// While off no pointer events are sent; presses in progress are cancelled.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Raised for every press, ahead of its handlers.
extern Event<const PointerEvent&> OnAnyPress;

/// The objects that would get each kind of event when `hit` is hit.
struct Receivers {
    Ref<SceneObject> press;
    Ref<SceneObject> click;
    Ref<SceneObject> drag;
};
Receivers FindReceivers(Ref<SceneObject> hit);
/// Whether the object itself takes presses, clicks or drags.
bool IsReceiver(const SceneObject& object);

}

}
