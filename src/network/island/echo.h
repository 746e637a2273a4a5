#pragma once

#include "network/wire/island_messages.h"

/// Having the game server pass a message to the rest of the room.
namespace Network::NetworkMessages_Lumtree {

/// To the others. The payload is a model's bytes.
void EchoMessage(const NetworkMessageBase& message, ByteSpan payload);
/// To the sender too.
void EchoToAll(const NetworkMessageBase& message, ByteSpan payload);

template <class Model>
void EchoMessage(const NetworkMessage<Model>& message, const std::type_identity_t<Model>& model) {
    EchoMessage(static_cast<const NetworkMessageBase&>(message), ToWire(model));
}

template <class Model>
void EchoToAll(const NetworkMessage<Model>& message, const std::type_identity_t<Model>& model) {
    EchoToAll(static_cast<const NetworkMessageBase&>(message), ToWire(model));
}

inline void EchoMessage(const NetworkMessage<EmptyModel>& message) {
    EchoMessage(message, EmptyModel::DEFAULT);
}

inline void EchoToAll(const NetworkMessage<EmptyModel>& message) {
    EchoToAll(message, EmptyModel::DEFAULT);
}

}
