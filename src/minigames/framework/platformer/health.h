#pragma once

#include "engine/engine.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {
class AudioSource;
class Image;
class SpriteRenderer;
class Text;
}

namespace Dudu::Platformer {

using namespace Lumtree;

class Character;

/// Shows a health on the screen: a bar that fills by the share of the maximum that is left, and
/// the number beside it.
class HealthBar : public Behaviour {
public:
    void UpdateBar(int current, int maximum);

private:
    Ref<Image> m_Fill;
    Ref<Text> m_Label;

    LUM_TYPE(HealthBar)
};

/// The health of a platformer character, or of anything that can be hurt: damage, with a while of
/// invulnerability and a flicker after a hit, death at none left, and a revival at full health, as
/// a checkpoint brings. A game with rules of its own derives from it.
class Health : public Behaviour {
public:
    /// The one who hurt it, the health now, the damage and the health before.
    Event<Ref<SceneObject>, int, int, int> OnDamageTaken;
    Event<> OnDeath;
    Event<> OnRevive;

    int GetCurrentHealth() const { return m_CurrentHealth; }
    int GetMaximumHealth() const { return m_MaximumHealth; }
    int GetInitialHealth() const { return m_InitialHealth; }
    /// What it starts with, and comes back to at a revival; a level may carry a player's over.
    void SetInitialHealth(int health) { m_InitialHealth = health; }
    bool IsInvulnerable() const { return m_Invulnerable; }
    void DamageDisabled() { m_Invulnerable = true; }
    void DamageEnabled() { m_Invulnerable = false; }

    virtual void Damage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                        float invincibilityDuration);
    virtual void Kill();
    virtual void Revive();
    /// Adds health, as a pick-up does, up to the maximum.
    void GetHealth(int health);

protected:
    void OnStart() override;
    void InitializeHealth();
    /// The hit itself, once a game's rules let it through: the health falls, the effects play, and
    /// a health with none left dies, a player's through its level.
    void ApplyDamage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                     float invincibilityDuration);
    /// Only the fall of the health and the effects of the hit; whether it dies is the caller's.
    void TakeHit(int damage, Ref<SceneObject> instigator, float flickerDuration,
                 float invincibilityDuration);
    void UpdateHealthBar() const;
    Routine Flicker(float seconds);

    Ref<Character> m_Character;
    int m_InitialHealth = 10;
    int m_MaximumHealth = 10;
    int m_CurrentHealth = 0;
    bool m_Invulnerable = false;
    Ref<Template> m_DamageEffect;
    Ref<AudioSource> m_DamageSound;
    bool m_FlickerSpriteOnHit = true;
    Color m_FlickerColor = Color::FromRgb(0xE5484D);
    Ref<SpriteRenderer> m_Sprite;
    Color m_InitialColor = Color::White;
    bool m_Initialized = false;
    Ref<HealthBar> m_HealthBar;

private:
    LUM_TYPE(Health)
};

/// Hurts whatever health enters its trigger, as a trap, a spike or a rat does, and hurts it again
/// while it stays there, as often as the health's invulnerability after each hit lets it.
class DamageOnTouch : public Behaviour, public TriggerListener2D {
protected:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override { Hurt(other); }
    void Hurt(const Ref<Collider2D>& other);

private:
    int m_DamageCaused = 10;
    float m_FlickerDuration = 0.5f;
    float m_InvincibilityDuration = 0.5f;
    /// What it hurts; by default everything.
    LayerMask m_TargetLayers = LayerMask::All;

    LUM_TYPE(DamageOnTouch)
};

}
