/*
 * Runs the rider's body through a ride: seated on the bike, thrown off in a crash, or posing once
 * the level is passed or failed. Character owns the rig (bodies, joints, limb solvers, colliders,
 * looks), and one state component at a time decides what happens to it. While seated, the bodies
 * are kinematic and the limb targets follow the bike's anchors; hits reach CharacterActiveState,
 * which sorts them and reports a crash to the player controller. CharacterRagdollState then undoes
 * the seat step by step and throws the bodies with the chassis' speed. The states share the
 * isAvailable flag: riding sets it, the others clear it, and the damage handlers ignore hits
 * without it.
 */
#include "minigames/escape_ride/character.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/body_group.h"
#include "minigames/escape_ride/character_pose.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hazards.h"
#include "minigames/escape_ride/ride_effects.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/track_props.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::Character::BoneType, HEAD, LEFT_ARM, RIGHT_ARM,
                  LEFT_LEG, RIGHT_LEG)
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::CharacterLimbJointInfo, Fields(name, joint2D))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::CharacterLimbIKSolverInfo,
                    Fields(name, solver, target))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterBehaviour, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Character, Engine::Behaviour,
             Fields(ImpactMessageTemplates, SawDamageMessageTemplate, TrickEffectTemplate,
                    isVelocityClamped, angularVelocityMax, linearVelocityMax, invulnerableOption,
                    vehicleAttachLocalPosition, rigidBodies, spineRigidBody, boneTransforms,
                    limbJoints, limbSolvers, poseAnimation, eyes, inHandObjects, mouthObject,
                    ikManager, spriteRenderers, sortingGroup, leftHandTargetOffset,
                    rightHandTargetOffset, leftFootTargetOffset, rightFootTargetOffset,
                    defaultMaterial, highlightMaterial),
             Watched(isAttachedToVehicle, isAvailable, vehicle), Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterActiveState,
             Dudu::Gorvane::EscapeQuelmont::CharacterState,
             Methods(OnEventDamageCollision, OnEventHitByLaser, OnEventVatHit, OnEventDeathAreaHit,
                     OnEventCheckpointReached, OnGameStartReached, OnEventReachedEndGoal))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterRagdollState,
             Dudu::Gorvane::EscapeQuelmont::CharacterState, Fields(bounceForce))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterPassedLevelState,
             Dudu::Gorvane::EscapeQuelmont::CharacterState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterFailedLevelState,
             Dudu::Gorvane::EscapeQuelmont::CharacterState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterInActiveState,
             Dudu::Gorvane::EscapeQuelmont::CharacterState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterBodyDamage,
             Dudu::Gorvane::EscapeQuelmont::DamageContactReporter)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterCollider2DActivator, Engine::Behaviour,
             Fields(waitTime), Watched(passedTime))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// An invulnerable rider is bounced by the ground when it meets it faster than this.
constexpr float GroundBounceSpeed = 0.2f;
// Multiplies the contact normal, not the speed of the hit, so a hard landing bounces no more than
// a soft one.
constexpr float GroundBounceFactor = 0.5f;

// The throw of a crash.
constexpr float RagdollDrag = 0.1f;
// Shares of the chassis' speed and spin given to each body. With the chassis at speed 10 and spin
// 100, a body starts at speed 7 and spin 40.
constexpr float ThrowSpeedShare = 0.7f;
constexpr float ThrowSpinShare = 0.4f;
// Taken from the speed already reduced by ThrowSpeedShare: a chassis speed of 10 leaves the head
// 0.7.
constexpr float HeadSpeedShare = 0.1f;
// Taken from the spin already reduced by ThrowSpinShare: a chassis spin of 100 leaves hands and
// feet 6.
constexpr float HandAndFootSpinShare = 0.15f;
constexpr Color CrashHighlightColor = Color::Red;
constexpr float CrashHighlightStart = 0.1f;
constexpr float CrashHighlightEnd = 0.25f;
constexpr float CrashHighlightPulse = 0.3f;
constexpr int CrashHighlightRepeats = 1;

// The same four limbs that FollowBike places. A limb added there belongs here too, or its solver
// stays in the rig after the crash.
const std::vector<std::string> SeatSolvers{
    CharacterLimbSolverName::ARM_L, CharacterLimbSolverName::ARM_R, CharacterLimbSolverName::LEG_L,
    CharacterLimbSolverName::LEG_R};

// Gives an iterator to the first entry whose name matches, or the list's end, so callers must
// compare with end before using it. With duplicate names the earlier entry wins.
template <class List, class Named>
auto FindNamed(const List& list, std::string_view name, Named named) {
    return std::ranges::find_if(list, [&](const auto& item) { return named(item) == name; });
}

// A destroyed object reads as an empty name, so a search can run over it without touching it.
std::string ObjectName(const Ref<SceneObject>& object) {
    return object ? object->GetName() : std::string();
}

// Does not return, which is why the getters below can use their iterator right after the check.
// Callers unsure of a name can ask the matching Has method first, where there is one.
[[noreturn]] void MissingLimb(std::string_view kind, std::string_view name) {
    throw std::logic_error(fmt::format("[Character] the rig has no {} '{}'", kind, name));
}

// Empty when the pose or its blender is gone, which makes the animator setters below do nothing.
Ref<Animator> PoseAnimator(const Ref<CharacterPoseAnimation>& pose) {
    if (!pose || !pose->animatorBlender)
        return {};
    return pose->animatorBlender->currentAnimator;
}

}

// Copies the bike once, when the state is created. The copy outlives Character::vehicle being
// cleared on detaching, which the throw of a crash relies on, but a bike attached later is not
// picked up.
void CharacterState::OnCreate() {
    character = GetComponent<Character>();
    if (character)
        vehicle = character->vehicle;
}

// Creation and every step.

void Character::OnCreate() {
    // Gathered once. The collision methods work on this list, so a collider added to the rig later
    // is not covered by them.
    colliders = GetComponentsInChildren<Collider2D>();
    limbConstraints = GetComponentsInChildren<CharacterLimbConstraint>(Search::WithInactive);
    // UpdateLimbConstraints applies the limbs in this order, lowest priority value first. The sort
    // is stable, so limbs of equal priority keep the order in which they were found.
    std::ranges::stable_sort(limbConstraints, {}, [](const Ref<CharacterLimbConstraint>& limb) {
        return limb->priority;
    });
    // Constraints stay off while the rider sits on the bike. The ragdoll state enables them and
    // applies them itself in its physics step, so they must not update on their own.
    for (const Ref<CharacterLimbConstraint>& limb : limbConstraints) {
        limb->SetEnabled(false);
        limb->autoUpdate = false;
    }
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->SetReportsAllContacts(true);
    // The rider's parts overlap at the joints, so they are kept from colliding with one another
    // from the start.
    SetCollisionIgnoredWithHierachy(true);
}

// A state set before the start is kept; riding is just the default.
void Character::OnStart() {
    if (!CurrentState())
        SetState<CharacterActiveState>();
}

void Character::OnPhysicsStep() {
    // Cuts the speeds on each step, whatever raised them. With a linear limit of 20, a velocity of
    // (30, 40), length 50, becomes (12, 16).
    if (isVelocityClamped)
        for (const Ref<Body2D>& body : rigidBodies) {
            if (!body)
                continue;
            body->SetAngularVelocity(
                BodyGroup::Capped(body->GetAngularVelocity(), angularVelocityMax));
            body->SetVelocity(BodyGroup::Capped(body->GetVelocity(), linearVelocityMax));
        }
    if (isAttachedToVehicle)
        FollowBike();
}

// Moves the solvers' targets, not the limbs themselves. Both arms share the hand anchor and both
// legs the foot anchor, so the offsets alone keep left and right apart. Offsets are in the
// anchor's own space and so turn with the bike.
void Character::FollowBike() {
    if (!vehicle)
        return;
    const auto place = [&](const char* solver, const Ref<SceneObject>& anchor, Vector3 offset) {
        const auto entry =
            FindNamed(limbSolvers, solver, [](const auto& info) { return info.name; });
        // A missing solver, target or anchor just leaves that limb alone, unlike GetLimbIKSolver,
        // which throws.
        if (entry != limbSolvers.end() && entry->target && anchor)
            entry->target->SetPosition(anchor->TransformPoint(offset));
    };
    place(CharacterLimbSolverName::ARM_R, vehicle->handJointTargetTransform, rightHandTargetOffset);
    place(CharacterLimbSolverName::ARM_L, vehicle->handJointTargetTransform, leftHandTargetOffset);
    place(CharacterLimbSolverName::LEG_R, vehicle->footJointTargetTransform, rightFootTargetOffset);
    place(CharacterLimbSolverName::LEG_L, vehicle->footJointTargetTransform, leftFootTargetOffset);
}

// The seat and the pose.

void Character::AttachToVehicle(const Ref<Motorbike>& bike) {
    // A second call changes nothing, even with another bike; the rider has to be detached first.
    if (isAttachedToVehicle || !bike)
        return;
    isAttachedToVehicle = true;
    SetIKManagerWeight(1);
    vehicle = bike;
    bike->AttachCharacter(this);
    // The parent comes first, since the position set next is local to the chassis.
    GetObject()->SetParent(bike->chassis->GetObject(), true);
    GetObject()->SetLocalPosition(vehicleAttachLocalPosition);
    if (poseAnimation)
        poseAnimation->SetIdle();
    // Seated bodies are carried by the chassis and the pose, so forces must not move them, and the
    // joints that would pull on them are switched off as well.
    SetKinematic();
    for (const CharacterLimbJointInfo& limb : limbJoints)
        if (limb.joint2D)
            limb.joint2D->SetEnabled(false);
    // RemoveAttachedToVehicle does not undo this, so a thrown rider still passes through the
    // bike's colliders.
    SetIgnoreCollisionWith(bike->colliders);
}

// The reverse of AttachToVehicle for the parent, body type and joints. Does nothing for a rider
// who is not seated.
void Character::RemoveAttachedToVehicle() {
    if (!isAttachedToVehicle)
        return;
    isAttachedToVehicle = false;
    SetIKManagerWeight(0);
    // The bike is told before the reference is dropped, as there is no other way to reach it from
    // here afterwards.
    if (vehicle)
        vehicle->DeattachCharacter();
    vehicle = {};
    const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
    // Without an environment the rider is left with no parent; in either case it stops being
    // carried by the chassis.
    GetObject()->SetParent(environment ? environment->GetObject() : Ref<SceneObject>(), true);
    SetDynamic();
    for (const CharacterLimbJointInfo& limb : limbJoints)
        if (limb.joint2D)
            limb.joint2D->SetEnabled(true);
    // Last, so the bodies go on from where the seat and the pose left their objects.
    UpdateBodiesToTransform();
}

// Covers a share of the remaining gap on each call, so it has to be called frame after frame to
// arrive. From 0 towards 1 at speed 5 and a frame of 0.02 seconds, the first call gives 0.1 and
// the second 0.19.
void Character::MoveAnimatorValue(const char* name, float target, float speed) {
    if (const Ref<Animator> animator = PoseAnimator(poseAnimation))
        animator->SetFloat(name,
                           Math::Lerp(animator->GetFloat(name), target, Time::Delta() * speed));
}

void Character::MoveLean(float target, float speed) {
    MoveAnimatorValue(CharacterAnimatorNames::LEAN_AMOUNT, target, speed);
}

void Character::MoveLift(float target, float speed) {
    MoveAnimatorValue(CharacterAnimatorNames::LIFT_AMOUNT, target, speed);
}

// Reaches the animator through the pose's blender, so it has to run before RemovePoseAnimation.
// Triggers are reset too, or one still pending could start its animation later.
void Character::ResetAnimatorBlenderValues() {
    const Ref<Animator> animator = PoseAnimator(poseAnimation);
    if (!animator)
        return;
    for (const char* value :
         {CharacterAnimatorNames::LEAN_AMOUNT, CharacterAnimatorNames::LIFT_AMOUNT,
          CharacterAnimatorNames::LANDING_TYPE, CharacterAnimatorNames::TRICK_TYPE})
        animator->SetFloat(value, 0);
    for (const char* trigger : {CharacterAnimatorNames::AIR_TRICK, CharacterAnimatorNames::IDLE,
                                CharacterAnimatorNames::LANDING, CharacterAnimatorNames::VICTORY,
                                CharacterAnimatorNames::WHEELIE_TRICK})
        animator->ResetTrigger(trigger);
}

void Character::RemovePoseAnimation() {
    if (!poseAnimation)
        return;
    poseAnimation->RemoveState();
    poseAnimation->RemoveAnimationBlender();
}

void Character::SetInHandObjectsVisible(bool value) {
    for (const Ref<SceneObject>& object : inHandObjects)
        if (object)
            object->SetActive(value);
}

// The rig by name.

Ref<SceneObject> Character::GetLimbTransform(std::string_view name) const {
    const auto found = FindNamed(boneTransforms, name, ObjectName);
    if (found == boneTransforms.end())
        MissingLimb("bone", name);
    return *found;
}

bool Character::HasLimbTransform(std::string_view name) const {
    return FindNamed(boneTransforms, name, ObjectName) != boneTransforms.end();
}

// Throws when no body has the name. Destroyed bodies are searched under an empty name.
Ref<Body2D> Character::GetLimbRigidBody(std::string_view name) const {
    const auto found = FindNamed(rigidBodies, name, [](const Ref<Body2D>& body) {
        return body ? body->GetObject()->GetName() : std::string();
    });
    if (found == rigidBodies.end())
        MissingLimb("body", name);
    return *found;
}

bool Character::HasLimbBody(std::string_view name) const {
    return std::ranges::any_of(rigidBodies, [&](const Ref<Body2D>& body) {
        return body && body->GetObject()->GetName() == name;
    });
}

// Finds the entry by its own name, not by the joint's object. The result can be empty if the entry
// has no joint, so check it before use.
Ref<HingeJoint2D> Character::GetLimbJoint(std::string_view name) const {
    const auto found = FindNamed(limbJoints, name, [](const auto& limb) { return limb.name; });
    if (found == limbJoints.end())
        MissingLimb("joint", name);
    return found->joint2D;
}

bool Character::HasLimbJoint(std::string_view name) const {
    return FindNamed(limbJoints, name, [](const auto& limb) { return limb.name; }) !=
           limbJoints.end();
}

// The reference points into limbSolvers, so do not keep it across RemoveLimbIKSolvers, which
// erases from that list.
const CharacterLimbIKSolverInfo& Character::GetLimbIKSolver(std::string_view name) const {
    const auto found = FindNamed(limbSolvers, name, [](const auto& info) { return info.name; });
    if (found == limbSolvers.end())
        MissingLimb("limb solver", name);
    return *found;
}

// Results come in the rig's order, not in the order of the names. Unknown names are left out
// without an error, so the result may be shorter than the request.
std::vector<Ref<LimbSolver>>
Character::GetLimbIKSolvers(const std::vector<std::string>& names) const {
    std::vector<Ref<LimbSolver>> found;
    for (const CharacterLimbIKSolverInfo& info : limbSolvers)
        if (std::ranges::find(names, info.name) != names.end())
            found.push_back(info.solver);
    return found;
}

Ref<CharacterLimbConstraint> Character::GetLimbConstraint(std::string_view name) const {
    const auto found =
        FindNamed(limbConstraints, name, [](const Ref<CharacterLimbConstraint>& limb) {
            return limb ? limb->GetObject()->GetName() : std::string();
        });
    if (found == limbConstraints.end())
        MissingLimb("limb constraint", name);
    return *found;
}

// Needs spineRigidBody to be set; there is no fallback.
Vector3 Character::SpinePosition() const {
    return spineRigidBody->GetObject()->GetPosition();
}

// Limb solvers.

void Character::SetLimbIKSolversEnabled(bool value) {
    for (const CharacterLimbIKSolverInfo& info : limbSolvers)
        if (info.solver)
            info.solver->SetEnabled(value);
}

// A name the rig lacks is passed over, so this may be called after the limb's solver was removed.
void Character::SetLimbIKSolverWeight(std::string_view name, float weight) {
    const auto found = FindNamed(limbSolvers, name, [](const auto& info) { return info.name; });
    if (found != limbSolvers.end() && found->solver)
        found->solver->SetWeight(weight);
}

void Character::SetLimbIKSolverWeight(const std::vector<std::string>& names, float weight) {
    for (const std::string& name : names)
        SetLimbIKSolverWeight(name, weight);
}

// Erases the entries for good: FollowBike then finds no such limb and leaves it alone, and asking
// GetLimbIKSolver for it throws. Repeating the call does no harm.
void Character::RemoveLimbIKSolvers(const std::vector<std::string>& names) {
    std::erase_if(limbSolvers, [&](const CharacterLimbIKSolverInfo& info) {
        if (std::ranges::find(names, info.name) == names.end())
            return false;
        if (info.solver) {
            // Taken out of the manager before its object is destroyed, so the manager is not left
            // holding a dead solver.
            if (ikManager)
                ikManager->RemoveSolver(info.solver);
            Destroy(info.solver->GetObject());
        }
        // The entry goes even when its solver was already gone.
        return true;
    });
}

void Character::SetIKManagerWeight(float value) {
    if (ikManager)
        ikManager->SetWeight(value);
}

// The damping is the share of the gap closed per call. From 0 towards 1 with 0.25, the weight
// becomes 0.25 and then 0.4375.
void Character::BlendIKManagerWeight(float weight, float damping) {
    if (ikManager)
        ikManager->SetWeight(Math::Lerp(ikManager->GetWeight(), weight, damping));
}

// Looks the effects up anew on each call, inactive ones included, so it also reaches effects added
// since the last one.
void Character::SetLimbSolverEffectsWeight(float weight) {
    for (const Ref<CharacterLimbSolverEffect>& effect :
         GetComponentsInChildren<CharacterLimbSolverEffect>(Search::WithInactive))
        effect->weight = weight;
}

void Character::SetLimbSolverEffectsEnabled(bool value) {
    for (const Ref<CharacterLimbSolverEffect>& effect :
         GetComponentsInChildren<CharacterLimbSolverEffect>(Search::WithInactive))
        effect->SetEnabled(value);
}

// Runs in the priority order set up in OnCreate.
void Character::UpdateLimbConstraints() {
    for (const Ref<CharacterLimbConstraint>& limb : limbConstraints)
        if (limb)
            limb->ApplySolver();
}

// Bodies.

void Character::AddVelocity(Vector2 velocity, float angularVelocity) {
    // The limits are passed along so that a push cannot leave a body over them until the next
    // physics step. The linear limit comes first in the pair, the angular one second.
    BodyGroup::AddVelocity(rigidBodies, velocity, angularVelocity,
                           isVelocityClamped
                               ? std::optional(std::pair{linearVelocityMax, angularVelocityMax})
                               : std::nullopt);
}

void Character::SetVelocity(Vector2 velocity, float angularVelocity) {
    BodyGroup::SetVelocity(rigidBodies, velocity, angularVelocity, false);
}

void Character::SetDrag(float linear, float angular) {
    BodyGroup::SetDrag(rigidBodies, linear, angular);
}

void Character::SetKinematic() {
    BodyGroup::SetBodyType(rigidBodies, BodyType::Kinematic);
}

void Character::SetDynamic() {
    BodyGroup::SetBodyType(rigidBodies, BodyType::Dynamic);
}

// The flag makes a second call do nothing, so the list of paused bodies is not filled twice.
void Character::Pause() {
    if (std::exchange(m_IsPaused, true))
        return;
    SetEnabled(false);
    // Remembers just the bodies this call stopped. One that was already not simulated stays so
    // after Resume.
    for (const Ref<Body2D>& body : rigidBodies)
        if (body && body->IsSimulated()) {
            body->SetSimulated(false);
            m_PausedBodies.push_back(body);
        }
}

void Character::Resume() {
    if (!std::exchange(m_IsPaused, false))
        return;
    SetEnabled(true);
    // The exchange empties the list as it is read, leaving it ready for the next pause. Bodies
    // destroyed during the pause are skipped.
    for (const Ref<Body2D>& body : std::exchange(m_PausedBodies, {}))
        if (body)
            body->SetSimulated(true);
}

void Character::SetPhysicsSimulated(bool value) {
    BodyGroup::SetSimulated(rigidBodies, value);
}

// Puts the bodies' objects side by side under the rider. While nested, moving one object would
// carry those below it along, which does not suit bodies that move freely.
void Character::FlattenRigidBodies() {
    SetRigidBodiesParentTransform(GetObject());
    UpdateBodiesToTransform();
}

void Character::UpdateBodiesToTransform() {
    BodyGroup::MoveToTransforms(rigidBodies);
}

// Unhooks each joint and hooks the same body up again, so the joint starts afresh. The ragdoll
// does this after giving the bodies their new speeds.
void Character::ClearForcesInJoints() {
    for (const CharacterLimbJointInfo& limb : limbJoints) {
        if (!limb.joint2D)
            continue;
        const Ref<Body2D> connected = limb.joint2D->GetConnectedBody();
        limb.joint2D->SetConnectedBody({});
        limb.joint2D->SetConnectedBody(connected);
    }
}

void Character::SetRigidBodiesParentTransform(const Ref<SceneObject>& parent) {
    for (const Ref<Body2D>& body : rigidBodies)
        if (body)
            body->GetObject()->SetParent(parent, true);
}

// Collisions and looks.

void Character::SetCollisionIgnoredWithHierachy(bool value) {
    BodyGroup::IgnoreEachOther(colliders, value);
}

void Character::SetCollisionIgnoredWithHierachy(const Ref<Collider2D>& collider, bool value) {
    BodyGroup::Ignore(colliders, collider, value);
}

void Character::SetIgnoreCollisionWith(const std::vector<Ref<Collider2D>>& others) {
    BodyGroup::IgnoreAll(colliders, others);
}

// Sets the parts' own flag rather than enabling or disabling the components.
void Character::SetBodyDamageEnabled(bool value) {
    for (const Ref<CharacterBodyDamage>& part :
         GetComponentsInChildren<CharacterBodyDamage>(Search::WithInactive))
        part->isEnabled = value;
}

void Character::SetVisible(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void Character::SetSortingGroupEnabled(bool value) {
    if (sortingGroup)
        sortingGroup->SetEnabled(value);
}

void Character::SetSortingGroupOrder(const std::string& layerName, int order) {
    if (!sortingGroup)
        return;
    sortingGroup->SetSortingLayer(layerName);
    sortingGroup->SetSortingOrder(order);
}

void Character::SetMaterial(const Ref<Material>& material) {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers)
        if (renderer)
            renderer->SetMaterial(material);
}

void Character::PlayHighlight(Color color, float startValue, float endValue, float repeatDuration,
                              int repeatTotal, Action<> onComplete) {
    // An effect still running is stopped first, so two do not work on the same renderers at once.
    StopHighlight();
    AddComponent<CharacterHighlightEffect>()->Configure(spriteRenderers, defaultMaterial, color,
                                                        startValue, endValue, repeatDuration,
                                                        repeatTotal, std::move(onComplete));
}

void Character::StopHighlight() {
    StopHighlightOn<CharacterHighlightEffect>(*this);
}

void Character::ShowImpactMessage(const Ref<Template>& message, Vector3 worldPoint) {
    if (!message)
        return;
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    // Placed under the environment, not the rider, so the message stays where the hit happened
    // while the rider moves on.
    const Ref<SceneObject> shown =
        Instantiate(message, manager ? manager->environmentTransform : Ref<SceneObject>());
    shown->SetPosition({worldPoint.x, worldPoint.y, 0});
}

void Character::ShowTrickParticleEffect() {
    // The effect follows the spine bone. With a template set, a rig without that bone makes this
    // throw.
    if (TrickEffectTemplate)
        Instantiate(TrickEffectTemplate, GetLimbTransform(CharacterBoneNames::SPINE));
}

void Character::RemoveAllBehaviours() {
    for (const Ref<CharacterBehaviour>& behaviour :
         GetComponentsInChildren<CharacterBehaviour>(Search::WithInactive)) {
        // Each behaviour gets its Shutdown while it still exists, before it is destroyed.
        behaviour->Shutdown();
        Destroy(behaviour);
    }
}

// Riding.

void CharacterActiveState::Startup() {
    // From here on hits count, until the ragdoll or an end-of-level state clears the flag.
    character->isAvailable = true;
}

void CharacterActiveState::OnEventCheckpointReached(Ref<Component> trigger) {
    const Ref<CheckpointTrigger> checkpoint = trigger.As<CheckpointTrigger>();
    const Ref<IPlayerController> player = IPlayerController::Find();
    if (!checkpoint || !player)
        return;
    // A checkpoint without a spawn point of its own uses its trigger's place and rotation.
    const Ref<SceneObject> spawn =
        checkpoint->spawnTransform ? checkpoint->spawnTransform : checkpoint->GetObject();
    player->CheckpointCollected(checkpoint->id, spawn->GetPosition(), spawn->GetRotation(),
                                checkpoint->startSpeed);
}

void CharacterActiveState::OnGameStartReached(Ref<Component> trigger) {
    if (const Ref<IPlayerController> player = IPlayerController::Find())
        player->SetGameStarted();
}

void CharacterActiveState::OnEventReachedEndGoal(Ref<Component> trigger) {
    if (const Ref<IPlayerController> player = IPlayerController::Find())
        player->SetLevelGoalReached();
}

// Just reports the crash. The flag isAvailable is not cleared here but when the next state starts.
void CharacterActiveState::Crash(CrashOption option) {
    if (const Ref<IPlayerController> player = IPlayerController::Find())
        player->SetCrashedState(option);
}

void CharacterActiveState::OnEventHitByLaser(Ref<Component> laser) {
    if (character->isAvailable &&
        !character->IsInvulnerableTo(Character::InvulnerableOption::LASER))
        Crash(CrashOption::LASER);
}

// Asks for no invulnerability: an invulnerable rider crashes here too, as in a death area.
void CharacterActiveState::OnEventVatHit(Ref<Component> vat) {
    if (character->isAvailable)
        Crash(CrashOption::DEATH_AREA);
}

void CharacterActiveState::OnEventDeathAreaHit(Ref<Component> trigger) {
    if (character->isAvailable)
        Crash(CrashOption::DEATH_AREA);
}

void CharacterActiveState::ShowRandomImpactMessage(Vector2 point) {
    character->ShowImpactMessage(RandomUtil::GetValue(character->ImpactMessageTemplates),
                                 point.WithZ(0));
}

// Objects without an ObjectDamage component are left as they are.
void CharacterActiveState::BreakObject(const Ref<SceneObject>& object) {
    if (!object)
        return;
    if (const Ref<ObjectDamage> prop = object->GetComponent<ObjectDamage>())
        prop->Break();
}

// Sorts a hit by the other object's name. A vulnerable rider crashes and the method ends there. An
// invulnerable one breaks a saw or an obstacle, sets off an exploding obstacle, or bounces off the
// ground; things with other names are ignored.
void CharacterActiveState::OnEventDamageCollision(DamageCollision collision) {
    const Ref<SceneObject> other = collision.other;
    if (!character->isAvailable || !other)
        return;
    const bool isImpactProof = character->IsInvulnerableTo(Character::InvulnerableOption::IMPACT);
    if (TrackObjectName::IsNamed(other, TrackObjectName::SAW_OBSTACLE)) {
        // Saws have an invulnerability of their own; being proof against impacts does not help
        // here.
        if (!character->IsInvulnerableTo(Character::InvulnerableOption::SAW)) {
            character->ShowImpactMessage(character->SawDamageMessageTemplate,
                                         collision.point.WithZ(0));
            Crash(CrashOption::SAW);
            return;
        }
    } else if (TrackObjectName::IsNamed(other, TrackObjectName::OBSTACLE)) {
        if (!isImpactProof) {
            ShowRandomImpactMessage(collision.point);
            Crash(CrashOption::IMPACT);
            return;
        }
        // An exploding obstacle is not passed on to BreakObject as well.
        if (const Ref<ExplodingObstacle> obstacle = other->GetComponent<ExplodingObstacle>()) {
            obstacle->Explode();
            return;
        }
    } else if (TrackObjectName::IsNamed(other, TrackObjectName::GROUND)) {
        if (!isImpactProof) {
            ShowRandomImpactMessage(collision.point);
            Crash(CrashOption::IMPACT);
            return;
        }
        // Raised for each reported ground contact, also for those too slow to bounce.
        character->onBodyGrounded();
        if (collision.relativeVelocity.Length() > GroundBounceSpeed) {
            // With a normal of (0, 1) the push is (0, 0.5), whether the hit came at speed 1 or 30.
            const Vector2 bounce = collision.normal * GroundBounceFactor;
            // Bike and rider get the same push, so the bounce does not drive them apart.
            if (vehicle)
                vehicle->AddVelocity(bounce, 0);
            character->AddVelocity(bounce, 0);
        }
        return;
    } else {
        return;
    }
    // Reached just by saws and plain obstacles that the rider was invulnerable to.
    BreakObject(other);
}

// Thrown off.

void CharacterRagdollState::Startup() {
    // Cleared first, so that hits arriving during the changes below are no longer taken as another
    // crash.
    character->isAvailable = false;
    // Comes before the pose is removed, since the values are reached through its blender.
    character->ResetAnimatorBlenderValues();
    character->RemovePoseAnimation();
    character->SetInHandObjectsVisible(false);
    // The seat's solvers would go on pulling hands and feet towards the bike, so they leave the
    // rig before the limbs are let loose.
    character->RemoveLimbIKSolvers(SeatSolvers);
    character->SetIKManagerWeight(1);
    character->SetLimbSolverEffectsWeight(1);
    // Makes the bodies dynamic and switches the joints back on, which the throw below needs. It
    // also clears the character's bike; this state still has its own copy for Fling.
    character->RemoveAttachedToVehicle();
    // After the detaching, so that the bodies are set to the places their objects have under the
    // new parent.
    character->FlattenRigidBodies();
    character->SetDrag(RagdollDrag, RagdollDrag);
    character->SetBodyDamageEnabled(false);
    character->SetMaterial(character->highlightMaterial);
    const Ref<Character> rider = character;
    // The callback holds the rider, not this state, so it does not depend on the state still being
    // there when the highlight ends.
    character->PlayHighlight(CrashHighlightColor, CrashHighlightStart, CrashHighlightEnd,
                             CrashHighlightPulse, CrashHighlightRepeats,
                             {rider, [rider] { rider->SetMaterial(rider->defaultMaterial); }});
    for (const Ref<CharacterLimbConstraint>& limb : character->limbConstraints)
        if (limb)
            limb->SetEnabled(true);
    // Overwrites the bodies' velocities, so the upward push on the spine has to follow it or would
    // be lost.
    Fling();
    character->ClearForcesInJoints();
    // An impulse acts once, in proportion to mass: a bounceForce of 6 on a spine of mass 2 adds 3
    // to its upward speed. The joints pass the pull on to the rest of the body.
    if (character->spineRigidBody)
        character->spineRigidBody->AddForce(Vector2(0, 1) * bounceForce, ForceMode::Impulse);
}

void CharacterRagdollState::Fling() {
    // Without a bike, speed and spin are zero and the rider simply drops.
    const Ref<Body2D> chassis = vehicle ? vehicle->ChassisRigidBody() : Ref<Body2D>();
    const Vector2 velocity = chassis ? chassis->GetVelocity() : Vector2();
    const float spin = chassis ? chassis->GetAngularVelocity() : 0;
    for (const Ref<Body2D>& body : character->rigidBodies) {
        if (!body)
            continue;
        // A thrown body can cross thin ground within one step; continuous detection catches that.
        body->SetContinuous(true);
        body->SetVelocity(velocity * ThrowSpeedShare);
        body->SetAngularVelocity(spin * ThrowSpinShare);
        const std::string& name = body->GetObject()->GetName();
        // These cases start from the values just set above, so the shares multiply. The head gets
        // no spin at all.
        if (name == CharacterBoneNames::HEAD) {
            body->SetAngularVelocity(0);
            body->SetVelocity(body->GetVelocity() * HeadSpeedShare);
        } else if (name == CharacterBoneNames::FOOT_L || name == CharacterBoneNames::FOOT_R ||
                   name == CharacterBoneNames::HAND_L || name == CharacterBoneNames::HAND_R) {
            body->SetAngularVelocity(body->GetAngularVelocity() * HandAndFootSpinShare);
        }
    }
}

void CharacterRagdollState::OnPhysicsStep() {
    // The constraints were told not to update themselves, so without this call the thrown limbs
    // would not be held to them.
    character->UpdateLimbConstraints();
}

void CharacterRagdollState::Pause() {
    SetEnabled(false);
    character->SetPhysicsSimulated(false);
}

// Keeps no list as Character::Resume does: it turns simulation on for the whole group.
void CharacterRagdollState::Resume() {
    SetEnabled(true);
    character->SetPhysicsSimulated(true);
}

// The end of the ride.

void CharacterPassedLevelState::Startup() {
    // A rider who has finished can no longer be hit, since the damage handlers check this flag.
    character->isAvailable = false;
    if (character->poseAnimation)
        character->poseAnimation->SetState<CharacterVictoryPoseState>();
}

void CharacterPassedLevelState::OnFrame() {
    character->LeanReset();
    character->LiftRelease();
}

void CharacterFailedLevelState::Startup() {
    // Closes the damage handlers as in the passed state, but the rider goes back to the idle pose.
    character->isAvailable = false;
    if (character->poseAnimation)
        character->poseAnimation->SetIdle();
}

void CharacterFailedLevelState::OnFrame() {
    character->LeanReset();
    character->LiftRelease();
}

// Parts.

bool CharacterBodyDamage::Reports(const Ref<SceneObject>& other) const {
    return TrackObjectName::IsNamed(other, TrackObjectName::GROUND) ||
           TrackObjectName::IsNamed(other, TrackObjectName::OBSTACLE);
}

// Searches upwards, so it still finds the rider after FlattenRigidBodies, which keeps the bodies
// below the character. Empty for a part that belongs to no rider.
Ref<SceneObject> CharacterBodyDamage::Receiver() const {
    const Ref<Character> rider = GetComponentInParent<Character>(Search::WithInactive);
    return rider ? rider->GetObject() : Ref<SceneObject>();
}

// The collider is off from creation until the wait is over, so nothing touches it in between.
void CharacterCollider2DActivator::OnCreate() {
    currentCollider = GetComponent<Collider2D>();
    if (currentCollider)
        currentCollider->SetEnabled(false);
}

void CharacterCollider2DActivator::OnFrame() {
    // Checked once per frame, so the wait is rounded up to a whole frame: with a waitTime of 1 and
    // frames of 0.4 seconds, the collider comes on in the third, at 1.2. A waitTime of zero ends
    // in the first.
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    if (currentCollider)
        currentCollider->SetEnabled(true);
    // Removes just this component, its work being done; the object and its collider stay.
    Destroy(Ref(this));
}

}
