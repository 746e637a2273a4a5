/*
 * Carries a gem hunt: a seed and count to lay out the gems, then changes of gem ownership, dazes,
 * dashes and movement. Gems are referred to by id once the round runs. A message with two models
 * uses a different one for each direction.
 */
#pragma once

#include "network/wire/network_message.h"

namespace Network {

// Nothing needs setting, yet the type gives this game a settings model like the others.
struct ScavengerHuntSettings {
    LUM_WIRE()
};

/// Every client draws the same gem positions from the seed.
struct ScavengerHuntInitGemsModel {
    int32_t m_Seed = 0;
    int32_t m_Count = 0;
    LUM_WIRE(m_Seed, m_Count)
};

struct ScavengerHuntSetGemOwnerModel {
    int32_t m_GemID = 0;
    uint32_t m_PlayerID = 0;
    LUM_WIRE(m_GemID, m_PlayerID)
};

// The seed stands in for a list of landing places, so the scattered gems' positions are not sent.
struct ScavengerHuntDazePlayerModel {
    uint32_t m_PlayerID = 0;
    int32_t m_GemScatterSeed = 0;
    Vector2 m_PlayerSpawnPosition;
    LUM_WIRE(m_PlayerID, m_GemScatterSeed, m_PlayerSpawnPosition)
};

struct ScavengerHuntDashModel {
    uint32_t m_PlayerID = 0;
    Vector2 m_Direction;
    LUM_WIRE(m_PlayerID, m_Direction)
};

struct ScavengerHuntRemoveGemOwnerModel {
    int32_t m_GemID = 0;
    Vector3 m_GemPosition;
    LUM_WIRE(m_GemID, m_GemPosition)
};

struct PlayerMovementFrameModel {
    uint32_t m_PlayerId = 0;
    bool m_Dash = false;
    Vector2 m_Destination;
    LUM_WIRE(m_PlayerId, m_Dash, m_Destination)
};

// ByteCounted writes the count in one byte: 255 moves fit, while 256 throw WireError when sending.
// The reader must use the same wrapper, or it would misread the count.
struct GameMovementFrameModel {
    std::vector<PlayerMovementFrameModel> m_PlayerMoves;
    LUM_WIRE(ByteCounted{m_PlayerMoves})
};

namespace NetworkMessages_ScavengerHunt {

inline constexpr NetworkMessage<ScavengerHuntInitGemsModel> SCAVENGERHUNT_INIT_GEMS{800};
inline constexpr NetworkMessage<EmptyModel> SCAVENGERHUNT_SPAWN_GEM{801};
inline constexpr NetworkMessage<ScavengerHuntSetGemOwnerModel> SCAVENGERHUNT_SET_GEM_OWNER{802};
inline constexpr NetworkMessage<EmptyModel, ScavengerHuntDazePlayerModel> SCAVENGERHUNT_DAZE_PLAYER{
    803};
inline constexpr NetworkMessage<ScavengerHuntDashModel> SCAVENGERHUNT_DASH{804};
inline constexpr NetworkMessage<ScavengerHuntRemoveGemOwnerModel> SCAVENGERHUNT_REMOVE_GEM_OWNER{
    805};
// One direction carries a single player's move, the other a list of moves.
inline constexpr NetworkMessage<PlayerMovementFrameModel, GameMovementFrameModel>
    SCAVENGERHUNT_MOVE_FRAME{806};

}

}
