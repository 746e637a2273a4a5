#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/framework/platformer/character.h"

namespace Engine {
class AudioSource;
}

namespace Dudu::Platformer {

/// Something a platformer character can do, run by its character every physics step while it is
/// permitted: it reads the input, changes the states and sets the controller's forces. Its sounds
/// are audio sources placed on the character: one as it starts, one while it goes on, one as it
/// stops.
class CharacterAbility : public Behaviour {
public:
    bool IsPermitted() const { return m_AbilityPermitted; }
    void PermitAbility(bool permitted) { m_AbilityPermitted = permitted; }
    /// One physics step of the ability; the character calls it.
    void Process(Ref<Character> character);

protected:
    virtual void ProcessAbility() = 0;
    bool CanAct() const;
    void PlayStartSound() const;
    void PlayProgressSound() const;
    void StopProgressSound() const;
    void PlayStopSound() const;

    Ref<Character> m_Character;
    Ref<PlatformerController> m_Controller;

private:
    bool m_AbilityPermitted = true;
    Ref<AudioSource> m_StartSound;
    Ref<AudioSource> m_ProgressSound;
    Ref<AudioSource> m_StopSound;

    LUM_TYPE(CharacterAbility)
};

/// Walks the character left and right by the input's horizontal movement, turning it to face the
/// way it goes; it is idle, walking or falling by what is under it.
class CharacterHorizontalMovement : public CharacterAbility {
public:
    float MovementSpeed = 6;
    /// The speed to go back to, when a game has changed `MovementSpeed` for a while.
    float WalkSpeed = 6;

    /// Set by a game that moves the character itself, from -1 to 1.
    void SetHorizontalMove(float value) { m_HorizontalInput = value; }
    float GetNormalizedHorizontalSpeed() const { return m_NormalizedHorizontalSpeed; }

protected:
    void ProcessAbility() override { HandleHorizontalMovement(); }
    /// One step of the walk: the input turns and speeds the character, which walks, stands or
    /// falls by it, and the controller's force eases towards the speed.
    void HandleHorizontalMovement();

private:
    float m_HorizontalInput = 0;
    float m_NormalizedHorizontalSpeed = 0;

    LUM_TYPE(CharacterHorizontalMovement)
};

/// Jumps on the input's press, as often as `NumberOfJumps` allows before it lands again; the second
/// and later are double jumps. The character is jumping until it lands. For `MinimumAirTime` after
/// a jump it does not sink, which a game can stretch to make it fly.
class CharacterJump : public CharacterAbility {
public:
    float JumpHeight = 3;
    int NumberOfJumps = 2;
    float MinimumAirTime = 0.1f;

    int GetJumpsLeft() const { return m_JumpsLeft; }
    void SetJumpsLeft(int jumps) { m_JumpsLeft = jumps; }
    bool IsDoubleJumping() const { return m_DoubleJumping; }
    /// Jumps now, as the input's press does.
    void JumpStart();

protected:
    void ProcessAbility() override;
    /// Tells the character's animator of the jump, after each step; a game may hold it back.
    virtual void UpdateAnimator();

private:
    void OnDisable() override;

    int m_JumpsLeft = 2;
    bool m_DoubleJumping = false;
    float m_SinceJump = 0;
    bool m_InTheAir = false;
    bool m_HoldsAloft = false;

    LUM_TYPE(CharacterJump)
};

class Ladder;

/// Climbs the ladder that the character stands at, up and down by the input's vertical movement,
/// with no gravity while it climbs; a jump, the ground or the ladder's end lets go.
class CharacterLadder : public CharacterAbility {
public:
    float LadderClimbingSpeed = 2;

    void SetLadder(Ref<Ladder> ladder) { m_Ladder = ladder; }
    void LeaveLadder(const Ref<Ladder>& ladder);
    /// Set by a game that moves the character itself, from -1 to 1.
    void SetVerticalMove(float value) { m_VerticalInput = value; }
    Vector2 GetCurrentClimbingSpeed() const { return m_ClimbingSpeed; }
    bool IsClimbing() const;

protected:
    void ProcessAbility() override;

private:
    void StartClimbing();
    void StopClimbing();

    Ref<Ladder> m_Ladder;
    bool m_Climbing = false;
    float m_VerticalInput = 0;
    Vector2 m_ClimbingSpeed;

    LUM_TYPE(CharacterLadder)
};

/// A ladder, or a climbable tree: a trigger that lets the characters inside it climb.
class Ladder : public Behaviour, public TriggerListener2D {
private:
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

    LUM_TYPE(Ladder)
};

/// Flies the character up while the jetpack is held and it has fuel; the fuel comes back once the
/// jetpack has rested a while. A duration of 0 never runs out.
class CharacterJetpack : public CharacterAbility {
public:
    /// Units a second upwards.
    float JetpackForce = 6;
    float JetpackFuelDuration = 3;
    float JetpackRefuelCooldown = 1;

    void JetpackStart();
    void JetpackStop();
    float GetFuelLeft() const { return m_FuelLeft; }

private:
    void OnStart() override { m_FuelLeft = JetpackFuelDuration; }
    void ProcessAbility() override;

    bool m_Using = false;
    float m_FuelLeft = 0;
    float m_Resting = 0;

    LUM_TYPE(CharacterJetpack)
};

}
