#pragma once

#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Animator;
}

namespace Brinkwell::MazeNavigation {

class CharacterAnimatorHeadLookIK;
class CharacterState;
class WaypointSwitch;

/// The explorer who walks the maze for the player. It makes no choices: it is handed points and
/// a callback, turns, walks from point to point with speeding up and braking, leans into turns,
/// plays its reactions and says when it has arrived. The game camera follows its `cameraTarget`.
class Character : public Behaviour, public Dudu::IPauseable {
public:
    struct AnimatorTriggerNames {
        static constexpr char MOVEMENT[] = "Movement";
        static constexpr char OUT_OF_TIME_REACTION[] = "Out Of Time Reaction";
        static constexpr char IDLE[] = "Idle";
        static constexpr char MOVEMENT_ENDED[] = "Movement Ended";
        static constexpr char SWITCH_PRESS[] = "Switch Press";
        static constexpr char TURN_ON_SPOT[] = "Turn On Spot";
        static constexpr char DEAD_END_REACTION[] = "Dead End Reaction";
        static constexpr char MAP_SHOW[] = "Map Show";
        static constexpr char MAP_HIDE[] = "Map Hide";
    };
    struct AnimatorPropertyValueNames {
        static constexpr char FORWARD_SPEED[] = "Forward Speed";
        static constexpr char POSE_TYPE[] = "Pose Type";
        static constexpr char TURN_SIDE[] = "Turn Side";
    };
    struct AnimatorTagNames {
        static constexpr char MOVEMENT[] = "Movement";
    };
    struct CharacterAttachObjectName {
        static constexpr char MAP[] = "mapAttach";
    };

    /// The map held up while the player reads the maze's map.
    Ref<Template> MapTemplate;
    Ref<Animator> currentAnimator;
    /// Units a second.
    float moveSpeed = 0;
    float moveAccelSpeed = 0;
    float stopAccelSpeed = 0.5f;
    float stopAccelMinSpeed = 0.5f;
    float stopAccelMaxSpeed = 1;
    float minMoveSpeed = 1;
    float maxMoveSpeed = 5;
    float moveSpeedToAnimForward = 0.5f;
    float walkAccelSpeed = 1;
    float runAccelSpeed = 2;
    float maxWalkSpeed = 5;
    float maxRunSpeed = 10;
    /// Hundreds of degrees a second.
    float turnMoveSpeed = 1.2f;
    /// Two hundreds of degrees a second.
    float turningOnSpotSpeed = 1.5f;
    float floorOffset = 0.01f;
    float bodyLeanAngleAmount = 1;
    float bodyLeanOffsetAmount = 1;
    /// Over a walking turn's progress, 0 to 1.
    Curve bodyAngleCurve;
    Curve bodyOffsetCurve;
    Ref<SceneObject> cameraTarget;

    Vector3 Position() const;
    /// The body stands `floorOffset` above the point; the camera target on it.
    void SetPosition(Vector3 position, Quaternion rotation);
    void SetVisible(bool value);
    void SetAnimatorTrigger(const std::string& name);
    /// Turns the head from the camera back ahead, if it is looking there.
    void LookAhead();
    Ref<CharacterState> GetState() const { return m_State.Get(); }
    template <class T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }

    void Pause() override;
    void Resume() override;

    // Every clip event has a receiver here, so none goes unheard; the states answer those they
    // wait for.
    void OnAnimEventPressButtonDown() {}
    void OnAnimEventPressButtonPlayComplete() {}
    void OnAnimEventMapOpenStart() {}
    void OnAnimEventMapCloseStart() {}
    void OnAnimEventMapCloseComplete() {}
    void OnAnimEventTurnComplete() {}
    void OnAnimEventMovementEndComplete() {}
    void OnAnimEventReactionComplete() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Dudu::StateSlot<CharacterState> m_State;

    LUM_TYPE(Character)
};

/// The base of the character's states, components beside it.
class CharacterState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    /// Whether this state is still the character's own.
    bool IsCurrent() const;

    Ref<Character> character;
    Ref<Animator> characterAnimator;

    LUM_TYPE(CharacterState)
};

/// Waits at a decision point, and turns to the camera after a moment.
class CharacterActiveState : public CharacterState {
public:
    static constexpr float LookAtCameraDelay = 1;

    void Startup() override;
    void Shutdown() override;

private:
    void OnMapOpened();

    RoutineHandle m_WaitToLookAtCamera;

    LUM_TYPE(CharacterActiveState)
};

/// Walks the points one by one and calls back at the last.
class CharacterMovementState : public CharacterState {
public:
    /// A first point at least this far off the facing is turned to on the spot first.
    static constexpr float TurnFirstAngle = 30;
    static constexpr float MovementEndedLead = 0.4f;
    static constexpr float CornerTurnLead = 0.25f;

    Action<> onComplete;
    int progress = 0;
    std::vector<Vector3> pathPoints;

    void Startup() override;
    void Shutdown() override;
    /// Turns on the spot toward the direction, then calls back.
    void TurnToFaceOnSpot(Vector3 direction, Action<> onTurned);
    /// Turns while walking.
    void TurnToFaceDirection(Vector3 direction, float turnSpeed, Action<> onTurned);

private:
    void StartWalking();
    void MoveToNextTarget();
    void OnStep();
    void OnArrived();
    void OnLateFrame() override;

    bool m_HasLed = false;

    LUM_TYPE(CharacterMovementState)
};

/// Scratches its head at a dead end.
class CharacterConfusedReactionState : public CharacterState {
public:
    Action<> onComplete;

    void Startup() override;
    void Shutdown() override {}
    void OnAnimEventReactionComplete();

    LUM_TYPE(CharacterConfusedReactionState)
};

/// Pulls a fail-safe lever: the switch goes down the moment the hand reaches it, and the state
/// calls back once the pull's clip has ended.
class CharacterSwitchPressState : public CharacterState {
public:
    Action<> onComplete;
    Ref<WaypointSwitch> waypointSwitch;

    void Startup() override;
    void Shutdown() override {}
    void OnAnimEventPressButtonDown();
    void OnAnimEventPressButtonPlayComplete();

protected:
    /// The hand has reached the switch, which has played its pressed reaction.
    virtual void OnPressed() {}

    LUM_TYPE(CharacterSwitchPressState)
};

/// The pull that the player asks for, which also calls back the moment the switch goes down.
class CharacterPressWaypointSwitchPressState : public CharacterSwitchPressState {
public:
    Action<> onPressed;

private:
    void OnPressed() override {
        if (onPressed)
            onPressed();
    }

    LUM_TYPE(CharacterPressWaypointSwitchPressState)
};

/// Holds up a map of its own while the player reads the maze's.
class CharacterLookAtMapState : public CharacterState {
public:
    bool isHiding = false;
    bool hasShownMap = false;
    Ref<SceneObject> characterMap;

    void Startup() override;
    void Shutdown() override;
    void OnAnimEventMapOpenStart();
    void OnAnimEventMapCloseStart();
    void OnAnimEventMapCloseComplete();

private:
    void OnMapHidden();

    LUM_TYPE(CharacterLookAtMapState)
};

/// Stands still, doing nothing, while someone else has the stage.
class CharacterInActiveState : public CharacterState {
public:
    void Startup() override {}
    void Shutdown() override {}

    LUM_TYPE(CharacterInActiveState)
};

class CharacterLevelPassedState : public CharacterState {
public:
    void Startup() override {}
    void Shutdown() override {}

    LUM_TYPE(CharacterLevelPassedState)
};

/// Out of time: stops if it was walking, then shows its dismay.
class CharacterLevelFailedState : public CharacterState {
public:
    void Startup() override;
    void Shutdown() override {}
    void OnAnimEventMovementEndComplete();

private:
    void PlayOutOfTime();

    bool m_IsStopping = false;

    LUM_TYPE(CharacterLevelFailedState)
};

/// The map in the character's hand.
class CharacterMap : public Behaviour {
public:
    Ref<Animator> currentAnimator;

    void PlayOpen();
    void PlayClose();
    void OnAnimEventCloseComplee();

protected:
    void OnCreate() override;

    LUM_TYPE(CharacterMap)
};

/// A point on the skeleton that things are held at.
class CharacterLimbAttachPoint : public Component {
    LUM_TYPE(CharacterLimbAttachPoint)
};

/// The base of the movements added for one move, which stand still while paused.
class CharacterMovement : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;

    Ref<Character> character;

    LUM_TYPE(CharacterMovement)
};

/// Walks the body to a point, speeding up and braking by the character's settings.
class CharacterMoveToTarget : public CharacterMovement {
public:
    /// A leg longer than this is run.
    static constexpr float RunDistance = 4;
    static constexpr float BrakeDistance = 1;

    Action<> onUpdate;
    Vector3 targetPosition;
    Vector3 moveDirection;
    /// Only ever shortened by the steps taken, so the last step lands on the point.
    float moveDistance = 0;

protected:
    void OnStart() override;
    void OnLateFrame() override;

    LUM_TYPE(CharacterMoveToTarget)
};

/// Turns the body while it walks, leaning into the turn.
class CharacterTurnToDirection : public CharacterMovement {
public:
    Vector3 targetDirection;
    /// Degrees a second.
    float turnSpeed = 5;
    float turnDistance = 0;
    float turnRemain = 0;
    int turnDirection = 1;

protected:
    void OnStart() override;
    void OnLateFrame() override;

    LUM_TYPE(CharacterTurnToDirection)
};

/// Turns the body on the spot, keeping it where it stood.
class CharacterFaceDirection : public CharacterMovement {
public:
    static constexpr float HoldPlaceRate = 30;

    Action<> onUpdate;
    Vector3 targetDirection;
    /// Degrees a second.
    float turnSpeed = 5;
    /// Signed degrees still to turn.
    float turnDistance = 0;
    int turnDirection = 1;
    Vector3 originPosition;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    LUM_TYPE(CharacterFaceDirection)
};

/// Turns the idle character to face the camera, the shorter way round.
class CharacterLookAtCamera : public CharacterMovement {
public:
    static constexpr float FacingTolerance = 10;
    static constexpr float TurnSpeed = 200;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    void OnTurnStep();

    bool m_HasSettled = false;
    Ref<CharacterAnimatorHeadLookIK> m_HeadLookIK;

    LUM_TYPE(CharacterLookAtCamera)
};

namespace CharacterMath {
/// Degrees about up from `from` to `to`, positive turning right.
float SignedTurn(Vector3 from, Vector3 to);
}

}
