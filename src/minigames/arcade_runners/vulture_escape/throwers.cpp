/*
 * Runs two kinds of hazard. An AxThrower makes its axes once, keeps the idle ones inactive and
 * throws a free one on a timer. A statue works in three parts: StatueShoot starts a burst when its
 * ray meets a target, StatueWeapon picks the burst's pattern and bends each shot, and
 * StatueProjectile takes the direction it is given. A burst ends by time in StatueShoot or by
 * count in StatueWeapon, and both ways go through StopShooting.
 */
#include "minigames/arcade_runners/vulture_escape/throwers.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/arcade_runners/vulture_escape/level_builder.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/sound_service.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::AxThrower, Engine::Behaviour, Fields(ThrowSound, Ax),
             Watched(axes, timer, m_Left, m_Dificulty), Methods(Throw))
LUM_DESCRIBE(ArcadeRunners::Vulture::AxRotation, Engine::Behaviour, Fields(rotation))
LUM_DESCRIBE(ArcadeRunners::Vulture::StatueShoot, Dudu::Platformer::AIShootOnSight,
             Watched(burstDuration, shooting), Methods(StopShooting))
LUM_DESCRIBE(ArcadeRunners::Vulture::StatueWeapon, Dudu::Platformer::ProjectileWeapon,
             Watched(count, y_mod, numShots, dificulty))
LUM_DESCRIBE(ArcadeRunners::Vulture::StatueProjectile, Dudu::Platformer::Projectile)

namespace ArcadeRunners::Vulture {
namespace {

// Only the room reserved in the list; AxeCount decides how many axes are made.
constexpr int AxeRoom = 15;
constexpr float Spin = 10;
/// Throwers of later blocks always throw; the others one time in three.
constexpr int AlwaysThrowsAfter = 5;
// From this difficulty on, each throw gets a random slope instead of the steady one.
constexpr int SteepFrom = 5;
// The tangent of -30 degrees: 0.577 down for each 1 across.
constexpr float SteadySlope = -0.57735026f;
constexpr int SteepestDegrees = -60, SteepTop = -10;

struct Burst {
    float timeBetweenShots;
    // The burst ends on the first shot past this number.
    uint8_t shots;
    // In degrees. Its absolute value is also the height from which the sweep starts over.
    float startY;
    float step;
};

/// By difficulty 1, 2, 3 (odd roll, even roll) and 4 or more (odd roll, even roll).
constexpr Burst Steady{0.5f, 4, 0, 0};
// Each shot adds the step first, so the angles run 0, 30, 0, 30 and -30 itself is not fired.
constexpr Burst Waving{0.4f, 6, -30, 30};
// Climbs -25, -10, 5, 20, 35, 50 and then starts again at -25; the limit of 40 is tested before
// the step is added, so 50 still occurs.
constexpr Burst SweepingOdd{0.3f, 10, -40, 15};
constexpr Burst SweepingEven{0.01f, 5, -30, 15};
constexpr Burst StormOdd{0.2f, 15, -40, 10};
constexpr Burst StormEven{0.01f, 10, -40, 10};

}

// Has to come before OnStart, which turns the side into rotation, direction and spin once. The
// difficulty is read at every throw.
void AxThrower::SetThrower(bool left, int dificulty) {
    m_Left = left;
    m_Dificulty = dificulty;
}

void AxThrower::OnStart() {
    axes.clear();
    axes.reserve(AxeRoom);
    // Without an axe to copy the list stays empty, and Throw then finds none and returns.
    for (int i = 0; Ax && i < AxeCount; ++i) {
        const Ref<SceneObject> axe = Instantiate(Ax, GetObject());
        axe->SetActive(false);
        axes.push_back(axe);
    }
    dir = {};
    GetObject()->SetRotation(Quaternion::Euler(0, m_Left ? 0 : -180, 0));
    _x = m_Left ? -1.0f : 1.0f;
    spin = m_Left ? Spin : -Spin;
}

void AxThrower::OnFrame() {
    timer += Time::Delta();
    if (timer <= ThrowInterval)
        return;
    if (m_Dificulty > AlwaysThrowsAfter || random.Next(0, 3) == 2)
        Throw();
    // Reset whether or not an axe was thrown, so a failed roll waits a full interval for the next.
    timer = 0;
}

// An inactive axe is a free one. Null means that all are in use, and the throw is skipped.
Ref<SceneObject> AxThrower::GiveMeAx() {
    for (const Ref<SceneObject>& axe : axes) {
        if (axe && !axe->IsActiveSelf())
            return axe;
    }
    return nullptr;
}

// Whole degrees from -60 to -11, which gives slopes from about -1.73 to -0.19. Below the steep
// difficulty the draw is made but not used.
float AxThrower::Ymod() {
    const int degrees = random.Next(SteepestDegrees, SteepTop);
    return m_Dificulty >= SteepFrom ? std::tan(float(degrees) * Math::DegToRad) : SteadySlope;
}

void AxThrower::Throw() {
    const Ref<SceneObject> axe = GiveMeAx();
    if (!axe)
        return;
    // The axe is still inactive here, so the search has to include inactive objects.
    if (const Ref<AxRotation> rotation =
            axe->GetComponentInChildren<AxRotation>(Search::WithInactive))
        rotation->SetRotation(spin);
    dir.x = _x;
    dir.y = Ymod();
    dir.z = 0;
    if (const auto projectile = axe->GetComponent<Dudu::Platformer::Projectile>()) {
        projectile->Direction = dir;
        projectile->Acceleration = float(m_Dificulty);
    }
    // Moved before it is switched on, so that it does not show where its last flight ended.
    axe->SetPosition(GetObject()->GetPosition());
    axe->SetActive(true);
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance())
        sound->PlaySound(ThrowSound, GetObject()->GetPosition());
}

void AxRotation::OnPhysicsStep() {
    rot.z += rotation;
    // In the world, not under the thrower, which a right thrower turns round: so its axes
    // tumble the other way, the way they fly.
    GetObject()->SetRotation(Quaternion::Euler(rot.x, rot.y, rot.z));
}

void StatueShoot::OnFrame() {
    if (!m_Character || !m_HandleWeapon)
        return;
    const bool facingRight = m_Character->IsFacingRight();
    const Vector2 look{facingRight ? 1.0f : -1.0f, 0};
    // The offset is mirrored with the facing, so the ray starts on the side that the statue looks
    // to.
    const Vector2 offset{facingRight ? m_RaycastOriginOffset.x : -m_RaycastOriginOffset.x,
                         m_RaycastOriginOffset.y};
    bool sees = false;
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(GetObject()->GetPosition().XY() + offset, look, m_ShootDistance,
                               QueryFilter(m_TargetLayerMask))) {
        const Ref<SceneObject> met = hit.collider->GetObject();
        // The ray can meet the statue's own colliders or those of its children; these hits are
        // passed over, and the first other one counts as a sighting.
        if (met != GetObject() && !met->IsUnder(GetObject())) {
            sees = true;
            break;
        }
    }
    // A target that stays in view does not restart a running burst. The time then runs to
    // BurstLength, and the next sighting after that begins a new one.
    if (sees && !shooting) {
        m_HandleWeapon->ShootStart();
        burstDuration = 0;
        shooting = true;
        return;
    }
    burstDuration += Time::Delta();
    if (burstDuration > BurstLength)
        StopShooting();
}

void StatueShoot::StopShooting() {
    if (m_HandleWeapon)
        m_HandleWeapon->ShootStop();
    shooting = false;
}

void StatueWeapon::OnStart() {
    ProjectileWeapon::OnStart();
    first = true;
    const Ref<LevelBuilder> builder = FindComponent<LevelBuilder>();
    // Integer division: blocks up to 3 give 1, 4 and 5 give 2, 6 and 7 give 3, and 8 gives 4.
    // Without a builder it is 1.
    dificulty = std::max(1, builder ? builder->GetObstacleblockNumber() / 2 : 1);
}

// The roll matters from difficulty 3 on; 1 and 2 have a single pattern each.
void StatueWeapon::SetDificulty() {
    const bool odd = random.Next() % 2 == 1;
    const Burst& burst = dificulty <= 1   ? Steady
                         : dificulty == 2 ? Waving
                         : dificulty == 3 ? (odd ? SweepingOdd : SweepingEven)
                                          : (odd ? StormOdd : StormEven);
    TimeBetweenUses = burst.timeBetweenShots;
    numShots = burst.shots;
    startY_mod = burst.startY;
    y_step = burst.step;
}

// Gives the upward part of the next shot and moves the burst on. The first call of a burst picks
// its pattern.
Vector3 StatueWeapon::DirectionModifier() {
    if (first) {
        SetDificulty();
        first = false;
        y_mod = startY_mod;
    }
    ++count;
    if (y_mod >= std::abs(startY_mod))
        y_mod = startY_mod;
    y_mod += y_step;
    // With the steady pattern's 4, the fifth call gets here: it stops the statue and has the next
    // call pick a new pattern, but still returns a direction for its own shot.
    if (count > numShots) {
        count = 0;
        if (const Ref<StatueShoot> statue = GetComponentInParent<StatueShoot>())
            statue->StopShooting();
        first = true;
    }
    return {0, std::tan(y_mod * Math::DegToRad), 0};
}

void StatueWeapon::OnNotPoolable() {
    throw std::runtime_error(
        fmt::format("{} is trying to spawn objects that don't have a PoolableObject component.",
                    GetObject()->GetName()));
}

void StatueWeapon::Launch(const Ref<Dudu::Platformer::Projectile>& projectile) {
    projectile->SetDirection(DirectionModifier() + Forward(), GetObject()->GetRotation(),
                             m_Owner ? m_Owner->IsFacingRight() : !Flipped);
    // Difficulty 1 gives 10, difficulty 4 gives 16.
    projectile->Speed = projectile->Acceleration = float(dificulty * 2 + 8);
}

void StatueProjectile::SetDirection(Vector3 newDirection, Quaternion newRotation,
                                    bool spawnerIsFacingRight) {
    if (DirectionCanBeChangedBySpawner)
        Direction = newDirection;
    // Turns the projectile only if it faces the other way from its spawner, as a flip without this
    // test would turn a matching one away.
    if (IsFacingRight() != spawnerIsFacingRight)
        FlipFacing();
    if (FaceDirection)
        GetObject()->SetRotation(newRotation);
}

}
