#pragma once

#include "engine/engine.h"
#include "minigames/framework/platformer/abilities.h"

namespace Dudu::Platformer {

/// An object that an `ObjectPooler` lends: it goes back to the pool, inactive, once its life is
/// over, and says when it has been set up for its turn.
class PoolableObject : public Behaviour {
public:
    Event<> OnSpawnComplete;

    void TriggerOnSpawnComplete() { OnSpawnComplete(); }
    void Destroy() { GetObject()->SetActive(false); }

private:
    void OnEnable() override;
    Routine EndOfLife(float seconds);

    /// Seconds in play; 0 for as long as its user wants.
    float m_LifeTime = 0;

    LUM_TYPE(PoolableObject)
};

/// Keeps inactive copies of one template under its object and lends them out; it makes more when
/// none is free, as many as its limit allows.
class ObjectPooler : public Behaviour {
public:
    /// A free copy, still inactive; none when all are out and the pool may grow no more.
    Ref<SceneObject> GetPooledGameObject();

private:
    void OnStart() override;
    Ref<SceneObject> AddCopy();

    Ref<Template> m_GameObjectToPool;
    int m_PoolSize = 10;
    bool m_PoolCanExpand = true;
    std::vector<Ref<SceneObject>> m_Pool;

    LUM_TYPE(ObjectPooler)
};

class ProjectileWeapon;

/// A shot that flies along its direction, faster by its acceleration, and hurts what it meets by
/// the `DamageOnTouch` beside it; a pooled one goes back at its life's end.
class Projectile : public Behaviour {
public:
    float Speed = 20;
    float Acceleration = 0;
    Vector3 Direction{1, 0, 0};
    /// The spawner may send it another way.
    bool DirectionCanBeChangedBySpawner = true;
    bool FaceDirection = true;

    virtual void SetDirection(Vector3 direction, Quaternion rotation, bool spawnerIsFacingRight);
    void SetWeapon(Ref<ProjectileWeapon> weapon) { m_Weapon = weapon; }
    void SetOwner(Ref<SceneObject> owner) { m_Owner = owner; }
    Ref<SceneObject> GetOwner() const { return m_Owner; }
    bool IsFacingRight() const { return m_FacingRight; }
    /// Turns it round along x.
    void FlipFacing();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    float m_InitialSpeed = 20;
    bool m_FacingRight = true;
    Ref<ProjectileWeapon> m_Weapon;
    Ref<SceneObject> m_Owner;

    LUM_TYPE(Projectile)
};

/// Fires projectiles from its pool, at most one each `TimeBetweenUses`, from its object's place
/// along its right (or left, when flipped). A game's weapon may aim each shot its own way.
class ProjectileWeapon : public Behaviour {
public:
    float TimeBetweenUses = 0.5f;
    bool Flipped = false;

    void SetOwner(Ref<Character> owner) { m_Owner = owner; }
    Ref<Character> GetOwner() const { return m_Owner; }
    void WeaponStart() { m_Shooting = true; }
    void WeaponStop() { m_Shooting = false; }
    bool IsShooting() const { return m_Shooting; }
    /// One shot now, whatever the time since the last.
    Ref<SceneObject> Shoot();

protected:
    Ref<SceneObject> SpawnProjectile(Vector3 spawnPosition, bool triggerObjectActivation);
    /// Sends a shot just taken from the pool on its way: along the weapon's right, or left when
    /// flipped. A game's weapon may aim and speed it its own way.
    virtual void Launch(const Ref<Projectile>& projectile);
    /// The way along which an unaimed shot goes.
    Vector3 Forward() const;
    /// A pooled object that cannot go back to its pool is reported; a game's weapon may refuse it.
    virtual void OnNotPoolable();
    void OnStart() override;
    void OnFrame() override;

    Ref<ObjectPooler> m_Pooler;
    Ref<Character> m_Owner;
    Vector3 m_ProjectileSpawnOffset;
    bool m_Shooting = false;
    float m_SinceUse = 0;

    LUM_TYPE(ProjectileWeapon)
};

/// Lets a character use the weapon that it holds: the input's "Shoot" button for a player's, or a
/// brain such as `AIShootOnSight` for the game's own.
class CharacterHandleWeapon : public CharacterAbility {
public:
    Ref<ProjectileWeapon> GetWeapon() const { return m_Weapon; }
    void ShootStart();
    void ShootStop();

private:
    void OnStart() override;
    void ProcessAbility() override;

    Ref<ProjectileWeapon> m_Weapon;

    LUM_TYPE(CharacterHandleWeapon)
};

/// Shoots while a target is in sight: a ray along the way its character faces, against the target
/// layers, within the shoot distance.
class AIShootOnSight : public Behaviour {
protected:
    void OnStart() override;
    void OnFrame() override;
    /// Whether the ray meets a target, from the character's place plus the offset.
    bool SeesTarget();

    float m_ShootDistance = 10;
    Vector2 m_RaycastOriginOffset;
    LayerMask m_TargetLayerMask;
    Ref<Character> m_Character;
    Ref<CharacterHandleWeapon> m_HandleWeapon;

    LUM_TYPE(AIShootOnSight)
};

}
