#pragma once

#include "minigames/dragon/race/character.h"

namespace DragonRacing {

class DragonRacingGameManager;
class DragonRacingPlayerControls;
class LapTrigger;
class Player;

using PlayerEvent = Event<Ref<Player>>;

/// Where the racer of one place starts.
class PlayerStartPosition : public Behaviour {
public:
    int num = 1;

    LUM_TYPE(PlayerStartPosition)
};

/// What a racer is doing.
class PlayerState : public Dudu::DisabledWhilePaused {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    LUM_TYPE(PlayerState)
};

/// A racer before the start.
class PlayerInActiveState : public PlayerState {
public:
    void Startup() override {}
    void Shutdown() override {}

    LUM_TYPE(PlayerInActiveState)
};

/// One racer of the race, the player's or an opponent: its place, its laps and the lap trigger it
/// flies towards, and its dragon.
class Player : public Behaviour {
public:
    PlayerEvent onPositionChanged;
    /// Each lap, the last included; the racer's `lapNum` is still the lap just completed.
    PlayerEvent onLapCompleted;
    PlayerEvent onRaceCompleted;
    DragonCharacterType characterType = DragonCharacterType::SELVANE;
    std::string characterName;
    /// 1 is first.
    int positionNum = 1;
    /// The lap being flown.
    int lapNum = 1;
    std::vector<PlayerLapRaceInfo> lapsInfo;
    Vector3 startLapPosition;
    Vector3 endLapPosition;
    bool isRaceComplete = false;
    Ref<LapTrigger> nextLapTrigger;
    Ref<Character> character;
    std::vector<Ref<LapTrigger>> collectedLapTriggeers;

    /// Spawns the dragon at the start of the racer's place and opens lap 1.
    virtual void Startup();

    template <std::derived_from<PlayerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<PlayerState> GetCurrentState() const { return m_State.Get(); }

    /// False when the place is the same or the racer has finished.
    bool SetPosition(int value);
    /// Whether a record of that lap exists, the open one included.
    bool HasCompletedLap(int lap) const;
    /// Throws without one.
    const PlayerLapRaceInfo& GetLapInfo(int lap) const;
    const PlayerLapRaceInfo& CurrentLapInfo() const { return lapsInfo.back(); }
    /// Counts a lap trigger once.
    void AddLapCompleted(Ref<LapTrigger> trigger);
    void SetLapCompleted();
    void SetRaceCompleted();
    virtual void OnObstacleCollided() {}
    virtual void OnSpeedCollected() {}

    bool IsLocal() const;
    bool IsFirstPlace() const { return positionNum == 1; }
    bool IsLastPlace() const;
    bool IsFinalLap() const;
    bool IsPastNextLapTrigger() const;
    /// How far the dragon is into the lap, 0 behind its start; past 1 before the trigger counts.
    float LapPosition() const;
    /// The race's laps completed, from 1 to the level's lap total; whatever a finished racer
    /// flies on does not count.
    float RaceTime() const;

protected:
    void OnCreate() override;

    Ref<DragonRacingGameManager> m_GameManager;

private:
    void OpenLap(int num, float startTime);

    Dudu::StateSlot<PlayerState> m_State;

    LUM_TYPE(Player)
};

/// The player's own racer.
class LocalPlayer : public Player, public Dudu::IPauseable {
public:
    Event<> onControlPressed;
    Event<> onControlReleased;
    Event<> onObstacleHit;
    Event<> onSpeedCollected;
    bool isInteractionEnabled = true;

    void Startup() override;
    void OnObstacleCollided() override { onObstacleHit(); }
    void OnSpeedCollected() override { onSpeedCollected(); }
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

    void Pause() override;
    void Resume() override;

    LUM_TYPE(LocalPlayer)
};

/// The player steers: the arrow keys, W and S, I and K, or the climb and dive buttons.
class LocalPlayerActiveState : public PlayerState {
public:
    Ref<DragonRacingPlayerControls> playerControls;
    bool isDivePressed = false;
    bool isClimbPressed = false;

    void Startup() override;
    void Shutdown() override {}

    static bool IsDiveKeyHeld();
    static bool IsClimbKeyHeld();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<LocalPlayer> m_Player;

    LUM_TYPE(LocalPlayerActiveState)
};

enum class AIPlayerDecision { DEFAULT = 0, AVOID_OBSTACLE = 1, COLLECT_SPEED = 2 };

/// A computer-driven racer and how it looks ahead.
class AIPlayer : public Player {
public:
    AIPlayerDecision currentDecision = AIPlayerDecision::DEFAULT;
    /// Along x from the dragon to the middle of the look-ahead box; also every cast's length.
    float lookAheadDistance = 10;
    float lookAheadWidth = 60;
    float lookAheadHeight = 40;
    float withinBoostRange = 0.1f;
    float withinBoostMin = 0.05f;
    float withinBoostMax = 0.4f;
    float nearObstacleDistance = 0.15f;
    float nearObstacleMin = 0.1f;
    float nearObstacleMax = 0.5f;
    Ref<Collider2D> targetCollider;

    void Startup() override;

    LUM_TYPE(AIPlayer)
};

/// An opponent decides each frame whether to dodge what lies ahead, steer into a boost or fly
/// level.
class AIPlayerActiveState : public PlayerState {
public:
    void Startup() override {}
    void Shutdown() override {}

    /// One frame's decision.
    void Decide();

private:
    void OnCreate() override;
    void OnFrame() override { Decide(); }
    void FlyLevel();

    Ref<AIPlayer> m_Player;

    LUM_TYPE(AIPlayerActiveState)
};

/// Keeps the field near the player: after five seconds in first or last place with a wide gap,
/// the other racers are drawn along x towards the player.
class AIPlayerManager : public Behaviour {
public:
    std::vector<Ref<AIPlayer>> opponentPlayers;
    std::vector<Ref<Player>> players;
    Ref<LocalPlayer> localPlayer;
    float passedTime = 0;
    float waitTime = 5;
    float inFrontDistance = 50;
    float behindDistance = 15;

    /// The player trails: each racer ahead closes most of its gap to the one behind it.
    void MoveFieldBack();
    /// The player leads: each racer behind closes most of its gap to the one ahead.
    void MoveFieldForward();

private:
    void OnStart() override;
    void OnFrame() override;
    std::vector<Ref<Player>> Unfinished() const;
    static void MoveTo(Player& racer, float x);

    LUM_TYPE(AIPlayerManager)
};

}
