#include "network/island/echo.h"

#include "network/manager/network_manager.h"
#include "network/wire/lobby_messages.h"

namespace Network::NetworkMessages_Lumtree {

void EchoMessage(const NetworkMessageBase& message, ByteSpan payload) {
    NetworkManager::Instance()->SendNetworkMessage(LobbyToClient_Messages::ECHO,
                                                   {message.AppendMessagePacket(payload)});
}

void EchoToAll(const NetworkMessageBase& message, ByteSpan payload) {
    NetworkManager::Instance()->SendNetworkMessage(LobbyToClient_Messages::ECHO_ALL,
                                                   {message.AppendMessagePacket(payload)});
}

}
