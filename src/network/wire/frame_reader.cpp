/*
 * Splits a byte stream into frames made of a variable-length tag, a four-byte length and the
 * payload. ExtractMessages collects bytes until a frame is whole, hands over a copy and keeps the
 * tail for the next call. ReadWholeFrame does without that buffer and takes only an exact fit.
 */
#include "network/wire/frame_reader.h"

namespace Network {

namespace {

// Seven bits of the tag go in each byte, so 32 bits need five.
constexpr size_t LongestTag = 5;
constexpr uint8_t MoreFollows = 0x80;

IncomingMessage CopyFrame(const FrameHeader& header, ByteSpan bytes) {
    const auto length = static_cast<size_t>(header.length);
    return {header.tag, Bytes(bytes.data(), bytes.data() + header.size + length), header.size,
            length};
}

}

std::optional<FrameHeader> FrameHeader::Read(ByteSpan bytes) {
    size_t tagSize = 1;
    while (tagSize < std::min(LongestTag, bytes.size()) && (bytes[tagSize - 1] & MoreFollows))
        ++tagSize;
    if (bytes.size() < tagSize + sizeof(int32_t))
        return std::nullopt;
    VyxSerializer reader(bytes);
    return FrameHeader{reader.DeserializeUintVariableLength(), reader.DeserializeInt(false),
                       reader.GetIndex()};
}

void FrameReader::ExtractMessages(ByteSpan received,
                                  const std::function<void(IncomingMessage)>& handOver) {
    m_PendingBytes.insert(m_PendingBytes.end(), received.begin(), received.end());
    ByteSpan rest = m_PendingBytes;
    while (const std::optional<FrameHeader> header = FrameHeader::Read(rest)) {
        // Checked before waiting for the payload, so an absurd length fails at once instead of
        // buffering without end.
        if (header->length < 0 || static_cast<size_t>(header->length) > m_LongestPayload) {
            throw WireError(fmt::format("A frame with tag {} claims a length of {}", header->tag,
                                        header->length));
        }
        if (rest.size() < header->size + header->length)
            break;
        // The rest is a view into m_PendingBytes, so the callback must not feed this same reader.
        handOver(CopyFrame(*header, rest));
        rest = rest.subspan(header->size + header->length);
    }
    // Erased once after the loop, not per frame, which would move the tail each time.
    m_PendingBytes.erase(m_PendingBytes.begin(), m_PendingBytes.end() - std::ssize(rest));
}

std::optional<IncomingMessage> FrameReader::ReadWholeFrame(ByteSpan bytes) {
    const std::optional<FrameHeader> header = FrameHeader::Read(bytes);
    if (!header || header->length < 0 || bytes.size() != header->size + header->length)
        return std::nullopt;
    return CopyFrame(*header, bytes);
}

}
