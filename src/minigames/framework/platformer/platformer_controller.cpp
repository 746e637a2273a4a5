/*
 * Moves a box-shaped character by casting rays rather than by handing it to physics bodies. Each
 * physics step turns the stored velocity, gravity and the motion of the platform underfoot into
 * one displacement, shortens it horizontally and then vertically to what the rays allow, and
 * applies the rest. The hits also set the collision flags, which decide what speed is dropped
 * afterwards. The ground collider and its position are kept from one step to the next, since
 * friction and platform carrying both read them.
 */
#include "minigames/framework/platformer/platformer_controller.h"

#include "engine/physics2d/physics2d.h"

LUM_DESCRIBE_RECORD(Dudu::Platformer::ControllerParameters,
                    Fields(Gravity, MaxVelocity, SpeedAccelerationOnGround, SpeedAccelerationInAir,
                           SpeedFactor))
LUM_DESCRIBE_RECORD(Dudu::Platformer::ControllerState,
                    Fields(IsCollidingLeft, IsCollidingRight, IsCollidingAbove, IsCollidingBelow,
                           WasGroundedLastFrame, JustGotGrounded))
LUM_DESCRIBE(Dudu::Platformer::PlatformerSurface, Engine::Behaviour, Fields(m_Friction))
LUM_DESCRIBE(Dudu::Platformer::PlatformerController, Engine::Behaviour,
             Fields(m_Parameters, m_PlatformMask, m_OneWayPlatformMask, m_HorizontalRays,
                    m_VerticalRays, m_SkinWidth, m_GravityActive),
             Watched(m_State, m_Speed))

namespace Dudu::Platformer {
namespace {

// Places ray `index` evenly between the two ends, both included: 4 rays from 0 to 3 start at 0, 1,
// 2 and 3. A single ray goes through the middle, at 1.5, which also avoids dividing by `count - 1`
// when that is zero.
float Spread(float from, float to, int index, int count) {
    return count < 2 ? (from + to) / 2 : Math::Lerp(from, to, float(index) / float(count - 1));
}

}

// Keeps the parameters before anything changes them, so that ResetParameters has something to go
// back to. The box is required because every step reads its bounds.
void PlatformerController::OnCreate() {
    m_InitialParameters = m_Parameters;
    m_Box = GetComponent<BoxCollider2D>();
    if (!m_Box)
        throw std::runtime_error(
            fmt::format("The platformer character '{}' has no box collider to cast its rays from",
                        GetObject()->GetName()));
}

// Moves the current speed towards the wanted one by the surface's friction. At speed 4 with 10
// wanted, a friction of 0.25 gives 4 + 6 * 0.25 = 5.5, and 0 leaves it at 4. In the air, or on
// ground without a PlatformerSurface, the wanted speed comes back unchanged.
float PlatformerController::ApplyFriction(float wanted) const {
    const Ref<PlatformerSurface> surface =
        m_State.IsCollidingBelow && m_StandingOn
            ? m_StandingOn->GetObject()->GetComponent<PlatformerSurface>()
            : nullptr;
    if (!surface)
        return wanted;
    return m_Speed.x + (wanted - m_Speed.x) * Math::Clamp(surface->GetFriction(), 0.0f, 1.0f);
}

// Returns the first hit that counts. It asks for all the hits because the rays start inside the
// character's own box, which would otherwise hide what lies behind it.
std::optional<RayHit2D> PlatformerController::Cast(Vector2 from, Vector2 direction, float length,
                                                   LayerMask layers) const {
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(from, direction, length, QueryFilter(layers, Triggers::Skip))) {
        if (hit.collider == m_Box)
            continue;
        // A one-way platform that the ray starts inside is one that the character passes through.
        if (hit.distance <= 0 &&
            m_OneWayPlatformMask.Contains(hit.collider->GetObject()->GetLayer()))
            continue;
        return hit;
    }
    return std::nullopt;
}

// How far the ground has moved since the end of the last step: a platform left at x = 2 and now at
// 2.1 gives 0.1. It relies on the last step's flags and ground collider, so it must run before
// either is cleared.
Vector2 PlatformerController::CarriedByPlatform() {
    if (!m_State.IsCollidingBelow || !m_StandingOn)
        return {};
    return m_StandingOn->GetObject()->GetPosition().XY() - m_StandingOnAt;
}

// Returns the signed part of `dx` that is free. The rays are longer by the skin they start inside,
// and the skin is taken off each hit again: with a skin of 0.02 and a `dx` of 0.5, a ray reaches
// 0.52, and a hit at 0.12 allows 0.1. The nearest hit wins. Without horizontal motion no ray is
// cast, so neither side flag is set.
float PlatformerController::MoveHorizontally(const Bounds& box, float dx) {
    if (dx == 0)
        return 0;
    const float side = dx > 0 ? 1.0f : -1.0f;
    const float x = side > 0 ? box.Max().x - m_SkinWidth : box.Min().x + m_SkinWidth;
    const float bottom = box.Min().y + m_SkinWidth;
    const float top = box.Max().y - m_SkinWidth;
    float allowed = std::abs(dx);
    for (int ray = 0; ray < m_HorizontalRays; ++ray) {
        const Vector2 from{x, Spread(bottom, top, ray, m_HorizontalRays)};
        const std::optional<RayHit2D> hit =
            Cast(from, {side, 0}, std::abs(dx) + m_SkinWidth, m_PlatformMask);
        if (!hit)
            continue;
        allowed = std::min(allowed, std::max(0.0f, hit->distance - m_SkinWidth));
        (side > 0 ? m_State.IsCollidingRight : m_State.IsCollidingLeft) = true;
    }
    return side * allowed;
}

// Works as MoveHorizontally does, but from where the box will be after moving by `dx`, so that it
// tests the ground at the new place. A `dy` of zero counts as down: the rays then reach just
// through the skin and still find the ground underfoot.
float PlatformerController::MoveVertically(const Bounds& box, float dx, float dy) {
    const bool down = dy <= 0;
    const float side = down ? -1.0f : 1.0f;
    const float y = down ? box.Min().y + m_SkinWidth : box.Max().y - m_SkinWidth;
    const float left = box.Min().x + m_SkinWidth + dx;
    const float right = box.Max().x - m_SkinWidth + dx;
    // Only from above does a one-way platform stop the character.
    const LayerMask layers = down ? m_PlatformMask | m_OneWayPlatformMask : m_PlatformMask;
    float allowed = std::abs(dy);
    // Forgotten at each step, so a character that goes up or finds no ground stands on nothing.
    m_StandingOn = nullptr;
    for (int ray = 0; ray < m_VerticalRays; ++ray) {
        const Vector2 from{Spread(left, right, ray, m_VerticalRays), y};
        const std::optional<RayHit2D> hit =
            Cast(from, {0, side}, std::abs(dy) + m_SkinWidth, layers);
        if (!hit)
            continue;
        const float room = std::max(0.0f, hit->distance - m_SkinWidth);
        if (down) {
            m_State.IsCollidingBelow = true;
            // Keeps the collider with the least room, so this must come before `allowed` shrinks
            // below. The first hit is taken even if its room equals the whole move, where `room <
            // allowed` would be false.
            if (!m_StandingOn || room < allowed)
                m_StandingOn = hit->collider;
        } else {
            m_State.IsCollidingAbove = true;
        }
        allowed = std::min(allowed, room);
    }
    return side * allowed;
}

void PlatformerController::OnPhysicsStep() {
    const float dt = Time::Delta();
    if (dt <= 0)
        return;
    m_State.WasGroundedLastFrame = m_State.IsCollidingBelow;
    // Gravity applies on the ground too. The small downward speed it gives keeps the rays pointing
    // down, so the ground is found again in every step.
    if (m_GravityActive)
        m_Speed.y += m_Parameters.Gravity * dt;
    m_Speed.x = Math::Clamp(m_Speed.x, -m_Parameters.MaxVelocity.x, m_Parameters.MaxVelocity.x);
    m_Speed.y = Math::Clamp(m_Speed.y, -m_Parameters.MaxVelocity.y, m_Parameters.MaxVelocity.y);

    // The platform's motion is added after the clamp and never stored in `m_Speed`, so it neither
    // counts against MaxVelocity nor builds up. It has to be read before the flags below are
    // cleared.
    Vector2 delta = m_Speed * dt + CarriedByPlatform();
    m_State.IsCollidingLeft = m_State.IsCollidingRight = false;
    m_State.IsCollidingAbove = m_State.IsCollidingBelow = false;
    const Bounds box = m_Box->GetBounds();
    delta.x = MoveHorizontally(box, delta.x);
    delta.y = MoveVertically(box, delta.x, delta.y);
    GetObject()->SetPosition(GetObject()->GetPosition() + Vector3(delta.x, delta.y, 0));
    // Taken from the shortened move, so it shows what the obstacles allowed and includes the ride
    // on a platform, unlike `m_Speed`.
    m_LastMoved = delta / dt;

    // Drops only speed that heads into the obstacle, so a character can leave a wall or jump off
    // the ground in the step in which it touches.
    if ((m_State.IsCollidingRight && m_Speed.x > 0) || (m_State.IsCollidingLeft && m_Speed.x < 0))
        m_Speed.x = 0;
    if ((m_State.IsCollidingBelow && m_Speed.y < 0) || (m_State.IsCollidingAbove && m_Speed.y > 0))
        m_Speed.y = 0;
    m_State.JustGotGrounded = m_State.IsCollidingBelow && !m_State.WasGroundedLastFrame;
    // Noted at the end of the step, so that the next CarriedByPlatform measures just what the
    // platform moved in between.
    if (m_StandingOn)
        m_StandingOnAt = m_StandingOn->GetObject()->GetPosition().XY();
}

}
