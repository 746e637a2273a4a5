#pragma once

#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/level_manager.h"

namespace Engine {
class Animator;
class Material;
class MeshRenderer;
}

namespace Dudu::Platformer {
class CharacterHorizontalMovement;
class CharacterJump;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

class VulturePointsKeeper;

/// The hero's health with the vulture escape's rules: a harmless touch of an enemy does nothing,
/// every hit ends the points made without one, a talon's poison bites 5 every 3 seconds until an
/// antidote cures it, and death plays the hero's own death clip, whose end ends the run.
class PlayerHealth : public Dudu::Platformer::Health {
public:
    static constexpr int PoisonDamage = 5;
    static constexpr float PoisonInterval = 3;

    void Poison();
    void Poisoned();
    void Antidote();
    bool IsPoisoned() const { return _poisoned; }
    bool IsSick() const { return sick; }

    void Damage(int damage, Ref<SceneObject> instigator, float flickerDuration,
                float invincibilityDuration) override;
    void Kill() override;
    void Revive() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine Sick();
    void Show(const Ref<Material>& material);

    Ref<VulturePointsKeeper> GM;
    Ref<MeshRenderer> meRenderer;
    Ref<Animator> animator;
    float timer = 0;
    bool _poisoned = false;
    Ref<Material> normalMat;
    Ref<Material> poisonMat;
    Ref<Material> invulnerableMat;
    Ref<Template> PoisonEffect;
    RoutineHandle m_Sick;
    bool sick = false;
    Ref<Material> m_Shown;
    RandomGenerator m_Random;

    LUM_TYPE(PlayerHealth)
};

/// The hero's movement rules: once its jumps are spent it flies for a while, slower, and it may
/// not walk back more than 13 units behind the furthest it has gone.
class Direction : public Behaviour {
public:
    static constexpr float FlyingAirTime = 4;
    static constexpr float FlyingSpeed = 4;
    static constexpr float Backtrack = 13;

    float GetProgress() const { return progress; }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Dudu::Platformer::Character> me;
    Ref<Dudu::Platformer::CharacterHorizontalMovement> movement;
    Ref<Dudu::Platformer::CharacterJump> jump;
    Ref<SceneObject> r2d;
    Ref<Animator> animator;
    float currentHeight = 0;
    float previousHeight = 0;
    float speedY = 0;
    float minAir = 0;
    float progress = -std::numeric_limits<float>::infinity();

    LUM_TYPE(Direction)
};

/// Keeps the hero within its own copy of the level's box, which the level builder refreshes as
/// the box moves on: held in at the top and the sides, killed below.
class CharacterLevelBoundsR : public Dudu::Platformer::CharacterLevelBounds {
public:
    void SetLevelBounds();

private:
    std::optional<Rect> GetBounds() const override { return m_Bounds; }

    std::optional<Rect> m_Bounds;

    LUM_TYPE(CharacterLevelBoundsR)
};

}
