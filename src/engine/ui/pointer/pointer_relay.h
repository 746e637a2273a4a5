/*
 * Passes each pointer callback on to an event of its own, so that listeners can be attached
 * without a handler class for each use. The `Takes...` answers are worked out from the listeners
 * at every query, so adding or removing one counts from the next search for a receiver.
 */
#pragma once

#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

/// Raises pointer events as events that content can wire. It keeps clicks, presses and drags from
/// the objects above it only where someone listens.
class PointerRelay : public Component,
                     public PressHandler,
                     public ClickHandler,
                     public HoverHandler,
                     public DragHandler {
public:
    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnClick;
    Event<const PointerEvent&> OnEnter;
    Event<const PointerEvent&> OnExit;
    Event<const PointerEvent&> OnDragBegun;
    Event<const PointerEvent&> OnDragged;
    Event<const PointerEvent&> OnDragEnded;

private:
    // A listener for either half claims the press as a whole. With neither, the search goes on to
    // the parent.
    bool TakesPresses() const override { return OnDown.HasListeners() || OnUp.HasListeners(); }
    bool TakesClicks() const override { return OnClick.HasListeners(); }
    bool TakesDrags() const override;

    void OnPointerDown(const PointerEvent& pointer) override { OnDown(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { OnUp(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { OnClick(pointer); }
    // Hovering is not claimed by one object, so there is no question to answer first and these two
    // are passed on with or without listeners.
    void OnPointerEnter(const PointerEvent& pointer) override { OnEnter(pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { OnExit(pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { OnDragBegun(pointer); }
    void OnDrag(const PointerEvent& pointer) override { OnDragged(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { OnDragEnded(pointer); }

    LUM_TYPE(PointerRelay)
};

}
