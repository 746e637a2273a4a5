/*
 * Turns raw touch or mouse input into one shared pointer state: held, just pressed, just released,
 * and a sample taken at each of those two edges. OnLateFrame finds the edges and keeps the
 * samples, and GetPressed later compares the two to decide whether they make a click. GetDown
 * bypasses the edges and reads the device directly. Collider lookups go through Cast, which finds
 * nothing while the pointer is over the interface.
 */
#include "minigames/word_puzzles/spy_hunt/input_manager.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/pointers.h"

LUM_DESCRIBE(KarvexHunt::InputManager, Engine::Behaviour)

namespace KarvexHunt {
namespace {

/// The first finger that is not the mouse acting as one.
const Touch* FirstTouch() {
    for (const Touch& touch : Input::GetTouches()) {
        if (!touch.isMouse)
            return &touch;
    }
    return nullptr;
}

// Held at 1 or more so that GetDown can divide by it even if the reported size is zero.
Vector2 ScreenSize() {
    const Vector2 size = Screen::GetSize();
    return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

}

// True on Android, where fingers are read; elsewhere the mouse is.
bool InputManager::m_IOSControl() {
    return Application::GetPlatform() == PlatformKind::Android;
}

void InputManager::OnLateFrame() {
    m_JustDown = false;
    m_JustUp = false;
    if (m_IOSControl()) {
        const Touch* touch = FirstTouch();
        if (touch) {
            // A finger first seen when it is already over sets both edges in one frame, so a very
            // quick tap still counts.
            if (!m_Held)
                m_Held = m_JustDown = true;
            if (touch->IsOver()) {
                m_Held = false;
                m_JustUp = true;
            }
        } else if (m_Held) {
            m_Held = false;
            m_JustUp = true;
        }
    } else if (Input::IsHeld(MouseButton::Primary)) {
        if (!m_Held)
            m_Held = m_JustDown = true;
    } else if (Input::WasReleased(MouseButton::Primary) && m_Held) {
        m_Held = false;
        m_JustUp = true;
    }
    if (m_JustDown)
        OnJustDown();
    if (m_JustUp)
        OnJustUp();
}

void InputManager::Sample(InputState& state) {
    state = {};
    if (m_IOSControl()) {
        const Touch* touch = FirstTouch();
        if (!touch)
            return;
        state.Position = touch->position;
        state.PositionDelta = -touch->movement;
        state.TimeDelta = Time::Delta();
    } else {
        state.Position = Input::GetMousePosition();
        // Old position minus new, so a move from x 100 to x 110 gives -10. The base is the last
        // mouse sample, whoever asked for it, not the last frame.
        state.PositionDelta = m_LastPosition - state.Position;
        m_LastPosition = state.Position;
        const float now = float(Time::SinceSceneLoad());
        state.TimeDelta = now - m_LastTime;
        m_LastTime = now;
    }
    state.CurrTime = float(Time::Now());
    state.OverUi = Pointers::IsOverUi();
}

void InputManager::OnJustDown() {
    Sample(m_LastDownInputState);
}

void InputManager::OnJustUp() {
    Sample(m_LastUpInputState);
}

Ref<Collider> InputManager::Cast(Vector2 point, int layerMask) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || Pointers::IsOverUi())
        return nullptr;
    // A mask of 0 means the default filter, not a mask that matches no layer.
    const QueryFilter filter =
        layerMask != 0 ? QueryFilter(LayerMask{uint32_t(layerMask)}) : QueryFilter();
    const auto hit = Physics3D::Raycast(camera->ScreenPointToRay(point), Math::Infinity, filter);
    return hit ? hit->collider : nullptr;
}

bool InputManager::GetPressed(InputState& state, bool raycast, int layerMask, float maxDistance) {
    state = {};
    if (!m_JustUp || m_LastDownInputState.OverUi || m_LastUpInputState.OverUi ||
        Vector2::Distance(m_LastDownInputState.Position, m_LastUpInputState.Position) > maxDistance)
        return false;
    if (!raycast)
        return true;
    // Both points are cast now, after the release, with the current camera. Hit stays set even
    // when the second cast finds another collider and the result is false.
    state.Hit = Cast(m_LastDownInputState.Position, layerMask);
    if (!state.Hit)
        return false;
    return Cast(m_LastUpInputState.Position, layerMask) == state.Hit;
}

bool InputManager::GetDown(InputState& state, bool raycast, int layerMask) {
    state = {};
    if (m_IOSControl() && !FirstTouch())
        return false;
    // Sampling comes before the button test so that m_LastPosition keeps up while callers poll
    // with the button released, and the first delta of a press does not jump.
    Sample(state);
    state.CurrTime = float(Time::Now());
    const Vector2 screen = ScreenSize();
    state.Position_Relative = Vector2(state.Position.x / screen.x, state.Position.y / screen.y);
    state.PosDelta_Relative =
        Vector2(state.PositionDelta.x / screen.x, state.PositionDelta.y / screen.y);
    if (!m_IOSControl() && !Input::IsHeld(MouseButton::Primary))
        return false;
    if (raycast)
        state.Hit = Cast(state.Position, layerMask);
    return true;
}

bool InputManager::GetDown() {
    return m_IOSControl() ? FirstTouch() != nullptr : Input::IsHeld(MouseButton::Primary);
}

}
