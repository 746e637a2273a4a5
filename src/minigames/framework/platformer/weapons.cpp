/*
 * Fires pooled projectiles for characters, by the player's input or on sight of a target.
 * CharacterHandleWeapon and AIShootOnSight switch the weapon's shooting on and off, and the weapon
 * fires in its own frame step once enough time has passed. For each shot it takes an inactive copy
 * from its ObjectPooler, sets its place and owner, activates it and gives it a direction. A copy
 * is free for another shot as soon as it is inactive again.
 */
#include "minigames/framework/platformer/weapons.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/framework/platformer/platformer_input.h"

LUM_DESCRIBE(Dudu::Platformer::PoolableObject, Engine::Behaviour, Fields(m_LifeTime),
             Methods(Destroy))
LUM_DESCRIBE(Dudu::Platformer::ObjectPooler, Engine::Behaviour,
             Fields(m_GameObjectToPool, m_PoolSize, m_PoolCanExpand))
LUM_DESCRIBE(Dudu::Platformer::Projectile, Engine::Behaviour,
             Fields(Speed, Acceleration, Direction, DirectionCanBeChangedBySpawner, FaceDirection))
LUM_DESCRIBE(Dudu::Platformer::ProjectileWeapon, Engine::Behaviour,
             Fields(TimeBetweenUses, Flipped, m_Pooler, m_ProjectileSpawnOffset),
             Watched(m_Shooting), Methods(WeaponStart, WeaponStop))
LUM_DESCRIBE(Dudu::Platformer::CharacterHandleWeapon, Dudu::Platformer::CharacterAbility,
             Fields(m_Weapon), Methods(ShootStart, ShootStop))
LUM_DESCRIBE(Dudu::Platformer::AIShootOnSight, Engine::Behaviour,
             Fields(m_ShootDistance, m_RaycastOriginOffset, m_TargetLayerMask))

namespace Dudu::Platformer {

// Runs at each activation, so a reused copy gets a new lifetime. A lifetime of 0 or less sets no
// limit.
void PoolableObject::OnEnable() {
    if (m_LifeTime > 0)
        StartRoutine(EndOfLife(m_LifeTime), "EndOfLife");
}

Routine PoolableObject::EndOfLife(float seconds) {
    co_await Seconds(seconds);
    Destroy();
}

// Fills the pool ahead of the first shots; copies already added by an earlier request count
// towards the size.
void ObjectPooler::OnStart() {
    while (std::ssize(m_Pool) < m_PoolSize)
        AddCopy();
}

Ref<SceneObject> ObjectPooler::AddCopy() {
    if (!m_GameObjectToPool)
        throw std::runtime_error(
            fmt::format("The object pooler of '{}' has nothing to pool", GetObject()->GetName()));
    const Ref<SceneObject> copy = Instantiate(m_GameObjectToPool, GetObject());
    // Inactive is what marks a copy as free, so a new one must start that way.
    copy->SetActive(false);
    m_Pool.push_back(copy);
    return copy;
}

// Copies that were destroyed are removed first, as the loop reads each one left. The copy returned
// is still inactive, and the caller must activate it before asking again, or it would get the same
// one. With 3 copies all in use, the pool adds a fourth if it may expand and otherwise returns
// null.
Ref<SceneObject> ObjectPooler::GetPooledGameObject() {
    std::erase_if(m_Pool, [](const Ref<SceneObject>& copy) { return !copy; });
    for (const Ref<SceneObject>& copy : m_Pool) {
        if (!copy->IsActiveSelf())
            return copy;
    }
    return m_PoolCanExpand ? AddCopy() : nullptr;
}

// Acceleration changes `Speed` in flight, so the starting value is kept for the next use.
void Projectile::OnCreate() {
    m_InitialSpeed = Speed;
}

void Projectile::OnEnable() {
    // Each turn from the pool starts at the speed it was made with.
    Speed = m_InitialSpeed;
}

// The facing is compared with what the projectile has now, because a pooled copy keeps its
// mirrored scale between uses; flipping every time would turn it the wrong way on its second shot
// to the left.
void Projectile::SetDirection(Vector3 direction, Quaternion rotation, bool spawnerIsFacingRight) {
    if (DirectionCanBeChangedBySpawner)
        Direction = direction;
    if (m_FacingRight != spawnerIsFacingRight)
        FlipFacing();
    if (FaceDirection)
        GetObject()->SetRotation(rotation);
}

void Projectile::FlipFacing() {
    m_FacingRight = !m_FacingRight;
    Vector3 scale = GetObject()->GetLocalScale();
    scale.x = -scale.x;
    GetObject()->SetLocalScale(scale);
}

void Projectile::OnFrame() {
    // A tenth of its speed a second, as the projectiles' speeds are written.
    GetObject()->MoveBy(Direction * (Speed / 10) * Time::Delta());
    // Comes after the move, so a frame travels at the speed it began with: at speed 100,
    // acceleration 50 and a frame of 0.02 s, a direction of length 1 gives 0.2 units, and the
    // speed becomes 101.
    Speed += Acceleration * Time::Delta();
}

void ProjectileWeapon::OnStart() {
    if (!m_Pooler)
        m_Pooler = GetComponent<ObjectPooler>();
    // Lets the first shot go without a wait.
    m_SinceUse = TimeBetweenUses;
}

// The time also counts while not shooting, so quick taps can't beat the interval. At most one shot
// goes each frame, and the surplus time is dropped: with an interval of 0.2 and frames of 0.15,
// shots come every 0.3 seconds.
void ProjectileWeapon::OnFrame() {
    m_SinceUse += Time::Delta();
    if (m_Shooting && m_SinceUse >= TimeBetweenUses)
        Shoot();
}

Ref<SceneObject> ProjectileWeapon::Shoot() {
    m_SinceUse = 0;
    const Vector3 offset{Flipped ? -m_ProjectileSpawnOffset.x : m_ProjectileSpawnOffset.x,
                         m_ProjectileSpawnOffset.y, m_ProjectileSpawnOffset.z};
    return SpawnProjectile(GetObject()->GetPosition() + offset, true);
}

// Returns null when there is no pooler or no free copy. A copy without a PoolableObject is
// reported but still fired; only its spawn notice is left out.
Ref<SceneObject> ProjectileWeapon::SpawnProjectile(Vector3 spawnPosition,
                                                   bool triggerObjectActivation) {
    const Ref<SceneObject> shot = m_Pooler ? m_Pooler->GetPooledGameObject() : nullptr;
    if (!shot)
        return nullptr;
    const Ref<PoolableObject> poolable = shot->GetComponent<PoolableObject>();
    if (!poolable)
        OnNotPoolable();
    // Place, weapon and owner are set while the copy is inactive, so it doesn't become active
    // where its last flight ended.
    shot->SetPosition(spawnPosition);
    const Ref<Projectile> projectile = shot->GetComponent<Projectile>();
    if (projectile) {
        projectile->SetWeapon(this);
        projectile->SetOwner(m_Owner ? m_Owner->GetObject() : GetObject());
    }
    shot->SetActive(true);
    if (projectile)
        Launch(projectile);
    if (triggerObjectActivation && poolable)
        poolable->TriggerOnSpawnComplete();
    return shot;
}

void ProjectileWeapon::OnNotPoolable() {
    Log::Error("{} is trying to spawn objects that don't have a PoolableObject component.",
               GetObject()->GetName());
}

// The weapon's own right, reversed when Flipped: unrotated and flipped, it is (-1, 0, 0).
Vector3 ProjectileWeapon::Forward() const {
    const Vector3 right = GetObject()->GetRotation() * Vector3::Right;
    return Flipped ? -right : right;
}

// Direction follows Flipped, while the facing comes from the owner if there is one.
// CharacterHandleWeapon keeps the two in agreement by setting Flipped from the character.
void ProjectileWeapon::Launch(const Ref<Projectile>& projectile) {
    projectile->SetDirection(Forward(), GetObject()->GetRotation(),
                             m_Owner ? m_Owner->IsFacingRight() : !Flipped);
}

void CharacterHandleWeapon::OnStart() {
    if (!m_Weapon)
        m_Weapon = GetComponentInChildren<ProjectileWeapon>();
    if (m_Weapon)
        m_Weapon->SetOwner(GetComponent<Character>());
}

void CharacterHandleWeapon::ShootStart() {
    if (m_Weapon && CanAct())
        m_Weapon->WeaponStart();
}

// Unlike ShootStart this doesn't ask CanAct, since a character that may no longer act must still
// be able to stop.
void CharacterHandleWeapon::ShootStop() {
    if (m_Weapon)
        m_Weapon->WeaponStop();
}

// Flipped is updated before shooting can start, so a shot goes the way the character faces. A
// character without input is left as it is here, which lets AIShootOnSight decide.
void CharacterHandleWeapon::ProcessAbility() {
    if (!m_Weapon)
        return;
    m_Weapon->Flipped = !m_Character->IsFacingRight();
    if (!CanAct()) {
        ShootStop();
        return;
    }
    if (const Ref<PlatformerInput> input = m_Character->GetInput())
        input->IsShootHeld() ? ShootStart() : ShootStop();
}

void AIShootOnSight::OnStart() {
    m_Character = GetComponent<Character>();
    m_HandleWeapon = GetComponent<CharacterHandleWeapon>();
}

// Looks straight ahead along the x axis. Just the layers in `m_TargetLayerMask` are queried, so an
// obstacle on another layer doesn't block the view.
bool AIShootOnSight::SeesTarget() {
    const Vector2 look{m_Character->IsFacingRight() ? 1.0f : -1.0f, 0};
    const Vector2 from = GetObject()->GetPosition().XY() + m_RaycastOriginOffset;
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(from, look, m_ShootDistance, QueryFilter(m_TargetLayerMask))) {
        // Not itself, nor its own shots.
        const Ref<SceneObject> met = hit.collider->GetObject();
        if (met == GetObject() || met->IsUnder(GetObject()))
            continue;
        return true;
    }
    return false;
}

// Decides anew each frame, so shooting stops as soon as the target leaves the ray. Both components
// are needed: SeesTarget reads the character without checking it.
void AIShootOnSight::OnFrame() {
    if (!m_Character || !m_HandleWeapon)
        return;
    SeesTarget() ? m_HandleWeapon->ShootStart() : m_HandleWeapon->ShootStop();
}

}
