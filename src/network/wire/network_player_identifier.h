/*
 * Defines the platform numbers and a player key that can be sent, ordered and hashed.
 */
#pragma once

#include "network/wire/model.h"

namespace Network {

// Single platforms are bits, and groups reuse or combine them: SteamGroup is 1 + 2 + 4 = 7,
// OtherGroup is 64 + 128 = 192.
enum class PlatformType : uint8_t {
    Windows = 1,
    Linux = 2,
    OSX = 4,
    Playstation = 8,
    XboxOne = 16,
    Switch = 32,
    Web = 64,
    Unknown = 128,

    SteamGroup = 7,
    PlaystationGroup = 8,
    XboxGroup = 16,
    NintendoGroup = 32,
    OtherGroup = 192,
    All = 255,
};

std::string NameOf(PlatformType platform);

/// Names one player: the connection that the server knows them by, and their place on it.
struct NetworkPlayerIdentifier {
    uint32_t m_ConnectionSessionID = 0;
    uint8_t m_PlayerIndex = 0;
    LUM_WIRE(m_ConnectionSessionID, m_PlayerIndex)

    static const NetworkPlayerIdentifier Invalid;

    /// Such as "[3.0]".
    std::string ToString() const;
    auto operator<=>(const NetworkPlayerIdentifier&) const = default;
};

// Differs from a default identifier, which is {0, 0}.
inline constexpr NetworkPlayerIdentifier NetworkPlayerIdentifier::Invalid{UINT32_MAX, UINT8_MAX};

}

template <>
struct std::hash<Network::NetworkPlayerIdentifier> {
    // Must agree with ==. Connection 3, player 1 gives 135001; large ids wrap at 32 bits.
    size_t operator()(const Network::NetworkPlayerIdentifier& player) const {
        return player.m_ConnectionSessionID * 45000u + player.m_PlayerIndex;
    }
};
