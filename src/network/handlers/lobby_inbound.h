#pragma once

#include "network/handlers/message_handler.h"

namespace Network {

/// The handlers of all that the game server sends: its own for the lobby's messages, and those that
/// the islands and map games add. Entries outlast sessions and scenes.
class Lobby_Inbound : public MessageHandler_Client {
public:
    static Lobby_Inbound& Instance();

private:
    Lobby_Inbound();
};

}
