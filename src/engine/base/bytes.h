#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// The same bytes under the other type; texts are UTF-8.
inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string ToText(ByteSpan bytes) {
    return std::string(bytes.begin(), bytes.end());
}

/// Views, without a copy.
inline ByteSpan ViewAsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view ViewAsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

namespace Base64 {

std::string Encode(ByteSpan bytes);
/// Skips white space and requires the padding. Throws std::invalid_argument on anything else.
Bytes Decode(std::string_view text);
std::optional<Bytes> TryDecode(std::string_view text);

/// The form for addresses and tokens: "-" and "_", and no padding.
std::string EncodeUrl(ByteSpan bytes);
/// Reads either alphabet, padded or not.
std::optional<Bytes> TryDecodeUrl(std::string_view text);

}

namespace Hex {

/// Two lower-case digits a byte.
std::string Encode(ByteSpan bytes);
std::string EncodeUpper(ByteSpan bytes);
std::optional<Bytes> TryDecode(std::string_view text);

}

}
