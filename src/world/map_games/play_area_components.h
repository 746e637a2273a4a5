#pragma once

// Small pieces that several map games place in their arenas.

#include "engine/physics3d/collider.h"

namespace World {

class IslandPlayer;
class MapGameBase;
class PointInRadius;

/// An object that is there only while a game is played, and perhaps only for so many players.
class MapGame_OnlyActiveDuringPlay : public Behaviour {
public:
    void StartGame(int numPlayers = 0);
    void EndGame();
    bool IsActive() const { return m_isActive; }

private:
    void OnCreate() override;

    bool m_PlayerBasedVisibility = false;
    int m_MinimumPlayersRequired = 0;
    int m_MaxPlayers = 20;
    bool m_ForceDeactivateOnAwake = true;
    bool m_isActive = false;

    LUM_TYPE(MapGame_OnlyActiveDuringPlay)
};

/// Keeps players out of an arena outside play, and sends those inside back out when it ends.
class MapGame_PlayerOOBVolume : public Behaviour, public TriggerListener {
public:
    void StartGame() { m_isActive = true; }
    void EndGame();
    void MovePlayer(Ref<IslandPlayer> player);
    void MovePlayers();
    const std::vector<Ref<IslandPlayer>>& GetPlayers() const { return m_Players; }

private:
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    bool m_isActive = false;
    Ref<PointInRadius> m_MoveTarget;
    std::vector<Ref<IslandPlayer>> m_Players;

    LUM_TYPE(MapGame_PlayerOOBVolume)
};

/// Fixed places where the players stand when play begins.
class MapGame_PlayerStartManager : public Behaviour {
public:
    /// Players beyond the number of places stay where they are.
    void StartGame(const std::vector<Ref<IslandPlayer>>& players);
    const std::vector<Vector3>& GetStartPositions() const { return m_StartPositions; }

private:
    std::vector<Vector3> m_StartPositions;
    std::vector<Vector3> m_LocalPositionList;

    LUM_TYPE(MapGame_PlayerStartManager)
};

/// A scene object that suits a range of player counts, both ends included.
struct PlayerBasedSelection {
    int m_MinPlayers = 0;
    int m_MaxPlayers = 0;
    Ref<SceneObject> m_Selection;

    int MinPlayers() const { return m_MinPlayers; }
    int MaxPlayers() const { return m_MaxPlayers; }
    Ref<SceneObject> Selection() const { return m_Selection; }
    bool IsValidSelection(int players) const {
        return m_MinPlayers <= players && players <= m_MaxPlayers;
    }

    LUM_RECORD(PlayerBasedSelection)
};

/// Picks a scene object by the number of players.
class MapGame_PlayerBasedSelector : public Behaviour {
public:
    /// The first that suits, or none.
    Ref<SceneObject> GetSelection(int numPlayers) const;
    std::vector<Ref<SceneObject>> GetAllPossibleSelections(int numPlayers) const;

private:
    std::vector<PlayerBasedSelection> m_PossibleSelections;

    LUM_TYPE(MapGame_PlayerBasedSelector)
};

/// One frame of a player's movement.
struct VelocitySample {
    Vector3 Position;
    /// Since the sample before, not divided by the time.
    Vector3 Velocity;
    float DeltaTime = 0;
};

/// Tracks how fast each participant has been moving over the last moment.
class MapGame_PlayerAverageSpeedTracker : public Behaviour {
public:
    void StartGame();
    void EndGame();
    /// Zero for a player who is not tracked, or tracked for no time yet.
    Vector3 GetAverageVelocityOfPlayer(Ref<IslandPlayer> player) const;

private:
    void OnFrame() override;

    /// Seconds.
    float m_DurationToTrack = 1;
    bool m_isActive = false;
    std::vector<std::pair<Ref<IslandPlayer>, std::vector<VelocitySample>>> m_PlayerSpeedSamples;
    Ref<MapGameBase> m_MapGame;

    LUM_TYPE(MapGame_PlayerAverageSpeedTracker)
};

/// Points an arrow on the HUD along the line between the player and a goal.
class MapGame_UI_GoalIndicator : public Behaviour {
public:
    void SetGoalPosition(Vector3 goal) { m_GoalPosition = goal; }
    void SetPlayer(Ref<IslandPlayer> player) { m_Player = player; }

private:
    void OnFrame() override;

    Vector3 m_GoalPosition;
    Ref<SceneObject> m_Indicator;
    /// Degrees.
    float m_RotationOffset = -45;
    /// The local player when none is set.
    Ref<IslandPlayer> m_Player;

    LUM_TYPE(MapGame_UI_GoalIndicator)
};

}
