/*
 * Pushes a race vehicle about during physics steps, fades its two picture effects, and corrects
 * the vehicle when it enters a track trigger. The pressing trigger adds a VehicleDownwardsForce to
 * the vehicle, which then runs by itself until a wheel is near the ground. The level-end trigger
 * does all its work inside its own callback. Both effects keep a strength or alpha that OnFrame
 * moves and Invalidate writes to the sprites.
 */
#include "minigames/vornash/vehicle_chase/vehicle_forces.h"

#include "minigames/framework/util/math_util.h"

LUM_DESCRIBE(Vornash::ZoboRacers::VehicleGravity, Engine::Behaviour,
             Fields(minDistance, maxDistance, minForce, maxForce, direction))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleDownwardsForce, Dudu::DisabledWhilePaused,
             Fields(distanceThreshold, forceAmount))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleWallSmashForce, Dudu::DisabledWhilePaused,
             Fields(forceAmount, forceDirection))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleCollectableEffect, Dudu::DisabledWhilePaused,
             Fields(startDelay, decayDuration, startStrength, spriteRenderers))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleDropEffect, Dudu::DisabledWhilePaused, Fields(waitTime))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleDownwardsForceTrigger, Engine::Behaviour,
             Fields(distanceLimit, velocityLimit, isTriggered, isAvailable))
LUM_DESCRIBE(Vornash::ZoboRacers::PrepareVehicleForLevelEndTrigger, Engine::Behaviour,
             Fields(distanceLimit, angleLimit, isTriggered, isAvailable))

namespace Vornash::ZoboRacers {

namespace {

/// After this long in the air the pull acts whatever the height.
constexpr float LongFlight = 5;
constexpr float PressedVelocityFactor = 0.98f;
constexpr float PressedUprightFactor = 0.1f;
/// The speed from which the wall push has died away.
constexpr float SmashSpeed = 20;
// Share of the remaining gap closed per second, so it is multiplied by the frame time.
constexpr float FadeRate = 40;
constexpr float FadeSnap = 0.05f;
/// The level-end trigger's fixed first test of the tilt.
constexpr float LevelAngle = 20;
constexpr float LevelSpinFactor = 0.2f;
constexpr float LevelSpeedFactor = 0.1f;

}

// Looks up the hierarchy because the collider may sit on a part below the vehicle. Gives an empty
// reference for no collider or no vehicle, so callers must test it.
Ref<Vehicle> FindVehicle(const Ref<Collider2D>& collider) {
    return collider ? collider->GetComponentInParent<Vehicle>() : Ref<Vehicle>();
}

// The pull grows with height: with 8 to 15 mapped onto 0 to 10, a height of 11.5 gives 5. It is an
// impulse per physics step, so a different step length changes the total pull.
void VehicleGravity::OnPhysicsStep() {
    const float distance = vehicle->chassis->GroundDistance();
    if (distance <= minDistance && vehicle->inAirPassedTime < LongFlight)
        return;
    const float force = Dudu::FloatExtensions::Normalize(distance, minDistance, maxDistance,
                                                         minForce, maxForce, true);
    vehicle->AddForce(direction * force, ForceMode::Impulse);
}

void VehicleDownwardsForce::OnPhysicsStep() {
    // The test comes first, so the step that finds a wheel close enough removes the component and
    // adds no further force.
    if (vehicle->WheelGroundMinDistance() <= distanceThreshold) {
        Destroy(this);
        return;
    }
    vehicle->DecayVelocity(PressedVelocityFactor);
    vehicle->chassis->AddForce(Vector2(0, -1) * forceAmount, ForceMode::Impulse);
    vehicle->KeepUpRight(PressedUprightFactor);
}

// Speed 0 gets the full forceAmount, speed 10 half of it. Only the length of the velocity counts,
// not its direction. Unlike VehicleDownwardsForce, this one does not remove itself.
void VehicleWallSmashForce::OnPhysicsStep() {
    const float speed = vehicle->chassis->CurrentVelocity().Length();
    const float force =
        Dudu::FloatExtensions::Normalize(speed, 0, SmashSpeed, forceAmount, 0, true);
    vehicle->AddForce(forceDirection * force, ForceMode::Impulse);
}

void VehicleCollectableEffect::ResetPulse() {
    passedTime = 0;
    currentStrength = startStrength;
    Invalidate();
}

void VehicleCollectableEffect::Invalidate() {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers)
        renderer->GetMaterial()->SetFloat("_AddStrength", currentStrength);
}

void VehicleCollectableEffect::OnFrame() {
    if (currentStrength == 0)
        return;
    passedTime += Time::Delta();
    if (passedTime <= startDelay)
        return;
    const float remaining = std::max(0.0f, decayDuration - (passedTime - startDelay));
    // Fades from the current value, not from startStrength, so the drop speeds up: halfway through
    // the decay half of what is left goes in that frame. At the end the weight is 1 and the
    // strength becomes exactly 0, which stops the work above.
    currentStrength = Math::Lerp(currentStrength, 0, 1 - remaining / decayDuration);
    Invalidate();
}

void VehicleDropEffect::OnCreate() {
    spriteRenderers = GetObject()->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive);
    currentAlpha = 0;
}

void VehicleDropEffect::SetVisible(bool value) {
    // A repeated request must not restart anything. A reversed one in mid-fade carries on from the
    // current alpha.
    if (value == isVisible)
        return;
    isVisible = value;
    isChanging = true;
}

void VehicleDropEffect::Invalidate() {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers)
        renderer->SetColor(renderer->GetColor().WithAlpha(currentAlpha));
}

void VehicleDropEffect::OnFrame() {
    if (!isChanging)
        return;
    passedTime += Time::Delta();
    if (passedTime <= waitTime)
        return;
    const float target = isVisible ? 1 : 0;
    currentAlpha = Math::Lerp(currentAlpha, target, Time::Delta() * FadeRate);
    // The fade alone only nears its target, so the last bit is snapped. At 60 frames a second two
    // thirds of the gap close per frame: 1, 0.33, 0.11, 0.04, and the third frame ends it.
    if (std::abs(target - currentAlpha) < FadeSnap) {
        currentAlpha = target;
        isChanging = false;
    }
    Invalidate();
}

void VehicleDownwardsForceTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!isAvailable || isTriggered || !HasTag(other, GameTagName::VEHICLE))
        return;
    const Ref<Vehicle> vehicle = FindVehicle(other);
    if (!vehicle)
        return;
    const GroundHit hit = vehicle->chassis->GroundRayHit();
    // Without ground the distance counts as 0, so only speed can set the trigger off.
    const float distance = hit.collider ? hit.distance : 0;
    const float speed = vehicle->chassis->CurrentVelocity().Length();
    if (distance < distanceLimit && speed < velocityLimit)
        return;
    // Set only now, so a low and slow entry does not use the trigger up.
    isTriggered = true;
    const Ref<VehicleDownwardsForce> force =
        vehicle->GetObject()->AddComponent<VehicleDownwardsForce>();
    // Both values start at 0 in the component and must be set before its first physics step.
    force->distanceThreshold = 0.8f;
    force->forceAmount = 25;
}

void PrepareVehicleForLevelEndTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!isAvailable || isTriggered || !HasTag(other, GameTagName::VEHICLE))
        return;
    const Ref<Vehicle> vehicle = FindVehicle(other);
    if (!vehicle)
        return;
    // Set before the checks, so even a level entry uses the trigger up until ResetToStart. It also
    // keeps a second collider of the same vehicle from repeating the correction.
    isTriggered = true;
    const Ref<VehicleChassis> chassis = vehicle->chassis;
    const GroundHit hit = chassis->GroundRayHit();
    const float distance = hit.collider ? hit.distance : 0;
    const Vector3 ground = chassis->GroundDirection();
    // DeltaAngle takes the short way round: facing 350 on ground at 10 degrees is a tilt of 20,
    // not 340.
    const float tilt = std::abs(
        Math::DeltaAngle(chassis->FacingAngle(), std::atan2(ground.y, ground.x) * Math::RadToDeg));
    if (distance <= distanceLimit && tilt <= LevelAngle)
        return;
    vehicle->DecayAngularVelocity(LevelSpinFactor);
    vehicle->DecayVelocity(LevelSpeedFactor);
    // A distance above the limit implies a hit, since no ground gave 0, so hit.point is valid
    // here. Placing also levels the vehicle, hence the tilt is looked at only otherwise.
    if (distance > distanceLimit)
        vehicle->SetPosition(
            (hit.point + Vector2(0, 1) * vehicle->groundToChassisDistance).WithZ(0),
            Quaternion::Identity);
    else if (tilt > angleLimit)
        vehicle->SetAngle(0);
}

}
