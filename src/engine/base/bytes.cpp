/*
 * Turns bytes into Base64 and hexadecimal text and back. The URL form of Base64 has no coder of
 * its own: it swaps characters and padding around Encode and TryDecode, so a change to either
 * reaches both forms. Malformed text gives an empty optional, which Decode turns into an
 * exception.
 */
#include "engine/base/bytes.h"

namespace Engine {

namespace {

constexpr std::string_view Base64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}

std::string Base64::Encode(ByteSpan bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        // The bytes sit at the top of a 24-bit group, and `count` of them need `count` + 1 digits.
        // The single byte 0x4D makes 0x4D0000, whose first digits are 19 and 16: "TQ==".
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i)
            group |= uint32_t(bytes[start + i]) << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i)
            text += i <= count ? Base64Digits[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> Base64::TryDecode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n')
            continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const size_t digit = Base64Digits.find(character);
        if (digit == std::string_view::npos || padding > 0)
            return std::nullopt;
        ++digits;
        group = group << 6 | uint32_t(digit);
        bits += 6;
        // Bits already written stay in `group` above the new byte, and the cast cuts them off.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(uint8_t(group >> bits));
        }
    }
    // "TQ" fails for its length and "T===" for its padding, while blank text gives zero bytes, not
    // a failure.
    if (padding > 2 || (digits + padding) % 4 != 0)
        return std::nullopt;
    return bytes;
}

Bytes Base64::Decode(std::string_view text) {
    if (auto bytes = TryDecode(text))
        return std::move(*bytes);
    throw std::invalid_argument("The text is not valid Base64");
}

std::string Base64::EncodeUrl(ByteSpan bytes) {
    std::string text = Encode(bytes);
    std::erase(text, '=');
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

std::optional<Bytes> Base64::TryDecodeUrl(std::string_view text) {
    std::string standard(text);
    std::replace(standard.begin(), standard.end(), '-', '+');
    std::replace(standard.begin(), standard.end(), '_', '/');
    // The outer remainder keeps a length that is a multiple of 4 from gaining four.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return TryDecode(standard);
}

std::string Hex::Encode(ByteSpan bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Hex::EncodeUpper(ByteSpan bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::optional<Bytes> Hex::TryDecode(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Comparing the end pointer also refuses "1g", where the parse itself succeeds after one
        // digit.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

}
