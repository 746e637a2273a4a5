#pragma once

#include "network/wire/network_message.h"

namespace Network {

struct HoleySwissCheeseSettings {
    std::vector<Vector2> PlayerSpawnPositions;
    LUM_WIRE(PlayerSpawnPositions)
};

namespace NetworkMessages_HoleySwissCheese {

/// The seed from which every client builds the same slices.
inline constexpr NetworkMessage<IntModel> HOLEYSWISSCHEESE_INIT_CHEESE{1100};
inline constexpr NetworkMessage<FloatModel> HOLEYSWISSCHEESE_SPAWN_CHEESE{1101};
inline constexpr NetworkMessage<EmptyModel, UintModel> HOLEYSWISSCHEESE_CRUSH_PLAYER{1102};

}

}
