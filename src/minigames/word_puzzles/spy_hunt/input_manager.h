#pragma once

#include "engine/engine.h"

namespace Engine {
class Collider;
}

namespace KarvexHunt {

using namespace Lumtree;

/// Where the pointer was, and what lay under it.
struct PointerSample {
    Vector2 Position;
    Ref<Collider> Hit;
    Vector2 PositionDelta;
    float TimeDelta = 0;
    float CurrTime = 0;
    Vector2 Position_Relative;
    Vector2 PosDelta_Relative;
    /// The pointer lay over the interface, whose press it is rather than the puzzle's.
    bool OverUi = false;
};

/// One view of a single pointer for the puzzles: a finger on phones, the left mouse button
/// elsewhere. The state is shared; the component in the scene brings it up to date at the end of
/// every frame, so the others see a press in the frame after it.
class InputManager final : public Behaviour {
public:
    using InputState = PointerSample;

    static bool GetHeld() { return m_Held; }
    static bool JustDown() { return m_JustDown; }
    static bool JustUp() { return m_JustUp; }
    static bool m_IOSControl();

    /// A press and release on the same collider, no farther apart than `maxDistance`. A press that
    /// began or ended over the interface is the interface's, even once a button it closed is gone.
    static bool GetPressed(InputState& state, bool raycast, int layerMask = 0,
                           float maxDistance = std::numeric_limits<float>::max());
    /// The pointer is down now, with a fresh sample.
    static bool GetDown(InputState& state, bool raycast, int layerMask = 0);
    static bool GetDown();

    static void OnJustDown();
    static void OnJustUp();
    static const InputState& LastDown() { return m_LastDownInputState; }
    static const InputState& LastUp() { return m_LastUpInputState; }

private:
    void OnLateFrame() override;
    static void Sample(InputState& state);
    static Ref<Collider> Cast(Vector2 point, int layerMask);

    static inline Vector2 m_LastPosition;
    static inline float m_LastTime = 0;
    static inline bool m_Held = false;
    static inline bool m_JustDown = false;
    static inline bool m_JustUp = false;
    static inline InputState m_LastDownInputState;
    static inline InputState m_LastUpInputState;

    LUM_TYPE(InputManager)
};

}
