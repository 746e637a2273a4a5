#pragma once

#include "network/wire/model.h"

#include <memory>

namespace Network {

class ConnectionSession;

/// One received frame. It owns its bytes, so it can be handed to another thread.
struct IncomingMessage {
    uint32_t Tag = 0;
    /// The whole frame, from its first tag byte.
    Bytes Packet;
    size_t MessageStart = 0;
    size_t MessageLength = 0;
    std::shared_ptr<ConnectionSession> Session;

    ByteSpan GetPayload() const { return ByteSpan(Packet).subspan(MessageStart, MessageLength); }

    template <IModel T>
    T GetModel() const {
        return VyxSerializer(*this).Deserialize<T>();
    }

    /// Replaces the packet by its payload, unpacked.
    void Decompress();
    /// The payload from `offset` on.
    Bytes ExtractMessageBytes(size_t offset) const;
};

/// A message's tag, and the frames that are sent under it: the tag as a variable-length number, a
/// four-byte length, the base parameters (a list of mixed kinds) and the model's bytes.
class NetworkMessageBase {
public:
    using Parameters = std::span<const std::any>;

    const uint32_t Tag;

    constexpr explicit NetworkMessageBase(uint32_t tag) : Tag(tag) {}

    template <IModel T>
    Bytes GenerateMessagePacketFromModel(const T& model) const {
        return AppendMessagePacket(ToWire(model));
    }
    Bytes GenerateMessagePacket(Parameters parameters = {}) const;
    Bytes AppendMessagePacket(ByteSpan appended, Parameters parameters = {}) const;
    Bytes AppendMessagePacketCompressed(ByteSpan appended, Parameters parameters = {}) const;
    /// The payload starts with the sender's session id.
    Bytes GenerateMessagePacketUDP(uint32_t sessionId, Parameters parameters = {}) const;
    /// The payload starts with the frame's number.
    Bytes AppendMessagePacketUDP(uint16_t frame, ByteSpan appended,
                                 Parameters parameters = {}) const;

    static Bytes JoinPackets(ByteSpan first, ByteSpan second);
};

/// A message's definition: its tag, the model that a client sends under it and the model that a
/// client receives under it.
template <class T_C2S, class T_S2C = T_C2S>
struct NetworkMessage : NetworkMessageBase {
    using Sent = T_C2S;
    using Received = T_S2C;

    using NetworkMessageBase::NetworkMessageBase;

    Bytes ToServer(const Sent& model = {}) const { return GenerateMessagePacketFromModel(model); }
    Bytes ToClient(const Received& model = {}) const {
        return GenerateMessagePacketFromModel(model);
    }
};

}
