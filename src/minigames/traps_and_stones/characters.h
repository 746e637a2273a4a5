/*
 * Declares the side view's characters, the states that carry out their movements, and the switch
 * for the player's taps. Each character has one slot for its state, and a state can ask whether it
 * is still the one in that slot before it answers an event. A state's public fields are partly
 * inputs, filled before Startup, and partly progress that the state keeps itself. Pausing is
 * divided up: characters freeze their animator, while the eyes and the moving states each stop
 * their own clock.
 */
#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/traps_and_stones/scene_environment.h"

namespace Engine {
class Animator;
}

namespace Dudu {
class AudioPlayer;
}

namespace Dudu::Paths {
class BezierSpline;
}

namespace TrapsAndStones {

class Character;

/// Blinks a character's eyes while asked to, at random moments.
class CharacterEyes : public Behaviour, public Dudu::IPauseable {
public:
    // Active while the eyes are shut. It must be set, since it is used unchecked.
    Ref<SceneObject> eyeLidsObject;
    // Seconds counted towards waitTime, only while blinking and not paused, so a pause doesn't
    // shorten the wait.
    float passedTime = 0;
    float waitTime = 0;
    // Bounds in seconds for the random waits: the close pair says how long the lids stay shut, the
    // open pair how long they stay open.
    float closeMinTime = 0.1f;
    float closeMaxTime = 0.2f;
    float openMinTime = 2;
    float openMaxTime = 4;
    // Has to agree with whether the lids object is active: CloseEyes and OpenEyes return early on
    // this flag without touching the lids, so they should start hidden.
    bool isClosed = false;
    bool isBlinking = false;
    bool isPaused = false;

    void CloseEyes();
    void OpenEyes();
    void BlinkEyes();
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Toggle();

    LUM_TYPE(CharacterEyes)
};

/// One movement or gesture of a character. Only the current one answers the animation's reports.
class CharacterState : public Behaviour {
public:
    virtual void Startup() {}
    // The place to release or finish what Startup began, such as a jump's path or a callback still
    // owed.
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    // Event handlers ask this first, so a report that arrives after the state was replaced has no
    // effect.
    bool IsCurrent() const;
    Ref<Character> character;

    LUM_TYPE(CharacterState)
};

/// A state that stands still while the game is paused.
class PausableCharacterState : public CharacterState, public Dudu::IPauseable {
public:
    // Stops the state's frame updates and leaves its fields alone, so delays and distances go on
    // from the same values after Resume.
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    LUM_TYPE(PausableCharacterState)
};

// Has no frame update, so there is nothing of its own to pause.
class CharacterIdleState : public CharacterState {
public:
    void Startup() override;

    LUM_TYPE(CharacterIdleState)
};

/// Along one curve to a point, once the animation has left the ground.
class CharacterJumpState : public PausableCharacterState {
public:
    // A world position, which Startup converts to the path's space. The tangents are not
    // converted.
    Vector3 target;
    // Overwritten from the character's jumpSpeed in Startup, so use moveFactor to change one jump:
    // 20 with a factor of 0.5 gives 10 units a second.
    float moveSpeed = 0;
    float moveFactor = 1;
    Vector3 startTangent;
    Vector3 endTangent;
    // Follows the position, at the end of the curve; onComplete follows the landing animation's
    // report instead.
    Action<> onLanded;
    Action<> onComplete;
    // Units covered along the curve, kept between 0 and totalDistance.
    float distance = 0;
    float totalDistance = 0;
    bool isComplete = false;
    bool isJumping = false;
    bool isLanding = false;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventJumpStarted();
    void OnAnimEventJumpLandedComplete();

private:
    void OnLateFrame() override;

    Ref<Dudu::Paths::BezierSpline> pathSpline;
    // Owned by this jump: created in Startup and destroyed in Shutdown, along with the spline on
    // it.
    Ref<SceneObject> pathObject;

    LUM_TYPE(CharacterJumpState)
};

/// A walk in a straight line, after a delay.
class CharacterMoveToState : public PausableCharacterState {
public:
    Action<> onStart;
    Action<> onComplete;
    Vector3 targetPosition;
    // Seconds before the first step. At 0 the walk starts on its first frame.
    float startDelay = 0;
    float passedTime = 0;
    float moveSpeed = 0;
    float moveFactor = 1;
    float distance = 0;
    float totalDistance = 0;
    bool isMoveEnding = false;
    bool isStarted = false;
    bool isComplete = false;
    // Length 1, or zero when the target is where the character already stands.
    Vector3 moveDirection;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventOnMovementEndComplete();

private:
    void OnFrame() override;

    LUM_TYPE(CharacterMoveToState)
};

/// Down through the pit, out of sight after a second.
class CharacterFallingState : public PausableCharacterState {
public:
    float fallSpeed = 10;
    float passedTime = 0;
    float waitTime = 1;
    bool isComplete = false;
    Action<> onComplete;

    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(CharacterFallingState)
};

/// A character of the side view, which carries out one movement at a time.
class Character : public Behaviour, public Dudu::IPauseable {
public:
    enum class FacingDirection { LEFT = 0, RIGHT = 1 };
    // Only STONE changes the landing sound; DEFAULT sounds the same as GRASS.
    enum class SurfaceType { DEFAULT = 0, GRASS = 1, STONE = 2 };

    // These strings are the names the animator and the audio player are asked for, so a change
    // here must be matched in their data.
    static constexpr char MOVEMENT_STOP[] = "Movement Stop";
    static constexpr char MOVEMENT_ENDED[] = "Movement Ended";
    static constexpr char JUMPING[] = "Jumping";
    static constexpr char JUMP_LANDED[] = "Jump Landed";
    static constexpr char FALLING[] = "Falling";
    static constexpr char IDLE[] = "Idle";
    static constexpr char IS_MOVING[] = "Is Moving";
    static constexpr char MOVEMENT_SPEED[] = "Movement Speed";
    static constexpr char GRASS_FOOT_STEP_L[] = "Grass Foot Step L";
    static constexpr char GRASS_FOOT_STEP_R[] = "Grass Foot Step R";
    // The placeholder takes landingCount, giving "Stone Jump Landed 1" or "Stone Jump Landed 2".
    static constexpr char STONE_JUMP_LANDED[] = "Stone Jump Landed {0}";
    static constexpr char GRASS_JUMP_LANDED[] = "Grass Jump Landed";

    // Either template may be left empty, which drops that effect.
    Ref<Template> FootStepEffectTemplate;
    Ref<Template> FootStepDustTemplate;
    Ref<Animator> currentAnimator;
    // May be empty, which silences the character. The animator may not, as it is used unchecked.
    Ref<Dudu::AudioPlayer> currentAudioPlayer;
    /// Units a second.
    float moveSpeed = 10;
    float jumpSpeed = 20;
    // Size in x and y. Keep it positive: facing is the sign of the x scale, so a negative value
    // would swap left and right.
    float scaleFactor = 1;
    SurfaceType surfaceType = SurfaceType::GRASS;
    Ref<CharacterEyes> eyes;
    Ref<SceneObject> footLeftTransform;
    Ref<SceneObject> footRightTransform;
    /// The path point he stands on; only the play state reads and writes it.
    std::optional<SceneEnvironment::LocationNode> locationNode;
    int landingCount = 0;

    void SetIdleState();
    void SetJumpToState(Vector3 target, Vector3 startTangent, Vector3 endTangent, float moveFactor,
                        Action<> onLanded, Action<> onComplete);
    void SetMoveToState(Vector3 target, float startDelay, float moveFactor, Action<> onComplete,
                        Action<> onStart = {});
    void SetFallingState(Action<> onComplete);
    // Pass a state's inputs through onBeforeStartup and not by way of the returned reference,
    // since Startup has already read them by then.
    template <std::derived_from<CharacterState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CharacterState> GetCurrentState() const { return m_State.Get(); }
    bool IsCurrentState(const CharacterState* state) const { return m_State.IsCurrent(state); }

    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }
    Vector3 Position() const { return GetObject()->GetPosition(); }
    void SetParent(Ref<SceneObject> value) { GetObject()->SetParent(value, true); }
    void SetParentToScene();
    void SetFacingDirection(FacingDirection value);
    void SetRendersEnabled(bool value);
    void RemoveFromScene();
    void SetAnimatorTrigger(const std::string& name);
    // The argument's type picks the overload: 1.0f sets a float and true a bool, while a plain 1
    // is ambiguous and doesn't compile.
    void SetAnimatorPropertyValue(const std::string& name, float value);
    void SetAnimatorPropertyValue(const std::string& name, bool value);
    // Virtual because the states know only a Character, yet must clear the triggers a subclass
    // adds.
    virtual void ResetAnimatorTriggers();
    void CloseEyes();
    void OpenEyes();
    void BlinkEyes();
    void PlayFootDustEffect();

    // The animation's reports.
    void OnAnimEventFootStep(int type);
    // Empty here; the method of the same name in the jump state does the work.
    void OnAnimEventJumpStarted() {}
    void OnAnimEventJumpEnded();
    void OnAnimEventJumpLandedComplete() {}
    void OnAnimEventOnMovementEndComplete() {}

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    Dudu::StateSlot<CharacterState> m_State;

    LUM_TYPE(Character)
};

/// The hero.
class PellastroCharacter : public Character {
public:
    static constexpr char LOOK_DOWN[] = "Look Down";

    void SetLookingDownState();
    void ResetAnimatorTriggers() override;

    LUM_TYPE(PellastroCharacter)
};

class PellastroLookingState : public CharacterState {
public:
    void Startup() override;

    LUM_TYPE(PellastroLookingState)
};

/// The trap character of the story scenes.
class TrapCharacter : public Character {
public:
    static constexpr char WAVING_GOODBYE[] = "Waving Goodbye";
    static constexpr char WAVING_FOR_HELP[] = "Waving For Help";

    void SetWavingForHelpState();
    void SetWaveGoodbyeState(float startDelay, Action<> onComplete);
    void ResetAnimatorTriggers() override;
    void OnAnimWavingCompleted() {}

    LUM_TYPE(TrapCharacter)
};

class TrapWavingForHelpState : public CharacterState {
public:
    void Startup() override;

    LUM_TYPE(TrapWavingForHelpState)
};

/// Waves after a delay; its callback runs exactly once, at the wave's end or when it is replaced.
class TrapWavingGoodbyeState : public PausableCharacterState {
public:
    float startDelay = 0;
    float passedTime = 0;
    bool hasStarted = false;
    // Set before the callback is run, both at the wave's end and in Shutdown, so that neither can
    // run it a second time.
    bool isComplete = false;
    Action<> onComplete;

    void Shutdown() override;
    void OnAnimWavingCompleted();

private:
    void OnFrame() override;

    LUM_TYPE(TrapWavingGoodbyeState)
};

/// The switch that lets the player's taps through to the stones.
class LocalPlayer : public Behaviour {
public:
    bool isInteractionEnabled = false;

    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

    LUM_TYPE(LocalPlayer)
};

}
