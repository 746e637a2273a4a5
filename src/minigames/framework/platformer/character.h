#pragma once

#include "engine/engine.h"

namespace Engine {
class Animator;
}

namespace Dudu::Platformer {

using namespace Lumtree;

class CharacterAbility;
class PlatformerController;
class PlatformerInput;

/// What a platformer character is doing.
enum class MovementState {
    Null,
    Idle,
    Walking,
    Falling,
    Running,
    Jumping,
    Gripping,
    Dangling,
    LadderClimbing,
    Jetpacking
};

/// Whether it may act at all.
enum class ConditionState { Null, Normal, ControlledMovement, Frozen, Paused, Dead, Stunned };

enum class CharacterType { Player, AI };

/// The state now and the one before, with an event when it changes.
template <class State>
class StateMachine {
public:
    Event<State> OnStateChange;

    State GetCurrentState() const { return m_Current; }
    State GetPreviousState() const { return m_Previous; }
    void ChangeState(State state) {
        if (state == m_Current)
            return;
        m_Previous = std::exchange(m_Current, state);
        OnStateChange(state);
    }
    void RestorePreviousState() { ChangeState(m_Previous); }

private:
    State m_Current{};
    State m_Previous{};
};

/// A platformer character, a player's or one that the game moves: it faces left or right, keeps
/// its movement and condition states, and runs its abilities, which its controller carries out,
/// every physics step in the order in which they stand on its object.
class Character : public Behaviour {
public:
    CharacterType GetCharacterType() const { return m_CharacterType; }
    bool IsFacingRight() const { return m_IsFacingRight; }
    /// Turns it to face right (1) or left (-1); 0 leaves it as it is.
    void Face(int direction);
    void Flip() { Face(m_IsFacingRight ? -1 : 1); }

    StateMachine<MovementState>& Movement() { return m_Movement; }
    StateMachine<ConditionState>& Condition() { return m_Condition; }
    Ref<PlatformerController> GetController() const { return m_Controller; }
    /// None for a character that the game moves.
    Ref<PlatformerInput> GetInput() const { return m_Input; }
    Ref<Animator> GetAnimator() const { return m_Animator; }
    /// Its animator values are written only where its graph names them.
    void SetAnimatorBool(std::string_view name, bool value) const;
    void SetAnimatorFloat(std::string_view name, float value) const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    CharacterType m_CharacterType = CharacterType::Player;
    bool m_IsFacingRight = true;
    /// The object that turns to face the way it goes; by default its own.
    Ref<SceneObject> m_Model;
    Ref<Animator> m_Animator;

    Ref<PlatformerController> m_Controller;
    Ref<PlatformerInput> m_Input;
    StateMachine<MovementState> m_Movement;
    StateMachine<ConditionState> m_Condition;

    LUM_TYPE(Character)
};

}
