#pragma once

#include "network/wire/map_games/map_game_type.h"
#include "network/wire/model.h"

// Opening, starting and ending a map game. Each game's own settings and results ride inside.

namespace Network {

struct BeginEnrollModel {
    MapGameType m_Type = MapGameType::INVALID;
    /// Seconds.
    float m_TimeToStart = 0;
    Bytes m_Settings;
    LUM_WIRE(m_Type, m_TimeToStart, m_Settings)
};

struct BeginMapGameModel {
    /// Whether the player who receives this is enrolled.
    bool m_IsEnrolled = false;
    /// Owner ids, in the order of the spawn positions in the settings.
    std::vector<uint32_t> m_EnrolledPlayers;
    Bytes m_Settings;
    LUM_WIRE(m_IsEnrolled, m_EnrolledPlayers, m_Settings)

    template <IModel T>
    T GetModelSettings() const {
        return FromWireOrEmpty<T>(m_Settings);
    }
};

struct EndMapGameModel {
    Bytes m_Results;
    LUM_WIRE(m_Results)

    template <IModel T>
    T GetModelResults() const {
        return FromWireOrEmpty<T>(m_Results);
    }
};

/// The room's map game, for a player who joins. An inactive one is its state and nothing more.
struct MapGameStateModel {
    MapGameState m_CurrentState = MapGameState::INACTIVE;
    MapGameType m_GameType = MapGameType::INVALID;
    /// Seconds into the current state.
    float m_CurrentTime = 0;
    float m_TimeToStart = 0;
    std::vector<uint32_t> m_EnrolledUsers;
    Bytes m_Settings;

    static MapGameStateModel Empty() { return {}; }

    void Serialize(auto& serializer) const {
        serializer.Write(m_CurrentState);
        if (m_CurrentState != MapGameState::INACTIVE)
            serializer.Write(m_GameType, m_CurrentTime, m_TimeToStart, m_EnrolledUsers, m_Settings);
    }
    void DeSerialize(auto& serializer) {
        *this = Empty();
        serializer.Read(m_CurrentState);
        if (m_CurrentState != MapGameState::INACTIVE)
            serializer.Read(m_GameType, m_CurrentTime, m_TimeToStart, m_EnrolledUsers, m_Settings);
    }
};

}
