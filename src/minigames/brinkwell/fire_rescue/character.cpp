/*
 * Drives a player character on a physics body: how it turns, walks, stays on the floor, animates,
 * carries a pickup and notices fire. One state runs at a time through SetState; the active and
 * idle states call the character's movement steps on each physics step, while the other states
 * shown here make the body kinematic on Startup and free it on Shutdown. The steps share
 * targetAngle, moveSpeed, isMoving and isOnFloor, so their order within a step matters. Pickups
 * change the upper body animation, the speed factor and the attached action behaviours. Contact
 * with fire is kept as a list whose first entry starts damage and whose emptying ends it.
 */
#include "minigames/brinkwell/fire_rescue/character.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/fire_rescue/character_actions.h"
#include "minigames/brinkwell/fire_rescue/character_areas.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/highlights.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/layer_blend.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::CharacterActionBehaviour, Engine::Behaviour, Watched(isLocked))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterActiveState, Brinkwell::FireRescue::CharacterState)
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterIdleState, Brinkwell::FireRescue::CharacterState)
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterInActiveState, Brinkwell::FireRescue::CharacterState)
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterFailedReactionState,
             Brinkwell::FireRescue::CharacterState, Watched(targetObject))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterLeavingLevelState,
             Brinkwell::FireRescue::CharacterState)
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerCharacter, Engine::Behaviour,
             Fields(onPickupStarted, onPickupChanged, onPickupRemoved, onHealthChanged,
                    onHealthAdded, onHealthRemoved, InfoTemplate, FireTemplate, baseAnimator,
                    poseAnimator, turnSpeed, turnDecay, speedDecay, stopSpeed, minMoveSpeed,
                    minSpeed, maxSpeed, turnLimit, moveWithinAngle, dashSpeed, dashTime,
                    decayVelocityFactor, speedLimitOffset, speedLimitFactor, maxAngularVelocity,
                    animSpeedFactor, floorLookAheadDistance, floorOffset, health, healthTotal,
                    healthDamageFactor, isDamageable, isActive, canTargetFire, currentRigidBody,
                    currentCollider, affectArea, fireDamageHighlight, footStepVolume,
                    waitFootStepTime, audioPlayer, handPropTarget, rightHandTargetTransform,
                    fireTargetLayerMask, floorLayerMask),
             Watched(player, moveSpeed, targetAngle, pickupMoveSpeedFactor, terrainMoveSpeedFactor,
                     isMoving, isOnFloor, pickup, animatorLayerWeights, isAnimatorPaused,
                     selectedFireTarget, info, footStepIndex, contactedFireObjects, fireObject),
             Methods(OnAnimEventFootStep, OnAnimEventMovementEndStarted,
                     OnAnimEventMovementEndComplete, PlayBounce))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr float FuelBarShowSeconds = 3;
constexpr float PickupBlendSeconds = 0.1f;
// Multiplies the normal decay rates while idle, so the character loses speed and spin twice as
// fast as at factor 1.
constexpr float IdleDecay = 2;
/// The floor probe: the capsule that finds the floor, and the ray that finds its height.
constexpr float FloorProbeBelow = 0.01f;
constexpr float FloorProbeAbove = 1.5f;
constexpr float FloorRayRise = 0.2f;
// The ray starts 0.2 above the character's position and is 0.21 long, so it reaches 0.01 below it,
// the same depth that FloorProbeBelow gives the capsule. Change these values together.
constexpr float FloorRayLength = 0.21f;
/// The sweep that finds what the character walks on.
constexpr float TerrainProbeBottom = 0.1f;
constexpr float TerrainProbeTop = 1.7f;
// The capsule's lower point starts 0.1 above the position and moves down 0.2, so it ends 0.1 below
// and meets areas lying flat on the ground.
constexpr float TerrainSweep = 0.2f;
/// Below this share of its speed range the walk animation stands still.
constexpr float LeastAnimatedSpeed = 0.05f;

Vector3 Flat(Vector3 value) {
    return {value.x, 0, value.z};
}

// Shrinks the value towards zero by a share of itself. The clamp keeps a long time step from
// flipping the sign: 4 with a fraction of 0.25 gives 3, and with 1.5 gives 0 instead of -2.
float Towards(float value, float fraction) {
    return value * (1 - Math::Clamp01(fraction));
}

}

// Gives the signed shortest turn in degrees, between -180 and 180, for angles of any size. From
// 350 to 10 the difference is -340, which is below -180, so 360 is added and the turn is 20.
float DeltaAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    return delta;
}

// Measures yaw from +Z towards +X, which is why x comes first: {0, 0, 1} gives 0 and {1, 0, 0}
// gives 90. Height is ignored, and a zero direction gives 0.
float AngleOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * Math::RadToDeg;
}

void CharacterActionBehaviour::OnCreate() {
    character = GetComponent<PlayerCharacter>();
    // The player is read once, here. A player assigned to the character afterwards doesn't reach a
    // behaviour that already exists.
    if (character)
        player = character->player;
}

// The states use this reference without checking it, so a state must sit on the same object as its
// PlayerCharacter.
void CharacterState::OnCreate() {
    character = GetComponent<PlayerCharacter>();
}

// The snap comes before ApplyMovement because it refreshes isOnFloor, which decides whether the
// character may drive or brake in this step. Tilt is removed before the turn is worked out from
// the facing direction.
void CharacterActiveState::OnPhysicsStep() {
    PlayerCharacter& body = *character;
    body.CalculateTerrainMovementInfluence();
    body.SnapCharacterToFloor(body.floorLookAheadDistance);
    body.ApplyAngleSnapping();
    body.ApplyMovement();
    body.ApplyAnimatorValues();
}

void CharacterIdleState::Startup() {
    character->SetPoseAnimatorTrigger(PlayerCharacter::AnimatorTriggerNames::IDLE);
}

// Leaves out ApplyMovement, so there is no drive and no turning towards targetAngle; speed and
// spin only decay. The floor is probed right below the character, with no look-ahead.
void CharacterIdleState::OnPhysicsStep() {
    PlayerCharacter& body = *character;
    body.CalculateTerrainMovementInfluence();
    body.SnapCharacterToFloor(0);
    body.ApplyAngleSnapping();
    body.DecayAngularVelocity(IdleDecay);
    body.DecayVelocity(IdleDecay);
    body.ApplyAnimatorValues();
}

void CharacterInActiveState::Startup() {
    character->RemoveActionBehaviours();
    character->SetBodyAsKinematic(true);
    character->PauseAnimator(true);
}

// Gives back physics and animation, but not the action behaviours that Startup removed; those have
// to be added again by whoever needs them.
void CharacterInActiveState::Shutdown() {
    character->SetBodyAsKinematic(false);
    character->PauseAnimator(false);
}

void CharacterFailedReactionState::Startup() {
    constexpr int ReactionTypes = 2;
    PlayerCharacter& body = *character;
    body.RemoveActionBehaviours();
    // The throw uses the current facing angle, so it has to happen before the turn towards the
    // target at the end.
    body.ThrowCurrentPickup();
    body.SetBodyAsKinematic(true);
    // The reaction type is set before the trigger, so the pose animator already has it when the
    // trigger takes effect.
    body.SetPoseAnimatorInt(PlayerCharacter::AnimatorParameterNames::REACTION_TYPE,
                            RandomUtil::GetRange(0, ReactionTypes));
    body.SetAnimatorTrigger(PlayerCharacter::AnimatorTriggerNames::FAILED_REACTION);
    // Without a target the character keeps its facing. The height difference is flattened away so
    // that only yaw changes.
    if (targetObject)
        body.SetAngle(AngleOf(Flat(targetObject->GetPosition() - body.WorldPosition())));
}

void CharacterFailedReactionState::Shutdown() {
    character->SetBodyAsKinematic(false);
}

void CharacterLeavingLevelState::Startup() {
    character->RemoveActionBehaviours();
    character->SetBodyAsKinematic(true);
    character->SetVisible(false);
}

void CharacterLeavingLevelState::Shutdown() {
    character->SetBodyAsKinematic(false);
}

void PlayerCharacter::OnCreate() {
    if (const Ref<SkinnedMeshRenderer> mesh =
            GetComponentInChildren<SkinnedMeshRenderer>(Search::WithInactive)) {
        // Each shared material is copied so that changes to its colours or values stay on this
        // character. The character owns the copies and destroys them in OnDestroy.
        for (const Ref<Material>& material : mesh->GetSharedMaterials())
            m_MeshMaterials.push_back(material->Copy(Ref(this)));
        mesh->SetMaterials(m_MeshMaterials);
    }
    // The highlight must get the copies, since they are what the mesh now draws with; changes to
    // the shared originals wouldn't show here.
    if (fireDamageHighlight)
        fireDamageHighlight->updateMaterials = m_MeshMaterials;
    // Starts the target at the present facing, so the first physics step has no turn to make.
    targetAngle = FacingAngle();
    if (currentRigidBody)
        currentRigidBody->SetMaxAngularSpeed(maxAngularVelocity);
}

void PlayerCharacter::OnStart() {
    SnapCharacterToFloor(0);
}

void PlayerCharacter::OnDestroy() {
    for (const Ref<Material>& material : m_MeshMaterials)
        Destroy(material);
    RemoveInfo();
}

float PlayerCharacter::FacingAngle() const {
    return AngleOf(FacingDirection());
}

// The probes for floor and terrain size their capsules with this, so they still work, at a radius
// of 0.3, when no collider is set.
float PlayerCharacter::ColliderRadius() const {
    return currentCollider ? currentCollider->GetRadius() : 0.3f;
}

// Follows targetAngle and not the present facing, so the drive already points along the new
// heading while the body is still turning.
Vector3 PlayerCharacter::MovementDirection() const {
    return Quaternion::Euler({0, targetAngle, 0}) * Vector3::Forward;
}

// Horizontal speed only, so falling or rising doesn't keep the character from counting as stopped.
float PlayerCharacter::BodyVelocitySpeed() const {
    return currentRigidBody ? Flat(currentRigidBody->GetVelocity()).Length() : 0;
}

bool PlayerCharacter::HasExtinguisherPickup() const {
    return pickup && pickup->type == PickupType::EXTINGUISHER;
}

bool PlayerCharacter::HasBombPickup() const {
    return pickup && pickup->type == PickupType::BOMB;
}

// Goes by the pickup's class, whereas HasExtinguisherPickup goes by its type field. The result is
// null with empty hands or another kind of pickup.
Ref<Extinguisher> PlayerCharacter::CarriedExtinguisher() const {
    return pickup ? pickup.As<Extinguisher>() : Ref<Extinguisher>();
}

void PlayerCharacter::SetActiveState() {
    SetState<CharacterActiveState>();
}

void PlayerCharacter::SetInActiveState() {
    SetState<CharacterInActiveState>();
}

void PlayerCharacter::SetIdleState() {
    SetState<CharacterIdleState>();
}

void PlayerCharacter::SetLeavingLevelState() {
    SetState<CharacterLeavingLevelState>();
}

void PlayerCharacter::SetFailedRectionState(Ref<SceneObject> targetObject) {
    // Startup of the state turns towards targetObject, so the target is handed over in the
    // callback given to SetState and not after the call.
    SetState<CharacterFailedReactionState>(
        [&](CharacterFailedReactionState& state) { state.targetObject = targetObject; });
}

// Writes both the object and the body so that the two agree at once. Resetting targetAngle matters
// as well: with the old target left in place, ApplyMovement would turn the character away from its
// new rotation.
void PlayerCharacter::SetPosition(Vector3 position, Quaternion rotation) {
    GetObject()->SetPosition(position);
    GetObject()->SetRotation(rotation);
    if (currentRigidBody) {
        currentRigidBody->SetPosition(position);
        currentRigidBody->SetRotation(rotation);
    }
    targetAngle = FacingAngle();
}

// Leaves targetAngle alone, which ApplyAngleSnapping relies on: straightening the body must not
// cancel a turn under way. Use SetRotation or SetAngle to change the heading too.
void PlayerCharacter::SetRotationOfBody(Quaternion rotation) {
    GetObject()->SetRotation(rotation);
    if (currentRigidBody)
        currentRigidBody->SetRotation(rotation);
}

void PlayerCharacter::SetRotation(Quaternion rotation) {
    SetRotationOfBody(rotation);
    targetAngle = FacingAngle();
}

void PlayerCharacter::SetAngle(float value) {
    SetRotationOfBody(Quaternion::Euler({0, value, 0}));
    targetAngle = value;
}

// Moves the target by a share of the shortest turn: from 350 towards 10 at 0.5 it adds half of 20
// and becomes 360. The sum isn't wrapped, which is fine because DeltaAngle accepts any size of
// angle.
void PlayerCharacter::MoveTargetTowardsAngle(float value, float speed) {
    targetAngle += DeltaAngle(targetAngle, value) * Math::Clamp01(speed);
}

float PlayerCharacter::DeltaAngleBetween(Vector3 toDirection) const {
    return DeltaAngle(FacingAngle(), AngleOf(toDirection));
}

// Turns by torque while the gap is wider than turnLimit and snaps to the exact angle inside it,
// which avoids swinging around the goal. The returned gap is the one from before this turn, so a
// caller can tell how far off the character was.
float PlayerCharacter::FaceTowardsDirection(Vector3 direction, float turnAmount) {
    const float delta = DeltaAngleBetween(direction);
    const float angle = AngleOf(direction);
    if (std::abs(delta) > turnLimit)
        AddTorqueDegrees(delta * turnSpeed * turnAmount);
    else
        SetAngle(angle);
    targetAngle = angle;
    return delta;
}

float PlayerCharacter::FaceTowardsPosition(Vector3 targetPosition, float turnAmount) {
    return FaceTowardsDirection(Flat(targetPosition - WorldPosition()), turnAmount);
}

// Takes degrees, as the angle code does, and converts them to radians for the body. Does nothing
// without a body.
void PlayerCharacter::AddTorqueDegrees(float degrees) {
    if (currentRigidBody)
        currentRigidBody->AddTorque(Vector3::Up * (degrees * Math::DegToRad),
                                    ForceMode::Acceleration);
}

void PlayerCharacter::SetBodyAsKinematic(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(value);
}

void PlayerCharacter::SetVisible(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Passing false lets the same colliders touch the character again. Null entries in the list are
// skipped.
void PlayerCharacter::SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) {
    if (!currentCollider)
        return;
    for (const Ref<Collider>& other : colliders) {
        if (other)
            currentCollider->Ignore(other, value);
    }
}

void PlayerCharacter::AddForce(Vector3 force, ForceMode forceMode) {
    if (currentRigidBody)
        currentRigidBody->AddForce(force, forceMode);
}

// The guard lets this be called repeatedly while input is held; the trigger is set only on the
// change from standing to moving.
void PlayerCharacter::MovementStarted() {
    if (isMoving)
        return;
    isMoving = true;
    SetPoseAnimatorTrigger(AnimatorTriggerNames::MOVEMENT);
}

void PlayerCharacter::MovementEnded() {
    if (!isMoving)
        return;
    isMoving = false;
    // A trigger stays set until a transition uses it, so a leftover idle trigger is cleared before
    // the one for the end of movement is set.
    if (poseAnimator)
        poseAnimator->ResetTrigger(AnimatorTriggerNames::IDLE);
    SetPoseAnimatorTrigger(AnimatorTriggerNames::MOVEMENT_ENDED);
}

void PlayerCharacter::ApplyMovement() {
    if (!currentRigidBody)
        return;
    Body3D& body = *currentRigidBody;
    const float seconds = Time::Delta();
    // Spin is read before any torque or snap, and the decayed value written below is based on this
    // reading.
    const float spin = body.GetAngularVelocity().y;
    const float delta = DeltaAngle(FacingAngle(), targetAngle);
    if (std::abs(delta) > turnLimit)
        AddTorqueDegrees(delta * turnSpeed);
    else
        SetAngle(targetAngle);
    // Sets the spin around X and Z to zero, so that collisions can't keep the character tumbling.
    body.SetAngularVelocity({0, Towards(spin, turnDecay * decayVelocityFactor * seconds), 0});

    Vector3 velocity = body.GetVelocity();
    // Turning above also works in the air, but drive, stopping and horizontal decay need the
    // floor. Off the floor the velocity is left to physics.
    if (!isOnFloor)
        return;
    if (isMoving) {
        // Signed: a target behind to the negative side drives at once.
        if (delta < moveWithinAngle)
            body.AddForce(MovementDirection() * (moveSpeed * MoveSpeedFactor()),
                          ForceMode::Acceleration);
    } else if (BodyVelocitySpeed() < stopSpeed) {
        body.SetVelocity({0, velocity.y, 0});
        velocity.x = velocity.z = 0;
    }
    // The loss grows with the length of the step: a combined decay of 5 over 0.02 seconds takes
    // 0.1, so 90 percent of the horizontal speed is kept. Vertical speed is written as 0 because
    // SnapCharacterToFloor sets the height on the floor.
    const float fraction = speedDecay * decayVelocityFactor * seconds;
    body.SetVelocity({Towards(velocity.x, fraction), 0, Towards(velocity.z, fraction)});
}

// Works in two stages: the capsule overlap decides isOnFloor, then a ray finds the height to stand
// at. The look-ahead moves only the ray, so the character takes the height of the floor in front
// of it while its x and z stay put.
void PlayerCharacter::SnapCharacterToFloor(float lookAheadDistance) {
    const Vector3 position = WorldPosition();
    const float radius = ColliderRadius();
    const QueryFilter floors(floorLayerMask, Triggers::Skip);
    isOnFloor =
        !Physics3D::Overlap(Probe::Capsule(position + Vector3::Down * FloorProbeBelow,
                                           position + Vector3::Up * FloorProbeAbove, radius),
                            floors)
             .empty();
    if (!isOnFloor)
        return;
    const Vector3 from =
        position + FacingDirection() * lookAheadDistance + Vector3::Up * FloorRayRise;
    const std::optional<RayHit> hit =
        Physics3D::Raycast(Ray(from, Vector3::Down), FloorRayLength, floors);
    // When the ray misses, isOnFloor stays true and the height is left as it is.
    if (!hit)
        return;
    const float height = hit->point.y + floorOffset;
    // Skips the writes when the character already stands at the right height.
    if (height == position.y)
        return;
    const Vector3 placed{position.x, height, position.z};
    GetObject()->SetPosition(placed);
    if (currentRigidBody)
        currentRigidBody->SetPosition(placed);
}

// Looks for an influence area under the character and takes its speed factor. Triggers count as
// hits here, unlike in the floor probe.
void PlayerCharacter::CalculateTerrainMovementInfluence() {
    const Vector3 position = WorldPosition();
    const float radius = ColliderRadius();
    const QueryFilter ground(LayerMask::Of({LayerName::DEFAULT}), Triggers::Hit);
    // Reset on every call, so the factor returns to 1 as soon as the character has left an area.
    terrainMoveSpeedFactor = 1;
    for (const RayHit& hit :
         Physics3D::SweepAll(Probe::Capsule(position + Vector3::Up * TerrainProbeBottom,
                                            position + Vector3::Up * TerrainProbeTop, radius),
                             Vector3::Down, TerrainSweep, ground)) {
        if (!hit.collider ||
            hit.collider->GetObject()->GetName() != SceneObjectName::MOVEMENT_INFLUENCE_AREA)
            continue;
        if (const Ref<CharacterTerrainMovementInfluenceArea> area =
                hit.collider->GetComponent<CharacterTerrainMovementInfluenceArea>()) {
            // The first matching hit wins; factors of overlapping areas are not combined.
            terrainMoveSpeedFactor = area->speedFactor;
            return;
        }
    }
}

// Keeps the character upright by clearing pitch and roll while keeping yaw. Writes only when there
// is a tilt to remove.
void PlayerCharacter::ApplyAngleSnapping() {
    const Vector3 angles = GetObject()->GetEulerAngles();
    if (angles.x != 0 || angles.z != 0)
        SetRotationOfBody(Quaternion::Euler({0, angles.y, 0}));
}

// Maps moveSpeed, not the body's real velocity, to a share of the speed range. With a range of 1
// to 5 and an animSpeedFactor of 1, a speed of 3 gives 0.5. An empty range gives 0 instead of a
// division by zero, and shares under 0.05 become 0.
void PlayerCharacter::ApplyAnimatorValues() {
    const float range = maxSpeed - minSpeed;
    const float share =
        (range > 0 ? Math::Clamp01((moveSpeed - minSpeed) / range) : 0) * animSpeedFactor;
    SetPoseAnimatorFloat(AnimatorParameterNames::MOVEMENT_SPEED,
                         share < LeastAnimatedSpeed ? 0 : share);
}

// Scales the whole velocity, vertical part included. The clamp means a large factor stops the body
// and can't reverse it.
void PlayerCharacter::DecayVelocity(float factor) {
    if (currentRigidBody)
        currentRigidBody->SetVelocity(
            currentRigidBody->GetVelocity() *
            (1 - Math::Clamp01(Time::Delta() * speedDecay * decayVelocityFactor * factor)));
}

void PlayerCharacter::DecayAngularVelocity(float factor) {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(
            {0,
             Towards(currentRigidBody->GetAngularVelocity().y,
                     Time::Delta() * turnDecay * decayVelocityFactor * factor),
             0});
}

// Above the upper limit the speed is cut to maxSpeed, not to the limit itself: with maxSpeed 5,
// offset 0.5 and factor 1.1 the limit is 6.05, so 6 is kept and 6.1 becomes 5. Below the lower
// limit the body stops. Both writes clear vertical speed; between the limits nothing changes.
void PlayerCharacter::ClampVelocity() {
    if (!currentRigidBody)
        return;
    const Vector3 flat = Flat(currentRigidBody->GetVelocity());
    const float length = flat.Length();
    if (length > (maxSpeed + speedLimitOffset) * speedLimitFactor)
        currentRigidBody->SetVelocity(flat.Normalized() * maxSpeed);
    else if (length < speedLimitFactor * (speedLimitOffset + minSpeed))
        currentRigidBody->SetVelocity(Vector3::Zero);
}

// Decay alone only approaches zero in ever smaller steps, so the clamp comes last to end slow
// movement outright.
void PlayerCharacter::StopMovement(float factor) {
    DecayVelocity(factor);
    DecayAngularVelocity(factor);
    ClampVelocity();
}

void PlayerCharacter::SetAnimatorTrigger(const std::string& name) {
    SetBaseAniamatorTrigger(name);
    SetPoseAnimatorTrigger(name);
}

void PlayerCharacter::SetBaseAniamatorTrigger(const std::string& name) {
    if (baseAnimator)
        baseAnimator->SetTrigger(name);
}

void PlayerCharacter::SetPoseAnimatorTrigger(const std::string& name) {
    if (poseAnimator)
        poseAnimator->SetTrigger(name);
}

// Checks for the parameter first, as do the int and bool versions, so a pose animator without it
// is simply left alone.
void PlayerCharacter::SetPoseAnimatorFloat(std::string_view name, float value) {
    if (poseAnimator && poseAnimator->HasParameter(name))
        poseAnimator->SetFloat(name, value);
}

void PlayerCharacter::SetPoseAnimatorInt(std::string_view name, int value) {
    if (poseAnimator && poseAnimator->HasParameter(name))
        poseAnimator->SetInt(name, value);
}

void PlayerCharacter::SetPoseAnimatorBool(std::string_view name, bool value) {
    if (poseAnimator && poseAnimator->HasParameter(name))
        poseAnimator->SetBool(name, value);
}

void PlayerCharacter::ResetPoseAnimatorTriggers() {
    if (poseAnimator)
        poseAnimator->ResetTrigger(AnimatorTriggerNames::IDLE);
}

void PlayerCharacter::SetPoseAnimatorLayerWeight(int index, float value) {
    if (index < 0 || index >= int(animatorLayerWeights.size()))
        return;
    // The weight is recorded even if the animator has fewer layers, because
    // BlendPoseAnimatorLayerWeight reads its starting weight from this list.
    animatorLayerWeights[index] = value;
    if (poseAnimator && index < poseAnimator->GetLayerCount())
        poseAnimator->SetLayerWeight(index, value);
}

// Each step of the blend goes through SetPoseAnimatorLayerWeight, which records it. A new blend
// therefore starts from wherever an earlier one had got to, without a jump; a layer outside the
// list starts from 0.
void PlayerCharacter::BlendPoseAnimatorLayerWeight(int layer, float target, float duration) {
    const float start =
        layer >= 0 && layer < int(animatorLayerWeights.size()) ? animatorLayerWeights[layer] : 0;
    AnimatorBlendLayerWeight::Start(GetObject(), layer, start, target, duration,
                                    {this, &PlayerCharacter::SetPoseAnimatorLayerWeight});
}

void PlayerCharacter::StopBlendingAnimatorLayerWeights(int layer) {
    AnimatorBlendLayerWeight::Stop(GetObject(), layer);
}

void PlayerCharacter::PauseAnimator(bool value) {
    // Remembered so that Resume doesn't restart a pose animator that a state has stopped.
    isAnimatorPaused = value;
    if (poseAnimator)
        poseAnimator->SetSpeed(value ? 0 : 1);
}

void PlayerCharacter::PlayBounce() {
    SetBaseAniamatorTrigger(AnimatorTriggerNames::BOUNCE);
}

// Refuses a null pickup, and any pickup while one is held; the caller must remove the old one
// first. Listeners are told last, when the pickup and its speed factor are already in place.
bool PlayerCharacter::SetPickup(Ref<Pickup> value) {
    if (pickup || !value)
        return false;
    pickup = value;
    BlendPoseAnimatorLayerWeight(UpperBodyLayer, 1, PickupBlendSeconds);
    SetPoseAnimatorTrigger(AnimatorTriggerNames::PICKUP_OBJECT);
    const bool isExtinguisher = value->type == PickupType::EXTINGUISHER;
    SetPoseAnimatorInt(AnimatorParameterNames::OBJECT_TYPE, isExtinguisher ? 0 : 1);
    if (const Ref<Extinguisher> extinguisher = CarriedExtinguisher()) {
        // RemovePickup takes this handler off again, so an extinguisher that has been let go no
        // longer updates this character's fuel bar.
        extinguisher->onFuelChanged.Add(this, &PlayerCharacter::OnExtinguisherFuelChanged);
        ShowExtinguisherFuelBar(FuelBarShowSeconds);
        UpdateFuelBar();
        extinguisher->RemoveInfo();
        AddActionBehaviour<CharacterTargetExtinguisherActionBehaviour>();
    } else {
        RemoveActionBehaviour<CharacterTargetExtinguisherActionBehaviour>();
    }
    pickupMoveSpeedFactor = value->characterMoveSpeedFactor;
    onPickupChanged(value);
    return true;
}

// Only the pickup now held can be removed; anything else returns false and changes nothing.
bool PlayerCharacter::RemovePickup(Ref<Pickup> value) {
    if (!pickup || pickup != value)
        return false;
    BlendPoseAnimatorLayerWeight(UpperBodyLayer, 0, PickupBlendSeconds);
    SetPoseAnimatorTrigger(AnimatorTriggerNames::PICKUP_OBJECT);
    SetPoseAnimatorInt(AnimatorParameterNames::OBJECT_TYPE, -1);
    // This asks for the held pickup, so it has to run before the pickup is cleared below.
    if (const Ref<Extinguisher> extinguisher = CarriedExtinguisher()) {
        extinguisher->onFuelChanged.RemoveAllOf(ActionOwner(this));
        if (info && info->extinguisherFuelBar)
            info->extinguisherFuelBar->SetVisible(false);
        RemoveActionBehaviour<CharacterTargetExtinguisherActionBehaviour>();
    }
    pickupMoveSpeedFactor = 1;
    // Cleared before the event, so listeners find the hands empty and may give the character a new
    // pickup.
    pickup = {};
    onPickupRemoved();
    return true;
}

void PlayerCharacter::ThrowPickup(Ref<Pickup> value, float forceAmount) {
    if (!value)
        return;
    // Detached before it is thrown, so the character no longer holds it when Throw runs. The
    // by-value parameter keeps the reference usable after RemovePickup has cleared the member that
    // was passed in.
    RemovePickup(value);
    value->Throw(FacingAngle(), forceAmount);
}

void PlayerCharacter::ThrowCurrentPickup() {
    if (pickup)
        ThrowPickup(pickup, 1);
}

void PlayerCharacter::DropPickup(Ref<Pickup> value, float forceAmount) {
    if (!value)
        return;
    RemovePickup(value);
    value->Drop(forceAmount);
}

void PlayerCharacter::DropCurrentPickup() {
    if (pickup)
        DropPickup(pickup, 1);
}

void PlayerCharacter::RemoveActionBehaviour(Ref<CharacterActionBehaviour> value) {
    // Locked behaviours stay, also when RemoveActionBehaviours goes through them all.
    if (!value || value->isLocked)
        return;
    value->Shutdown();
    Destroy(value);
}

// Behaviours already marked for destruction are skipped, so their Shutdown isn't run a second
// time.
void PlayerCharacter::RemoveActionBehaviours() {
    for (const Ref<CharacterActionBehaviour>& behaviour :
         GetComponentsInChildren<CharacterActionBehaviour>(Search::SkipDoomed))
        RemoveActionBehaviour(behaviour);
}

void PlayerCharacter::OnOverlapBegin(Ref<Collider> other) {
    if (!other || other->GetObject()->GetName() != SceneObjectName::FIRE)
        return;
    // Tested before the fire is added, so damage starts with the first contact and not again for
    // further fires.
    if (contactedFireObjects.empty())
        FireDamageStarted();
    const Ref<SceneObject> fire = other->GetObject();
    // Each fire object is listed once, however often its overlap is reported.
    if (std::ranges::find(contactedFireObjects, fire) == contactedFireObjects.end())
        contactedFireObjects.push_back(fire);
}

void PlayerCharacter::OnOverlapEnd(Ref<Collider> other) {
    if (!other || other->GetObject()->GetName() != SceneObjectName::FIRE)
        return;
    std::erase(contactedFireObjects, other->GetObject());
    if (contactedFireObjects.empty())
        FireDamageEnded();
}

void PlayerCharacter::OnFrame() {
    m_LastFootStepPassedTime += Time::Delta();
    if (contactedFireObjects.empty())
        return;
    // A fire may be destroyed while it is being touched, leaving a null reference here. Dropping
    // those ends the damage even if no overlap end is reported for them.
    const size_t gone =
        std::erase_if(contactedFireObjects, [](const Ref<SceneObject>& fire) { return !fire; });
    if (gone > 0 && contactedFireObjects.empty())
        FireDamageEnded();
}

void PlayerCharacter::PlayAudio(std::string_view name, float volume) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume);
}

void PlayerCharacter::OnAnimEventFootStep(int) {
    // Blended walk clips can raise step events close together; those arriving within
    // waitFootStepTime of the last sound are dropped. OnFrame advances the timer.
    if (m_LastFootStepPassedTime <= waitFootStepTime)
        return;
    // Odd indexes play the left step and even ones the right. The index moves on only when a sound
    // is played, so dropped events don't break the alternation.
    PlayAudio(footStepIndex % 2 == 1 ? AudioNames::FOOT_STEP_LEFT : AudioNames::FOOT_STEP_RIGHT,
              footStepVolume);
    ++footStepIndex;
    m_LastFootStepPassedTime = 0;
}

void PlayerCharacter::Pause() {
    m_IsPaused = true;
    SetEnabled(false);
    if (baseAnimator)
        baseAnimator->SetSpeed(0);
    if (poseAnimator)
        poseAnimator->SetSpeed(0);
}

void PlayerCharacter::Resume() {
    m_IsPaused = false;
    SetEnabled(true);
    if (baseAnimator)
        baseAnimator->SetSpeed(1);
    // A pose animator stopped by PauseAnimator, as in the inactive state, stays stopped after the
    // game resumes.
    if (poseAnimator && !isAnimatorPaused)
        poseAnimator->SetSpeed(1);
}

}
