#pragma once

#include "minigames/escape_ride/character.h"

namespace Dudu {
class MotionManager;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontAirTimeProgressMessage;
class EscapeQuelmontHud;
class EscapeQuelmontPlayerControls;
class EscapeQuelmontWheelieProgressMessage;
class Player;
struct EscapeQuelmontGameSessionData;

/// Where a new bike starts after a crash.
struct CheckpointInfo {
    /// -1 for the start of the level.
    int id = -1;
    Vector3 position;
    Quaternion rotation;
    /// Along the ground, for the new bike and rider.
    float startSpeed = 0;

    LUM_RECORD(CheckpointInfo)
};

/// One state of the person playing: what the controls do and what happens at the start, on the
/// ride, at the exit and after a crash. It stands still through a pause.
class PlayerState : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    /// A physics step of a bike that drives itself: throttle until its motor is up to speed, and
    /// held upright.
    void DriveItself();

    Ref<Player> player;
    Ref<Motorbike> vehicle;
    Ref<Character> character;

    LUM_TYPE(PlayerState)
};

/// Something that runs beside the player's state and ends by itself.
class PlayerBehaviour : public DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() {}

    LUM_TYPE(PlayerBehaviour)
};

/// The person playing: the bike and the rider on it, the last checkpoint, and the state that
/// decides what the controls do.
class Player : public Behaviour, public IPlayerController {
public:
    Event<> onPlayStarted;
    Event<> onTrickLanded;
    Event<> onRestartStart;
    Event<> onRestartDone;
    Event<> onCrashed;
    Event<> onReachedEndGoal;
    Event<> onThrottleApplied;
    Event<> onBrakeApplied;
    Event<> onSpinApplied;
    Event<> onCheckpointReached;
    Event<> onCharacterCreated;
    Ref<Template> MotorbikeTemplate;
    CharacterType characterType = CharacterType::AGENT_VELLO;
    Ref<Character> character;
    Ref<Motorbike> vehicle;
    CheckpointInfo checkpointInfo;
    /// Seconds of shelter after a restart.
    float invulerableWaitTime = 10;

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> CurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsInState() const {
        return m_State.Is<T>();
    }
    template <std::derived_from<PlayerBehaviour> T>
    Ref<T> AddBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        return AddStartedBehaviour<T>(*this, onBeforeStartup);
    }
    void RemoveAllBehaviours();

    Ref<Motorbike> CreateVehicle(Vector3 position, Quaternion rotation);
    Ref<Character> CreateCharacter();
    void CreateCharacterAtLastCheckpoint();
    /// The bike and the rider roll off along the ground at the last checkpoint's speed.
    void SetOffAtCheckpointSpeed();
    void RemoveCharacter();
    void RemoveVehicle();
    bool HasCharacter() const { return bool(character); }
    bool HasVehicle() const { return bool(vehicle); }

    // What the bike and the rider report.
    void SetCrashedState(CrashOption option) override;
    void SetDestroyedState(DestroyOption option) override;
    void SetGameStarted() override;
    void SetLevelGoalReached() override;
    void CheckpointCollected(int id, Vector3 position, Quaternion rotation,
                             float startSpeed) override;

private:
    void OnDestroy() override;
    Ref<SceneObject> Environment() const;

    StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

/// Before the start gate: how-to-play, the level's banner and the countdown, then the bike
/// drives itself, upright, to the gate.
class PlayerGameStartingState : public PlayerState {
public:
    bool hasStarted = false;

    void Startup() override;

private:
    struct RigidBodyVelocity {
        Vector2 linearVelocity;
        float angularVelocity = 0;
    };

    void OnPhysicsStep() override;
    void StartCountdown();
    void ShowLevelStart();

    std::vector<Ref<Body2D>> rigidBodies;
    std::vector<std::pair<Ref<Body2D>, RigidBodyVelocity>> rigidBodyVelocityDictionary;

    LUM_TYPE(PlayerGameStartingState)
};

/// The ride: the controls drive the bike, and wheelies, air time and flips are found and scored.
class PlayerActiveState : public PlayerState {
public:
    float wheelieTime = 0;
    float wheelieDistance = 0;
    bool isWheelie = false;
    bool isJumping = false;
    bool isInAir = false;
    float airTime = 0;
    float bigAirTime = 0;
    float jumpLastAngle = 0;
    float jumpDeltaAngle = 0;
    float jumpSpeedBoost = 0;
    /// World units; 10 ft.
    float minWheelieDistance = 3.90625f;
    float onGroundTime = 0;
    float wheelieEndTime = 0;
    bool isPerformingTrick = false;
    /// Seconds the sheltered rider's body has touched the ground since the bike was last on its
    /// wheels. A graze as short as a landing leaves the jump going.
    float riderGroundTime = 0;
    /// The rider's body has lain on the ground longer than a landing takes since the bike was last
    /// on its wheels: the bike tumbles, and neither its turns nor its time off the wheels are
    /// tricks.
    bool isTumbling = false;

    void Startup() override;
    void Shutdown() override;

    /// World units as the whole feet the readouts show.
    static int ToFeet(float worldDistance);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Drive();
    void UpdateWheelie();
    void EndWheelie();
    /// Whether the frame's trick work ends here.
    bool UpdateLanding();
    /// Banks the jump's air time and forgets the jump; only a landing on the wheels boosts.
    void EndJump(bool isLanded);
    void OnRiderGrounded();
    void UpdateAir();
    void LandFlip(bool isBackFlip);
    void AnimateScore();
    void OnVorpuffAdded();
    void OnVorpuffRemoved();
    void OnVorpuffDamaged();
    EscapeQuelmontGameSessionData* Session() const;

    Ref<MotorbikeWheel> lastContactedWheel;
    Vector3 lastWheelContactPosition;
    Ref<EscapeQuelmontHud> hud;
    Ref<EscapeQuelmontPlayerControls> playerControls;
    Ref<EscapeQuelmontWheelieProgressMessage> wheelieProgressMessage;
    Ref<EscapeQuelmontAirTimeProgressMessage> airTimeProgressMessage;

    LUM_TYPE(PlayerActiveState)
};

/// Through the exit: the bike settles upright before the level is complete.
class PlayerLevelGoalReachedState : public PlayerState {
public:
    float passedTime = 0;

    void Startup() override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    LUM_TYPE(PlayerLevelGoalReachedState)
};

/// After the exit: the bike brakes to a stop.
class PlayerLevelCompleteState : public PlayerState {
public:
    void Startup() override;

private:
    void OnPhysicsStep() override;

    LUM_TYPE(PlayerLevelCompleteState)
};

/// The ride failed: the exit shuts and the clock says time ran out.
class PlayerLevelFailedState : public PlayerState {
public:
    void Startup() override;

    LUM_TYPE(PlayerLevelFailedState)
};

}
