/*
 * Runs the bike's damage and the states that decide what can hurt it. While the bike is active,
 * hazard messages add damage and frames heal it; full damage, a torn wheel or a deadly area then
 * asks the player controller to end the ride, rather than changing the bike's state directly. The
 * states share isAvailable: the active one sets it, and the crash, wreck and level-end states
 * clear it, which shuts off further hits, healing and wheel checks. A crashed or wrecked bike is
 * later drawn behind the track, while the level-end states limit its speed and hold it upright.
 */
#include "minigames/escape_ride/motorbike_states.h"

#include "engine/render/line_renderer.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hazards.h"
#include "minigames/escape_ride/ride_effects.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/track_props.h"
#include "minigames/escape_ride/vorpuff.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeActiveState,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeState,
             Methods(OnEventDamageCollision, OnEventHitByLaser, OnEventVatHit, OnEventDeathAreaHit))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeInActiveState,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeCrashedState,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeDestroyedState,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeState, Watched(passedTime))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikePassedLevelState,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeFailedLevelState,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeWheelGroundContactCallback,
             Dudu::Gorvane::EscapeQuelmont::MotorbikeCallback)

namespace Dudu::Gorvane::EscapeQuelmont {

// Searches anew at each call and may come back empty, so callers test the result.
Ref<IPlayerController> IPlayerController::Find() {
    return FindComponent<IPlayerController>();
}

namespace {

/// The damage of one laser or saw hit.
constexpr float HazardDamage = 5;
/// The damage at which the red pulse starts, as a share of the total.
constexpr float DamagePulseShare = 0.5f;

// A bike that has lost its rider or fallen apart.
/// Seconds until it is drawn behind the track.
constexpr float MoveBehindDelay = 1;
constexpr char MoveBehindLayer[] = "Default";
constexpr int MoveBehindOrder = -1;
constexpr float CrashSpinImpulse = 90;
constexpr float CrashDrag = 0.1f;
constexpr float WreckDrag = 0.1f;
constexpr float WreckAngularDrag = 0.8f;
constexpr float WreckChassisImpulse = 100;
constexpr float WreckPartLift = 100;
constexpr float WreckPartScatter = 40;
/// A loose part's push scales with its mass over this.
constexpr float WreckPartMassUnit = 20;
constexpr float BikeExplosionVolume = 0.3f;
constexpr float BikeExplosionPitchMin = 0.9f;
constexpr float ExplosionPitchMax = 1;

// A bike through the exit or out of time.
constexpr float EndSpeedLimit = 10;
constexpr float EndSpinLimit = 1200;
constexpr float EndBrakeFactor = 4;
constexpr float EndSettleSpeed = 5;
constexpr float EndUprightFactor = 4;

}

// Damage and hazards.

void Motorbike::AddDamage(float value, AttackSender attackSender) {
    if (!isAvailable)
        return;
    // The latest hit wins: UpdateDamage picks the kind of destruction from this, whoever did the
    // earlier damage.
    damageAttackSender = attackSender;
    // The cap lets the factor reach exactly 1, which UpdateDamage tests for. With a total of 50, a
    // hit of 5 on 48 gives 50, not 53.
    damageAmount = std::min(damageAmount + value, damageTotal);
    // Each hit starts the wait for healing over.
    damagePassedTime = 0;
    const float factor = DamageFactor();
    // The share itself is not enough. With a total of 50 and hits of 5, the fifth gives 0.5 and no
    // pulse; the sixth gives 0.6 and starts it.
    if (factor > DamagePulseShare)
        DamageStarted();
    if (damageEffect)
        damageEffect->amount = factor;
}

float Motorbike::DamageFactor() const {
    // A total of zero reads as undamaged instead of dividing by zero.
    return damageTotal > 0 ? std::clamp(damageAmount, 0.0f, damageTotal) / damageTotal : 0;
}

void Motorbike::DamageStarted() {
    // Hits above the share keep calling this, and the flag lets only the first one start the
    // pulse.
    if (isDamaged)
        return;
    isDamaged = true;
    if (damageEffect)
        damageEffect->StartPulse();
}

void Motorbike::DamageRepaired() {
    if (!isDamaged)
        return;
    isDamaged = false;
    if (damageEffect)
        damageEffect->StopPulse();
}

// Clears only the look. damageAmount and isDamaged keep their values.
void Motorbike::DamageEnded() {
    if (!damageEffect)
        return;
    damageEffect->amount = 0;
    damageEffect->StopPulse();
}

void Motorbike::UpdateDamage() {
    if (!isAvailable || damageAmount <= 0)
        return;
    damagePassedTime += Time::Delta();
    // Healing runs before the check for full damage, so with a healing speed above zero, full
    // damage ends the ride only in a frame where this wait has not yet passed. Keep
    // damageRecoverWaitTime longer than a frame.
    if (damagePassedTime >= damageRecoverWaitTime) {
        // At the default 5 per second, 30 points take six seconds to heal. Stopping at zero makes
        // the exact comparison below work.
        damageAmount = std::max(damageAmount - damageHealSpeed * Time::Delta(), 0.0f);
        if (damageEffect)
            damageEffect->amount = DamageFactor();
        // The pulse ends at zero damage, not on falling back below the share that started it.
        if (damageAmount == 0)
            DamageRepaired();
    }
    // Saw damage ends the ride under the same option as laser damage; only Vorpuffs have their
    // own.
    if (DamageFactor() == 1)
        RequestDestroyed(damageAttackSender == AttackSender::VORPUFF ? DestroyOption::VORPUFF
                                                                     : DestroyOption::LASER);
}

// Only passes the request on. Without a player controller nothing happens and the bike stays in
// its state.
void Motorbike::RequestDestroyed(DestroyOption option) {
    if (const Ref<IPlayerController> player = IPlayerController::Find())
        player->SetDestroyedState(option);
}

void Motorbike::UpdateWheelJointLimits() {
    if (!isAvailable)
        return;
    for (const auto& [wheel, origin] : {std::pair{backWheel, backWheelOriginTransform},
                                        std::pair{frontWheel, frontWheelOriginTransform}}) {
        if (!wheel || !origin)
            continue;
        // Measured in the origin's own frame, so the bike's lean does not count. At the default
        // limit of -0.2, a wheel at -0.2 still holds and one at -0.25 is torn out.
        if (origin->InverseTransformPoint(wheel->Position()).y >= wheelBreakLimit)
            continue;
        // One wreck is enough: a second request would count the crash again and break apart a
        // bike the rider has already left.
        RequestDestroyed(DestroyOption::LIMITS_EXCEEDED);
        return;
    }
}

// The joints are disabled, not removed, and the references to them stay set.
void Motorbike::DisconnectAllJoints() {
    for (const Ref<WheelJoint2D>& joint : {frontWheelJoint, backWheelJoint})
        if (joint)
            joint->SetEnabled(false);
    if (swingArmSpringJoint)
        swingArmSpringJoint->SetEnabled(false);
    for (const Ref<HingeJoint2D>& joint : hingeJoints)
        if (joint)
            joint->SetEnabled(false);
}

void Motorbike::SetPartDamageEnabled(bool value) {
    for (const Ref<MotorbikePartDamage>& part :
         GetObject()->GetComponentsInChildren<MotorbikePartDamage>(Search::WithInactive))
        part->isEnabled = value;
}

// Only keeps the count and tells the game manager; the figure is placed by
// MotorbikeAttackLocation.
void Motorbike::AddVorpuff() {
    ++attachedVorpuffsCount;
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        manager->onVorpuffAddedToVehicle();
}

void Motorbike::RemoveVorpuff() {
    --attachedVorpuffsCount;
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        manager->onVorpuffRemovedFromVehicle();
}

// One call hurts one Vorpuff at most: the first in child order that is alive and open to
// interaction.
void Motorbike::ApplyDamageToNextVorpuff() {
    for (const Ref<Vorpuff>& vorpuff : GetComponentsInChildren<Vorpuff>(Search::WithInactive))
        if (vorpuff->isAlive && vorpuff->isInteractionEnabled) {
            vorpuff->AddDamage();
            return;
        }
}

Ref<MotorbikeAttackLocation> Motorbike::GetNearestAttackLocation(Vector3 fromPosition) const {
    Ref<MotorbikeAttackLocation> nearest;
    float nearestDistance = Math::Infinity;
    for (const Ref<MotorbikeAttackLocation>& location : attackLocations) {
        if (!location || location->HasChildren())
            continue;
        const float distance = Vector3::Distance(location->Position(), fromPosition);
        // On equal distances the earlier entry in attackLocations wins.
        if (distance < nearestDistance) {
            nearest = location;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The states.

void MotorbikeActiveState::Startup() {
    vehicle->isAvailable = true;
}

void MotorbikeActiveState::OnFrame() {
    vehicle->UpdateBoostMotor();
    vehicle->UpdateDamage();
}

void MotorbikeActiveState::OnPhysicsStep() {
    // Checked in the physics step because that is where the joints move the wheels.
    vehicle->UpdateWheelJointLimits();
}

void MotorbikeActiveState::OnLateFrame() {
    vehicle->UpdateParticleEffects();
}

void MotorbikeActiveState::RequestDeathAreaCrash() {
    // Once the crash has cleared isAvailable, touching another vat or death area asks for nothing
    // more.
    if (!vehicle->isAvailable)
        return;
    if (const Ref<IPlayerController> player = IPlayerController::Find())
        player->SetCrashedState(CrashOption::DEATH_AREA);
}

void MotorbikeActiveState::OnEventVatHit(Ref<Component> vat) {
    RequestDeathAreaCrash();
}

void MotorbikeActiveState::OnEventDeathAreaHit(Ref<Component> trigger) {
    RequestDeathAreaCrash();
}

void MotorbikeActiveState::OnEventHitByLaser(Ref<Component> laser) {
    // At 5 a message, ten hits without healing in between fill the default total of 50.
    if (vehicle->isAvailable && !vehicle->IsInvulnerableTo(Motorbike::InvulnerableOption::LASER))
        vehicle->AddDamage(HazardDamage, Motorbike::AttackSender::LASER);
}

// A saw hurts the bike unless it is invulnerable to saws, and then the saw's prop breaks instead.
// A plain obstacle matters only to a bike invulnerable to impact, which blows it up or breaks it.
void MotorbikeActiveState::OnEventDamageCollision(DamageCollision collision) {
    const Ref<SceneObject> other = collision.other;
    if (!vehicle->isAvailable || !other)
        return;
    // Saws have to be tested first: they also arrive through the part's obstacle filter, and the
    // other branch would treat them as plain obstacles.
    if (TrackObjectName::IsNamed(other, TrackObjectName::SAW_OBSTACLE)) {
        if (!vehicle->IsInvulnerableTo(Motorbike::InvulnerableOption::SAW)) {
            vehicle->AddDamage(HazardDamage, Motorbike::AttackSender::SAW);
            return;
        }
    } else {
        // A bike that can be hurt takes nothing from plain obstacles: they throw the rider off.
        if (!TrackObjectName::IsNamed(other, TrackObjectName::OBSTACLE) ||
            !vehicle->IsInvulnerableTo(Motorbike::InvulnerableOption::IMPACT))
            return;
        if (const Ref<ExplodingObstacle> obstacle = other->GetComponent<ExplodingObstacle>()) {
            obstacle->Explode();
            // An exploding obstacle is done with here and does not go on to Break.
            return;
        }
    }
    if (const Ref<ObjectDamage> prop = other->GetComponent<ObjectDamage>())
        prop->Break();
}

void MotorbikeCrashedState::Startup() {
    vehicle->isAvailable = false;
    vehicle->SetTrailRendererEmitEnabled(false);
    ComponentExtensions::DelayCallback(vehicle, MoveBehindDelay,
                                       {this, &MotorbikeCrashedState::MoveBehind});
    // Continuous collision detection keeps fast bodies from passing through thin track between two
    // steps.
    for (const Ref<Body2D>& body : vehicle->rigidBodies)
        if (body)
            body->SetContinuous(true);
    const Ref<Body2D> chassis = vehicle->ChassisRigidBody();
    // The sign pushes the chassis further the way it already turns: at an angular velocity of -30
    // the impulse is -90.
    chassis->AddTorque(CrashSpinImpulse * Math::Sign(chassis->GetAngularVelocity()),
                       ForceMode::Impulse);
    vehicle->SetDrag(CrashDrag, CrashDrag);
    // Ends the parts' contact messages, which would otherwise go on while the bike tumbles against
    // obstacles.
    vehicle->SetPartDamageEnabled(false);
    if (vehicle->damageEffect)
        vehicle->damageEffect->StopPulse();
}

void MotorbikeCrashedState::MoveBehind() {
    vehicle->SetSortingGroupEnabled(true);
    vehicle->SetSortingGroupOrder(MoveBehindLayer, MoveBehindOrder);
}

void MotorbikeCrashedState::OnFrame() {
    vehicle->ApplyBrakes(1);
}

void MotorbikeDestroyedState::Startup() {
    vehicle->isAvailable = false;
    ComponentExtensions::DelayCallback(vehicle, MoveBehindDelay,
                                       {this, &MotorbikeDestroyedState::MoveBehind});
    for (const Ref<Body2D>& body : vehicle->rigidBodies)
        if (body)
            body->SetContinuous(true);
    // Without a current environment or an AudioPlayer on the bike, the wreck is silent but
    // otherwise goes on as usual.
    if (const Ref<SceneEnvironment> environment = SceneEnvironment::Current())
        if (const auto audio = vehicle->GetComponent<AudioPlayer>())
            audio->PlayAudioOn(environment->GetObject(), "explosion", BikeExplosionVolume,
                               AudioLayerType::SFX,
                               SoundChance::GetRange(BikeExplosionPitchMin, ExplosionPitchMax));
    vehicle->SetCollisionIgnoredWithHierachy(true);
    vehicle->SetDrag(WreckDrag, WreckAngularDrag);
    vehicle->SetPartDamageEnabled(false);
    // Has to come before ScatterParts, since joints that still hold would pull against the
    // impulses that drive the parts away from each other.
    vehicle->DisconnectAllJoints();
    if (vehicle->damageEffect)
        vehicle->damageEffect->StopPulse();
    ScatterParts();
}

void MotorbikeDestroyedState::MoveBehind() {
    vehicle->SetSortingGroupEnabled(true);
    vehicle->SetSortingGroupOrder(MoveBehindLayer, MoveBehindOrder);
}

void MotorbikeDestroyedState::ScatterParts() {
    if (const Ref<MotorbikeWheelSuspensionShock> shock = vehicle->frontWheelSuspensionShock) {
        shock->ResetLength();
        // Without this the next physics step would write a new stretch over the scale just reset.
        shock->isSpringEnabled = false;
        shock->SetBodySimulated(true);
        shock->ParentToVehicle();
    }
    if (const Ref<MotorbikeSwingArmSpring> spring = vehicle->swingArmSpring) {
        spring->ResetLength();
        spring->isSpringEnabled = false;
        spring->SetBodySimulated(true);
        spring->ParentToVehicle();
    }
    const Ref<Body2D> chassis = vehicle->ChassisRigidBody();
    // The chassis goes straight up in the world, while the loose parts below are lifted along the
    // chassis' own up, so a bike on its side throws them sideways.
    chassis->AddForce(Vector2(0, 1) * WreckChassisImpulse, ForceMode::Impulse);
    const Vector2 up = vehicle->ChassisUp().XY();
    const Vector2 center = chassis->GetPosition();
    for (const Ref<Body2D>& body : vehicle->rigidBodies) {
        if (!body || body == chassis)
            continue;
        // A part of mass 5 has a share of 0.25 and gets a lift of 25 and a scatter of 10. As the
        // impulses grow with mass, light and heavy parts gain the same speed: 5 from the lift and
        // 2 from the scatter.
        const float share = body->GetMass() / WreckPartMassUnit;
        body->AddForce(up * WreckPartLift * share, ForceMode::Impulse);
        body->AddForce((body->GetPosition() - center).Normalized() * WreckPartScatter * share,
                       ForceMode::Impulse);
    }
}

void MotorbikePassedLevelState::Startup() {
    vehicle->isAvailable = false;
    // Limited once, on entry, so that a fast bike does not carry its full speed into the ending.
    vehicle->ClampVelocity(EndSpeedLimit, EndSpinLimit);
    vehicle->DamageEnded();
}

void MotorbikePassedLevelState::OnPhysicsStep() {
    // In the air the bike is only turned upright; braking and settling wait until a wheel is on
    // the ground.
    if (vehicle->WheelGroundContactCount() > 0) {
        vehicle->ApplyBrakes(EndBrakeFactor);
        vehicle->ResetVelocity({0, 0}, 0, EndSettleSpeed, EndSettleSpeed);
    }
    vehicle->KeepUpRight(EndUprightFactor);
}

void MotorbikeFailedLevelState::Startup() {
    vehicle->isAvailable = false;
    vehicle->ClampVelocity(EndSpeedLimit, EndSpinLimit);
    vehicle->DamageEnded();
}

// Unlike the passed level, this never brakes: the bike rolls on at what the clamp left it and is
// only kept upright.
void MotorbikeFailedLevelState::OnPhysicsStep() {
    vehicle->KeepUpRight(EndUprightFactor);
}

// Waits for the first physics step with a wheel on the ground, which may be the very first one if
// the bike already stands there.
void MotorbikeWheelGroundContactCallback::OnPhysicsStep() {
    if (!vehicle || vehicle->WheelGroundContactCount() == 0)
        return;
    if (onComplete)
        onComplete();
    // Removing itself is what makes this a one-shot; otherwise onComplete would run again at each
    // step on the ground.
    Destroy(Ref(this));
}

}
