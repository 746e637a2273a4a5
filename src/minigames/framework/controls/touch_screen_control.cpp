/*
 * Adapts a scene to the kind of screen once, as its objects are created: a control switches its
 * object off where touch is not supported, and a text takes its other wording where it is.
 */
#include "minigames/framework/controls/touch_screen_control.h"

#include "engine/input/input.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Dudu::TouchScreenControl, Engine::Behaviour)
LUM_DESCRIBE(Dudu::TouchScreenWords, Engine::Behaviour, Fields(text))

namespace Dudu {

void TouchScreenControl::OnCreate() {
    if (!Input::IsTouchSupported())
        GetObject()->SetActive(false);
}

void TouchScreenWords::OnCreate() {
    if (text.empty() || !Input::IsTouchSupported())
        return;
    // The search begins at the object itself.
    const Ref<Text> words = GetComponentInChildren<Text>(Search::WithInactive);
    // Words set for an object without a text are a mistake in the scene, so they fail loudly, with
    // the object's path. This shows only on a touch screen, since other screens return above.
    if (!words)
        throw std::runtime_error(
            fmt::format("{} has words for a touch screen but no text", GetObject()->GetPath()));
    words->SetText(text);
}

}
