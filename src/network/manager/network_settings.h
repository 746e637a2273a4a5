#pragma once

#include "engine/engine.h"

namespace Network {

/// The settings of one routing server.
struct NetworkSettingsStruct {
    std::string Name;
    std::string RoutingIP;
    std::string RoutingAddress;
    int RoutingPort = 0;
    /// The game's id at the routing server.
    int GameID = 0;
    bool SupportsTournaments = false;

    /// Leaves `RoutingAddress` as it is.
    void Default();

    LUM_RECORD(NetworkSettingsStruct)
};

class NetworkSettings : public DataAsset {
public:
    const NetworkSettingsStruct& GetSettings() const { return m_NetworkSettings; }

private:
    void OnEnable() override;

    NetworkSettingsStruct m_NetworkSettings;

    LUM_TYPE(NetworkSettings)
};

/// How to join a room by name.
struct JoinRoomSettings {
    bool JoinNamedRoom = false;
    bool CreateRoomIfNoneAvailable = true;
    /// Whether any room will do when the named one cannot be joined.
    bool FallbackToNormalJoin = true;
    std::string m_RoomNameToJoin;

    JoinRoomSettings() = default;
    JoinRoomSettings(std::string roomName, bool fallBackToNormalJoin, bool createIfNone)
        : JoinNamedRoom(true), CreateRoomIfNoneAvailable(createIfNone),
          FallbackToNormalJoin(fallBackToNormalJoin), m_RoomNameToJoin(std::move(roomName)) {}

    std::string GetRoomToJoin() const { return JoinNamedRoom ? m_RoomNameToJoin : ""; }
};

namespace Utilities {

/// The codes of the text's 16-bit units, such as "65,66": reference ids are not printable.
std::string GetDebugNetworkID(std::string_view id);

}

}
