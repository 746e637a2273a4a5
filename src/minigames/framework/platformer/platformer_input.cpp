/*
 * Combines keys and on-screen controls into what the player asks of a character. Axes and held
 * buttons are read at the moment of the call, while an on-screen jump press is noticed in OnFrame
 * and kept until TakeJumpPress collects it. Each request checks `m_DoNotMove` itself.
 */
#include "minigames/framework/platformer/platformer_input.h"

#include "engine/input/input.h"
#include "engine/input/on_screen_input.h"

LUM_DESCRIBE(Dudu::Platformer::PlatformerInput, Engine::Behaviour, Fields(m_DoNotMove))

namespace Dudu::Platformer {
namespace {

// The on-screen axis wins whenever it isn't zero: 0.4 on screen beats a key's 1.
float Read(std::string_view onScreen, Axis axis) {
    const float value = OnScreenInput::GetAxis(onScreen);
    return Math::Clamp(value != 0 ? value : Input::GetRawAxis(axis), -1.0f, 1.0f);
}

}

Vector2 PlatformerInput::GetPrimaryMovement() const {
    if (m_DoNotMove)
        return {};
    return {Read("Horizontal", Axis::Horizontal), Read("Vertical", Axis::Vertical)};
}

// Only the change from released to held counts as a press, so holding the button asks for one
// jump.
void PlatformerInput::OnFrame() {
    const bool held = OnScreenInput::IsButtonHeld("Jump");
    if (held && !m_OnScreenJumpHeld)
        m_OnScreenJump = true;
    m_OnScreenJumpHeld = held;
}

// The waiting press is cleared before `m_DoNotMove` is checked; otherwise a press made while
// blocked would cause a jump once the block ends.
bool PlatformerInput::TakeJumpPress() {
    const bool onScreen = std::exchange(m_OnScreenJump, false);
    if (m_DoNotMove)
        return false;
    return onScreen || Input::WasPressed(Key::Space) || Input::WasPressed(Key::Up);
}

bool PlatformerInput::IsJumpHeld() const {
    return !m_DoNotMove && (OnScreenInput::IsButtonHeld("Jump") || Input::IsHeld(Key::Space) ||
                            Input::IsHeld(Key::Up));
}

}

namespace Dudu::Platformer {

bool PlatformerInput::IsJetpackHeld() const {
    return !m_DoNotMove && (OnScreenInput::IsButtonHeld("Jetpack") || Input::IsShiftHeld());
}

bool PlatformerInput::IsShootHeld() const {
    return !m_DoNotMove && (OnScreenInput::IsButtonHeld("Shoot") || Input::IsHeld(Key::X));
}

}
