/*
 * Runs the cannon, the claw and the car plunger, from the player's aim to the moment the ball or
 * car flies free. Each Fire replaces a firing under way with a new FiringBehaviour component,
 * which lives for one shot, calls onComplete at its end and is destroyed early by ResetToStart.
 * The cannon and claw wait for animation events to let the ball go, while the plunger drives its
 * spring in physics steps and launches the car when the spring is fully out. Poses are written to
 * scene objects and physics bodies together, since both hold one.
 */
#include "minigames/fennick/setting_launchers.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/machines.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE(Fennick::LauncherAnimation, Engine::Behaviour, Fields(currentAnimator),
             Watched(isAnimationPaused))
LUM_DESCRIBE(Fennick::CannonTurret, Fennick::LauncherAnimation,
             Methods(OnAnimEventBallFired, OnAnimEventBallFireComplete))
LUM_DESCRIBE(Fennick::CannonBallLauncher::FiringBehaviour, Engine::Behaviour)
LUM_DESCRIBE(Fennick::CannonBallLauncher, Fennick::BallLauncher,
             Fields(priority, launchForce, turretTransform, turretEndTransform,
                    contentContainerTransform, turret, currentBall, guideLength))
LUM_DESCRIBE(Fennick::ClawArms, Fennick::LauncherAnimation, Fields(priority, currentRigidBody),
             Methods(Open, Close, OnAnimEventBallRelease))
LUM_DESCRIBE(Fennick::ClawBallLauncherCog, Engine::Behaviour, Fields(spinVelocity, spinDecay))
LUM_DESCRIBE(Fennick::ClawBallLauncher::FiringBehaviour, Engine::Behaviour)
LUM_DESCRIBE(Fennick::ClawBallLauncher, Fennick::BallLauncher,
             Fields(priority, launchForce, cableTransforms, startTransform, endTransform,
                    currentBall, clawArmTransform, contentContainerTransform, pinTransform,
                    clawArms, guideLength))
LUM_DESCRIBE(Fennick::CarChassis, Engine::Behaviour,
             Fields(priority, currentRigidBody, comTransform, knockForceAmount),
             Methods(FlipColliderPoints))
LUM_DESCRIBE(Fennick::CarWheel, Engine::Behaviour, Fields(priority, currentRigidBody, joint))
LUM_DESCRIBE(Fennick::Car::ApplyBrakesBehaviour, Engine::Behaviour, Fields(amountFactor))
LUM_DESCRIBE(Fennick::Car, Engine::Behaviour,
             Fields(priority, chassis, backWheel, frontWheel, brakeSpeed), Watched(motorSpeed))
LUM_DESCRIBE(Fennick::CarApplyBrakesTrigger, Engine::Behaviour, Fields(priority))
LUM_DESCRIBE(Fennick::CarPlunger::FiringBehaviour, Engine::Behaviour,
             Watched(hasAppliedForce, powerAmount))
LUM_DESCRIBE(Fennick::CarPlunger, Fennick::BallLauncher,
             Fields(priority, springAnimationCurve, padRigidBody, spring, car, currentBall,
                    endTransform, launchForce, launchMotorSpeed, launchMotorDirection, guideLength))

namespace Fennick {
namespace {

constexpr float ClawThrowVolume = 0.7f;
/// The claw closes this long after it has let go of the ball.
constexpr float ClawCloseDelay = 0.3f;
constexpr float CarForceMin = 100;
constexpr float CarForceMax = 200;
constexpr float CarVolumeMin = 0.2f;
constexpr float CarVolumeMax = 1.4f;
/// A launch takes longer with less pull.
constexpr float CarLaunchTimeNoPull = 0.5f;
constexpr float CarLaunchTimeFullPull = 0.3f;
constexpr float WheelBrakeDamping = 0.9f;
constexpr float UprightTorqueShare = 0.5f;
constexpr float BrakeTriggerFactor = 0.2f;
constexpr float BrakeUprightFactor = 0.2f;
constexpr float BrakeUprightAngle = 15;
constexpr float GroundRayLength = 50;

float LauncherAngleOf(const SceneObject& object) {
    return object.GetEulerAngles().z;
}

// Degrees run counterclockwise from the right: 0 gives (1, 0) and 90 gives (0, 1).
Vector2 DirectionOf(float degrees) {
    const float radians = degrees * Math::DegToRad;
    return {std::cos(radians), std::sin(radians)};
}

void PlayFireSound(const Component& owner, float volume, float pitch) {
    if (const Ref<Dudu::AudioPlayer> player = owner.GetComponent<Dudu::AudioPlayer>())
        player->PlayAudio("fire", volume, Dudu::AudioLayerType::SFX, pitch);
}

// Local position and rotation are cleared after the reparenting, so the ball lands exactly on the
// container. It is kinematic there, so gravity and impacts don't pull it out.
void ParentIntoContainer(Character& ball, const Ref<SceneObject>& container) {
    ball.SetParent(container);
    ball.SetBodyAsKinematic();
    ball.GetObject()->SetLocalPosition(Vector3::Zero);
    ball.GetObject()->SetLocalRotation(Quaternion::Identity);
}

// Dynamic comes first because an impulse doesn't move a kinematic body. Clearing the velocity
// makes the launch depend on the force alone, whatever motion the ball had before.
void Launch(Character& ball, Vector2 direction, float force) {
    ball.SetBodyAsDynamic();
    ball.ClearVelocity();
    ball.AddForce(direction * force, ForceMode::Impulse);
}

/// Calls off the launcher's firing still under way; whether there was one.
template <class Firing>
bool CancelFiring(Component& launcher) {
    const std::vector<Ref<Firing>> running = launcher.GetComponents<Firing>();
    for (const Ref<Firing>& firing : running)
        Destroy(firing);
    return !running.empty();
}

/// A fresh firing in place of any still under way.
template <class Firing>
Ref<Firing> RestartFiring(Component& launcher, Action<> onComplete) {
    CancelFiring<Firing>(launcher);
    const Ref<Firing> firing = launcher.AddComponent<Firing>();
    // Set only once AddComponent has returned, as is ballLauncher for the cannon and claw, so a
    // firing must not rely on either in OnCreate.
    firing->onComplete = std::move(onComplete);
    return firing;
}

/// Back into the scene as a free, awake body that hits the launcher again.
void ReleaseIntoScene(Character& ball, const std::vector<Ref<Collider2D>>& launcherColliders) {
    ball.SetParentToScene();
    ball.SetBodyAsDynamic();
    ball.SetBodyWakup();
    ball.SetIgnoreCollision(launcherColliders, false);
}

// Copies each object's world pose into its body. Without it a body would keep the place it had
// before its object was moved by hand.
void MoveBodiesToTransforms(const std::vector<Ref<Body2D>>& bodies) {
    for (const Ref<Body2D>& body : bodies) {
        if (!body)
            continue;
        body->SetPosition(body->GetObject()->GetPosition().XY());
        body->SetRotation(LauncherAngleOf(*body->GetObject()));
    }
}

}

void LauncherAnimation::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponent<Animator>();
}

void LauncherAnimation::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void LauncherAnimation::Resume() {
    SetEnabled(true);
    if (currentAnimator && !isAnimationPaused)
        currentAnimator->SetSpeed(1);
}

// A stronger stop than Pause: the flag outlives Resume, and the event methods of the turret and
// the claw arms drop their events while it is set.
void LauncherAnimation::SetAnimationPaused() {
    isAnimationPaused = true;
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void CannonTurret::Fire() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Fire");
}

void CannonTurret::OnAnimEventBallFired() {
    if (!isAnimationPaused && onBallFired)
        onBallFired();
}

void CannonTurret::OnAnimEventBallFireComplete() {
    if (!isAnimationPaused && onBallFireCompleted)
        onBallFireCompleted();
}

void CannonBallLauncher::OnCreate() {
    currentRigidBodies = GetComponentsInChildren<Body2D>(Search::WithInactive);
    currentColliders = GetComponentsInChildren<Collider2D>(Search::WithInactive);
    if (!turret)
        turret = GetComponentInChildren<CannonTurret>(Search::WithInactive);
}

void CannonBallLauncher::Fire(Action<> onComplete) {
    RestartFiring<FiringBehaviour>(*this, std::move(onComplete))->ballLauncher = this;
}

void CannonBallLauncher::AddBallToContainer(Ref<Character> ball) {
    currentBall = ball;
    if (!ball)
        return;
    ParentIntoContainer(*ball, contentContainerTransform);
    ball->ClearVelocity();
    ball->SetIgnoreCollision(currentColliders, true);
}

void CannonBallLauncher::RemoveBallToScene() {
    // currentBall stays set, so the same ball can still be fired after its release.
    if (currentBall)
        ReleaseIntoScene(*currentBall, currentColliders);
}

void CannonBallLauncher::InitialiseReset() {
    if (turretTransform)
        turretStartRotation = turretTransform->GetRotation();
}

void CannonBallLauncher::ResetToStart() {
    CancelFiring<FiringBehaviour>(*this);
    if (turretTransform)
        turretTransform->SetRotation(turretStartRotation);
}

float CannonBallLauncher::FiringAngle() const {
    return turretTransform ? LauncherAngleOf(*turretTransform) : 0;
}

void CannonBallLauncher::SetAngle(float value) {
    if (!turretTransform)
        return;
    Vector3 angles = turretTransform->GetEulerAngles();
    angles.z = value;
    turretTransform->SetEulerAngles(angles);
}

Vector2 CannonBallLauncher::ForceDirection() const {
    return DirectionOf(FiringAngle());
}

void CannonBallLauncher::FiringBehaviour::OnStart() {
    if (!ballLauncher || !ballLauncher->turret) {
        Destroy(this);
        return;
    }
    // The handlers must be in place before the trigger is set, as the clip's events are what
    // carries the shot on from here.
    ballLauncher->turret->onBallFired = {this, &FiringBehaviour::OnBallFired};
    ballLauncher->turret->onBallFireCompleted = {this, &FiringBehaviour::OnBallFireCompleted};
    ballLauncher->turret->Fire();
}

void CannonBallLauncher::FiringBehaviour::OnBallFired() {
    const Ref<Character> ball = ballLauncher->currentBall;
    if (!ball)
        return;
    // The ball leaves without its collisions with the cannon being switched back on, so the barrel
    // can't stop it; RemoveBallToScene is what restores them.
    ball->SetParentToScene();
    Launch(*ball, ballLauncher->ForceDirection(), ballLauncher->launchForce);
}

void CannonBallLauncher::FiringBehaviour::OnBallFireCompleted() {
    // Copied first, because Destroy(this) ends the component that owns onComplete.
    const Action<> callback = onComplete;
    Destroy(this);
    if (callback)
        callback();
}

void CannonBallLauncher::FiringBehaviour::OnDestroy() {
    // A shot called off by a reset must not leave the clip able to fire the reset ball.
    if (ballLauncher && ballLauncher->turret) {
        ballLauncher->turret->onBallFired = {};
        ballLauncher->turret->onBallFireCompleted = {};
        if (ballLauncher->turret->currentAnimator)
            ballLauncher->turret->currentAnimator->ResetTrigger("Fire");
    }
}

void ClawArms::OnCreate() {
    LauncherAnimation::OnCreate();
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
}

void ClawArms::Open() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Open");
}

void ClawArms::Close() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Close");
}

void ClawArms::OnAnimEventBallRelease() {
    if (!isAnimationPaused && onBallRelease)
        onBallRelease();
}

void ClawArms::AddForce(Vector2 force, ForceMode mode) {
    if (currentRigidBody)
        currentRigidBody->AddForce(force, mode);
}

void ClawArms::ResetToStart() {
    if (!currentAnimator)
        return;
    // Both triggers are cleared before the jump to "None"; one left set could send the animator
    // out of that state again.
    currentAnimator->ResetTrigger("Open");
    currentAnimator->ResetTrigger("Close");
    currentAnimator->Play("None");
}

void ClawBallLauncherCog::OnFrame() {
    // Loses a share of the spin each frame: at a spinDecay of 2 and a frame of 0.02 seconds, 10
    // falls to 9.6. The result is added straight to the angle, so spinVelocity counts in degrees a
    // frame.
    spinVelocity = Math::Lerp(spinVelocity, 0, spinDecay * Time::Delta());
    Vector3 angles = GetObject()->GetLocalEulerAngles();
    angles.z += spinVelocity;
    GetObject()->SetLocalEulerAngles(angles);
}

void ClawBallLauncher::OnCreate() {
    currentRigidBodies = GetComponentsInChildren<Body2D>(Search::WithInactive);
    currentColliders = GetComponentsInChildren<Collider2D>(Search::WithInactive);
    cogs = GetComponentsInChildren<ClawBallLauncherCog>(Search::WithInactive);
    if (!clawArms)
        clawArms = GetComponentInChildren<ClawArms>(Search::WithInactive);
    IgnoreOwnCollisions(*GetObject());
}

void ClawBallLauncher::Fire(Action<> onComplete) {
    RestartFiring<FiringBehaviour>(*this, std::move(onComplete))->ballLauncher = this;
}

void ClawBallLauncher::AddBallToContainer(Ref<Character> ball) {
    currentBall = ball;
    if (!ball)
        return;
    ParentIntoContainer(*ball, contentContainerTransform);
    ball->SetIgnoreCollision(currentColliders, true);
}

void ClawBallLauncher::RemoveBallToScene() {
    if (currentBall)
        ReleaseIntoScene(*currentBall, currentColliders);
}

void ClawBallLauncher::InitialiseReset() {
    // Cleared so that a second call replaces the poses and doesn't add each body twice.
    m_PoseCache.clear();
    for (const Ref<Body2D>& body : currentRigidBodies)
        if (body)
            m_PoseCache.push_back(
                {body, {body->GetObject()->GetPosition(), body->GetObject()->GetRotation()}});
}

void ClawBallLauncher::ResetToStart() {
    CancelFiring<FiringBehaviour>(*this);
    for (const auto& [body, pose] : m_PoseCache) {
        if (!body)
            continue;
        // The cached poses are world poses and the bodies come in hierarchy order, so a child
        // moved along with its parent is put right when its own turn comes.
        body->GetObject()->SetPose(pose.position, pose.rotation);
        body->SetPosition(pose.position.XY());
        body->SetRotation(pose.rotation.ToEuler().z);
        body->SetVelocity(Vector2::Zero);
        body->SetAngularVelocity(0);
    }
}

void ClawBallLauncher::SetPosition(float position) {
    if (!pinTransform || !startTransform || !endTransform)
        return;
    // 0 puts the pin at startTransform and 1 at endTransform, with values outside held to the
    // ends. With local x of -2 and 6, a position of 0.25 gives 0.
    const float share = Math::Clamp01(position);
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> moved;
    // Hangs a piece on the pin for the length of the move and notes its real parent. World poses
    // are kept while reparenting, so the piece follows the pin by exactly the distance it travels.
    auto carry = [&](const Ref<SceneObject>& piece) {
        if (!piece)
            return;
        moved.push_back({piece, piece->GetParent()});
        piece->SetParent(pinTransform, true);
    };
    for (const Ref<SceneObject>& cable : cableTransforms)
        carry(cable);
    carry(clawArmTransform);
    Vector3 pin = pinTransform->GetLocalPosition();
    pin.x =
        Math::Lerp(startTransform->GetLocalPosition().x, endTransform->GetLocalPosition().x, share);
    pinTransform->SetLocalPosition(pin);
    for (const auto& [piece, parent] : moved)
        piece->SetParent(parent, true);
    MoveBodiesToTransforms(currentRigidBodies);
}

// The ball is thrown along the arm, away from its top: an upright arm, with up at (0, 1), gives
// (0, -1). Without an arm the launcher's own up serves.
Vector2 ClawBallLauncher::ForceDirection() const {
    const Ref<SceneObject> arm = clawArmTransform ? clawArmTransform : GetObject();
    return -arm->GetUp().XY().Normalized();
}

void ClawBallLauncher::FiringBehaviour::OnStart() {
    if (!ballLauncher || !ballLauncher->clawArms) {
        Destroy(this);
        return;
    }
    ballLauncher->clawArms->onBallRelease = {this, &FiringBehaviour::OnBallRelease};
    ballLauncher->clawArms->Open();
    PlayFireSound(*this, ClawThrowVolume, 1);
}

void ClawBallLauncher::FiringBehaviour::OnBallRelease() {
    // With the handler gone, a repeated release event in the clip can't throw the ball twice.
    ballLauncher->clawArms->onBallRelease = {};
    const Ref<Character> ball = ballLauncher->currentBall;
    ballLauncher->RemoveBallToScene();
    if (ball)
        Launch(*ball, ballLauncher->ForceDirection(), ballLauncher->launchForce);
    // The timer is a component of its own and would outlive this one unless OnDestroy removed it,
    // so the reference is kept.
    closeDelayCallback = AddComponent<Dudu::DelayedCallbackBehaviour>();
    closeDelayCallback->waitTime = ClawCloseDelay;
    closeDelayCallback->onComplete = {this, &FiringBehaviour::OnCloseDelayEnded};
}

void ClawBallLauncher::FiringBehaviour::OnCloseDelayEnded() {
    closeDelayCallback = {};
    ballLauncher->clawArms->Close();
    const Action<> callback = onComplete;
    Destroy(this);
    if (callback)
        callback();
}

// Reached at the normal end and when a shot is called off. In the second case the timer may still
// be running and would call into a destroyed firing.
void ClawBallLauncher::FiringBehaviour::OnDestroy() {
    if (closeDelayCallback)
        Destroy(closeDelayCallback);
    if (ballLauncher && ballLauncher->clawArms)
        ballLauncher->clawArms->onBallRelease = {};
}

void CarChassis::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    // The centre of mass is given in the chassis's own space, so the marker's world position is
    // converted first.
    if (currentRigidBody && comTransform)
        currentRigidBody->SetCenterOfMass(
            GetObject()->InverseTransformPoint(comTransform->GetPosition()).XY());
}

// The body type and sleep mode are kept as well as the pose, because a run may change them, as the
// launch does with SetBodyAsDynamic.
void CarChassis::InitialiseReset() {
    startPosition = GetObject()->GetPosition();
    startRotation = GetObject()->GetRotation();
    if (currentRigidBody) {
        startSleepMode = currentRigidBody->GetSleepMode();
        startBodyType = currentRigidBody->GetBodyType();
    }
}

void CarChassis::ResetToStart() {
    if (currentRigidBody) {
        currentRigidBody->SetVelocity(Vector2::Zero);
        currentRigidBody->SetAngularVelocity(0);
        currentRigidBody->SetBodyType(startBodyType);
        currentRigidBody->SetSleepMode(startSleepMode);
    }
    SetPosition(startPosition, startRotation);
}

void CarChassis::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPose(position, rotation);
    if (currentRigidBody) {
        currentRigidBody->SetPosition(position.XY());
        currentRigidBody->SetRotation(rotation.ToEuler().z);
    }
}

void CarChassis::AddTorque(float value, ForceMode mode) {
    if (currentRigidBody)
        currentRigidBody->AddTorque(value, mode);
}

std::optional<RayHit2D> CarChassis::GroundRayHit() const {
    // The ray starts at the chassis and so may meet the car's own colliders first; all hits are
    // taken and the first one tagged FLOOR counts. It points down in the world, not along the car,
    // so an overturned car still finds the ground below.
    for (const RayHit2D& hit :
         Physics2D::RaycastAll(GetObject()->GetPosition().XY(), Vector2{0, -1}, GroundRayLength))
        if (hit.collider && hit.collider->GetObject()->GetTag() == GameTagName::FLOOR)
            return hit;
    // No floor within 50 units; AngleBetweenGround reads this as an angle of 0.
    return std::nullopt;
}

void CarChassis::FlipColliderPoints() {
    const Ref<PolygonCollider2D> collider = GetComponent<PolygonCollider2D>();
    if (!collider)
        return;
    // Mirrors the outline left to right: (2, 1) becomes (-2, 1), and a second call restores it.
    // The points changed are those of a local copy, so the change takes effect at SetPaths.
    PolygonCollider2D::Paths paths = collider->GetPaths();
    for (std::vector<Vector2>& path : paths)
        for (Vector2& point : path)
            point.x = -point.x;
    collider->SetPaths(std::move(paths));
}

void CarChassis::OnContactBegin(const Contact2D& contact) {
    if (!contact.other || contact.other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    const Ref<Character> ball = contact.other->GetObject()->GetComponentInParent<Character>();
    if (!ball || !currentRigidBody)
        return;
    // The ball's own motion is wiped, so it flies off in the car's direction of travel. Only that
    // direction counts: the velocity is normalised, and knockForceAmount alone sets the strength
    // of the push.
    ball->ClearVelocity();
    ball->ClearAngularVelocity();
    ball->AddForce(currentRigidBody->GetVelocity().Normalized() * knockForceAmount,
                   ForceMode::Force);
}

void CarWheel::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
}

void CarWheel::InitialiseReset() {
    startPosition = GetObject()->GetPosition();
    startRotation = GetObject()->GetRotation();
}

void CarWheel::ResetToStart() {
    GetObject()->SetPose(startPosition, startRotation);
    if (!currentRigidBody)
        return;
    currentRigidBody->SetVelocity(Vector2::Zero);
    currentRigidBody->SetAngularVelocity(0);
    currentRigidBody->SetPosition(startPosition.XY());
    currentRigidBody->SetRotation(startRotation.ToEuler().z);
}

void CarWheel::SetAngularVelocity(float value) {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(value);
}

// A value of 0.9 keeps nine tenths of the spin at each call; ten calls bring it down to about 35
// percent.
void CarWheel::ApplyAngularVelocityDamping(float value) {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(currentRigidBody->GetAngularVelocity() * value);
}

void Car::OnCreate() {
    rigidBodies = GetComponentsInChildren<Body2D>();
    IgnoreOwnCollisions(*GetObject());
}

std::vector<Ref<WheelJoint2D>> Car::Joints() const {
    std::vector<Ref<WheelJoint2D>> joints;
    for (const Ref<CarWheel>& wheel : {backWheel, frontWheel})
        if (wheel && wheel->joint)
            joints.push_back(wheel->joint);
    return joints;
}

// Positive spin is counterclockwise and would roll a wheel to the left, hence the minus: a
// positive value drives the car right. The wheels' bodies are set to the same spin directly, so it
// doesn't have to build up through the motors.
void Car::SetMotorSpeed(float value) {
    motorSpeed = value;
    for (const Ref<WheelJoint2D>& joint : Joints())
        joint->SetMotorSpeed(-value);
    for (const Ref<CarWheel>& wheel : {backWheel, frontWheel})
        if (wheel)
            wheel->SetAngularVelocity(-value);
}

void Car::ApplyBrakes(float factor) {
    // The loss is a fixed amount at each call, stopping at 0: with a brakeSpeed of 50 and a factor
    // of 0.2, a speed of 100 is gone after ten calls.
    motorSpeed = std::max(0.0f, motorSpeed - brakeSpeed * factor);
    for (const Ref<WheelJoint2D>& joint : Joints())
        joint->SetMotorSpeed(-motorSpeed);
    for (const Ref<CarWheel>& wheel : {backWheel, frontWheel})
        if (wheel)
            wheel->ApplyAngularVelocityDamping(WheelBrakeDamping);
}

void Car::AddBrakesAppliedBehaviour(float amountFactor) {
    // One brake at a time: a second trigger changes nothing, and the first amountFactor stands
    // until the brakes are removed.
    if (GetComponent<ApplyBrakesBehaviour>())
        return;
    const Ref<ApplyBrakesBehaviour> brakes = AddComponent<ApplyBrakesBehaviour>();
    brakes->amountFactor = amountFactor;
    brakes->car = this;
}

void Car::RemoveBrakesAppliedBehaviour() {
    for (const Ref<ApplyBrakesBehaviour>& brakes : GetComponents<ApplyBrakesBehaviour>())
        Destroy(brakes);
}

float Car::AngleBetweenGround() const {
    if (!chassis)
        return 0;
    const std::optional<RayHit2D> ground = chassis->GroundRayHit();
    if (!ground)
        return 0;
    // Signed angle from the car's up to the ground normal, built from cross and dot product. A car
    // tipped onto its right side has up at (1, 0); with a normal of (0, 1) that gives atan2(1, 0),
    // or +90, the counterclockwise turn that rights it.
    const Vector2 up = chassis->GetObject()->GetUp().XY();
    const Vector2 normal = ground->normal;
    return std::atan2(up.x * normal.y - up.y * normal.x, up.x * normal.x + up.y * normal.y) *
           Math::RadToDeg;
}

void Car::SetUpright(float factor, float withinAngleLimit) {
    const float angle = AngleBetweenGround();
    // Small tilts are left alone; the torque sets in at the limit and grows with the angle. With
    // the brakes' factor of 0.2 and limit of 15, a tilt of 10 gets none and one of 30 gets 30 *
    // 0.2 * 0.5 = 3.
    if (std::abs(angle) >= withinAngleLimit && chassis)
        chassis->AddTorque(angle * factor * UprightTorqueShare, ForceMode::Force);
}

void Car::SetPosition(Vector3 position, Quaternion rotation) {
    if (!chassis)
        return;
    const Ref<SceneObject> chassisObject = chassis->GetObject();
    // The other direct children are hung on the chassis while it moves, so the wheels and the rest
    // keep their place relative to it.
    std::vector<Ref<SceneObject>> carried;
    for (const Ref<SceneObject>& child : GetObject()->GetChildren()) {
        if (child == chassisObject)
            continue;
        child->SetParent(chassisObject, true);
        carried.push_back(child);
    }
    chassis->SetPosition(position, rotation);
    for (const Ref<SceneObject>& child : carried)
        child->SetParent(GetObject(), true);
    MoveBodiesToTransforms(rigidBodies);
}

void Car::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
    // Keeping the world pose under a scaled parent changes the local scale, so it is set back to
    // one.
    GetObject()->SetLocalScale(Vector3::One);
}

void Car::SetParentToScene() {
    if (const Ref<SceneObject> environment = EnvironmentRootOf(*GetObject()))
        SetParent(environment);
}

void Car::AddForce(Vector2 force, ForceMode mode) {
    // Each body gets the whole force, not a share of it, so the car's total grows with the number
    // of its bodies.
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->AddForce(force, mode);
}

void Car::SetBodyAsKinematic() {
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->SetBodyType(BodyType::Kinematic);
}

void Car::SetBodyAsDynamic() {
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->SetBodyType(BodyType::Dynamic);
}

void Car::ClearVelocity() {
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->SetVelocity(Vector2::Zero);
}

void Car::ClearAngularVelocity() {
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->SetAngularVelocity(0);
}

void Car::InitialiseReset() {
    if (chassis)
        chassis->InitialiseReset();
    if (backWheel)
        backWheel->InitialiseReset();
    if (frontWheel)
        frontWheel->InitialiseReset();
    RemoveBrakesAppliedBehaviour();
}

void Car::ResetToStart() {
    SetMotorSpeed(0);
    RemoveBrakesAppliedBehaviour();
}

void Car::ApplyBrakesBehaviour::OnPhysicsStep() {
    if (!car)
        return;
    car->ApplyBrakes(amountFactor);
    car->SetUpright(BrakeUprightFactor, BrakeUprightAngle);
}

void CarApplyBrakesTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other || other->GetObject()->GetTag() != GameTagName::VEHICLE)
        return;
    if (const Ref<Car> car = other->GetObject()->GetComponentInParent<Car>())
        car->AddBrakesAppliedBehaviour(BrakeTriggerFactor);
}

void CarPlunger::Fire(Action<> onComplete) {
    // The car counts as used only if the spring has left its very first position, so firing
    // without a pull doesn't mark it.
    if (spring && spring->position != m_InitialStartSpringPosition &&
        SuperColliderGameManager::IsAvailable())
        SuperColliderGameManager::Instance()->SetCarUsed(true);
    RestartFiring<FiringBehaviour>(*this, std::move(onComplete));
}

void CarPlunger::InitialiseReset() {
    if (!spring)
        return;
    // Two starts are kept. startSpringPosition is renewed at each launch and is where a reset
    // returns, so the player's pull survives it. m_InitialStartSpringPosition is taken once, while
    // still negative, and remains the first position that Fire compares with.
    startSpringPosition = spring->position;
    if (m_InitialStartSpringPosition < 0)
        m_InitialStartSpringPosition = startSpringPosition;
}

void CarPlunger::ResetToStart() {
    const bool wasFiring = CancelFiring<FiringBehaviour>(*this);
    // A car stopped mid-launch still rides the spring's end.
    if (wasFiring && car && endTransform && car->GetObject()->GetParent() == endTransform)
        car->SetParentToScene();
    SetSpringPosition(startSpringPosition);
    MovePadBody(padRigidBody);
    if (SuperColliderGameManager::IsAvailable())
        SuperColliderGameManager::Instance()->SetCarUsed(false);
}

void CarPlunger::SetSpringPosition(float value) {
    if (spring)
        spring->SetPosition(value);
}

float CarPlunger::LaunchAngle() const {
    return LauncherAngleOf(*GetObject());
}

Vector2 CarPlunger::ForceDirection() const {
    return DirectionOf(LaunchAngle());
}

void CarPlunger::FiringBehaviour::OnCreate() {
    carPlunger = GetComponent<CarPlunger>();
    // Takes the pull as the reset position before the motion starts to move the spring.
    carPlunger->InitialiseReset();
    const float from = carPlunger->spring ? carPlunger->spring->position : 0;
    // A spring position of 1 is fully out, 0 is pulled right back. Starting from 0.25 gives a
    // power of 0.75, which scales the impulse, the motor speed and the force behind the sound;
    // positions past 1 give no power.
    powerAmount = std::max(0.0f, 1 - from);
    if (carPlunger->car && carPlunger->endTransform)
        carPlunger->car->SetParent(carPlunger->endTransform);
    if (const Ref<Character> ball = carPlunger->currentBall) {
        ball->SetBodyAsDynamic();
        ball->ClearVelocity();
        ball->ClearAngularVelocity();
    }
    fireMotion = std::make_shared<Dudu::AnimationCurveMotion>();
    fireMotion->SetParameters(carPlunger->springAnimationCurve, from, 1);
    fireMotion->ease = Dudu::Quadratic::easeOut;
    // At a power of 0.75 the launch takes 0.5 - 0.2 * 0.75 = 0.35 seconds.
    fireMotion->duration = Math::Lerp(CarLaunchTimeNoPull, CarLaunchTimeFullPull, powerAmount);
    const LaunchSound sound =
        LaunchSound::ForForce(carPlunger->launchForce * powerAmount, CarForceMin, CarForceMax,
                              CarVolumeMin, CarVolumeMax);
    PlayFireSound(*this, sound.volume, sound.pitch);
}

void CarPlunger::FiringBehaviour::OnPhysicsStep() {
    fireMotion->Update(Time::Delta());
    const float value = fireMotion->currentValue;
    carPlunger->SetSpringPosition(value);
    MovePadBody(carPlunger->padRigidBody);
    // The curve may touch 1 more than once, or stay there; hasAppliedForce lets the car go a
    // single time.
    if (value >= 1 && !hasAppliedForce) {
        if (const Ref<Car> car = carPlunger->car) {
            car->SetParentToScene();
            car->SetBodyAsDynamic();
            car->ClearVelocity();
            car->ClearAngularVelocity();
            car->AddForce(carPlunger->ForceDirection() * carPlunger->launchForce * powerAmount,
                          ForceMode::Impulse);
            car->SetMotorSpeed(carPlunger->launchMotorSpeed * powerAmount *
                               carPlunger->launchMotorDirection);
        }
        hasAppliedForce = true;
        // Completion waits for a later step, even if the motion ended in this one, so onComplete
        // never runs in the same step as the impulse.
        return;
    }
    if (fireMotion->IsComplete()) {
        const Action<> callback = onComplete;
        Destroy(this);
        if (callback)
            callback();
    }
}

}
