/*
 * Carries a hit from a touching collider through to death, and brings the dead back. DamageOnTouch
 * filters by layer and owner, then calls Damage, which turns away hits on the invulnerable or
 * already dead. ApplyDamage lets TakeHit subtract and show the hit, and at zero health sends a
 * player to the level manager and kills anything else itself. Revive resets the condition, health
 * and colour before it tells its listeners.
 */
#include "minigames/framework/platformer/health.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/weapons.h"

LUM_DESCRIBE(Dudu::Platformer::Health, Engine::Behaviour,
             Fields(m_InitialHealth, m_MaximumHealth, m_DamageEffect, m_DamageSound,
                    m_FlickerSpriteOnHit, m_FlickerColor, m_Sprite, m_HealthBar),
             Watched(m_CurrentHealth, m_Invulnerable), Methods(Kill, Revive, DamageEnabled))
LUM_DESCRIBE(Dudu::Platformer::HealthBar, Engine::Behaviour, Fields(m_Fill, m_Label))
LUM_DESCRIBE(Dudu::Platformer::DamageOnTouch, Engine::Behaviour,
             Fields(m_DamageCaused, m_FlickerDuration, m_InvincibilityDuration, m_TargetLayers))

namespace Dudu::Platformer {
namespace {

constexpr float FlickerStep = 0.05f;

}

void Health::OnStart() {
    m_Character = GetComponent<Character>();
    if (!m_Sprite)
        m_Sprite = GetComponentInChildren<SpriteRenderer>();
    if (m_Sprite)
        m_InitialColor = m_Sprite->GetColor();
    InitializeHealth();
    m_Initialized = true;
}

void Health::InitializeHealth() {
    m_CurrentHealth = m_InitialHealth;
    m_Invulnerable = false;
    UpdateHealthBar();
}

void Health::UpdateHealthBar() const {
    if (m_HealthBar)
        m_HealthBar->UpdateBar(m_CurrentHealth, m_MaximumHealth);
}

void HealthBar::UpdateBar(int current, int maximum) {
    // A maximum of 0 shows an empty bar instead of dividing by zero, and 15 of 10 is held to a
    // full one.
    if (m_Fill)
        m_Fill->SetFillAmount(maximum > 0 ? Math::Clamp01(float(current) / float(maximum)) : 0);
    if (m_Label)
        m_Label->SetText(std::to_string(std::max(current, 0)));
}

void Health::Damage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                    float invincibilityDuration) {
    // At 0 health further hits are ignored, so they cannot cause a second death. With an initial
    // health of 0 that test is waived, and hits still land unless it is invulnerable.
    if (m_Invulnerable || (m_CurrentHealth <= 0 && m_InitialHealth != 0))
        return;
    ApplyDamage(damage, std::move(instigator), flickerDuration, invincibilityDuration);
}

void Health::TakeHit(int damage, Ref<SceneObject> instigator, float flickerDuration,
                     float invincibilityDuration) {
    const int before = m_CurrentHealth;
    m_CurrentHealth -= damage;
    if (invincibilityDuration > 0) {
        // Comes before the damage event, so that a listener that calls Damage again is refused.
        DamageDisabled();
        CallLater(invincibilityDuration, {this, &Health::DamageEnabled});
    }
    // Listeners get the raw result, which can be negative: health 2 hit for 5 reports -3, 5 and 2,
    // and ApplyDamage raises it to 0 afterwards.
    OnDamageTaken(instigator, m_CurrentHealth, damage, before);
    if (m_DamageSound)
        m_DamageSound->Play();
    if (m_DamageEffect)
        Instantiate(m_DamageEffect, GetObject()->GetPosition(), GetObject()->GetRotation());
    if (m_FlickerSpriteOnHit && m_Sprite && flickerDuration > 0)
        StartRoutine(Flicker(flickerDuration), "Flicker");
    UpdateHealthBar();
}

void Health::ApplyDamage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                         float invincibilityDuration) {
    TakeHit(damage, std::move(instigator), flickerDuration, invincibilityDuration);
    if (m_CurrentHealth > 0)
        return;
    m_CurrentHealth = 0;
    UpdateHealthBar();
    // A player dies through its level, which brings it back.
    const Ref<LevelManager> level = LevelManager::Instance();
    if (level && m_Character && m_Character->GetCharacterType() == CharacterType::Player)
        level->KillPlayer(m_Character);
    else
        Kill();
}

Routine Health::Flicker(float seconds) {
    // A round lasts about 0.1 seconds and, unless the routine is stopped, ends on the initial
    // colour. A flicker of 0.25 seconds takes three rounds, so about 0.3.
    for (float flickered = 0; flickered < seconds; flickered += 2 * FlickerStep) {
        m_Sprite->SetColor(m_FlickerColor);
        co_await Seconds(FlickerStep);
        m_Sprite->SetColor(m_InitialColor);
        co_await Seconds(FlickerStep);
    }
}

void Health::Kill() {
    // Set before OnDeath, so that its listeners already find the character dead.
    if (m_Character)
        m_Character->Condition().ChangeState(ConditionState::Dead);
    if (const Ref<PlatformerController> controller = GetComponent<PlatformerController>())
        controller->SetHorizontalForce(0);
    OnDeath();
}

void Health::Revive() {
    // Until OnStart has run, the sprite's initial colour is not known, and going on could paint it
    // with an unset one.
    if (!m_Initialized)
        return;
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>())
        collider->SetEnabled(true);
    if (const Ref<PlatformerController> controller = GetComponent<PlatformerController>())
        controller->SetForce({});
    if (m_Character)
        m_Character->Condition().ChangeState(ConditionState::Normal);
    // A flicker stopped halfway can leave its colour on the sprite, so it has to end before the
    // initial colour is put back below.
    StopRoutine("Flicker");
    InitializeHealth();
    if (m_Sprite)
        m_Sprite->SetColor(m_InitialColor);
    OnRevive();
}

void Health::GetHealth(int health) {
    // Adds to the health up to the maximum: 8 plus 5 with a maximum of 10 gives 10.
    m_CurrentHealth = std::min(m_CurrentHealth + health, m_MaximumHealth);
    UpdateHealthBar();
}

void DamageOnTouch::OnOverlapBegin(Ref<Collider2D> other) {
    Hurt(other);
}

void DamageOnTouch::Hurt(const Ref<Collider2D>& other) {
    const Ref<SceneObject> touched = other->GetObject();
    if (!m_TargetLayers.Contains(touched->GetLayer()))
        return;
    // A shot does not hurt the one who fired it.
    if (const Ref<Projectile> shot = GetComponent<Projectile>();
        shot && shot->GetOwner() && touched->IsUnder(shot->GetOwner()))
        return;
    // The layer is that of the touched object itself, but the health may sit on a parent. The
    // instigator is this object, so for a shot it is the shot and not its owner.
    if (const Ref<Health> health = touched->GetComponentInParent<Health>())
        health->Damage(m_DamageCaused, GetObject(), m_FlickerDuration, m_InvincibilityDuration);
}

}
