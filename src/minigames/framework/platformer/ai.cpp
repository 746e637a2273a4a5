/*
 * Steers game-moved characters by storing a horizontal input from -1 to 1 in their
 * CharacterHorizontalMovement each frame, which that ability uses when the character runs it.
 * AIWalk keeps a direction that its wall, hole and target checks change in turn before it is sent.
 * AIFollow works out direction and speed from the distance to its target and may also start a
 * jump. Without a movement ability on the object both do nothing.
 */
#include "minigames/framework/platformer/ai.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/framework/platformer/abilities.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/platformer_controller.h"

LUM_DESCRIBE_ENUM(Dudu::Platformer::WalkBehaviour, Patrol, MoveOnSight)
LUM_DESCRIBE(Dudu::Platformer::AIWalk, Engine::Behaviour,
             Fields(m_WalkBehaviour, m_ChangeDirectionOnWall, m_AvoidFalling, m_HoleDetectionOffset,
                    m_HoleDetectionRaylength, m_ViewDistance, m_StopDistance),
             Watched(m_Direction), Methods(ChangeDirection))
LUM_DESCRIBE(Dudu::Platformer::AIFollow, Engine::Behaviour,
             Fields(m_FollowsPlayer, m_RunDistance, m_WalkDistance, m_StopDistance, m_Target),
             Watched(m_Speed, m_Direction, m_Distance))

namespace Dudu::Platformer {
namespace {

/// The hole ray starts this far above the feet, so that the ground under them counts.
constexpr float HoleRayLift = 0.05f;

// Null when there is no level, no player or an empty first entry, so callers must check.
Ref<SceneObject> FirstPlayer() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level || level->GetPlayers().empty() || !level->GetPlayers().front())
        return nullptr;
    return level->GetPlayers().front()->GetObject();
}

}

void AIWalk::OnStart() {
    m_Character = GetComponent<Character>();
    m_Controller = GetComponent<PlatformerController>();
    m_Movement = GetComponent<CharacterHorizontalMovement>();
    if (m_Character && !m_Character->IsFacingRight())
        m_Direction = {-1, 0};
    // Kept because turns overwrite the direction, while OnRevive needs the one it set out with.
    m_StartDirection = m_Direction;
    m_Health = GetComponent<Health>();
    if (m_Health)
        m_Health->OnRevive.Add(this, &AIWalk::OnRevive);
}

void AIWalk::OnRevive() {
    m_Direction = m_StartDirection;
}

void AIWalk::ChangeDirection() {
    m_Direction = -m_Direction;
}

void AIWalk::CheckForWalls() {
    if (!m_ChangeDirectionOnWall || !m_Controller)
        return;
    const ControllerState& touching = m_Controller->GetState();
    // Only a wall on the side it heads for counts: just after turning left at a right-hand wall it
    // may still touch that wall, and must not turn back.
    if ((m_Direction.x > 0 && touching.IsCollidingRight) ||
        (m_Direction.x < 0 && touching.IsCollidingLeft))
        ChangeDirection();
}

void AIWalk::CheckForHoles() {
    // In the air the ray could miss the ground and turn the walker about every frame, so only a
    // grounded one looks for holes.
    if (!m_AvoidFalling || !m_Controller || !m_Controller->GetState().IsGrounded())
        return;
    const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    if (!box)
        return;
    // Down from just ahead of the character's front foot.
    const Bounds own = box->GetBounds();
    const float front = m_Direction.x > 0 ? own.Max().x : own.Min().x;
    // With a box from x 1 to 2, feet at y 0 and an offset of (0.5, 0), the ray starts at y 0.05,
    // at x 2.5 heading right or x 0.5 heading left.
    const Vector2 from{front + m_Direction.x * m_HoleDetectionOffset.x,
                       own.Min().y + m_HoleDetectionOffset.y + HoleRayLift};
    // The ray is longer by the same lift, so it still reaches the set length below the offset
    // point. A hit means ground ahead and no hole.
    if (Physics2D::Raycast(from, {0, -1}, m_HoleDetectionRaylength + HoleRayLift,
                           QueryFilter(m_Controller->GetGroundLayers(), Triggers::Skip)))
        return;
    if (m_WalkBehaviour == WalkBehaviour::MoveOnSight)
        m_Direction = {};
    else
        ChangeDirection();
}

void AIWalk::CheckForTarget() {
    if (m_WalkBehaviour != WalkBehaviour::MoveOnSight)
        return;
    const Ref<SceneObject> player = FirstPlayer();
    if (!player)
        return;
    const float dx = player->GetPosition().x - GetObject()->GetPosition().x;
    const bool inView = std::abs(dx) <= m_ViewDistance &&
                        std::abs(player->GetPosition().y - GetObject()->GetPosition().y) < 1.5f;
    // With a view of 10 and a stop distance of 1, a player at dx -4 gives -1, while dx 0.5 and dx
    // 12 both give 0.
    if (!inView || std::abs(dx) < m_StopDistance)
        m_Direction = {};
    else
        m_Direction = {dx > 0 ? 1.0f : -1.0f, 0};
}

void AIWalk::OnFrame() {
    if (!m_Movement)
        return;
    CheckForWalls();
    CheckForHoles();
    CheckForTarget();
    m_Movement->SetHorizontalMove(m_Direction.x);
}

void AIFollow::OnStart() {
    m_Character = GetComponent<Character>();
    m_Controller = GetComponent<PlatformerController>();
    m_Movement = GetComponent<CharacterHorizontalMovement>();
    m_Jump = GetComponent<CharacterJump>();
    if (!m_Target)
        m_Target = FirstPlayer();
}

void AIFollow::OnFrame() {
    if (!m_FollowsPlayer || !m_Target || !m_Movement)
        return;
    const float dx = m_Target->GetPosition().x - GetObject()->GetPosition().x;
    m_Distance = std::abs(dx);
    m_Direction = dx >= 0 ? 1.0f : -1.0f;
    // A distance right on a band's edge keeps the speed that it had.
    if (m_Distance > m_RunDistance)
        m_Speed = 0;
    else if (m_Distance < m_RunDistance && m_Distance > m_WalkDistance)
        m_Speed = 1;
    else if (m_Distance < m_WalkDistance && m_Distance > m_StopDistance)
        m_Speed = m_Distance / m_WalkDistance;
    else if (m_Distance < m_StopDistance)
        m_Speed = 0;
    // With distances of 10, 5 and 1, a target 12 away gives speed 0, 7 away gives 1, 3 away gives
    // 3 / 5 = 0.6 and 0.5 away gives 0. The sign adds the side, so 3 to the left sends -0.6.
    m_Movement->SetHorizontalMove(m_Direction * m_Speed);
    if (m_Jump && m_Controller && m_Speed > 0) {
        const ControllerState& touching = m_Controller->GetState();
        if ((m_Direction > 0 && touching.IsCollidingRight) ||
            (m_Direction < 0 && touching.IsCollidingLeft))
            m_Jump->JumpStart();
    }
}

}
