/*
 * Builds one game server and one chat server around a shared room directory and a link host whose
 * callbacks drive both, and keeps them all in one heap object that the public methods read from or
 * forward to.
 */
#include "services/realtime/realtime_services.h"

#include "services/chat/chat_server.h"
#include "services/realtime/link_host.h"
#include "services/rooms/game_server.h"

namespace Services {

struct RealtimeServices::Parts {
    // Comes first because the members below are handed this copy or parts of it, and `GameServer`
    // keeps a reference to it.
    const RealtimeOptions options;
    RoomDirectory directory{options.now};
    GameServer game{options, directory};
    ChatServer chat{options, directory};
    // Made last and so stopped first, since its thread calls all of the above.
    LinkHost host{options.now, [this](double seconds) { game.PassTime(seconds); }};
    uint16_t gamePort = host.Listen(options.listenAddress, options.gamePort,
                                    [this](Link& link) { return game.Welcome(link); });
    uint16_t chatPort = host.Listen(options.listenAddress, options.chatPort,
                                    [this](Link& link) { return chat.Welcome(link); });
};

RealtimeServices::RealtimeServices(RealtimeOptions options)
    : m_Parts(new Parts{std::move(options)}) {}

// Defaulted here, where `Parts` is complete, as `unique_ptr` needs for deleting it.
RealtimeServices::~RealtimeServices() = default;

uint16_t RealtimeServices::GetGamePort() const {
    return m_Parts->gamePort;
}

uint16_t RealtimeServices::GetChatPort() const {
    return m_Parts->chatPort;
}

RoomDirectory& RealtimeServices::GetRooms() {
    return m_Parts->directory;
}

void RealtimeServices::CatchUp() {
    m_Parts->host.CatchUp();
}

}
