#pragma once

#include "network/wire/network_message.h"

#include <functional>

namespace Network {

/// The tag and length at the front of a frame.
struct FrameHeader {
    uint32_t tag = 0;
    /// Of the payload, as the peer gave it: it may be negative.
    int32_t length = 0;
    /// Of the header itself.
    size_t size = 0;

    /// None when the bytes end inside the header.
    static std::optional<FrameHeader> Read(ByteSpan bytes);
};

/// Cuts the bytes of one TCP connection into frames, however they were split on the way.
class FrameReader {
public:
    /// Several times the snapshot of the fullest room.
    static constexpr size_t DefaultLongestPayload = 8 << 20;

    explicit FrameReader(size_t longestPayload = DefaultLongestPayload)
        : m_LongestPayload(longestPayload) {}

    /// Hands over each frame that these bytes complete, in order, and keeps the rest. Throws
    /// `WireError` at a negative or excessive length; the connection is then beyond repair.
    void ExtractMessages(ByteSpan received, const std::function<void(IncomingMessage)>& handOver);

    /// The frame, when the bytes are exactly one.
    static std::optional<IncomingMessage> ReadWholeFrame(ByteSpan bytes);

private:
    size_t m_LongestPayload;
    Bytes m_PendingBytes;
};

}
