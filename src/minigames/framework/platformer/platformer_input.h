#pragma once

#include "engine/engine.h"

namespace Dudu::Platformer {

using namespace Lumtree;

/// What the player asks of a platformer character: the movement by the arrow keys, a controller or
/// the on-screen "Horizontal" and "Vertical" axes, and the jump by Space, the up arrow or the
/// on-screen "Jump" button, and shooting. While `DoNotMove` is set it asks for nothing.
class PlatformerInput : public Behaviour {
public:
    /// Each axis from -1 to 1.
    Vector2 GetPrimaryMovement() const;
    /// Once for each press, in the first physics step after it.
    bool TakeJumpPress();
    bool IsJumpHeld() const;
    /// X, or the on-screen "Shoot" button.
    bool IsShootHeld() const;
    /// Either Shift key, or the on-screen "Jetpack" button.
    bool IsJetpackHeld() const;
    void SetDoNotMove(bool doNotMove) { m_DoNotMove = doNotMove; }
    bool GetDoNotMove() const { return m_DoNotMove; }

private:
    void OnFrame() override;

    bool m_DoNotMove = false;
    /// An on-screen press shows in a frame; it waits here for the step that takes it.
    bool m_OnScreenJump = false;
    bool m_OnScreenJumpHeld = false;

    LUM_TYPE(PlatformerInput)
};

}
