/*
 * Moves the rats by two behaviours that share one body. AiWalkR patrols and RatAtack chases; both
 * write the horizontal move, so RatAtack sets the patrol's agent flag through AgentFollowPlayer
 * while it leaps or backs away, and clears it afterwards. Atack runs as a coroutine that starts
 * the leap and times the rest after it, while OnFrame applies the leap's height. Trigger callbacks
 * end leaps, make rats give way and ask the patrol to turn. EnemyDirection only watches the
 * resulting motion and turns the model.
 */
#include "minigames/arcade_runners/treasure_hunt/rats.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics2d/physics2d.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/treasure_hunt/frame.h"
#include "minigames/framework/platformer/abilities.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/sound_service.h"
#include "minigames/framework/platformer/weapons.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::RatAtack, Dudu::Platformer::AIFollow,
             Fields(AtackSfx, IsStationary), Watched(isAtacking, moveAway))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::AiWalkR, Dudu::Platformer::AIWalk,
             Watched(stopCheckForTarget, turn, agent))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::EnemyDirection, Engine::Behaviour, Fields(right, left))

namespace ArcadeRunners::TreasureHunt {
namespace {

constexpr int RatsPlayerLayer = 9;
constexpr int RatLayer = 13;
/// A rat leaps only at a player no lower than this below it.
constexpr float LeapsUpTo = 0.5f;
constexpr float LeapSoundAfter = 0.2f;
constexpr float BackingSpeed = -2;
constexpr float LeapingSpeed = 4;
constexpr float LookAgainAfter = 1;

float Distance(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    return (a->GetPosition().XY() - b->GetPosition().XY()).Length();
}

/// A rat touched by a player in the air was jumped on: the rat-jump trophy counts.
void CheckRatJump(const Ref<SceneObject>& touched) {
    // The collider may sit on a child of the player, so the character is looked for up the
    // hierarchy.
    const auto player = touched->GetComponentInParent<Dudu::Platformer::Character>();
    const auto controller = player ? player->GetController() : nullptr;
    if (controller && player->GetCharacterType() == Dudu::Platformer::CharacterType::Player &&
        !controller->GetState().WasGroundedLastFrame)
        Hub::TrophyProgress::Add("QNBY_RATS", 1);
}

}

void RatAtack::OnStart() {
    // The chase takes the first player of the level. If there is none and no target was set
    // before, OnFrame returns at once and the patrol goes on alone.
    if (const auto level = Dudu::Platformer::LevelManager::Instance();
        level && !level->GetPlayers().empty() && level->GetPlayers().front()) {
        m_Target = level->GetPlayers().front()->GetObject();
        playerHealth = m_Target->GetComponent<PlayerHealth>();
    }
    m_Controller = GetComponent<Dudu::Platformer::PlatformerController>();
    m_Character = GetComponent<Dudu::Platformer::Character>();
    m_Movement = GetComponent<Dudu::Platformer::CharacterHorizontalMovement>();
    m_Jump = GetComponent<Dudu::Platformer::CharacterJump>();
    _characterShoot = GetComponent<Dudu::Platformer::CharacterHandleWeapon>();
    meAnimator = GetComponentInChildren<Animator>();
    ai = GetComponent<AiWalkR>();
    m_FollowsPlayer = false;
}

void RatAtack::OnFrame() {
    if (!m_Character || !m_Controller || !m_Target || (playerHealth && playerHealth->IsDead()))
        return;
    // A stationary rat is held still before HorizontalMovement runs, so backing away from another
    // rat can still move it.
    if (IsStationary && !m_FollowsPlayer && m_Movement)
        m_Movement->SetHorizontalMove(0);
    m_Distance = Distance(GetObject(), m_Target);
    // The heading is frozen during an attack, so a rat that leaps past the player does not turn
    // round in the air.
    if (!isAtacking)
        m_Direction = m_Target->GetPosition().x > GetObject()->GetPosition().x ? 1.0f : -1.0f;
    if (m_Distance < LeapReach) {
        // Height counts as well as distance: with the player at y = 2 a rat at 2.5 may leap, but
        // one at 2.6 may not.
        if (!isAtacking && GetObject()->GetPosition().y <= m_Target->GetPosition().y + LeapsUpTo) {
            atack.Stop();
            atack = StartRoutine(Atack());
        }
        // The flag is read again because Atack sets it as its first step; a rat that has begun a
        // leap goes on to the leap code below.
        if (!isAtacking) {
            HorizontalMovement();
            return;
        }
    } else if (!isAtacking) {
        HorizontalMovement();
        return;
    }
    // An attack outlasts its leap. While the ease runs, the rat follows the player and takes its
    // height from the ease; once it ends or is stopped, the patrol gets the rat back, though
    // isAtacking still bars a new leap.
    if (jump && jump->IsEasing()) {
        m_FollowsPlayer = true;
        const Vector3 at = GetObject()->GetPosition();
        GetObject()->SetPosition({at.x, jump->Value(), 0});
    } else {
        if (meAnimator)
            meAnimator->SetBool("Atack", false);
        m_FollowsPlayer = false;
        if (ai)
            ai->AgentFollowPlayer(false);
    }
    HorizontalMovement();
}

// The chase speed is written after the backing speed, so a leap wins over giving way.
void RatAtack::HorizontalMovement() {
    if (moveAway && m_Movement)
        m_Movement->SetHorizontalMove(m_Direction * BackingSpeed);
    if (!m_FollowsPlayer)
        return;
    // The nearer bands are tested later, and a distance exactly on a limit matches none of them,
    // so m_Speed keeps its last value. Between the stop and walk distances the rat moves only
    // while the leap is in progress.
    const float d = m_Distance;
    if (d > m_RunDistance)
        m_Speed = 0;
    else if (d < m_RunDistance && d > m_WalkDistance)
        m_Speed = 1;
    else if (d < m_WalkDistance && d > m_StopDistance && jump)
        m_Speed = jump->IsEasing() ? LeapingSpeed : 0;
    else if (d < m_StopDistance)
        m_Speed = 0;
    if (m_Movement)
        m_Movement->SetHorizontalMove(m_Direction * m_Speed);
}

Routine RatAtack::Atack() {
    isAtacking = true;
    if (meAnimator)
        meAnimator->SetBool("Atack", true);
    if (ai)
        ai->AgentFollowPlayer(true);
    // The old ease is stopped before it is replaced, so it does not run on beside the new one.
    if (jump)
        jump->StopEase();
    // The leap is measured from the rat's height at take-off: from y = 1 its upper value is 1.7.
    const float y = GetObject()->GetPosition().y;
    jump = std::make_shared<JoJoEase>(y, y + LeapHeight, LeapLength);
    jump->RunEase(this, 0);
    co_await Seconds(LeapSoundAfter);
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance())
        sound->PlaySound(AtackSfx, GetObject()->GetPosition());
    // With the 0.2 seconds before the sound, this keeps isAtacking set for about 4.2 seconds,
    // which is the least time between two leaps.
    co_await Seconds(LeapRest);
    isAtacking = false;
}

void RatAtack::OnOverlapBegin(Ref<Collider2D> other) {
    const int layer = other->GetObject()->GetLayer();
    if (layer == RatsPlayerLayer)
        CheckRatJump(other->GetObject());
    // Touching the player or another rat cuts the leap short. OnFrame then finds the ease over and
    // frees the patrol, while the rest in Atack still runs its course.
    if (isAtacking && (layer == RatsPlayerLayer || layer == RatLayer) && jump)
        jump->StopEase();
}

void RatAtack::OnOverlapStay(Ref<Collider2D> other) {
    if (other->GetObject()->GetLayer() != RatLayer || !m_Target)
        return;
    const Ref<RatAtack> rat = other->GetObject()->GetComponentInParent<RatAtack>();
    // Only the farther rat of a pair gives way. If this one is 3 from the player and the other 2,
    // this one backs off and the other stays; at equal distances neither does.
    if (!rat || rat == Ref<RatAtack>(this) || Distance(rat->GetObject(), m_Target) >= m_Distance)
        return;
    // The patrol must rest here, or it would write its own walking speed over the backing speed.
    if (ai)
        ai->AgentFollowPlayer(true);
    moveAway = true;
}

void RatAtack::OnOverlapEnd(Ref<Collider2D> other) {
    if (other->GetObject()->GetLayer() != RatLayer)
        return;
    // Leaving any rat clears both flags; if a nearer one still overlaps, its next stay call sets
    // them again.
    if (ai)
        ai->AgentFollowPlayer(false);
    moveAway = false;
}

void RatAtack::OnDestroy() {
    atack.Stop();
}

void AiWalkR::OnFrame() {
    // While the chase holds the rat, the patrol writes nothing, and a turn asked for meanwhile
    // waits in its flag.
    if (agent || !m_Movement)
        return;
    // Walls and holes are checked before the move is written, so a change of direction there
    // counts in this same frame; the turn for another rat, below, shows in the next.
    CheckForWalls();
    CheckForHoles();
    m_Movement->SetHorizontalMove(m_Direction.x);
    if (turn) {
        ChangeDirection();
        stopCheckForTarget = true;
        turn = false;
        // Restarting the wait makes the pause count from the latest turn, so an earlier wait
        // cannot end it too soon.
        co.Stop();
        co = StartRoutine(DoNotCheckTargets());
    }
    if (!stopCheckForTarget)
        CheckForTarget();
}

Routine AiWalkR::DoNotCheckTargets() {
    co_await Seconds(LookAgainAfter);
    stopCheckForTarget = false;
}

void AiWalkR::CheckForHoles() {
    // In the air there may be no ground within the ray's reach, which would look like a hole, so
    // the check needs a grounded rat.
    if (!m_AvoidFalling || !m_Controller || !m_Controller->GetState().IsGrounded())
        return;
    const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    const float halfWidth = box ? std::abs(box->GetSize().x) / 2 : 0;
    const Vector3 at = GetObject()->GetPosition();
    // The ray starts ahead of the box on the side the rat is walking to. At x = 10 with a box 1
    // wide and an offset of 0.2 it starts at 10.7 going right and at 9.3 going left.
    const Vector2 from{at.x + m_Direction.x * (m_HoleDetectionOffset.x + halfWidth),
                       at.y + m_HoleDetectionOffset.y - GetObject()->GetLocalScale().y / 2};
    if (Physics2D::Raycast(from, {0, -1}, m_HoleDetectionRaylength,
                           QueryFilter(m_Controller->GetGroundLayers(), Triggers::Skip)))
        return;
    // A rat that moves on sight stops at the edge by losing its direction; the others turn back.
    if (m_WalkBehaviour == Dudu::Platformer::WalkBehaviour::MoveOnSight)
        m_Direction = {};
    else
        ChangeDirection();
}

void AiWalkR::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->GetObject()->GetLayer() == RatLayer)
        turn = true;
}

void AiWalkR::OnDisable() {
    co.Stop();
    // The handler is taken off so that the health does not call a patrol that is disabled.
    if (m_Health)
        m_Health->OnRevive.Remove(this, &AiWalkR::OnRevive);
}

void EnemyDirection::OnStart() {
    me = GetComponentInParent<Dudu::Platformer::Character>();
}

void EnemyDirection::OnFrame() {
    currentPoss = GetObject()->GetPosition().x;
    // A rat that has not moved along x matches neither test and keeps its facing.
    if (currentPoss > previousPoss)
        GetObject()->SetRotation(Quaternion::Euler(right.x, right.y, right.z));
    else if (currentPoss < previousPoss)
        GetObject()->SetRotation(Quaternion::Euler(left.x, left.y, left.z));
    previousPoss = currentPoss;
}

}
