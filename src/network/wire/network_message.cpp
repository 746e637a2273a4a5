/*
 * Builds outgoing packets and unpacks the payloads of incoming ones. A packet is a header, made of
 * the tag and the payload's length, followed by the payload: an optional prefix, the parameters,
 * then appended bytes. The public builders differ only in the prefix and in whether the payload is
 * compressed, and a reader must undo the same steps in the same order.
 */
#include "network/wire/network_message.h"

#include "engine/base/compression.h"
#include "network/wire/frame_reader.h"

namespace Network {

namespace {

Bytes Payload(ByteSpan prefix, NetworkMessageBase::Parameters parameters, ByteSpan appended) {
    VyxSerializer payload;
    payload.AddBytes(prefix);
    payload.SerializeObjects(parameters);
    payload.AddBytes(appended);
    return payload.GetByteArray();
}

Bytes Frame(uint32_t tag, ByteSpan payload) {
    VyxSerializer header;
    header.SerializeVariableLength(tag);
    // Counts the payload alone, not the header; for a compressed message that is the compressed
    // size.
    header.Serialize(static_cast<int32_t>(payload.size()), false);
    return NetworkMessageBase::JoinPackets(header.GetByteArray(), payload);
}

}

void IncomingMessage::Decompress() {
    // The new bytes hold no header, so the start and length below must be reset to span them all.
    // If decompression throws, the message is left as it was.
    Packet = GZip::Decompress(GetPayload(), FrameReader::DefaultLongestPayload);
    MessageStart = 0;
    MessageLength = Packet.size();
}

Bytes IncomingMessage::ExtractMessageBytes(size_t offset) const {
    // An offset equal to the length is allowed and gives empty bytes: with 10 bytes, 10 passes and
    // 11 throws. The test must come first, since subspan beyond the end is undefined.
    if (offset > MessageLength)
        throw WireError("The offset lies behind the payload");
    const ByteSpan rest = GetPayload().subspan(offset);
    return {rest.begin(), rest.end()};
}

Bytes NetworkMessageBase::GenerateMessagePacket(Parameters parameters) const {
    return AppendMessagePacket({}, parameters);
}

Bytes NetworkMessageBase::AppendMessagePacket(ByteSpan appended, Parameters parameters) const {
    return parameters.empty() ? Frame(Tag, appended)
                              : Frame(Tag, Payload({}, parameters, appended));
}

Bytes NetworkMessageBase::AppendMessagePacketCompressed(ByteSpan appended,
                                                        Parameters parameters) const {
    // The tag stays outside the compression, so the message can be identified before Decompress is
    // called.
    return Frame(Tag, GZip::Compress(Payload({}, parameters, appended)));
}

Bytes NetworkMessageBase::GenerateMessagePacketUDP(uint32_t sessionId,
                                                   Parameters parameters) const {
    return Frame(Tag, Payload(ToWire(sessionId), parameters, {}));
}

Bytes NetworkMessageBase::AppendMessagePacketUDP(uint16_t frame, ByteSpan appended,
                                                 Parameters parameters) const {
    // The prefix here is a 16-bit frame number, not the 32-bit session id used above. Nothing in
    // the header tells them apart, so the reader must know which one to expect.
    return Frame(Tag, Payload(ToWire(frame), parameters, appended));
}

Bytes NetworkMessageBase::JoinPackets(ByteSpan first, ByteSpan second) {
    Bytes joined(first.size() + second.size());
    // The inner copy returns the position after the first part, where the second begins: 5 and 300
    // bytes make 305, with the second part from index 5.
    std::ranges::copy(second, std::ranges::copy(first, joined.begin()).out);
    return joined;
}

}
