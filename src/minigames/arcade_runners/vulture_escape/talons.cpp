/*
 * Steers the walking enemy and its gun. Every frame TalonAI measures how far the hero is and
 * derives its walking, shooting, biting, jumping and jetpack use from that. Touching another talon
 * can start the MoveAway routine, which talks to OnFrame through two flags: m_FollowsPlayer stops
 * the steering and movingAway stops the shooting. TalonWeapon reads its block number once at the
 * start and turns it into the acceleration of its shots.
 */
#include "minigames/arcade_runners/vulture_escape/talons.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_clip.h"
#include "minigames/arcade_runners/vulture_escape/hero.h"
#include "minigames/arcade_runners/vulture_escape/obstacles.h"
#include "minigames/framework/platformer/abilities.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/sound_service.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::TalonAI, Dudu::Platformer::AIFollow,
             Fields(poisonSound, m_JetpackDistance), Watched(movingAway, atack, pAtack, dificulty))
LUM_DESCRIBE(ArcadeRunners::Vulture::TalonWeapon, Dudu::Platformer::ProjectileWeapon,
             Watched(dificulty))

namespace ArcadeRunners::Vulture {
namespace {

using Dudu::Platformer::MovementState;

constexpr int TalonEnemyLayer = 10;
constexpr int BiteLayer = 1;
constexpr float JumpingMove = 2;
constexpr float QuickerWalk = 2.5f, QuickestWalk = 3.0f;

// A weapon that stands under no obstacle block counts as being on block 1.
int BlockNumberAbove(const Component& component) {
    const Ref<BuildObstacles> block = component.GetComponentInParent<BuildObstacles>();
    return block ? block->GetBlockNumber() : 1;
}

}

// Without a level manager or a first player the target stays unset, and OnFrame then does nothing.
void TalonAI::OnStart() {
    if (const Ref<Dudu::Platformer::LevelManager> level =
            Dudu::Platformer::LevelManager::Instance();
        level && !level->GetPlayers().empty() && level->GetPlayers().front())
        m_Target = level->GetPlayers().front()->GetObject();
    m_Controller = GetComponent<Dudu::Platformer::PlatformerController>();
    m_Character = GetComponent<Dudu::Platformer::Character>();
    m_Movement = GetComponent<Dudu::Platformer::CharacterHorizontalMovement>();
    m_Jump = GetComponent<Dudu::Platformer::CharacterJump>();
    m_Jetpack = GetComponent<Dudu::Platformer::CharacterJetpack>();
    _characterShoot = GetComponent<Dudu::Platformer::CharacterHandleWeapon>();
    animator = GetComponentInChildren<Animator>();
    build = GetComponentInParent<BuildObstacles>();
    if (build) {
        dificulty = build->GetBlockNumber();
        // Blocks 1 and 2 keep the walk speed already set, 3 and 4 get 2.5, and 5 onwards 3. The
        // higher limit is tested first, since a block above 4 is also above 2.
        if (m_Movement && dificulty > 4)
            m_Movement->WalkSpeed = QuickestWalk;
        else if (m_Movement && dificulty > 2)
            m_Movement->WalkSpeed = QuickerWalk;
    } else {
        dificulty = 1;
    }
    // Copies the walk speed, so it has to follow the change above.
    if (m_Movement)
        m_Movement->MovementSpeed = m_Movement->WalkSpeed;
    m_FollowsPlayer = true;
}

void TalonAI::Shoot(bool shooting) {
    if (!_characterShoot)
        return;
    shooting ? _characterShoot->ShootStart() : _characterShoot->ShootStop();
}

void TalonAI::OnFrame() {
    if (!m_Character || !m_Controller || !m_Target)
        return;
    const Vector3 me = GetObject()->GetPosition();
    const Vector3 target = m_Target->GetPosition();
    // Measured along x only, so height plays no part in walking or shooting; the bite uses the
    // full distance further down.
    m_Distance = std::abs(target.x - me.x);
    m_Direction = target.x > me.x ? 1.0f : -1.0f;

    // Beyond the run distance the talon waits, between run and walk distance it goes at full
    // speed, then it slows in proportion, and within the stop distance it stands. With a walk
    // distance of 10, for example, a hero 4 away would give 0.4.
    if (m_FollowsPlayer && m_Movement) {
        // A distance right on a band's edge keeps the speed that it had.
        if (m_Distance > m_RunDistance)
            m_Speed = 0;
        else if (m_Distance > m_WalkDistance && m_Distance < m_RunDistance)
            m_Speed = 1;
        else if (m_Distance > m_StopDistance && m_Distance < m_WalkDistance)
            m_Speed = m_Distance / m_WalkDistance;
        else if (m_Distance < m_StopDistance)
            m_Speed = 0;
        // In a jump the fixed move replaces the band's speed, so the talon keeps travelling
        // towards the hero even where the band says 0.
        const bool jumping = m_Character->Movement().GetCurrentState() == MovementState::Jumping;
        m_Movement->SetHorizontalMove(m_Direction * (jumping ? JumpingMove : m_Speed));
    }

    Shoot(m_Distance < ShootDistance && !movingAway);

    timer -= Time::Delta();
    const float near = Vector2(target.x - me.x, target.y - me.y).Length();
    // A bite runs on the timer from 1 down to 0. atack lasts for the whole bite and blocks
    // another; pAtack lasts until the poison is given.
    if (near < BiteDistance && !atack) {
        atack = pAtack = true;
        timer = BiteLength;
        if (animator) {
            animator->SetLayerWeight(BiteLayer, 1);
            animator->SetTrigger("Atack");
        }
    }
    // From half time on, the first frame with the hero in reach poisons him. If he keeps out of
    // reach for that half, the bite passes without poison.
    if (timer < BiteLength / 2 && pAtack && near < BiteDistance) {
        if (const Ref<Dudu::Platformer::SoundService> sound =
                Dudu::Platformer::SoundService::Instance())
            sound->PlaySound(poisonSound, me);
        // Keeps one bite to one dose, as the condition could hold again on the next frame.
        pAtack = false;
        if (const Ref<PlayerHealth> health = m_Target->GetComponent<PlayerHealth>())
            health->Poison();
    }
    if (timer < 0 && atack) {
        if (animator)
            animator->SetLayerWeight(BiteLayer, 0);
        atack = false;
    }

    if (m_Jump) {
        const auto& touching = m_Controller->GetState();
        if (touching.IsCollidingLeft || touching.IsCollidingRight)
            m_Jump->JumpStart();
    }
    if (m_Jetpack) {
        // With the default 3, a talon at height 1 starts the jetpack once the hero is above 4, and
        // stops it at 4 or lower.
        if (target.y > me.y + m_JetpackDistance)
            m_Jetpack->JetpackStart();
        else
            m_Jetpack->JetpackStop();
    }
}

void TalonAI::OnOverlapBegin(Ref<Collider2D> collider) {
    if (movingAway)
        return;
    const Ref<SceneObject> touched = collider->GetObject();
    if (touched->GetLayer() != TalonEnemyLayer || touched->GetTag() != "Talon")
        return;
    const Ref<TalonAI> talon = touched->GetComponentInParent<TalonAI>();
    if (!talon || talon == Ref<TalonAI>(this))
        return;
    other = talon;
    // Of two touching talons the one further from the hero gives way; at equal distances neither
    // does.
    if (other->GetDistance() < m_Distance) {
        moveAway.Stop();
        moveAway = StartRoutine(MoveAway());
    }
}

Routine TalonAI::MoveAway() {
    movingAway = true;
    // With the hero at 2 and the talon at 5 this is 1, so it walks right, away from him. Without a
    // target it goes left.
    const float away =
        m_Target && m_Target->GetPosition().x < GetObject()->GetPosition().x ? 1.0f : -1.0f;
    Shoot(false);
    // Set once, with the speed that the last followed frame left. Clearing m_FollowsPlayer keeps
    // OnFrame from overwriting it during the wait.
    if (m_Movement)
        m_Movement->SetHorizontalMove(away * m_Speed);
    m_FollowsPlayer = false;
    co_await Seconds(MoveAwayTime);
    m_FollowsPlayer = true;
    movingAway = false;
}

// Ends a wait still running, so that the routine does not resume on a destroyed talon.
void TalonAI::OnDestroy() {
    moveAway.Stop();
}

void TalonWeapon::OnStart() {
    ProjectileWeapon::OnStart();
    dificulty = BlockNumberAbove(*this);
}

void TalonWeapon::Launch(const Ref<Dudu::Platformer::Projectile>& projectile) {
    ProjectileWeapon::Launch(projectile);
    // Set after the base launch, so that this value stands: 6 on block 1, 15 on block 4.
    projectile->Acceleration = float(dificulty * 3 + 3);
}

}
