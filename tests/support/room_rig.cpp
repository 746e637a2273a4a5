#include "support/room_rig.h"

namespace Testing {

using namespace Network;
using namespace Network::LobbyToClient_Messages;
using namespace Services;

Lumtree_GameSpecificJoinDataModel RoomPlayer::GetSnapshot() const {
    return FromWire<Lumtree_GameSpecificJoinDataModel>(joinReply.m_GameSpecificData);
}

RoomRig::RoomRig(RealtimeOptions options) : m_Services(Complete(std::move(options))) {}

RealtimeOptions RoomRig::Complete(RealtimeOptions options) {
    options.now = [this] { return m_Now.load(); };
    options.checkToken = [](const std::string& token) -> std::optional<PlayerIdentity> {
        constexpr std::string_view Prefix = "token of ";
        if (!token.starts_with(Prefix))
            return std::nullopt;
        return PlayerIdentity{token.substr(Prefix.size())};
    };
    return options;
}

void RoomRig::Pass(double seconds) {
    m_Services.CatchUp();
    m_Now += seconds;
    m_Services.CatchUp();
}

Seat RoomRig::Reserve(const std::string& userName, const std::string& island, bool isStaff) {
    return m_Services.GetRooms().Reserve({{userName, isStaff}, island}).value();
}

WirePeer RoomRig::LogIn(const std::string& playerSessionId) {
    WirePeer client = WirePeer::ConnectTo(m_Services.GetGamePort());
    client.Send(LOGIN.ToServer({"UserName", "1234", PlatformType::Unknown, playerSessionId, 1}));
    return client;
}

RoomPlayer RoomRig::Join(const std::string& userName, const std::string& island, bool isStaff) {
    RoomPlayer player = AskToJoin(userName, island, isStaff);
    player.joinReply = player.Await(JOIN_ROOM);
    player.Send(NetworkMessages_Lumtree::ROOM_CREATE_OBJECT.ToServer({.Data = {1}}));
    while (player.Await(NetworkMessages_Lumtree::ROOM_CREATE_OBJECT).OwnerID != player.id) {
    }
    Pass();
    return player;
}

RoomPlayer RoomRig::AskToJoin(const std::string& userName, const std::string& island,
                              bool isStaff) {
    RoomPlayer player{LogIn(Reserve(userName, island, isStaff).playerSessionId)};
    player.id = player.Await(LOGIN).m_ConnectionSessionID;
    player.Send(JOIN_ROOM.ToServer());
    return player;
}

}
