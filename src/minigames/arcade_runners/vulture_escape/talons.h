#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/framework/platformer/ai.h"
#include "minigames/framework/platformer/weapons.h"

namespace Engine {
class Animator;
class AudioClip;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

class BuildObstacles;

/// The walking enemy: it follows the hero along x, shoots when near, bites (and poisons) when
/// very near, jumps the walls in its way, and backs off a while from a talon nearer the hero so
/// that they do not bunch up. The further on its block, the faster it walks.
class TalonAI : public Dudu::Platformer::AIFollow, public TriggerListener2D {
public:
    static constexpr float ShootDistance = 5;
    static constexpr float BiteDistance = 1.1f;
    static constexpr float BiteLength = 1;
    static constexpr float MoveAwayTime = 4;

    int GetDificulty() const { return dificulty; }
    bool IsMovingAway() const { return movingAway; }
    bool IsBiting() const { return atack; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    Routine MoveAway();
    void Shoot(bool shooting);

    Ref<TalonAI> other;
    RoutineHandle moveAway;
    Ref<AudioClip> poisonSound;
    bool movingAway = false;
    Ref<Dudu::Platformer::CharacterHandleWeapon> _characterShoot;
    Ref<Dudu::Platformer::CharacterJetpack> m_Jetpack;
    Ref<Animator> animator;
    bool atack = false;
    bool pAtack = false;
    float timer = 0;
    Ref<BuildObstacles> build;
    int dificulty = 1;
    float m_JetpackDistance = 3;

    LUM_TYPE(TalonAI)
};

/// A talon's gun, whose shots speed up the further on the level its block is.
class TalonWeapon : public Dudu::Platformer::ProjectileWeapon {
public:
    int GetDificulty() const { return dificulty; }

protected:
    void Launch(const Ref<Dudu::Platformer::Projectile>& projectile) override;

private:
    void OnStart() override;

    int dificulty = 1;

    LUM_TYPE(TalonWeapon)
};

}
