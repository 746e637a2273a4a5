#include "minigames/framework/controls/touch_screen_control.h"

#include "engine/input/input.h"

LUM_DESCRIBE(Dudu::TouchScreenControl, Engine::Behaviour)

namespace Dudu {

void TouchScreenControl::OnCreate() {
    if (!Input::IsTouchSupported())
        GetObject()->SetActive(false);
}

}
