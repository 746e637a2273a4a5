/*
 * Drives a two-wheeled buggy by physics: throttle and brakes change one motor speed, which goes to
 * the joints of both wheels, and torque on the chassis tilts the whole. The wheels record their
 * contacts and spin, from which grip and air time are worked out, and the chassis finds the ground
 * by casting down. OnCreate has to come first, as it stores the wheels' places on the chassis and
 * gathers the bodies and colliders that the bulk operations loop over. Those lists are gathered
 * again when the rider changes.
 */
#include "minigames/vornash/vehicle_chase/vehicle.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/template_manager.h"
#include "minigames/vornash/vehicle_chase/vehicle_forces.h"

LUM_DESCRIBE_RECORD(Vornash::ZoboRacers::WheelJointFrictionCurve,
                    Fields(slipFactor, forceFactor, slipCurve))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleChassis, Engine::Behaviour,
             Fields(currentRigidBody, currentCollider, sliderJoint, springJoint,
                    characterAttachTarget, comTransform, cameraTarget))
LUM_DESCRIBE(Vornash::ZoboRacers::VehicleWheel, Engine::Behaviour,
             Fields(currentRigidBody, currentCollider, frictionCurve, joint, minFriction,
                    maxFriction, tractionFactor, spinToSlipRatio, isMaxVelocityLimited,
                    maxAngularVelocity),
             Watched(friction, angularVelocity, isGroundContacted))
LUM_DESCRIBE(Vornash::ZoboRacers::Vehicle, Engine::Behaviour,
             Fields(smokeParticleSystem, fireParticleSystem, dirtParticleSystem,
                    windParticleSystems, wheels, characterSpringJoint, characterSliderJoint,
                    chassis, backWheel, frontWheel, exhaustTransform, windEffectsTransform,
                    minMotorSpeed, maxMotorSpeed, maxMotorTorque, motorAccel, motorDecay,
                    brakeSpeed, turnLimit, turnSpeed, groundToChassisDistance, character,
                    collectableEffect, dropEffect, audioPlayer),
             Watched(motorSpeed, inAirPassedTime))

namespace Vornash::ZoboRacers {

namespace {

constexpr Vector2 Down{0, -1};
/// A knock harder than this slows the wheel's motor.
constexpr float HardContactSpeed = 5;
constexpr float HardContactMotorFactor = 0.8f;
/// Within this tilt from the ground normal the chassis is helped upright.
constexpr float UprightAngleLimit = 15;
constexpr float BrakeSpinFactor = 0.9f;
/// The shrink of a wrecked chassis.
constexpr float AnimateOutScale = 0.3f;
constexpr float VehicleAnimateOutTime = 0.2f;

// The exhaust and the wheel dirt.
constexpr float SmokeSpeedUnit = 10;
// Seconds between bursts, so at most 40 bursts of exhaust a second, and 20 of dirt with the
// interval below.
constexpr float SmokeInterval = 0.025f;
constexpr float DirtInterval = 0.05f;
constexpr float DirtWheelSpin = 40;
constexpr float DirtSlope = -10;
constexpr float DirtMaxSpeed = 10;
constexpr Vector3 DirtOffset{-0.05f, -0.1f, 0};

// Takes the short way round: from 170 to -170 degrees is 20, not -340.
float ShortestAngle(float from, float to) {
    return Math::DeltaAngle(from, to);
}

// Degrees counter-clockwise from +x, with z ignored: (1, 0) gives 0 and (0, 1) gives 90.
float AngleOf(Vector3 direction) {
    return std::atan2(direction.y, direction.x) * Math::RadToDeg;
}

/// About +z, from one direction to the other.
float SignedAngle(Vector3 from, Vector3 to) {
    // Positive is counter-clockwise: from (1, 0) to (0, 1) gives 90.
    return ShortestAngle(AngleOf(from), AngleOf(to));
}

}

GroundHit CastToFloor(Vector2 origin) {
    for (const RayHit2D& hit : Physics2D::RaycastAll(origin, Down))
        if (HasTag(hit.collider, GameTagName::FLOOR))
            return hit;
    // A miss is a hit without a collider, which callers must check before they use its point,
    // normal or distance.
    return {};
}

float WheelJointFrictionCurve::GetValue(float force) const {
    // Force is read as a share of forceFactor and capped at the curve's end: with a forceFactor of
    // 50, a force of 25 reads the curve at 0.5 and a force of 80 reads it at 1.
    return slipCurve.Evaluate(std::min(force / forceFactor, 1.0f)) * slipFactor;
}

void VehicleChassis::OnStart() {
    if (comTransform)
        currentRigidBody->SetCenterOfMass(
            GetObject()->InverseTransformPoint(comTransform->GetPosition()).XY());
}

GroundHit VehicleChassis::GetGroundRayCastHitInfo(Vector3 positionOffset) const {
    // The offset is added in world axes and does not turn with the chassis.
    return CastToFloor((Position() + positionOffset).XY());
}

Vector3 VehicleChassis::GroundNormal() const {
    const GroundHit hit = GroundRayHit();
    // Over a gap the ground counts as level, so callers get a usable direction without checking
    // for a miss.
    return hit.collider ? hit.normal.WithZ(0) : Vector3(0, 1, 0);
}

Vector3 VehicleChassis::GroundDirection() const {
    const Vector3 normal = GroundNormal();
    // The normal turned a quarter clockwise, so it points right along the ground: a normal of
    // (-0.6, 0.8) gives (0.8, 0.6), uphill.
    return {normal.y, -normal.x, 0};
}

float VehicleChassis::GroundDistance() const {
    const GroundHit hit = GroundRayHit();
    // No floor below also reads as 0; GroundRayHit tells the two cases apart.
    return hit.collider ? hit.distance : 0;
}

Vector3 VehicleChassis::FacingDirection() const {
    return GetObject()->GetRotation() * Vector3(1, 0, 0);
}

float VehicleChassis::FacingAngle() const {
    // fmod keeps the sign, so negative angles need the extra turn: -30 becomes 330, and 370
    // becomes 10.
    const float angle = std::fmod(GetObject()->GetEulerAngles().z, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

Vector3 VehicleChassis::CurrentVelocity() const {
    return currentRigidBody->GetVelocity().WithZ(0);
}

void VehicleChassis::SetPosition(Vector3 position, Quaternion rotation) {
    // Object and body are both set, so that the rendered pose and the physics pose agree at once.
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
    currentRigidBody->MoveTo(position.XY());
    currentRigidBody->TurnTo(rotation.ToEuler().z);
}

void VehicleChassis::SetAngle(float angle) {
    GetObject()->SetEulerAngles({0, 0, angle});
    currentRigidBody->TurnTo(angle);
}

void VehicleChassis::AddForce(Vector2 value, ForceMode mode) {
    currentRigidBody->AddForce(value, mode);
}

void VehicleChassis::AddTorque(float value, ForceMode mode) {
    currentRigidBody->AddTorque(value, mode);
}

void VehicleChassis::ClearVelocity() {
    currentRigidBody->SetVelocity({});
    currentRigidBody->SetAngularVelocity(0);
}

void VehicleChassis::DecayAngularVelocity(float value) {
    // The factor applies per call: 0.9 takes a tenth of the spin each time.
    currentRigidBody->SetAngularVelocity(currentRigidBody->GetAngularVelocity() * value);
}

void VehicleChassis::SetBodyAsDynamic() {
    currentRigidBody->SetBodyType(BodyType::Dynamic);
    currentRigidBody->SetSimulated(true);
}

void VehicleChassis::AnimateOut(float startDelay) {
    Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>();
    if (!motions)
        motions = GetObject()->AddComponent<Dudu::MotionManager>();
    // The back easing swells the chassis slightly before it shrinks to 0.3 of its scale.
    auto shrink = Dudu::MakeMotion<Dudu::ScaleMotion>(
        {VehicleAnimateOutTime, Dudu::Back::easeIn, startDelay}, AnimateOutScale, GetObject());
    // The object is switched off, not destroyed, once the shrink is done, so the vehicle's
    // reference to its chassis stays usable.
    shrink->SetOnComplete({this, [this] { GetObject()->SetActive(false); }});
    motions->Add(shrink);
}

void VehicleWheel::OnCreate() {
    physicsMaterial = currentCollider->GetMaterial();
    currentCollider->SetMaterial(physicsMaterial);
    // Starts from the collider's own friction, which holds until SetFriction first runs.
    friction = physicsMaterial.friction;
}

void VehicleWheel::OnFrame() {
    if (!m_IsPaused && isGroundContacted)
        groundContactTime += Time::Delta();
}

void VehicleWheel::OnPhysicsStep() {
    if (m_IsPaused)
        return;
    // Sampled once per physics step. Friction is worked out from this stored value, not from the
    // body's spin at the moment of the call.
    angularVelocity = currentRigidBody->GetAngularVelocity();
    if (isMaxVelocityLimited && std::abs(angularVelocity) > maxAngularVelocity) {
        // Keeps the direction of the spin: with a limit of 1000, -1200 becomes -1000.
        angularVelocity = std::copysign(maxAngularVelocity, angularVelocity);
        currentRigidBody->SetAngularVelocity(angularVelocity);
    }
}

void VehicleWheel::TakeContact(const Contact2D& contact) {
    // Each report replaces the one before, so with several colliders touched at once the wheel
    // knows just the last one reported.
    contactPoints.clear();
    for (const auto& point : contact.points)
        contactPoints.push_back(point.point.WithZ(0));
    contactCollider = contact.other;
    contactRelativeVelocity = contact.relativeVelocity.WithZ(0);
}

void VehicleWheel::OnContactBegin(const Contact2D& contact) {
    // Set by a touch with any collider. HasGroundContact is the stricter test, as it also wants
    // the floor tag.
    isGroundContacted = true;
    groundContactTime = 0;
    TakeContact(contact);
    // A motor at -20 drops to -16. The vehicle's own motorSpeed is left alone, so the loss lasts
    // until the vehicle next sets the joint's speed.
    if (contactRelativeVelocity.Length() > HardContactSpeed && joint)
        joint->SetMotorSpeed(joint->GetMotorSpeed() * HardContactMotorFactor);
}

void VehicleWheel::OnContactStay(const Contact2D& contact) {
    TakeContact(contact);
}

void VehicleWheel::OnContactEnd(const Contact2D& contact) {
    isGroundContacted = false;
    // The stored points become those of the ending contact, and HasGroundContact goes by the
    // points, not by isGroundContacted.
    TakeContact(contact);
    groundContactTime = 0;
}

void VehicleWheel::UpdateFrictionToForce() {
    // The sign is dropped, so a wheel grips the same whichever way it spins.
    angularSlip = frictionCurve.GetValue(std::abs(angularVelocity * spinToSlipRatio));
    SetFriction(angularSlip * tractionFactor);
}

void VehicleWheel::SetFriction(float value) {
    friction = std::clamp(value, minFriction, maxFriction);
    physicsMaterial.friction = friction;
    // The collider is given the material again so that the new friction reaches it.
    currentCollider->SetMaterial(physicsMaterial);
}

bool VehicleWheel::HasGroundContact() const {
    return !contactPoints.empty() && HasTag(contactCollider, GameTagName::FLOOR);
}

std::vector<Vector3> VehicleWheel::GroundContactPoints() const {
    return HasGroundContact() ? contactPoints : std::vector<Vector3>();
}

Vector3 VehicleWheel::FirstGroundContactPoint() const {
    // Without ground contact this is the origin, so ask HasGroundContact first where the
    // difference matters.
    return HasGroundContact() ? contactPoints.front() : Vector3();
}

GroundHit VehicleWheel::GroundRaycastHit() const {
    return CastToFloor(Position().XY());
}

void VehicleWheel::SetPosition(Vector3 position, Quaternion rotation) {
    // Moves the object alone; MovePosition takes the body along as well.
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
}

void VehicleWheel::MovePosition(Vector3 position) {
    GetObject()->SetPosition(position);
    currentRigidBody->MoveTo(position.XY());
}

void VehicleWheel::ClearVelocity() {
    currentRigidBody->SetVelocity({});
    // The stored spin is cleared too, since SetUpright works out friction right after this, before
    // a physics step could refresh it.
    angularVelocity = 0;
    currentRigidBody->SetAngularVelocity(0);
}

void VehicleWheel::SetAngularVelocity(float value) {
    currentRigidBody->SetAngularVelocity(value);
}

void Vehicle::OnCreate() {
    // Taken while the parts still stand as they were built. SetUpright puts the wheels back at
    // these places after a tumble.
    for (const Ref<VehicleWheel>& wheel : {frontWheel, backWheel})
        m_LocalWheelPositions.emplace_back(
            wheel, chassis->GetObject()->InverseTransformPoint(wheel->Position()));
    if (dirtParticleSystem)
        dirtEffectOffsetRotation = dirtParticleSystem->GetObject()->GetLocalRotation();
    motorSpeed = 0;
    if (windEffectsTransform)
        windEffectLocalOffset =
            chassis->GetObject()->InverseTransformPoint(windEffectsTransform->GetPosition());
    for (const Ref<VehicleWheel>& wheel : {frontWheel, backWheel})
        wheel->joint->SetUseMotor(true);
    GatherParts();
}

void Vehicle::OnStart() {
    // Every pair is covered, so wheels and chassis can overlap without pushing each other apart.
    for (const Ref<Collider2D>& one : colliders)
        for (const Ref<Collider2D>& other : colliders)
            one->Ignore(other);
}

void Vehicle::GatherParts() {
    // Inactive children count too, so parts that are switched off at this moment are still reached
    // by later bulk calls.
    colliders = GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive);
    rigidBodies = GetObject()->GetComponentsInChildren<Body2D>(Search::WithInactive);
}

void Vehicle::UpdateMotor() {
    for (const Ref<VehicleWheel>& wheel : {frontWheel, backWheel}) {
        // Driving right takes a clockwise spin, which is negative, hence the sign.
        wheel->joint->SetMotorSpeed(-motorSpeed);
        wheel->joint->SetMotorStrength(maxMotorTorque);
    }
}

void Vehicle::ApplyThrottle(float factor) {
    // The step is per call and not scaled by time, so the rate of the calls sets the acceleration.
    // At 95 with a step of 10 and a maximum of 100, the speed stops at 100.
    motorSpeed = std::clamp(motorSpeed + motorAccel * factor, minMotorSpeed, maxMotorSpeed);
    UpdateMotor();
    UpdateWheelFriction();
}

void Vehicle::ReleaseThrottle() {
    // Coasting settles at minMotorSpeed, not at a standstill.
    motorSpeed = std::clamp(motorSpeed - motorDecay, minMotorSpeed, maxMotorSpeed);
    UpdateMotor();
    UpdateWheelFriction();
}

void Vehicle::SetMotorSpeed(float value) {
    motorSpeed = value;
    for (const Ref<VehicleWheel>& wheel : {frontWheel, backWheel}) {
        wheel->joint->SetMotorSpeed(-value);
        // The wheels are set spinning at once, without waiting for the motor's torque to bring
        // them up to speed. The value is not clamped here, unlike in the throttle calls.
        wheel->SetAngularVelocity(-value);
    }
}

void Vehicle::ApplyBrakes(float factor) {
    // Braking stops at 0 and ignores minMotorSpeed; the next throttle call clamps the speed into
    // its range again.
    motorSpeed = std::max(motorSpeed - brakeSpeed * factor, 0.0f);
    for (const Ref<VehicleWheel>& wheel : {frontWheel, backWheel}) {
        wheel->joint->SetMotorSpeed(-motorSpeed);
        // The wheel loses a tenth of its spin per call, whatever the factor: 100, then 90, then
        // 81.
        wheel->SetAngularVelocity(wheel->currentRigidBody->GetAngularVelocity() * BrakeSpinFactor);
    }
}

void Vehicle::UpdateWheelFriction() {
    frontWheel->UpdateFrictionToForce();
    backWheel->UpdateFrictionToForce();
}

void Vehicle::AddForce(Vector3 force, ForceMode mode) {
    // Each body gets the full force, so the total push grows with the number of bodies, rider
    // included.
    for (const Ref<Body2D>& body : rigidBodies)
        body->AddForce(force.XY(), mode);
}

void Vehicle::ChangeVelocityDirection(Vector3 direction) {
    // Each body keeps its own speed, given a direction of length 1; a longer one would raise the
    // speed in proportion.
    for (const Ref<Body2D>& body : rigidBodies)
        body->SetVelocity(direction.XY() * body->GetVelocity().Length());
}

void Vehicle::DecayVelocity(float amount) {
    for (const Ref<Body2D>& body : rigidBodies)
        body->SetVelocity(body->GetVelocity() * amount);
}

void Vehicle::DecayAngularVelocity(float amount) {
    for (const Ref<Body2D>& body : rigidBodies)
        body->SetAngularVelocity(body->GetAngularVelocity() * amount);
}

void Vehicle::KeepUpRight(float factor) {
    const float angle = AngleBetweenGround();
    // The push grows with the tilt: at 10 degrees and a factor of 2 the torque is 10. Past 15
    // degrees there is no help, so a real tumble plays out. With no floor below the angle is 0,
    // and so is the torque.
    if (std::abs(angle) < UprightAngleLimit)
        chassis->AddTorque(angle * factor * 0.5f, ForceMode::Force);
}

float Vehicle::FaceTowardsDirection(Vector3 direction, float turnAmount) {
    const float error = FacingAngleBetween(direction);
    // A wide error is turned off by torque, a small one by snapping. With a turnLimit of 5, an
    // error of 12 gets a torque in proportion and an error of 3 goes straight to the target angle,
    // which avoids swinging about it.
    if (std::abs(error) > turnLimit)
        chassis->AddTorque(error * turnSpeed * turnAmount, ForceMode::Force);
    else
        chassis->SetAngle(AngleOf(direction));
    // The error from before the turn, even when the chassis has just been snapped into line.
    return error;
}

float Vehicle::FacingAngleBetween(Vector3 toDirection) const {
    return SignedAngle(chassis->FacingDirection(), toDirection);
}

float Vehicle::AngleBetweenGround() const {
    const GroundHit hit = chassis->GroundRayHit();
    if (!hit.collider)
        return 0;
    const Vector3 up = chassis->GetObject()->GetRotation() * Vector3(0, 1, 0);
    // Positive when the chassis must turn counter-clockwise to stand square on the ground.
    return SignedAngle(up, hit.normal.WithZ(0));
}

int Vehicle::WheelContactCount() const {
    return int(std::ranges::count_if(
        std::array{frontWheel, backWheel},
        [](const Ref<VehicleWheel>& wheel) { return wheel->HasAnyContact(); }));
}

int Vehicle::WheelGroundContactCount() const {
    return int(std::ranges::count_if(
        std::array{frontWheel, backWheel},
        [](const Ref<VehicleWheel>& wheel) { return wheel->HasGroundContact(); }));
}

std::vector<float> Vehicle::WheelGroundDistances() const {
    std::vector<float> distances;
    for (const Ref<VehicleWheel>& wheel : wheels) {
        const GroundHit hit = wheel->GroundRaycastHit();
        // A wheel with no floor below reads 0, and WheelGroundMinDistance then returns 0 too.
        distances.push_back(hit.collider ? hit.distance : 0);
    }
    return distances;
}

float Vehicle::WheelGroundMinDistance() const {
    const std::vector<float> distances = WheelGroundDistances();
    return distances.empty() ? 0 : std::ranges::min(distances);
}

void Vehicle::SetCharacter(CharacterType value) {
    // The old rider goes before the template is looked up, so if the lookup throws, the vehicle is
    // left without one.
    RemoveCharacter();
    const Ref<Template> riderTemplate =
        ZoboRacersTemplateManager::Instance()->GetVehicleCharacterTemplate(value);
    character = Instantiate<Character>(riderTemplate, GetObject());
    const Ref<SceneObject> seat = chassis->characterAttachTarget;
    // Seated before the joints are connected, so that they take hold with the rider in place and
    // do not yank it there.
    character->SetPosition(seat->GetPosition(), seat->GetRotation());
    characterSpringJoint->SetConnectedBody(character->currentRigidBody);
    characterSliderJoint->SetConnectedBody(character->currentRigidBody);
    // Brings the new rider's bodies and colliders into the bulk operations.
    GatherParts();
}

void Vehicle::RemoveCharacter() {
    if (character)
        character->RemoveFromScene();
    character = {};
    GatherParts();
}

void Vehicle::PlaceChassis(const std::function<void()>& place) {
    const Ref<SceneObject> root = GetObject();
    const Ref<SceneObject> carrier = chassis->GetObject();
    // The children are listed first, because changing parents while walking the root's children
    // would alter the list being walked.
    std::vector<Ref<SceneObject>> carried;
    for (const Ref<SceneObject>& child : root->GetChildren())
        if (child != carrier)
            carried.push_back(child);
    // Hung under the chassis for the move with their world poses kept, the other parts follow it
    // rigidly: a wheel 1 to the left stays 1 to the left. They go back to the root afterwards.
    for (const Ref<SceneObject>& child : carried)
        child->SetParent(carrier, true);
    place();
    for (const Ref<SceneObject>& child : carried)
        child->SetParent(root, true);
}

void Vehicle::SyncBodies(bool isMoved) {
    for (const Ref<Body2D>& body : rigidBodies) {
        // A body put to rest where it stood would hang in the air where it is put now.
        body->WakeUp();
        // The parts were moved through their parent, so their bodies still have to be told the new
        // place. SetAngle passes false, and then just the angles are handed over.
        if (isMoved)
            body->MoveTo(body->GetObject()->GetPosition().XY());
        body->TurnTo(body->GetObject()->GetEulerAngles().z);
    }
}

void Vehicle::SetPosition(Vector3 position, Quaternion rotation) {
    PlaceChassis([&] { chassis->SetPosition(position, rotation); });
    SyncBodies(true);
}

void Vehicle::SetAngle(float angle) {
    PlaceChassis([&] { chassis->SetAngle(angle); });
    SyncBodies(false);
}

void Vehicle::SetUpright() {
    // Ground and normal are read before the chassis moves, as the cast starts from its position.
    const GroundHit hit = chassis->GroundRayHit();
    const Vector3 normal = chassis->GroundNormal();
    const Vector3 point = hit.collider ? hit.point.WithZ(0) : chassis->Position();
    // The chassis is put at its riding height along the normal: from floor at y 2 with a distance
    // of 1.5 it goes to y 3.5. Level ground has a normal at 90 degrees, so taking off 90 leaves
    // the chassis at 0.
    chassis->SetPosition(point + normal * groundToChassisDistance,
                         Quaternion::Euler({0, 0, AngleOf(normal) - 90}));
    // Comes after the chassis is placed, since the stored local places are turned into world ones
    // through its new pose.
    for (const auto& [wheel, local] : m_LocalWheelPositions)
        wheel->SetPosition(chassis->GetObject()->TransformPoint(local), Quaternion::Identity);
    chassis->ClearVelocity();
    frontWheel->ClearVelocity();
    backWheel->ClearVelocity();
    if (character)
        character->ClearVelocity();
    // The run starts again from the lowest motor speed, and friction is worked out from the
    // wheels' cleared spin.
    motorSpeed = minMotorSpeed;
    UpdateMotor();
    UpdateWheelFriction();
}

void Vehicle::FlattenChildren() {
    const Ref<SceneObject> carrier = chassis->GetObject();
    std::vector<Ref<SceneObject>> carried;
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        if (child != carrier)
            carried.push_back(child);
    // Unlike in PlaceChassis, the parts stay under the chassis, so shrinking or switching off the
    // chassis afterwards takes them along.
    for (const Ref<SceneObject>& child : carried)
        child->SetParent(carrier, true);
}

void Vehicle::PlayAudio(const std::string& name, float volume, float pitch) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, Dudu::AudioLayerType::SFX, pitch);
}

void Vehicle::SetAllCollidersEnabled(bool value) {
    for (const Ref<Collider2D>& collider : colliders)
        collider->SetEnabled(value);
}

void Vehicle::SetJointsEnabled(bool value) {
    for (const Ref<Joint2D>& joint : GetObject()->GetComponentsInChildren<Joint2D>())
        joint->SetEnabled(value);
}

void Vehicle::SetAllBodiesAsSimulated(bool value, const std::vector<Ref<Body2D>>& except) {
    // Bodies in the exception list keep whatever state they are in.
    for (const Ref<Body2D>& body : rigidBodies)
        if (std::ranges::find(except, body) == except.end())
            body->SetSimulated(value);
}

void Vehicle::SetAllBodiesAsKinemtic() {
    for (const Ref<Body2D>& body : rigidBodies)
        body->SetBodyType(BodyType::Kinematic);
}

void Vehicle::SetAllBodiesAsDynamic() {
    // Changes the type alone; a body taken out of the simulation stays out, unlike with the
    // chassis's SetBodyAsDynamic.
    for (const Ref<Body2D>& body : rigidBodies)
        body->SetBodyType(BodyType::Dynamic);
}

void Vehicle::SetParticleSystemsActive(bool value) {
    for (const Ref<Particles>& particles :
         GetObject()->GetComponentsInChildren<Particles>(Search::WithInactive)) {
        particles->GetObject()->SetActive(value);
        // Cleared both ways, so particles from before a switch-off do not show up again later.
        particles->Clear();
    }
}

void Vehicle::SetWindParticlesEmissionEnabled(bool value) {
    for (const Ref<Particles>& particles : windParticleSystems)
        particles->SetEmissionEnabled(value);
}

void Vehicle::SetFireParticleEmitterEnabled(bool value) {
    if (smokeParticleSystem)
        smokeParticleSystem->SetEmissionEnabled(false);
    if (fireParticleSystem)
        fireParticleSystem->SetEmissionEnabled(value);
}

void Vehicle::PulseCollectableEffect() {
    if (collectableEffect)
        collectableEffect->ResetPulse();
}

void Vehicle::OnFrame() {
    if (m_IsPaused)
        return;
    // A touch with anything ends the time in the air, not just one with the floor.
    if (WheelContactCount() > 0)
        inAirPassedTime = 0;
    else
        inAirPassedTime += Time::Delta();
}

void Vehicle::OnLateFrame() {
    // Done late in the frame, so the emitters follow the poses that the frame's updates have left.
    if (!m_IsPaused)
        UpdateParticleEffects();
}

void Vehicle::UpdateParticleEffects() {
    if (exhaustTransform)
        for (const Ref<Particles>& particles : {smokeParticleSystem, fireParticleSystem})
            if (particles)
                particles->GetObject()->SetPosition(exhaustTransform->GetPosition());
    const Vector2 velocity = chassis->currentRigidBody->GetVelocity();
    // The timers run even while nothing is emitted, so after a pause in the effect the first
    // fitting frame gives a burst at once.
    smokeEmitTime += Time::Delta();
    dirtEmitTime += Time::Delta();
    const float speed = std::abs(velocity.x) / SmokeSpeedUnit;
    if (speed > 1 && smokeEmitTime > SmokeInterval) {
        // At 25 units a second sideways speed is 2.5, so smoke is 7 and fire 25; the bursts are
        // drawn between 5 and 7, and between 18 and 25.
        const int smoke = std::max(1, int(std::floor(speed * 3)));
        const int fire = std::max(5, int(std::floor(speed * 10)));
        if (smokeParticleSystem)
            smokeParticleSystem->Emit(Dudu::RandomUtil::GetRange(int(smoke * 0.75f), smoke));
        if (fireParticleSystem)
            fireParticleSystem->Emit(Dudu::RandomUtil::GetRange(int(fire * 0.75f), fire));
        smokeEmitTime = 0;
    }
    // Negative when the ground climbs to the right: a ground direction of (0.8, 0.6) gives about
    // -37.
    const float slope = SignedAngle(chassis->GroundDirection(), {1, 0, 0});
    // Dirt flies when the back wheel spins hard on the floor while the vehicle is slow on a climb
    // steeper than 10 degrees, as when it struggles for grip.
    if (dirtParticleSystem &&
        std::abs(backWheel->currentRigidBody->GetAngularVelocity()) > DirtWheelSpin &&
        slope < DirtSlope && velocity.Length() < DirtMaxSpeed && backWheel->HasGroundContact() &&
        dirtEmitTime > DirtInterval) {
        const Ref<SceneObject> dirt = dirtParticleSystem->GetObject();
        dirt->SetPosition(backWheel->Position() + DirtOffset);
        // The ground's tilt is applied first and the emitter's starting rotation on top, so the
        // spray keeps its angle to the slope.
        dirt->SetRotation(Quaternion::LookRotation({0, 0, 1}, chassis->GroundNormal()) *
                          dirtEffectOffsetRotation);
        dirtParticleSystem->Emit(Dudu::RandomUtil::GetRange(1, 4));
        dirtEmitTime = 0;
    }
    if (windEffectsTransform) {
        // The wind emitters are not assumed to be children of the chassis, so their place and
        // rotation are copied from it each time.
        windEffectsTransform->SetPosition(
            chassis->GetObject()->TransformPoint(windEffectLocalOffset));
        windEffectsTransform->SetRotation(chassis->GetObject()->GetRotation());
    }
}

}
