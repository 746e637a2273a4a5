#pragma once

#include "minigames/framework/platformer/weapons.h"

namespace Engine {
class AudioClip;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

/// Hangs over an obstacle block and, every 2 seconds, may throw one of its ten spinning axes down
/// at a slant; from the block 6 on it always throws, and from the block 5 on at steeper angles.
class AxThrower : public Behaviour {
public:
    static constexpr int AxeCount = 10;
    static constexpr float ThrowInterval = 2;

    void SetThrower(bool left, int dificulty);
    bool IsLeft() const { return m_Left; }
    int GetDificulty() const { return m_Dificulty; }
    void Throw();
    /// The first axe not in flight; none when all are.
    Ref<SceneObject> GiveMeAx();
    /// The slope of the next throw.
    float Ymod();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<AudioClip> ThrowSound;
    Ref<Template> Ax;
    std::vector<Ref<SceneObject>> axes;
    float timer = 0;
    RandomGenerator random;
    Vector3 dir;
    bool m_Left = true;
    int m_Dificulty = 1;
    float _x = -1;
    float spin = 10;

    LUM_TYPE(AxThrower)
};

/// Spins an axe about z, a few degrees each physics step.
class AxRotation : public Behaviour {
public:
    void SetRotation(float degrees) { rotation = degrees; }

private:
    void OnPhysicsStep() override;

    Vector3 rot;
    float rotation = 10;

    LUM_TYPE(AxRotation)
};

/// A statue that watches along its facing and, with the hero in sight, fires a 4-second burst.
class StatueShoot : public Dudu::Platformer::AIShootOnSight {
public:
    static constexpr float BurstLength = 4;

    void StopShooting();
    bool IsShooting() const { return shooting; }

private:
    void OnFrame() override;

    float burstDuration = 0;
    bool shooting = false;

    LUM_TYPE(StatueShoot)
};

/// The statue's gun: each burst's shots sweep up and down by a pattern that the level's progress
/// picks, and fly faster the further on the level is.
class StatueWeapon : public Dudu::Platformer::ProjectileWeapon {
public:
    /// The tilt of the next shot of its burst.
    Vector3 DirectionModifier();
    void SetDificulty();
    int GetDificulty() const { return dificulty; }
    int GetNumShots() const { return numShots; }

protected:
    void Launch(const Ref<Dudu::Platformer::Projectile>& projectile) override;
    /// A statue's shot fails outright.
    void OnNotPoolable() override;

private:
    void OnStart() override;

    uint8_t count = 0;
    float startY_mod = 0;
    float y_mod = 0;
    float y_step = 0;
    bool first = true;
    uint8_t numShots = 0;
    RandomGenerator random;
    int dificulty = 1;

    LUM_TYPE(StatueWeapon)
};

/// A statue's shot, which turns to face the way it is sent.
class StatueProjectile : public Dudu::Platformer::Projectile {
public:
    void SetDirection(Vector3 newDirection, Quaternion newRotation,
                      bool spawnerIsFacingRight) override;

    LUM_TYPE(StatueProjectile)
};

}
