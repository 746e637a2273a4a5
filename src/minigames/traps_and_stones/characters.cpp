/*
 * Moves and animates the side-view characters through states, one of which is current at a time. A
 * setter on the character fills a new state's targets and callbacks before its Startup reads them;
 * the state then shifts the character frame by frame and sets animator triggers. Animation events
 * run the other way: they let a jump leave the ground and report that a landing, a stop or a wave
 * has played out, and a state acts on them only while it is current. Position and animation thus
 * finish separately, so a jump has one callback for each. Blinking runs beside all this on its own
 * timer.
 */
#include "minigames/traps_and_stones/characters.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/renderer.h"
#include "hub/audio/sound_chance.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/paths/bezier_spline.h"

LUM_DESCRIBE(TrapsAndStones::CharacterEyes, Engine::Behaviour,
             Fields(eyeLidsObject, closeMinTime, closeMaxTime, openMinTime, openMaxTime),
             Methods(CloseEyes, OpenEyes, BlinkEyes))
LUM_DESCRIBE(TrapsAndStones::CharacterState, Engine::Behaviour)
LUM_DESCRIBE(TrapsAndStones::PausableCharacterState, TrapsAndStones::CharacterState)
LUM_DESCRIBE(TrapsAndStones::CharacterIdleState, TrapsAndStones::CharacterState)
LUM_DESCRIBE(TrapsAndStones::CharacterJumpState, TrapsAndStones::PausableCharacterState,
             Watched(distance, totalDistance, isJumping, isLanding, isComplete),
             Methods(OnAnimEventJumpStarted, OnAnimEventJumpLandedComplete))
LUM_DESCRIBE(TrapsAndStones::CharacterMoveToState, TrapsAndStones::PausableCharacterState,
             Watched(distance, totalDistance, isStarted, isComplete),
             Methods(OnAnimEventOnMovementEndComplete))
LUM_DESCRIBE(TrapsAndStones::CharacterFallingState, TrapsAndStones::PausableCharacterState)
LUM_DESCRIBE_ENUM(TrapsAndStones::Character::FacingDirection, LEFT, RIGHT)
LUM_DESCRIBE_ENUM(TrapsAndStones::Character::SurfaceType, DEFAULT, GRASS, STONE)
LUM_DESCRIBE(TrapsAndStones::Character, Engine::Behaviour,
             Fields(FootStepEffectTemplate, FootStepDustTemplate, currentAnimator,
                    currentAudioPlayer, moveSpeed, jumpSpeed, scaleFactor, surfaceType, eyes,
                    footLeftTransform, footRightTransform),
             Watched(landingCount),
             Methods(CloseEyes, OpenEyes, BlinkEyes, OnAnimEventFootStep, OnAnimEventJumpStarted,
                     OnAnimEventJumpEnded, OnAnimEventJumpLandedComplete,
                     OnAnimEventOnMovementEndComplete))
LUM_DESCRIBE(TrapsAndStones::PellastroCharacter, TrapsAndStones::Character)
LUM_DESCRIBE(TrapsAndStones::PellastroLookingState, TrapsAndStones::CharacterState)
LUM_DESCRIBE(TrapsAndStones::TrapCharacter, TrapsAndStones::Character,
             Methods(OnAnimWavingCompleted))
LUM_DESCRIBE(TrapsAndStones::TrapWavingForHelpState, TrapsAndStones::CharacterState)
LUM_DESCRIBE(TrapsAndStones::TrapWavingGoodbyeState, TrapsAndStones::PausableCharacterState,
             Methods(OnAnimWavingCompleted))
LUM_DESCRIBE(TrapsAndStones::LocalPlayer, Engine::Behaviour, Watched(isInteractionEnabled))

namespace TrapsAndStones {
namespace {

/// Within this many units of its end, a jump shows its landing.
constexpr float LandingReach = 1;
/// Within this many units of its end, a walk slows to a stop.
constexpr float StoppingReach = 2;
constexpr Vector3 EffectRotation{-160, 90, -90};
// Measured from the foot, since the dust is made as the foot's child.
constexpr Vector3 DustOffset{0.37f, 0.08f, 0};
constexpr float FootStepVolume = 0.2f;
constexpr float LandingVolume = 0.1f;

// Varies each play a little: the volume is scaled by 0.7 to 1.0, so a foot step's 0.2 comes out
// between 0.14 and 0.2, and the pitch is drawn from the caller's range. Without a player it does
// nothing.
void PlaySound(Dudu::AudioPlayer* player, std::string_view name, float volume, float lowPitch,
               float highPitch) {
    if (player)
        player->PlayAudio(name, volume * Hub::SoundChance::Range(0.7f, 1.0f),
                          Dudu::AudioLayerType::SFX, Hub::SoundChance::Range(lowPitch, highPitch));
}

// Looked up anew on each call and possibly empty, which both callers check for.
Ref<SceneEnvironment> Environment() {
    return FindComponent<SceneEnvironment>();
}

}

void CharacterEyes::OnCreate() {
    waitTime = Random::Range(openMinTime, openMaxTime);
}

void CharacterEyes::CloseEyes() {
    if (isClosed)
        return;
    isClosed = true;
    // Ends any blinking, so the eyes stay shut until OpenEyes or BlinkEyes is called.
    isBlinking = false;
    passedTime = 0;
    waitTime = Random::Range(closeMinTime, closeMaxTime);
    eyeLidsObject->SetActive(true);
}

void CharacterEyes::OpenEyes() {
    if (!isClosed)
        return;
    isClosed = false;
    isBlinking = false;
    passedTime = 0;
    waitTime = Random::Range(openMinTime, openMaxTime);
    eyeLidsObject->SetActive(false);
}

// Starts from the lids' present state: with the default ranges, open eyes wait 2 to 4 seconds
// before they shut, shut ones 0.1 to 0.2 before they open. A call while already blinking is
// ignored, so repeated calls don't keep restarting the wait.
void CharacterEyes::BlinkEyes() {
    if (isBlinking)
        return;
    passedTime = 0;
    isBlinking = true;
    waitTime = isClosed ? Random::Range(closeMinTime, closeMaxTime)
                        : Random::Range(openMinTime, openMaxTime);
}

void CharacterEyes::OnFrame() {
    if (!isBlinking || isPaused)
        return;
    passedTime += Time::Delta();
    if (passedTime >= waitTime)
        Toggle();
}

// Flips isClosed before drawing the wait, because the range depends on the new state: eyes that
// have just shut draw from the short closed range, not the long open one.
void CharacterEyes::Toggle() {
    passedTime = 0;
    isClosed = !isClosed;
    waitTime = isClosed ? Random::Range(closeMinTime, closeMaxTime)
                        : Random::Range(openMinTime, openMaxTime);
    eyeLidsObject->SetActive(isClosed);
}

// The Startup methods use character unchecked, so it has to be found here, on the state's own
// object, before they run.
void CharacterState::OnCreate() {
    character = GetComponent<Character>();
}

bool CharacterState::IsCurrent() const {
    return character && character->IsCurrentState(this);
}

void CharacterIdleState::Startup() {
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(Character::IDLE);
}

// Builds a single curve from where the character stands to the target, then starts the animation.
// The character doesn't move yet; that waits for OnAnimEventJumpStarted.
void CharacterJumpState::Startup() {
    const Ref<SceneEnvironment> environment = Environment();
    pathObject = SceneObject::Create("Jump Motion Path", environment ? environment->contentTransform
                                                                     : GetObject()->GetParent());
    pathObject->SetLocalPosition({});
    pathSpline = pathObject->AddComponent<Dudu::Paths::BezierSpline>();
    // Both ends are converted to the path object's space before the tangents are added, so the
    // tangents are offsets in that space: a start at (0, 0, 0) with a startTangent of (1, 3, 0)
    // puts the second control point at (1, 3, 0).
    const Vector3 start = pathObject->InverseTransformPoint(character->Position());
    const Vector3 end = pathObject->InverseTransformPoint(target);
    pathSpline->Clear();
    pathSpline->points = {start, start + startTangent, end + endTangent, end};
    pathSpline->pathModes = {Dudu::Paths::BezierSpline::Mode::FREE,
                             Dudu::Paths::BezierSpline::Mode::FREE};
    pathSpline->CalculatePathSamples();
    totalDistance = pathSpline->GetTotalDistance();
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(Character::JUMPING);
    moveSpeed = character->jumpSpeed;
}

void CharacterJumpState::OnLateFrame() {
    if (isComplete)
        return;
    // Until the animation reports lift-off, distance stays 0 and the character is held at the
    // start of the curve. Then a speed of 20, a factor of 1 and a frame of 0.05 seconds make one
    // unit of progress.
    if (isJumping)
        distance += moveSpeed * moveFactor * Time::Delta();
    // Makes the last step end exactly on the curve's end, which the equality test below relies on:
    // from 9.6 of 10 units, a step of 1 gives 10.6, cut back to 10.
    distance = std::clamp(distance, 0.0f, totalDistance);
    character->SetPosition(pathSpline->GetPointAtDistance(distance));
    // Starts the landing animation ahead of touchdown, from 9 units on for a curve of 10. The flag
    // keeps the trigger from being set again on each following frame.
    if (!isLanding && totalDistance - distance <= LandingReach) {
        isLanding = true;
        character->ResetAnimatorTriggers();
        character->SetAnimatorTrigger(Character::JUMP_LANDED);
    }
    if (distance == totalDistance) {
        // Set before the callback, and nothing touches the state after it, because onLanded may
        // give the character another state.
        isComplete = true;
        onLanded();
    }
}

void CharacterJumpState::OnAnimEventJumpStarted() {
    if (IsCurrent())
        isJumping = true;
}

void CharacterJumpState::OnAnimEventJumpLandedComplete() {
    if (IsCurrent())
        onComplete();
}

// The path hangs in the scene and not under the character, so it has to be destroyed here or each
// jump would leave one behind.
void CharacterJumpState::Shutdown() {
    if (pathObject)
        Destroy(pathObject);
}

void CharacterMoveToState::Startup() {
    const Vector3 offset = targetPosition - character->Position();
    totalDistance = offset.Length();
    // A target right where the character stands has length 0, and dividing by it would give an
    // invalid direction. The zero vector is used instead, and the walk ends with its first step.
    moveDirection = totalDistance > 0 ? offset / totalDistance : Vector3();
    character->ResetAnimatorTriggers();
    character->SetAnimatorPropertyValue(Character::IS_MOVING, true);
    moveSpeed = character->moveSpeed;
}

// Sits out the delay, calls onStart once, then steps along the fixed direction. The target isn't
// read again after Startup, so changing it during the walk has no effect.
void CharacterMoveToState::OnFrame() {
    if (isComplete)
        return;
    passedTime += Time::Delta();
    if (passedTime < startDelay)
        return;
    if (!isStarted) {
        isStarted = true;
        onStart();
        // onStart may have set another state. Going on would then move the character and set
        // walking triggers under the new state.
        if (!IsCurrent())
            return;
    }
    float step = moveSpeed * moveFactor * Time::Delta();
    distance += step;
    character->SetAnimatorPropertyValue(Character::MOVEMENT_SPEED, 1.0f);
    const float remaining = totalDistance - distance;
    // Shortens the last step to what is left: from 4.8 of 5 units, a step of 0.5 gives a remaining
    // of -0.3, so distance becomes 5, step becomes 0.2, and the character stops on the target.
    if (remaining < 0) {
        distance = totalDistance;
        step += remaining;
    }
    // Starts the stopping animation early, and only once; a walk of two units or less does so with
    // its first step. The steps themselves don't get smaller.
    if (remaining <= StoppingReach && !isMoveEnding) {
        isMoveEnding = true;
        character->SetAnimatorPropertyValue(Character::IS_MOVING, false);
        character->ResetAnimatorTriggers();
        character->SetAnimatorTrigger(Character::MOVEMENT_STOP);
        character->PlayFootDustEffect();
    }
    character->SetPosition(character->Position() + moveDirection * step);
    if (distance == totalDistance) {
        // Arrival only triggers the closing animation. onComplete waits for that animation's
        // event.
        isComplete = true;
        character->ResetAnimatorTriggers();
        character->SetAnimatorTrigger(Character::MOVEMENT_ENDED);
    }
}

void CharacterMoveToState::OnAnimEventOnMovementEndComplete() {
    if (IsCurrent())
        onComplete();
}

// Clears the walking values here as well, so that a walk cut short doesn't leave the animator
// walking.
void CharacterMoveToState::Shutdown() {
    character->SetAnimatorPropertyValue(Character::MOVEMENT_SPEED, 0.0f);
    character->SetAnimatorPropertyValue(Character::IS_MOVING, false);
}

void CharacterFallingState::Startup() {
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(Character::FALLING);
}

// Sinks at a steady speed without acceleration: the defaults of 10 units a second and 1 second
// take the character about ten units down before it is hidden.
void CharacterFallingState::OnFrame() {
    if (isComplete)
        return;
    passedTime += Time::Delta();
    character->SetPosition(character->Position() + Vector3::Down * fallSpeed * Time::Delta());
    if (passedTime < waitTime)
        return;
    isComplete = true;
    // Hides the character without destroying it. The renderers stay off until
    // SetRendersEnabled(true).
    character->SetRendersEnabled(false);
    onComplete();
}

void Character::OnCreate() {
    GetObject()->SetLocalScale({scaleFactor, scaleFactor, 1});
}

void Character::SetIdleState() {
    SetState<CharacterIdleState>();
}

// The fields are filled in a function that SetState takes for the moment before Startup, because
// Startup builds the curve from them.
void Character::SetJumpToState(Vector3 target, Vector3 startTangent, Vector3 endTangent,
                               float moveFactor, Action<> onLanded, Action<> onComplete) {
    SetState<CharacterJumpState>([&](CharacterJumpState& state) {
        state.target = target;
        state.startTangent = startTangent;
        state.endTangent = endTangent;
        state.moveFactor = moveFactor;
        state.onLanded = onLanded;
        state.onComplete = onComplete;
    });
}

// onStart runs after the delay, just before the first step, and onComplete after the stopping
// animation. Both have the same type, so swapping them would still compile.
void Character::SetMoveToState(Vector3 target, float startDelay, float moveFactor,
                               Action<> onComplete, Action<> onStart) {
    SetState<CharacterMoveToState>([&](CharacterMoveToState& state) {
        state.targetPosition = target;
        state.startDelay = startDelay;
        state.moveFactor = moveFactor;
        state.onComplete = onComplete;
        state.onStart = onStart;
    });
}

void Character::SetFallingState(Action<> onComplete) {
    SetState<CharacterFallingState>(
        [&](CharacterFallingState& state) { state.onComplete = onComplete; });
}

void Character::SetParentToScene() {
    if (const Ref<SceneEnvironment> environment = Environment())
        SetParent(environment->contentTransform);
}

// Mirrors the character through a negative x scale: a scaleFactor of 0.5 gives (-0.5, 0.5, 1) for
// LEFT. Its children, such as the feet, are mirrored with it.
void Character::SetFacingDirection(FacingDirection value) {
    const float x = value == FacingDirection::RIGHT ? scaleFactor : -scaleFactor;
    GetObject()->SetLocalScale({x, scaleFactor, 1});
}

void Character::SetRendersEnabled(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
}

void Character::RemoveFromScene() {
    Destroy(GetObject());
}

void Character::SetAnimatorTrigger(const std::string& name) {
    currentAnimator->SetTrigger(name);
}

void Character::SetAnimatorPropertyValue(const std::string& name, float value) {
    currentAnimator->SetFloat(name, value);
}

void Character::SetAnimatorPropertyValue(const std::string& name, bool value) {
    currentAnimator->SetBool(name, value);
}

// Clears what an earlier state may have left pending, so that it doesn't compete with the trigger
// set next. Call it before SetAnimatorTrigger, not after, or the new trigger is lost.
void Character::ResetAnimatorTriggers() {
    for (const char* trigger : {FALLING, IDLE, JUMPING, JUMP_LANDED, MOVEMENT_STOP})
        currentAnimator->ResetTrigger(trigger);
}

void Character::CloseEyes() {
    eyes->CloseEyes();
}

void Character::OpenEyes() {
    eyes->OpenEyes();
}

void Character::BlinkEyes() {
    eyes->BlinkEyes();
}

void Character::PlayFootDustEffect() {
    if (!FootStepDustTemplate)
        return;
    for (const Ref<SceneObject>& foot : {footRightTransform, footLeftTransform}) {
        if (!foot)
            continue;
        const Ref<SceneObject> dust = Instantiate(FootStepDustTemplate, foot);
        dust->SetLocalPosition(DustOffset);
        dust->SetEulerAngles(EffectRotation);
        dust->SetLocalScale(Vector3::One);
    }
}

void Character::OnAnimEventFootStep(int type) {
    // The animation passes -1 for the left foot; any other value counts as the right.
    const bool isLeft = type == -1;
    const Ref<SceneObject> foot = isLeft ? footLeftTransform : footRightTransform;
    if (FootStepEffectTemplate && foot) {
        // Made under the character's parent, unlike the dust, so the print stays in place while
        // the character walks on.
        const Ref<SceneObject> print =
            Instantiate(FootStepEffectTemplate, GetObject()->GetParent());
        print->SetPosition(foot->GetPosition());
        print->SetEulerAngles(EffectRotation);
        print->SetLocalScale(Vector3::One);
    }
    PlaySound(currentAudioPlayer.Get(), isLeft ? GRASS_FOOT_STEP_L : GRASS_FOOT_STEP_R,
              FootStepVolume, 0.9f, 1.1f);
}

void Character::OnAnimEventJumpEnded() {
    // Runs 1, 2, 1, 2 from its initial 0, so stone landings alternate between two sounds. The
    // other surfaces share one sound, but the count still moves on.
    landingCount = landingCount == 2 ? 1 : landingCount + 1;
    const std::string name = surfaceType == SurfaceType::STONE
                                 ? fmt::format(fmt::runtime(STONE_JUMP_LANDED), landingCount)
                                 : std::string(GRASS_JUMP_LANDED);
    PlaySound(currentAudioPlayer.Get(), name, LandingVolume, 0.8f, 1.0f);
}

// Freezes the animation only. Movement stops through the current state's own Pause.
void Character::Pause() {
    currentAnimator->SetSpeed(0);
}

// Sets the speed to 1 whatever it was before the pause, so another playing speed would not survive
// one.
void Character::Resume() {
    currentAnimator->SetSpeed(1);
}

void PellastroCharacter::SetLookingDownState() {
    SetState<PellastroLookingState>();
}

// Adds the hero's own trigger to the common ones, so leaving the looking state clears it too.
void PellastroCharacter::ResetAnimatorTriggers() {
    Character::ResetAnimatorTriggers();
    currentAnimator->ResetTrigger(LOOK_DOWN);
}

void PellastroLookingState::Startup() {
    character->SetAnimatorTrigger(PellastroCharacter::LOOK_DOWN);
}

void TrapCharacter::SetWavingForHelpState() {
    SetState<TrapWavingForHelpState>();
}

void TrapCharacter::SetWaveGoodbyeState(float startDelay, Action<> onComplete) {
    SetState<TrapWavingGoodbyeState>([&](TrapWavingGoodbyeState& state) {
        state.startDelay = startDelay;
        state.onComplete = onComplete;
    });
}

void TrapCharacter::ResetAnimatorTriggers() {
    Character::ResetAnimatorTriggers();
    currentAnimator->ResetTrigger(WAVING_GOODBYE);
    currentAnimator->ResetTrigger(WAVING_FOR_HELP);
}

void TrapWavingForHelpState::Startup() {
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(TrapCharacter::WAVING_FOR_HELP);
}

// Only counts down the delay and sets the trigger once. The end comes from OnAnimWavingCompleted.
void TrapWavingGoodbyeState::OnFrame() {
    if (hasStarted)
        return;
    passedTime += Time::Delta();
    if (passedTime < startDelay)
        return;
    passedTime = 0;
    hasStarted = true;
    character->ResetAnimatorTriggers();
    character->SetAnimatorTrigger(TrapCharacter::WAVING_GOODBYE);
}

void TrapWavingGoodbyeState::OnAnimWavingCompleted() {
    if (!IsCurrent() || isComplete)
        return;
    // Marked complete before the state is replaced, so that Shutdown doesn't run the callback as
    // well.
    isComplete = true;
    // Taken into a local because SetIdleState replaces this state. The callback runs last, so a
    // state it sets isn't overwritten by idle.
    const Action<> callback = std::exchange(onComplete, {});
    character->SetIdleState();
    callback();
}

// Covers a wave that is replaced early, even during its delay: whoever waits for onComplete still
// gets the call and isn't left hanging.
void TrapWavingGoodbyeState::Shutdown() {
    if (!isComplete) {
        isComplete = true;
        std::exchange(onComplete, {})();
    }
}

}
