/*
 * Drives a motorbike built from jointed 2D bodies, where a more negative back wheel motor speed
 * means faster forward. Throttle, brake and wheel calls write that speed into the back wheel's
 * joint, and each physics step eases it back to a limit that the boost widens, then copies it to
 * `motorSpeed` for the smoke. A ray cast straight down from the chassis finds the ground for the
 * tilt, the snap, the rider's lift and the dirt. `OnCreate` gathers the bodies, colliders and
 * renderers that the group calls work on, so it must run before them. The boost, upright and
 * particle updates are not run by `OnFrame` or `OnPhysicsStep`; their caller has to repeat them.
 */
#include "minigames/escape_ride/motorbike.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/body_group.h"
#include "minigames/escape_ride/character.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/motorbike_parts.h"
#include "minigames/escape_ride/motorbike_states.h"
#include "minigames/escape_ride/platforms.h"
#include "minigames/escape_ride/ride_effects.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::Motorbike::AttackSender, NONE, LASER, SAW, VORPUFF)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Motorbike, Engine::Behaviour,
             Fields(chassis, backWheel, frontWheel, wheels, frontWheelJoint, backWheelJoint,
                    hingeJoints, swingArmSpringJoint, minMotorSpeed, maxMotorSpeed, motorAccel,
                    motorDecay, brakeSpeed, revDownSpeed, isVelocityClamped, linearVelocityMax,
                    angularVelocityMax, spinVelocity, maxSpinVelocity, leanForceFactor,
                    farFromGroundDistance, centerToGround, maxAngularVelocity, maxLinearVelocity,
                    platformHitAreaOffset, platformHitAreaSize, frontWheelSuspensionShock,
                    swingArmSpring, cameraTarget, comTransform, handJointTargetTransform,
                    footJointTargetTransform, backWheelOriginTransform, frontWheelOriginTransform,
                    sortingGroup, characterCollider, defaultMaterial, highlightMaterial,
                    damageTotal, damageRecoverWaitTime, damageHealSpeed, invulnerableOption,
                    wheelBreakLimit, attackLocations, damageEffect, smokeParticleSystem,
                    dirtParticleSystem, trailRenderer, trailWidth, trailColor, wheelieTrailColor,
                    airTrailColor, exhaustTransform),
             Watched(motorSpeed, isBoostEnabled, boostRemainTime, boostFactor, damageAmount,
                     damagePassedTime, isDamaged, damageAttackSender, isAvailable,
                     attachedVorpuffsCount),
             Methods(Pause, Resume))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// The share of spin a wheel keeps on each call of `ApplyBrakes`, so ten calls in a row leave about
// 35 percent.
constexpr float BrakeSpinFactor = 0.9f;
/// A full boost raises the top speed by a quarter for each unit.
constexpr float BoostSpeedShare = 0.25f;
// At this cap the top speed doubles: 1 + 0.25 * 4 = 2.
constexpr float BoostMax = 4;
// A pickup of value 1 adds half a unit of boost, so eight of them without any fading reach the
// cap.
constexpr float BoostGainFactor = 0.5f;
// Seconds the boost holds its strength before it starts to fade.
constexpr float BoostHoldTime = 5;
// The share of the remaining boost lost per second, so the fade slows down as it nears zero.
constexpr float BoostFadeSpeed = 0.15f;
// The fade closes in on zero without reaching it, so a boost this small counts as over.
constexpr float BoostEndFactor = 0.01f;
/// Below this speed a spin leans the bike on its one grounded wheel.
constexpr float LeanSpeedLimit = 4;
/// Above this height the rider lifts off the seat.
constexpr float RiderLiftDistance = 0.8f;
/// Within this tilt from the ground the bike is helped upright.
constexpr float UprightAngleLimit = 15;
// Spin beyond this is damped first, so that the helping torque does not swing the bike past
// upright.
constexpr float UprightSpinLimit = 5;
constexpr float UprightSpinDamping = 0.7f;
/// `SetWheelSpeed` gives the motor this many times the wheel's spin.
constexpr float WheelSpeedMotorFactor = -30;
constexpr char MovingPlatformName[] = "MovingPlatform";
constexpr char MovingPlatformGroundName[] = "MovingPlatformGround";

// The exhaust and the wheel dirt.
constexpr float SmokeInterval = 0.025f;
// Puffs per emission when the motor runs at `maxMotorSpeed`; a boosted motor can go above it.
constexpr float SmokeCountFactor = 5 * 20;
constexpr float SmokeMinShare = 0.75f;
constexpr float SmokeDrift = 0.7f;
constexpr float DirtInterval = 0.05f;
// Dirt flies when the back wheel spins faster than this while the bike moves slower than
// `DirtMaxSpeed`, which is a wheel slipping on the spot.
constexpr float DirtWheelSpin = 40;
constexpr float DirtMaxSpeed = 3;
constexpr Vector3 DirtOffset{-0.2f, -0.2f, 0};
constexpr int DirtMinCount = 1;
constexpr int DirtMaxCount = 4;

// Ground is told by the name of the collider's object, so renaming a track object changes what
// counts. An empty collider is not ground.
bool IsGround(const Ref<Collider2D>& collider) {
    return collider && TrackObjectName::IsNamed(collider->GetObject(), TrackObjectName::GROUND);
}

}

// The wheels.

// The chassis.

// The rider's outline.

// The bike.

void Motorbike::OnCreate() {
    const Ref<SceneObject> root = GetObject();
    // Inactive children are included, so parts that are switched on later are already in the
    // lists.
    colliders = root->GetComponentsInChildren<Collider2D>(Search::WithInactive);
    rigidBodies = root->GetComponentsInChildren<Body2D>(Search::WithInactive);
    spriteRenderers = root->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive);
    if (comTransform)
        comOriginPosition = comTransform->GetLocalPosition();
    // The trail starts with no width and no emission, so it shows once both a width and emission
    // have been set.
    if (trailRenderer) {
        trailRenderer->SetColors(trailColor, trailColor);
        trailRenderer->SetWidth(0);
        trailRenderer->SetEmitting(false);
    }
    // The rotation set up on the emitter is kept, because `UpdateParticleEffects` overwrites it
    // and adds this back on top of the ground's slope.
    if (dirtParticleSystem)
        dirtEffectOffsetRotation = dirtParticleSystem->GetObject()->GetLocalRotation();
    // First no part of the bike collides with another, then the back wheel and the chassis are
    // made to collide again. The order matters, since the wide call would undo the exception if it
    // came second.
    SetCollisionIgnoredWithHierachy(true);
    if (backWheel && chassis && backWheel->bodyCollider && chassis->bodyCollider)
        backWheel->bodyCollider->Ignore(chassis->bodyCollider, false);
    // The state is entered last, when the lists and the collision rules it may rely on are in
    // place.
    SetState<MotorbikeActiveState>();
}

void Motorbike::OnStart() {
    // The body takes its centre of mass in the chassis's own space, so the marker's world position
    // is converted first.
    if (comTransform && chassis)
        ChassisRigidBody()->SetCenterOfMass(
            chassis->GetObject()->InverseTransformPoint(comTransform->GetPosition()).XY());
    // The first parent is remembered as the place to return to after a platform when the game
    // manager offers no environment.
    worldTransform = GetObject()->GetParent();
}

void Motorbike::OnDestroy() {
    // The platform keeps a plain list of what it carries.
    if (attachedToPlatform)
        attachedToPlatform->UnRegisterMoveableChild(this);
}

void Motorbike::OnPhysicsStep() {
    if (backWheelJoint) {
        float speed = backWheelJoint->GetMotorSpeed();
        // The limit is negative because forward is. With a `maxMotorSpeed` of 1000 and a boost of
        // 2 it is -(1000 * 1.5) = -1500.
        const float limit = -(maxMotorSpeed * (1 + BoostSpeedShare * boostFactor));
        // A speed past the limit is eased back instead of cut, so the bike slows gently as a
        // fading boost pulls the limit in. The clamp keeps a long step from overshooting the
        // limit.
        if (speed < limit)
            speed = Math::LerpUnclamped(speed, limit, Math::Clamp01(Time::Delta() * revDownSpeed));
        // An empty last argument leaves the motor's switch as the throttle or the brakes set it.
        SetMotor(backWheelJoint, speed, std::nullopt);
        motorSpeed = speed;
    }
    UpdateAttachedToPlatform();
    // Linear speed is capped on every body of the bike, but spin just on the chassis below, so the
    // wheels may turn faster than `maxAngularVelocity`.
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->SetVelocity(BodyGroup::Capped(body->GetVelocity(), maxLinearVelocity));
    if (const Ref<Body2D> body = ChassisRigidBody())
        body->SetAngularVelocity(BodyGroup::Capped(body->GetAngularVelocity(), maxAngularVelocity));
}

void Motorbike::OnFrame() {
    // Friction is updated before the rider is checked, so it also works on a bike without one.
    UpdateWheelFriction();
    if (!attachedCharacter)
        return;
    // `GroundDistance` gives 0 when there is no ground below, so over a bottomless gap the rider
    // is released and not lifted.
    if (GroundDistance() > RiderLiftDistance)
        attachedCharacter->LifUp();
    else
        attachedCharacter->LiftRelease();
}

void Motorbike::UpdateWheelFriction() {
    for (const Ref<MotorbikeWheel>& wheel : {frontWheel, backWheel})
        if (wheel)
            wheel->UpdateFriction();
}

// Drive and spin.

void Motorbike::SetMotor(const Ref<WheelJoint2D>& joint, float speed,
                         std::optional<bool> useMotor) {
    if (!joint)
        return;
    // The speed is written even while the motor is off, so the next throttle goes on from the
    // figure that coasting has reached.
    joint->SetMotorSpeed(speed);
    if (useMotor)
        joint->SetUseMotor(*useMotor);
}

float Motorbike::BackWheelMotorSpeed() const {
    return backWheelJoint ? backWheelJoint->GetMotorSpeed() : 0;
}

void Motorbike::ApplyThrottle() {
    // Each call makes the speed more negative by `motorAccel`, with no limit here; `OnPhysicsStep`
    // pulls it back. The front motor is turned off, since braking may have left it on.
    SetMotor(backWheelJoint, BackWheelMotorSpeed() - motorAccel, true);
    if (frontWheelJoint)
        frontWheelJoint->SetUseMotor(false);
}

void Motorbike::ReleaseThrottle() {
    // The speed climbs back towards `minMotorSpeed` and `std::min` stops it there. From -100 with
    // a decay of 30 and a minimum of 0 it goes -70, -40, -10, 0. With the motor off the wheel
    // rolls freely meanwhile.
    SetMotor(backWheelJoint, std::min(BackWheelMotorSpeed() + motorDecay, minMotorSpeed), false);
    if (frontWheelJoint)
        frontWheelJoint->SetUseMotor(false);
}

void Motorbike::ApplyBrakes(float factor) {
    // Works like `ReleaseThrottle` but with the motor on, so the joint forces the wheel to slow.
    // The stop at `minMotorSpeed` keeps long braking from driving the speed on past it.
    SetMotor(backWheelJoint, std::min(BackWheelMotorSpeed() + brakeSpeed * factor, minMotorSpeed),
             true);
    if (frontWheelJoint)
        frontWheelJoint->SetUseMotor(true);
    // The spin is also cut directly on both wheels, once per call, so how hard this brakes depends
    // on how often it is called.
    for (const Ref<MotorbikeWheel>& wheel : {backWheel, frontWheel})
        if (wheel)
            wheel->currentRigidBody->SetAngularVelocity(
                wheel->currentRigidBody->GetAngularVelocity() * BrakeSpinFactor);
}

void Motorbike::LockWheels() {
    // Motors that run at speed 0 hold the wheels still, while the cleared spin stops them at once.
    SetMotor(backWheelJoint, 0, true);
    SetMotor(frontWheelJoint, 0, true);
    for (const Ref<MotorbikeWheel>& wheel : {backWheel, frontWheel})
        if (wheel)
            wheel->currentRigidBody->SetAngularVelocity(0);
}

// A positive value rolls forward: 10 gives a motor speed of -300 and a wheel spin of -10. The
// motor's switch stays as it was.
void Motorbike::SetWheelSpeed(float value) {
    SetMotor(backWheelJoint, value * WheelSpeedMotorFactor, std::nullopt);
    if (backWheel)
        backWheel->currentRigidBody->SetAngularVelocity(-value);
}

// Turns the chassis by a torque and caps its spin at `maxSpinVelocity`, keeping the direction.
// When the bike is slow and stands on `leanWheel` alone, a push along the chassis's right at that
// wheel helps it to tip. The chassis must have a body.
void Motorbike::Spin(float torque, const Ref<MotorbikeWheel>& leanWheel,
                     const Ref<MotorbikeWheel>& liftedWheel) {
    const Ref<Body2D> body = ChassisRigidBody();
    body->AddTorque(torque, ForceMode::Force);
    if (std::abs(body->GetAngularVelocity()) > maxSpinVelocity)
        body->SetAngularVelocity(std::copysign(maxSpinVelocity, body->GetAngularVelocity()));
    if (body->GetVelocity().Length() < LeanSpeedLimit && leanWheel && liftedWheel &&
        leanWheel->isContacted && !liftedWheel->isContacted) {
        const Vector3 right = ChassisRotation() * Vector3::Right;
        body->AddForceAt(right.XY() * leanForceFactor, leanWheel->Position().XY());
    }
}

void Motorbike::SpinLeft(float amount) {
    // Positive torque turns anticlockwise, which raises the front, so the back wheel is the one to
    // lean on. `SpinRight` mirrors both the sign and the wheels.
    Spin(spinVelocity * amount, backWheel, frontWheel);
}

void Motorbike::SpinRight(float amount) {
    Spin(-spinVelocity * amount, frontWheel, backWheel);
}

void Motorbike::KeepUpRight(float factor) {
    const float angle = AngleBetweenGround();
    // Larger tilts are left alone, so a deliberate wheelie or flip is not fought.
    if (std::abs(angle) >= UprightAngleLimit)
        return;
    const Ref<Body2D> body = ChassisRigidBody();
    if (std::abs(body->GetAngularVelocity()) > UprightSpinLimit)
        body->SetAngularVelocity(body->GetAngularVelocity() * factor * UprightSpinDamping);
    // The help grows with the tilt: 6 degrees gives 6 / 15 = 0.4 of the full spin, and a level
    // bike gets none.
    const float share = std::min(std::abs(angle) / UprightAngleLimit, 1.0f);
    // The angle runs from the chassis's up to the ground's normal, so a negative one means that
    // the bike has to turn clockwise.
    if (angle < 0)
        SpinRight(share * factor);
    else
        SpinLeft(share * factor);
}

// Strength adds up to `BoostMax`, but the time does not: each call sets the hold back to its full
// length, also in the middle of a fade.
void Motorbike::EnagageBoost(float value) {
    isBoostEnabled = true;
    boostRemainTime = BoostHoldTime;
    boostFactor = std::min(BoostMax, boostFactor + BoostGainFactor * value);
}

void Motorbike::UpdateBoostMotor() {
    if (!isBoostEnabled)
        return;
    boostRemainTime -= Time::Delta();
    // The time runs on below zero during the fade, which keeps this check open until the boost
    // ends or is renewed.
    if (boostRemainTime >= 0)
        return;
    // Each call takes a share of what is left, so a full boost of 4 needs about 40 seconds to fall
    // to `BoostEndFactor`.
    boostFactor = Math::Lerp(boostFactor, 0, Time::Delta() * BoostFadeSpeed);
    if (boostFactor <= BoostEndFactor) {
        isBoostEnabled = false;
        boostRemainTime = 0;
        boostFactor = 0;
    }
}

// Velocity and pose.

void Motorbike::AddVelocity(Vector2 velocity, float angularVelocity) {
    // The limits are passed on when `isVelocityClamped` is set; otherwise the added velocity is
    // handed over without any.
    BodyGroup::AddVelocity(rigidBodies, velocity, angularVelocity,
                           isVelocityClamped
                               ? std::optional(std::pair{linearVelocityMax, angularVelocityMax})
                               : std::nullopt);
}

void Motorbike::SetVelocity(Vector2 velocity, float angularVelocity) {
    BodyGroup::SetVelocity(rigidBodies, velocity, angularVelocity, true);
}

// Eases each body towards the given velocity and must be repeated to arrive. With a speed of 5 and
// a step of 0.02 seconds, a call closes a tenth of the gap; a speed of 50 or more closes it at
// once.
void Motorbike::ResetVelocity(Vector2 velocity, float angularVelocity, float linearSpeed,
                              float angularSpeed) {
    const float linearShare = Math::Clamp01(Time::Delta() * linearSpeed);
    const float angularShare = Math::Clamp01(Time::Delta() * angularSpeed);
    for (const Ref<Body2D>& body : rigidBodies)
        if (body) {
            body->SetVelocity(Vector2::Lerp(body->GetVelocity(), velocity, linearShare));
            body->SetAngularVelocity(
                Math::Lerp(body->GetAngularVelocity(), angularVelocity, angularShare));
        }
}

void Motorbike::ClampVelocity(float linear, float angular) {
    for (const Ref<Body2D>& body : rigidBodies)
        if (body) {
            body->SetVelocity(BodyGroup::Capped(body->GetVelocity(), linear));
            body->SetAngularVelocity(BodyGroup::Capped(body->GetAngularVelocity(), angular));
        }
}

void Motorbike::SetDrag(float linear, float angular) {
    BodyGroup::SetDrag(rigidBodies, linear, angular);
}

void Motorbike::SetKinematic() {
    BodyGroup::SetBodyType(rigidBodies, BodyType::Kinematic);
}

void Motorbike::SetDynamic() {
    BodyGroup::SetBodyType(rigidBodies, BodyType::Dynamic);
}

void Motorbike::AlignBodiesBelowChassis() {
    // Bodies do not follow their transforms by themselves here, so after the chassis is moved the
    // bodies below it are brought to where the hierarchy has carried them.
    BodyGroup::MoveToTransforms(chassis->GetObject()->GetComponentsInChildren<Body2D>());
}

// Carries along what hangs below the chassis. Wheels parented to the vehicle stay behind, so
// `SetParentRigidBodiesToChassis` has to come first if they should move too.
void Motorbike::SetPosition(Vector3 position, Quaternion rotation) {
    chassis->SetPosition(position, rotation);
    AlignBodiesBelowChassis();
}

void Motorbike::SetAngle(float angle) {
    chassis->SetAngle(angle);
    AlignBodiesBelowChassis();
}

void Motorbike::SetParentRigidBodiesToChassis() {
    for (const Ref<MotorbikeWheel>& wheel : wheels)
        if (wheel)
            wheel->GetObject()->SetParent(chassis->GetObject(), true);
}

// Undoes `SetParentRigidBodiesToChassis`, after which moving the chassis's transform no longer
// carries the wheels.
void Motorbike::SetParentRigidBodiesToVehicle() {
    for (const Ref<MotorbikeWheel>& wheel : wheels)
        if (wheel)
            wheel->GetObject()->SetParent(GetObject(), true);
}

void Motorbike::SnapToGround() {
    const RayHit2D hit = GroundRayHit();
    // With no ground below, the bike stays where it is.
    if (!hit.collider)
        return;
    const Vector3 normal = hit.normal.WithZ(0);
    // The chassis goes `centerToGround` away from the hit along the slope's normal, not straight
    // up, so on a slope it also shifts sideways. Its up is then turned to that normal.
    const Vector3 position = (hit.point.WithZ(0) + normal * centerToGround).WithZ(0);
    SetPosition(position, Quaternion::LookRotation(Vector3::Forward, normal));
}

void Motorbike::SetCollisionIgnoredWithHierachy(bool value) {
    BodyGroup::IgnoreEachOther(colliders, value);
}

void Motorbike::SetCollisionIgnoredWithHierachy(const Ref<Collider2D>& collider, bool value) {
    BodyGroup::Ignore(colliders, collider, value);
}

void Motorbike::SetIgnoreCollisionWith(const std::vector<Ref<Collider2D>>& others) {
    BodyGroup::IgnoreAll(colliders, others);
}

void Motorbike::SetSortingGroupEnabled(bool value) {
    if (sortingGroup)
        sortingGroup->SetEnabled(value);
}

void Motorbike::SetSortingGroupOrder(const std::string& layerName, int order) {
    if (!sortingGroup)
        return;
    sortingGroup->SetSortingLayer(layerName);
    sortingGroup->SetSortingOrder(order);
}

Ref<Body2D> Motorbike::ChassisRigidBody() const {
    // Empty without a chassis. Most callers that steer the bike use the result unchecked, so they
    // need a complete bike.
    return chassis ? chassis->currentRigidBody : Ref<Body2D>();
}

Vector3 Motorbike::ChassisUp() const {
    return ChassisRotation() * Vector3::Up;
}

Vector3 Motorbike::ChassisPosition() const {
    return chassis->GetObject()->GetPosition();
}

Quaternion Motorbike::ChassisRotation() const {
    return chassis->GetObject()->GetRotation();
}

// The ground.

RayHit2D Motorbike::GroundRayHit() const {
    // The ray starts inside the bike and meets its own colliders too, so all hits are walked and
    // the first one named as ground is taken.
    for (const RayHit2D& hit : Physics2D::RaycastAll(ChassisPosition().XY(), {0, -1}))
        if (IsGround(hit.collider))
            return hit;
    return {};
}

float Motorbike::GroundDistance() const {
    const RayHit2D hit = GroundRayHit();
    // A result of 0 also stands for no ground at all, so it does not prove that the bike is on the
    // ground.
    return hit.collider ? hit.distance : 0;
}

Vector3 Motorbike::GroundNormal() const {
    const RayHit2D hit = GroundRayHit();
    return hit.collider ? hit.normal.WithZ(0) : Vector3::Up;
}

Vector3 Motorbike::GroundDirection() const {
    // Points along the slope to the right; on flat ground the cross product of up and forward
    // gives (1, 0, 0).
    return Vector3::Cross(GroundNormal(), Vector3::Forward);
}

float Motorbike::AngleBetweenGround() const {
    const RayHit2D hit = GroundRayHit();
    // Near the ground the tilt is measured against the slope, and from `farFromGroundDistance` on
    // against the world's up, so a hill far below does not affect a bike in the air.
    const Vector3 reference =
        hit.collider && hit.distance < farFromGroundDistance ? hit.normal.WithZ(0) : Vector3::Up;
    return Vector2::SignedAngle(ChassisUp().XY(), reference.XY());
}

int Motorbike::WheelGroundContactCount() const {
    // Gives 0 to 2, and a missing wheel counts as not touching. `WheelContactCount` does the same
    // for contact with anything.
    return int(std::ranges::count_if(std::array{backWheel, frontWheel}, [](const auto& wheel) {
        return wheel && wheel->HasGroundContact();
    }));
}

int Motorbike::WheelContactCount() const {
    return int(std::ranges::count_if(std::array{backWheel, frontWheel}, [](const auto& wheel) {
        return wheel && wheel->HasAnyContact();
    }));
}

std::vector<Ref<MotorbikeWheel>> Motorbike::GroundContactedWheels() const {
    std::vector<Ref<MotorbikeWheel>> found;
    for (const Ref<MotorbikeWheel>& wheel : wheels)
        if (wheel && wheel->HasGroundContact())
            found.push_back(wheel);
    return found;
}

// Moving platforms.

void Motorbike::UpdateAttachedToPlatform() {
    // The probe box sits around the bike's underside. It is placed in world axes and does not turn
    // with the chassis.
    const Vector2 center =
        ChassisPosition().XY() + platformHitAreaOffset + Vector2(0, -centerToGround);
    Ref<Collider2D> found;
    for (const Ref<Collider2D>& collider :
         Physics2D::Overlap(Probe2D::Box(center, platformHitAreaSize, 0)))
        if (TrackObjectName::IsNamed(collider->GetObject(), TrackObjectName::PLATFORM)) {
            found = collider;
            break;
        }
    // Leaving depends on the box finding no platform, not on lost contact, so a short hop within
    // the box keeps the bike attached.
    if (!found) {
        RemoveFromAttachedPlatform();
        return;
    }
    // A platform collider without a `MovingPlatform` changes nothing: the bike neither attaches
    // nor lets go.
    if (const Ref<MovingPlatform> platform = found->GetObject()->GetComponent<MovingPlatform>())
        SetAttachedToPlatform(platform);
}

void Motorbike::SetAttachedToPlatform(const Ref<MovingPlatform>& platform) {
    // A bike that is already attached keeps its platform, so it has to leave one before it can
    // join the next.
    if (attachedToPlatform || !platform)
        return;
    // Being near is not enough to attach; at least one of the bike's colliders must be in contact
    // with the platform.
    if (std::ranges::none_of(colliders, [&](const Ref<Collider2D>& collider) {
            return collider && platform->ContainsContactCollider(collider);
        }))
        return;
    // These four steps are undone together in `RemoveFromAttachedPlatform`, so a step added here
    // needs its counterpart there.
    attachedToPlatform = platform;
    platform->GetObject()->SetName(MovingPlatformGroundName);
    GetObject()->SetParent(platform->GetObject(), true);
    platform->RegisterMoveableChild(this);
}

void Motorbike::RemoveFromAttachedPlatform() {
    // The link is cleared first, which makes repeated calls harmless; `UpdateAttachedToPlatform`
    // calls this on every step without a platform.
    const Ref<MovingPlatform> platform = std::exchange(attachedToPlatform, {});
    if (!platform)
        return;
    platform->UnRegisterMoveableChild(this);
    platform->GetObject()->SetName(MovingPlatformName);
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    const Ref<SceneObject> environment =
        manager && manager->environmentTransform ? manager->environmentTransform : worldTransform;
    GetObject()->SetParent(environment, true);
}

void Motorbike::MoveWithPlatform(Vector3 delta) {
    const float sign = delta.y >= 0 ? 1 : -1;
    AddVelocity(delta.XY() * sign, 0);
    if (attachedCharacter) {
        attachedCharacter->AddVelocity(delta.XY(), 0);
        attachedCharacter->UpdateBodiesToTransform();
    }
}

// The rider.

void Motorbike::AttachCharacter(const Ref<Character>& character) {
    attachedCharacter = character;
    if (characterCollider)
        characterCollider->RefreshColliders(character);
}

void Motorbike::DeattachCharacter() {
    attachedCharacter = {};
    if (characterCollider)
        characterCollider->RemoveColliders();
}

void Motorbike::RemoveCallbackBehaviours() {
    for (const Ref<MotorbikeCallback>& callback : GetComponents<MotorbikeCallback>())
        Destroy(callback);
}

// Pausing.

void Motorbike::Pause() {
    BodyGroup::SetSimulated(rigidBodies, false);
}

void Motorbike::Resume() {
    BodyGroup::SetSimulated(rigidBodies, true);
    // The line above switched on all bodies, so in the active state the shock and the spring must
    // be switched off again. In other states they stay simulated.
    if (!IsInState<MotorbikeActiveState>())
        return;
    // The shock and the spring are only figures while the bike is ridden.
    if (frontWheelSuspensionShock)
        frontWheelSuspensionShock->SetBodySimulated(false);
    if (swingArmSpring)
        swingArmSpring->SetBodySimulated(false);
}

// Looks.

void Motorbike::PlayHighlight(Color color, float startValue, float endValue, float repeatDuration,
                              int repeatTotal, Action<> onComplete) {
    // The running highlight is removed first, so two effects do not work on the same renderers.
    StopHighlight();
    AddComponent<MotorbikeHighlightEffect>()->Configure(spriteRenderers, defaultMaterial, color,
                                                        startValue, endValue, repeatDuration,
                                                        repeatTotal, std::move(onComplete));
}

void Motorbike::StopHighlight() {
    StopHighlightOn<MotorbikeHighlightEffect>(*this);
}

void Motorbike::SetMaterial(const Ref<Material>& material) {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers)
        if (renderer)
            renderer->SetMaterial(material);
}

// The trail and the particles.

void Motorbike::SetTrailRendererEmitEnabled(bool value) {
    if (trailRenderer)
        trailRenderer->SetEmitting(value);
}

void Motorbike::ApplyTrailColor(Color color) {
    // The colour is stored on every step of a fade, so a new fade that interrupts it starts from
    // the colour on screen. The far end of the trail is transparent.
    trailColor = color;
    if (trailRenderer)
        trailRenderer->SetColors(color, color.WithAlpha(0));
}

void Motorbike::SetTrailRendererColor(Color color, bool isAnimated, float startDelay,
                                      float duration, Action<> onComplete) {
    if (!trailRenderer)
        return;
    // A fade still under way would overwrite the new colour, so it goes first, even for an
    // immediate change.
    ComponentExtensions::RemoveMotionBehavioursById(trailRenderer, MotionId::TRAIL_COLOR);
    // An immediate change does not call `onComplete`; the callback belongs to the motion.
    // `SetTrailWidthMultiplier` follows the same rule.
    if (!isAnimated) {
        ApplyTrailColor(color);
        return;
    }
    auto fade =
        MakeMotion<ColorMotion>({duration, Linear::easeNone, startDelay}, trailColor, color);
    fade->onApply.Add(this, &Motorbike::ApplyTrailColor);
    fade->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(trailRenderer, fade, MotionId::TRAIL_COLOR);
}

void Motorbike::SetTrailWidthMultiplier(float value, bool isAnimated, float startDelay,
                                        float duration, Action<> onComplete) {
    if (!trailRenderer)
        return;
    ComponentExtensions::RemoveMotionBehavioursById(trailRenderer, MotionId::TRAIL_WIDTH);
    if (!isAnimated) {
        trailRenderer->SetWidth(trailWidth * value);
        return;
    }
    // Starts from the trail's present width, so an interrupted change goes on without a jump. The
    // multiplier applies to `trailWidth`, not to the present width, so repeated calls do not add
    // up.
    auto widen = MakeMotion<NumberMotion>({duration, Linear::easeNone, startDelay},
                                          trailRenderer->GetWidth(), trailWidth * value);
    const Ref<TrailRenderer> trail = trailRenderer;
    widen->onApply.Add(this, [trail](float width) {
        if (trail)
            trail->SetWidth(width);
    });
    widen->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(trailRenderer, widen, MotionId::TRAIL_WIDTH);
}

void Motorbike::ClearSmokeParticleSystem() {
    if (smokeParticleSystem)
        smokeParticleSystem->Clear();
}

void Motorbike::ClearDirtParticleSystem() {
    if (dirtParticleSystem)
        dirtParticleSystem->Clear();
}

void Motorbike::UpdateParticleEffects() {
    if (isSmokeEmitEnabled && smokeParticleSystem) {
        if (exhaustTransform)
            smokeParticleSystem->GetObject()->SetPosition(exhaustTransform->GetPosition());
        smokeEmitTime += Time::Delta();
        dirtEmitTime += Time::Delta();
        if (smokeEmitTime > SmokeInterval) {
            // At half of `maxMotorSpeed` this gives 50, and the count is drawn between 37 and 50.
            // A motor at rest gives 0 and no smoke.
            const int most =
                int(std::floor(std::abs(motorSpeed / maxMotorSpeed) * SmokeCountFactor));
            const int count = RandomUtil::GetRange(int(std::floor(SmokeMinShare * most)), most);
            if (count > 0) {
                // The puffs leave at a share of the bike's speed along x.
                const float drift = SmokeDrift * chassis->Velocity().x;
                // The direction is set in the emitter's own space, so the world's left or right is
                // converted. At -10 along x the drift is -7: the puffs go left at speed 7.
                smokeParticleSystem->direction =
                    smokeParticleSystem->GetObject()->InverseTransformDirection(
                        {drift < 0 ? -1.0f : 1.0f, 0, 0});
                smokeParticleSystem->speed = std::abs(drift);
                smokeParticleSystem->Emit(count);
            }
            // The timer restarts even when no puff was due, so a resting motor does not save up
            // time.
            smokeEmitTime = 0;
        }
    }
    if (!isDirtEmitEnabled || !dirtParticleSystem || !backWheel)
        return;
    if (std::abs(backWheel->currentRigidBody->GetAngularVelocity()) > DirtWheelSpin &&
        chassis->Velocity().Length() < DirtMaxSpeed && backWheel->HasGroundContact() &&
        dirtEmitTime > DirtInterval) {
        const Ref<SceneObject> emitter = dirtParticleSystem->GetObject();
        emitter->SetPosition(backWheel->Position() + DirtOffset);
        // The emitter's up is turned to the slope first and the rotation kept from `OnCreate` is
        // applied within that, so the dirt leaves at the same angle to the ground on any hill.
        emitter->SetRotation(Quaternion::LookRotation(Vector3::Forward, GroundNormal()) *
                             dirtEffectOffsetRotation);
        dirtParticleSystem->Emit(RandomUtil::GetRange(DirtMinCount, DirtMaxCount));
        dirtEmitTime = 0;
    }
}

}
