/*
 * Turns input into forces and movement states for a platformer character. Process hands an ability
 * its character and controller and then runs ProcessAbility. The abilities share the character's
 * movement state and the controller's force and gravity switch, and that state tells one ability
 * that another has taken over: walking leaves the force alone during a climb, and ladder and
 * jetpack replace the state on stopping only if it is still their own. Sounds and animator values
 * follow from the same states and flags.
 */
#include "minigames/framework/platformer/abilities.h"

#include "engine/audio/audio_source.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/platformer_input.h"

LUM_DESCRIBE(Dudu::Platformer::CharacterAbility, Engine::Behaviour,
             Fields(m_AbilityPermitted, m_StartSound, m_ProgressSound, m_StopSound),
             Methods(PermitAbility))
LUM_DESCRIBE(Dudu::Platformer::CharacterHorizontalMovement, Dudu::Platformer::CharacterAbility,
             Fields(MovementSpeed, WalkSpeed),
             Watched(m_HorizontalInput, m_NormalizedHorizontalSpeed))
LUM_DESCRIBE(Dudu::Platformer::CharacterJump, Dudu::Platformer::CharacterAbility,
             Fields(JumpHeight, NumberOfJumps, MinimumAirTime),
             Watched(m_JumpsLeft, m_DoubleJumping, m_SinceJump), Methods(JumpStart))
LUM_DESCRIBE(Dudu::Platformer::CharacterLadder, Dudu::Platformer::CharacterAbility,
             Fields(LadderClimbingSpeed), Watched(m_VerticalInput, m_ClimbingSpeed))
LUM_DESCRIBE(Dudu::Platformer::Ladder, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Platformer::CharacterJetpack, Dudu::Platformer::CharacterAbility,
             Fields(JetpackForce, JetpackFuelDuration, JetpackRefuelCooldown),
             Watched(m_Using, m_FuelLeft), Methods(JetpackStart, JetpackStop))

namespace Dudu::Platformer {
namespace {

/// Input this near nothing asks for nothing.
constexpr float InputThreshold = 0.1f;

}

// The references are set first because ProcessAbility uses them unchecked. Until the first call
// CanAct is false for want of a character, so a JumpStart or JetpackStart from content does
// nothing.
void CharacterAbility::Process(Ref<Character> character) {
    m_Character = character;
    m_Controller = character->GetController();
    ProcessAbility();
}

bool CharacterAbility::CanAct() const {
    return m_AbilityPermitted && m_Character &&
           m_Character->Condition().GetCurrentState() == ConditionState::Normal;
}

void CharacterAbility::PlayStartSound() const {
    if (m_StartSound)
        m_StartSound->Play();
}

void CharacterAbility::PlayProgressSound() const {
    // Abilities ask for this sound step after step; the check keeps it from starting over each
    // time.
    if (m_ProgressSound && !m_ProgressSound->IsPlaying())
        m_ProgressSound->Play();
}

void CharacterAbility::StopProgressSound() const {
    if (m_ProgressSound && m_ProgressSound->IsPlaying())
        m_ProgressSound->Stop();
}

void CharacterAbility::PlayStopSound() const {
    if (m_StopSound)
        m_StopSound->Play();
}

// Needs an earlier Process, as the character is used before CanAct is asked. The sound check comes
// ahead of the return, so the walking sound also ends when another ability has changed the state.
void CharacterHorizontalMovement::HandleHorizontalMovement() {
    StateMachine<MovementState>& movement = m_Character->Movement();
    if (movement.GetCurrentState() != MovementState::Walking)
        StopProgressSound();
    // On a ladder CharacterLadder sets the whole force, which the horizontal force below would
    // overwrite.
    if (!CanAct() || movement.GetCurrentState() == MovementState::Gripping ||
        movement.GetCurrentState() == MovementState::LadderClimbing)
        return;
    const ControllerState& touching = m_Controller->GetState();
    const MovementState landed = movement.GetCurrentState();
    // Landing goes to Idle first, so that input held on the same step can turn it into Walking
    // below.
    if (touching.JustGotGrounded &&
        (landed == MovementState::Falling || landed == MovementState::Jumping))
        movement.ChangeState(MovementState::Idle);

    // Without an input component the last value stays in force.
    if (const Ref<PlatformerInput> input = m_Character->GetInput())
        m_HorizontalInput = input->GetPrimaryMovement().x;
    const float h = m_HorizontalInput;
    // Input keeps its strength and is not rounded to 1: 0.5 stays 0.5, while 0.08 and exactly 0.1
    // become 0.
    m_NormalizedHorizontalSpeed = std::abs(h) > InputThreshold ? h : 0;
    m_Character->Face(m_NormalizedHorizontalSpeed > 0   ? 1
                      : m_NormalizedHorizontalSpeed < 0 ? -1
                                                        : 0);

    const bool grounded = touching.IsGrounded();
    const MovementState state = movement.GetCurrentState();
    // Walking begins from these two states alone, so a jump that still touches the ground is not
    // cut short.
    if (grounded && m_NormalizedHorizontalSpeed != 0 &&
        (state == MovementState::Idle || state == MovementState::Dangling)) {
        movement.ChangeState(MovementState::Walking);
        PlayStartSound();
        PlayProgressSound();
    } else if (state == MovementState::Walking && m_NormalizedHorizontalSpeed == 0) {
        movement.ChangeState(MovementState::Idle);
        PlayStopSound();
    }
    // The state is read again because the block above may just have changed it. This catches a
    // character that walks off an edge.
    if (!grounded && (movement.GetCurrentState() == MovementState::Idle ||
                      movement.GetCurrentState() == MovementState::Walking))
        movement.ChangeState(MovementState::Falling);

    ControllerParameters& parameters = m_Controller->GetParameters();
    const float factor =
        grounded ? parameters.SpeedAccelerationOnGround : parameters.SpeedAccelerationInAir;
    const float target = m_NormalizedHorizontalSpeed * MovementSpeed * parameters.SpeedFactor;
    // Closes a share of the gap to the target each step: from 0 towards 6, with a factor of 10 and
    // steps of 0.02 s, the speed before friction is 1.2 and, if that is kept, then 2.16. The clamp
    // stops a long frame from overshooting the target.
    const float speed = Math::Lerp(m_Controller->GetForce().x, target,
                                   Math::Clamp(factor * Time::Delta(), 0.0f, 1.0f));
    m_Controller->SetHorizontalForce(m_Controller->ApplyFriction(speed));

    m_Character->SetAnimatorFloat("Speed", std::abs(m_NormalizedHorizontalSpeed));
    m_Character->SetAnimatorBool("Walking", movement.GetCurrentState() == MovementState::Walking);
}

void CharacterJump::JumpStart() {
    if (!CanAct() || m_JumpsLeft < 1)
        return;
    // Compared before the count goes down: with two jumps the first sees 2 and is plain, the
    // second sees 1 and is double. Walking off an edge uses up none, so the first jump in the air
    // is still plain.
    m_DoubleJumping = m_JumpsLeft < NumberOfJumps;
    --m_JumpsLeft;
    const float gravity = std::abs(m_Controller->GetParameters().Gravity);
    // The launch speed that just reaches JumpHeight under this gravity: height 5 and gravity -10
    // give the root of 100, which is 10. It replaces the vertical force, so a fall does not weaken
    // a jump in the air.
    m_Controller->SetVerticalForce(std::sqrt(2 * JumpHeight * gravity));
    m_SinceJump = 0;
    m_InTheAir = true;
    m_Character->Movement().ChangeState(MovementState::Jumping);
    PlayStartSound();
}

// Disabled in the middle of a hold, it would otherwise leave the character without gravity. The
// controller is unset if Process has not run yet.
void CharacterJump::OnDisable() {
    if (std::exchange(m_HoldsAloft, false) && m_Controller)
        m_Controller->SetGravityActive(true);
}

void CharacterJump::ProcessAbility() {
    m_SinceJump += Time::Delta();
    const ControllerState& touching = m_Controller->GetState();
    // Landed, and not on the step of the jump itself.
    if (touching.IsGrounded() && m_Controller->GetForce().y <= 0) {
        m_JumpsLeft = NumberOfJumps;
        m_DoubleJumping = m_InTheAir = false;
    }
    // Comes after the refill, so a press on the landing step has the full number of jumps.
    if (const Ref<PlatformerInput> input = m_Character->GetInput(); input && input->TakeJumpPress())
        JumpStart();
    // Past the top of its jump it hangs there, with no gravity to pull it, until the time is up.
    const bool holds =
        m_InTheAir && m_SinceJump < MinimumAirTime && m_Controller->GetForce().y <= 0;
    if (holds) {
        m_Controller->SetVerticalForce(0);
        m_Controller->SetGravityActive(false);
    } else if (std::exchange(m_HoldsAloft, false)) {
        // Runs just once, when a hold of its own ends. Doing this on every step would undo the
        // ladder's switching gravity off.
        m_Controller->SetGravityActive(true);
    }
    m_HoldsAloft = holds;
    UpdateAnimator();
}

void CharacterJump::UpdateAnimator() {
    m_Character->SetAnimatorBool("Jumping", m_Character->Movement().GetCurrentState() ==
                                                MovementState::Jumping);
    m_Character->SetAnimatorBool("DoubleJumping", m_DoubleJumping);
    m_Character->SetAnimatorBool("HitTheGround", m_Controller->GetState().JustGotGrounded);
}

bool CharacterLadder::IsClimbing() const {
    return m_Climbing;
}

void CharacterLadder::LeaveLadder(const Ref<Ladder>& ladder) {
    // Where two ladders overlap, the first may report its end after the second has been set; that
    // late call must not take the character off the second.
    if (ladder != m_Ladder)
        return;
    m_Ladder = nullptr;
    if (m_Climbing)
        StopClimbing();
}

// Needs m_Ladder set, which ProcessAbility checks. The force is cleared so that the speed of a
// jump or fall does not carry into the climb.
void CharacterLadder::StartClimbing() {
    m_Climbing = true;
    m_Character->Movement().ChangeState(MovementState::LadderClimbing);
    m_Controller->SetGravityActive(false);
    m_Controller->SetForce({});
    // Onto the middle of the ladder.
    const Vector3 at = m_Character->GetObject()->GetPosition();
    m_Character->GetObject()->SetPosition({m_Ladder->GetObject()->GetPosition().x, at.y, at.z});
    PlayStartSound();
}

void CharacterLadder::StopClimbing() {
    m_Climbing = false;
    m_Controller->SetGravityActive(true);
    m_ClimbingSpeed = {};
    StopProgressSound();
    // After a jump off the ladder the state is already Jumping and stays so, and the force of that
    // jump is left alone.
    if (m_Character->Movement().GetCurrentState() == MovementState::LadderClimbing)
        m_Character->Movement().ChangeState(
            m_Controller->GetState().IsGrounded() ? MovementState::Idle : MovementState::Falling);
    PlayStopSound();
}

void CharacterLadder::ProcessAbility() {
    // Another ability, such as a jump, has taken the character off the ladder.
    if (m_Climbing && m_Character->Movement().GetCurrentState() != MovementState::LadderClimbing)
        StopClimbing();
    if (!CanAct() || !m_Ladder) {
        if (m_Climbing)
            StopClimbing();
    } else {
        if (const Ref<PlatformerInput> input = m_Character->GetInput())
            m_VerticalInput = input->GetPrimaryMovement().y;
        const float v = std::abs(m_VerticalInput) > InputThreshold ? m_VerticalInput : 0;
        const bool grounded = m_Controller->GetState().IsGrounded();
        // Down from the ground goes nowhere, and back on the ground it lets go.
        if (!m_Climbing && (v > 0 || (v < 0 && !grounded)))
            StartClimbing();
        else if (m_Climbing && grounded && v < 0)
            StopClimbing();
        if (m_Climbing) {
            // Set anew each step, so with no input the character hangs still, and sideways speed
            // stays 0. Input 0.5 at a climbing speed of 4 gives 2 upwards.
            m_ClimbingSpeed = {0, v * LadderClimbingSpeed};
            m_Controller->SetForce(m_ClimbingSpeed);
            v != 0 ? PlayProgressSound() : StopProgressSound();
        }
    }
    m_Character->SetAnimatorBool("LadderClimbing", m_Climbing);
    m_Character->SetAnimatorFloat("LadderClimbingSpeedX", m_ClimbingSpeed.x);
    m_Character->SetAnimatorFloat("LadderClimbingSpeedY", m_ClimbingSpeed.y);
}

void Ladder::OnOverlapBegin(Ref<Collider2D> other) {
    // Looks upwards from the collider, which may sit on a child of the character.
    if (const Ref<CharacterLadder> climber =
            other->GetObject()->GetComponentInParent<CharacterLadder>())
        climber->SetLadder(this);
}

void Ladder::OnOverlapEnd(Ref<Collider2D> other) {
    if (const Ref<CharacterLadder> climber =
            other->GetObject()->GetComponentInParent<CharacterLadder>())
        climber->LeaveLadder(this);
}

void CharacterJetpack::JetpackStart() {
    // A JetpackFuelDuration of 0 means endless fuel: neither this check nor the burning in
    // ProcessAbility then applies.
    if (!CanAct() || (JetpackFuelDuration > 0 && m_FuelLeft <= 0))
        return;
    m_Using = true;
    // Restarts the wait for fuel, which counts from the last step that was allowed to fly.
    m_Resting = 0;
    m_Character->Movement().ChangeState(MovementState::Jetpacking);
    PlayStartSound();
    PlayProgressSound();
}

void CharacterJetpack::JetpackStop() {
    // ProcessAbility calls this on every step without the button, so it has to do nothing when the
    // jetpack is already off.
    if (!m_Using)
        return;
    m_Using = false;
    StopProgressSound();
    PlayStopSound();
    if (m_Character->Movement().GetCurrentState() == MovementState::Jetpacking)
        m_Character->Movement().ChangeState(
            m_Controller->GetState().IsGrounded() ? MovementState::Idle : MovementState::Falling);
}

void CharacterJetpack::ProcessAbility() {
    // Without an input component a flight begun by content lasts until JetpackStop, the end of the
    // fuel or a loss of CanAct.
    if (const Ref<PlatformerInput> input = m_Character->GetInput())
        input->IsJetpackHeld() ? JetpackStart() : JetpackStop();
    if (!CanAct())
        JetpackStop();
    if (m_Using) {
        // Sets a fixed upward force instead of adding to it, so the climb does not speed up with
        // time.
        m_Controller->SetVerticalForce(JetpackForce);
        if (JetpackFuelDuration > 0) {
            m_FuelLeft -= Time::Delta();
            if (m_FuelLeft <= 0)
                JetpackStop();
        }
    } else if ((m_Resting += Time::Delta()) >= JetpackRefuelCooldown) {
        // Fuel comes back all at once after the cooldown, not bit by bit. This works with the
        // button still held: on an empty tank JetpackStart returns before it resets m_Resting, so
        // the wait runs on.
        m_FuelLeft = JetpackFuelDuration;
    }
    m_Character->SetAnimatorBool("Jetpacking", m_Using);
}

}
