#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Vornash::ZoboRacers {

class Player;
class Vehicle;
class ZoboRacersGameManager;

/// The six effects that a full power bar puts on the robber.
enum class ZoboPowAffectType {
    BRICK_WALL = 0,
    FROZEN = 1,
    HUGS = 2,
    INKED = 3,
    LOVE = 4,
    RAINBOWS = 5
};

/// One way of acting for a racer, the player or the robber, who has one at a time. Track triggers
/// talk to the player's current state by the messages that they send to the player's object.
class PlayerState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<Player> player;
    Ref<Vehicle> vehicle;

    LUM_TYPE(PlayerState)
};

/// A state that stands still while the game is paused.
class PausablePlayerState : public PlayerState, public Dudu::IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    LUM_TYPE(PausablePlayerState)
};

/// Rolls down the start ramp at a fixed motor speed behind the countdown, until the vehicle leaves
/// the start trigger.
class StartingLevelState : public PausablePlayerState {
public:
    void Startup() override;
    void Shutdown() override {}
    void OnEventReachedGameStart() {}

private:
    void OnPhysicsStep() override;

    LUM_TYPE(StartingLevelState)
};

/// The race: the vehicle drives itself, holding the drop control dives, pickups count toward the
/// power bar, and a bump of the rider's head crashes.
class ActiveState : public PausablePlayerState {
public:
    std::vector<Key> dropKeyCodes{Key::Space, Key::Down};
    bool isInAir = false;
    bool isDropping = false;

    void Startup() override {}
    void Shutdown() override;
    void OnEventReachedEndGoal();
    void OnEventAddZoboPowCollectable();

private:
    void OnPhysicsStep() override;
    bool IsDropPressed() const;
    void Dive();
    void TakeOff();
    void Land();

    LUM_TYPE(ActiveState)
};

/// The crash: the wreck flies off and shrinks away, and 2 s later a new vehicle stands on the
/// ground under the crash and goes on after a countdown.
class ResetVehicleState : public PausablePlayerState {
public:
    /// Where the rider's head hit the floor; set before the start.
    Vector3 contactPosition;
    /// The wreck passed the end goal, whose trigger fires only once.
    bool hasReachedEndGoal = false;

    void Startup() override;
    void Shutdown() override;
    void OnEventReachedEndGoal() { hasReachedEndGoal = true; }

private:
    void PlaceNewVehicle();
    void OnResumeCountdownComplete();

    Vector3 m_GroundPoint;
    Vector3 m_GroundNormal{0, 1, 0};
    float m_GroundAngle = 0;
    RoutineHandle m_Wait;

    LUM_TYPE(ResetVehicleState)
};

/// After the end goal: drives on to the bank and brakes there.
class MoveToBankState : public PausablePlayerState {
public:
    Vector3 moveTarget;
    bool isBraking = false;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    LUM_TYPE(MoveToBankState)
};

/// At the bank: the cutscene of the outcome plays, and the race is over when it ends.
class LevelPassedState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override {}
    void OnCutsceneComplete();

    LUM_TYPE(LevelPassedState)
};

class LevelFailedState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(LevelFailedState)
};

/// The local racer: owns the vehicle, knows the rider, counts the pickups and drives the vehicle
/// through its states.
class Player : public Behaviour {
public:
    Event<> onPlayStarted;
    Event<> onReachedEndGoal;
    /// Impulse a step of a downhill dive at full slope.
    float boostForce = 10;
    /// Velocity factor a step of a dive on the flat or uphill.
    float decaySpeed = 0.9f;
    /// Downward impulse a step on the chassis while diving.
    float dropForce = 30;
    float minSpeedForce = 10;
    float minVehicleSpeed = 4;
    float startMotorSpeed = 600;
    float startSpeedForce = 9;
    /// Pickups toward the next fill.
    int currentValue = 0;
    CharacterType characterType = CharacterType::BRISTLECAP;
    /// Not yet used in this cycle.
    std::vector<ZoboPowAffectType> zoboPowAffectTypes;
    Ref<Vehicle> vehicle;

    Ref<Vehicle> CreateVehicle(Vector3 position, Quaternion rotation);
    void RemoveVehicle();
    ZoboPowAffectType GetNextZoboPowAffectType();
    void ResetAvailableZoboPowAffectTypes();

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }

    void OnEventReachedGameStart();
    void OnEventReachedEndGoal() {}
    void OnEventAddZoboPowCollectable() {}
    void OnEventSlowMoStarted();
    void OnEventSlowMoEnded();

    static Ref<Player> Current();

private:
    void OnCreate() override { ResetAvailableZoboPowAffectTypes(); }

    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

}
