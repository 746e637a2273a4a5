/*
 * Runs a creature that hops about the track, clings to the bike and bites it until the bike is
 * lost or its hits run out. Vorpuff holds what the states share: target, attack location, hit
 * count and flags. Roaming leads by TryAttack to the glide, the glide to the biting, and both fall
 * back to roaming once the bike cannot be attacked. AddDamage leads to the dead state, whose
 * shrinking ends in the inactive one, and ResetToStart begins again with roaming. Cries and bite
 * sounds are throttled through counters in the manager's session data, shared by all Vorpuffs.
 */
#include "minigames/escape_ride/vorpuff.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/controls/screen_press.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffBodyBounceEffect, Dudu::DisabledWhilePaused,
             Fields(minScale, maxScale, friction, spring, scaleFactor),
             Watched(velocity, currentScale, originScale), Methods(ResetScale))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Vorpuff, Engine::Behaviour,
             Fields(onKilled, DamageImpactTemplates, currentRigidBody, pressSceneTriggerCollider,
                    pressAttachedTriggerCollider, bodyCollider, bodyBounceEffect, bounceMinForce,
                    bounceMaxForce, damageMin, damageMax, moveSpeed, minAttackTime, maxAttackTime,
                    nearAttackDistance, uprightTurnFactor, uprightAngleMin, maxAngularVelocity,
                    hitCount, isResettable, comTransform),
             Watched(vehicleTarget, isAttacking, isAlive, isInteractionEnabled, attackLocation),
             Methods(Pause, Resume, InitialiseReset, ResetToStart, AddDamage))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffRoamingState,
             Dudu::Gorvane::EscapeQuelmont::VorpuffState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffMoveToAttackState,
             Dudu::Gorvane::EscapeQuelmont::VorpuffState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffAttackState,
             Dudu::Gorvane::EscapeQuelmont::VorpuffState, Watched(nextAttackTime))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffDeadState,
             Dudu::Gorvane::EscapeQuelmont::VorpuffState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffInActiveState,
             Dudu::Gorvane::EscapeQuelmont::VorpuffState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::VorpuffSpawner,
             Dudu::Gorvane::EscapeQuelmont::TrackSpawner, Fields(SpawnTemplates))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr float ImpactBounceMin = 0.2f;
constexpr float ImpactBounceMax = 0.4f;
constexpr float ImpactBounceTime = 0.1f;
constexpr float ImpactHoldTime = 0.05f;

/// At most this many of one sound at once.
constexpr int MostSounds = 2;
constexpr float DeathCryGap = 0.15f;
constexpr float BiteSoundGap = 0.25f;
constexpr float PitchMin = 0.9f;
constexpr float PitchMax = 1.1f;

// Roaming.
constexpr float GroundProbeLength = 4;
constexpr float UprightQuarterTurn = 90;
constexpr float StayBounceShare = 0.2f;
constexpr float OffGroundBounceShare = 0.5f;
// Wider and flatter at once, which reads as a squash. A bounce force of 2 gives the body effect a
// velocity of (1, -0.4, 0).
constexpr Vector3 SquashKick{0.5f, -0.2f, 0};

// Biting.
/// Without a surface to bite, the bites show this far above it.
constexpr float BitePointRise = 0.3f;
constexpr float BiteSpread = 0.3f;

// Death.
constexpr float FlingDelay = 0.3f;
constexpr Vector2 FlingImpulse{27, 45};
constexpr float FlingSpin = 8;
constexpr float ShrinkDelay = 0.6f;
constexpr float ShrinkTime = 2;
constexpr float ShrinkScale = 0.1f;
constexpr char DeathMotionId[] = "vorpuff death";

bool VorpuffIsGround(const Ref<Collider2D>& collider) {
    return collider && TrackObjectName::IsNamed(collider->GetObject(), TrackObjectName::GROUND);
}

// Empty when there is no manager, so that callers can skip scoring and sound with a single test.
Ref<EscapeQuelmontGameManager> EscapeManager() {
    return EscapeQuelmontGameManager::IsAvailable() ? EscapeQuelmontGameManager::Instance()
                                                    : Ref<EscapeQuelmontGameManager>();
}

}

// The bounce of its body.

void VorpuffBodyBounceEffect::OnCreate() {
    originScale = currentScale = GetObject()->GetLocalScale();
}

void VorpuffBodyBounceEffect::OnFrame() {
    // A damped spring: the pull grows with the distance from the original size. At scale 0.8 of 1,
    // with spring 0.5, friction 0.9 and no velocity yet, the new velocity is 0.2 * 0.5 * 0.9 =
    // 0.09, back towards full size.
    velocity = (velocity + (originScale - currentScale) * spring) * friction;
    currentScale += Vector3::Scale(velocity, scaleFactor) * Time::Delta();
    // Keeps a hard bounce from turning the sprite inside out or blowing it up. Should a minimum
    // exceed its maximum, the minimum wins.
    currentScale = Vector3::Max(minScale, Vector3::Min(maxScale, currentScale));
    GetObject()->SetLocalScale(currentScale);
}

void VorpuffBodyBounceEffect::ResetScale() {
    GetObject()->SetLocalScale(originScale);
}

// The states use this reference without testing it, so a state has to sit on the same object as
// its Vorpuff.
void VorpuffState::OnCreate() {
    vorpuff = GetComponent<Vorpuff>();
}

// The Vorpuff.

void Vorpuff::OnCreate() {
    // OnEnable and ResetToStart do nothing until this is set, because they rely on the parent,
    // body and colliders gathered here.
    hasAwoken = true;
    parentTransform = GetObject()->GetParent();
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    SetCenterOfMass();
    colliders = GetComponentsInChildren<Collider2D>();
    RefreshCurrentTarget();
}

void Vorpuff::OnEnable() {
    // Coming back from a pause is no new start: a clinging Vorpuff keeps its hold.
    if (hasAwoken && isAlive && !isPaused)
        SetState<VorpuffRoamingState>();
}

// Called again at each start of roaming and at a reset, since dying moves the centre of mass to
// the body's origin.
void Vorpuff::SetCenterOfMass() {
    if (currentRigidBody && comTransform)
        currentRigidBody->SetCenterOfMass(comTransform->GetLocalPosition().XY());
}

Ref<MotionManager> Vorpuff::Motions() {
    return GetOrAddComponent<MotionManager>();
}

bool Vorpuff::HasVehicleAvailableForAttack() const {
    return vehicleTarget && vehicleTarget->IsAvailableForAttack();
}

// The old target is released first, while vehicleTarget still points to it; after the search its
// colliders could no longer be reached from here. The bike found may itself be unavailable, for
// instance already wrecked, so the result tells whether it can be attacked and not just whether
// one exists.
bool Vorpuff::RefreshCurrentTarget() {
    if (!HasVehicleAvailableForAttack())
        SetIgnoreCollisionWithTarget(true);
    vehicleTarget = FindComponent<Motorbike>();
    if (HasVehicleAvailableForAttack())
        SetIgnoreCollisionWithTarget(false);
    return HasVehicleAvailableForAttack();
}

// Covers the bike's colliders and those of the rider attached to it, but only against the body
// collider; the press triggers are not touched.
void Vorpuff::SetIgnoreCollisionWithTarget(bool value) {
    if (!vehicleTarget || !bodyCollider)
        return;
    for (const Ref<Collider2D>& part : vehicleTarget->colliders)
        if (part)
            bodyCollider->Ignore(part, value);
    if (const Ref<Character> rider = vehicleTarget->attachedCharacter)
        for (const Ref<Collider2D>& part : rider->colliders)
            if (part)
                bodyCollider->Ignore(part, value);
}

void Vorpuff::ClearVehicleTarget() {
    if (!vehicleTarget)
        return;
    // Collisions with a bike that can still be attacked stay on, as a roaming Vorpuff has to touch
    // it to attack again.
    if (!HasVehicleAvailableForAttack())
        SetIgnoreCollisionWithTarget(true);
    vehicleTarget = {};
}

// Hangs the Vorpuff below the location's container, or below the location itself if it has none,
// so that it travels with the bike. The press trigger changes along with the parent, and
// ParentToScene undoes both.
void Vorpuff::ParentToAttackLocation() {
    if (!attackLocation)
        return;
    const Ref<SceneObject> container = attackLocation->containerTransform
                                           ? attackLocation->containerTransform
                                           : attackLocation->GetObject();
    if (GetObject()->GetParent() != container)
        GetObject()->SetParent(container, true);
    if (pressSceneTriggerCollider)
        pressSceneTriggerCollider->SetEnabled(false);
    if (pressAttachedTriggerCollider)
        pressAttachedTriggerCollider->SetEnabled(true);
}

void Vorpuff::ParentToScene() {
    if (GetObject()->GetParent() != parentTransform)
        GetObject()->SetParent(parentTransform, true);
    // The time below the bike's part may have left another local scale behind, so the size is put
    // back to one.
    GetObject()->SetLocalScale(Vector3::One);
    if (pressSceneTriggerCollider)
        pressSceneTriggerCollider->SetEnabled(true);
    if (pressAttachedTriggerCollider)
        pressAttachedTriggerCollider->SetEnabled(false);
}

void Vorpuff::SetBodyColliderEnabled(bool value) {
    if (bodyCollider)
        bodyCollider->SetEnabled(value);
}

void Vorpuff::SetVisible(bool value) {
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>())
        renderer->SetEnabled(value);
}

Ref<Collider2D> Vorpuff::PressCollider() const {
    return isAttacking ? pressAttachedTriggerCollider : pressSceneTriggerCollider;
}

bool Vorpuff::InputHitTest(Vector2 screenPosition) const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider2D> pressed = PressCollider();
    if (!camera || !pressed)
        return false;
    // Takes everything along the ray, triggers included, so that something lying over the Vorpuff
    // does not swallow the press.
    const auto hits = Physics2D::Pierce(camera->ScreenPointToRay(screenPosition),
                                        {QueryFilter::UsualLayers, Triggers::Hit});
    return std::ranges::any_of(hits, [&](const auto& hit) { return hit.collider == pressed; });
}

bool Vorpuff::IsPressed() const {
    return WasPressedOn([this](Vector2 point) { return InputHitTest(point); });
}

void Vorpuff::AddDamage() {
    if (!isAlive)
        return;
    --hitCount;
    // Impact and damage report come before the death below, so the last hit is counted as a hit
    // too and not only as a kill.
    PlayImpact();
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeManager())
        manager->onVorpuffDamaged();
    if (hitCount == 0)
        SetState<VorpuffDeadState>();
}

void Vorpuff::PlayImpact() {
    // A second hit may land in the middle of the first one's bounce. Going back to full size and
    // dropping the old motion keeps the new bounce from starting at a half-changed size and adding
    // to it.
    GetObject()->SetLocalScale(Vector3::One);
    Motions()->Remove(GetObject());
    Motions()->Add(MotionUtil::ScaleBounce(RandomUtil::GetRange(ImpactBounceMin, ImpactBounceMax),
                                           ImpactBounceTime, ImpactHoldTime, GetObject()));
}

// `playing` and `lastRealTime` belong to the caller's record and are shared by all Vorpuffs using
// that sound. With a gap of 0.25 and a sound started at 10.0, a request at 10.2 is dropped, while
// one at 10.3 plays if fewer than two are still running.
void Vorpuff::PlayThrottledSound(const char* name, int& playing, float& lastRealTime, float now,
                                 float gap, float volumeMin, float volumeMax) {
    if (playing >= MostSounds || now - lastRealTime <= gap)
        return;
    const auto audio = GetComponent<AudioPlayer>();
    if (!audio)
        return;
    const Ref<AudioChannel> channel =
        audio->PlayAudio(name, SoundChance::GetRange(volumeMin, volumeMax), AudioLayerType::SFX,
                         SoundChance::GetRange(PitchMin, PitchMax));
    if (!channel)
        return;
    // Counted only once a channel was really given, so a sound that failed to start takes no slot
    // and delays no other.
    ++playing;
    lastRealTime = now;
    // The count lives in the ride's record, so its owner is the manager that outlives us.
    const Ref<EscapeQuelmontGameManager> manager = EscapeManager();
    int* count = &playing;
    const Ref<Tracked> owner = manager ? Ref<Tracked>(manager) : Ref<Tracked>(this);
    channel->onComplete.Add(owner, [count] { *count = std::max(0, *count - 1); });
}

void Vorpuff::OnPhysicsStep() {
    if (!currentRigidBody)
        return;
    const float spin = currentRigidBody->GetAngularVelocity();
    // Limits the speed and keeps the direction: with a maximum of 300, a spin of -450 becomes
    // -300. Hard knocks and the upright torque could otherwise wind it up without bound.
    if (std::abs(spin) > maxAngularVelocity)
        currentRigidBody->SetAngularVelocity(std::copysign(maxAngularVelocity, spin));
}

// Position and rotation are noted relative to the present parent, so this must run while the
// Vorpuff hangs in the scene and not on a bike.
void Vorpuff::InitialiseReset() {
    startPosition = GetObject()->GetLocalPosition();
    startRotation = GetObject()->GetLocalRotation();
    parentTransform = GetObject()->GetParent();
    startHitCount = hitCount;
}

void Vorpuff::ResetToStart() {
    if (!hasAwoken || !isResettable)
        return;
    // A Vorpuff that died comes back whole: its death's motions stop, its size and bounce return.
    Motions()->Clear();
    // The parent comes first: the start position and rotation are local to it and would land
    // elsewhere while the Vorpuff still hung on the bike.
    GetObject()->SetParent(parentTransform, true);
    GetObject()->SetLocalPosition(startPosition);
    GetObject()->SetLocalRotation(startRotation);
    GetObject()->SetLocalScale(Vector3::One);
    if (bodyBounceEffect) {
        bodyBounceEffect->SetEnabled(true);
        bodyBounceEffect->ResetScale();
    }
    isInteractionEnabled = true;
    hitCount = startHitCount;
    isAttacking = false;
    isAlive = true;
    SetCenterOfMass();
    RefreshCurrentTarget();
    SetVisible(true);
    // The old state is taken off before roaming starts, so that a Vorpuff which was roaming
    // already gets a fresh start as well.
    RemoveState();
    SetBodyColliderEnabled(true);
    // An inactive Vorpuff is left without a state; OnEnable starts its roaming once it is switched
    // on.
    if (GetObject()->IsActive())
        SetState<VorpuffRoamingState>();
}

void Vorpuff::Pause() {
    if (isPaused)
        return;
    // Set ahead of the switch-off, and the early return above keeps a second Pause from noting the
    // paused state as the one to go back to.
    isPaused = true;
    wasPauseEnabled = IsEnabled();
    SetEnabled(false);
    // Looked up directly and not through Motions(), which would add a manager just to switch it
    // off.
    if (const auto motions = GetComponent<MotionManager>())
        motions->SetEnabled(false);
}

void Vorpuff::Resume() {
    if (!isPaused)
        return;
    // Has to come before isPaused is cleared: OnEnable then still sees the pause and leaves the
    // state alone. The other way round, a biting Vorpuff would drop off the bike at every resume.
    SetEnabled(wasPauseEnabled);
    isPaused = false;
    if (const auto motions = GetComponent<MotionManager>())
        motions->SetEnabled(true);
}

// Roaming.

void VorpuffRoamingState::Startup() {
    Vorpuff& self = *vorpuff;
    self.SetCenterOfMass();
    if (self.currentRigidBody)
        self.currentRigidBody->SetBodyType(BodyType::Dynamic);
    self.SetBodyColliderEnabled(true);
    self.ParentToScene();
    self.ClearVehicleTarget();
}

void VorpuffRoamingState::OnFrame() {
    if (!vorpuff->HasVehicleAvailableForAttack())
        vorpuff->RefreshCurrentTarget();
}

void VorpuffRoamingState::OnPhysicsStep() {
    const Ref<Body2D> body = vorpuff->currentRigidBody;
    if (!body)
        return;
    // World up stands in when the probe finds no ground, so it also rights itself in the air. Its
    // own colliders are passed over, since the ray starts inside them.
    Vector2 normal{0, 1};
    const std::vector<Ref<Collider2D>>& own = vorpuff->OwnColliders();
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(GetObject()->GetPosition().XY(), {0, -1}, GroundProbeLength))
        if (hit.collider && std::ranges::find(own, hit.collider) == own.end()) {
            normal = hit.normal;
            break;
        }
    const Vector2 up = (GetObject()->GetRotation() * Vector3::Up).XY();
    const float tilt = Vector2::SignedAngle(up, normal);
    // A quarter turn off upright pulls with the whole factor.
    if (std::abs(tilt) > vorpuff->uprightAngleMin)
        body->AddTorque(tilt / UprightQuarterTurn * vorpuff->uprightTurnFactor, ForceMode::Force);
}

void VorpuffRoamingState::OnContactStay(const Contact2D& contact) {
    Bounce(contact, StayBounceShare);
}

void VorpuffRoamingState::Bounce(const Contact2D& contact, float share) {
    const Ref<Body2D> body = vorpuff->currentRigidBody;
    // Only the body collider bounces; a contact of any other collider on the Vorpuff would add a
    // further push in the same step.
    if (!body || contact.points.empty() || contact.own != vorpuff->bodyCollider)
        return;
    // A draw of 10 with the stay share of 0.2 pushes with 2 on the ground and with 1 against
    // anything else. The push follows the normal of the first contact point, away from the
    // surface.
    float force = RandomUtil::GetRange(vorpuff->bounceMinForce, vorpuff->bounceMaxForce) * share;
    if (!VorpuffIsGround(contact.other))
        force *= OffGroundBounceShare;
    body->AddForce(contact.points.front().normal * force, ForceMode::Impulse);
    if (vorpuff->bodyBounceEffect)
        vorpuff->bodyBounceEffect->velocity = SquashKick * force;
}

// Needs a collider tagged as a vehicle and a target that can be attacked. Without a location to
// hold on to, it simply goes on roaming and may try again at a later touch.
void VorpuffRoamingState::TryAttack(const Ref<Collider2D>& other) {
    if (!other || other->GetObject()->GetTag() != GameTagName::VEHICLE ||
        !vorpuff->HasVehicleAvailableForAttack())
        return;
    const Ref<MotorbikeAttackLocation> location =
        vorpuff->vehicleTarget->GetNearestAttackLocation(GetObject()->GetPosition());
    if (!location)
        return;
    // Stored before the state changes, because the glide's Startup hangs the Vorpuff on this
    // location.
    vorpuff->attackLocation = location;
    vorpuff->SetState<VorpuffMoveToAttackState>();
}

// Gliding on.

void VorpuffMoveToAttackState::Startup() {
    // With its collider on, the Vorpuff would push against the bike it glides into; as a kinematic
    // body it is not pulled off by gravity or knocks.
    vorpuff->SetBodyColliderEnabled(false);
    vorpuff->ParentToAttackLocation();
    if (vorpuff->currentRigidBody)
        vorpuff->currentRigidBody->SetBodyType(BodyType::Kinematic);
}

void VorpuffMoveToAttackState::OnFrame() {
    if (!vorpuff->HasVehicleAvailableForAttack()) {
        vorpuff->SetState<VorpuffRoamingState>();
        return;
    }
    const Ref<SceneObject> self = GetObject();
    // The local position is the distance still to go, and each frame takes a share of what is
    // left. A moveSpeed of 5 and a frame of 0.1 s cover half of it, so the glide slows towards its
    // end; the clamp keeps a long frame from overshooting.
    const float share = Math::Clamp01(Time::Delta() * vorpuff->moveSpeed);
    self->SetLocalPosition(Vector3::Lerp(self->GetLocalPosition(), Vector3::Zero, share));
    self->SetLocalRotation(Quaternion::Slerp(self->GetLocalRotation(), Quaternion(), share));
    // Such a glide only ever comes nearer, so the last bit is jumped. This sets exact zeros, which
    // the comparison at the end relies on.
    if (self->GetLocalPosition().Length() <= vorpuff->nearAttackDistance) {
        self->SetLocalPosition(Vector3::Zero);
        self->SetLocalRotation({});
    }
    // Gives the physics body the same pose, so that it does not pull the object back to where it
    // was.
    if (const Ref<Body2D> body = vorpuff->currentRigidBody) {
        body->MoveTo(self->GetPosition().XY());
        body->TurnTo(self->GetEulerAngles().z);
    }
    if (self->GetLocalPosition() == Vector3::Zero)
        vorpuff->SetState<VorpuffAttackState>();
}

// Biting.

void VorpuffAttackState::Startup() {
    vorpuff->isAttacking = true;
    if (const Ref<Body2D> body = vorpuff->currentRigidBody) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    // The first bite also waits for a drawn time, which leaves the player a moment to react after
    // it has landed.
    nextAttackTime = RandomUtil::GetRange(vorpuff->minAttackTime, vorpuff->maxAttackTime);
    // The bites show on the surface nearest to it, and travel with the bike.
    const Ref<SceneObject> self = GetObject();
    parentTransform = self->GetParent();
    const Vector3 position = self->GetPosition().WithZ(0);
    Vector3 bitePoint = position + self->GetUp() * BitePointRise;
    if (parentTransform) {
        if (const Ref<Collider2D> surface = parentTransform->GetComponentInParent<Collider2D>())
            bitePoint = surface->ClosestPoint(position.XY()).WithZ(0);
        attackLocalPosition = parentTransform->InverseTransformPoint(bitePoint);
        attackDirection = (parentTransform->GetPosition() - self->GetPosition()).Normalized();
    }
    // The bike and the location each count the Vorpuffs on them; Shutdown takes this one off both
    // again.
    if (vorpuff->vehicleTarget)
        vorpuff->vehicleTarget->AddVorpuff();
    if (vorpuff->attackLocation)
        vorpuff->attackLocation->AddVorpuff();
    // Only the Vorpuff's own sprites are hidden. The impacts hang below its parent, so they stay
    // visible.
    vorpuff->SetVisible(false);
}

void VorpuffAttackState::OnFrame() {
    if (!vorpuff->HasVehicleAvailableForAttack()) {
        vorpuff->SetState<VorpuffRoamingState>();
        return;
    }
    passedTime += Time::Delta();
    if (passedTime < nextAttackTime)
        return;
    passedTime = 0;
    nextAttackTime = RandomUtil::GetRange(vorpuff->minAttackTime, vorpuff->maxAttackTime);
    Bite();
}

// Uses the bike without a test, so it may be called only after OnFrame has found it available. An
// invulnerable bike takes no damage, but the impact and the sound still come.
void VorpuffAttackState::Bite() {
    const Ref<Motorbike> bike = vorpuff->vehicleTarget;
    if (!bike->IsInvulnerableTo(Motorbike::InvulnerableOption::VORPUFF))
        bike->AddDamage(RandomUtil::GetRange(vorpuff->damageMin, vorpuff->damageMax),
                        Motorbike::AttackSender::VORPUFF);
    if (const Ref<Template> impact = RandomUtil::GetValue(vorpuff->DamageImpactTemplates)) {
        const Ref<SceneObject> shown = Instantiate(impact, parentTransform);
        shown->SetLocalPosition(attackLocalPosition +
                                attackDirection * RandomUtil::GetRange(0.0f, BiteSpread));
    }
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeManager()) {
        EscapeQuelmontAudioSessionData& audio = manager->sessionData.audioInfo;
        vorpuff->PlayThrottledSound("attack", audio.vorpuffDamagePlayCount,
                                    audio.lastPlayVorpuffAttackRealTime, audio.realTime,
                                    BiteSoundGap, 0.3f, 0.4f);
    }
}

// Gives back what Startup took, whether the bike was lost or the Vorpuff was killed while biting;
// without it the bike would go on counting a Vorpuff that has left.
void VorpuffAttackState::Shutdown() {
    vorpuff->isAttacking = false;
    if (vorpuff->vehicleTarget)
        vorpuff->vehicleTarget->RemoveVorpuff();
    if (vorpuff->attackLocation)
        vorpuff->attackLocation->RemoveVorpuff();
    vorpuff->SetVisible(true);
}

// Dying.

void VorpuffDeadState::Startup() {
    Vorpuff& self = *vorpuff;
    self.isAlive = false;
    // Off the bike first, so that the fling below moves it through the scene. Its collider was off
    // if it died gliding or biting and is needed again to hit the ground, while the bike and rider
    // are ignored so that the body cannot knock them.
    self.ParentToScene();
    self.SetBodyColliderEnabled(true);
    self.SetIgnoreCollisionWithTarget(true);
    if (self.bodyBounceEffect) {
        // The effect writes its scale in every frame it runs, so it has to be off before the size
        // is restored.
        self.bodyBounceEffect->SetEnabled(false);
        self.bodyBounceEffect->ResetScale();
    }
    if (self.currentRigidBody) {
        // The fling should tumble it around its own origin, not swing it upright around the centre
        // of mass used for roaming.
        self.currentRigidBody->SetCenterOfMass(Vector2());
        self.currentRigidBody->SetBodyType(BodyType::Dynamic);
    }
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeManager()) {
        EscapeQuelmontAudioSessionData& audio = manager->sessionData.audioInfo;
        self.PlayThrottledSound("died", audio.vorpuffDeathPlayCount,
                                audio.lastPlayVorpuffDeathRealTime, audio.realTime, DeathCryGap,
                                0.9f, 1.1f);
    }
    const Ref<Vorpuff> owner = vorpuff;
    // What it was doing, a knock's bounce among it, gives way to its death.
    owner->Motions()->Clear();
    // The wait leaves a moment between the hit and the throw. One drawn sign serves both push and
    // spin: either 27 to the right with a spin of 8, or 27 to the left with -8, and 45 upwards in
    // both cases.
    auto fling = MakeDelay(FlingDelay,
                           {owner, [owner] {
                                const float sign = float(RandomUtil::GetDirection());
                                if (const Ref<Body2D> body = owner->currentRigidBody) {
                                    body->AddForce(Vector2(FlingImpulse.x * sign, FlingImpulse.y),
                                                   ForceMode::Impulse);
                                    body->AddTorque(FlingSpin * sign, ForceMode::Impulse);
                                }
                            }});
    fling->id = DeathMotionId;
    // Starts 0.6 s after death and takes 2 s, so the Vorpuff goes inactive about 2.6 s after its
    // last hit. A reset before then clears these motions, and that late change of state with them.
    auto shrink = MakeMotion<ScaleMotion>({ShrinkTime, Back::easeIn, ShrinkDelay}, ShrinkScale,
                                          owner->GetObject());
    shrink->id = DeathMotionId;
    // Holds the Vorpuff and not this state, since the call itself replaces the state.
    shrink->onComplete = {owner, [owner] { owner->SetState<VorpuffInActiveState>(); }};
    owner->Motions()->Add(fling, false);
    owner->Motions()->Add(shrink, false);
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeManager())
        manager->onVorpuffKilled();
    owner->onKilled();
}

// Only hides it: the object stays, so that a reset can bring it back.
void VorpuffInActiveState::Startup() {
    vorpuff->SetVisible(false);
}

// The spawner.

void VorpuffSpawner::OnFrame() {
    if (IsSpent())
        return;
    // Without a kind to throw the wait only runs on.
    if (SpawnTemplates.empty()) {
        // The wait may run below zero here, so once there is a kind to throw, the first one goes
        // out at the next frame.
        waitTime -= Time::Delta();
        return;
    }
    if (IsDue())
        Spawn(RandomUtil::GetValue(SpawnTemplates), 1);
}

}
