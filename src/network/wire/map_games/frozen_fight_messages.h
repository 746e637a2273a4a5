/*
 * Carries a round's spawn layout, the snowballs planned for it, the two player events and the
 * final times. Settings and results have no tag here and travel as bytes inside the control
 * messages.
 */
#pragma once

#include "network/wire/network_message.h"

namespace Network {

// A flat list rather than pairs: the enrolled player at index 2 has its offsets at elements 4 and
// 5.
struct FrozenFightSettings {
    /// Two for each enrolled player: the x offset, then the z offset.
    std::vector<float> PlayerSpawnPositions;
    LUM_WIRE(PlayerSpawnPositions)
};

struct FrozenFightResults {
    /// Seconds, by owner id.
    OrderedMap<uint32_t, float> m_GlacimpTimes;
    LUM_WIRE(m_GlacimpTimes)
};

struct ScheduledSnowballModel {
    float m_ThrowTime = 0;
    float m_EndTime = 0;
    /// The throwing spot around the arena.
    uint8_t m_Position = 0;
    bool m_FromPlayer = false;
    uint32_t m_PlayerId = 0;
    // Left out of LUM_WIRE, so it is local state: setting it never reaches the other end.
    bool m_Thrown = false;
    LUM_WIRE(m_ThrowTime, m_EndTime, m_Position, m_FromPlayer, m_PlayerId)

    ScheduledSnowballModel() = default;
    ScheduledSnowballModel(float throwTime, float endTime, uint8_t spot)
        : m_ThrowTime(throwTime), m_EndTime(endTime), m_Position(spot) {}
    // Sets m_FromPlayer as well, which is what tells a real m_PlayerId from the 0 that the shorter
    // constructor leaves.
    ScheduledSnowballModel(float throwTime, float endTime, uint8_t spot, uint32_t playerId)
        : m_ThrowTime(throwTime), m_EndTime(endTime), m_Position(spot), m_FromPlayer(true),
          m_PlayerId(playerId) {}
};

namespace NetworkMessages_FrozenFight {

inline constexpr NetworkMessage<ScheduledSnowballModel> FROZENFIGHT_SCHEDULE_SNOWBALL{905};
inline constexpr NetworkMessage<EmptyModel, UintModel> FROZENFIGHT_PLAYER_SNOWED_IN{906};
inline constexpr NetworkMessage<EmptyModel, UintModel> FROZENFIGHT_PLAYER_TURNED_GLACIMP{907};

}

}
