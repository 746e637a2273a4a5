/*
 * Counts the running components, so that the mouse acts as a touch again only when the last one is
 * disabled.
 */
#include "engine/input/mouse_controls.h"

#include "engine/input/input.h"
#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::MouseControls, Engine::Component)

namespace Engine {

namespace {

int runningCount = 0;

}

void MouseControls::OnEnable() {
    ++runningCount;
    Input::SetMouseActsAsTouch(false);
}

void MouseControls::OnDisable() {
    Input::SetMouseActsAsTouch(--runningCount == 0);
}

}
