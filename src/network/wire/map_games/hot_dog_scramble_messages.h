/*
 * Describes a hot dog round on the wire: the settings with spawn positions and a seed, then
 * messages that place hot dogs, move them, and tie them to players. Pickup pairs a player with a
 * hot dog, and the later drop-off names only the player.
 */
#pragma once

#include "network/wire/network_message.h"

namespace Network {

struct HotDogScrambleSettings {
    std::vector<Vector2> PlayerSpawnPositions;
    int32_t StompSeed = 0;
    LUM_WIRE(PlayerSpawnPositions, StompSeed)
};

// Only positions travel, without ids, so the order of the list is all that tells the hot dogs
// apart.
struct HotDogScrambleInitializeHotdogsModel {
    std::vector<Vector2> m_Positions;
    LUM_WIRE(m_Positions)
};

// Also serves as the crush payload through an alias, so a member added here changes both messages
// 1001 and 1004.
struct HotDogScrambleDazePlayerModel {
    uint32_t m_PlayerID = 0;
    Vector3 m_Position;
    LUM_WIRE(m_PlayerID, m_Position)
};

using HotDogScrambleCrushPlayerModel = HotDogScrambleDazePlayerModel;

struct HotDogScramblePickupHotdogModel {
    uint32_t m_PlayerID = 0;
    int32_t m_HotdogID = 0;
    LUM_WIRE(m_PlayerID, m_HotdogID)
};

// No hot dog id travels; the receiver has to know from the pickup which one this player held.
struct HotDogScrambleDropoffHotdogModel {
    uint32_t m_PlayerID = 0;
    /// Places the next hot dog.
    int32_t m_SpawnSeed = 0;
    LUM_WIRE(m_PlayerID, m_SpawnSeed)
};

struct HotDogScrambleHotdogDestinationModel {
    int32_t m_HotdogID = 0;
    Vector2 m_Destination;
    LUM_WIRE(m_HotdogID, m_Destination)
};

namespace NetworkMessages_HotDogScramble {

inline constexpr NetworkMessage<HotDogScrambleInitializeHotdogsModel>
    HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS{1000};
inline constexpr NetworkMessage<HotDogScrambleDazePlayerModel> HOTDOGSCRAMBLE_DAZE_PLAYER{1001};
inline constexpr NetworkMessage<HotDogScramblePickupHotdogModel> HOTDOGSCRAMBLE_PICKUP_HOTDOG{1002};
inline constexpr NetworkMessage<EmptyModel, HotDogScrambleDropoffHotdogModel>
    HOTDOGSCRAMBLE_DROPOFF_HOTDOG{1003};
inline constexpr NetworkMessage<HotDogScrambleCrushPlayerModel> HOTDOGSCRAMBLE_CRUSH_PLAYER{1004};
inline constexpr NetworkMessage<HotDogScrambleHotdogDestinationModel>
    HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION{1005};
inline constexpr NetworkMessage<IntModel> HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING{1006};

}

}
