#pragma once

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"

namespace Dudu::Platformer {

using namespace Lumtree;

/// How a platformer character moves: what its controller applies each physics step, and what
/// its abilities read to accelerate it.
struct ControllerParameters {
    /// Units a second squared; negative pulls down.
    float Gravity = -30;
    /// The fastest it goes along each axis, in units a second.
    Vector2 MaxVelocity{100, 100};
    /// How quickly the horizontal speed reaches what an ability asks for, on the ground and aloft.
    float SpeedAccelerationOnGround = 20;
    float SpeedAccelerationInAir = 5;
    /// A share of every horizontal speed that an ability asks for.
    float SpeedFactor = 1;

    LUM_RECORD(ControllerParameters)
};

/// Where the character touched in its last physics step.
struct ControllerState {
    bool IsCollidingLeft = false;
    bool IsCollidingRight = false;
    bool IsCollidingAbove = false;
    bool IsCollidingBelow = false;
    bool WasGroundedLastFrame = false;
    /// It stands on the ground now and did not in the step before.
    bool JustGotGrounded = false;

    bool IsGrounded() const { return IsCollidingBelow; }
    bool HasCollisions() const {
        return IsCollidingLeft || IsCollidingRight || IsCollidingAbove || IsCollidingBelow;
    }

    LUM_RECORD(ControllerState)
};

/// Makes the ground under a platformer character slippery: its friction, from 0 to 1, is the share
/// of each change of speed that the character's abilities ask for that it allows; 0 is bare ice.
class PlatformerSurface : public Behaviour {
public:
    float GetFriction() const { return m_Friction; }

private:
    float m_Friction = 1;

    LUM_TYPE(PlatformerSurface)
};

/// Moves a platformer character by rays cast from the edges of its box collider instead of by the
/// physics engine's bodies: it falls by gravity, stands on the ground, is stopped by walls and
/// ceilings, jumps up through one-way platforms and lands on them, and rides the platforms that
/// move under it. Its abilities set its forces; it keeps them within the parameters' limits.
class PlatformerController : public Behaviour {
public:
    /// The velocity to move by, in units a second, until something changes it.
    Vector2 GetForce() const { return m_Speed; }
    void SetForce(Vector2 force) { m_Speed = force; }
    void SetHorizontalForce(float x) { m_Speed.x = x; }
    void SetVerticalForce(float y) { m_Speed.y = y; }
    void AddForce(Vector2 force) { m_Speed += force; }
    void AddHorizontalForce(float x) { m_Speed.x += x; }
    void AddVerticalForce(float y) { m_Speed.y += y; }
    /// How far it went in its last step, a second's worth.
    Vector2 GetSpeed() const { return m_LastMoved; }

    const ControllerState& GetState() const { return m_State; }
    ControllerParameters& GetParameters() { return m_Parameters; }
    /// Back to the parameters that it was made with, as a revival brings.
    void ResetParameters() { m_Parameters = m_InitialParameters; }
    bool IsGravityActive() const { return m_GravityActive; }
    void SetGravityActive(bool active) { m_GravityActive = active; }
    /// What it can stand on: its platforms and one-way platforms.
    LayerMask GetGroundLayers() const { return m_PlatformMask | m_OneWayPlatformMask; }
    /// What the character stands on, if anything.
    Ref<Collider2D> GetStandingOn() const { return m_StandingOn; }

    /// The horizontal speed to set, given the speed that an ability asks for and the surface that
    /// the character stands on.
    float ApplyFriction(float wanted) const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    float MoveHorizontally(const Bounds& box, float dx);
    float MoveVertically(const Bounds& box, float dx, float dy);
    std::optional<RayHit2D> Cast(Vector2 from, Vector2 direction, float length,
                                 LayerMask layers) const;
    Vector2 CarriedByPlatform();

    ControllerParameters m_Parameters;
    ControllerParameters m_InitialParameters;
    /// What stops the character from every side, and what stops it only from above.
    LayerMask m_PlatformMask = LayerMask::Of(0);
    LayerMask m_OneWayPlatformMask;
    int m_HorizontalRays = 4;
    int m_VerticalRays = 4;
    /// The rays start this far inside the box, so that a character that touches still sees.
    float m_SkinWidth = 0.02f;
    bool m_GravityActive = true;

    Ref<BoxCollider2D> m_Box;
    ControllerState m_State;
    Vector2 m_Speed;
    Vector2 m_LastMoved;
    Ref<Collider2D> m_StandingOn;
    Vector2 m_StandingOnAt;

    LUM_TYPE(PlatformerController)
};

}
