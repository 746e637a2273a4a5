#pragma once

#include "minigames/framework/audio/audio_player.h"
#include "minigames/vornash/vehicle_chase/player.h"

namespace Vornash::ZoboRacers {

class BankBuilding;

enum class PlayerActionOption {
    NONE = 0,
    TRAVELLING_TO_BANK = 1,
    ROBBING_BANK = 2,
    ROBBED_BANK = 3,
    ROBBERY_PREVENTED = 4,
    ROBBERY_STOPPED = 5,
    ROBBERY_ESCAPED = 6,
};

/// A racer that the game drives.
class AIPlayer : public Behaviour {
    LUM_TYPE(AIPlayer)
};

/// The robber: not on the track but on a clock. He travels to the bank and then empties it second
/// by second, and a full power bar holds him up.
class DrGribblePlayer : public AIPlayer {
public:
    static constexpr char VOCAL_HIT[] = "vocal hit";

    PlayerActionOption actionOption = PlayerActionOption::NONE;
    /// Seconds of the power hold, the journey and the robbery; a hold resumes them where they
    /// stopped.
    float waitPassedTime = 0;
    float travelPassedTime = 0;
    float robbingBankPassedTime = 0;
    Ref<Dudu::AudioPlayer> audioPlayer;

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }
    void SetZoboPowAppliedState(ZoboPowAffectType affectType, Action<> onComplete);

    /// The robber of the race, if there is one.
    static Ref<DrGribblePlayer> Find();

private:
    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(DrGribblePlayer)
};

/// A state of the robber's, which reads the race record of the game manager.
class RobberState : public PlayerState, public Dudu::IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    Ref<DrGribblePlayer> robber;

    LUM_TYPE(RobberState)
};

/// On his way to the bank for the level's travel time of active race.
class TravellingToBankState : public RobberState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(TravellingToBankState)
};

/// Emptying the bank over the level's stealing time of active race.
class RobbingBankState : public RobberState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(RobbingBankState)
};

/// Held up by a power for a while, race clock or not, and then back to what he was doing.
class ZoboPowAppliedState : public RobberState {
public:
    Action<> onComplete;
    ZoboPowAffectType affectType = ZoboPowAffectType::BRICK_WALL;
    float waitDurationTime = 5;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    LUM_TYPE(ZoboPowAppliedState)
};

/// Away with all the cash; the race goes on to the bank.
class EscapedState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void SendOff();

    RoutineHandle m_SendOff;

    LUM_TYPE(EscapedState)
};

/// The racer reached the bank before he took anything.
class RobberyPreventedState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(RobberyPreventedState)
};

/// The racer reached the bank while he was still at it.
class RobberyStoppedState : public PlayerState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(RobberyStoppedState)
};

}
