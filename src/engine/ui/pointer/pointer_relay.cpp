/*
 * Describes the relay's eight events as its fields and lets a listener on any drag event claim the
 * whole drag.
 */
#include "engine/ui/pointer/pointer_relay.h"

#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::PointerRelay, Engine::Component,
             Fields(OnDown, OnUp, OnClick, OnEnter, OnExit, OnDragBegun, OnDragged, OnDragEnded))

namespace Engine {

bool PointerRelay::TakesDrags() const {
    return OnDragBegun.HasListeners() || OnDragged.HasListeners() || OnDragEnded.HasListeners();
}

}
