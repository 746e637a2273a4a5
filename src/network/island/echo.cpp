/*
 * Wraps a message and its payload inside an echo request, which the game server passes on to the
 * room. Messages whose sender waits for the echo are instead handed to the local inbound handlers
 * when there is no game server, so the same receiving code runs online and offline.
 */
#include "network/island/echo.h"

#include "core/helpers/helper_functions.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/lobby_messages.h"

namespace Network::NetworkMessages_Lumtree {

namespace {

/// Seats and rides act only on their echo, and must work for a player who is in no room.
bool IsAwaitedBySender(const NetworkMessageBase& message) {
    return message.Tag == SIT_PLAYER.Tag || message.Tag == FIRE_CATAPULT.Tag ||
           message.Tag == SLIDE.Tag;
}

void DeliverLocally(const NetworkMessageBase& message, ByteSpan payload) {
    // Copies the payload, because the span may no longer be valid when the call runs a frame
    // later.
    const IncomingMessage echo{.Tag = message.Tag,
                               .Packet = Bytes(payload.begin(), payload.end()),
                               .MessageLength = payload.size()};
    HelperFunctions::CallFunctionDelayedFrames(
        1, {Forever, [echo] { Lobby_Inbound::Instance().HandleIncomingMessage(echo); }});
}

}

void EchoMessage(const NetworkMessageBase& message, ByteSpan payload) {
    NetworkManager::Instance()->SendNetworkMessage(LobbyToClient_Messages::ECHO,
                                                   {message.AppendMessagePacket(payload)});
}

void EchoToAll(const NetworkMessageBase& message, ByteSpan payload) {
    // Other messages still go to the network manager, which drops them with a warning when no
    // session exists.
    if (IsAwaitedBySender(message) && !NetworkManager::Instance()->IsConnectedToGameServer()) {
        DeliverLocally(message, payload);
        return;
    }
    NetworkManager::Instance()->SendNetworkMessage(LobbyToClient_Messages::ECHO_ALL,
                                                   {message.AppendMessagePacket(payload)});
}

}
