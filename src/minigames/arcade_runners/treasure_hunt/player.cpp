/*
 * Ties the player's model and camera to the platform character's movement state. The jump and
 * ladder abilities extend the platform's own and pass their state to the animator. Direction reads
 * the character's state and input each frame, sets the walking speed and turns the model. The
 * animator's InTheAir flag is shared: IntheAir sets it, and while it is true the jump leaves the
 * animator alone. CamHeight works apart from these, on the camera's offset.
 */
#include "minigames/arcade_runners/treasure_hunt/player.h"

#include "engine/animation/animator/animator.h"
#include "minigames/arcade_runners/treasure_hunt/frame.h"
#include "minigames/arcade_runners/treasure_hunt/light.h"
#include "minigames/framework/platformer/platformer_camera.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/platformer_input.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasureHorizontalMovement,
             Dudu::Platformer::CharacterHorizontalMovement, Fields(stop))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasureJump, Dudu::Platformer::CharacterJump)
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::TreasureLadder, Dudu::Platformer::CharacterLadder)
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::Direction, Engine::Behaviour, Fields(right, left, climb),
             Watched(dir, speedY))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::IntheAir, Engine::Behaviour, Methods(InTheAir))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::CamHeight, Engine::Behaviour)

namespace ArcadeRunners::TreasureHunt {
namespace {

using Dudu::Platformer::MovementState;

constexpr float InputThreshold = 0.1f;
constexpr float LowestOffset = 1;

}

void TreasureJump::UpdateAnimator() {
    // Once InTheAir is set, the base update is skipped so that it cannot write over the Jumping
    // flag that IntheAir has just cleared. A model without that parameter gets the base update
    // each time.
    const Ref<Animator> animator = m_Character->GetAnimator();
    if (animator && animator->HasParameter("InTheAir") && animator->GetBool("InTheAir"))
        return;
    CharacterJump::UpdateAnimator();
}

void TreasureLadder::ProcessAbility() {
    // The base ability runs first, so the animator gets the state and the climbing speed as they
    // are after this frame's processing.
    CharacterLadder::ProcessAbility();
    m_Character->SetAnimatorBool("LadderClimbing", m_Character->Movement().GetCurrentState() ==
                                                       MovementState::LadderClimbing);
    m_Character->SetAnimatorFloat("LadderClimbingSpeedX", GetCurrentClimbingSpeed().x);
    m_Character->SetAnimatorFloat("LadderClimbingSpeedY", GetCurrentClimbingSpeed().y);
}

void Direction::OnStart() {
    me = GetComponentInParent<Dudu::Platformer::Character>();
    r2d = me ? me->GetObject() : GetObject();
    meInput = me ? me->GetInput() : nullptr;
    movement = GetComponentInParent<Dudu::Platformer::CharacterHorizontalMovement>();
    health = GetComponentInParent<PlayerHealth>();
    animator = GetComponentInChildren<Animator>();
    myTorch = GetComponentInChildren<Torch>();
    // Both heights start equal, so the first frame does not see the whole height of the start as a
    // sudden rise.
    currentHeight = previousHeight = r2d->GetPosition().y;
}

void Direction::OnFrame() {
    if (!me)
        return;
    // Checks for the parameter first, so models whose animator lacks one can share this code.
    // Values go in as floats, which makes a state test 1 or 0.
    const auto set = [this](std::string_view name, auto value) {
        if (animator && animator->HasParameter(name))
            animator->SetFloat(name, float(value));
    };
    currentHeight = r2d->GetPosition().y;
    // This is the change in height per frame, not per second, so it varies with the frame rate.
    speedY = currentHeight - previousHeight;
    const MovementState state = me->Movement().GetCurrentState();
    set("Falling", state == MovementState::Falling);
    if (state == MovementState::LadderClimbing && meInput)
        set("LadderClimbingSpeed", meInput->GetPrimaryMovement().y);
    if (state == MovementState::Jumping) {
        // The speed is written every frame: 2.5 while the state is Jumping, and WalkSpeed in any
        // other state, falling included. A speed set elsewhere lasts no longer than the next
        // frame.
        if (movement)
            movement->MovementSpeed = JumpingSpeed;
        set("JumpSpeed", speedY);
    } else {
        set("InTheAir", false);
        if (movement)
            movement->MovementSpeed = movement->WalkSpeed;
    }
    dir = meInput ? meInput->GetPrimaryMovement().x : 0;
    previousHeight = currentHeight;
    // Input from -0.1 to 0.1 turns nothing, so the model keeps facing the way it last went.
    if (dir > InputThreshold)
        GetObject()->SetLocalRotation(Quaternion::Euler(right.x, right.y, right.z));
    else if (dir < -InputThreshold)
        GetObject()->SetLocalRotation(Quaternion::Euler(left.x, left.y, left.z));
    previousDir = dir;
}

void IntheAir::OnStart() {
    animator = GetComponent<Animator>();
}

void IntheAir::InTheAir() {
    if (!animator)
        return;
    // The two flags change together, which hands the animator from the take-off to the airborne
    // state.
    animator->SetBool("InTheAir", true);
    animator->SetBool("Jumping", false);
}

void CamHeight::OnStart() {
    controller = GetComponent<Dudu::Platformer::PlatformerCamera>();
}

void CamHeight::OnLateFrame() {
    if (!controller)
        return;
    const float y = GetObject()->GetPosition().y;
    Vector3 offset = controller->GetCameraOffset();
    // Below LowestY the offset makes up the missing height, but it is never under 1. At y = 2 it
    // is 1.8; at y = 3.5 the gap is only 0.3, so it stays 1.
    offset.y = y < LowestY ? std::max(LowestY - y, LowestOffset) : LowestOffset;
    controller->SetCameraOffset(offset);
}

}
