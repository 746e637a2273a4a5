/*
 * Lays the pose of a hidden animated skeleton over the rider's own bones and bodies, and limits or
 * swings single limbs. A pose state sets off a clip in the animator, decides how much say the limb
 * solvers keep, and then in its late frames raises a weight with which the blender pulls the
 * rider's bones toward the hidden ones. Tricks, landing and victory find their way back to the
 * idle pose, which gives the limb solvers their full weight again. The constraints, leg swing and
 * arm rotator work apart from this in the physics step, turning a bone first and then bringing its
 * bodies along.
 */
#include "minigames/escape_ride/character_pose.h"

#include "core/developer_build.h"
#include "engine/animation/animator/animator.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::CharacterAniamtorLimbIKSolverInfo,
                    Fields(name, solver, target))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterAnimatorBlender, Engine::Behaviour,
             Fields(character, currentAnimator, boneTransforms, ikLimbSolvers,
                    setDefaultPoseOnStart),
             Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterPoseState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterPoseAnimation, Dudu::DisabledWhilePaused,
             Fields(character, animatorBlender),
             Methods(OnAnimEventEyesClosed, OnAnimEventEyesOpen, OnShowInHandObject,
                     OnHideInHandObject, OnAnimEventPlayComplete))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterIdlePoseState,
             Dudu::Gorvane::EscapeQuelmont::CharacterPoseState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterWheeliePoseState,
             Dudu::Gorvane::EscapeQuelmont::CharacterPoseState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterWholeBodyPoseState,
             Dudu::Gorvane::EscapeQuelmont::CharacterPoseState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterAirTrickPoseState,
             Dudu::Gorvane::EscapeQuelmont::CharacterWholeBodyPoseState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterLandingPoseState,
             Dudu::Gorvane::EscapeQuelmont::CharacterWholeBodyPoseState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterVictoryPoseState,
             Dudu::Gorvane::EscapeQuelmont::CharacterWholeBodyPoseState)
LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::CharacterLimbConstraint::ConstraintOption,
                  POSITION, ROTATION)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterLimbConstraint, Dudu::RestoredAfterPause,
             Fields(options, priority, minAngle, maxAngle, localPosition, localAngle,
                    relativeTransform, currentRigidBody, autoUpdate, showGizmos),
             Watched(isPositionFixed, isRotationFixed), Methods(Invalidate, ResetToStart))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterLimbSolverEffect, Engine::Behaviour,
             Fields(weight))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterLimbSolverVelocityEffect,
             Dudu::Gorvane::EscapeQuelmont::CharacterLimbSolverEffect,
             Fields(anchorTransform, resetTransform, referenceTransform, direction, position,
                    offsetDistance, positionDeltaDivisor, rotationDeltaDivisor, blendingDamping,
                    blending, speed, minDistance, minAngle),
             Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterLegSwing, Dudu::RestoredAfterPause,
             Fields(position, swingSpeed, weight, minAngle, maxAngle, chainLength))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterArmRotator, Engine::Behaviour,
             Fields(spinSpeed, weight, chainLength))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterEyes, Dudu::EyeBlinker,
             Fields(blinkEyeObject, eyesObject))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// How far into a pose's state its animation is shown at once.
constexpr float ClipStartTime = 0.1f;
// Blend rates are per second and get multiplied by the frame time in StepWeight.
constexpr float IdleBlendRate = 5;
// With a frame of 0.02 s the first step of a trick covers 0.8 of the way, where idle covers 0.1,
// so tricks snap in and idle eases in.
constexpr float TrickBlendRate = 40;
/// An air trick lands once the ground is this near on the way down.
constexpr float LandingGroundDistance = 3;
// The draw in Startup takes this less one as its upper bound, and the number goes to the animator
// as the trick type.
constexpr int WheelieTrickTypes = 2;
constexpr int AirTrickTypes = 5;

// A blink.
constexpr float ClosedMinTime = 0.25f;
constexpr float ClosedMaxTime = 0.4f;

// These solvers are silenced during a wheelie so that the clip can move their limbs. The leg
// solvers are not listed and keep working.
const std::vector<std::string> WheelieSolvers{
    CharacterLimbSolverName::ARM_L, CharacterLimbSolverName::ARM_R, CharacterLimbSolverName::TAIL,
    CharacterLimbSolverName::JACKET};

// The groups come first in the order given, then the single names. Nothing is sorted and
// duplicates stay, so the caller decides the order in which the bones are blended.
std::vector<std::string> Join(std::initializer_list<const CharacterBoneNames::Names*> groups,
                              std::initializer_list<const char*> more = {}) {
    std::vector<std::string> names;
    for (const CharacterBoneNames::Names* group : groups)
        names.insert(names.end(), group->begin(), group->end());
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

/// Every bone but the tail and the jacket, in the order of all.
std::vector<std::string> IdleBones() {
    // Of the 22 names, the three of the tail and the two of the jacket drop out and 17 remain.
    // Keeping the order of the full list matters, because a bone is blended on top of its parent's
    // finished pose.
    std::vector<std::string> names;
    for (const std::string& name : CharacterBoneNames::ALL)
        if (std::ranges::find(CharacterBoneNames::TAIL, name) == CharacterBoneNames::TAIL.end() &&
            std::ranges::find(CharacterBoneNames::JACKET, name) == CharacterBoneNames::JACKET.end())
            names.push_back(name);
    return names;
}

// A bone without a body is allowed and skipped, but the bone itself has to exist.
void MoveBody(const Ref<Body2D>& body, const Ref<SceneObject>& bone) {
    if (!body)
        return;
    body->MoveTo(bone->GetPosition().XY());
    body->TurnTo(bone->GetEulerAngles().z);
}

/// The bodies of the chain of first children below `bone`, so many deep.
std::vector<Ref<Body2D>> ChainBodies(const Ref<SceneObject>& bone, int length) {
    // A link without a body adds nothing to the result yet still uses up one step of the length.
    // With length 2 on an upper arm whose first child is the lower arm, and whose first child in
    // turn is the hand, the bodies of those two come back, without that of the upper arm itself.
    std::vector<Ref<Body2D>> bodies;
    Ref<SceneObject> link = bone;
    for (int depth = 0; depth < length && link && !link->GetChildren().empty(); ++depth) {
        link = link->GetChildren().front();
        if (const Ref<Body2D> body = link->GetComponent<Body2D>())
            bodies.push_back(body);
    }
    return bodies;
}

/// The bone's own body turns with it, and the bodies of its chain go where their bones stand.
void CarryChain(const Ref<SceneObject>& bone, const Ref<Body2D>& own,
                const std::vector<Ref<Body2D>>& chain) {
    // The bone only turned, so its own body needs no new position. The bones below it were swung
    // around by that turn, so their bodies need both position and angle.
    if (own)
        own->TurnTo(bone->GetEulerAngles().z);
    for (const Ref<Body2D>& body : chain)
        if (body)
            MoveBody(body, body->GetObject());
}

}

// The blender.

void CharacterAnimatorBlender::OnCreate() {
    // The skeleton only supplies a pose, so whatever it would draw is switched off.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(false);
    // Both lookups must be filled before the default pose below, since blending finds its bones
    // through them. Null bones are left out, and of two bones with one name the later wins.
    for (const Ref<SceneObject>& bone : boneTransforms)
        if (bone)
            animatorBoneTransformDictionary[bone->GetName()] = bone;
    // The lookup holds indices into the vector, not copies, so the vector must not be reordered or
    // shortened afterwards.
    for (size_t index = 0; index < ikLimbSolvers.size(); ++index)
        ikLimbSolversDictionary[ikLimbSolvers[index].name] = index;
    if (setDefaultPoseOnStart) {
        SetClipName(CharacterAnimatorNames::IDLE);
        BlendBoneTransform(1);
    }
}

void CharacterAnimatorBlender::SetClipName(const std::string& name) {
    if (!currentAnimator)
        return;
    currentAnimator->PlayFrom(name, 0, 0);
    // Advancing right away puts the hidden bones into the pose within this call, so that OnCreate
    // can copy it in its next line.
    currentAnimator->Advance(ClipStartTime);
}

// Blends in the order of the full list, parents before children, which the single-bone version
// relies on.
void CharacterAnimatorBlender::BlendBoneTransform(float weight) {
    BlendBoneTransform(CharacterBoneNames::ALL, weight);
}

void CharacterAnimatorBlender::BlendBoneTransform(const std::vector<std::string>& names,
                                                  float weight) {
    for (const std::string& name : names)
        BlendBoneTransform(std::string_view(name), weight);
}

void CharacterAnimatorBlender::BlendBoneTransform(std::string_view name, float weight) {
    // A name takes part only if both skeletons have the bone. Otherwise it is passed over quietly,
    // so a rider without a tail, for example, can share the same lists.
    const auto hidden = animatorBoneTransformDictionary.find(std::string(name));
    if (!character || hidden == animatorBoneTransformDictionary.end() || !hidden->second ||
        !character->HasLimbTransform(name))
        return;
    const Ref<SceneObject> source = hidden->second;
    // The hidden bone's place in the world serves as the goal only when the rider has no bone
    // named like its parent, as for the root of the chain.
    Vector3 position = source->GetPosition();
    Quaternion rotation = source->GetRotation();
    // The pose is built on top of the rider's own parent bone, already blended.
    if (const Ref<SceneObject> parent = source->GetParent();
        parent && character->HasLimbTransform(parent->GetName())) {
        // Only the local offset is taken from the hidden bone. If the hidden hand sits 1 to the
        // right of its forearm and the rider's forearm is at (5, 2), unturned and unscaled, the
        // goal is (6, 2), wherever the hidden skeleton stands.
        const Ref<SceneObject> riderParent = character->GetLimbTransform(parent->GetName());
        position = riderParent->TransformPoint(source->GetLocalPosition());
        rotation = riderParent->GetRotation() * source->GetLocalRotation();
    }
    const Ref<SceneObject> bone = character->GetLimbTransform(name);
    // The blend starts from where the bone is now, so calls add up: two calls with weight 0.2
    // toward a goal at rest cover 0.2 + 0.8 * 0.2 = 0.36 of the way.
    bone->SetPosition(Vector3::Lerp(bone->GetPosition(), position, Math::Clamp01(weight)));
    bone->SetRotation(Quaternion::Lerp(bone->GetRotation(), rotation, weight));
    // The body follows its bone, so that physics and picture do not drift apart.
    if (character->HasLimbBody(name))
        MoveBody(character->GetLimbRigidBody(name), bone);
}

bool CharacterAnimatorBlender::ContainsBlendBoneTransform(std::string_view name) const {
    return animatorBoneTransformDictionary.contains(std::string(name));
}

const CharacterAniamtorLimbIKSolverInfo*
CharacterAnimatorBlender::GetLimbSolver(std::string_view name) const {
    // Returns null for an unknown name. The pointer leads into the vector and holds only until
    // that vector changes.
    const auto found =
        std::ranges::find_if(ikLimbSolvers, [&](const CharacterAniamtorLimbIKSolverInfo& info) {
            return info.name == name;
        });
    return found == ikLimbSolvers.end() ? nullptr : &*found;
}

bool CharacterAnimatorBlender::ContainsCharacterIKTarget(std::string_view name) const {
    return ikLimbSolversDictionary.contains(std::string(name));
}

void CharacterAnimatorBlender::UpdateCharacterIKTargets(const std::vector<std::string>& names) {
    if (!character)
        return;
    // Copies the world pose of the hidden targets to the rider's targets of the same name. Names
    // that one side lacks, and entries without a target, are skipped, so a partial list is fine.
    for (const std::string& name : names) {
        const auto found = ikLimbSolversDictionary.find(name);
        if (found == ikLimbSolversDictionary.end())
            continue;
        const Ref<SceneObject> source = ikLimbSolvers[found->second].target;
        const auto own = std::ranges::find_if(
            character->limbSolvers,
            [&](const CharacterLimbIKSolverInfo& info) { return info.name == name; });
        if (!source || own == character->limbSolvers.end() || !own->target)
            continue;
        own->target->SetPosition(source->GetPosition());
        own->target->SetRotation(source->GetRotation());
    }
}

void CharacterAnimatorBlender::UpdateCharacterIKTargets() {
    std::vector<std::string> names;
    for (const CharacterAniamtorLimbIKSolverInfo& info : ikLimbSolvers)
        names.push_back(info.name);
    UpdateCharacterIKTargets(names);
}

void CharacterAnimatorBlender::SetCharacterIKSolversEnabled(bool value) {
    if (character)
        character->SetLimbIKSolversEnabled(value);
}

void CharacterAnimatorBlender::SetCharacterIKManagerWeight(float weight) {
    if (character)
        character->SetIKManagerWeight(weight);
}

void CharacterAnimatorBlender::SetCharacterIKSolverWeight(const std::vector<std::string>& names,
                                                          float weight) {
    if (character)
        character->SetLimbIKSolverWeight(names, weight);
}

void CharacterAnimatorBlender::BlendCharacterIKManagerWeight(float weight, float damping) {
    if (character)
        character->BlendIKManagerWeight(weight, damping);
}

void CharacterAnimatorBlender::Pause() {
    // The animator is held at speed 0, which keeps its place in the clip. Resume always goes back
    // to speed 1, whatever the speed was before the pause.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void CharacterAnimatorBlender::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// The poses.

void CharacterPoseState::OnCreate() {
    // A pose state needs the pose animation on its own object. The blender and the rider are taken
    // from it once, here, and the blender may be null, which the states check for.
    poseAnimation = GetComponent<CharacterPoseAnimation>();
    if (poseAnimation) {
        blender = poseAnimation->animatorBlender;
        character = poseAnimation->character;
    }
}

float CharacterPoseState::StepWeight(float rate) {
    // Each step closes a share of what is left to 1, so the weight rises quickly at first and then
    // ever more slowly. From 0, with rate 5 and frames of 0.02 s, it goes 0.1, 0.19, 0.271.
    weight = Math::Lerp(weight, 1, Time::Delta() * rate);
    return weight;
}

void CharacterPoseAnimation::SetIdle() {
    SetState<CharacterIdlePoseState>();
}

void CharacterPoseAnimation::RemoveAnimationBlender() {
    // The whole hidden skeleton goes with the blender's object. Clearing the reference lets pose
    // states created later find no blender and leave the bones alone.
    if (animatorBlender)
        Destroy(animatorBlender->GetObject());
    animatorBlender = {};
}

void CharacterPoseAnimation::OnAnimEventEyesClosed() {
    if (character && character->eyes) {
        // Blinking stops before the eyes close, so that no blink opens them while the clip wants
        // them shut.
        character->eyes->StopBlinking();
        character->eyes->CloseEyes();
    }
}

void CharacterPoseAnimation::OnAnimEventEyesOpen() {
    if (character && character->eyes) {
        character->eyes->PlayBlinking();
        character->eyes->OpenEyes();
    }
}

void CharacterPoseAnimation::OnShowInHandObject() {
    if (character)
        character->SetInHandObjectsVisible(true);
}

void CharacterPoseAnimation::OnHideInHandObject() {
    if (character)
        character->SetInHandObjectsVisible(false);
}

void CharacterPoseAnimation::OnAnimEventPlayComplete() {
    // The clip's end is passed to whichever pose is current, and is dropped if there is none.
    if (const Ref<CharacterPoseState> state = m_State.Get())
        state->OnAnimEventPlayComplete();
}

namespace {

/// What leaving a trick's pose puts back.
void EndTrick(const Ref<CharacterPoseAnimation>& pose) {
    // A trick can be cut short before its clip sends the events that hide the object and open the
    // eyes, so both are done on leaving, whether or not the clip had changed them.
    pose->OnHideInHandObject();
    pose->OnAnimEventEyesOpen();
}

void Trigger(const Ref<CharacterAnimatorBlender>& blender, const char* trigger) {
    if (blender && blender->currentAnimator)
        blender->currentAnimator->SetTrigger(trigger);
}

void SetValue(const Ref<CharacterAnimatorBlender>& blender, const char* name, float value) {
    if (blender && blender->currentAnimator)
        blender->currentAnimator->SetFloat(name, value);
}

}

void CharacterIdlePoseState::Startup() {
    Trigger(blender, CharacterAnimatorNames::IDLE);
    if (!blender)
        return;
    // The targets are brought to the idle pose before the solvers get their full weight, or the
    // limbs would reach for where the targets were left.
    blender->UpdateCharacterIKTargets();
    blender->SetCharacterIKManagerWeight(1);
}

void CharacterIdlePoseState::OnLateFrame() {
    static const std::vector<std::string> bones = IdleBones();
    if (blender)
        blender->BlendBoneTransform(bones, StepWeight(IdleBlendRate));
}

void CharacterWheeliePoseState::Startup() {
    // The type is set before the trigger, so that it is already in place when the animator picks
    // the clip.
    SetValue(blender, CharacterAnimatorNames::TRICK_TYPE,
             float(RandomUtil::GetRange(0, WheelieTrickTypes - 1)));
    Trigger(blender, CharacterAnimatorNames::WHEELIE_TRICK);
    if (blender)
        blender->SetCharacterIKSolverWeight(WheelieSolvers, 0);
}

void CharacterWheeliePoseState::Shutdown() {
    if (!blender)
        return;
    // Undoes what Startup did to these solvers and puts their targets where the hidden skeleton
    // now has them.
    blender->SetCharacterIKSolverWeight(WheelieSolvers, 1);
    blender->UpdateCharacterIKTargets(WheelieSolvers);
}

void CharacterWheeliePoseState::OnLateFrame() {
    using namespace CharacterBoneNames;
    // The six leg bones are missing on purpose: their solvers still run and keep the feet in place
    // while the upper body performs. The list is built once and shared.
    static const std::vector<std::string> bones =
        Join({&ARM_L, &ARM_R, &TAIL, &JACKET, &HAIR}, {HEAD, SPINE});
    if (blender)
        blender->BlendBoneTransform(bones, StepWeight(TrickBlendRate));
}

void CharacterWheeliePoseState::OnAnimEventPlayComplete() {
    poseAnimation->SetIdle();
}

void CharacterWholeBodyPoseState::Play(const char* trigger) {
    Trigger(blender, trigger);
    // The clip drives the whole body, so all solvers yield through the manager. Shutdown does not
    // bring the weight back; the idle pose does that as it starts.
    if (blender)
        blender->SetCharacterIKManagerWeight(0);
}

void CharacterWholeBodyPoseState::Shutdown() {
    EndTrick(poseAnimation);
}

void CharacterWholeBodyPoseState::OnLateFrame() {
    if (blender)
        blender->BlendBoneTransform(StepWeight(TrickBlendRate));
}

void CharacterWholeBodyPoseState::OnAnimEventPlayComplete() {
    poseAnimation->SetIdle();
}

void CharacterAirTrickPoseState::Startup() {
    SetValue(blender, CharacterAnimatorNames::TRICK_TYPE,
             float(RandomUtil::GetRange(0, AirTrickTypes - 1)));
    Play(CharacterAnimatorNames::AIR_TRICK);
}

void CharacterAirTrickPoseState::OnAnimEventPlayComplete() {
    // Only noted here. The change to idle waits for the late frame, after that frame's blend.
    hasCompleted = true;
}

void CharacterAirTrickPoseState::OnLateFrame() {
    CharacterWholeBodyPoseState::OnLateFrame();
    // A finished trick takes precedence over landing, and the return keeps both from being asked
    // for in one frame.
    if (hasCompleted) {
        poseAnimation->SetIdle();
        return;
    }
    const Ref<Motorbike> bike = character ? character->vehicle : Ref<Motorbike>();
    // Being near the ground is not enough, as the bike is also near it when taking off. At
    // distance 2.5 with a vertical speed of -4 the landing starts, while at +4 the trick goes on.
    if (bike && bike->GroundDistance() < LandingGroundDistance && bike->chassis->Velocity().y < 0)
        poseAnimation->SetState<CharacterLandingPoseState>();
}

void CharacterLandingPoseState::Startup() {
    const Ref<Motorbike> bike = character ? character->vehicle : Ref<Motorbike>();
    // Compares x in the world: a rider at x 9.5 over a chassis at x 10 counts as behind and gets
    // landing type 1. Without a bike it is 0.
    const bool isBehind =
        bike && character->GetObject()->GetPosition().x < bike->ChassisPosition().x;
    SetValue(blender, CharacterAnimatorNames::LANDING_TYPE, isBehind ? 1 : 0);
    Play(CharacterAnimatorNames::LANDING);
}

void CharacterVictoryPoseState::Startup() {
    if (character)
        character->ResetAnimatorBlenderValues();
    Play(CharacterAnimatorNames::VICTORY);
}

// Limb constraints.

void CharacterLimbConstraint::OnPhysicsStep() {
    // With autoUpdate off, the limits apply only when ApplySolver is called from elsewhere.
    if (autoUpdate)
        ApplySolver();
}

void CharacterLimbConstraint::ApplySolver() {
    // Both flags are cleared first, so after a run they tell what this run corrected, not an
    // earlier one.
    isRotationFixed = false;
    if (options & ROTATION)
        LimitRotation();
    isPositionFixed = false;
    if (options & POSITION)
        LimitPosition();
    if (showGizmos && Core::IsDeveloperBuild())
        DrawLimits();
}

void CharacterLimbConstraint::DrawLimits() const {
    if (!relativeTransform)
        return;
    const Vector3 from = relativeTransform->GetPosition();
    const float parentAngle = relativeTransform->GetEulerAngles().z;
    // Gives the point one unit from the parent in a world direction. The limits and the rest angle
    // are relative to the parent, so its angle is added to them, but not to the bone's own world
    // angle.
    const auto unit = [from](float degrees) {
        const float radians = degrees * Math::DegToRad;
        return from + Vector3(std::cos(radians), std::sin(radians), 0);
    };
    DebugLines::Draw(from, GetObject()->GetPosition(), Color::Red);
    DebugLines::Draw(from, unit(parentAngle + minAngle), Color::Green);
    DebugLines::Draw(from, unit(parentAngle + maxAngle), Color::Green);
    DebugLines::Draw(from, unit(GetObject()->GetEulerAngles().z), Color::Blue);
    DebugLines::Draw(from, unit(parentAngle + localAngle), Color::White);
}

void CharacterLimbConstraint::LimitRotation() {
    if (!relativeTransform)
        return;
    const float parentAngle = relativeTransform->GetEulerAngles().z;
    // The bend is measured from the rest angle, so the limits are shifted by it too. With parent
    // 20, rest 30 and limits -10 to 80, the bend may run from -40 to 50. A bone at 120 is bent by
    // 70 and is set to 20 + 30 + 50 = 100, the parent's angle plus the upper limit.
    const float bend = Math::DeltaAngle(parentAngle + localAngle, GetObject()->GetEulerAngles().z);
    const float lower = minAngle - localAngle;
    const float upper = maxAngle - localAngle;
    if (bend >= lower && bend <= upper)
        return;
    const float correction = bend < lower ? lower : upper;
    isRotationFixed = true;
    GetObject()->SetEulerAngles({0, 0, parentAngle + localAngle + correction});
    MoveBody();
}

void CharacterLimbConstraint::LimitPosition() {
    if (!relativeTransform)
        return;
    const Vector2 from = relativeTransform->GetPosition().XY();
    const Vector2 to = GetObject()->GetPosition().XY();
    const float distance = Vector2::Distance(from, to);
    // Two points in one place give no direction, and the division below would be by zero.
    if (distance <= 0)
        return;
    // Ground between the parent joint and this bone means the limb has gone through it. The bone
    // then goes back to its rest place at the parent; hits on anything not named as ground are
    // ignored.
    const std::vector<RayHit2D> hits =
        Physics2D::RaycastAll(from, (to - from) / distance, distance);
    if (std::ranges::none_of(hits, [](const RayHit2D& hit) {
            return hit.collider &&
                   TrackObjectName::IsNamed(hit.collider->GetObject(), TrackObjectName::GROUND);
        }))
        return;
    isPositionFixed = true;
    GetObject()->SetPosition(relativeTransform->TransformPoint(localPosition));
    MoveBody();
}

void CharacterLimbConstraint::MoveBody() {
    if (!currentRigidBody)
        return;
    currentRigidBody->SetPosition(GetObject()->GetPosition().XY());
    currentRigidBody->SetRotation(GetObject()->GetEulerAngles().z);
}

void CharacterLimbConstraint::Invalidate() {
    if (!relativeTransform)
        return;
    // Takes the present pose as the rest pose that the limits and ResetToStart work from. The
    // angle is the shorter turn: a parent at 350 and a bone at 10 give 20, not -340.
    localPosition = relativeTransform->InverseTransformPoint(GetObject()->GetPosition());
    localAngle =
        Math::DeltaAngle(relativeTransform->GetEulerAngles().z, GetObject()->GetEulerAngles().z);
}

void CharacterLimbConstraint::ResetToStart() {
    if (!relativeTransform)
        return;
    // Puts the rest pose back relative to where the parent is now. Only the bone moves here; its
    // body is not touched.
    GetObject()->SetRotation(relativeTransform->GetRotation() *
                             Quaternion::Euler(0, 0, localAngle));
    GetObject()->SetPosition(relativeTransform->TransformPoint(localPosition));
}

// The swinging targets and bones.

void CharacterLimbSolverVelocityEffect::OnCreate() {
    if (anchorTransform)
        originPosition = anchorTransform->GetLocalPosition();
    if (referenceTransform) {
        // Starting from the present pose keeps the first frame from seeing a large jump that never
        // happened.
        lastPosition = referenceTransform->GetPosition();
        lastRotation = referenceTransform->GetRotation();
    }
}

void CharacterLimbSolverVelocityEffect::OnLateFrame() {
    if (!referenceTransform)
        return;
    const Vector3 now = referenceTransform->GetPosition();
    const Quaternion turn = referenceTransform->GetRotation();
    // Movement and turn are per frame, not per second, and so are the thresholds they are compared
    // with.
    const float moved = Vector3::Distance(now, lastPosition);
    const float turned = Quaternion::Angle(lastRotation, turn);
    const float dt = Time::Delta();
    blending = Math::Lerp(blending, moved > minDistance || turned > minAngle ? 1.0f : 0.0f,
                          dt * blendingDamping);
    // This is the phase of the swing in radians, and only movement beyond the thresholds advances
    // it. Moving 0.3 with a minimum of 0.1 and a divisor of 0.5 gives 0.4; with speed 10, weight 1
    // and a frame of 0.02 s the phase grows by 0.08. Both divisors must be non-zero.
    position += (std::max(0.0f, moved - minDistance) / positionDeltaDivisor +
                 std::max(0.0f, turned - minAngle) / rotationDeltaDivisor) *
                speed * weight * dt;
    const Ref<SceneObject> target = GetObject();
    const Vector3 swing = originPosition + std::cos(position) * offsetDistance *
                                               target->TransformDirection(direction);
    Vector3 local = Vector3::Lerp(target->GetLocalPosition(), swing, Math::Clamp01(blending));
    // The calmer the reference, the stronger the pull to the reset place. At weight 1 and blending
    // 0 the target lands right on it; at 0.5 and 0.5 it covers a quarter of the way.
    if (resetTransform)
        local += (resetTransform->GetLocalPosition() - local) * Math::Clamp01(weight) *
                 Math::Clamp01(1 - blending);
    target->SetLocalPosition(local);
    lastPosition = now;
    lastRotation = turn;
}

void CharacterLimbSolverVelocityEffect::Pause() {
    if (isPaused)
        return;
    isPaused = true;
    wasPauseEnabled = IsEnabled();
    SetEnabled(false);
}

void CharacterLimbSolverVelocityEffect::Resume() {
    if (!isPaused)
        return;
    isPaused = false;
    SetEnabled(true);
}

void CharacterLegSwing::OnCreate() {
    // The phase starts from the bone's own angle in radians, so legs that stand differently swing
    // out of step.
    position = GetObject()->GetLocalEulerAngles().z * Math::DegToRad;
    currentRigidBody = GetComponent<Body2D>();
    // The chain is collected once, so bodies added below the bone later are not carried along.
    connectedBodies = ChainBodies(GetObject(), chainLength);
}

float CharacterLegSwing::TargetAngle() const {
    return minAngle + (maxAngle - minAngle) * std::cos(position);
}

void CharacterLegSwing::OnPhysicsStep() {
    position += swingSpeed * Time::Delta();
    const Ref<SceneObject> bone = GetObject();
    // The weight sets how far the swing overrides the bone's present angle: from 10 toward 50 with
    // weight 0.25 the bone turns to 20, and with weight 0 it stays.
    const float angle = Math::LerpUnclamped(bone->GetLocalEulerAngles().z, TargetAngle(), weight);
    bone->SetLocalEulerAngles({0, 0, angle});
    CarryChain(bone, currentRigidBody, connectedBodies);
}

void CharacterArmRotator::OnCreate() {
    currentRigidBody = GetComponent<Body2D>();
    connectedBodies = ChainBodies(GetObject(), chainLength);
}

void CharacterArmRotator::OnPhysicsStep() {
    const Ref<SceneObject> bone = GetObject();
    // Speed is in degrees per second and scaled by the weight: 360 at weight 0.5 turns the bone
    // 3.6 degrees in a step of 0.02 s.
    bone->SetLocalEulerAngles(
        {0, 0, bone->GetLocalEulerAngles().z + spinSpeed * weight * Time::Delta()});
    CarryChain(bone, currentRigidBody, connectedBodies);
}

// The eyes.

CharacterEyes::CharacterEyes() {
    closedMinTime = ClosedMinTime;
    closedMaxTime = ClosedMaxTime;
}

void CharacterEyes::ShowEyes(bool open) {
    // The two objects are always switched opposite to each other, and either may be absent.
    if (blinkEyeObject)
        blinkEyeObject->SetActive(!open);
    if (eyesObject)
        eyesObject->SetActive(open);
}

void CharacterEyes::PlayBlinking() {
    canBlink = true;
    // The wait for the next blink starts over, so time counted earlier does not bring it forward.
    blinkPassedTime = 0;
}

}
