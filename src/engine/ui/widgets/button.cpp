/*
 * Sends pointer clicks and direct calls through one path, which plays the sound and then raises
 * the event.
 */
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Engine::Button, Engine::Widget, Fields(OnClick), Methods(Click))

namespace Engine {

void Button::Click() {
    if (!IsUsable())
        return;
    PlaySound();
    OnClick();
}

void Button::OnPointerClick(const PointerEvent& pointer) {
    if (pointer.IsPrimary())
        Click();
}

}
