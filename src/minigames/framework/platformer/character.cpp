/*
 * Sets up a character's parts and states, turns its model and drives its abilities. Creation finds
 * the controller, adds an input for players only and moves both state machines out of Null, so
 * that abilities run by the physics step find them ready. Facing is a flag plus the sign of the
 * model's x scale, and Face changes the two together.
 */
#include "minigames/framework/platformer/character.h"

#include "engine/animation/animator/animator.h"
#include "minigames/framework/platformer/abilities.h"
#include "minigames/framework/platformer/platformer_controller.h"
#include "minigames/framework/platformer/platformer_input.h"

LUM_DESCRIBE_ENUM(Dudu::Platformer::MovementState, Null, Idle, Walking, Falling, Running, Jumping,
                  Gripping, Dangling, LadderClimbing, Jetpacking)
LUM_DESCRIBE_ENUM(Dudu::Platformer::ConditionState, Null, Normal, ControlledMovement, Frozen,
                  Paused, Dead, Stunned)
LUM_DESCRIBE_ENUM(Dudu::Platformer::CharacterType, Player, AI)
LUM_DESCRIBE(Dudu::Platformer::Character, Engine::Behaviour,
             Fields(m_CharacterType, m_IsFacingRight, m_Model, m_Animator), Methods(Flip))

namespace Dudu::Platformer {

void Character::OnCreate() {
    m_Controller = GetComponent<PlatformerController>();
    if (!m_Controller)
        throw std::runtime_error(fmt::format(
            "The platformer character '{}' has no controller to move it", GetObject()->GetName()));
    if (m_CharacterType == CharacterType::Player)
        m_Input = GetObject()->GetOrAddComponent<PlatformerInput>();
    if (!m_Model)
        m_Model = GetObject();
    if (!m_Animator)
        m_Animator = GetComponentInChildren<Animator>();
    m_Movement.ChangeState(MovementState::Idle);
    m_Condition.ChangeState(ConditionState::Normal);
    // The model is taken to be drawn facing right. The flag goes to true first, because Face(-1)
    // on a flag that is already false would return without mirroring the scale.
    const bool facingRight = std::exchange(m_IsFacingRight, true);
    Face(facingRight ? 1 : -1);
}

void Character::Face(int direction) {
    if (direction == 0 || (direction > 0) == m_IsFacingRight)
        return;
    m_IsFacingRight = direction > 0;
    Vector3 scale = m_Model->GetLocalScale();
    // The absolute value keeps the model's size and lets the facing alone decide the sign: a scale
    // of -2 turned right becomes 2.
    scale.x = std::abs(scale.x) * (m_IsFacingRight ? 1.0f : -1.0f);
    m_Model->SetLocalScale(scale);
}

void Character::SetAnimatorBool(std::string_view name, bool value) const {
    if (m_Animator && m_Animator->HasParameter(name))
        m_Animator->SetBool(name, value);
}

void Character::SetAnimatorFloat(std::string_view name, float value) const {
    if (m_Animator && m_Animator->HasParameter(name))
        m_Animator->SetFloat(name, value);
}

void Character::OnPhysicsStep() {
    // Looked up each step, so that an ability added in play takes part.
    for (const Ref<CharacterAbility>& ability : GetComponents<CharacterAbility>()) {
        if (ability && ability->IsEnabled())
            ability->Process(this);
    }
}

}
