/*
 * Moves the carpet rider as a 2D body, dresses its sprites through one material and two animators,
 * and runs the exclusive states that decide what happens to it on a frame or physics step. A hit
 * starts as a contact on the body, becomes a message sent by name to the rider's object, and
 * leaves through the rider's callback if the active state is there to answer. States find the
 * rider on their own object when they are created and work through its public fields and methods.
 * Whatever a state needs of its own, such as the contact data of a crash, must be filled in after
 * its creation and before `Startup`, in the callback given to `SetState`. The tutorial's target
 * trigger keeps its own list of riders inside it and does not depend on these states.
 */
#include "minigames/carpet_ride/character.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/carpet_ride/character_effects.h"
#include "minigames/carpet_ride/special_behaviours.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::CollisionSurfaceType, GROUND, OBSTACLE)
LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::CollisionEventArgs,
                    Fields(contactPoint, contactNormal, relativeVelocity, surfaceType))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterBehaviour,
             Tellmoor::MagicCarpetRide::CharacterState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::Character, Engine::Behaviour,
             Fields(LineImpactTemplate, WallImpactTemplate, StarObstacleImpactTemplate,
                    DamageParticleEffectTemplate, CharacterDamageBorderTemplate,
                    CharacterEnergyBallTemplate, CharacterGhostTrailTemplate, moveSpeed, minSpeed,
                    maxSpeed, decayVelocitySpeed, moveAngle, dashTime, specialCooldownWaitTime,
                    moveTowardsAngleTime, moveTowardsAngleMaxSpeed, cameraTarget, spineTransform,
                    cofmTransform, rugTransform, bodyAnimator, rugAnimator, currentRigidBody,
                    highlightEffect, damageEffect, eyes, spriteRenderers, material),
             Watched(specialCooldownTime, duck, duckTarget, invulnerableOption, isSpecialEnabled,
                     isSpecialAvailable, isAvailable),
             Methods(OnEventGemCollected, OnEventCollision, OnAnimEventOnEyesClosed,
                     OnAnimEventOnEyesOpened))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterActiveState,
             Tellmoor::MagicCarpetRide::CharacterState,
             Methods(OnEventGemCollected, OnEventCollision))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterDamageState,
             Tellmoor::MagicCarpetRide::CharacterState, Watched(passedTime, movementForce))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterRoomCompleteState,
             Tellmoor::MagicCarpetRide::CharacterState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterInActiveState,
             Tellmoor::MagicCarpetRide::CharacterState)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterBodyDamage, Engine::Behaviour, Fields(isEnabled))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterBodyAnimatorEvents, Engine::Behaviour,
             Fields(character),
             Methods(OnAnimEventOnEyesClosed, OnAnimEventOnEyesOpened, OnAnimEventDashEnterStart,
                     OnAnimEventDashEnterComplete, OnAnimEventDashExitStart,
                     OnAnimEventDashExitComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterRugAnimatorEvents, Engine::Behaviour,
             Fields(character))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterEyes, Dudu::EyeBlinker,
             Fields(blinkEyeObject, eyesObject))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterMoveTargetTrigger, Engine::Behaviour,
             Fields(onCharacterEntered, onCharacterExited, id, messageObject,
                    availableMessageObject, collectedMessageObject, tickObject),
             Watched(hasCharacter), Methods(SetMessageVisible))

namespace Tellmoor::MagicCarpetRide {

namespace {

namespace Property {
constexpr char addColor[] = "_AddColor";
constexpr char color[] = "_Color";
constexpr char colorAmount[] = "_ColorAmount";
constexpr char grayScaleAmount[] = "_GrayscaleAmount";
constexpr char addStrength[] = "_AddStrength";
}

namespace Trigger {
// Both animators are sent these names. `ResetAnimatorTriggers` walks its own list of the three, so
// a new trigger has to be added there as well.
constexpr char MOVING[] = "Moving";
constexpr char DASH_ENTER[] = "Dash Enter";
constexpr char DASH_EXIT[] = "Dash Exit";
}

constexpr char MOVEMENT_SPEED[] = "Movement Speed";
constexpr char DUCK_AMOUNT[] = "Duck Amount";
constexpr char CRASHED_SOUND[] = "Crashed";
// Tags the running colour fade, so that the next `SetColorTo` can find and remove it.
constexpr std::string_view ColorMotionId = "colorTo";
/// How fast the duck follows its target, a share a second.
constexpr float DuckSpeed = 20;
/// Below this share of the speed range the carpet's animation stands still.
constexpr float StillAnimation = 0.05f;
/// The body's speed is small in world units: this brings it into the animation's range.
constexpr float AnimationSpeedScale = 25;

// Degrees to a unit vector: 0 gives (1, 0) and 90 gives (0, 1).
Vector2 UnitToward(float degrees) {
    const float radians = degrees * Math::DegToRad;
    return {std::cos(radians), std::sin(radians)};
}

template <class Each>
void ForRenderers(Ref<SceneObject> root, Search search, Each each) {
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(search))
        each(renderer);
}

}

// Looks on the state's own object, so a state belongs on the same object as the rider. The states
// use `character` without checking it.
void CharacterState::OnCreate() {
    character = GetComponent<Character>();
}

void Character::OnCreate() {
    if (currentRigidBody && cofmTransform)
        currentRigidBody->SetCenterOfMass(cofmTransform->GetLocalPosition().XY());
    if (material) {
        // The copy must come before the writes below, which would otherwise change the material
        // that other riders start from. The sprites are then handed the copy, or they would not
        // show its changes.
        material = material->Copy(this);
        material->SetFloat(Property::addStrength, 0);
        material->SetFloat(Property::colorAmount, 0);
        material->SetFloat(Property::grayScaleAmount, 0);
        material->SetColor(Property::addColor, Color::White);
        material->SetColor(Property::color, Color::White);
        ApplyMaterialToRenderers();
    }
    // The setting lives in the physics layers and not in the rider, so one left off earlier would
    // still hold for a new rider.
    SetBulletCollisionEnabled(true);
}

// The layers store what is ignored, hence the negation. It holds for everything on these two
// layers, not for one rider.
void Character::SetBulletCollisionEnabled(bool value) {
    Physics2D::Settings().layers.SetIgnored(Layers::FromName(GameLayerName::CHARACTER),
                                            Layers::FromName(GameLayerName::BULLET), !value);
}

// Moves the object and the body together so that they agree at once. The body takes x and y, z
// stays with the object, and the rotation is ignored.
void Character::SetPosition(Vector3 position, Quaternion) {
    GetObject()->SetPosition(position);
    if (currentRigidBody)
        currentRigidBody->SetPosition(position.XY());
}

// Needs `currentRigidBody`. Unlike `SetPosition`, the physics methods from here on do not check
// for it.
void Character::SetRigidBodyAsKinematic() {
    currentRigidBody->SetKinematic(true);
}

void Character::SetRigidBodyAsDynamic() {
    currentRigidBody->SetKinematic(false);
}

void Character::SetRigidBodyEnabled(bool value) {
    currentRigidBody->SetSimulated(value);
}

// The impulse is not scaled by time, so this must run once a physics step: at angle 0 and a
// `moveSpeed` of 0.2, each call pushes by (0.2, 0). Calling it per frame would tie the rider's
// speed to the frame rate.
void Character::ApplyMovement() {
    LimitAngularMovement();
    currentRigidBody->AddForce(MoveDirection() * moveSpeed, ForceMode::Impulse);
}

// Clears the spin as well as the angle, since a spin left over from a glancing hit would tilt the
// body again on the next step.
void Character::LimitAngularMovement() {
    currentRigidBody->SetAngularVelocity(0);
    currentRigidBody->SetRotation(0);
    GetObject()->SetRotation({});
}

Vector2 Character::MoveDirection() const {
    return UnitToward(moveAngle);
}

// Turns `moveAngle` itself, the short way round: from 350 towards 10 the difference is 20, so it
// aims at 370 and does not swing back through 340 degrees. `moveAngleVelocity` carries the
// smoothing from one call to the next. A larger `timeFactor` makes the turn slower, a larger
// `speedFactor` raises its top speed.
void Character::MoveTargetTowardsAngle(float value, float timeFactor, float speedFactor) {
    moveAngle = Math::SmoothDampAngle(moveAngle, moveAngle + Math::DeltaAngle(moveAngle, value),
                                      moveAngleVelocity, moveTowardsAngleTime * timeFactor,
                                      moveTowardsAngleMaxSpeed * speedFactor, Time::Delta());
}

void Character::AddVelocity(Vector2 force, ForceMode mode) {
    // Compares the squared length, so forces shorter than 0.00001 are dropped.
    if (force.SquaredLength() < 1e-10f)
        return;
    currentRigidBody->AddForce(force, mode);
}

// Stops the body at once but leaves `moveSpeed` alone, so the next `ApplyMovement` sets it going
// again.
void Character::ClearVelocity() {
    currentRigidBody->SetVelocity({});
    currentRigidBody->SetAngularVelocity(0);
}

void Character::DecayVelocity(float factor) {
    // A factor of 10 over a step of 0.02 seconds takes away 0.2 of the velocity. Without the
    // clamp, a factor of 20 over 0.1 seconds would give 2 and turn the velocity round; with it the
    // body just stops.
    const float share = Math::Clamp01(factor * Time::Delta());
    currentRigidBody->SetVelocity(currentRigidBody->GetVelocity() * (1 - share));
}

float Character::MovementVelocitySpeed() const {
    return currentRigidBody->GetVelocity().Length();
}

std::optional<float> Character::BodyToCeilingDistance() const {
    const Vector2 origin = spineTransform->GetPosition().XY();
    std::optional<float> nearest;
    for (const RayHit2D& hit : Physics2D::RaycastAll(origin, spineTransform->GetRight().XY())) {
        // Other colliders may lie on the ray before a wall, so all hits are looked through and
        // only objects with the ground name in theirs count.
        if (hit.collider->GetObject()->GetName().find(SceneObjectName::GROUND) == std::string::npos)
            continue;
        const float distance = Vector2::Distance(hit.point, origin);
        // Does not rely on the order of the hits: the first wall sets the distance, say 3, and a
        // later one at 1.5 replaces it.
        nearest = std::min(nearest.value_or(distance), distance);
    }
    return nearest;
}

// Leaves renderers on inactive objects as they are; `SetRendersEnabled` reaches those too. A
// renderer switched off there while its object is inactive is therefore not switched on again
// here.
void Character::SetVisible(bool value) {
    ForRenderers(GetObject(), Search::Active,
                 [value](const Ref<Renderer>& renderer) { renderer->SetEnabled(value); });
}

void Character::SetRendersEnabled(bool value) {
    ForRenderers(GetObject(), Search::WithInactive,
                 [value](const Ref<Renderer>& renderer) { renderer->SetEnabled(value); });
}

// Includes inactive children, so that one activated later already has the right setting.
void Character::SetCollidersEnabled(bool value) {
    for (const Ref<Collider2D>& collider :
         GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive))
        collider->SetEnabled(value);
}

// Works from the stored `spriteRenderers`, so call `Invalidate` first if sprites were added or
// removed.
void Character::SetRendererMaskEnabled(bool value) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers)
        sprite->SetMasking(value ? Masking::Inside : Masking::None);
}

// Rebuilds the list behind the masking and the material. Newly found sprites do not get the
// rider's material until `ApplyMaterialToRenderers` is called.
void Character::Invalidate() {
    spriteRenderers = GetObject()->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive);
}

void Character::ApplyMaterialToRenderers() {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers)
        sprite->SetMaterial(material);
}

// `SetBulletCollisionEnabled` speaks for the character layer alone, so on another layer the rider
// is outside its control.
void Character::SetLayer(std::string_view name) {
    GetObject()->SetLayerWithChildren(Layers::FromName(name));
}

void Character::SetColorTo(Color color, float grayScaleAmount, float colorAmount, bool isAnimated,
                           float startDelay, float duration) {
    // Comes before the immediate change too: a fade still running would write over the new values
    // on its next frame.
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, ColorMotionId);
    if (!isAnimated) {
        material->SetFloat(Property::grayScaleAmount, grayScaleAmount);
        material->SetFloat(Property::colorAmount, colorAmount);
        material->SetColor(Property::color, color);
        return;
    }
    // The fades hold this reference of their own, so they keep writing to the same material even
    // if the field is given another.
    const Ref<Material> look = material;
    const auto fade = [this, look, duration](const char* property, float to) {
        // The start value is read now, not after the delay, so a fade that replaces a
        // half-finished one goes on from the look reached so far.
        const auto motion =
            Dudu::MakeMotion<Dudu::NumberMotion>({duration}, look->GetFloat(property), to);
        motion->onApply.Add(this,
                            [look, property](float value) { look->SetFloat(property, value); });
        return motion;
    };
    const auto tint =
        Dudu::MakeMotion<Dudu::ColorMotion>({duration}, look->GetColor(Property::color), color);
    tint->onApply.Add(this, [look](Color value) { look->SetColor(Property::color, value); });
    const auto grey = fade(Property::grayScaleAmount, grayScaleAmount);
    const auto amount = fade(Property::colorAmount, colorAmount);
    const auto group = Dudu::MakeGroup({grey, amount, tint}, this);
    group->startDelay = startDelay;
    Dudu::ComponentExtensions::AddMotionBehaviour(this, group, std::string(ColorMotionId));
}

void Character::SetAnimatorTrigger(const std::string& name) {
    for (const Ref<Animator>& animator : {bodyAnimator, rugAnimator}) {
        if (animator)
            animator->SetTrigger(name);
    }
}

void Character::ResetAnimatorTriggers(const std::vector<std::string>& ignore) {
    for (const char* name : {Trigger::MOVING, Trigger::DASH_ENTER, Trigger::DASH_EXIT}) {
        // Compares the text, as `ignore` holds strings. With an empty `ignore` all three triggers
        // are cleared.
        if (std::ranges::find(ignore, name) != ignore.end())
            continue;
        for (const Ref<Animator>& animator : {bodyAnimator, rugAnimator}) {
            if (animator)
                animator->ResetTrigger(name);
        }
    }
}

// Clears the dash triggers before setting the moving one, so that no leftover dash competes with
// it. The rider's `duck` field is untouched, and an active state writes it to the animator again
// on its next frame.
void Character::ResetAnimatorsToDefaultMoving() {
    ResetAnimatorTriggers({Trigger::MOVING});
    SetAnimatorTrigger(Trigger::MOVING);
    SetAnimatorMovementSpeed(0);
    if (bodyAnimator)
        bodyAnimator->SetFloat(DUCK_AMOUNT, 0);
}

void Character::SetAnimatorMovementSpeed(float value) {
    for (const Ref<Animator>& animator : {bodyAnimator, rugAnimator}) {
        if (animator)
            animator->SetFloat(MOVEMENT_SPEED, value);
    }
}

void Character::ApplyAnimatorValues() {
    // The floor avoids a division by zero when both speeds are equal.
    const float range = std::max(maxSpeed - minSpeed, 1e-6f);
    // With the default speeds of 0.1 and 0.6, a body speed of 0.014 becomes 0.35 and then (0.35 -
    // 0.1) / 0.5 = 0.5. A body speed of 0.0048 gives 0.04, which falls under the threshold and
    // becomes 0.
    float value = Math::Clamp01((MovementVelocitySpeed() * AnimationSpeedScale - minSpeed) / range);
    if (value < StillAnimation)
        value = 0;
    SetAnimatorMovementSpeed(value);
}

// Freezes the two animators in their present pose; the body's physics is not touched here.
void Character::Pause() {
    for (const Ref<Animator>& animator : {bodyAnimator, rugAnimator}) {
        if (animator)
            animator->SetSpeed(0);
    }
}

// Sets the speed to 1, whatever it was before the pause.
void Character::Resume() {
    for (const Ref<Animator>& animator : {bodyAnimator, rugAnimator}) {
        if (animator)
            animator->SetSpeed(1);
    }
}

void Character::RemoveState() {
    // The field is emptied before `Shutdown` runs, so a `RemoveState` called from within it finds
    // nothing and cannot shut the same state down twice.
    if (const Ref<CharacterState> state = std::exchange(m_CurrentState, {})) {
        state->Shutdown();
        Destroy(state);
    }
}

void Character::RemoveBehaviour(Ref<CharacterBehaviour> behaviour) {
    // Shut down first, so that the behaviour can undo its effects while it still exists.
    behaviour->Shutdown();
    Destroy(behaviour);
}

// Does not look at `isSpecialEnabled` or `isSpecialAvailable`: the caller has to check them. The
// cooldown starts full, 4 seconds by default.
void Character::StartSpecial() {
    StopSpecial();
    isSpecialAvailable = false;
    specialCooldownTime = specialCooldownWaitTime;
    AddBehaviour<SpecialBehaviour>();
}

// Does nothing when no wish is running, so the states call it without asking.
void Character::StopSpecial() {
    RemoveBehaviour<SpecialBehaviour>();
}

void Character::OnAnimEventOnEyesClosed() {
    if (!eyes)
        return;
    // Blinking goes off before the eyes close, so that the blinker does not open them again while
    // the animation holds them shut.
    eyes->canBlink = false;
    eyes->CloseEyes();
}

void Character::OnAnimEventOnEyesOpened() {
    if (!eyes)
        return;
    eyes->canBlink = true;
    eyes->OpenEyes();
}

void CharacterActiveState::Startup() {
    character->isAvailable = true;
    // The room-complete and inactive states leave the body kinematic, and a kinematic body does
    // not answer the impulses of `ApplyMovement`.
    character->SetRigidBodyAsDynamic();
}

void CharacterActiveState::OnFrame() {
    // At 0.02 seconds a frame the share is 0.4, so a duck from 0 to 1 goes 0.4, 0.64 and on.
    // Frames of 0.05 seconds or longer land on the target, where an unclamped share would
    // overshoot it.
    character->duck = Math::Lerp(character->duck, character->duckTarget,
                                 Math::Clamp01(DuckSpeed * Time::Delta()));
    if (character->bodyAnimator)
        character->bodyAnimator->SetFloat(DUCK_AMOUNT, character->duck);
}

void CharacterActiveState::OnPhysicsStep() {
    character->ApplyMovement();
    character->ApplyAnimatorValues();
}

void CharacterActiveState::OnEventGemCollected(Ref<Collectable> gem) {
    character->onGemCollected(gem);
}

void CharacterActiveState::OnEventCollision(CollisionEventArgs args) {
    // Tests one bit of the flags, so 3, which is wall and obstacle together, stops the hit just as
    // 2 does.
    if (character->invulnerableOption & int(Character::InvulnerableOption::OBSTACLE))
        return;
    character->onObstacleCollision(args);
}

void CharacterDamageState::Place(Ref<Template> effect, Vector3 position,
                                 Quaternion rotation) const {
    // Placed under the rider's parent, so the effect stays where the hit was while the rider moves
    // on. A template that is not set is skipped.
    if (effect)
        Instantiate(effect, position, rotation, character->GetObject()->GetParent());
}

// Reads the contact fields and `surfaceType` straight away, so they must be set before this runs.
void CharacterDamageState::Startup() {
    character->isAvailable = false;
    if (character->damageEffect)
        character->damageEffect->PlayPulse(0);
    const Vector3 contact(contactPoint.x, contactPoint.y, 0);
    Place(character->LineImpactTemplate, contact);
    if (surfaceType == CollisionSurfaceType::OBSTACLE) {
        Place(character->StarObstacleImpactTemplate, contact);
    } else {
        Place(character->WallImpactTemplate, contact,
              Quaternion::LookRotation(Vector3(contactNormal.x, contactNormal.y, 0), Vector3::Up));
        // The relative velocity is the wall's less the rider's, so against a still wall it points
        // back along the flight. A rider flying at (3, 4) has (-3, -4), which normalizes to (-0.6,
        // -0.8); times 0.6 and 0.5 the push is (-0.18, -0.24). `OnPhysicsStep` applies it on every
        // step.
        movementForce = relativeVelocity.Normalized() * character->maxSpeed * 0.5f;
    }
    if (character->DamageParticleEffectTemplate) {
        const Ref<SceneObject> particles =
            Instantiate(character->DamageParticleEffectTemplate, character->GetObject());
        particles->SetPosition(character->WorldPosition() + Vector3(0, 0.63f, 0));
        particles->SetRotation(Quaternion::Euler(0, 0, -45));
    }
    if (character->CharacterDamageBorderTemplate)
        Instantiate(character->CharacterDamageBorderTemplate, character->GetObject());
    if (const auto sounds = GetComponent<Dudu::AudioPlayer>())
        sounds->PlayAudio(CRASHED_SOUND, 1);
    character->StopSpecial();
    // A single cut at the moment of the hit: with a delta of 0.02 seconds the rider keeps 60% of
    // its velocity.
    character->DecayVelocity(20);
}

// `ApplyMovement` is not called here, so the rider's own drive has no effect until the state ends.
void CharacterDamageState::OnPhysicsStep() {
    character->AddVelocity(movementForce, ForceMode::Impulse);
    character->LimitAngularMovement();
}

void CharacterDamageState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime < Duration)
        return;
    if (character->damageEffect)
        character->damageEffect->StopPulse();
    // Switched off first, so that `onComplete` is not raised again on the next frame. The callback
    // comes last because it may replace this state, after which nothing here should be touched.
    SetEnabled(false);
    onComplete();
}

void CharacterRoomCompleteState::Startup() {
    character->isAvailable = false;
    // Forces no longer move the body, but it keeps the velocity it had, which `OnPhysicsStep` then
    // brakes.
    character->SetRigidBodyAsKinematic();
    character->StopSpecial();
    if (isTutorial)
        return;
    const Ref<SceneObject> rider = character->GetObject();
    const Ref<SceneObject> camera = FindObject(CameraName::MAIN);
    // Without a camera the flight is measured from the world's origin, so it ends at (10, 2).
    const Vector3 cameraPosition = camera ? camera->GetPosition() : Vector3();
    const Vector3 away(cameraPosition.x + 10, cameraPosition.y + 2, rider->GetPosition().z);
    // The move lasts 1.5 seconds; the growth waits 0.5 and lasts 1, so both end together, while
    // the slight turn is over by 1.1. The rider keeps its own z throughout.
    const auto group = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::ScaleMotion>({1, Dudu::Quadratic::easeIn, 0.5f},
                                             Vector3(1.6f, 1.6f, 1), rider),
         Dudu::MakeMotion<Dudu::PositionMotion>({1.5f, Dudu::Quadratic::easeIn}, away, rider),
         Dudu::MakeMotion<Dudu::RotationMotion>({1, Dudu::Quadratic::easeIn, 0.1f},
                                                Vector3(0, 0, 5), rider)},
        rider);
    group->startDelay = 0.3f;
    // Hides the rider once the whole group is done; the object itself stays.
    group->onComplete = {this, [this] { character->SetVisible(false); }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, group);
}

void CharacterRoomCompleteState::OnPhysicsStep() {
    character->DecayVelocity(10);
}

void CharacterInActiveState::Startup() {
    character->isAvailable = false;
    // A wish still running at a time-out would leave the next ride slow and grey.
    character->StopSpecial();
    // Cleared before the body turns kinematic, as there is no braking step in this state and a
    // leftover velocity would let the rider drift on.
    character->ClearVelocity();
    character->SetRigidBodyAsKinematic();
}

void CharacterBodyDamage::OnContactBegin(const ContactType& contact) {
    // The check for points also protects the `front()` calls below, which need at least one.
    if (!isEnabled || !contact.other || contact.points.empty())
        return;
    const Ref<SceneObject> other = contact.other->GetObject();
    if (other->GetTag() != GameTagName::OBSTACLE && other->GetTag() != GameTagName::BULLET)
        return;
    const Ref<Character> rider = GetComponentInParent<Character>();
    if (!rider)
        return;
    // Walls pass the same tag test as obstacles, so the name tells them apart.
    const bool isWall = other->GetName().find(SceneObjectName::GROUND) != std::string::npos;
    const CollisionEventArgs args{
        contact.points.front().point, contact.points.front().normal, contact.relativeVelocity,
        isWall ? CollisionSurfaceType::GROUND : CollisionSurfaceType::OBSTACLE};
    // Sent to the rider's object, where the current state also lives. Of the states here only the
    // active one has a handler, so further hits during a crash start nothing new through it.
    rider->GetObject()->SendMessage("OnEventCollision", Argument::Of(args));
}

void CharacterBodyAnimatorEvents::OnCreate() {
    // A rider assigned beforehand is kept; the search upwards is for when none was.
    if (!character)
        character = GetComponentInParent<Character>();
}

// `Character` itself handles just the two eye events; the dash events are left to components
// beside it on the same object.
void CharacterBodyAnimatorEvents::Forward(std::string_view message) {
    if (character)
        character->GetObject()->SendMessage(message);
}

void CharacterRugAnimatorEvents::OnCreate() {
    if (!character)
        character = GetComponentInParent<Character>();
}

CharacterEyes::CharacterEyes() {
    closedMinTime = 0.25f;
    closedMaxTime = 0.4f;
}

// Swaps two objects, the closed look and the open one, so with both set exactly one is active.
// Either may be missing.
void CharacterEyes::ShowEyes(bool open) {
    if (blinkEyeObject)
        blinkEyeObject->SetActive(!open);
    if (eyesObject)
        eyesObject->SetActive(open);
}

void CharacterEyes::SetRendererMaskEnabled(bool value) {
    if (!eyesObject)
        return;
    for (const Ref<SpriteRenderer>& sprite :
         eyesObject->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        sprite->SetMasking(value ? Masking::Inside : Masking::None);
}

void CharacterMoveTargetTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<SceneObject> object = other->GetObject();
    // Objects are listed, not colliders, so a rider touching with several colliders on one object
    // is entered once.
    if (object->GetTag() != GameTagName::CHARACTER ||
        std::ranges::find(m_ContactObjects, object) != m_ContactObjects.end())
        return;
    m_ContactObjects.push_back(object);
    // Raised when the list goes from empty to one; a second rider entering changes nothing.
    if (m_ContactObjects.size() == 1) {
        hasCharacter = true;
        onCharacterEntered();
    }
}

void CharacterMoveTargetTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    const size_t dropped = std::erase(m_ContactObjects, other->GetObject());
    // Drops references to objects destroyed while inside, which would otherwise keep the list from
    // ever becoming empty.
    std::erase_if(m_ContactObjects, [](const Ref<SceneObject>& object) { return !object; });
    hasCharacter = !m_ContactObjects.empty();
    // Something that was never listed, such as a bullet, drops nothing, so its leaving an empty
    // place does not raise the event.
    if (dropped > 0 && !hasCharacter)
        onCharacterExited();
}

void CharacterMoveTargetTrigger::SetMessageVisible(bool value) {
    messageObject->SetActive(value);
}

void CharacterMoveTargetTrigger::ShowCollectedMessage(float startDelay) {
    // Set at once and not after the delay, so that `FadeOutCurrentMessage` already has the right
    // message.
    currentMessageObject = collectedMessageObject;
    const float tilt = Dudu::RandomUtil::GetRangeDirection(5.0f, 7.0f);
    // The tilted, stretched starting pose is set before the group runs, so that the message
    // appears in it and then springs to its normal shape.
    collectedMessageObject->SetLocalRotation(Quaternion::Euler(0, 0, tilt));
    collectedMessageObject->SetLocalScale({1.6f, 1.5f, 1});
    tickObject->SetLocalScale({1.8f, 1.3f, 1});
    const auto group = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::ScaleMotion>({0.3f, Dudu::Elastic::easeOut}, Vector3::One,
                                             collectedMessageObject),
         Dudu::MakeMotion<Dudu::RotationMotion>({0.2f}, Vector3(), collectedMessageObject, true),
         Dudu::MakeMotion<Dudu::ScaleMotion>({0.3f, Dudu::Elastic::easeOut}, Vector3::One,
                                             tickObject)},
        this);
    group->startDelay = startDelay;
    // The swap waits for the group to start, so the earlier message stays up during `startDelay`.
    group->onStart = {this, [this] {
                          if (availableMessageObject)
                              availableMessageObject->SetActive(false);
                          collectedMessageObject->SetActive(true);
                      }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, group);
}

void CharacterMoveTargetTrigger::FadeOutCurrentMessage(float startDelay, Action<> onComplete) {
    // The starting alphas are kept because every step multiplies them anew: a sprite at 0.5 is at
    // 0.25 halfway through the fade. Multiplying the current alpha instead would compound from
    // step to step.
    std::vector<std::pair<Ref<SpriteRenderer>, float>> sprites;
    if (currentMessageObject) {
        for (const Ref<SpriteRenderer>& sprite :
             currentMessageObject->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
            sprites.emplace_back(sprite, sprite->GetColor().a);
    }
    // Runs even with no message to fade, so `onComplete` still comes after the delay and 0.6
    // seconds.
    const auto fade =
        Dudu::MakeMotion<Dudu::NumberMotion>({0.6f, Dudu::Quadratic::easeOut, startDelay}, 1, 0);
    fade->onApply.Add(this, [sprites](float value) {
        for (const auto& [sprite, alpha] : sprites) {
            // The sprite may have been destroyed since the fade was set up.
            if (sprite)
                sprite->SetAlpha(alpha * value);
        }
    });
    fade->onComplete = std::move(onComplete);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, fade);
}

}
