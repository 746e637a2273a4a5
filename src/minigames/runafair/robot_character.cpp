/*
 * Runs the vacuum robot as a physics body under one state at a time, while its suction area takes
 * in books. The moving state asks for a way to its goal, follows it through seek and wander
 * steering, and turns the force into pushes and torque; the standing states share one braking
 * step. In those steps the body is first snapped to the floor and upright, so that steering works
 * from a corrected pose. The suction area does not look at the state: a near, active book is taken
 * out of play, reported to the robot's player and shrunk away.
 */
#include "minigames/runafair/robot_character.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_path_request.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/renderer.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/character_body.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/vacuum_robot.h"

LUM_DESCRIBE(RunAFair::RobotCharacterState, Dudu::FlaggedWhilePaused)
LUM_DESCRIBE(RunAFair::RobotCharacterIdleState, RunAFair::RobotCharacterState)
LUM_DESCRIBE(RunAFair::RobotCharacterMoveToTargetState, RunAFair::RobotCharacterState,
             Watched(goalPosition, goalDistanceBetween))
LUM_DESCRIBE(RunAFair::RobotCharacterVacuumEnabledState, RunAFair::RobotCharacterState)
LUM_DESCRIBE(RunAFair::RobotCharacterShockingState, RunAFair::RobotCharacterState,
             Watched(effectObject))
LUM_DESCRIBE(RunAFair::RobotCharacterInActiveState, RunAFair::RobotCharacterState)
LUM_DESCRIBE(RunAFair::RobotCharacterCollisionHandlerBehaviour, Engine::Behaviour)
LUM_DESCRIBE(RunAFair::VacuumRobotSuctionArea, Engine::Behaviour, Fields(nearBookDistance),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::VacuumRobotCharacter, Engine::Behaviour,
             Fields(ShockEffectTemplate, player, speedFactor, turnFactor, turnSpeed, accelSpeed,
                    turnDecay, speedDecay, maxSpeed, minSpeed, turnLimit, moveWithinAngle,
                    speedLimitOffset, speedLimitFactor, vacuumSuckForce, vacuumSuckRadius,
                    bookLayerMask, colliderRadius, nearGoalDistance, nearPathDistance, shockRadius,
                    shockLayerMask, seekSteering, wanderSteering, navMeshCut, currentRigidBody,
                    currentAnimator, audioPlayer, frontTargetTransform, collisionHandler,
                    currentCollider, triggerCollider),
             Watched(isMoving, isAnimatorPaused, decayVelocityFactor, steeringForce),
             Methods(Pause, Resume))

namespace RunAFair {

using namespace Dudu;

namespace {

namespace RobotTriggerName {
// ResetAnimatorTriggers lists these same four names; a new one has to be added there too, or it
// could stay set and fire after a change of state.
constexpr char SUCKING[] = "Sucking";
constexpr char SHOCKING[] = "Shocking";
constexpr char MOVING[] = "Moving";
constexpr char IDLE[] = "Idle";
}

namespace AudioName {
constexpr char VACUUM_LOOP[] = "vacuumLoop";
constexpr char VACUUM_ENDED[] = "vacuumEnded";
}

// Multiplies both the speed and the turn decay, so a sucking robot brakes five times as hard as an
// idle one until the decay reaches its cap.
constexpr float SuckingBrake = 5;
// The loop starts silent, waits HumDelay and then climbs to this level over HumRise.
constexpr float HumVolume = 0.2f;
constexpr float HumDelay = 0.2f;
constexpr float HumRise = 3;
constexpr float EndedVolume = 0.4f;
/// How much of the way the drive follows the steering rather than the robot's nose.
constexpr float SteeringShare = 0.7f;

}

void RobotCharacterState::OnCreate() {
    // The states use the character without testing it, so they must sit on the same object as the
    // robot.
    character = GetObject()->GetComponent<VacuumRobotCharacter>();
}

// The idle, sucking and shocking states stand and slow down.
void RobotCharacterState::OnPhysicsStep() {
    if (isPaused)
        return;
    VacuumRobotCharacter& body = *character;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    body.UpdateSteeringEntity();
    // The factor here is plain 1; decayVelocityFactor is multiplied in inside the decay, which is
    // how the sucking state brakes harder through this shared step.
    body.DecayVelocity(1);
    body.DecayAngularVelocity(1);
    body.ClampVelocity();
}

void RobotCharacterIdleState::Startup() {
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(RobotTriggerName::IDLE);
}

void RobotCharacterMoveToTargetState::Startup() {
    VacuumRobotCharacter& body = *character;
    body.isMoving = true;
    // The robot's own cut is lifted, with the update forced, before the way is asked for below, so
    // that the search does not start in a hole the robot itself makes.
    body.SetNavMeshCutEnabled(false, true);
    body.steering.ClearForces();
    body.SetSteeringEnabled(true);
    body.ResetAnimatorTriggers();
    body.SetAnimatorTrigger(RobotTriggerName::MOVING);
    // The first way is ready before the first step.
    CalculatePath();
    walk.Wait();
}

void RobotCharacterMoveToTargetState::Shutdown() {
    VacuumRobotCharacter& body = *character;
    body.isMoving = false;
    body.SetNavMeshCutEnabled(true, false);
    body.steering.ClearForces();
    // A request may still be open when the state ends; cancelling it keeps a late answer from
    // reaching OnPathCompleted.
    walk.Cancel();
}

void RobotCharacterMoveToTargetState::CalculatePath() {
    walk.Request(character->Position(), goalPosition,
                 {this, &RobotCharacterMoveToTargetState::OnPathCompleted});
}

void RobotCharacterMoveToTargetState::OnPathCompleted(const NavPathRequest& path) {
    // The position is read afresh, because the robot may have moved since the request was made.
    walk.Answer(path, character->Position(), goalPosition);
}

void RobotCharacterMoveToTargetState::OnFrame() {
    // The pause is tested first, so time spent paused does not count towards the next request.
    if (!isPaused && walk.IsRequestDue(Time::Delta()))
        CalculatePath();
}

// A step ends in one of three ways: the goal is near and the state hands over to idle, there is no
// way to follow and the robot brakes, or it steers along the way.
void RobotCharacterMoveToTargetState::OnPhysicsStep() {
    if (isPaused)
        return;
    VacuumRobotCharacter& body = *character;
    body.ApplyPositionSnapping();
    body.ApplyAngleSnapping();
    // This distance is in three dimensions, so a goal set above or below the robot's origin uses
    // up part of nearGoalDistance.
    goalDistanceBetween = Vector3::Distance(body.Position(), goalPosition);
    if (goalDistanceBetween <= body.nearGoalDistance) {
        body.UpdateSteeringEntity();
        body.DecayVelocity(1);
        body.DecayAngularVelocity(1);
        body.ClampVelocity();
        // The callback is copied because SetIdleState puts another state in this one's place;
        // afterwards no member is touched. Idle comes first so that a callback which starts a new
        // move is not overwritten by it.
        const Action<> complete = onComplete;
        body.SetIdleState();
        complete();
        return;
    }
    if (walk.pathDistance <= 0) {
        body.DecayVelocity(2);
        body.DecayAngularVelocity(2);
        return;
    }
    // Advancing comes before the target is read, so seek aims at the current point of the way
    // rather than one already reached.
    walk.Advance(body.Position(), body.nearPathDistance);
    body.UpdateSteeringEntity();
    body.seekSteering.targetPosition = walk.targetPosition;
    const Vector3 force = body.UpdateSteeringForce();
    const float strength = force.Length();
    // A zero force has no direction, and dividing by its length would spoil the heading. It leaves
    // the error at 0, so no torque is given and the robot brakes at double rate below.
    const Vector3 heading = strength > 0 ? force / strength : Vector3();
    const float error = strength > 0 ? body.FaceTowardsDirection(heading, 1) : 0;
    if (error <= body.turnLimit)
        body.DecayAngularVelocity(1);
    // The robot drives only when its nose is close enough to the heading, and otherwise turns
    // while braking. With a limit of 30 degrees, an error of -20 drives and one of 45 does not.
    // Wander is off meanwhile and its forces cleared, so it does not pull at the turn.
    if (strength > 0 && std::abs(error) <= body.moveWithinAngle) {
        body.wanderSteering.isEnabled = true;
        // The two directions are blended, not normalized again, so the push weakens as they part.
        // Facing (0, 0, 1) with a heading of (1, 0, 0) would give (0.7, 0, 0.3), about 0.76 long.
        body.MoveTowardsDirection(Vector3::Lerp(body.FacingDirection(), heading, SteeringShare), 1);
    } else {
        body.wanderSteering.isEnabled = false;
        body.wanderSteering.ClearForces();
        body.DecayVelocity(strength > 0 ? 1 : 2);
    }
    body.ClampVelocity();
}

void RobotCharacterVacuumEnabledState::Startup() {
    VacuumRobotCharacter& body = *character;
    body.ResetAnimatorTriggers();
    body.SetAnimatorTrigger(RobotTriggerName::SUCKING);
    // Shutdown has to set this back to 1, since the factor lives on the robot and would outlast
    // the state.
    body.decayVelocityFactor = SuckingBrake;
    if (!body.audioPlayer)
        return;
    loopAudioChannel =
        body.audioPlayer->PlayAudio(AudioName::VACUUM_LOOP, 0, AudioLayerType::SFX, 1, 0, true);
    if (!loopAudioChannel)
        return;
    // This manager is added for the fade alone, so Shutdown can destroy it without ending other
    // motions on the object, such as those of a swallowed book.
    m_Motions = GetObject()->AddComponent<MotionManager>();
    m_Motions->Add(MakeMotion<AudioSourceVolumeMotion>(
        {.duration = HumRise, .startDelay = HumDelay}, loopAudioChannel->audioSource, HumVolume));
}

void RobotCharacterVacuumEnabledState::OnFrame() {
    // The fade has its own pause flag, which follows the state's from frame to frame.
    if (m_Motions)
        m_Motions->isPaused = isPaused;
}

void RobotCharacterVacuumEnabledState::Shutdown() {
    VacuumRobotCharacter& body = *character;
    body.decayVelocityFactor = 1;
    if (m_Motions)
        Destroy(m_Motions);
    if (!loopAudioChannel)
        return;
    // The volume is read before the channel is stopped and sets how loud the closing sound is: a
    // full hum of 0.2 gives 0.4, while one cut off at 0.05 gives 0.1.
    const float volume = loopAudioChannel->audioSource->GetVolume();
    StopChannel(loopAudioChannel);
    if (body.audioPlayer)
        body.audioPlayer->PlayAudio(AudioName::VACUUM_ENDED, std::min(volume * 2, EndedVolume));
}

void RobotCharacterShockingState::Startup() {
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(RobotTriggerName::SHOCKING);
    if (character->ShockEffectTemplate)
        effectObject = Instantiate(character->ShockEffectTemplate, GetObject());
}

void RobotCharacterInActiveState::Startup() {
    // A kinematic body is not moved by forces or contacts, so nothing can push the robot while it
    // is held.
    character->SetBodyAsKinematic(true);
    character->PauseAnimator(true);
}

void RobotCharacterInActiveState::Shutdown() {
    character->SetBodyAsKinematic(false);
    character->PauseAnimator(false);
}

void RobotCharacterCollisionHandlerBehaviour::OnContactBegin(const ContactType& contact) {
    // Contacts with things not tagged as characters, such as furniture, are dropped here.
    if (contact.other && contact.other->GetObject()->GetTag() == GameTagName::CHARACTER)
        onCharacterCollision(contact);
}

void VacuumRobotSuctionArea::OnCreate() {
    character = GetObject()->GetComponentInParent<VacuumRobotCharacter>(Search::WithInactive);
}

// Runs for as long as a book overlaps the area, so one that enters at the edge is measured again
// until it comes near enough. CollectBook clears isActive, which keeps the same book from being
// taken twice.
void VacuumRobotSuctionArea::OnOverlapStay(Ref<Collider> other) {
    if (!other)
        return;
    const Ref<SceneObject> object = other->GetObject();
    const Ref<Book> book = object->GetComponent<Book>();
    if (!book || object->GetName().find(SceneObjectName::BOOK) == std::string::npos ||
        !book->isActive)
        return;
    // Height is left out: a book offset by (0.3, 1, 0.4) counts as 0.5 away.
    if ((book->Position() - GetObject()->GetPosition()).XZ().Length() < nearBookDistance)
        CollectBook(book);
}

void VacuumRobotSuctionArea::CollectBook(Ref<Book> book) {
    // The flags change before the message goes out, so a listener already sees the book as used
    // and out of play.
    book->isUsed = true;
    book->isActive = false;
    book->isInteractable = false;
    if (character && character->player)
        character->player->SendMessage("OnEventCollectedBook", Argument(book));
    book->RemoveInteractionWaitEnabler();
    // The body and colliders go before the motions start, or physics would work against them and
    // the book could still bump into things.
    book->RemoveRigidBody();
    book->SetCollidersEnabled(false);
    const Ref<SceneObject> swallowed = book->GetObject();
    swallowed->SetParent(GetObject(), true);
    const auto shrink = MakeGroup({
        MakeMotion<ScaleMotion>({SwallowTime}, 0.2f, swallowed),
        MakeMotion<RotationMotion>({SwallowTime}, Quaternion::Euler(90, 0, 180), swallowed, true),
        MakeMotion<PositionMotion>({SwallowTime}, Vector3(0, 0.1f, 0), swallowed, true),
    });
    // The book leaves the scene when the whole group is done; pausing the manager therefore holds
    // a book half swallowed.
    shrink->onComplete = {book, [book] { book->RemoveFromScene(); }};
    GetObject()->GetOrAddComponent<MotionManager>()->Add(shrink);
}

void VacuumRobotSuctionArea::Pause() {
    // The same manager that CollectBook uses, added here if no book has been swallowed yet.
    GetObject()->GetOrAddComponent<MotionManager>()->Pause();
}

void VacuumRobotSuctionArea::Resume() {
    GetObject()->GetOrAddComponent<MotionManager>()->Resume();
}

void VacuumRobotCharacter::OnCreate() {
    // Registers the steering entity under the body in a shared table; OnDestroy must erase the
    // same key, or the entry would outlive the robot.
    if (currentRigidBody)
        GameConstants::SteeringEntities()[currentRigidBody] = steeringEntity;
    seekSteering.steeringEntity = steeringEntity;
    wanderSteering.steeringEntity = steeringEntity;
    // Clearing the list first keeps each behaviour in it once.
    steering.RemoveAll();
    steering.Add(seekSteering);
    steering.Add(wanderSteering);
}

void VacuumRobotCharacter::OnStart() {
    const Ref<SceneEnvironment> environment =
        GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive);
    if (!environment)
        return;
    // The robot passes through the floor collider because SnapToFloor sets its height, and through
    // the doors' wall colliders so that it can get in and out.
    std::vector<Ref<Collider>> passThrough = {environment->floorCollider};
    for (const Ref<VacuumRobotDoor>& door : environment->robotDoors) {
        if (door)
            passThrough.push_back(door->wallCollider);
    }
    SetIgnoreCollision(true, passThrough);
}

void VacuumRobotCharacter::OnDestroy() {
    if (currentRigidBody)
        GameConstants::SteeringEntities().erase(currentRigidBody);
}

void VacuumRobotCharacter::MoveToState(Vector3 targetPosition, Vector3 targetDirection,
                                       Action<> onComplete) {
    // The goal has to be filled in before the state's Startup, which asks for a way to it at once.
    SetState<RobotCharacterMoveToTargetState>([&](RobotCharacterMoveToTargetState& move) {
        move.goalPosition = targetPosition;
        move.goalDirection = targetDirection;
        move.onComplete = onComplete;
    });
}

void VacuumRobotCharacter::SetPosition(Vector3 position, Quaternion rotation) {
    CharacterBody::Place(*GetObject(), currentRigidBody, position, rotation);
}

void VacuumRobotCharacter::SetRendersEnabled(bool value) {
    CharacterBody::SetRenderersEnabled(*GetObject(), value);
}

void VacuumRobotCharacter::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider :
         GetObject()->GetComponentsInChildren<Collider>(Search::WithInactive))
        collider->SetEnabled(value);
}

void VacuumRobotCharacter::SetCollisionCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider :
         GetObject()->GetComponentsInChildren<Collider>(Search::WithInactive)) {
        // Triggers keep their setting, so overlap areas go on working while solid contact is off.
        if (!collider->IsTrigger())
            collider->SetEnabled(value);
    }
}

void VacuumRobotCharacter::SetIgnoreCollision(bool value,
                                              const std::vector<Ref<Collider>>& colliders) {
    CharacterBody::IgnoreCollisions(currentCollider, colliders, value);
}

void VacuumRobotCharacter::SetBodyAsKinematic(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(value);
}

void VacuumRobotCharacter::PauseAnimator(bool value) {
    isAnimatorPaused = value;
    if (currentAnimator)
        currentAnimator->SetSpeed(value ? 0 : 1);
}

void VacuumRobotCharacter::SetAnimatorTrigger(const std::string& name) {
    if (currentAnimator)
        currentAnimator->SetTrigger(name);
}

void VacuumRobotCharacter::ResetAnimatorTriggers() {
    if (!currentAnimator)
        return;
    for (const char* trigger : {RobotTriggerName::SUCKING, RobotTriggerName::SHOCKING,
                                RobotTriggerName::MOVING, RobotTriggerName::IDLE})
        currentAnimator->ResetTrigger(trigger);
}

void VacuumRobotCharacter::SetNavMeshCutEnabled(bool value, bool forceUpdates) {
    CharacterBody::SetNavCutEnabled(navMeshCut, value, forceUpdates);
}

void VacuumRobotCharacter::ForceNavMeshUpdates() {
    CharacterBody::ForceNavUpdates(navMeshCut);
}

void VacuumRobotCharacter::UpdateSteeringEntity() {
    CharacterBody::UpdateSteeringEntity(*steeringEntity, currentRigidBody);
}

Vector3 VacuumRobotCharacter::UpdateSteeringForce() {
    steering.UpdateForces();
    // With steering disabled the force is zero, which the moving state takes as a reason to brake.
    steeringForce = steering.isEnabled ? steering.GetSteering({}) : Vector3();
    return steeringForce;
}

void VacuumRobotCharacter::MoveTowardsDirection(Vector3 direction, float speedAmount) {
    // An impulse is not scaled by the length of the step, so a different physics rate would change
    // how hard the robot drives.
    if (currentRigidBody)
        currentRigidBody->AddForce(direction * accelSpeed * speedFactor * speedAmount,
                                   ForceMode::Impulse);
}

void VacuumRobotCharacter::MoveTowardsPosition(Vector3 position, float speedAmount) {
    MoveTowardsDirection((position - Position()).Normalized(), speedAmount);
}

float VacuumRobotCharacter::FacingAngleBetween(Vector3 direction) const {
    // The difference is signed and goes the short way round: from a heading of 350 to one of 10 it
    // is 20, not -340.
    return Math::DeltaAngle(ShopCharacter::HeadingOf(FacingDirection()),
                            ShopCharacter::HeadingOf(direction));
}

float VacuumRobotCharacter::FaceTowardsDirection(Vector3 direction, float turnAmount) {
    const float error = FacingAngleBetween(direction);
    // Within turnLimit no torque is given, which keeps the robot from trembling around its
    // heading. Beyond it the torque grows with the error, and the error is returned either way for
    // the caller to judge.
    if (std::abs(error) > turnLimit && currentRigidBody)
        currentRigidBody->AddTorque({0, turnFactor * error * turnSpeed * turnAmount, 0},
                                    ForceMode::Impulse);
    return error;
}

float VacuumRobotCharacter::FaceTowardsPosition(Vector3 position, float turnAmount) {
    return FaceTowardsDirection((position - Position()).WithY(0).Normalized(), turnAmount);
}

void VacuumRobotCharacter::DecayVelocity(float factor) {
    if (!currentRigidBody)
        return;
    // The cap at 1 keeps a long step or strong brake from reversing the motion. With a step of
    // 0.02 and speedDecay of 5, the share is 0.1 when idle and 0.5 when sucking.
    const float share = Math::Clamp01(Time::Delta() * speedDecay * decayVelocityFactor * factor);
    const Vector3 velocity = currentRigidBody->GetVelocity();
    // Vertical speed is dropped outright, as height is left to the floor snapping.
    currentRigidBody->SetVelocity({velocity.x * (1 - share), 0, velocity.z * (1 - share)});
}

void VacuumRobotCharacter::DecayAngularVelocity(float factor) {
    FloorBody::DecayTurn(currentRigidBody,
                         Math::Clamp01(Time::Delta() * turnDecay * decayVelocityFactor * factor));
}

void VacuumRobotCharacter::ClampVelocity() {
    FloorBody::LimitSpeed(currentRigidBody, minSpeed, maxSpeed, speedLimitOffset, speedLimitFactor);
}

void VacuumRobotCharacter::ApplyPositionSnapping() {
    FloorBody::SnapToFloor(*GetObject(), currentRigidBody);
}

void VacuumRobotCharacter::ApplyAngleSnapping() {
    FloorBody::SnapUpright(*GetObject(), currentRigidBody);
}

void VacuumRobotCharacter::Pause() {
    // The speed is set directly, not through PauseAnimator, so isAnimatorPaused still tells Resume
    // whether the animator was stopped for another reason.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void VacuumRobotCharacter::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(isAnimatorPaused ? 0 : 1);
}

}
