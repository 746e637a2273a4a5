/*
 * Runs the ride's hazards: saws that travel a path, boxes and obstacles that count down and blow
 * up, the blasts they leave, and vats that splash. A hard enough hit starts a box's countdown,
 * which ends in a blast object that pushes and damages the bodies around it once, then goes when
 * its animation ends. Saws and boxes remember a starting pose, so that a reset can put them back
 * without building them again. Saws also slide out of the way and return for a shutdown.
 */
#include "minigames/escape_ride/hazards.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MovingSawObstacle, Dudu::RestoredAfterPause,
             Fields(moveSpeed, spinSpeed, spinSpeedFactor, spinMovingSpeed, spinIdleSpeed,
                    startTimeOffset, isPingPong, isReversed, exitOffsetPosition, pathNodes),
             Watched(isMoving, isActivated),
             Methods(InitialiseReset, ResetToStart, ShutdownActionStart, ShutdownActionEnd))

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Explosion, Engine::Behaviour,
             Fields(radiusMin, radiusMax, minForce, maxForce, currentAnimtor),
             Methods(Pause, Resume, OnAnimEventComplete))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ExplodingBox, Dudu::RestoredAfterPause,
             Fields(ExplosionTemplate, explodeTime, boxTransform, currentRigidBody, explosionRadius,
                    forceFactor),
             Watched(isCountingDown, isExploded),
             Methods(StartExplosion, Explode, SetVisible, InitialiseReset, ResetToStart,
                     SnapToGround))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::ExplodingObstacle,
             Dudu::Gorvane::EscapeQuelmont::ExplodingBox,
             Fields(explodeForceMin, explosionRadiusMin, explosionRadiusMax, explosionForceFactor,
                    hasStartVelocity, startForce, startForceFactor, startForceMode, startTorque,
                    startTorqueFactor, startTorqueMode))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Vat, Engine::Behaviour,
             Fields(SplashParticleEffectTemplate, currentCollider, isSplashEnabled))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float ExplosionTilt = 8;
constexpr float ExplosionVolume = 0.25f;
constexpr float ExplosionPitchMin = 0.9f;
/// The mass that takes the whole push, and the least share of it.
constexpr float FullPushMass = 90;
constexpr float LeastPushShare = 0.1f;
constexpr float DamageNear = 0.5f;
constexpr float DamageFar = 0.1f;
constexpr float BoxShake = 0.05f;
constexpr float CountdownVolume = 0.3f;
constexpr float SplashRestTime = 1;

constexpr char ShutdownMotionId[] = "shutdown";
constexpr float RetractTime = 0.3f;
constexpr float ReturnTime = 0.2f;
/// A leg with less than this left counts as stopping, and the blade slows.
constexpr float SlowingTime = 0.5f;
constexpr float MovingSpinRate = 20;
constexpr float IdleSpinRate = 5;

}

// The starting pose is stored before the path is advanced by `startTimeOffset`, so a reset returns
// to the true start. A saw without path nodes gets no motion and just spins where it stands.
void MovingSawObstacle::OnCreate() {
    hasAwoken = true;
    currentRigidBody = GetComponent<Body2D>();
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
    if (pathNodes.empty())
        return;
    sequenceMotion = BuildMovementPath(GetObject(), pathNodes, moveSpeed, isPingPong, isReversed,
                                       {this, &MovingSawObstacle::OnLegStarted},
                                       {this, &MovingSawObstacle::OnLegCompleted});
    sequenceMotion->Update(startTimeOffset);
}

// The blade counts as travelling only while more than half a second of its leg remains, so it
// slows before it stops. In a frame of 0.02 s the speed closes 0.4 of the gap to its target when
// travelling, but only 0.1 when idling. The clamp keeps a long frame from overshooting.
void MovingSawObstacle::OnFrame() {
    const MotionPtr leg = sequenceMotion ? sequenceMotion->GetCurrentMotion() : MotionPtr();
    const bool isTravelling = isMoving && leg && leg->GetRemainingTime() > SlowingTime;
    const float target = isTravelling ? spinMovingSpeed : spinIdleSpeed;
    const float rate = isTravelling ? MovingSpinRate : IdleSpinRate;
    spinSpeed = Math::Lerp(spinSpeed, -target, std::clamp(Time::Delta() * rate, 0.0f, 1.0f));
    const Ref<SceneObject> object = GetObject();
    object->SetLocalRotation(object->GetLocalRotation() *
                             Quaternion::Euler(0, 0, spinSpeed * spinSpeedFactor * Time::Delta()));
}

// The path advances with the physics steps and the body follows at once, while the spin is turned
// in OnFrame. Clearing `isActivated` halts the path but not the spin.
void MovingSawObstacle::OnPhysicsStep() {
    if (!isActivated || !sequenceMotion)
        return;
    sequenceMotion->Update(Time::Delta());
    MoveBody();
}

void MovingSawObstacle::MoveBody() {
    if (!currentRigidBody)
        return;
    currentRigidBody->MoveTo(GetObject()->GetPosition().XY());
    currentRigidBody->TurnTo(GetObject()->GetEulerAngles().z);
}

// Takes the present pose as the new start. Call it after the saw has been moved into place, or a
// reset returns it to where it was created.
void MovingSawObstacle::InitialiseReset() {
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
}

// Does nothing before OnCreate has stored a pose, nor during a shutdown, when the sliding motion
// has charge of the position.
void MovingSawObstacle::ResetToStart() {
    if (!hasAwoken || !isActivated)
        return;
    GetObject()->SetLocalPosition(startPosition);
    GetObject()->SetLocalRotation(startRotation);
    if (sequenceMotion) {
        sequenceMotion->Reset();
        // The position is set once more in case resetting the motion moved the object; then the
        // offset is applied again as in OnCreate.
        GetObject()->SetLocalPosition(startPosition);
        sequenceMotion->Update(startTimeOffset);
    }
}

// `isActivated` is cleared first so that the path no longer moves the saw while it slides out. The
// saw jumps to its start, so the slide covers the same stretch wherever on the path it was.
void MovingSawObstacle::ShutdownActionStart() {
    isActivated = false;
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->RemoveById(ShutdownMotionId);
    GetObject()->SetLocalPosition(startPosition);
    auto retract = MakeMotion<PositionMotion>({RetractTime}, startPosition + exitOffsetPosition,
                                              GetObject(), true);
    retract->id = ShutdownMotionId;
    motions->Add(retract);
}

// Both slides share one id, so an end that comes early removes the retraction instead of running
// against it. `isActivated` is not set here; OnReturned runs once the slide back is complete.
void MovingSawObstacle::ShutdownActionEnd() {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    motions->RemoveById(ShutdownMotionId);
    auto back = MakeMotion<PositionMotion>({ReturnTime}, startPosition, GetObject(), true);
    back->id = ShutdownMotionId;
    back->onComplete = {this, &MovingSawObstacle::OnReturned};
    motions->Add(back);
}

void Explosion::OnCreate() {
    GetObject()->SetLocalRotation(
        Quaternion::Euler(0, 0, RandomUtil::GetRange(-ExplosionTilt, ExplosionTilt)));
}

// The forces are given high to low, so the push is `maxForce` at `radiusMin` and falls to
// `minForce` at `radiusMax`. DamageAt works the same way, from 0.5 down to 0.1.
float Explosion::ForceAt(float distance) const {
    return FloatExtensions::Normalize(distance, radiusMin, radiusMax, maxForce, minForce, true);
}

float Explosion::DamageAt(float distance) const {
    return FloatExtensions::Normalize(distance, radiusMin, radiusMax, DamageNear, DamageFar, true);
}

// A mass of 45 takes half the push, one of 4.5 is raised from 0.05 to the least share of 0.1, and
// 180 is held at 1. As the push is an impulse, bodies between 9 and 90 at the same distance gain
// the same speed; heavier ones gain less.
float Explosion::MassShare(float mass) {
    return std::clamp(mass / FullPushMass, LeastPushShare, 1.0f);
}

// The radii and forces are read here and not in OnCreate, because Blast sets them on the new
// object after making it. The sound plays on the environment's object, as this one may be
// destroyed before the clip ends; without an environment there is no sound.
void Explosion::OnStart() {
    const Vector3 center = GetObject()->GetPosition();
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current()) {
        if (const auto audio = GetComponent<AudioPlayer>())
            audio->PlayAudioOn(environment->GetObject(), "explosion", ExplosionVolume,
                               AudioLayerType::SFX, SoundChance::GetRange(ExplosionPitchMin, 1.0f));
    }
    for (const Ref<Collider2D>& collider :
         Physics2D::Overlap(Probe2D::Circle(center.XY(), radiusMax))) {
        // The body must sit on the collider's own object, so scenery without one is passed over.
        const Ref<Body2D> body = collider->GetObject()->GetComponent<Body2D>();
        if (!body)
            continue;
        const Vector3 away = (body->GetObject()->GetPosition() - center).Normalized();
        const float distance = (body->GetPosition() - center.XY()).Length();
        body->AddForce(away.XY() * ForceAt(distance) * MassShare(body->GetMass()),
                       ForceMode::Impulse);
        // Damage goes to each damageable beside the body, as a vector pointing away from the
        // blast. Unlike the push, it is not scaled by mass.
        for (const Ref<ISceneDamageable>& damageable :
             body->GetObject()->GetComponents<ISceneDamageable>())
            damageable->AddDamage(away.XY() * DamageAt(distance));
    }
}

// Stopping the animator also holds back the event at its end, so a paused blast is not destroyed.
// Resume sets the speed to 1, whatever it was before.
void Explosion::Pause() {
    SetEnabled(false);
    if (currentAnimtor)
        currentAnimtor->SetSpeed(0);
}

void Explosion::Resume() {
    SetEnabled(true);
    if (currentAnimtor)
        currentAnimtor->SetSpeed(1);
}

void Explosion::OnAnimEventComplete() {
    Destroy(GetObject());
}

// `explodeTime` is itself counted down, so its full value is kept apart for the reset.
void ExplodingBox::OnCreate() {
    hasAwoken = true;
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    if (boxTransform)
        boxOriginPosition = boxTransform->GetLocalPosition();
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
    resetExplodeTime = explodeTime;
}

void ExplodingBox::OnContactBegin(const Contact2D& contact) {
    if (!isCountingDown && contact.relativeVelocity.Length() > HitThreshold())
        StartExplosion();
}

// The channel is kept so that Blast or a reset can cut the countdown sound. Repeated calls during
// a countdown change nothing.
void ExplodingBox::StartExplosion() {
    if (isCountingDown)
        return;
    isCountingDown = true;
    if (const auto audio = GetComponent<AudioPlayer>())
        countdownAudioChannel =
            audio->PlayAudio("countdown", CountdownVolume, AudioLayerType::SFX, 1, 0, true);
}

// `isCountingDown` stays set after the blast, which keeps new hits from starting another countdown
// until a reset; `isExploded` is what ends the work here.
void ExplodingBox::OnFrame() {
    if (!isCountingDown || isExploded)
        return;
    // The shake is measured from the stored origin, not from the last frame's place, so the box
    // does not drift.
    if (boxTransform)
        boxTransform->SetLocalPosition(boxOriginPosition +
                                       Vector3(0, RandomUtil::GetRangeDirection(0, BoxShake), 0));
    // The clamp makes the test for exactly zero sound: 0.01 s left in a frame of 0.016 s gives 0,
    // and the box explodes in that same frame.
    explodeTime = std::max(explodeTime - Time::Delta(), 0.0f);
    if (explodeTime == 0)
        Explode();
}

// The box is hidden and taken out of the simulation but not destroyed, so ResetToStart can bring
// it back. Its pose and parent are still there for placing the blast.
void ExplodingBox::Blast() {
    isExploded = true;
    SetVisible(false);
    if (currentRigidBody) {
        currentRigidBody->SetSimulated(false);
        currentRigidBody->Sleep();
    }
    if (ExplosionTemplate) {
        const auto [radiusMin, radiusMax, factor] = ExplosionSettings();
        const Ref<SceneObject> blast = Instantiate(ExplosionTemplate, GetObject()->GetParent());
        blast->SetPosition(GetObject()->GetPosition());
        if (const auto explosion = blast->GetComponent<Explosion>()) {
            explosion->radiusMin = radiusMin;
            explosion->radiusMax = radiusMax;
            // The template's forces are scaled on this one instance, while the radii are replaced
            // outright. With a factor of 2, a `minForce` of 100 becomes 200.
            explosion->minForce *= factor;
            explosion->maxForce *= factor;
        }
    }
    StopChannel(countdownAudioChannel);
}

void ExplodingBox::Explode() {
    Blast();
}

void ExplodingBox::SetVisible(bool value) {
    for (const Ref<SpriteRenderer>& sprite :
         GetObject()->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        sprite->SetEnabled(value);
}

// Stores `explodeTime` as it stands, so call it with no countdown running, or later countdowns
// start from the shortened time.
void ExplodingBox::InitialiseReset() {
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
    resetExplodeTime = explodeTime;
}

// The object's pose is restored first because the body's is read from it. Speeds are cleared so
// the box does not carry on its old movement, and the body is put to sleep last, to rest until
// something wakes it.
void ExplodingBox::ResetToStart() {
    if (!hasAwoken)
        return;
    const Ref<SceneObject> object = GetObject();
    object->SetLocalPosition(startPosition);
    object->SetLocalRotation(startRotation);
    if (boxTransform)
        boxTransform->SetLocalPosition(boxOriginPosition);
    if (currentRigidBody) {
        currentRigidBody->SetVelocity({0, 0});
        currentRigidBody->SetAngularVelocity(0);
        currentRigidBody->SetSimulated(true);
        currentRigidBody->SetPosition(object->GetPosition().XY());
        currentRigidBody->SetRotation(object->GetEulerAngles().z);
        currentRigidBody->Sleep();
    }
    // Clearing both flags lets a hit start the countdown again, now from the full time.
    isCountingDown = false;
    isExploded = false;
    explodeTime = resetExplodeTime;
    if (countdownAudioChannel)
        countdownAudioChannel->Destroy();
    countdownAudioChannel = {};
    SetVisible(true);
}

// Casts along the object's own downward direction and rests it on the first hit that counts; with
// none it stays where it is. The object's own colliders are skipped, since the ray starts among
// them.
void ExplodingBox::SnapToGround() {
    const Ref<SceneObject> object = GetObject();
    const std::vector<Ref<Collider2D>> own = object->GetComponents<Collider2D>();
    const auto isOwn = [&](const Ref<Collider2D>& collider) {
        return std::ranges::find(own, collider) != own.end();
    };
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(object->GetPosition().XY(), (-object->GetUp()).XY())) {
        if (isOwn(hit.collider) || (SnapsThroughTriggers() && hit.collider->IsTrigger()))
            continue;
        // Half the first collider's height lifts the object off the surface. With a height of 2, a
        // hit at (3, 1) and a normal of (0, 1), it ends at (3, 2). The height is taken before the
        // object is turned to the slope.
        const float halfHeight = own.empty() ? 0 : own.front()->GetBounds().Size().y / 2;
        const Vector3 normal = hit.normal.WithZ(0);
        object->SetPosition((hit.point.WithZ(0) + normal * halfHeight).WithZ(0));
        object->SetRotation(Quaternion::LookRotation(Vector3::Forward, normal));
        return;
    }
}

void ExplodingObstacle::OnStart() {
    if (!hasStartVelocity)
        return;
    BodyGroup::ThrowIn(GetObject(), startForce * startForceFactor, startForceMode,
                       startTorque * startTorqueFactor, startTorqueMode);
}

// Blast comes first, since it reads this object's place and parent. Unlike a plain box, the
// obstacle is not kept for a reset.
void ExplodingObstacle::Explode() {
    Blast();
    Destroy(GetObject());
}

void Vat::OnCreate() {
    if (!currentCollider)
        currentCollider = GetComponent<Collider2D>();
}

// The wait runs only while splashing is off, and one rest serves the whole vat: a second object
// falling in within that second makes no splash or sound.
void Vat::OnFrame() {
    if (isSplashEnabled)
        return;
    waitSplashTime -= Time::Delta();
    if (waitSplashTime <= 0)
        isSplashEnabled = true;
}

void Vat::Splash(const Ref<Collider2D>& other) {
    if (!isSplashEnabled)
        return;
    if (SplashParticleEffectTemplate && currentCollider) {
        // The effect appears at the point of the vat's collider nearest to the object, not at the
        // object's centre. The rest below begins even when there is no effect to show.
        const Vector2 point = currentCollider->ClosestPoint(other->GetObject()->GetPosition().XY());
        const Ref<SceneObject> splash =
            Instantiate(SplashParticleEffectTemplate, GetObject()->GetParent());
        splash->SetPosition({point.x, point.y, 0});
    }
    isSplashEnabled = false;
    waitSplashTime = SplashRestTime;
    if (const auto audio = GetComponent<AudioPlayer>())
        audio->PlayAudio("oozeHit");
}

// The hit is reported even while the splash rests, so a rider who falls in just after the bike is
// still noticed. The message goes up through the object's parents, so a handler may sit above the
// part that touched the vat.
void Vat::OnOverlapBegin(Ref<Collider2D> other) {
    Splash(other);
    const std::string& tag = other->GetObject()->GetTag();
    if (tag == GameTagName::VEHICLE || tag == GameTagName::CHARACTER)
        other->GetObject()->SendMessageUpwards("OnEventVatHit", Argument(Ref<Component>(this)));
}

}
