/*
 * Runs the hero's poison, looks, death and return, and each frame tunes how it walks and jumps. In
 * PlayerHealth the frame clock calls Poisoned, which bites through Damage like any other hit and
 * starts the Sick routine; while sick is set, OnFrame leaves the material to that routine.
 * Antidote undoes all of it, and Revive relies on that. Direction works apart from health, writing
 * speed and air time into the movement and jump abilities.
 */
#include "minigames/arcade_runners/vulture_escape/hero.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/framework/platformer/abilities.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/platformer_input.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::PlayerHealth, Dudu::Platformer::Health,
             Fields(meRenderer, poisonMat, invulnerableMat, PoisonEffect),
             Watched(timer, _poisoned, sick), Methods(Poison, Antidote))
LUM_DESCRIBE(ArcadeRunners::Vulture::Direction, Engine::Behaviour,
             Watched(speedY, minAir, progress))
LUM_DESCRIBE(ArcadeRunners::Vulture::CharacterLevelBoundsR, Dudu::Platformer::CharacterLevelBounds)

namespace ArcadeRunners::Vulture {
namespace {

using Dudu::Platformer::CharacterType;
using Dudu::Platformer::ConditionState;
using Dudu::Platformer::LevelManager;
using Dudu::Platformer::MovementState;

/// The enemies' layer; their harmless touches are no hits.
constexpr int EnemyLayer = 10;
constexpr int DeathLayer = 1;
/// So that the first tick of a poison comes on the next frame.
constexpr float PoisonAtOnce = 6;
constexpr float PoisonInvincibility = 1;
constexpr float SickShortest = 0.05f, SickLongest = 0.3f;
constexpr float WellShortest = 0.02f, WellLongest = 0.1f;
constexpr float InputThreshold = 0.1f;

}

void PlayerHealth::OnStart() {
    _poisoned = false;
    if (!meRenderer)
        meRenderer = GetComponentInChildren<MeshRenderer>();
    animator = GetComponentInChildren<Animator>();
    GM = Dudu::Platformer::PointsKeeper::Instance().As<VulturePointsKeeper>();
    // The look to return to is read before anything calls Show; taken later it could be the poison
    // material.
    normalMat = meRenderer ? meRenderer->GetSharedMaterial() : nullptr;
    m_Shown = normalMat;
    Health::OnStart();
}

void PlayerHealth::Show(const Ref<Material>& material) {
    // OnFrame asks for a material on each healthy frame, so an unchanged one stops here; a missing
    // one leaves the last look in place.
    if (!meRenderer || !material || material == m_Shown)
        return;
    m_Shown = material;
    meRenderer->SetMaterial(material);
}

void PlayerHealth::OnFrame() {
    if (!sick)
        Show(m_Invulnerable && invulnerableMat ? invulnerableMat : normalMat);
    if (_poisoned) {
        timer += Time::Delta();
        if (timer > PoisonInterval) {
            timer = 0;
            Poisoned();
        }
    }
}

void PlayerHealth::Poison() {
    // A second talon neither restarts the clock nor repeats the effect until an antidote or a
    // revival clears the flag.
    if (_poisoned)
        return;
    if (PoisonEffect)
        Instantiate(PoisonEffect, GetObject()->GetPosition(), GetObject()->GetRotation());
    if (m_DamageSound)
        m_DamageSound->Play();
    _poisoned = true;
    timer = PoisonAtOnce;
}

void PlayerHealth::Poisoned() {
    Show(poisonMat);
    Damage(PoisonDamage, GetObject(), 0, PoisonInvincibility);
    if (!sick) {
        sick = true;
        m_Sick.Stop();
        m_Sick = StartRoutine(Sick());
    }
}

void PlayerHealth::Antidote() {
    _poisoned = false;
    sick = false;
    Show(normalMat);
    m_Sick.Stop();
}

void PlayerHealth::OnDisable() {
    // The poison itself stays: with _poisoned still set, the next bite after enabling sets sick
    // again and starts a new routine.
    sick = false;
    Show(normalMat);
    m_Sick.Stop();
}

Routine PlayerHealth::Sick() {
    // sick is tested only after a full pass of up to 0.3 + 0.1 = 0.4 seconds, so whoever clears it
    // also stops the handle.
    do {
        Show(poisonMat);
        co_await Seconds(SickShortest +
                         float(m_Random.NextDouble()) * (SickLongest - SickShortest));
        Show(normalMat);
        co_await Seconds(WellShortest +
                         float(m_Random.NextDouble()) * (WellLongest - WellShortest));
    } while (sick);
}

void PlayerHealth::Damage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                          float invincibilityDuration) {
    if (damage == 0 && instigator && instigator->GetLayer() == EnemyLayer)
        return;
    // A dead hero takes no more hits, but one set up with an initial health of 0 is let through.
    if (m_Invulnerable || (m_CurrentHealth <= 0 && m_InitialHealth != 0))
        return;
    // Reached only past both refusals, so a touch without effect leaves the no-hit points alone; a
    // poison bite does end them.
    if (GM)
        GM->ResetNoHit();
    ApplyDamage(damage, std::move(instigator), flickerDuration, invincibilityDuration);
}

void PlayerHealth::Kill() {
    if (m_Character)
        m_Character->Condition().ChangeState(ConditionState::Dead);
    // A dead hero no longer walks on.
    if (const auto controller = GetComponent<Dudu::Platformer::PlatformerController>())
        controller->SetHorizontalForce(0);
    if (animator) {
        animator->SetLayerWeight(DeathLayer, 1);
        animator->SetTrigger("Death");
    }
    OnDeath();
}

void PlayerHealth::Revive() {
    if (!m_Initialized)
        return;
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>())
        collider->SetEnabled(true);
    if (const auto controller = GetComponent<Dudu::Platformer::PlatformerController>()) {
        controller->SetForce({});
        controller->ResetParameters();
    }
    if (m_Character)
        m_Character->Condition().ChangeState(ConditionState::Normal);
    // Clears the poison before health is filled again; otherwise the timer would go on biting the
    // revived hero.
    Antidote();
    StopRoutine("Flicker");
    InitializeHealth();
    if (m_Sprite)
        m_Sprite->SetColor(m_InitialColor);
    // Standing again, not lying in its death.
    if (animator)
        animator->SetLayerWeight(DeathLayer, 0);
    OnRevive();
}

void Direction::OnStart() {
    me = GetComponentInParent<Dudu::Platformer::Character>();
    const Ref<SceneObject> body = me ? me->GetObject() : GetObject();
    movement = body->GetComponent<Dudu::Platformer::CharacterHorizontalMovement>();
    jump = body->GetComponent<Dudu::Platformer::CharacterJump>();
    r2d = body;
    animator = body->GetComponentInChildren<Animator>();
    // OnFrame overwrites MinimumAirTime in flight, so the jump's own value is kept here to put
    // back once the jump is over.
    minAir = jump ? jump->MinimumAirTime : 0;
    currentHeight = previousHeight = body->GetPosition().y;
    progress = body->GetPosition().x;
}

void Direction::OnFrame() {
    if (!me || !movement || !jump)
        return;
    currentHeight = r2d->GetPosition().y;
    speedY = currentHeight - previousHeight;
    if (me->Movement().GetCurrentState() == MovementState::Jumping) {
        // While jumps are left, speed and air time stay as they were; only spending the last one
        // turns the jump into flight.
        if (jump->GetJumpsLeft() < 1) {
            jump->MinimumAirTime = FlyingAirTime;
            movement->MovementSpeed = FlyingSpeed;
            me->SetAnimatorBool("Flying", true);
        }
        me->SetAnimatorFloat("JumpSpeed", speedY);
    } else {
        movement->MovementSpeed = movement->WalkSpeed;
        jump->MinimumAirTime = minAir;
        me->SetAnimatorBool("Flying", false);
    }
    const float x = r2d->GetPosition().x;
    progress = std::max(progress, x);
    const Ref<Dudu::Platformer::PlatformerInput> input = me->GetInput();
    // Comes after the speeds above because it overrides them: with progress at 50, pushing back at
    // x 36.9, below 50 - 13 = 37, stops the hero, and outside a jump the next frame sets the walk
    // speed again.
    if (input && input->GetPrimaryMovement().x < -InputThreshold && x < progress - Backtrack)
        movement->MovementSpeed = 0;
    previousHeight = currentHeight;
}

void CharacterLevelBoundsR::SetLevelBounds() {
    if (const Ref<LevelManager> level = LevelManager::Instance())
        m_Bounds = level->GetLevelBounds();
}

}
