/*
 * Defines the messages of a round in which players carry dogs and spanners, run generators and
 * avoid spotlights. Dogs and spanners share their record types, so only the message tag tells
 * which kind an id belongs to.
 */
#pragma once

#include "network/wire/network_message.h"

namespace Network {

struct SpotlightDodgeSettings {
    std::vector<Vector2> PlayerSpawnPositions;
    LUM_WIRE(PlayerSpawnPositions)
};

/// A dog or a spanner.
struct SpotlightCarryableModel {
    int16_t ID = 0;
    Vector2 Position;
    LUM_WIRE(ID, Position)
};

// Pairs a carried object with its holder. Id 3 under tag 501 is a dog, and id 3 under 504 is a
// spanner.
struct SpotlightObjectIdentifierModel {
    int16_t m_SpotlightObjectID = 0;
    uint32_t m_OwnerPlayerID = 0;
    LUM_WIRE(m_SpotlightObjectID, m_OwnerPlayerID)
};

struct SpotlightUseGeneratorModel {
    uint32_t m_PlayerID = 0;
    uint8_t m_GeneratorID = 0;
    LUM_WIRE(m_PlayerID, m_GeneratorID)
};

// Sends the whole set of gates rather than one change. No gate ids travel, so a gate's index must
// mean the same gate at both ends.
struct SpotlightGateStateModel {
    /// In the order of the gates.
    std::vector<bool> m_GateState;
    LUM_WIRE(m_GateState)
};

// Holds no spotlight positions or paths, just these two numbers for the receiver to work from.
struct SpotlightUpdateSpotlightsModel {
    float m_Difficulty = 0;
    int32_t m_RandomNumber = 0;
    LUM_WIRE(m_Difficulty, m_RandomNumber)
};

namespace NetworkMessages_SpotlightDodge {

inline constexpr NetworkMessage<SpotlightCarryableModel> SPOTLIGHTDODGE_SPAWN_DOG{500};
inline constexpr NetworkMessage<SpotlightObjectIdentifierModel> SPOTLIGHTDODGE_PICKUP_DOG{501};
inline constexpr NetworkMessage<EmptyModel, UintModel> SPOTLIGHTDODGE_SPOTLIGHT_HIT{502};
inline constexpr NetworkMessage<UintModel> SPOTLIGHTDODGE_RESCUE_DOG{503};
inline constexpr NetworkMessage<SpotlightObjectIdentifierModel> SPOTLIGHTDODGE_PICKUP_SPANNER{504};
inline constexpr NetworkMessage<SpotlightCarryableModel> SPOTLIGHTDODGE_SPAWN_SPANNER{505};
inline constexpr NetworkMessage<SpotlightUseGeneratorModel> SPOTLIGHTDODGE_USE_GENERATOR{506};
inline constexpr NetworkMessage<SpotlightGateStateModel> SPOTLIGHTDODGE_UPDATE_GATE_STATE{507};
inline constexpr NetworkMessage<SpotlightUpdateSpotlightsModel> SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS{
    508};

}

}
