/*
 * Defines what travels between the two ends of a chicken game: a set of plain records and four
 * tagged messages that carry some of them. The LUM_WIRE list in a record fixes which members
 * travel and in what order, without names, so both ends must change together. The start and end
 * models have no tag here, because the control messages carry a game's settings and results as
 * bytes.
 */
#pragma once

#include "network/wire/network_message.h"

namespace Network {

struct ChickenChaserStartModel {
    /// Seconds.
    float m_GameTime = 0;
    LUM_WIRE(m_GameTime)
};

struct ChickenChaserResults {
    uint32_t m_PlayerId = 0;
    int32_t m_RescuedCount = 0;
    LUM_WIRE(m_PlayerId, m_RescuedCount)
};

struct ChickenChaserEndModel {
    int32_t m_ChickensRescued = 0;
    std::vector<ChickenChaserResults> m_PlayerResults;
    LUM_WIRE(m_ChickensRescued, m_PlayerResults)
};

struct ChickenAgentDataModel {
    uint32_t m_ObjectID = 0;
    Vector2 m_CurrentPosition;
    Vector2 m_Destination;
    float m_ActivateTimer = 0;
    int32_t m_SpawnIndex = 0;
    LUM_WIRE(m_ObjectID, m_CurrentPosition, m_Destination, m_ActivateTimer, m_SpawnIndex)
};

// Gives the full starting state of the wave's chickens; later moves repeat only id, position and
// destination, so timer and spawn index arrive here alone.
struct NextWaveModel {
    std::vector<ChickenAgentDataModel> m_Chickens;
    LUM_WIRE(m_Chickens)
};

struct ChickenMoveModel {
    uint32_t m_ID = 0;
    Vector2 m_Position;
    Vector2 m_Destination;
    LUM_WIRE(m_ID, m_Position, m_Destination)
};

struct UpdateChickenDestinationsModel {
    std::vector<ChickenMoveModel> m_Updates;
    LUM_WIRE(m_Updates)
};

struct RescueChickenModel {
    uint32_t m_ChickenId = 0;
    /// The players who are credited.
    std::vector<uint32_t> m_PlayerGainsId;
    LUM_WIRE(m_ChickenId, m_PlayerGainsId)
};

struct UpdatePlayerInfluenceModel {
    uint32_t m_PlayerId = 0;
    Vector2 m_Position;
    LUM_WIRE(m_PlayerId, m_Position)
};

namespace NetworkMessages_ChickenChaser {

inline constexpr NetworkMessage<NextWaveModel> CHICKENCHASER_SPAWN_NEXT_WAVE{600};
inline constexpr NetworkMessage<UpdateChickenDestinationsModel>
    CHICKENCHASER_UPDATE_CHICKEN_DESTINATION{601};
// Tags skip from 601 to 603. The number identifies the message on the wire, so renumbering to
// close the gap would break the match between the ends.
inline constexpr NetworkMessage<RescueChickenModel> CHICKENCHASER_RESCUE_CHICKEN{603};
inline constexpr NetworkMessage<UpdatePlayerInfluenceModel> CHICKENCHASER_UPDATE_PLAYER_POSITION{
    604};

}

}
